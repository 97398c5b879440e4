// The libFuzzer harness of the HP-GL reader: any bytes are read, drawn and
// made into a small picture without a crash, without a hang, and with
// every mark in its place: lines and fills on the sheet, labels of finite
// numbers and a direction of length 1.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "hpgl/interpreter.h"
#include "render/document.h"

namespace qx::fuzz {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

void Require(bool holds, const char* what) {
  if (!holds) Fail(what);
}

void RequireOnSheet(hpgl::Point p) {
  Require(std::isfinite(p.x) && std::isfinite(p.y), "a point not finite");
  Require(hpgl::kSheet.Contains(p), "a point off the sheet");
}

void CheckMark(const hpgl::Mark& mark) {
  if (const auto* s = std::get_if<hpgl::Stroke>(&mark)) {
    Require(!s->points.empty(), "a line of no point");
    for (const hpgl::Point& p : s->points) RequireOnSheet(p);
    for (double d : s->style.dashes.lengths) Require(std::isfinite(d) && d >= 0, "a dash");
    Require(std::isfinite(s->style.dashes.offset), "a dash offset not finite");
  } else if (const auto* f = std::get_if<hpgl::Fill>(&mark)) {
    RequireOnSheet({f->box.left, f->box.bottom});
    RequireOnSheet({f->box.right, f->box.top});
  } else if (const auto* l = std::get_if<hpgl::Label>(&mark)) {
    for (double v : {l->origin.x, l->origin.y, l->width, l->height, l->slant})
      Require(std::isfinite(v), "a label's number not finite");
    Require(std::fabs(std::hypot(l->direction.x, l->direction.y) - 1) < 1e-9,
            "a label's direction not of length 1");
    Require(!l->text.empty(), "a label of no character");
  }
}

}  // namespace

void CheckHpglReader(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const hpgl::Drawing drawing = hpgl::ReadDrawing(bytes);
  Require(!drawing.pages.empty(), "no page");
  Require(drawing.faults.stray_bytes <= size, "more stray bytes than bytes");
  for (const hpgl::Page& page : drawing.pages)
    for (const hpgl::Mark& mark : page.marks) CheckMark(mark);
  // the renderer on what the reader made of it, at a resolution that keeps
  // each run short
  Require(!render::DocumentBytes({drawing.pages.front()}, render::Format::kPng, {10, {}}).empty(),
          "no picture");
}

}  // namespace qx::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qx::fuzz::CheckHpglReader(data, size);
  return 0;
}
