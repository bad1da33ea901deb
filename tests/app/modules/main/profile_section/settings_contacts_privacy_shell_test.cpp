// The contacts page (lists, placement, identity verification) and the
// privacy page (password change, seed phrase, the login secret in the test
// session's keyring) over the real services and the backend stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/core/signals/message_signal.h"
#include "app/global/local_account_settings.h"
#include "app/global/user_profile.h"
#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/keychain/service.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using contacts::ContactRequestState;
using contacts::ContactsDto;
using global::GlobalSingleton;
using namespace profile_section;

// The key is "0x04", 127 zeros and the last digit of n, 132 characters in all. Only that digit
// varies, so fakeKey(12) equals fakeKey(2): a test can tell at most ten users apart.
std::string fakeKey(int n) {
  std::string key = "0x04" + std::string(127, '0') + std::to_string(n % 10);
  return key;
}

// ---- contacts page --------------------------------------------------------------

class ContactsPageTest : public SettingsSectionTest {
 protected:
  contacts::ContactsService& service() { return services().contactsService; }

  // The page is built and loaded on the first call, here or through listOf(). What a test saves
  // before that call is seen at load; what it saves afterwards reaches the page only through an
  // event on the bus.
  ContactsModule& page() {
    if (!page_) {
      page_ = std::make_unique<ContactsModule>(root_, bus(), service(), services().chatService);
      page_->load();
    }
    return *page_;
  }
  // The page is disposed while the bus and the services it was built on still stand, so it has to
  // go before the base fixture's own teardown. A test that never asked for the page has none,
  // hence the check.
  void TearDown() override {
    if (page_) page_->dispose();
    page_.reset();
    SettingsSectionTest::TearDown();
  }

  // Which of the four lists hold the key: "mutual", "blocked", "received",
  // "sent", or "" for none.
  std::string listOf(const std::string& key) {
    std::string found;
    // All four lists are searched even after a hit, and the names are joined with "+". A key held
    // twice gives, say, "mutual+blocked", which equals none of the expected values, so a stray
    // duplicate row fails the test.
    ContactsView& v = page().view();
    const std::pair<const char*, shared_models::UserModel*> lists[] = {
        {"mutual", &v.myMutualContactsModel()},
        {"blocked", &v.blockedContactsModel()},
        {"received", &v.receivedContactRequestsModel()},
        {"sent", &v.sentContactRequestsModel()}};
    for (const auto& [name, list] : lists) {
      if (list->containsItemWithPubKey(key))
        found += found.empty() ? name : std::string("+") + name;
    }
    return found;
  }

  // The flags and the request state are set independently, so a record may contradict itself,
  // which the load and event cases rely on. The four bools stand side by side: swapping two of
  // them still compiles.
  ContactsDto record(int n, bool added, bool hasAddedUs, bool blocked, bool removed,
                     ContactRequestState state) {
    ContactsDto contact;
    contact.id = fakeKey(n);
    contact.displayName = "Peer " + std::to_string(n);
    contact.alias = "alias-" + std::to_string(n);
    contact.added = added;
    contact.hasAddedUs = hasAddedUs;
    contact.blocked = blocked;
    contact.removed = removed;
    contact.contactRequestState = state;
    return contact;
  }

  // Declared before page_, so it is destroyed after the page that was given a reference to it.
  RecordingRoot root_;
  std::unique_ptr<ContactsModule> page_;
};

// The first five fields go to record() in the same order. The two expectations are written as
// listOf() answers, with "" for a contact that belongs in no list.
struct ContactCase {
  bool added, hasAddedUs, blocked, removed;
  ContactRequestState state;
  const char* atLoad;      // by the record's groups
  const char* afterEvent;  // by the blocked flag and the request state
};

