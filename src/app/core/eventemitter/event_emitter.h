#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/handler_id.h"

// An earlier Qt header defines `emit` as an empty keyword macro, which would
// swallow the member below; Qt code after this header says Q_EMIT.
#undef emit

namespace velkor::core {

using Handler = std::function<void(const ArgsPtr&)>;

namespace detail {
// Logs a payload that is not the record its handler reads (null for none).
void reportUnexpectedPayload(std::string_view eventName, const std::type_info& expected,
                             const Args* payload);
}  // namespace detail

// What a typed handler reads: a payload record, or a part that records carry
// beside Args.
template <typename T>
concept PayloadPart = std::derived_from<T, Args> || std::is_polymorphic_v<T>;
template <typename F, typename T>
concept PayloadBody = std::invocable<F&, const T&> ||
    std::invocable<F&, std::shared_ptr<const T>> || std::invocable<F&, const T*>;
// What an event's handler may be: a body for its payload, or one that
// ignores it. The payload forms are asked first, so a generic body is only
// ever compiled for the event's record.
template <typename F, typename T>
concept EventBody = PayloadBody<F, T> || std::invocable<F&>;

// A handler that reads the payload of `name` as T, cast once, and runs `body`
// with it (or with the shared record, for a body that keeps it). Any other
// record is its emitter's fault: it is logged (WARN, with the event name) and
// `body` does not run, so a handler never works on a payload it was not
// written for. A body that takes a pointer runs for that one too, with null,
// after the warning: for a handler that must answer all the same.
template <PayloadPart T, PayloadBody<T> F>
[[nodiscard]] Handler typedHandler(std::string_view name, F body) {
  return [name = std::string(name), body = std::move(body)](const ArgsPtr& payload) mutable {
    // Only the branch of the body's own form is named: asking a generic body
    // whether it takes another form would compile it for that form.
    if constexpr (std::invocable<F&, const T&>) {
      if (const auto* args = dynamic_cast<const T*>(payload.get()); args != nullptr) {
        body(*args);
      } else {
        detail::reportUnexpectedPayload(name, typeid(T), payload.get());
      }
    } else if constexpr (std::invocable<F&, std::shared_ptr<const T>>) {
      if (auto args = std::dynamic_pointer_cast<const T>(payload); args != nullptr) {
        body(std::move(args));
      } else {
        detail::reportUnexpectedPayload(name, typeid(T), payload.get());
      }
    } else {
      const auto* args = dynamic_cast<const T*>(payload.get());
      if (args == nullptr) detail::reportUnexpectedPayload(name, typeid(T), payload.get());
      body(args);
    }
  };
}

// The handler for `event`: one that reads the event's record (see
// typedHandler), or one that runs for any payload.
template <typename T, EventBody<T> F>
[[nodiscard]] Handler eventHandler(const Event<T>& event, F body) {
  if constexpr (PayloadBody<F, T>) {
    return typedHandler<T>(event.name(), std::move(body));
  } else {
    return [body = std::move(body)](const ArgsPtr&) mutable { body(); };
  }
}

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

  // Subscribes for the life of the bus (the id is not returned). The
  // handler reads the event's record, or nothing (see eventHandler).
  template <typename T, EventBody<T> F>
  void on(const Event<T>& event, F body) {
    add(event.name(), HandlerId::generate(), eventHandler(event, std::move(body)));
  }
  // Returns the new id so the caller can `disconnect` it later.
  template <typename T, EventBody<T> F>
  [[nodiscard]] HandlerId onWithUUID(const Event<T>& event, F body) {
    const HandlerId id = HandlerId::generate();
    add(event.name(), id, eventHandler(event, std::move(body)));
    return id;
  }
  // Registers under the given id; the same id may be registered many times.
  template <typename T, EventBody<T> F>
  void onUsingUUID(const HandlerId& id, const Event<T>& event, F body) {
    add(event.name(), id, eventHandler(event, std::move(body)));
  }
  // Calls the handler on the first emit of the event, then removes itself.
  template <typename T, EventBody<T> F>
  void once(const Event<T>& event, F body) {
    addOnce(event.name(), eventHandler(event, std::move(body)));
  }
  // Removes every entry with the id, under every name.
  void disconnect(const HandlerId& id);

  // Emits the event's record (or one derived from it), shared or by value.
  template <typename T, PayloadOf<T> P>
  void emit(const Event<T>& event, std::shared_ptr<P> payload) {
    emitNamed(event.name(), ArgsPtr(std::move(payload)));
  }
  template <typename T, PayloadOf<T> P>
  void emit(const Event<T>& event, P&& payload) {
    emitNamed(event.name(),
              std::make_shared<const std::remove_cvref_t<P>>(std::forward<P>(payload)));
  }
  void emit(const Event<NoPayload>& event) {
    emitNamed(event.name(), std::make_shared<const NoPayload>());
  }
  // Any other record is a mistake, not a name to emit under.
  template <typename T, typename P>
  requires(!PayloadOf<P, T>) void emit(const Event<T>& event, std::shared_ptr<P> payload) = delete;

  // Number of handlers registered under the name (tests and diagnostics).
  [[nodiscard]] std::size_t handlerCount(std::string_view name) const;
  template <typename T>
  [[nodiscard]] std::size_t handlerCount(const Event<T>& event) const {
    return handlerCount(event.name());
  }

 private:
  // Adds its handlers under its own id.
  friend class UniqueUUIDEventEmitter;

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
  void addOnce(std::string_view name, Handler handler);
  void emitNamed(std::string_view name, ArgsPtr payload);
  void removeFrom(std::string_view name, const HandlerId& id);

  std::unordered_map<std::string, std::vector<Entry>, NameHash, std::equal_to<>> events_;
};

}  // namespace velkor::core
