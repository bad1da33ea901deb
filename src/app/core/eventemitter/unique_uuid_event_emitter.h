#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "app/core/eventemitter/event_emitter.h"

// An earlier Qt header defines `emit` as an empty keyword macro, which would
// swallow the member below; Qt code after this header says Q_EMIT.
#undef emit

namespace velkor::core {

// One subscriber's view of the shared bus: every handler registered through it
// carries the same id, so `disconnect` drops them all in one call. Owned by a
// controller that comes and goes with a chat or channel group; the bus is not
// owned and must outlive the wrapper. The destructor disconnects too, so a
// forgotten `disconnect` cannot leave handlers pointing at a dead controller.
class UniqueUUIDEventEmitter {
 public:
  explicit UniqueUUIDEventEmitter(EventEmitter& events);
  ~UniqueUUIDEventEmitter();
  UniqueUUIDEventEmitter(const UniqueUUIDEventEmitter&) = delete;
  UniqueUUIDEventEmitter& operator=(const UniqueUUIDEventEmitter&) = delete;

  // A handler for the event, whose payload type is the event's.
  template <typename T, EventBody<T> F>
  void on(const Event<T>& event, F body) {
    add(event.name(), eventHandler(event, std::move(body)));
  }
  // Removes every handler of this wrapper; the wrapper stays usable.
  void disconnect();
  // The handlers registered since the last disconnect.
  [[nodiscard]] std::size_t handlerCount() const { return handlerCount_; }
  [[nodiscard]] bool connected() const { return handlerCount_ > 0; }
  // Emits on the shared bus: every subscriber's handlers run.
  // Emits under the event; the payload is checked as the bus checks it.
  template <typename T, typename... P>
  requires requires(EventEmitter& bus, const Event<T>& event, P&&... payload) {
    bus.emit(event, std::forward<P>(payload)...);
  }
  void emit(const Event<T>& event, P&&... payload) {
    events_.emit(event, std::forward<P>(payload)...);
  }
  template <typename T, typename... P>
  void emit(const Event<T>& event, P&&... payload) = delete;

  [[nodiscard]] EventEmitter& eventsEmitter() const { return events_; }
  [[nodiscard]] const HandlerId& handlerId() const { return handlerId_; }

 private:
  void add(std::string_view name, Handler handler);

  EventEmitter& events_;
  HandlerId handlerId_;
  std::size_t handlerCount_ = 0;
};

}  // namespace velkor::core
