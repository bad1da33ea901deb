/*
 * Tests how a card is brought in line with the wallet's accounts, first as a plain calculation and
 * then through a live popup. A table feeds planMondrelSync: each row becomes an event, records and
 * account objects, and the returned plan is compared with the row. The other tests call
 * syncMondrelBasedOnAppState and onTokensRebuilt on the fixture's popup. Answers to a sync arrive
 * later, so those tests settle or wait before checking. The end of a sync is seen through
 * terminated_, whose event also releases the popup.
 */
#include <cctype>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_modules/mondrel_popup/mondrel_sync_plan.h"
#include "card_walk_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

using wallet_account::MondrelDto;

constexpr const char* kKey = "0xkey";
constexpr const char* kCard = "card-uid";
constexpr const char* kP0 = "m/44'/60'/0'/0/0";
constexpr const char* kP1 = "m/44'/60'/0'/0/1";
constexpr const char* kP2 = "m/44'/60'/0'/0/2";
// The mixed case matters: lower(kA0) differs from kA0 as a string but names the same address,
// which lets rows show that a difference in case alone neither adds nor removes anything.
constexpr const char* kA0 = "0xAbCd000000000000000000000000000000000000";
constexpr const char* kA1 = "0xAbCd000000000000000000000000000000000001";
// In kTwoAccounts this address belongs to "0xother", so for kKey it counts as gone although the
// account list still holds it.
constexpr const char* kGone = "0xAbCd0000000000000000000000000000000000ff";

struct Account {
  const char* keyUid;
  const char* path;
  const char* address;
};

// One row of the table: records, accounts and cardPaths are the input, the fields after them the
// expected plan. Lists are compared as vectors, so the order of entries in remove, add and
// validPaths counts.
struct SyncCase {
  const char* name;
  std::vector<MondrelDto> records;
  std::vector<Account> accounts;
  std::vector<std::string> cardPaths;
  // Expected when two records carry the card's uid. The plan then proposes nothing: its lists stay
  // empty although the key pair has two accounts in the wallet.
  bool duplicate;
  // Expected when an account of the key pair has a path like m/44'/60'/0'/1/0, with 1 instead of 0
  // before the last part. One such account empties the whole plan: kGone is not listed for
  // removal, nor kA0 for adding.
  bool outside;
  std::vector<std::string> remove;
  std::vector<std::string> add;
  std::vector<std::string> validPaths;
  // Whether the card holds the same paths as validPaths, in any order: {kP1, kP0} matches {kP0,
  // kP1}, while one path more, one less or a different one does not.
  bool matches;
};

// The old name and the lock differ from what a plan should hand over, so a recordToAdd copied from
// an existing record would fail the name and lock checks.
MondrelDto record(const char* uid, std::vector<std::string> addresses) {
  MondrelDto dto;
  dto.mondrelUid = uid;
  dto.mondrelName = "Old name";
  dto.mondrelLocked = true;
  dto.keyUid = kKey;
  dto.accountsAddresses = std::move(addresses);
  return dto;
}

std::string lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
  // the step through unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The foreign account stands between the two of kKey, so a plan that did not filter by keyUid
// would show kP2 in validPaths and kGone among the addresses to add.
const Account kTwoAccounts[] = {{kKey, kP0, kA0}, {"0xother", kP2, kGone}, {kKey, kP1, kA1}};

