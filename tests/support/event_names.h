#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/core/eventemitter/event.h"

namespace velkor::test {

// What recording an event keeps: its payloads, oldest first.
template <typename E>
using Recorded = std::vector<std::shared_ptr<const typename std::remove_cvref_t<E>::Payload>>;

// Subscribes `body` to each of several events that carry different records,
// as `body(name, payload)`: for a test that follows them as one stream.
template <typename Bus, typename Body, typename... T>
void onEach(Bus& bus, Body body, const core::Event<T>&... events) {
  (bus.on(events,
          [body, name = std::string(events.name())](std::shared_ptr<const T> payload) {
            body(name, core::ArgsPtr(std::move(payload)));
          }),
   ...);
}

}  // namespace velkor::test
