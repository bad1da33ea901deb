#pragma once

#include <atomic>
#include <string_view>

namespace velkor::entry {

// A process-wide reference to the Qt side of one bridged receiver, read by
// threads of the outside libraries (and by log statements anywhere) to queue
// a slot call on it. Only the main thread sets and clears it. Once `clear`
// has returned, no post to the old receiver is under way and none will start,
// so the receiver may be deleted. Owns nothing.
class SignalTarget {
 public:
  // Main thread only.
  void set(void* receiver) noexcept { receiver_.store(receiver); }
  // Main thread only. Waits for posts already under way (each only queues a
  // call), never for the receiver's slot.
  void clear() noexcept;

  // Any thread. Queues a call of `slotName` on the receiver with the text;
  // false (and nothing queued) when the reference is clear.
  bool post(std::string_view text, const char* slotName) noexcept;

  [[nodiscard]] bool isSet() const noexcept { return receiver_.load() != nullptr; }

 private:
  std::atomic<void*> receiver_{nullptr};
  std::atomic<int> postsUnderWay_{0};
};

// The signals manager of the core (backend signals and forwarded log lines).
SignalTarget& signalsManagerTarget();
// The smart-card service (smart-card library signals).
SignalTarget& mondrelServiceTarget();

// The C callbacks registered with the two libraries; each text is copied into
// the queued call, or dropped silently when its target is clear.
extern "C" void backendSignalCallback(const char* signal);
extern "C" void mondrelSignalCallback(const char* signal);

// Registers backendSignalCallback with the backend library, then
// mondrelSignalCallback with the smart-card library.
void setupRemoteSignalsHandling();

}  // namespace velkor::entry