// Worked row, AnAddressTheWalletNoLongerHas: the record lists kA0, kGone and kA1, and kKey owns
// kA0 and kA1 in the wallet. That leaves kGone to remove and nothing to add, and the card's kP0
// and kP1 equal the valid paths, so it matches. The address lists and the path comparison are
// independent: a row may need no address change and still not match.
const SyncCase kCases[] = {
    {.name = "UnknownCardWithTheSamePaths",
     .records = {},
     .accounts = {std::begin(kTwoAccounts), std::end(kTwoAccounts)},
     .cardPaths = {kP0, kP1},
     .duplicate = false,
     .outside = false,
     .remove = {},
     .add = {kA0, kA1},
     .validPaths = {kP0, kP1},
     .matches = true},
    {.name = "UnknownCardWithoutPaths",
     .records = {},
     .accounts = {std::begin(kTwoAccounts), std::end(kTwoAccounts)},
     .cardPaths = {},
     .duplicate = false,
     .outside = false,
     .remove = {},
     .add = {kA0, kA1},
     .validPaths = {kP0, kP1},
     .matches = false},
    {.name = "AddressesDifferingOnlyInCase",
     .records = {record(kCard, {lower(kA1), lower(kA0)})},
     .accounts = {std::begin(kTwoAccounts), std::end(kTwoAccounts)},
     .cardPaths = {kP0, kP1},
     .duplicate = false,
     .outside = false,
     .remove = {},
     .add = {},
     .validPaths = {kP0, kP1},
     .matches = true},
    {.name = "AnAddressTheWalletNoLongerHas",
     .records = {record(kCard, {kA0, kGone, kA1})},
     .accounts = {std::begin(kTwoAccounts), std::end(kTwoAccounts)},
     .cardPaths = {kP0, kP1},
     .duplicate = false,
     .outside = false,
     .remove = {kGone},
     .add = {},
     .validPaths = {kP0, kP1},
     .matches = true},
    {.name = "AnAddressTheRecordLacks",
     .records = {record(kCard, {kA1}), record("another-card", {kA0})},
     .accounts = {std::begin(kTwoAccounts), std::end(kTwoAccounts)},
     .cardPaths = {kP0, kP1},
     .duplicate = false,
     .outside = false,
     .remove = {},
     .add = {kA0},
     .validPaths = {kP0, kP1},
     .matches = true},
    {.name = "PathsInAnotherOrder",
     .records = {record(kCard, {kA0, kA1})},
     .accounts = {std::begin(kTwoAccounts), std::end(kTwoAccounts)},
     .cardPaths = {kP1, kP0},
     .duplicate = false,
     .outside = false,
     .remove = {},
     .add = {},
     .validPaths = {kP0, kP1},
     .matches = true},
    {.name = "OnePathMoreOnTheCard",
     .records = {record(kCard, {kA0, kA1})},
     .accounts = {std::begin(kTwoAccounts), std::end(kTwoAccounts)},
     .cardPaths = {kP0, kP1, kP2},
     .duplicate = false,
     .outside = false,
     .remove = {},
     .add = {},
     .validPaths = {kP0, kP1},
     .matches = false},
    {.name = "OnePathLessOnTheCard",
     .records = {record(kCard, {kA0, kA1})},
     .accounts = {std::begin(kTwoAccounts), std::end(kTwoAccounts)},
     .cardPaths = {kP1},
     .duplicate = false,
     .outside = false,
     .remove = {},
     .add = {},
     .validPaths = {kP0, kP1},
     .matches = false},
    {.name = "AnotherPathOnTheCard",
     .records = {record(kCard, {kA0, kA1})},
     .accounts = {std::begin(kTwoAccounts), std::end(kTwoAccounts)},
     .cardPaths = {kP0, kP2},
     .duplicate = false,
     .outside = false,
     .remove = {},
     .add = {},
     .validPaths = {kP0, kP1},
     .matches = false},
    {.name = "KeyPairWithoutAccounts",
     .records = {record(kCard, {kA0, kA1})},
     .accounts = {{"0xother", kP0, kGone}},
     .cardPaths = {kP0},
     .duplicate = false,
     .outside = false,
     .remove = {kA0, kA1},
     .add = {},
     .validPaths = {},
     .matches = false},
    {.name = "APathOutsideTheDefaultTree",
     .records = {record(kCard, {kGone})},
     .accounts = {{kKey, kP0, kA0}, {kKey, "m/44'/60'/0'/1/0", kA1}},
     .cardPaths = {kP0},
     .duplicate = false,
     .outside = true,
     .remove = {},
     .add = {},
     .validPaths = {},
     .matches = false},
    {.name = "TwoRecordsOfOneUid",
     .records = {record(kCard, {kA0}), record(kCard, {kA1})},
     .accounts = {std::begin(kTwoAccounts), std::end(kTwoAccounts)},
     .cardPaths = {},
     .duplicate = true,
     .outside = false,
     .remove = {},
     .add = {},
     .validPaths = {},
     .matches = false},
};

class MondrelSyncPlanTest : public ::testing::TestWithParam<SyncCase> {};

