/*
 * Formats a broken-down time as the header's date text and reads the current local time through
 * the reentrant localtime_r.
 */
#include "HeaderDate.h"

namespace kv::files {

std::string FormatHeaderDate(const std::tm& when) {
  char buffer[64];
  const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &when);
  return std::string(buffer, n);
}

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace kv::files
