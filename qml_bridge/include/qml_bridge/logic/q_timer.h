#pragma once

#include <cstdint>
#include <memory>

#include "qml_bridge/logic/q_object.h"

namespace velkor::qml {

// A Qt timer on the GUI thread. It reports expiry only through its signal
// "timeout()": connect it to a slot of a bridged object,
//   signalConnect(*timer, "timeout()", *view, "onTimeout()", ConnectionType::Auto);
// and the slot runs each time the timer fires. Idle after creation; a
// single-shot timer is idle again after its one expiry.
class QTimer : public QObject {
 public:
  QTimer();
  ~QTimer() override;

  void setInterval(std::int32_t milliseconds);
  [[nodiscard]] std::int32_t interval() const;
  void setSingleShot(bool singleShot);
  [[nodiscard]] bool isSingleShot() const;
  // Starts with the set interval, restarting a running timer.
  void start();
  void stop();
  [[nodiscard]] bool isActive() const;

  // The timer is made by the constructor.
  void setup() override {}
  // Stops and releases the timer; a second call does nothing. Stands for
  // `delete`.
  void dispose() noexcept;
};

[[nodiscard]] std::shared_ptr<QTimer> newQTimer();

}  // namespace velkor::qml
