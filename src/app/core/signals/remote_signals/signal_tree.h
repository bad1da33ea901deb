#pragma once

#include <cstddef>
#include <string_view>

#include "app/core/common/json_depth.h"
#include "app/core/signals/remote_signals/signal_json.h"

namespace velkor::core {

// Parses a signal text into the tree the record readers walk, keeping every
// object's keys in the order of the text (a repeated key keeps its first
// place and its last value, as a plain parse does). Throws
// std::invalid_argument for a text that is not one JSON document or whose
// arrays and objects nest deeper than `maxNesting`.
//
// The tree is built bottom-up: a container's members wait on one scratch
// stack until it closes and then move into storage of exactly their number.
// An ordered object that grows member by member copies its pairs, nested
// values included, at every growth, since their keys are const.
[[nodiscard]] SignalJson parseSignalTree(std::string_view text,
                                         std::size_t maxNesting = kMaxJsonNesting);

}  // namespace velkor::core