// Each record is looked up twice: once as the loading page sorted it, and once after an update
// event for it. The record does not change in between, so a different list in the second column
// comes from the rule alone.
TEST_F(ContactsPageTest, RecordsLandInTheirListsAtLoadAndAfterAnEvent) {
  using S = ContactRequestState;
  // Blocked wins over everything else: the fourth row is added on both sides and in state Mutual,
  // yet lands in "blocked" both times. In the row marked removed, the flag keeps the contact out
  // at load, while after the event its Mutual state brings it into "mutual".
  const ContactCase cases[] = {
      {true, true, false, false, S::Mutual, "mutual", "mutual"},
      {true, false, false, false, S::Sent, "sent", "sent"},
      {false, true, false, false, S::Received, "received", "received"},
      {true, true, true, false, S::Mutual, "blocked", "blocked"},
      {false, false, true, false, S::None, "blocked", "blocked"},
      {false, true, false, false, S::Dismissed, "", ""},
      {false, false, false, false, S::None, "", ""},
      // The two rules differ: flags of a removed contact, a stale state.
      {true, true, false, true, S::Mutual, "", "mutual"},
      {true, true, false, false, S::None, "mutual", ""},
  };
  // The counter goes up before use, so the first row owns fakeKey(1), and the later loops restart
  // it to meet the same keys. Nine rows use the digits 1 to 9; an eleventh row would share its key
  // with the first.
  int n = 0;
  for (const ContactCase& c : cases) {
    // Every record is saved before listOf() first touches the page, so the first column is purely
    // the result of loading.
    service().saveContact(record(++n, c.added, c.hasAddedUs, c.blocked, c.removed, c.state));
  }
  n = 0;
  for (const ContactCase& c : cases) EXPECT_EQ(listOf(fakeKey(++n)), c.atLoad) << "row " << n;
  // One load is reported once, however many records it read and however often the page was asked
  // for since.
  EXPECT_EQ(root_.lines, Lines{"contacts"});
  n = 0;
  for (const ContactCase& c : cases) {
    // The event carries nothing but the id, so the page has to take the flags and the state from
    // the service's record.
    auto args = std::make_shared<contacts::ContactArgs>();
    args->contactId = fakeKey(++n);
    bus().emit(contacts::kEventContactUpdated, args);
    EXPECT_EQ(listOf(fakeKey(n)), c.afterEvent) << "row " << n;
  }
  // Never the user, whatever the event.
  auto own = std::make_shared<contacts::ContactArgs>();
  // The user's own key must stay out of the lists even when an added event names it.
  own->contactId = GlobalSingleton::userProfile().getPubKey();
  bus().emit(contacts::kEventContactAdded, own);
  EXPECT_EQ(listOf(own->contactId), "");

  for (const char* name : {"myMutualContactsModel", "blockedContactsModel",
                           "receivedContactRequestsModel", "sentContactRequestsModel"}) {
    // The models are fetched by property name, as QML reaches them. The tester checks the model's
    // contract as soon as it is constructed, here on lists whose rows have already moved about.
    auto* model = qtObject(page().view())->property(name).value<QAbstractItemModel*>();
    ASSERT_NE(model, nullptr) << name;
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  }
  // These answers follow the state after the events: key 1 is mutual, key 2 has our request
  // pending, and an empty key matches no one.
  EXPECT_TRUE(page().view().isMyMutualContact(fakeKey(1)));
  EXPECT_TRUE(page().view().hasPendingContactRequest(fakeKey(2)));
  EXPECT_FALSE(page().view().hasPendingContactRequest(fakeKey(3)));  // theirs, not ours
  EXPECT_FALSE(page().view().isBlockedContact(""));
}

