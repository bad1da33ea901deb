#pragma once

#include <string_view>

namespace velkor::common {

// The label under which the product's own ENS usernames are registered:
// "<name>.velkor.eth".
inline constexpr std::string_view kEnsParentDomainLabel = "velkor";
inline constexpr std::string_view kEnsParentDomainSuffix = ".velkor.eth";

}  // namespace velkor::common
