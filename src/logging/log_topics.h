#pragma once

#include <span>
#include <string_view>

namespace velkor::logging {

// Every component's topic, registered at start so that the full list is known.
[[nodiscard]] std::span<const std::string_view> registeredTopics();

}  // namespace velkor::logging
