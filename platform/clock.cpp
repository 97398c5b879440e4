#include "platform/clock.h"

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace qx {

void StartupPause(int seconds) {
  const char* skip = std::getenv("QX_NO_PAUSE");
  if (skip && std::string_view(skip) == "1") return;
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

}  // namespace qx
