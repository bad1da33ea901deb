/*
 * Implements the lookups and typed reads that the record readers build on. Lookups return
 * references or pointers into the parsed tree, not copies, so the tree must outlive them. Typed
 * reads take a pointer so that the result of optional can be passed straight in, with nullptr read
 * as the empty value.
 */
#include "app/core/signals/remote_signals/signal_json.h"

#include <limits>

namespace velkor::core::signaljson {

// A key whose value is null counts as present, so callers that accept null test for it themselves.
const SignalJson& required(const SignalJson& container, std::string_view key) {
  if (!container.is_object()) {
    throw SignalDecodeError("key not found: " + std::string(key) + " (not an object)");
  }
  auto it = container.find(key);
  if (it == container.end()) {
    throw SignalDecodeError("key not found: " + std::string(key));
  }
  return *it;
}

const SignalJson* optional(const SignalJson& container, std::string_view key) {
  if (!container.is_object()) {
    return nullptr;
  }
  auto it = container.find(key);
  // A null member gives a pointer to a JSON null, not nullptr.
  return it == container.end() ? nullptr : &*it;
}

const SignalJson& event(const SignalJson& signal) { return required(signal, "event"); }

std::string text(const SignalJson* value) {
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

std::string text(const SignalJson& value) { return text(&value); }

std::int64_t integer(const SignalJson* value) {
  if (value == nullptr || !value->is_number_integer()) {
    return 0;
  }
  if (value->is_number_unsigned()) {
    const auto magnitude = value->get<std::uint64_t>();
    // Too large for the signed type: 9223372036854775807 is kept, 9223372036854775808 gives 0
    // instead of wrapping negative.
    return magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? 0
               : static_cast<std::int64_t>(magnitude);
  }
  return value->get<std::int64_t>();
}

std::uint64_t unsignedBits(const SignalJson* value) {
  if (value == nullptr || !value->is_number_integer()) {
    return 0;
  }
  if (value->is_number_unsigned()) {
    return value->get<std::uint64_t>();
  }
  return static_cast<std::uint64_t>(value->get<std::int64_t>());
}

double number(const SignalJson* value) {
  return value != nullptr && value->is_number() ? value->get<double>() : 0.0;
}

bool boolean(const SignalJson* value) {
  // Only a JSON true gives true; 1 and "true" give false.
  return value != nullptr && value->is_boolean() && value->get<bool>();
}

const SignalJson& arrayToWalk(const SignalJson& value, std::string_view what) {
  // Without this check a range-for over a plain value such as "abc" would visit it once, like a
  // one-element list.
  if (!value.is_array()) {
    throw SignalDecodeError(std::string(what) + " is not an array");
  }
  return value;
}

const SignalJson& objectToWalk(const SignalJson& value, std::string_view what) {
  if (!value.is_object()) {
    throw SignalDecodeError(std::string(what) + " is not an object");
  }
  return value;
}

}  // namespace velkor::core::signaljson
