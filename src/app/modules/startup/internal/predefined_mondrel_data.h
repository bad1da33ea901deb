#pragma once

#include <cstdint>
#include <string>

namespace velkor::startup {

// Bits of the predefined smart-card data the startup screens show as flags
// (the view's `mondrelData` text holds the number in decimal).
namespace mondrel_data_flag {
inline constexpr std::uint64_t kWronglyInsertedCard = 1;
inline constexpr std::uint64_t kSeedPhraseMismatch = 4;
inline constexpr std::uint64_t kMaxPukReached = 128;
}  // namespace mondrel_data_flag

// The decimal text with `flag` set (add) or cleared; read as the popup's
// flags are (a signed number, leading digits only). An unreadable value gives
// the flag itself when adding and an empty text when clearing.
[[nodiscard]] std::string updatePredefinedMondrelData(const std::string& currentValue,
                                                      std::uint64_t flag, bool add);

class StartupController;

// Reads the controller's card data, changes one bit and writes it back.
void setMondrelDataFlag(StartupController& controller, std::uint64_t flag, bool add);

}  // namespace velkor::startup