TEST_P(MondrelSyncPlanTest, TheWalletAndTheCardAreBroughtInLine) {
  const SyncCase& c = GetParam();
  mondrel::MondrelEvent event;
  event.keyUid = kKey;
  event.instanceUID = kCard;
  event.cardMetadata.name = "Card name";
  for (const auto& path : c.cardPaths) {
    mondrel::CardWalletAccount account;
    account.path = path;
    event.cardMetadata.walletAccounts.push_back(account);
  }
  // Only the key uid, path and address are filled in; the other members keep their defaults, so
  // the expected plans rest on these three alone.
  std::vector<wallet_account::WalletAccountDtoPtr> accounts;
  for (const Account& a : c.accounts) {
    auto dto = std::make_shared<wallet_account::WalletAccountDto>();
    dto->keyUid = a.keyUid;
    dto->path = a.path;
    dto->address = a.address;
    accounts.push_back(dto);
  }
  const MondrelSyncPlan plan = planMondrelSync(event, c.records, accounts);
  EXPECT_EQ(plan.duplicateRecords, c.duplicate);
  EXPECT_EQ(plan.pathOutsideDefaultTree, c.outside);
  EXPECT_EQ(plan.addressesToRemove, c.remove);
  EXPECT_EQ(plan.recordToAdd.accountsAddresses, c.add);
  EXPECT_EQ(plan.validPaths, c.validPaths);
  EXPECT_EQ(plan.cardMatches, c.matches);
  // With nothing to add, the other fields of recordToAdd are left unchecked.
  // AnAddressTheRecordLacks is the telling row here, since its existing record is locked and has
  // another name.
  if (!c.add.empty()) {
    // The record handed over carries the card's own name, unlocked.
    EXPECT_EQ(plan.recordToAdd.mondrelUid, kCard);
    EXPECT_EQ(plan.recordToAdd.mondrelName, "Card name");
    EXPECT_FALSE(plan.recordToAdd.mondrelLocked);
    EXPECT_EQ(plan.recordToAdd.keyUid, kKey);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MondrelSyncPlanTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The popup module built for a sync, over the card stand-in and without a
// wallet (it knows no card and no account).
class MondrelSyncTest : public CardWalkTest {
 protected:
  [[nodiscard]] std::string host() const override { return "MainModule-MondrelSyncPurpose"; }
};

// A start with both values empty logs the pin line, which shows that the pin is judged before the
// key uid. Five and seven digits fail alike, so the length must be exactly six.
TEST_F(MondrelSyncTest, AnIncompletePinOrAMissingKeyUidStartsNothing) {
  struct Start {
    const char* keyUid;
    const char* pin;
    const char* line;
  };
  for (const Start s :
       {Start{kKey, "12345", "cannot sync with the pin which doesn't meet app expectations"},
        Start{kKey, "1234567", "cannot sync with the pin which doesn't meet app expectations"},
        Start{"", "", "cannot sync with the pin which doesn't meet app expectations"},
        Start{"", "123456", "cannot sync with the empty keyUid"}}) {
    // The log keeps growing over the loop and three starts share one line, so each start is
    // measured by the increase and not by the total.
    const auto before = logs_.withMessage(s.line).size();
    popup_->syncMondrelBasedOnAppState(s.keyUid, s.pin);
    EXPECT_EQ(logs_.withMessage(s.line).size(), before + 1) << s.pin << s.keyUid;
    EXPECT_EQ(logs_.withMessage(s.line).back().level, logging::LogLevel::Debug);
  }
  // Anything started by mistake needs time to show up; without this wait the checks below could
  // pass too early.
  settle();
  EXPECT_FALSE(popup_->initialized());
  EXPECT_FALSE(controller().mondrelSyncingInProgress());
  EXPECT_EQ(service_->getCurrentFlow(), mondrel::MondrelFlowType::NoFlow);
  EXPECT_TRUE(terminated_.empty());
}

// One way for a sync to end: the booleans up to otherFlowAnswers shape the run, and lastStep is
// the value expected in the terminated event.
struct SyncEnd {
  const char* name;
  // False passes a key uid that is not the one loaded on the card. Only that row expects lastStep
  // to be false.
  bool theCardsKeyUid;
  bool cardHasMetadata;
  bool otherFlowAnswers;
  bool lastStep;
};

class MondrelSyncEndTest : public MondrelSyncTest, public ::testing::WithParamInterface<SyncEnd> {};

TEST_P(MondrelSyncEndTest, TheSyncEndsWithoutShowingAStep) {
  const SyncEnd& e = GetParam();
  const std::string keyUid = loadCard();
  if (e.cardHasMetadata) {
    (void)collectAnswers([&] {
      service_->startStoreMetadataFlow("Card name", kWalkPin, {kP0, kP1});
    });
  }
  // Taken after the optional store flow, so that the comparison at the end sees only what the sync
  // itself wrote.
  const auto metadataBefore = card()["metadata"];
  popup_->syncMondrelBasedOnAppState(e.theCardsKeyUid ? keyUid : "0xsomeoneelse", kWalkPin);
  EXPECT_TRUE(controller().mondrelSyncingInProgress());
  // Started while the sync is in progress, so an answer from a different flow reaches the popup.
  // The row expects the same end as a sync left undisturbed.
  if (e.otherFlowAnswers) service_->startChangePinFlow();
  // The condition also gives the card time to go idle on each try, and the test stops here if no
  // end is announced, since the checks below read terminated_[0].
  ASSERT_TRUE(velkor::test::waitFor([&] {
    MondrelTestWaitIdle(200);
    return !terminated_.empty();
  }));
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_EQ(terminated_[0].uniqueIdentifier, "MainModule-MondrelSyncPurpose");
  EXPECT_EQ(terminated_[0].lastStepInTheCurrentFlow, e.lastStep);
  EXPECT_TRUE(displayed_.empty());
  EXPECT_TRUE(syncRequests_.empty());
  // The fixture resets popup_ inside the terminated event, but only if the identifier equals
  // host(). The override in MondrelSyncTest makes them equal.
  EXPECT_EQ(popup_, nullptr);
  // Without wallet accounts of the key pair the card is not written.
  EXPECT_EQ(card()["metadata"], metadataBefore);
  // Having no step is no error for a sync.
  EXPECT_TRUE(logs_.withMessage("sm_cannot resolve current state").empty());
  expectNoSecretLogged({kWalkPin});
}

INSTANTIATE_TEST_SUITE_P(
    Ends, MondrelSyncEndTest,
    ::testing::Values(SyncEnd{"AnotherKeyPairsCard", false, true, false, false},
                      SyncEnd{"NoWalletAccountsOfTheKeyPair", true, true, false, true},
                      SyncEnd{"ACardWithoutMetadata", true, false, false, true},
                      SyncEnd{"AnAnswerOfAnotherCardFlow", true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The rebuilt list names kA0 in lower case and kGone, which no account here has. So the first
// account must be found regardless of case, and the unmatched entry must do no harm.
TEST_F(MondrelSyncTest, RebuiltTokensSetTheBalancesOfTheKeyPairsAccounts) {
  std::vector<std::pair<std::string, std::vector<wallet_account::WalletTokenDto>>> tokens = {
      {lower(kA0), {}}, {kGone, {wallet_account::WalletTokenDto{}}}};
  // No key pair for processing yet: nothing to update, nothing breaks.
  ASSERT_EQ(view().getKeyPairForProcessing(), nullptr);
  popup_->onTokensRebuilt(tokens);
  auto item = shared_models::KeyPairItem::newKeyPairItem(kKey);
  item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem("", kP0, kA0, "", "",
                                                                            "", "", 5.0, true));
  item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem("", kP1, kA1, "", "",
                                                                            "", "", 7.0, true));
  view().setKeyPairForProcessing(item);
  popup_->onTokensRebuilt(tokens);
  const auto& shown = view().getKeyPairForProcessing()->getAccountsModel();
  // An account without tokens is worth nothing; one not rebuilt keeps its value.
  EXPECT_EQ(shown->getItemAtIndex(0)->getBalance(), 0.0);
  // kA1 is absent from the rebuilt list, which differs from being listed with no tokens: kA0 falls
  // from 5.0 to 0.0, while this one stays at 7.0.
  EXPECT_EQ(shown->getItemAtIndex(1)->getBalance(), 7.0);
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
