#pragma once

#include <string_view>

#include "codecs/enums/fleet.h"

namespace velkor::node_configuration {

// Reads a fleet's name the way stored fleet texts are read: the first
// character exact, later ones ignoring ASCII case and underscores; the empty
// text is the no-fleet value. Throws codecs::EnumValueError ("Invalid enum
// value: " and the text) when it names no fleet.
[[nodiscard]] core::Fleet parseFleetName(std::string_view text);

}  // namespace velkor::node_configuration