// Events change a row where it stands or remove it, so the counts are checked beside the contents:
// an update that appended a second row for the same person would show up in getCount().
TEST_F(ContactsPageTest, NamesTrustAndVerificationChangeRowsInPlace) {
  service().saveContact(record(1, true, true, false, false, ContactRequestState::Mutual));
  service().saveContact(record(2, false, true, false, false, ContactRequestState::Received));
  // The page is built here, after both contacts are saved, so each of the two lists starts with
  // exactly one row and index 0 below is that contact.
  ContactsView& v = page().view();
  const std::string mutual = fakeKey(1);
  const std::string asker = fakeKey(2);

  // A trust mark reaches the mutual and blocked lists only.
  for (const std::string& key : {mutual, asker}) {
    auto trust = std::make_shared<contacts::TrustArgs>();
    trust->publicKey = key;
    trust->isUntrustworthy = true;
    bus().emit(contacts::kEventContactUntrustworthy, trust);
  }
  EXPECT_TRUE(v.myMutualContactsModel().items()[0]->isUntrustworthy());
  EXPECT_FALSE(v.receivedContactRequestsModel().items()[0]->isUntrustworthy());

  // Verification requests from the asker: in place, then away; another
  // user's request adds a row.
  contacts::VerificationRequest request;
  // The asker already has a row for the contact request. The Verifying request must mark that row
  // Pending and leave the count at 1.
  request.fromID = asker;
  request.duduve = contacts::VerificationDuduve::Verifying;
  auto args = std::make_shared<contacts::VerificationRequestArgs>();
  args->verificationRequest = request;
  bus().emit(contacts::kEventVerificationRequestUpdated, args);
  ASSERT_EQ(v.receivedContactRequestsModel().getCount(), 1);
  EXPECT_EQ(v.receivedContactRequestsModel().items()[0]->incomingVerificationDuduve(),
            shared_models::UserVerificationState::Pending);

  // Our own cancelled verification request to someone who asked to be our
  // contact leaves their contact request: the event names them as if they
  // had cancelled one of theirs, and their row stands for the request.
  service().saveContact(record(3, false, true, false, false, ContactRequestState::Received));
  // This contact was saved after the page had loaded, so the added event is what brings its row
  // in.
  auto third = std::make_shared<contacts::ContactArgs>();
  third->contactId = fakeKey(3);
  bus().emit(contacts::kEventContactAdded, third);
  ASSERT_EQ(listOf(fakeKey(3)), "received");
  ASSERT_EQ(v.receivedContactRequestsModel().getCount(), 2);
  // Keys 2 and 3 are both received contacts and both get this event, with opposite results. The
  // asker's row took the Verifying request above and goes; this one took none and stays.
  bus().emit(contacts::kEventVerificationRequestCancelled, third);
  EXPECT_EQ(listOf(fakeKey(3)), "received");
  EXPECT_EQ(v.receivedContactRequestsModel().getCount(), 2);
  // One to a mutual contact, who has no received row, changes no list.
  auto cancelled = std::make_shared<contacts::ContactArgs>();
  cancelled->contactId = mutual;
  bus().emit(contacts::kEventVerificationRequestCancelled, cancelled);
  EXPECT_EQ(listOf(mutual), "mutual");
  EXPECT_EQ(v.receivedContactRequestsModel().getCount(), 2);
  // Theirs, cancelled by them: the verification row goes.
  cancelled->contactId = asker;
  bus().emit(contacts::kEventVerificationRequestCancelled, cancelled);
  EXPECT_EQ(listOf(asker), "");

  // Key 4 has no saved contact, so its row exists for the verification request alone. Declined
  // still counts as a row here, and Canceled takes it away.
  request.fromID = fakeKey(4);
  request.duduve = contacts::VerificationDuduve::Declined;
  args->verificationRequest = request;
  bus().emit(contacts::kEventVerificationRequestAdded, args);
  EXPECT_EQ(listOf(fakeKey(4)), "received");
  request.duduve = contacts::VerificationDuduve::Canceled;
  // The changed request is assigned to the arguments again before each emission, since they hold
  // their own member.
  args->verificationRequest = request;
  bus().emit(contacts::kEventVerificationRequestUpdated, args);
  EXPECT_EQ(listOf(fakeKey(4)), "");
}

// Of five verification requests that arrive before the page loads, just those in state Verifying
// and Verified become rows, next to the one contact request.
TEST_F(ContactsPageTest, PendingAndAnsweredVerificationRequestsAreRowsAtLoad) {
  service().saveContact(record(1, false, true, false, false, ContactRequestState::Received));
  core::MessageSignal signal;
  const contacts::VerificationDuduve states[] = {
      contacts::VerificationDuduve::Unverified, contacts::VerificationDuduve::Verifying,
      contacts::VerificationDuduve::Verified, contacts::VerificationDuduve::Declined,
      contacts::VerificationDuduve::Trusted};
  // Key 1 belongs to the saved contact, so counting starts there and the requests take keys 2 to
  // 6: Unverified is 2, Verifying 3, Verified 4, Declined 5 and Trusted 6.
  int n = 1;
  for (const auto state : states) {
    contacts::VerificationRequest request;
    request.id = "r" + std::to_string(++n);
    request.fromID = fakeKey(n);
    request.duduve = state;
    signal.verificationRequests.push_back(request);
  }
  // The requests reach the service before page() is first called, so the rows below come from
  // loading and not from events.
  service().handleMessagesNew(signal);
  Lines rows;
  for (const auto& row : page().view().receivedContactRequestsModel().items()) {
    // Each row is written as the last digit of its key and its state as a number, so the Verifying
    // request of key 3 reads "3:1".
    rows.push_back(row->pubKey().substr(row->pubKey().size() - 1) + ":" +
                   std::to_string(static_cast<int>(row->incomingVerificationDuduve())));
  }
  // The contact request first, then the waiting and the answered request
  // in the service's order.
  ASSERT_EQ(rows.size(), 3u);
  // Sorting starts at the second row, which keeps the check that the contact request comes first
  // while leaving the order of the other two open. The size assertion above makes begin() + 1
  // valid.
  std::sort(rows.begin() + 1, rows.end());
  EXPECT_EQ(rows, (Lines{"1:0", "3:1", "4:2"}));
}

