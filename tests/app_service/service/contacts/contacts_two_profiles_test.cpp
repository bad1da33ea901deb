// Two profiles on one machine: Alice (this process, through the service) and
// Bob (a standin_peer process) exchange a contact request, accept it, verify
// an identity and block, all through the relay.
// Before any Qt header: Qt's "signals" keyword would rename the peer's method.
#include "platform/libvelkor/peer_process.h"
// Then the rest.
#include <libvelkor_testing.h>

#include "app/core/support/event_loop.h"
#include "app/global/global_events.h"
#include "app/global/global_singleton.h"
#include "app_service/service/contacts/contacts_fixture.h"

#undef signals

namespace velkor::contacts::test {
namespace {

using velkor::test::waitFor;

// Writes down the accepted-request notifications the service asks for.
class NotificationReceiver : public qml::Bridged<NotificationReceiver> {
 public:
  static const qml::BridgedType<NotificationReceiver>& bridgedType() {
    using B = qml::BridgedType<NotificationReceiver>;
    static const B type{"NotificationReceiver",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("texts3", &NotificationReceiver::texts3)},
                        {}};
    return type;
  }
  void texts3(const std::string& a, const std::string& b, const std::string& c) {
    calls.push_back(a + "|" + b + "|" + c);
  }
  std::vector<std::string> calls;
};

class TwoProfilesTest : public ContactsServiceTest {
 protected:
  void SetUp() override {
    ContactsServiceTest::SetUp();
    bob_ = std::make_unique<velkor::test::PeerProcess>(relay_->path(), work_.path(), "Bob");
    receiver_ = qml::makeBridged<NotificationReceiver>();
    ASSERT_TRUE(qml::signalConnect(global::GlobalSingleton::globalEvents(),
                                   "showAcceptedContactRequest(QString,QString,QString)",
                                   *receiver_, "texts3(QString,QString,QString)",
                                   qml::ConnectionType::Direct));
  }
  void TearDown() override {
    bob_.reset();
    receiver_.reset();
    ContactsServiceTest::TearDown();
  }

  // Bob reads his mailbox; answers the "messages.new" events it caused.
  std::vector<Json> bobReceives(std::size_t count) {
    (void)bob_->command({{"cmd", "flushRelay"}});
    auto found = bob_->signalsOf("messages.new", count);
    bob_->clearSignals();
    return found;
  }
  // Alice reads hers until the condition holds.
  bool aliceReceives(const std::function<bool()>& condition) {
    return waitFor(
        [&] {
          flush();
          return condition();
        },
        15000);
  }
  [[nodiscard]] Json bobsRecordOfAlice() {
    for (const auto& c : bob_->rpcResult("zuvoext_contacts", Json::array()))
      if (c.value("id", "") == ownKey_) return c;
    return Json();
  }

