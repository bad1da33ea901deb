#include "app/modules/startup/internal/predefined_mondrel_data.h"

#include <charconv>

#include "app/modules/startup/controller.h"

namespace velkor::startup {

std::string updatePredefinedMondrelData(const std::string& currentValue, std::uint64_t flag,
                                        bool add) {
  std::uint64_t value = 0;
  const auto* begin = currentValue.data();
  const auto* end = begin + currentValue.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (currentValue.empty() || ec != std::errc{} || ptr != end) {
    return add ? std::to_string(flag) : std::string{};
  }
  return std::to_string(add ? (value | flag) : (value & ~flag));
}

void setMondrelDataFlag(StartupController& controller, std::uint64_t flag, bool add) {
  controller.setMondrelData(updatePredefinedMondrelData(controller.getMondrelData(), flag, add));
}

}  // namespace velkor::startup