TEST_F(ContactsPageTest, VerificationDetailsAreJsonWithKeysInOrder) {
  service().saveContact(record(1, true, true, false, false, ContactRequestState::Mutual));
  // ordered_json keeps the keys as they stand in the text. The plain json type sorts them by name,
  // which would make the order check below meaningless.
  const auto sent = nlohmann::ordered_json::parse(
      callSlot(page().view(), "getSentVerificationDetailsAsJson", fakeKey(1)).stringVal());
  Lines keys;
  for (const auto& item : sent.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (Lines{"challenge", "response", "requestedAt", "requestDuduve", "repliedAt",
                         "icon", "largeImage", "displayName"}));
  // No verification request was made for this contact, so the challenge is blank and the state is
  // 0, while the display name still comes from the saved record.
  EXPECT_EQ(sent["challenge"], "");
  EXPECT_TRUE(sent["requestedAt"].is_number_integer());
  EXPECT_EQ(sent["requestDuduve"], 0);
  EXPECT_EQ(sent["displayName"], "Peer 1");
  const std::string from =
      callSlot(page().view(), "getVerificationDetailsFromAsJson", fakeKey(1)).stringVal();
  // With 0 as the start position, rfind can match only at the very beginning: it returns 0 for a
  // matching prefix and npos otherwise. The raw text is compared, so spacing counts as well as key
  // order.
  EXPECT_EQ(from.rfind(R"({"from":"","challenge":"",)", 0), 0u) << from;
}

// ---- privacy page ---------------------------------------------------------------

class PrivacyPageTest : public SettingsSectionTest {
 protected:
  PrivacyModule& page() { return section().privacyPage(); }
  PrivacyView& view() { return page().view(); }
  global::LocalAccountSettings& local() { return GlobalSingleton::localAccountSettings(); }

  // Stands in for the shared popup's answer. It goes out on the bus to whoever listens, and the id
  // tells which request it belongs to; an empty PIN with an empty password means the user
  // cancelled.
  void authenticated(const std::string& id, const std::string& pin, const std::string& password) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->uniqueIdentifier = id;
    args->pin = pin;
    args->password = password;
    bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  }
  // The key is the profile's own, so nothing but the serial sets this answer apart. A page that
  // matched answers by key alone would take it for its own.
  void foreignAnswer() {
    auto args = std::make_shared<keychain::KeychainServiceArgs>();
    args->key = GlobalSingleton::userProfile().getKeyUid();
    args->serial = -7;
    bus().emit(keychain::kKeychainServiceSuccess, args);
  }
  // What the keyring holds for the profile, waited for.
  std::string stored() {
    std::string data = "<none>";
    // Both handlers are connected before the request goes out, so an early answer is not missed.
    // They write to a local through a reference and must be disconnected before the method
    // returns.
    const core::HandlerId id =
        bus().onWithUUID(keychain::kKeychainServiceSuccess,
                         [&](const keychain::KeychainServiceArgs& args) { data = args.data; });
    const core::HandlerId error =
        bus().onWithUUID(keychain::kKeychainServiceError, [&] { data = ""; });
    (void)services().keychainService.tryToObtainData(GlobalSingleton::userProfile().getKeyUid());
    velkor::test::waitFor([&] { return data != "<none>"; }, 10000);
    bus().disconnect(id);
    bus().disconnect(error);
    return data;
  }
};

