#include "app/global/global_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor::global {
namespace {

// Receives the fourteen signals with the argument lists the notifications
// manager's slots have, and writes down each call.
class Receiver : public qml::Bridged<Receiver> {
 public:
  static const qml::BridgedType<Receiver>& bridgedType() {
    using B = qml::BridgedType<Receiver>;
    static const B type{
        "Receiver",
        qml::QObject::staticMetaObject(),
        {},
        {B::slot("texts2", &Receiver::texts2), B::slot("texts3", &Receiver::texts3),
         B::slot("message", &Receiver::message), B::slot("badge", &Receiver::badge)},
        {}};
    return type;
  }
  void texts2(const std::string& a, const std::string& b) { calls.push_back(a + "|" + b); }
  void texts3(const std::string& a, const std::string& b, const std::string& c) {
    calls.push_back(a + "|" + b + "|" + c);
  }
  void message(const std::string& title, const std::string& text, const std::string& section,
               bool community, bool sectionActive, const std::string& chat, bool chatActive,
               const std::string& messageId, int type, bool oneToOne, bool group) {
    calls.push_back(title + "|" + text + "|" + section + "|" + std::to_string(community) +
                    std::to_string(sectionActive) + "|" + chat + "|" + std::to_string(chatActive) +
                    "|" + messageId + "|" + std::to_string(type) + "|" + std::to_string(oneToOne) +
                    std::to_string(group));
  }
  void badge(int count) { calls.push_back(std::to_string(count)); }

  std::vector<std::string> calls;
};

std::string receiverSlotFor(const std::string& signature) {
  if (signature.starts_with("showMessageNotification")) {
    return "message(QString,QString,QString,bool,bool,QString,bool,QString,int,bool,bool)";
  }
  if (signature == "meMentionedIconBadgeNotification(int)") return "badge(int)";
  if (signature == "showTestNotification(QString,QString)") return "texts2(QString,QString)";
  return "texts3(QString,QString,QString)";
}

TEST(GlobalEvents, EveryEmitterReachesItsSignalWithItsArgumentsInOrder) {
  auto events = qml::makeBridged<GlobalEvents>();
  auto receiver = qml::makeBridged<Receiver>();
  ASSERT_EQ(GlobalEvents::signalSignatures().size(), 14u);
  for (const std::string& signature : GlobalEvents::signalSignatures()) {
    ASSERT_TRUE(qml::signalConnect(*events, signature, *receiver, receiverSlotFor(signature),
                                   qml::ConnectionType::Direct))
        << signature;
  }

  events->showTestNotification("t", "m");
  events->showCommunityTokenPermissionCreatedNotification("sec", "t", "m");
  events->showCommunityTokenPermissionUpdatedNotification("sec", "t", "m");
  events->showCommunityTokenPermissionDeletedNotification("sec", "t", "m");
  events->showCommunityTokenPermissionCreationFailedNotification("sec", "t", "m");
  events->showCommunityTokenPermissionUpdateFailedNotification("sec", "t", "m");
  events->showCommunityTokenPermissionDeletionFailedNotification("sec", "t", "m");
  events->showMessageNotification("t", "m", "sec", true, false, "chat", true, "msg", 3, false,
                                  true);
  events->showNewContactRequestNotification("t", "m", "sec");
  events->newCommunityMembershipRequestNotification("t", "m", "sec");
  events->myRequestToJoinCommunityAcccepted("t", "m", "sec");
  events->myRequestToJoinCommunityRejected("t", "m", "sec");
  events->showAcceptedContactRequest("t", "m", "sec");
  events->meMentionedIconBadgeNotification(7);

  const std::vector<std::string> expected{
      "t|m",     "sec|t|m", "sec|t|m", "sec|t|m",
      "sec|t|m", "sec|t|m", "sec|t|m", "t|m|sec|10|chat|1|msg|3|01",
      "t|m|sec", "t|m|sec", "t|m|sec", "t|m|sec",
      "t|m|sec", "7"};
  EXPECT_EQ(receiver->calls, expected);
}

}  // namespace
}  // namespace velkor::global
