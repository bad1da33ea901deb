#include "app/core/eventemitter/unique_uuid_event_emitter.h"

#include <utility>

namespace velkor::core {

UniqueUUIDEventEmitter::UniqueUUIDEventEmitter(EventEmitter& events)
    : events_(events), handlerId_(HandlerId::generate()) {}

UniqueUUIDEventEmitter::~UniqueUUIDEventEmitter() { disconnect(); }

void UniqueUUIDEventEmitter::on(std::string_view name, Handler handler) {
  events_.onUsingUUID(handlerId_, name, std::move(handler));
  ++handlerCount_;
}

void UniqueUUIDEventEmitter::disconnect() {
  events_.disconnect(handlerId_);
  handlerCount_ = 0;
}

void UniqueUUIDEventEmitter::emit(std::string_view name, ArgsPtr payload) {
  events_.emit(name, std::move(payload));
}

void UniqueUUIDEventEmitter::emit(std::string_view name) { events_.emit(name); }

}  // namespace velkor::core