// Receives passwordChanged the way a QML handler would and keeps its arguments, which the signal
// log does not show: it lists signals by name.
class PasswordAnswers : public qml::Bridged<PasswordAnswers> {
 public:
  static const qml::BridgedType<PasswordAnswers>& bridgedType() {
    using B = qml::BridgedType<PasswordAnswers>;
    // The type is described once and shared by all instances. The slot name given here is the one
    // the connection below spells out in its signature.
    static const B type{"PasswordAnswers",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("changed", &PasswordAnswers::changed)},
                        {}};
    return type;
  }
  void changed(bool success, const std::string& errorMsg) {
    // The bool prints as 1 or 0, so a success with no message is recorded as "1 " with a trailing
    // space, and a failure as "0 " followed by its message.
    answers.push_back(std::to_string(success) + " " + errorMsg);
  }
  Lines answers;
};

struct KeychainCase {
  const char* setting;
  const char* id;
  const char* pin;
  const char* password;
  const char* outcome;  // "success", "refused" or "none"
  const char* settingAfter;
  const char* keyring;  // what the keyring holds afterwards
};

// The page stores a secret only if the answer carries its own id, holds a PIN or a password, and
// the setting is not already "store". An answer under another id is ignored without a signal; the
// other refusals are reported.
TEST_F(PrivacyPageTest, KeepsTheLoginSecretInTheKeyringOnlyAsAsked) {
  SignalLog log(view(), {"storeToKeychainSuccess()", "storeToKeychainError(QString)"});
  // A named string, because the cases below keep pointers into it through c_str(); it has to
  // outlive them.
  const std::string ours(PrivacyController::kAuthenticationId);
  const KeychainCase cases[] = {
      {.setting = "never",
       .id = "SomeoneElse-Authentication",
       .pin = "",
       .password = "pw-1",
       .outcome = "none",
       .settingAfter = "never",
       .keyring = ""},
      {.setting = "never",
       .id = ours.c_str(),
       .pin = "",
       .password = "",
       .outcome = "refused",
       .settingAfter = "never",
       .keyring = ""},
      {.setting = "store",
       .id = ours.c_str(),
       .pin = "",
       .password = "pw-1",
       .outcome = "refused",
       .settingAfter = "store",
       .keyring = ""},
      {.setting = "notNow",
       .id = ours.c_str(),
       .pin = "",
       .password = "pw-1",
       .outcome = "success",
       .settingAfter = "store",
       .keyring = "pw-1"},
  };
  for (const KeychainCase& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " " + c.id + " " + c.pin + "/" + c.password);
    // Set anew for each row, since a successful row changes it: the last one starts at "notNow"
    // and ends at "store".
    local().setStoreToKeychainValue(c.setting);
    authenticated(c.id, c.pin, c.password);
    if (std::string(c.outcome) == "success") {
      // Another component's answer is not ours.
      foreignAnswer();
      // The page's own request is still open here, so silence shows that the foreign answer did
      // not complete it. The wait that follows is for the real one.
      EXPECT_EQ(log.take(), Lines{});
      EXPECT_TRUE(
          velkor::test::waitFor([&] { return !page().controller().awaitingKeychain(); }, 10000));
    }
    const Lines expected = std::string(c.outcome) == "none"      ? Lines{}
                           : std::string(c.outcome) == "refused" ? Lines{"storeToKeychainError"}
                                                                 : Lines{"storeToKeychainSuccess"};
    EXPECT_EQ(log.take(), expected);
    EXPECT_EQ(local().getStoreToKeychainValue(), c.settingAfter);
  }
  // Only the last case was allowed to store anything, so its password is what the keyring must
  // hold.
  EXPECT_EQ(stored(), "pw-1");

  // A PIN goes before the password; removal only from "store".
  local().setStoreToKeychainValue("never");
  authenticated(ours, "123456", "pw-2");
  // take() also empties the log, so the signal that ends this wait is used up by it. The check
  // after the removal then sees the removal's signal alone.
  ASSERT_TRUE(velkor::test::waitFor([&] { return !log.take().empty(); }, 10000));
  EXPECT_EQ(stored(), "123456");
  callSlot(view(), "tryRemoveFromKeyChain");
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return !page().controller().awaitingKeychain(); }, 10000));
  EXPECT_EQ(log.take(), Lines{"storeToKeychainSuccess"});
  EXPECT_EQ(local().getStoreToKeychainValue(), "never");
  // The first removal set the setting to "never", so this one is refused at once and there is no
  // keyring answer to wait for.
  callSlot(view(), "tryRemoveFromKeyChain");
  EXPECT_EQ(log.take(), Lines{"storeToKeychainError"});
  // With no request open, a success from elsewhere must not be reported as the page's own.
  foreignAnswer();
  EXPECT_EQ(log.take(), Lines{});
}

