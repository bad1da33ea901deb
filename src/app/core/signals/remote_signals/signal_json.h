#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "logging/logger.h"

// The lookup rules shared by the signal record readers.
//
// A required lookup needs a JSON object holding the key; anything else fails
// the decoding of the whole signal. An optional lookup gives nothing for a
// container that is not an object (null included) or lacks the key. Typed
// reads accept only the matching JSON kind and otherwise give the empty
// value: empty text, 0, 0.0, false.
namespace velkor::core {

// Parsed signals keep the key order of the received text.
using SignalJson = nlohmann::ordered_json;

// The decoding of a signal failed; the signal is dropped.
class SignalDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace signaljson {

[[nodiscard]] const SignalJson& required(const SignalJson& container, std::string_view key);
[[nodiscard]] const SignalJson* optional(const SignalJson& container, std::string_view key);
// The member "event" of the signal, by required lookup.
[[nodiscard]] const SignalJson& event(const SignalJson& signal);

[[nodiscard]] std::string text(const SignalJson* value);
[[nodiscard]] std::string text(const SignalJson& value);
// A JSON integer (within signed 64 bits); anything else gives 0.
[[nodiscard]] std::int64_t integer(const SignalJson* value);
// A JSON integer kept as its 64 bits: -1 gives 2^64 - 1.
[[nodiscard]] std::uint64_t unsignedBits(const SignalJson* value);
// A JSON number (integers converted); anything else gives 0.0.
[[nodiscard]] double number(const SignalJson* value);
[[nodiscard]] bool boolean(const SignalJson* value);

// The value as an array to walk; another kind fails the decoding.
const SignalJson& arrayToWalk(const SignalJson& value, std::string_view what);
// The value as an object to walk; another kind fails the decoding.
const SignalJson& objectToWalk(const SignalJson& value, std::string_view what);

// Reads a list element by element: an element whose reader throws is logged
// at WARN with the reason and left out; the rest is kept.
template <typename ReadElement>
void forEachElement(const SignalJson& array, std::string_view signal, std::string_view list,
                    ReadElement&& read) {
  std::size_t index = 0;
  for (const auto& element : array) {
    try {
      read(element);
    } catch (const std::exception& e) {
      static const logging::Logger log{"signals-manager"};
      log.warn("skipped a signal list element that could not be read",
               {{"signal", signal}, {"list", list}, {"index", index}, {"err", e.what()}});
    }
    ++index;
  }
}

// Reads the list under a key of an event element by element (as
// forEachElement). Null reads as an empty list, as backends write it for
// empty ones; another kind is logged at WARN and the list stays empty.
template <typename ReadElement>
void forEachListElement(const SignalJson& value, std::string_view signal, std::string_view list,
                        ReadElement&& read) {
  if (value.is_array()) {
    forEachElement(value, signal, list, std::forward<ReadElement>(read));
  } else if (!value.is_null()) {
    static const logging::Logger log{"signals-manager"};
    log.warn("skipped a signal list that is not an array",
             {{"signal", signal}, {"list", list}, {"err", std::string(value.type_name())}});
  }
}

}  // namespace signaljson

}  // namespace velkor::core
