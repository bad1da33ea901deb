// Token answers of the wallet account service: the merge into the store,
// the carry-over of last known amounts, the sort and the exact sums.
#include <tuple>

#include "app_service/service/wallet_account/wallet_account_fixture.h"

namespace velkor::wallet_account::test {
namespace {

// One chain's balance in a made-up answer. The amount is text, so that no digit is lost on the way
// into the JSON.
struct Entry {
  std::int64_t chainId;
  const char* balance;
  bool hasError = false;
};

// Builds a token in the shape the backend answers with. Balances are keyed by chain id as text, so
// a chain listed twice would keep its last entry. The default price of 2.0 is what the totals in
// the tests below are worked out with, and marketError marks the one market value, in USD, as
// failed.
Json tokenJson(const std::string& name, const std::string& symbol,
               const std::vector<Entry>& entries, double usdPrice = 2.0, bool marketError = false,
               const std::string& address = "0xa") {
  Json balances = Json::object();
  for (const auto& e : entries) {
    balances[std::to_string(e.chainId)] = {{"balance", e.balance},
                                           {"address", address},
                                           {"chainId", e.chainId},
                                           {"hasError", e.hasError}};
  }
  return Json{
      {"name", name},
      {"symbol", symbol},
      {"decimals", 18},
      {"balancesPerChain", balances},
      {"marketValuesPerCurrency", {{"USD", {{"price", usdPrice}, {"hasError", marketError}}}}}};
}

// An answer without a build number, for tests in which the order of builds plays no part.
std::string answer(const Json& result, bool store = true) {
  return Json{{"result", result}, {"storeResult", store}}.dump();
}

// The answer of the service's build number `build`.
std::string answerOfBuild(std::uint64_t build, const Json& result) {
  return Json{{"result", result}, {"storeResult", true}, {"build", build}}.dump();
}

// Reduces tokens to their names, enough to compare the order of a list.
std::vector<std::string> names(const std::vector<WalletTokenDto>& tokens) {
  std::vector<std::string> out;
  for (const auto& t : tokens) out.push_back(t.name);
  return out;
}

// Starts each test with two stored accounts, the login account and a watch-only one, whose tokens
// the tests then set by calling the slot directly.
class WalletTokensTest : public WalletAccountTest {
 protected:
  void SetUp() override {
    WalletAccountTest::SetUp();
    service_->init();
    // Keeps the address as the service reports it, since answers have to name the account in that
    // exact letter case.
    second_ = addWatchAccount("Second", "0xabcdefabcdefabcdefabcdefabcdefabcdefabcd");
    // The builds started above answer only when events are processed; the
    // tests hand their own answers to the slot before that.
  }
  std::string amountText(const std::string& address, std::int64_t chainId,
                         const std::string& symbol) const {
    return toText(service_->getTokenAmountOnChain(address, chainId, symbol));
  }
  std::string second_;
};

TEST_F(WalletTokensTest, AnswerIsSortedStoredWithExactAmountsAndAnnouncedOnce) {
  auto& rebuilt = record(kEventTokensRebuilt);
  clearCalls();
  // The tokens arrive in an order that is neither by name nor by priority, and ETH occurs twice
  // for the first account, so sorting, lookup and merging all have something to do.
  service_->onAllTokensBuilt(answer(
      {{walletAddress_,
        Json::array({tokenJson("Zeta", "DAI", {{1, "3"}}), tokenJson("Alpha", "ABC", {{1, "0"}}),
                     tokenJson("Ether", "ETH", {{1, "1.1"}, {10, "0.000000000000000000000001"}}),
                     tokenJson("Ether two", "ETH", {{1, "2"}})})},
       {second_, Json::array({tokenJson("Ether", "ETH", {{1, "2.2"}, {10, "5"}})})}}));
  const auto account = service_->getAccountByAddress(walletAddress_);
  // ETH and DAI are priority symbols and come before ABC, although Alpha would be first by name.
  // The two ETH tokens rank equal and keep the order in which they arrived.
  EXPECT_EQ(names(account->tokens),
            (std::vector<std::string>{"Ether", "Ether two", "Zeta", "Alpha"}));
  EXPECT_FALSE(account->assetsLoading);
  EXPECT_TRUE(account->hasBalanceCache);
  EXPECT_TRUE(account->hasMarketValuesCache);
  // Two ETH tokens have a balance on chain 1, 1.1 and 2. The lookup answers with the first in the
  // sorted list and does not add them up.
  EXPECT_EQ(amountText(walletAddress_, 1, "ETH"), "1.1");
  EXPECT_EQ(amountText(walletAddress_, 10, "ETH"), "0.000000000000000000000001");
  // A chain without the token and an address without an account both read as zero, not as an
  // error.
  EXPECT_EQ(amountText(walletAddress_, 10, "DAI"), "0");
  EXPECT_EQ(amountText("0x0", 1, "ETH"), "0");

  ASSERT_EQ(rebuilt.size(), 1u);
  const auto data = rebuilt[0];
  ASSERT_EQ(data->accountsTokens.size(), 2u);
  EXPECT_EQ(data->accountsTokens[0].first, walletAddress_);
  EXPECT_TRUE(data->hasBalanceCache);
  // Each visible symbol once, in order of first appearance; ABC holds nothing.
  ASSERT_EQ(rpcCalls("wallet_updateVisibleTokens").size(), 1u);
  // The outer array holds the parameters and the inner one is the single list of symbols. ETH is
  // held by three tokens over two accounts but named once.
  EXPECT_EQ(rpcCalls("wallet_updateVisibleTokens")[0], Json::array({Json::array({"ETH", "DAI"})}));

  // Two accounts merge per symbol with exact sums; the store keeps its own.
  const auto merged = service_->getTokensByAddresses({walletAddress_, second_});
  ASSERT_EQ(merged.front().symbol, "ETH");
  EXPECT_EQ(toText(merged.front().balancesPerChain.at(1).amount), "5.3");  // 1.1 + 2 + 2.2
  // The tiny amount of the first account plus the 5 of the second, with all 24 decimals kept.
  EXPECT_EQ(toText(merged.front().balancesPerChain.at(10).amount), "5.000000000000000000000001");
  EXPECT_DOUBLE_EQ(merged.front().balancesPerChain.at(1).balance, 5.3);
  // Merging works on copies: had it added into the stored token, this would now read 5.3.
  EXPECT_EQ(amountText(walletAddress_, 1, "ETH"), "1.1");
  EXPECT_EQ(std::count_if(merged.begin(), merged.end(),
                          [](const WalletTokenDto& t) { return t.symbol == "ETH"; }),
            1);
}

TEST_F(WalletTokensTest, TwoLargestBalancesMergeIntoTheMostThatCanBeHeld) {
  // 2^256 - 1 wei each: their sum has no exact 256-bit form.
  const char* largest =
      "115792089237316195423570985008687907853269984665640564039457.584007913129639935";
  service_->onAllTokensBuilt(
      answer({{walletAddress_, Json::array({tokenJson("Ether", "ETH", {{1, largest}, {10, "1"}})})},
              {second_, Json::array({tokenJson("Ether", "ETH", {{1, largest}, {10, "2"}})})}}));
  std::vector<WalletTokenDto> merged;
  // The sum would need more than 256 bits. It has to stop at the largest value, neither throwing
  // nor wrapping round to a small balance.
  ASSERT_NO_THROW(merged = service_->getTokensByAddresses({walletAddress_, second_}));
  EXPECT_EQ(toText(merged.front().balancesPerChain.at(1).amount), largest);
  // The limit applies to the full chain alone; on chain 10 the sum is still 1 + 2 = 3.
  EXPECT_EQ(toText(merged.front().balancesPerChain.at(10).amount), "3");
}

TEST_F(WalletTokensTest, TotalsCountEnabledChainsAndEachAccountOnce) {
  service_->onAllTokensBuilt(
      answer({{walletAddress_, Json::array({tokenJson("Ether", "ETH", {{1, "1.5"}, {10, "2"}})})},
              {second_, Json::array({tokenJson("Ether", "ETH", {{1, "1"}})})}}));
  // 1.5 + 2 = 3.5 ETH at a price of 2.0 gives 7.
  EXPECT_DOUBLE_EQ(service_->getTotalCurrencyBalance({walletAddress_}), 7.0);
  // Naming an address twice must not double its balance.
  EXPECT_DOUBLE_EQ(service_->getTotalCurrencyBalance({walletAddress_, walletAddress_}), 7.0);
  // The second account adds 1 ETH at 2.0, so 7 + 2 = 9, and the unknown address adds nothing.
  EXPECT_DOUBLE_EQ(service_->getTotalCurrencyBalance({walletAddress_, second_, "0x0"}), 9.0);
  // The tokens carry a USD price alone, so there is nothing to convert with and the total is zero.
  EXPECT_DOUBLE_EQ(service_->getTotalCurrencyBalance({walletAddress_}, "EUR"), 0.0);

  // Disabling chain 10 leaves the 1.5 ETH on chain 1, worth 3.
  service_->setNetworksState({10}, false);
  EXPECT_DOUBLE_EQ(service_->getTotalCurrencyBalance({walletAddress_}), 3.0);
  // The account's own figure counts every chain of the mode, enabled or not.
  EXPECT_EQ(service_->getOrFetchBalanceForAddressInPreferredCurrency(walletAddress_),
            (std::pair<double, bool>{7.0, true}));
}

TEST_F(WalletTokensTest, UnknownAddressIsFetchedWithoutTouchingTheStore) {
  // The builds from SetUp have to end first, or their events would be taken for the one of the
  // fetch.
  finishTasks();
  auto& rebuilt = record(kEventTokensRebuilt);
  clearCalls();
  const std::string outsider = "0x1234567890123456789012345678901234567890";
  // The call does not wait: it returns zero with false, meaning no balance yet, and starts a build
  // whose result arrives as a rebuild event.
  EXPECT_EQ(service_->getOrFetchBalanceForAddressInPreferredCurrency(outsider),
            (std::pair<double, bool>{0.0, false}));
  ASSERT_TRUE(velkor::test::waitFor([&] { return !rebuilt.empty(); }));
  EXPECT_EQ(rpcCalls("wallet_getWalletToken")[0], Json::array({Json::array({outsider})}));
  EXPECT_FALSE(service_->walletAccountsContainsAddress(outsider));
  // Visible tokens are reported for stored accounts; a fetch for an outsider must leave that
  // setting alone.
  EXPECT_TRUE(rpcCalls("wallet_updateVisibleTokens").empty());
}

TEST_F(WalletTokensTest, ABalanceInErrorKeepsTheLastKnownAmountOfItsChain) {
  // One answer that follows a known state, with the amount and price that must be stored
  // afterwards.
  struct Case {
    const char* name;
    Json tokens;
    const char* etherOnChain1;
    double etherPrice;
  };
  // Amounts are carried over chain by chain, for a token with the same name and symbol. A balance
  // in error or missing keeps the old amount, while a zero read without error replaces it. Prices
  // follow their own rule: when the market value is in error the old 2.0 stays, even though the
  // new balance of 4 is taken.
  const Case cases[] = {
      {.name = "every balance in error",
       .tokens = Json::array({tokenJson("Ether", "ETH", {{1, "0", true}, {10, "0", true}}, 3.0)}),
       .etherOnChain1 = "1",
       .etherPrice = 3.0},
      {.name = "another token read",
       .tokens = Json::array({tokenJson("Ether", "ETH", {{1, "0", true}}, 3.0),
                              tokenJson("Other", "OTH", {{1, "5"}}, 3.0)}),
       .etherOnChain1 = "1",
       .etherPrice = 3.0},
      {.name = "another chain read",
       .tokens = Json::array({tokenJson("Ether", "ETH", {{1, "0", true}, {10, "2"}}, 3.0)}),
       .etherOnChain1 = "1",
       .etherPrice = 3.0},
      {.name = "read as zero",
       .tokens = Json::array({tokenJson("Ether", "ETH", {{1, "0"}, {10, "0", true}}, 3.0)}),
       .etherOnChain1 = "0",
       .etherPrice = 3.0},
      {.name = "no balances at all",
       .tokens = Json::array({tokenJson("Ether", "ETH", {}, 3.0)}),
       .etherOnChain1 = "1",
       .etherPrice = 3.0},
      {.name = "every market value in error",
       .tokens = Json::array({tokenJson("Ether", "ETH", {{1, "4"}}, 9.0, true)}),
       .etherOnChain1 = "4",
       .etherPrice = 2.0},
      {.name = "renamed token",
       .tokens = Json::array({tokenJson("Ether (old)", "ETH", {{1, "0", true}}, 3.0)}),
       .etherOnChain1 = "0",
       .etherPrice = 3.0},
      {.name = "same name, other symbol",
       .tokens = Json::array({tokenJson("Ether", "WETH", {{1, "0", true}}, 3.0)}),
       .etherOnChain1 = "0",
       .etherPrice = 3.0},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    // Each case starts from the same known state, 1 ETH on chains 1 and 10 at 2.0, so no case
    // depends on the one before it.
    service_->onAllTokensBuilt(answer(
        {{walletAddress_, Json::array({tokenJson("Ether", "ETH", {{1, "1"}, {10, "1"}}, 2.0)})}}));
    service_->onAllTokensBuilt(answer({{walletAddress_, item.tokens}}));
    const auto account = service_->getAccountByAddress(walletAddress_);
    ASSERT_FALSE(account->tokens.empty());
    const auto& first = account->tokens.front();
    const auto entry = first.balancesPerChain.find(1);
    // A chain with no entry counts as zero, so a case fails with a readable difference and not
    // with an exception.
    const std::string onChain1 =
        entry == first.balancesPerChain.end() ? "0" : toText(entry->second.amount);
    EXPECT_EQ(onChain1, item.etherOnChain1);
    // The renamed token and the one with another symbol are new to the store and have no earlier
    // price to compare with.
    if (first.name == "Ether" && first.symbol == "ETH") {
      EXPECT_DOUBLE_EQ(first.marketValuesPerCurrency.at("USD").price, item.etherPrice);
    }
  }
  // The kept amount is still marked, for the screens to say it is the last known.
  service_->onAllTokensBuilt(answer(
      {{walletAddress_, Json::array({tokenJson("Ether", "ETH", {{1, "1"}, {10, "1.5"}}, 2.0)})}}));
  service_->onAllTokensBuilt(
      answer({{walletAddress_,
               Json::array({tokenJson("Ether", "ETH", {{1, "2"}, {10, "0", true}}, 2.0)})}}));
  const auto kept = service_->getAccountByAddress(walletAddress_)->tokens.front().balancesPerChain;
  // Chain 10 failed and keeps its 1.5, while chain 1 was read and moves from 1 to 2. The decision
  // is made per chain, not per token.
  EXPECT_EQ(toText(kept.at(10).amount), "1.5");
  EXPECT_DOUBLE_EQ(kept.at(10).balance, 1.5);
  EXPECT_TRUE(kept.at(10).hasError);
  EXPECT_EQ(toText(kept.at(1).amount), "2");
  // An all-errors answer keeps the cache flag of the amounts it carried.
  service_->onAllTokensBuilt(
      answer({{walletAddress_, Json::array({tokenJson("Ether", "ETH", {{1, "1"}}, 2.0)})}}));
  // This answer has no readable balance of its own, so the flag can stay set just because the
  // earlier amount was kept.
  service_->onAllTokensBuilt(
      answer({{walletAddress_, Json::array({tokenJson("Ether", "ETH", {{1, "0", true}})})}}));
  EXPECT_TRUE(service_->getAccountByAddress(walletAddress_)->hasBalanceCache);
}

// Builds run side by side: one begun before funds arrived may answer after
// the build that read them, and must not put the old balance back.
TEST_F(WalletTokensTest, AnOlderBuildAnsweringLateLeavesTheNewerBalances) {
  // A list with one ETH token on chain 1, so that the builds differ in nothing but the amount.
  const auto ether = [](const char* amount) {
    return Json::array({tokenJson("Ether", "ETH", {{1, amount}})});
  };
  service_->onAllTokensBuilt(answerOfBuild(1001, {{walletAddress_, ether("2")}}));
  // Build 1000 answers after build 1001. Its 0 for the first account is dropped because 1000 is
  // lower than the 1001 already applied there. The comparison is made per account and not for the
  // answer as a whole.
  service_->onAllTokensBuilt(
      answerOfBuild(1000, {{walletAddress_, ether("0")}, {second_, ether("7")}}));
  EXPECT_EQ(amountText(walletAddress_, 1, "ETH"), "2");
  // The other account had no newer answer: the older build is its latest.
  EXPECT_EQ(amountText(second_, 1, "ETH"), "7");
  service_->onAllTokensBuilt(answerOfBuild(1002, {{walletAddress_, ether("3")}}));
  EXPECT_EQ(amountText(walletAddress_, 1, "ETH"), "3");
  // A build's own answer again (a second report of it) still applies.
  service_->onAllTokensBuilt(answerOfBuild(1002, {{walletAddress_, ether("3.5")}}));
  EXPECT_EQ(amountText(walletAddress_, 1, "ETH"), "3.5");
}

TEST_F(WalletTokensTest, OddMembersAndUnreadableTokensAreSkippedOneByOne) {
  auto& rebuilt = record(kEventTokensRebuilt);
  // An empty list is a valid answer and ends the loading of the first account. Text in place of a
  // list is no answer at all, so the second account goes on loading.
  service_->onAllTokensBuilt(answer({{walletAddress_, Json::array()}, {second_, "text"}}));
  const auto first = service_->getAccountByAddress(walletAddress_);
  EXPECT_TRUE(first->tokens.empty());
  EXPECT_FALSE(first->assetsLoading);
  EXPECT_FALSE(first->hasBalanceCache);
  EXPECT_TRUE(service_->getAccountByAddress(second_)->assetsLoading);
  ASSERT_EQ(rebuilt.size(), 1u);
  // The event names the account that was read and leaves out the one that was skipped.
  ASSERT_EQ(rebuilt[0]->accountsTokens.size(), 1u);

  // A token whose balance does not read is dropped with a warning; its
  // neighbours are stored and announced.
  Json bad = tokenJson("Broken", "BRK", {{1, "1.5x"}});
  // The balance 1.5x is not a number. Had the whole answer been rejected, the valid ETH token
  // beside it would be lost too.
  service_->onAllTokensBuilt(
      answer({{second_, Json::array({bad, tokenJson("Ether", "ETH", {{1, "0.25"}})})}}));
  EXPECT_EQ(names(service_->getAccountByAddress(second_)->tokens),
            std::vector<std::string>{"Ether"});
  EXPECT_EQ(logs_.count(logging::LogLevel::Warn, {"skipping a token that does not read"}), 1);
  EXPECT_EQ(rebuilt.size(), 2u);

  // Not JSON: logged, no event.
  service_->onAllTokensBuilt("{");
  // The count stays at the two events from the readable answers above.
  EXPECT_EQ(rebuilt.size(), 2u);
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"onAllTokensBuilt"}), 1);
}