TEST_F(PrivacyPageTest, PasswordChangeTellsQml) {
  QObject* qt = qtObject(view());
  SignalLog log(view(), {"passwordChanged(bool,QString)", "messagesFromContactsOnlyChanged()"});
  auto answers = qml::makeBridged<PasswordAnswers>();
  // A direct connection runs the slot inside the emission, so the answer is already recorded when
  // callSlot returns. The signal and the slot are found by these exact signatures.
  ASSERT_TRUE(qml::signalConnect(view(), "passwordChanged(bool,QString)", *answers,
                                 "changed(bool,QString)", qml::ConnectionType::Direct));
  callSlot(view(), "changePassword", "wrong password", "new password 1");
  EXPECT_EQ(log.take(), Lines{"passwordChanged"});
  EXPECT_EQ(answers->answers, Lines{"0 Incorrect current password"});
  // The failed change must leave the old password valid; that is checked before the real change
  // further down replaces it.
  EXPECT_TRUE(callSlot(view(), "validatePassword", kPassword).boolVal());
  EXPECT_FALSE(callSlot(view(), "validatePassword", "wrong password").boolVal());

  qt->setProperty("messagesFromContactsOnly", true);
  EXPECT_EQ(log.take(), Lines{"messagesFromContactsOnlyChanged"});
  EXPECT_TRUE(callSlot(view(), "getMessagesFromContactsOnly").boolVal());
  EXPECT_GE(callSlot(view(), "getPasswordStrengthScore", "correct horse battery staple").intVal(),
            0);

  callSlot(view(), "changePassword", kPassword, "new password 1");
  EXPECT_EQ(log.take(), Lines{"passwordChanged"});
  EXPECT_EQ(answers->answers.back(), "1 ");
  EXPECT_TRUE(callSlot(view(), "validatePassword", "new password 1").boolVal());
  // The new password went through a slot and the services behind it, and no log line on the way
  // may repeat it.
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find("new password 1"), std::string::npos) << line.line;
  }
}

