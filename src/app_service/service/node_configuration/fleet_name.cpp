/*
 * Finds the fleet whose own text matches the given one, trying the fleets in numeric order.
 */
#include "app_service/service/node_configuration/fleet_name.h"

#include <string>

#include "codecs/enum_names.h"

namespace velkor::node_configuration {

core::Fleet parseFleetName(std::string_view text) {
  const std::string normalised = codecs::normaliseEnumName(text);
  // A fleet numbered above VelkorProd would not be found, so the bound must follow the enum.
  for (int i = 0; i <= static_cast<int>(core::Fleet::VelkorProd); ++i) {
    const auto fleet = static_cast<core::Fleet>(i);
    if (codecs::matchesNormalised(normalised, core::fleetText(fleet))) return fleet;
  }
  throw codecs::EnumValueError(text);
}

}  // namespace velkor::node_configuration
