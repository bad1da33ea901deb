// Results handed over from other threads: queued onto the GUI thread, in
// order, and never delivered to an object that is gone.
#include <gtest/gtest.h>

#include <QPointer>
#include <thread>

#include "qml_fixture.h"
#include "sample_types.h"

namespace velkor::test {
namespace {

TEST(QueuedDelivery, WorkerResultRunsTheSlotOnTheGuiThreadLater) {
  auto view = qml::makeBridged<SampleView>();
  std::thread worker([handle = view->vptr()] {
    qml::signal_handler(handle, std::string(R"({"answer":42})"), std::string("onResult"));
  });
  worker.join();
  EXPECT_TRUE(view->results.empty());  // not before the event loop runs
  ASSERT_TRUE(waitUntil([&] { return !view->results.empty(); }));
  EXPECT_EQ(view->results.front(), R"({"answer":42})");
  EXPECT_EQ(view->resultThreads.front(), std::this_thread::get_id());
}

TEST(QueuedDelivery, CallsFromTheOwnThreadAreQueuedToo) {
  auto view = qml::makeBridged<SampleView>();
  qml::signal_handler(view->vptr(), "first", "onResult");
  EXPECT_TRUE(view->results.empty());
  ASSERT_TRUE(waitUntil([&] { return view->results.size() == 1; }));
}

TEST(QueuedDelivery, DeliveriesKeepTheirPostingOrder) {
  auto view = qml::makeBridged<SampleView>();
  std::thread worker([handle = view->vptr()] {
    for (int i = 0; i < 50; ++i)
      qml::signal_handler(handle, std::to_string(i), std::string("onResult"));
  });
  worker.join();
  ASSERT_TRUE(waitUntil([&] { return view->results.size() == 50; }));
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(view->results[static_cast<std::size_t>(i)], std::to_string(i));
}

TEST(QueuedDelivery, DeliveryToAnObjectDeletedBeforeItRunsIsDropped) {
  auto view = qml::makeBridged<SampleView>();
  QbObject* handle = view->vptr();
  std::weak_ptr<SampleView> watch = view;
  std::thread worker([handle] { qml::signal_handler(handle, "late", "onResult"); });
  worker.join();
  view.reset();
  ASSERT_TRUE(watch.expired());
  drainEvents();  // must not touch the deleted object (ASan watches)
  // A delivery posted after the deletion is dropped at once.
  qml::signal_handler(handle, "later", "onResult");
  drainEvents();
}

TEST(QueuedDelivery, DeliveryIsDroppedWhenTheAddressNowBelongsToAnotherObject) {
  // Keep creating objects until one reuses the address of a deleted one, with
  // a delivery for the old one still queued.
  auto first = qml::makeBridged<SampleView>();
  QbObject* oldHandle = first->vptr();
  qml::signal_handler(oldHandle, "for the old object", "onResult");
  first.reset();
  std::vector<std::shared_ptr<SampleView>> others;
  std::shared_ptr<SampleView> reused;
  for (int i = 0; i < 1000 && !reused; ++i) {
    auto candidate = qml::makeBridged<SampleView>();
    if (candidate->vptr() == oldHandle) reused = candidate;
    others.push_back(std::move(candidate));
  }
  if (!reused) GTEST_SKIP() << "the allocator did not reuse the address";
  drainEvents();
  EXPECT_TRUE(reused->results.empty());
  // The new object itself still gets what is sent to it.
  qml::signal_handler(reused->vptr(), "for the new object", "onResult");
  ASSERT_TRUE(waitUntil([&] { return reused->results.size() == 1; }));
  EXPECT_EQ(reused->results.front(), "for the new object");
}

TEST(QueuedDelivery, NullReceiverAndUnknownSlotDoNothing) {
  qml::signal_handler(nullptr, "x", "onResult");
  auto view = qml::makeBridged<SampleView>();
  qml::signal_handler(view->vptr(), "x", "noSuchSlot");
  drainEvents();
  EXPECT_TRUE(view->results.empty());
}

TEST(QueuedDelivery, TextsMayBeFreedRightAfterTheCall) {
  auto view = qml::makeBridged<SampleView>();
  {
    std::string value = "transient value";
    std::string slot = "onResult";
    qb_signal(view->vptr(), value.c_str(), slot.c_str());
    value.assign(value.size(), 'x');
    slot.assign(slot.size(), 'x');
  }
  ASSERT_TRUE(waitUntil([&] { return view->results.size() == 1; }));
  EXPECT_EQ(view->results.front(), "transient value");
}

}  // namespace
}  // namespace velkor::test
