/*
 * Checks the view that stands between QML and its module: JSON id lists become module calls,
 * counters and flags are read as Qt properties, and change signals follow the changes they tell
 * of. RecordingModule notes the calls and gives preset answers, and SignalLines turns view signals
 * into text lines. In the signal test those lines and the ModelLog's lines share one list, which
 * makes their order comparable. A test that builds a view disposes it while the module it refers
 * to is still alive.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <string>
#include <vector>

#include "app/modules/main/activity_center/view.h"
#include "app/modules/shared/value_error.h"
#include "app/modules/shared_models/model_log.h"

namespace velkor::activity_center::test {
namespace {

// Records what the view asks; the two filter setters reset the list as the
// module does.
class RecordingModule final : public ActivityCenterInterface {
 public:
  // The answer is an error text that the view hands on to its caller; an empty one means success.
  std::string acceptActivityCenterNotifications(const Ids& ids) override {
    calls.push_back("accept");
    received.push_back(ids);
    return failWith;
  }
  std::string dismissActivityCenterNotifications(const Ids& ids) override {
    calls.push_back("dismiss");
    received.push_back(ids);
    return failWith;
  }
  void setActiveNotificationGroup(int group) override {
    calls.push_back("group " + std::to_string(group));
    // The reset runs inside the setter, so it is over before the view can send its own signal for
    // the new group.
    if (view != nullptr) view->resetActivityCenterNotifications({});
  }
  void setActivityCenterReadType(int readType) override {
    calls.push_back("readType " + std::to_string(readType));
    if (view != nullptr) {
      // The list is reset before the counters are set, and the signal test expects exactly this
      // order.
      view->resetActivityCenterNotifications({});
      view->setActivityGroupCounters({{ActivityCenterGroup::Mentions, 2}});
    }
  }
  void markAsSeenActivityCenterNotifications() override { calls.push_back("seen"); }
  // Reading these two answers leaves no trace in calls, so property reads cannot disturb an
  // expected call list.
  bool hasMoreToShow() override { return moreToShow; }
  int unreadActivityCenterNotificationsCount() override { return unread; }

  // Borrowed, and null unless a test sets it; with null the filter setters just record the call.
  ActivityCenterView* view = nullptr;
  std::vector<std::string> calls;
  std::vector<Ids> received;
  std::string failWith;
  bool moreToShow = true;
  int unread = 0;
};

TEST(ActivityCenterViewTest, IdListsFromJson) {
  struct Case {
    std::string json;
    std::optional<Ids> ids;
  };
  // Text that is not JSON gives nullopt, while valid JSON that is not an array gives an empty
  // list. Elements that are not strings turn into empty strings and keep their place, so
  // ["a",7,null] still yields three ids.
  const std::vector<Case> cases = {
      {R"(["a","b"])", Ids{"a", "b"}},
      {"[]", Ids{}},
      {R"(["a",7,null])", Ids{"a", "", ""}},
      {R"({"a":1})", Ids{}},
      {R"("a")", Ids{}},
      {"not json", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(idsFromJson(c.json), c.ids) << c.json;
}

TEST(ActivityCenterViewTest, AcceptAndDismissPassTheIdsAndTheAnswer) {
  RecordingModule module;
  auto view = ActivityCenterView::newView(module);
  EXPECT_EQ(view->acceptActivityCenterNotifications(R"(["n1"])"), "");
  // The single-id call reaches the module as a list of one, the same as the JSON call above it.
  EXPECT_EQ(view->acceptActivityCenterNotification("n1"), "");
  EXPECT_EQ(view->dismissActivityCenterNotification("n2"), "");
  module.failWith = "backend said no";
  // An empty array is still a valid request: the module is asked with no ids and its answer comes
  // back unchanged.
  EXPECT_EQ(view->dismissActivityCenterNotifications("[]"), "backend said no");
  EXPECT_EQ(module.received, (std::vector<Ids>{{"n1"}, {"n1"}, {"n2"}, {}}));
  module.calls.clear();
  // Broken JSON is answered by the view itself with a text that is not empty, and the module hears
  // nothing of it.
  EXPECT_FALSE(view->acceptActivityCenterNotifications("{oops").empty());
  EXPECT_FALSE(view->dismissActivityCenterNotifications("[").empty());
  EXPECT_TRUE(module.calls.empty());
  view->dispose();
}

TEST(ActivityCenterViewTest, CountersReadZeroUntilDelivered) {
  RecordingModule module;
  auto view = ActivityCenterView::newView(module);
  auto* qt = reinterpret_cast<QObject*>(view->vptr());
  for (const char* name : {"adminCount", "mentionsCount", "repliesCount", "contactRequestsCount",
                           "identityVerificationCount", "membershipCount"}) {
    EXPECT_EQ(qt->property(name).toInt(), 0) << name;
  }
  // Groups left out of the delivery, such as Mentions here, go on reading 0.
  view->setActivityGroupCounters(
      {{ActivityCenterGroup::Admin, 3}, {ActivityCenterGroup::ContactRequests, 1}});
  EXPECT_EQ(qt->property("adminCount").toInt(), 3);
  EXPECT_EQ(qt->property("contactRequestsCount").toInt(), 1);
  EXPECT_EQ(qt->property("mentionsCount").toInt(), 0);
  view->dispose();
}

// The paging cursor and the unread count change in the service without a
// signal of the view: QML's next read still sees the service's answer.
TEST(ActivityCenterViewTest, QmlReadsTheServicesAnswersAtEachRead) {
  RecordingModule module;
  auto view = ActivityCenterView::newView(module);
  auto* qt = reinterpret_cast<QObject*>(view->vptr());
  EXPECT_TRUE(qt->property("hasMoreToShow").toBool());
  EXPECT_EQ(qt->property("unreadActivityCenterNotificationsCount").toInt(), 0);
  // The view is not told of either change, so a value it had kept from the first read would fail
  // the checks below.
  module.moreToShow = false;  // the last page came without a cursor
  module.unread = 4;
  EXPECT_FALSE(qt->property("hasMoreToShow").toBool());
  EXPECT_EQ(qt->property("unreadActivityCenterNotificationsCount").toInt(), 4);
  view->dispose();
}

// Hears the view's signals into one ordered list of lines.
class SignalLines : public qml::Bridged<SignalLines> {
 public:
  static const qml::BridgedType<SignalLines>& bridgedType() {
    using B = qml::BridgedType<SignalLines>;
    // Built once and shared by all receivers. The slot names must match those in the connection
    // strings of the signal test, apart from the brackets.
    static const B type{
        "SignalLines",
        qml::QObject::staticMetaObject(),
        {},
        {B::slot("onGroup", &SignalLines::onGroup), B::slot("onReadType", &SignalLines::onReadType),
         B::slot("onCounters", &SignalLines::onCounters),
         B::slot("onUnseen", &SignalLines::onUnseen)},
        {}};
    return type;
  }
  void onGroup() { lines->push_back("group"); }
  void onReadType() { lines->push_back("readType"); }
  void onCounters() { lines->push_back("counters"); }
  void onUnseen() { lines->push_back("unseen"); }
  // Borrowed, and used by the slots without a null check, so it must be set before the first
  // signal arrives.
  std::vector<std::string>* lines = nullptr;
};

TEST(ActivityCenterViewTest, FilterSettersSignalAfterTheListAndCounters) {
  RecordingModule module;
  auto view = ActivityCenterView::newView(module);
  module.view = view.get();
  shared_models::test::ModelLog log{view->model()};
  auto receiver = qml::makeBridged<SignalLines>();
  receiver->lines = &log.lines;
  const std::pair<const char*, const char*> connections[] = {
      {"activeNotificationGroupChanged()", "onGroup()"},
      {"activityCenterReadTypeChanged()", "onReadType()"},
      {"groupCountersChanged()", "onCounters()"},
      {"hasUnseenActivityCenterNotificationsChanged()", "onUnseen()"}};
  for (const auto& [signal, slot] : connections) {
    // A direct connection runs the slot inside the emission, so the lines stand in the order in
    // which the signals were sent.
    ASSERT_TRUE(qml::signalConnect(view->vptr(), signal, receiver->vptr(), slot,
                                   qml::ConnectionType::Direct));
  }
  // Whoever hears the group signal already finds the list reset; for the read type the counters
  // are new by then as well.
  view->setActiveNotificationGroup(1);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"reset", "group"}));
  view->setActivityCenterReadType(2);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"reset", "counters", "readType"}));
  // The module only records this call, so the unseen signal comes from the view's own method.
  view->markAsSeenActivityCenterNotifications();
  EXPECT_EQ(log.take(), (std::vector<std::string>{"unseen"}));
  EXPECT_EQ(module.calls, (std::vector<std::string>{"group 1", "readType 2", "seen"}));
  view->dispose();
}

TEST(ActivityCenterInterfaceTest, BaseOperationsAreNotImplemented) {
  // The base class can be created by itself, and an operation that a subclass leaves out throws
  // instead of passing silently.
  ActivityCenterInterface base;
  EXPECT_THROW(base.load(), shared::ValueError);
  EXPECT_THROW((void)base.convertToItems({}), shared::ValueError);
  EXPECT_THROW(base.setActivityGroupCounters({}), shared::ValueError);
  EXPECT_THROW((void)base.getDetails("", ""), shared::ValueError);
}

}  // namespace
}  // namespace velkor::activity_center::test