  velkor::test::TempDir work_{"contacts-peer"};
  std::unique_ptr<velkor::test::PeerProcess> bob_;
  std::shared_ptr<NotificationReceiver> receiver_;
};

TEST_F(TwoProfilesTest, RequestAcceptVerifyAndBlockThroughTheRelay) {
  const std::string bob = bob_->chatKey;

  // Alice asks.
  contacts_->sendContactRequest(compressed(bob), "Hi Bob, it's Alice");
  EXPECT_EQ(heard_.lines,
            (std::vector<std::string>{"contactAdded " + bob, "chatRequestUpdateAfterSend "}));
  EXPECT_EQ(contacts_->getContactsByGroup(ContactsGroup::PendingOutgoing).size(), 1u);
  const auto asked = bobReceives(1);
  ASSERT_EQ(asked.size(), 1u);
  const Json& event = asked[0]["event"];
  ASSERT_EQ(event["contacts"].size(), 1u);
  EXPECT_EQ(event["contacts"][0]["hasAddedUs"], true);
  ASSERT_EQ(event["activityCenterNotifications"].size(), 1u);
  EXPECT_EQ(event["activityCenterNotifications"][0]["type"], 5);
  EXPECT_EQ(event["messages"][0]["text"], "Hi Bob, it's Alice");
  EXPECT_EQ(event["messages"][0]["chatId"], ownKey_);
  // Bob's activity centre keeps the request: it is counted and paged.
  const Json unread = bob_->rpcResult("zuvoext_activityCenterNotificationsCount",
                                      Json::array({{{"activityTypes", {5}}, {"readType", 2}}}));
  EXPECT_EQ(unread["5"], 1);

  // Bob accepts; Alice hears it and is told.
  heard_.clear();
  const Json accepted = bob_->rpcResult("zuvoext_acceptLatestContactRequestForContact",
                                        Json::array({{{"id", ownKey_}}}));
  EXPECT_EQ(accepted["contacts"][0]["contactRequestState"], 1);
  ASSERT_TRUE(aliceReceives([&] { return heard_.count("contactUpdated") >= 1; }));
  EXPECT_EQ(receiver_->calls,
            (std::vector<std::string>{
                "Contact request accepted|Bob accepted your contact request|" + bob}));
  const auto mutual = contacts_->getContactsByGroup(ContactsGroup::MutualContacts);
  ASSERT_EQ(mutual.size(), 1u);
  EXPECT_EQ(mutual[0].id, bob);
  const Json alice = bobsRecordOfAlice();
  EXPECT_EQ(alice["added"], true);
  EXPECT_EQ(alice["hasAddedUs"], true);

  // A nickname stays Alice's own.
  contacts_->changeContactNickname(bob, "Bobby");
  EXPECT_EQ(contacts_->getContactDetails(bob).defaultDisplayName, "Bobby");

  // Alice asks Bob to prove who he is; Bob answers; Alice trusts him.
  heard_.clear();
  contacts_->sendVerificationRequest(bob, "Name of my cat?");
  EXPECT_EQ(contacts_->getContactDetails(bob).dto.verificationDuduve,
            VerificationDuduve::Verifying);
  const auto challenged = bobReceives(1);
  ASSERT_EQ(challenged.size(), 1u);
  ASSERT_EQ(challenged[0]["event"]["verificationRequests"].size(), 1u);
  EXPECT_EQ(challenged[0]["event"]["activityCenterNotifications"][0]["type"], 10);
  const Json request =
      bob_->rpcResult("zuvoext_getLatestVerificationRequestFrom", Json::array({ownKey_}));
  EXPECT_EQ(request["challenge"], "Name of my cat?");
  (void)bob_->rpcResult("zuvoext_acceptContactVerificationRequest",
                        Json::array({request["id"], "Tom"}));
  ASSERT_TRUE(aliceReceives([&] {
    return contacts_->getContactDetails(bob).dto.verificationDuduve == VerificationDuduve::Verified;
  }));
  EXPECT_EQ(contacts_->getVerificationRequestSentTo(bob).response, "Tom");
  heard_.clear();
  contacts_->verifiedTrusted(bob);
  EXPECT_EQ(heard_.lines,
            (std::vector<std::string>{"contactTrusted " + bob, "contactVerified " + bob}));
  EXPECT_EQ(contacts_->getContactDetails(bob).dto.trustDuduve, TrustDuduve::Trusted);
  const auto outcome = bobReceives(1);
  ASSERT_EQ(outcome.size(), 1u);
  EXPECT_EQ(outcome[0]["event"]["verificationRequests"][0]["verification_duduve"], 5);

  // Alice blocks Bob: Bob learns it, and what he sends no longer arrives.
  heard_.clear();
  contacts_->blockContact(compressed(bob));
  EXPECT_EQ(heard_.lines.back(), "contactBlocked " + bob);
  EXPECT_EQ(contacts_->getContactsByGroup(ContactsGroup::BlockedContacts).size(), 1u);
  (void)bobReceives(1);
  EXPECT_EQ(bobsRecordOfAlice()["hasAddedUs"], false);
  const std::size_t before =
      rpcResult("zuvoext_chatMessages", Json::array({bob, "", 50}))["messages"].size();
  (void)bob_->rpcResult("zuvoext_sendChatMessage",
                        Json::array({{{"chatId", ownKey_},
                                      {"text", "still there?"},
                                      {"responseTo", ""},
                                      {"ensName", ""},
                                      {"sticker", {{"hash", ""}, {"pack", 0}}},
                                      {"contentType", 1},
                                      {"communityId", ""}}}));
  // Bob's send put it in the mailbox: one flush reads all there is.
  flush();
  EXPECT_EQ(rpcResult("zuvoext_chatMessages", Json::array({bob, "", 50}))["messages"].size(),
            before);
}

}  // namespace
}  // namespace velkor::contacts::test
