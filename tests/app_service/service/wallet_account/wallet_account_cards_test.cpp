// Smart-card records of the wallet account service: reads, changes, the
// two tasks and the card changes synced from other devices.
#include <libvelkor_testing.h>

#include "app_service/service/wallet_account/response_check.h"
#include "app_service/service/wallet_account/wallet_account_fixture.h"

namespace velkor::wallet_account::test {
namespace {

// Builds a card in the backend's form, with hyphenated keys, as opposed to the mondrelUid style of
// the task texts. It is unlocked and has no accounts.
Json card(const std::string& uid, const std::string& keyUid, const std::string& name = "Card") {
  return Json{{"mondrel-uid", uid},
              {"mondrel-name", name},
              {"mondrel-locked", false},
              {"key-uid", keyUid},
              {"accounts-addresses", Json::array()}};
}

// Starts each test with one card, "uid-1", stored in the backend under the key uid of the first
// key pair.
class WalletCardsTest : public WalletAccountTest {
 protected:
  void SetUp() override {
    // The base must be set up first, since service_ is used on the next line.
    WalletAccountTest::SetUp();
    keyUid_ = service_->getKeypairs().at(0)->keyUid;
    // The card is added by a direct backend call, so no service code is involved. A fatal failure
    // here makes the test body be skipped.
    ASSERT_FALSE(
        backendResult("accounts_addMondrelOrAddAccountsIfMondrelIsAdded",
                      Json::array({"uid-1", "Card", keyUid_, Json::array({walletAddress_}), true}))
            .contains("error"));
    // Forgets the calls made so far, so that index 0 in a test is a call of its own.
    clearCalls();
  }
  std::string keyUid_;
};

TEST(ResponseCheckTest, ErrorsAndErrorTextsFailTheReply) {
  velkor::test::LogCapture logs;
  struct Case {
    const char* name;
    codecs::RpcResponse reply;
    bool ok;
    // The expected error description, or null when nothing at all may be logged.
    const char* logged;
  };
  // Builds a reply that has only a result, leaving the rpc error unset.
  auto withResult = [](Json result) {
    codecs::RpcResponse r;
    r.result = std::move(result);
    return r;
  };
  codecs::RpcResponse failed;
  failed.error = codecs::RpcError{-32000, "boom"};
  const Case cases[] = {
      {.name = "rpc error", .reply = failed, .ok = false, .logged = "(-32000) boom"},
      {.name = "error text",
       .reply = withResult({{"error", "bad card"}}),
       .ok = false,
       .logged = "bad card"},
      {.name = "empty error text",
       .reply = withResult({{"error", ""}}),
       .ok = true,
       .logged = nullptr},
      {.name = "error not a text",
       .reply = withResult({{"error", 5}}),
       .ok = false,
       .logged = R"(response "error" is not a text: {"error":5})"},
      {.name = "null error",
       .reply = withResult({{"error", nullptr}}),
       .ok = false,
       .logged = R"(response "error" is not a text: {"error":null})"},
      {.name = "result object without error",
       .reply = withResult({{"keyUid", "0x1"}}),
       .ok = true,
       .logged = nullptr},
      {.name = "plain result", .reply = withResult(Json::array()), .ok = true, .logged = nullptr},
      {.name = "no result", .reply = codecs::RpcResponse{}, .ok = true, .logged = nullptr},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    logs.clear();
    // A result without an "error" member passes here, while an address discovery answer without
    // one is a failure. An "error" that is present has to be an empty text: 5 and null both fail.
    EXPECT_EQ(responseHasNoErrors("proc", item.reply), item.ok);
    if (item.logged != nullptr) {
      // Asserted before the entry is indexed, so a missing line fails the test and does not read
      // past the end.
      ASSERT_EQ(logs.withMessage("error:").size(), 1u);
      EXPECT_EQ(logs.withMessage("error:")[0].property("errDesription"), item.logged);
      EXPECT_EQ(logs.withMessage("error:")[0].property("procName"), "proc");
    } else {
      // Looks at lines of all levels, so even a debug line would fail a good reply.
      EXPECT_TRUE(logs.lines().empty());
    }
  }
}

TEST_F(WalletCardsTest, ChangesAnnounceOnlyWhatTheBackendTook) {
  auto& named = record(kEventMondrelNameChanged);
  auto& locked = record(kEventMondrelLocked);
  auto& uid = record(kEventMondrelUidUpdated);
  EXPECT_TRUE(service_->updateMondrelName("uid-1", "Renamed"));
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0]->mondrel.mondrelName, "Renamed");
  failNext("accounts_setMondrelName");
  EXPECT_FALSE(service_->updateMondrelName("uid-1", "Other"));
  // The count is still 1: the refused rename raised no event.
  EXPECT_EQ(named.size(), 1u);
  // An unknown card is refused by the backend.
  EXPECT_FALSE(service_->setMondrelLocked(keyUid_, "uid-9"));
  EXPECT_TRUE(service_->setMondrelLocked(keyUid_, "uid-1"));
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked[0]->mondrel.keyUid, keyUid_);
  // The flag inside the event's card is not set, so the lock is told by the event itself and not
  // by mondrelLocked.
  EXPECT_FALSE(locked[0]->mondrel.mondrelLocked);
  EXPECT_TRUE(service_->updateMondrelUid("uid-1", "uid-2"));
  ASSERT_EQ(uid.size(), 1u);
  EXPECT_EQ(uid[0]->oldMondrelUid, "uid-1");
  EXPECT_EQ(uid[0]->mondrel.mondrelUid, "uid-2");
  // The event names the old and the new uid but no key uid; a listener that needs the key uid has
  // to look it up.
  EXPECT_TRUE(uid[0]->mondrel.keyUid.empty());

  // The rename made under "uid-1" is still there after the uid change, so the record was changed
  // and not replaced.
  EXPECT_EQ(service_->getMondrelWithMondrelUid("uid-2").mondrelName, "Renamed");
  // An unknown uid gives an empty record, so callers test mondrelUid and expect no exception.
  EXPECT_TRUE(service_->getMondrelWithMondrelUid("uid-1").mondrelUid.empty());
  EXPECT_EQ(service_->getMondrelByKeyUid(keyUid_).size(), 1u);
  EXPECT_EQ(service_->getAllKnownMondrels().size(), 1u);
}

