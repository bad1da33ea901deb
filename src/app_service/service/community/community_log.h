#pragma once

#include <nlohmann/json.hpp>

#include "logging/logger.h"

// Shared by the community service's source files.
namespace velkor::community {

using Json = nlohmann::ordered_json;

inline const logging::Logger kLog{"community-service"};

}  // namespace velkor::community
