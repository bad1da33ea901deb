/*
 * Checks a holder that keeps objects alive until a later event loop turn and then lets them go,
 * disposing those handed over with holdAndDispose(). Calling dispose() on the holder does the same
 * at once.
 */
#include "app/modules/shared_models/release_later.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

namespace velkor::shared_models::test {
namespace {

// Counts its disposals, as a model or a module would release its Qt side.
struct Disposable {
  int disposed = 0;
  void dispose() noexcept { ++disposed; }
};

void drainEvents() {
  // Posted work runs only while events are processed, so nothing is released before this call.
  // Several turns also cover work that posts more work.
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
}

TEST(ReleaseLaterTest, ADisposedObjectGoesOnALaterTurnAlsoWhileOthersStillHoldIt) {
  auto later = ReleaseLater::create();
  auto object = std::make_shared<Disposable>();
  later->holdAndDispose(object);
  EXPECT_EQ(object->disposed, 0);
  EXPECT_EQ(later->pending(), 1u);
  drainEvents();
  EXPECT_EQ(object->disposed, 1);
  EXPECT_EQ(later->pending(), 0u);
  // Back to the test's own reference: the holder has dropped its share after disposing the object.
  EXPECT_EQ(object.use_count(), 1);
  later->dispose();
}

TEST(ReleaseLaterTest, DisposeReleasesWhatIsStillHeldAndNothingTwice) {
  auto later = ReleaseLater::create();
  auto disposedHere = std::make_shared<Disposable>();
  auto dropped = std::make_shared<int>(7);
  std::weak_ptr<int> droppedWatch = dropped;
  later->holdAndDispose(disposedHere);
  later->hold(std::move(dropped));
  // A null pointer is not taken in, so the pending count stays at 2.
  later->holdAndDispose(std::shared_ptr<Disposable>());
  EXPECT_EQ(later->pending(), 2u);
  later->dispose();
  EXPECT_EQ(disposedHere->disposed, 1);
  EXPECT_TRUE(droppedWatch.expired());
  later->release();
  EXPECT_EQ(disposedHere->disposed, 1);
}

}  // namespace
}  // namespace velkor::shared_models::test
