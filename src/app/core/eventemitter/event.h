#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "app/core/eventemitter/args.h"

namespace velkor::core {

// The payload of an event that carries no data.
struct NoPayload final : Args {};

// A bus event: its name on the bus and the record it carries, so subscribing
// and emitting under it need name neither again and a wrong pairing does not
// compile. Declared beside its emitter:
//   inline constexpr core::Event<MessagePinnedArgs> kEventMessagePinned{"messagePinned"};
// The payload may be only declared where the constant is. An event named at
// run time (a backend signal, a name that travelled with a task) is built
// from its name where it is used; its name must outlive the Event.
template <typename T>
class Event {
 public:
  using Payload = T;

  constexpr explicit Event(std::string_view name) : name_(name) {}

  [[nodiscard]] constexpr std::string_view name() const { return name_; }

  friend constexpr bool operator==(const Event&, const Event&) = default;

 private:
  std::string_view name_;
};

// What may be emitted under an event of T: T or a record derived from it.
template <typename P, typename T>
concept PayloadOf = std::derived_from<std::remove_cvref_t<P>, T>;

}  // namespace velkor::core
