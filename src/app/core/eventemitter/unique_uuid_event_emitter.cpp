/*
 * Registers and drops handlers on the shared bus under one id drawn at construction.
 */
#include "app/core/eventemitter/unique_uuid_event_emitter.h"

#include <utility>

namespace velkor::core {

UniqueUUIDEventEmitter::UniqueUUIDEventEmitter(EventEmitter& events)
    : events_(events), handlerId_(HandlerId::generate()) {}

UniqueUUIDEventEmitter::~UniqueUUIDEventEmitter() { disconnect(); }

void UniqueUUIDEventEmitter::add(std::string_view name, Handler handler) {
  events_.add(name, handlerId_, std::move(handler));
  // Counted after the bus call, so an add that throws leaves the count unchanged.
  ++handlerCount_;
}

void UniqueUUIDEventEmitter::disconnect() {
  events_.disconnect(handlerId_);
  handlerCount_ = 0;
}

}  // namespace velkor::core
