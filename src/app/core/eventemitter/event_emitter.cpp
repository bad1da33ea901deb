#include "app/core/eventemitter/event_emitter.h"

#include <algorithm>
#include <atomic>
#include <boost/core/demangle.hpp>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "logging/logger.h"

namespace velkor::core {

namespace {

// Counts the entries removed from any bus, so that an emit knows whether its
// snapshot still holds only registered handlers.
std::atomic<std::uint64_t> busRemovals{0};

}  // namespace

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
  if (std::erase_if(it->second, [&](const Entry& entry) { return entry.id == id; }) > 0) {
    ++busRemovals;
  }
}

void EventEmitter::disconnect(const HandlerId& id) {
  for (auto& [name, entries] : events_) {
    if (std::erase_if(entries, [&](const Entry& entry) { return entry.id == id; }) > 0) {
      ++busRemovals;
    }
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
  // with it) is not called. The handlers still registered are looked up
  // again only after a removal, so that an emit to many handlers costs
  // their number, not its square.
  const std::uint64_t removalsBefore = busRemovals;
  std::uint64_t removalsSeen = removalsBefore;
  std::unordered_set<const Handler*> registered;
  for (const auto& handler : snapshot) {
    if (busRemovals != removalsBefore) {
      if (busRemovals != removalsSeen) {
        removalsSeen = busRemovals;
        registered.clear();
        if (auto current = events_.find(name); current != events_.end()) {
          for (const Entry& entry : current->second) registered.insert(entry.handler.get());
        }
      }
      if (!registered.contains(handler.get())) continue;
    }
    (*handler)(payload);
  }
}

std::size_t EventEmitter::handlerCount(std::string_view name) const {
  auto it = events_.find(name);
  return it == events_.end() ? 0 : it->second.size();
}

}  // namespace velkor::core
