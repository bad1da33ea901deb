// Timers reach the logic through a signal connection to a bridged slot.
#include <gtest/gtest.h>

#include <QPointer>

#include "qml_bridge/logic.h"
#include "qml_fixture.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

// A logic object that counts the timer's expiries.
class Ticker : public qml::Bridged<Ticker> {
 public:
  static const qml::BridgedType<Ticker>& bridgedType() {
    using B = qml::BridgedType<Ticker>;
    static const B type{"Ticker",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("onTimeout", &Ticker::onTimeout)},
                        {}};
    return type;
  }
  void onTimeout() { ++ticks; }
  int ticks = 0;
};

TEST(Timer, SingleShotFiresIntoTheLogicOnceAndGoesIdle) {
  auto ticker = qml::makeBridged<Ticker>();
  auto timer = qml::newQTimer();
  ASSERT_TRUE(
      qml::signalConnect(*timer, "timeout()", *ticker, "onTimeout()", qml::ConnectionType::Auto));
  timer->setInterval(5);
  timer->setSingleShot(true);
  EXPECT_FALSE(timer->isActive());  // idle until started
  timer->start();
  EXPECT_TRUE(timer->isActive());
  ASSERT_TRUE(waitUntil([&] { return ticker->ticks == 1; }));
  EXPECT_FALSE(timer->isActive());
  drainEvents();
  EXPECT_EQ(ticker->ticks, 1);
}

TEST(Timer, RepeatingTimerKeepsFiringUntilStopped) {
  auto ticker = qml::makeBridged<Ticker>();
  auto timer = qml::newQTimer();
  ASSERT_TRUE(
      qml::signalConnect(*timer, "timeout()", *ticker, "onTimeout()", qml::ConnectionType::Auto));
  timer->setInterval(1);
  EXPECT_EQ(timer->interval(), 1);
  EXPECT_FALSE(timer->isSingleShot());
  timer->start();
  ASSERT_TRUE(waitUntil([&] { return ticker->ticks >= 3; }));
  timer->stop();
  const int seen = ticker->ticks;
  drainEvents();
  EXPECT_EQ(ticker->ticks, seen);
}

TEST(Timer, ReleasedTimerFiresNoMore) {
  auto ticker = qml::makeBridged<Ticker>();
  auto timer = qml::newQTimer();
  ASSERT_TRUE(
      qml::signalConnect(*timer, "timeout()", *ticker, "onTimeout()", qml::ConnectionType::Auto));
  QPointer<QObject> qtSide(reinterpret_cast<QObject*>(timer->vptr()));
  timer->setInterval(0);
  timer->start();
  timer->dispose();
  EXPECT_EQ(timer->vptr(), nullptr);
  drainEvents();
  EXPECT_TRUE(qtSide.isNull());
  EXPECT_EQ(ticker->ticks, 0);
  timer->dispose();
}

TEST(TimerFlat, NullHandleReadsAsIdle) {
  EXPECT_EQ(qb_qtimer_interval(nullptr), -1);
  EXPECT_FALSE(qb_qtimer_is_single_shot(nullptr));
  EXPECT_FALSE(qb_qtimer_is_active(nullptr));
  qb_qtimer_set_interval(nullptr, 5);
  qb_qtimer_set_single_shot(nullptr, true);
  qb_qtimer_start(nullptr);
  qb_qtimer_stop(nullptr);
  qb_qtimer_delete(nullptr);
}

}  // namespace
}  // namespace velkor::test