TEST_F(WalletTokensTest, FailedBuildIsLoggedAndClearsItsLoadingFlags) {
  service_->onAllTokensBuilt(
      answer({{walletAddress_, Json::array({tokenJson("Ether", "ETH", {{1, "1.25"}})})}}));
  // Lets the builds started in SetUp answer now. They may replace the amount just stored, which is
  // why the same answer is given once more below.
  finishTasks();
  // Its own answer aside, every build that was running has answered.
  service_->onAllTokensBuilt(
      answer({{walletAddress_, Json::array({tokenJson("Ether", "ETH", {{1, "1.25"}})})}}));
  // Recording starts after the setup answers, so the first event seen belongs to the failing
  // build.
  auto& rebuilt = record(kEventTokensRebuilt);
  // The failure has to be queued before the reload, whose build makes the call.
  failNext("wallet_getWalletToken", "no provider answered");
  service_->reloadAccountTokens();
  // The flag is set by the reload call itself, before the background build has run.
  EXPECT_TRUE(service_->getAccountByAddress(walletAddress_)->assetsLoading);
  ASSERT_TRUE(velkor::test::waitFor([&] { return !rebuilt.empty(); }));
  // A failed build is still announced, with no accounts in it, so whoever waits for the event is
  // not left waiting.
  EXPECT_TRUE(rebuilt[0]->accountsTokens.empty());
  EXPECT_FALSE(service_->getAccountByAddress(walletAddress_)->assetsLoading);
  EXPECT_FALSE(service_->getAccountByAddress(second_)->assetsLoading);
  // A failed build says nothing about balances, so the last known amount has to stay.
  EXPECT_EQ(amountText(walletAddress_, 1, "ETH"), "1.25");
  EXPECT_GE(logs_.count(logging::LogLevel::Error, {"no provider answered", "buildTokensTask"}), 1);
}

