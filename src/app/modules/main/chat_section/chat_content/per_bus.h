#pragma once

#include <memory>
#include <unordered_map>

#include "app/core/eventemitter/event_emitter.h"

namespace velkor::chat_section {

// The one live `T` of each bus, shared by whoever asks for it and gone with
// the last of them: the routes that hand a bus's events to the chats. GUI
// thread only.
template <typename T>
class PerBus {
 public:
  // The bus's `T`, made by `make` on first need.
  template <typename Make>
  [[nodiscard]] static std::shared_ptr<T> of(core::EventEmitter& events, Make make) {
    auto& registry = live();
    if (auto found = registry[&events].lock(); found != nullptr) return found;
    std::shared_ptr<T> made = make();
    registry[&events] = made;
    return made;
  }
  // For T's destructor: only an expired entry is the one that goes, a bus
  // having one live `T` at a time.
  static void gone(const core::EventEmitter& events) {
    auto& registry = live();
    if (const auto it = registry.find(&events); it != registry.end() && it->second.expired()) {
      registry.erase(it);
    }
  }

 private:
  // Never destroyed: a holder may let go after static destruction has begun.
  static std::unordered_map<const core::EventEmitter*, std::weak_ptr<T>>& live() {
    static auto* registry = new std::unordered_map<const core::EventEmitter*, std::weak_ptr<T>>();
    return *registry;
  }
};

}  // namespace velkor::chat_section
