/*
 * Stops the text cursor's blinking through the application-wide style hints after a quiet period,
 * and restores it on input. An event filter on the application object sees the events first; each
 * one that isPersonAtWork accepts calls wake() and restarts the timer, whose timeout calls rest().
 * The resting_ flag pairs the two, so the saved flash time is written back once per rest.
 */
#include "cursor_blink_rest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace QB {

namespace {

constexpr std::chrono::seconds kRest{10};

bool isPersonAtWork(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
      return true;
    default:
      return false;
  }
}

}  // namespace

CursorBlinkRest::CursorBlinkRest(std::chrono::milliseconds rest, QObject* parent)
    : QObject(parent), flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
  // With a single shot, nothing ticks during a rest; the next accepted event starts the timer
  // again.
  timer_.setSingleShot(true);
  timer_.setInterval(rest);
  connect(&timer_, &QTimer::timeout, this, &CursorBlinkRest::rest);
  timer_.start();
  if (auto* application = QCoreApplication::instance()) application->installEventFilter(this);
}

CursorBlinkRest::~CursorBlinkRest() { wake(); }

void CursorBlinkRest::install() {
  if (auto* application = QCoreApplication::instance()) {
    new CursorBlinkRest(kRest, application);
  }
}

bool CursorBlinkRest::eventFilter(QObject* watched, QEvent* event) {
  if (isPersonAtWork(event->type())) {
    wake();
    // Starting a running timer restarts its full interval, so the rest counts from the latest
    // input, not the first.
    timer_.start();
  }
  return QObject::eventFilter(watched, event);
}

void CursorBlinkRest::rest() {
  if (resting_) return;
  auto* hints = QGuiApplication::styleHints();
  // Set elsewhere meanwhile (e.g. a platform theme): that is the blink to keep.
  if (hints->cursorFlashTime() != 0) flashTime_ = hints->cursorFlashTime();
  resting_ = true;
  // A flash time of zero shows the cursor without blinking.
  hints->setCursorFlashTime(0);
}

void CursorBlinkRest::wake() {
  if (!resting_) return;
  // With a saved time of 1000 ms, rest() sets 0 and this puts 1000 back.
  resting_ = false;
  QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

}  // namespace QB
