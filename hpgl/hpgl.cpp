// The plot file: the one place where text reaches it, and how a refused
// write is reported.
#include "hpgl/hpgl.h"

#include <cerrno>
#include <ios>

#include "lib/fileio.h"
#include "lib/runtimeerror.h"

namespace qx::hpgl {
namespace {

// A stream says only that it failed; errno, when the failure came from the
// system, says why.
int RefusalNumber(int error) {
  if (error == 0 || error == EIO) return err::kDeviceIoError;
  return FileErrorNumber(error, {}, FileAccess::kWrite);
}

}  // namespace

// Straight to the stream's buffer: a plot writes a few hundred thousand
// commands, and the stream's own checks around each cost more than the
// command. The stream is told of a refusal as its own write would tell it.
void Plotter::Write(std::string_view text) {
  if (refused_ != 0) throw RunTimeError(refused_);
  errno = 0;
  bool written = false;
  try {
    written = file_.good() && file_.rdbuf() != nullptr &&
              file_.rdbuf()->sputn(text.data(), static_cast<std::streamsize>(text.size())) ==
                  static_cast<std::streamsize>(text.size());
  } catch (...) {
    // a buffer that throws refuses like one that stops
  }
  if (written) return;
  refused_ = RefusalNumber(errno);
  try {
    file_.setstate(std::ios::badbit);
  } catch (const std::ios_base::failure&) {
    // a stream that throws on failure: reported below as the others
  }
  throw RunTimeError(refused_);
}

}  // namespace qx::hpgl
