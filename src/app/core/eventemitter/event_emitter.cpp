#include "app/core/eventemitter/event_emitter.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <utility>

#include "logging/logger.h"

namespace velkor::core {

void detail::reportUnexpectedPayload(std::string_view eventName, const std::type_info& expected,
                                     const Args* payload) {
  static const logging::Logger log("event-bus");
  log.warn("Event payload of an unexpected type",
           {{"event", eventName},
            {"expected", boost::core::demangle(expected.name())},
            {"received", payload == nullptr ? std::string("none")
                                            : boost::core::demangle(typeid(*payload).name())}});
}

void EventEmitter::add(std::string_view name, const HandlerId& id, Handler handler) {
  auto entry = Entry{id, std::make_shared<const Handler>(std::move(handler))};
  auto it = events_.find(name);
  if (it == events_.end()) {
    events_.emplace(std::string(name), std::vector<Entry>{std::move(entry)});
  } else {
    it->second.push_back(std::move(entry));
  }
}

void EventEmitter::addOnce(std::string_view name, Handler handler) {
  const HandlerId id = HandlerId::generate();
  // The flag keeps a re-entrant emit of the same name (whose snapshot still
  // holds this entry) from calling the handler a second time.
  auto fired = std::make_shared<bool>(false);
  add(name, id,
      [this, eventName = std::string(name), handler = std::move(handler), id,
       fired](const ArgsPtr& args) {
        if (*fired) {
          return;
        }
        *fired = true;
        handler(args);
        removeFrom(eventName, id);
      });
}

void EventEmitter::removeFrom(std::string_view name, const HandlerId& id) {
  auto it = events_.find(name);
  if (it == events_.end()) {
    return;
  }
  std::erase_if(it->second, [&](const Entry& entry) { return entry.id == id; });
}

void EventEmitter::disconnect(const HandlerId& id) {
  for (auto& [name, entries] : events_) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.id == id; });
  }
}

void EventEmitter::emitNamed(std::string_view name, ArgsPtr payload) {
  auto it = events_.find(name);
  if (it == events_.end() || it->second.empty()) {
    return;
  }
  std::vector<std::shared_ptr<const Handler>> snapshot;
  snapshot.reserve(it->second.size());
  for (const Entry& entry : it->second) {
    snapshot.push_back(entry.handler);
  }
  // A handler removed by an earlier one in this emit (its owner may be gone
  // with it) is not called.
  const auto stillRegistered = [this, name](const Handler* handler) {
    auto current = events_.find(name);
    return current != events_.end() &&
           std::any_of(current->second.begin(), current->second.end(),
                       [handler](const Entry& entry) { return entry.handler.get() == handler; });
  };
  for (const auto& handler : snapshot) {
    if (stillRegistered(handler.get())) {
      (*handler)(payload);
    }
  }
}

std::size_t EventEmitter::handlerCount(std::string_view name) const {
  auto it = events_.find(name);
  return it == events_.end() ? 0 : it->second.size();
}

}  // namespace velkor::core