TEST_F(WalletCardsTest, CardAccountsAreThoseInTheDefaultTreeOfAKnownCard) {
  struct Case {
    const char* path;
    std::string keyUid;
    bool expected;
    // Whether the backend has to be asked. A path that is empty or one level too deep, such as
    // ".../0/0/1", or an empty key uid settles the answer without a call.
    bool asksBackend;
  };
  const Case cases[] = {
      {.path = "m/44'/60'/0'/0/3", .keyUid = keyUid_, .expected = true, .asksBackend = true},
      {.path = "m/44'/60'/0'/0/3", .keyUid = "0xunknown", .expected = false, .asksBackend = true},
      {.path = "m/44'/60'/0'/0/0/1", .keyUid = keyUid_, .expected = false, .asksBackend = false},
      {.path = "", .keyUid = keyUid_, .expected = false, .asksBackend = false},
      {.path = "m/44'/60'/0'/0/3", .keyUid = "", .expected = false, .asksBackend = false},
  };
  // A null account is allowed and is no card account.
  EXPECT_FALSE(service_->isMondrelAccount(nullptr));
  for (const auto& item : cases) {
    SCOPED_TRACE(item.path);
    WalletAccountDto account;
    account.path = item.path;
    account.keyUid = item.keyUid;
    clearCalls();
    EXPECT_EQ(service_->isMondrelAccount(&account), item.expected);
    // The unknown key uid costs one call, and its empty answer turns the result to false.
    EXPECT_EQ(rpcCalls("accounts_getMondrelByKeyUID").size(), item.asksBackend ? 1u : 0u);
  }
}

TEST_F(WalletCardsTest, StoringAndRemovingRunAsTasksAndAlwaysAnswer) {
  auto& added = record(kEventNewMondrelSet);
  auto& removed = record(kEventMondrelAccountsRemoved);
  MondrelDto newCard;
  newCard.mondrelUid = "uid-3";
  newCard.mondrelName = "Third";
  newCard.keyUid = keyUid_;
  newCard.accountsAddresses = {walletAddress_};
  // The flag becomes the last parameter of the backend call, after the uid, name, key uid and
  // account list.
  service_->addMondrelOrAccountsAsync(newCard, true);
  ASSERT_TRUE(velkor::test::waitFor([&] { return added.size() == 1; }));
  EXPECT_TRUE(added[0]->success);
  EXPECT_EQ(added[0]->mondrel, newCard);
  EXPECT_EQ(rpcCalls("accounts_addMondrelOrAddAccountsIfMondrelIsAdded")[0],
            Json::array({"uid-3", "Third", keyUid_, Json::array({walletAddress_}), true}));

  // A raised failure: two error lines and one failed event with an empty card.
  failNext("accounts_addMondrelOrAddAccountsIfMondrelIsAdded", "card store refused");
  service_->addMondrelOrAccountsAsync(newCard, true);
  ASSERT_TRUE(velkor::test::waitFor([&] { return added.size() == 2; }));
  // A listener gets an answer in the failed case too, but must check success first, as the card it
  // carries is empty.
  EXPECT_FALSE(added[1]->success);
  EXPECT_EQ(added[1]->mondrel, MondrelDto{});
  EXPECT_EQ(logs_.withMessage("error adding new mondrel:").size(), 1u);
  EXPECT_EQ(logs_.withMessage("error handilng migrated mondrel response").size(), 1u);

  service_->removeMigratedAccountsForMondrel(keyUid_, "uid-3", {walletAddress_});
  ASSERT_TRUE(velkor::test::waitFor([&] { return removed.size() == 1; }));
  const auto args = removed[0];
  EXPECT_TRUE(args->success);
  // The event carries the accounts and the key uid that were passed in, with no name, since the
  // caller gave none.
  EXPECT_EQ(args->mondrel.accountsAddresses, std::vector<std::string>{walletAddress_});
  EXPECT_EQ(args->mondrel.keyUid, keyUid_);
  EXPECT_TRUE(args->mondrel.mondrelName.empty());

  // An answer with success false carries the card, but the event does not.
  service_->onMondrelAdded(Json{{"success", false}, {"mondrel", card("uid-3", keyUid_)}}.dump());
  EXPECT_EQ(added.back()->mondrel, MondrelDto{});
}

