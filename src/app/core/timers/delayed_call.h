#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_timer.h"

namespace velkor::core {

// Runs one callback once, after a pause (none: on a later turn of the event
// loop); starting it again replaces the pending run. The messages module
// asks for a searched message's next page through it after a page failed;
// the signals manager hands a burst of signals on in turns. GUI thread only.
class DelayedCall : public qml::Bridged<DelayedCall> {
 public:
  [[nodiscard]] static const qml::BridgedType<DelayedCall>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DelayedCall> create(std::function<void()> callback);

  void start(std::int32_t milliseconds);
  void stop();
  [[nodiscard]] bool isPending() const;
  // The timer's slot.
  void fire();
  void dispose() noexcept;

 private:
  std::function<void()> callback_;
  std::shared_ptr<qml::QTimer> timer_;
  // The timer's expiry reaches `fire` on a later turn: a stop in between
  // must still hold.
  bool armed_ = false;
};

}  // namespace velkor::core