// The seed phrase is shown only after an authentication asked for it; while
// hidden, no word is handed out, checked or removed. Removal ends the showing.
TEST_F(PrivacyPageTest, TheSeedPhraseIsShownOnlyAfterTheUsersAuthentication) {
  QObject* qt = qtObject(view());
  SignalLog log(view(), {"mnemonicShownChanged()", "mnemonicBackedUpChanged()"});
  std::vector<std::string> asked;
  // Takes the popup's place as listener: it records who asked for an authentication and leaves the
  // answering to the test.
  const core::HandlerId asking =
      bus().onWithUUID(mondrel_popup::kSharedMondreModuleAuthenticateUser,
                       [&](const mondrel_popup::SharedMondreModuleAuthenticationArgs& args) {
                         asked.push_back(args.uniqueIdentifier);
                       });
  const std::string ours(PrivacyController::kSeedPhraseAuthenticationId);
  // Checks the ways to the words together, because hiding has to close them all: the property, the
  // whole phrase and a single word. The reason is added to any failure message, as the lambda runs
  // at several points.
  const auto hidden = [&](const std::string& why) {
    SCOPED_TRACE(why);
    EXPECT_FALSE(qt->property("mnemonicShown").toBool());
    EXPECT_EQ(callSlot(view(), "getMnemonic").stringVal(), "");
    EXPECT_EQ(callSlot(view(), "getMnemonicWordAtIndex", 0).stringVal(), "");
  };

  hidden("at first");
  EXPECT_FALSE(callSlot(view(), "checkMnemonicWord", 0, "abandon").boolVal());
  callSlot(view(), "removeMnemonic");
  EXPECT_FALSE(callSlot(view(), "isMnemonicBackedUp").boolVal());
  // A removal asked for while hidden is refused with a warning.
  const auto refused = logs_.withMessage("the seed phrase is removed only while it is shown");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].level, logging::LogLevel::Warn);

  callSlot(view(), "authenticateToShowMnemonic");
  EXPECT_EQ(asked, std::vector<std::string>{ours});
  // Cancelled, or answered for someone else: still hidden.
  authenticated(ours, "", "");
  authenticated("SomeoneElse-Authentication", "", kPassword);
  hidden("after a cancelled authentication");
  EXPECT_EQ(log.take(), Lines{});

  authenticated(ours, "", kPassword);
  EXPECT_EQ(log.take(), Lines{"mnemonicShownChanged"});
  EXPECT_TRUE(qt->property("mnemonicShown").toBool());
  const std::string phrase = callSlot(view(), "getMnemonic").stringVal();
  // Indexes start at 0, so 2 is the third word and 11 the last of twelve; 12 lies just past the
  // end and gives an empty string.
  const std::string third = callSlot(view(), "getMnemonicWordAtIndex", 2).stringVal();
  const std::string fourth = callSlot(view(), "getMnemonicWordAtIndex", 3).stringVal();
  ASSERT_FALSE(third.empty());
  EXPECT_EQ(std::count(phrase.begin(), phrase.end(), ' '), 11) << "12 words";
  EXPECT_EQ(callSlot(view(), "getMnemonicWordAtIndex", 12).stringVal(), "");
  // Upper case with a space before and a tab after must still match: the check ignores case and
  // surrounding blanks.
  std::string shouted = " " + third + "\t";
  std::transform(shouted.begin(), shouted.end(), shouted.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // A phrase may repeat a word. If the fourth equals the third, it would rightly match, so that
  // row falls back to "", which has to fail as well.
  const std::pair<std::string, bool> checks[] = {
      {third, true}, {shouted, true}, {fourth == third ? "" : fourth, false}, {"", false}};
  for (const auto& [typed, matches] : checks) {
    EXPECT_EQ(callSlot(view(), "checkMnemonicWord", 2, typed).boolVal(), matches) << typed;
  }
  // Asking again while shown asks nobody.
  callSlot(view(), "authenticateToShowMnemonic");
  EXPECT_EQ(asked.size(), 1u);

  callSlot(view(), "hideMnemonic");
  EXPECT_EQ(log.take(), Lines{"mnemonicShownChanged"});
  hidden("once hidden");
  // Even the right word is denied now, so the check cannot be used to probe a hidden phrase.
  EXPECT_FALSE(callSlot(view(), "checkMnemonicWord", 2, third).boolVal());

  // A PIN on its own opens the phrase just as the password did.
  authenticated(ours, "123456", "");
  ASSERT_TRUE(qt->property("mnemonicShown").toBool());
  EXPECT_EQ(log.take(), Lines{"mnemonicShownChanged"});
  callSlot(view(), "removeMnemonic");
  // The phrase is hidden first and then reported as backed up, so QML is never told of the removal
  // while the words still show.
  EXPECT_EQ(log.take(), (Lines{"mnemonicShownChanged", "mnemonicBackedUpChanged"}));
  EXPECT_TRUE(qt->property("mnemonicBackedUp").toBool());
  hidden("once removed");
  // Nothing is left to show.
  callSlot(view(), "authenticateToShowMnemonic");
  // Even a valid answer under the page's own id shows nothing now, and the request before it did
  // not reach the popup: the count of askings stays at 1.
  authenticated(ours, "", kPassword);
  hidden("after an authentication once removed");
  EXPECT_EQ(asked.size(), 1u);
  // The handler writes to a local vector, so it must be gone before the test returns.
  bus().disconnect(asking);
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find(phrase), std::string::npos) << line.line;
    // Two neighbouring words are searched for together, because a single dictionary word could
    // appear in an ordinary log line.
    EXPECT_EQ(line.line.find(third + " " + fourth), std::string::npos) << line.line;
  }
}

}  // namespace
}  // namespace velkor::boot::test
