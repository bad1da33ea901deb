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

  void on(std::string_view name, Handler handler);
  // A handler that reads its payload as T (see typedHandler).
  template <typename T, typename F>
  void on(std::string_view name, F body) {
    on(name, typedHandler<T>(name, std::move(body)));
  }
  // Removes every handler of this wrapper; the wrapper stays usable.
  void disconnect();
  // The handlers registered since the last disconnect.
  [[nodiscard]] std::size_t handlerCount() const { return handlerCount_; }
  [[nodiscard]] bool connected() const { return handlerCount_ > 0; }
  // Emits on the shared bus: every subscriber's handlers run.
  void emit(std::string_view name, ArgsPtr payload);
  void emit(std::string_view name);

  [[nodiscard]] EventEmitter& eventsEmitter() const { return events_; }
  [[nodiscard]] const HandlerId& handlerId() const { return handlerId_; }

 private:
  EventEmitter& events_;
  HandlerId handlerId_;
  std::size_t handlerCount_ = 0;
};

}  // namespace velkor::core
