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

  // The same, for a handler that reads its payload as T (see typedHandler).
  template <typename T, typename F>
  void on(std::string_view name, F body) {
    on(name, typedHandler<T>(name, std::move(body)));
  }
  template <typename T, typename F>
  [[nodiscard]] HandlerId onWithUUID(std::string_view name, F body) {
    return onWithUUID(name, typedHandler<T>(name, std::move(body)));
  }
  template <typename T, typename F>
  void onUsingUUID(const HandlerId& id, std::string_view name, F body) {
    onUsingUUID(id, name, typedHandler<T>(name, std::move(body)));
  }
  template <typename T, typename F>
  void once(std::string_view name, F body) {
    once(name, typedHandler<T>(name, std::move(body)));
  }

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
