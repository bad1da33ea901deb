#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace QB {

// Text cursors blink only while a person is at the keyboard or mouse: after
// `rest` without a key, click or input-method event the blink stops with the
// cursor shown, so a window left open does not wake the app twice a second.
// The next such event brings the blink back before it is handled.
class CursorBlinkRest : public QObject {
 public:
  explicit CursorBlinkRest(std::chrono::milliseconds rest, QObject* parent = nullptr);
  ~CursorBlinkRest() override;
  CursorBlinkRest(const CursorBlinkRest&) = delete;
  CursorBlinkRest& operator=(const CursorBlinkRest&) = delete;

  [[nodiscard]] bool resting() const { return resting_; }

  // Watches the application's events from now on.
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void rest();
  void wake();

  QTimer timer_;
  int flashTime_;
  bool resting_ = false;
};

}  // namespace QB
