#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_timer.h"

namespace velkor::chat_section {

// Runs one callback once, after a pause; starting it again replaces the
// pending run. The messages module asks for a searched message's next page
// through it after a page failed. Owned by the messages module; GUI thread
// only.
class RetryTimer : public qml::Bridged<RetryTimer> {
 public:
  [[nodiscard]] static const qml::BridgedType<RetryTimer>& bridgedType();
  [[nodiscard]] static std::shared_ptr<RetryTimer> create(std::function<void()> callback);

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

}  // namespace velkor::chat_section
