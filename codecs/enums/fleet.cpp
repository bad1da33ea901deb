#include "codecs/enums/fleet.h"

#include <array>

namespace velkor::core {

namespace {

constexpr std::array<std::string_view, 9> kFleetTexts = {
    "",
    "eth.prod",
    "eth.staging",
    "eth.test",
    "zuvov2.prod",
    "zuvov2.test",
    "go-zuvo.test",
    "velkor.test",
    "velkor.prod",
};

}  // namespace

std::string_view fleetText(Fleet fleet) {
  const auto index = static_cast<std::size_t>(fleet);
  return index < kFleetTexts.size() ? kFleetTexts[index] : std::string_view{};
}

std::optional<Fleet> parseFleet(std::string_view text) {
  for (std::size_t i = 0; i < kFleetTexts.size(); ++i) {
    if (kFleetTexts[i] == text) {
      return static_cast<Fleet>(i);
    }
  }
  return std::nullopt;
}

}  // namespace velkor::core
