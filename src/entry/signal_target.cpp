#include "entry/signal_target.h"

#include <cstdio>
#include <exception>
#include <thread>

#include "backend/bindings/libmondrel.h"
#include "backend/bindings/libvelkor.h"
#include "qml_bridge/logic/signal_handler.h"

namespace velkor::entry {

void SignalTarget::clear() noexcept {
  receiver_.store(nullptr);
  // A post that counted itself in before the store may still hold the old
  // receiver; one that counts itself in later reads null. Both are sequentially
  // consistent, so after this loop no one holds the old receiver.
  while (postsUnderWay_.load() != 0) {
    std::this_thread::yield();
  }
}

bool SignalTarget::post(std::string_view text, const char* slotName) noexcept {
  postsUnderWay_.fetch_add(1);
  bool posted = false;
  if (void* receiver = receiver_.load(); receiver != nullptr) {
    try {
      qml::signal_handler(receiver, text, slotName);
      posted = true;
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "signal not delivered: %s\n", failure.what());
    }
  }
  postsUnderWay_.fetch_sub(1);
  return posted;
}

SignalTarget& signalsManagerTarget() {
  static SignalTarget* target = new SignalTarget;  // library threads may outlive static destructors
  return *target;
}

SignalTarget& mondrelServiceTarget() {
  static SignalTarget* target = new SignalTarget;
  return *target;
}

extern "C" void backendSignalCallback(const char* signal) {
  signalsManagerTarget().post(signal == nullptr ? "" : signal, "receiveSignal");
}

extern "C" void mondrelSignalCallback(const char* signal) {
  mondrelServiceTarget().post(signal == nullptr ? "" : signal, "receiveMondrelSignal");
}

void setupRemoteSignalsHandling() {
  libvelkor::setSignalEventCallback(backendSignalCallback);
  libmondrel::setSignalEventCallback(mondrelSignalCallback);
}

}  // namespace velkor::entry