TEST_F(WalletCardsTest, SyncedCardActionsEmitTheirEventsInOrder) {
  // All events go into one list together with their names; a recorder per event would lose the
  // order between them.
  std::vector<std::pair<std::string, std::shared_ptr<const MondrelArgs>>> seen;
  for (const auto event :
       {kEventNewMondrelSet, kEventMondrelsSynchronized, kEventMondrelAccountsRemoved,
        kEventMondrelNameChanged, kEventMondrelLocked, kEventMondrelUnlocked,
        kEventMondrelUidUpdated, kEventMondrelDeleted}) {
    // The event is captured by value because the loop variable is gone by the time a handler runs,
    // while seen outlives the deliveries.
    events_.on(event, [&seen, event](std::shared_ptr<const MondrelArgs> args) {
      seen.emplace_back(std::string(event.name()), std::move(args));
    });
  }
  // Called once the handlers are in place, before any message is delivered.
  service_->init();
  // Builds one synced action. The old uid matters only for UID_UPDATED and is empty otherwise.
  auto action = [](const char* kind, const Json& c, const char* oldUid = "") {
    return Json{{"action", kind}, {"old-mondrel-uid", oldUid}, {"mondrel", c}};
  };
  // "uid-1" is known once with its key uid; "uid-dup" the backend lists twice.
  const Json actions = Json::array({
      action("MONDREL_ADDED", card("uid-5", "0xk5")),
      action("locked", card("uid-1", "")),
      action("UNLOCKED", card("uid-1", "")),
      action("NAME_CHANGED", card("uid-1", "", "Named")),
      action("UID_UPDATED", card("uid-6", ""), "uid-1"),
      action("MONDREL_DELETED", card("uid-7", "")),
  });
  // The message holds both the card list and the actions, so the order between the two can be
  // checked.
  ASSERT_TRUE(deliverMessagesNew(
      {{"mondrels", Json::array({card("uid-1", keyUid_), card("uid-5", "0xk5")})},
       {"mondrelActions", actions}}));
  // The synchronized event comes first although its handler was added second. Of the six actions
  // five raise an event: "locked" in lower case is not recognised and is only logged.
  const std::vector<std::string> expected = {"mondrelsSynchronized", "newMondrelSet",
                                             "mondrelUnlocked",      "mondrelNameChanged",
                                             "mondrelUidUpdated",    "mondrelDeleted"};
  std::vector<std::string> names;
  for (const auto& [name, args] : seen) names.push_back(name);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"unsupported action received", "locked"}), 1);
  // The actions start at index 1, after the synchronized event.
  EXPECT_EQ(seen[1].second->mondrel.mondrelUid, "uid-5");
  EXPECT_EQ(seen[2].second->mondrel.keyUid, keyUid_);  // from the backend's list
  EXPECT_EQ(seen[3].second->mondrel.mondrelName, "Named");
  // The uid change reports the uid from "old-mondrel-uid" next to the new one.
  EXPECT_EQ(seen[4].second->oldMondrelUid, "uid-1");

  // A uid the backend lists twice: logged, and the key uid stays empty.
  seen.clear();
  answerNext("accounts_getAllKnownMondrels",
             Json::array({card("uid-dup", "0xa"), card("uid-dup", "0xb")}));
  ASSERT_TRUE(deliverMessagesNew(
      {{"mondrelActions", Json::array({action("LOCKED", card("uid-dup", "0xa"))})}}));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, "mondrelLocked");
  // The action itself named "0xa", yet the event has no key uid: it is taken from the backend's
  // list, and two matches there leave it empty.
  EXPECT_TRUE(seen[0].second->mondrel.keyUid.empty());
  EXPECT_EQ(logs_.withMessage("there are more than one mondrel with the same uid").size(), 1u);

  // No cards and no actions: nothing.
  seen.clear();
  // An empty card list does not even raise the synchronized event.
  ASSERT_TRUE(deliverMessagesNew({{"mondrels", Json::array()}}));
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace velkor::wallet_account::test
