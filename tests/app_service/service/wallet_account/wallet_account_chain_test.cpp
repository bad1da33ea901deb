// The wallet account service after login over the local chains: exact
// balances of a funded profile, an added keypair's tokens, the test-network
// switch and address details.
#include <libvelkor_testing.h>

#include "app_service/service/wallet_account/wallet_account_fixture.h"
#include "support/chain_funds.h"

namespace velkor::wallet_account::test {
namespace {

// It has to match the login password of the profile, because the keypair import below is refused
// with a wrong one.
constexpr const char* kPassword = "settings test password";

using velkor::test::fund;

// The recorder of rebuild events is a member initialiser, so it listens from construction on,
// before SetUp has made the services. A rebuild during init therefore cannot be missed.
class WalletAccountOnChainsTest : public WalletAccountTest {
 protected:
  // Waits for a rebuild whose table holds the address; its tokens.
  std::shared_ptr<const TokensPerAccountArgs> rebuiltFor(const std::string& address) {
    // The scan has no early exit, so the latest matching event wins if several hold the address.
    // The address is compared exactly, letter case included. On a timeout the expectation fails
    // and null is returned, which callers assert on.
    std::shared_ptr<const TokensPerAccountArgs> found;
    EXPECT_TRUE(velkor::test::waitFor(
        [&] {
          for (const auto& args : rebuilt_) {
            const auto data = args;
            for (const auto& [holder, tokens] : data->accountsTokens) {
              if (holder == address) found = data;
            }
          }
          return found != nullptr;
        },
        60000));
    // Without this the rebuild seen after login would also satisfy the wait after the test-network
    // switch, and the checks there could run against the old chains.
    rebuilt_.clear();
    return found;
  }
  // Amounts are compared as text, since a double could not tell 1.000000000000000000000001 from 1.
  std::string amount(const std::string& address, std::int64_t chainId, const char* symbol) {
    return toText(service_->getTokenAmountOnChain(address, chainId, symbol));
  }

  velkor::test::Recorded<decltype(kEventTokensRebuilt)>& rebuilt_ = record(kEventTokensRebuilt);
};

TEST_F(WalletAccountOnChainsTest, LoginLoadsExactBalancesAndAddedKeypairsAndTheTestSwitch) {
  // The chains are funded before init, because init starts the token build and that build reads
  // the balances.
  fund(1, walletAddress_, "ETH", "1.1");
  fund(10, walletAddress_, "ETH", "2.25");
  fund(42161, walletAddress_, "GRN", "1.000000000000000000000001");
  network_->init();
  tokens_->init();
  service_->init();
  ASSERT_NE(rebuiltFor(walletAddress_), nullptr);

  EXPECT_EQ(amount(walletAddress_, 1, "ETH"), "1.1");
  EXPECT_EQ(amount(walletAddress_, 10, "ETH"), "2.25");
  // ETH was never funded on this chain, so the answer is a plain zero.
  EXPECT_EQ(amount(walletAddress_, 42161, "ETH"), "0");
  EXPECT_EQ(amount(walletAddress_, 42161, "GRN"), "1.000000000000000000000001");
  const auto account = service_->getAccountByAddress(walletAddress_);
  EXPECT_FALSE(account->assetsLoading);
  EXPECT_TRUE(account->hasBalanceCache);
  ASSERT_FALSE(account->tokens.empty());
  EXPECT_EQ(account->tokens.front().symbol, "ETH");
  // The sum over the three chains is 1.1 + 2.25 + 0 = 3.35, exact because it is added as decimals
  // and not as doubles.
  EXPECT_EQ(toText(getAmount(account->tokens.front(), {1, 10, 42161})), "3.35");

  // A seed keypair's account appears with its own tokens.
  const std::string phrase = service_->getRandomMnemonic();
  const std::string path = "m/44'/60'/0'/0/0";
  const Json keys = deriveFromPhrase(phrase, {path});
  const std::string address = keys["derived"][path]["address"];
  // Funded before the account is added, as adding it starts its token build.
  fund(1, address, "DAI", "0.5");
  auto& saved = record(kEventAccountSaved);
  ASSERT_EQ(service_->addNewSeedPhraseKeypair(
                phrase, kPassword, true, keys["keyUid"], "Seed", keys["address"],
                {newAccount("Seed", address, path, keys["derived"][path]["publicKey"], "seed")}),
            "");
  ASSERT_EQ(saved.size(), 1u);
  // Later lookups use the address from the event, not the derived one: the store matches letter
  // case exactly and the backend may report another case.
  const std::string stored = saved[0]->account->address;
  ASSERT_NE(rebuiltFor(stored), nullptr);
  EXPECT_EQ(amount(stored, 1, "DAI"), "0.5");
  EXPECT_DOUBLE_EQ(service_->getTokenBalanceOnChain(stored, 1, "DAI"), 0.5);

  // The test networks: every account is built again on their chains.
  service_->toggleTestNetworksEnabled();
  ASSERT_NE(rebuiltFor(walletAddress_), nullptr);
  const auto onTest = service_->getAccountByAddress(walletAddress_);
  ASSERT_FALSE(onTest->tokens.empty());
  // Chain 5 present and chain 1 gone shows that the switch replaces the balances. The 1.1 ETH
  // loaded earlier must not be carried over into the test mode.
  EXPECT_TRUE(onTest->tokens.front().balancesPerChain.contains(5));
  EXPECT_FALSE(onTest->tokens.front().balancesPerChain.contains(1));
}

TEST_F(WalletAccountOnChainsTest, AddressDetailsAnswerPerAddressWithTheRequestId) {
  network_->init();
  service_->init();
  auto& details = record(kEventAddressDetailsFetched);
  // A full-length address that the profile does not hold, in contrast to 0x12, which is too short
  // to be an address.
  const std::string fresh = "0x00000000000000000000000000000000000000a1";
  service_->fetchDetailsForAddresses("1700000000", {walletAddress_, "0x12", fresh});
  // Every address gets its own event, so three addresses mean three events. The checks below index
  // them in request order: 0 is the stored account, 1 the malformed text, 2 the fresh address.
  ASSERT_TRUE(velkor::test::waitFor([&] { return details.size() == 3; }, 30000));
  std::vector<std::shared_ptr<const DerivedAddressesArgs>> answers;
  for (const auto& args : details) answers.push_back(args);
  for (const auto& a : answers) {
    EXPECT_EQ(a->uniqueId, "1700000000");
    ASSERT_EQ(a->derivedAddresses.size(), 1u);
  }
  // An account already: built locally, without a details call for it.
  EXPECT_TRUE(answers[0]->derivedAddresses[0].alreadyCreated);
  EXPECT_FALSE(answers[0]->derivedAddresses[0].hasActivity);
  EXPECT_TRUE(answers[0]->error.empty());
  EXPECT_TRUE(answers[1]->error.starts_with("Error fetching details for an address: "))
      << answers[1]->error;
  // A failed address still yields one entry, but a blank one, so a receiver has to look at the
  // error first.
  EXPECT_TRUE(answers[1]->derivedAddresses[0].address.empty());
  EXPECT_TRUE(answers[2]->error.empty()) << answers[2]->error;
  EXPECT_FALSE(answers[2]->derivedAddresses[0].alreadyCreated);
  const auto calls = rpcCalls("wallet_getAddressDetails");
  // Three addresses lead to a single details call, and its first parameter is the chain that the
  // network service picks for activity checks.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0][0], network_->getNetworkForActivityCheck()->chainId);
}

}  // namespace
}  // namespace velkor::wallet_account::test