TEST(TokenOrderTest, PrioritySymbolsFirstThenNamesByteWise) {
  // Sets just the two fields the comparison is expected to look at.
  auto token = [](const char* name, const char* symbol) {
    WalletTokenDto t;
    t.name = name;
    t.symbol = symbol;
    return t;
  };
  // The third value is -1 if the first token comes before the second, 1 if after and 0 if neither.
  // Two tokens with the same priority symbol rank equal whatever their names. Other names compare
  // by byte: alpha comes after Beta because a is 97 and B is 66, and Ab comes before Abc as its
  // prefix. Equal names give 0 without a look at the symbol.
  const std::tuple<WalletTokenDto, WalletTokenDto, int> cases[] = {
      {token("Zeta", "DAI"), token("Alpha", "ABC"), -1},
      {token("Ether", "ETH"), token("Zeta", "DAI"), -1},
      {token("Vlx", "VLX"), token("Velkor", "VLK"), 1},
      {token("A", "ETH"), token("B", "ETH"), 0},
      {token("alpha", "X"), token("Beta", "Y"), 1},  // case-sensitive
      {token("Ab", "X"), token("Abc", "Y"), -1},
      {token("Same", "X"), token("Same", "Y"), 0},
  };
  for (const auto& [a, b, expected] : cases) {
    SCOPED_TRACE(a.name + " / " + b.name);
    EXPECT_EQ(WalletAccountService::priorityTokenCmp(a, b), expected);
  }
}

}  // namespace
}  // namespace velkor::wallet_account::test
