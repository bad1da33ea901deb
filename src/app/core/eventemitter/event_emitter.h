#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/handler_id.h"

// An earlier Qt header defines `emit` as an empty keyword macro, which would
// swallow the member below; Qt code after this header says Q_EMIT.
#undef emit

namespace velkor::core {

using Handler = std::function<void(const ArgsPtr&)>;

// The process's event bus: named events, each with an ordered table of
// (id, handler) entries. Emitting calls the name's handlers synchronously on
// the calling thread, in registration order, over a snapshot taken before the
// first call, so handlers may subscribe, unsubscribe and emit from inside an
// emit. One bus per process, created by the core foundation and never
// destroyed; it is used on the GUI thread only and takes no locks.
// A handler's exception leaves `emit` at once (later handlers are skipped).
class EventEmitter {
 public:
  EventEmitter() = default;
  EventEmitter(const EventEmitter&) = delete;
  EventEmitter& operator=(const EventEmitter&) = delete;

  // For the life of the bus (the id is not returned).
  void on(std::string_view name, Handler handler);
  // Returns the new id so the caller can `disconnect` it later.
  [[nodiscard]] HandlerId onWithUUID(std::string_view name, Handler handler);
  // Registers under the given id; the same id may be registered many times.
  void onUsingUUID(const HandlerId& id, std::string_view name, Handler handler);
  // Calls the handler on the first emit of the name, then removes itself.
  void once(std::string_view name, Handler handler);
  // Removes every entry with the id, under every name.
  void disconnect(const HandlerId& id);

  void emit(std::string_view name, ArgsPtr payload);
  // Emits with a plain Args, for events that carry no data.
  void emit(std::string_view name);

  // Number of handlers registered under the name (tests and diagnostics).
  [[nodiscard]] std::size_t handlerCount(std::string_view name) const;

 private:
  struct Entry {
    HandlerId id;
    std::shared_ptr<const Handler> handler;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
      return std::hash<std::string_view>{}(name);
    }
  };

  void add(std::string_view name, const HandlerId& id, Handler handler);
  void removeFrom(std::string_view name, const HandlerId& id);

  std::unordered_map<std::string, std::vector<Entry>, NameHash, std::equal_to<>> events_;
};

}  // namespace velkor::core
