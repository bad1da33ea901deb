// The transaction service over the local chains: routes from the stand-in's
// router, exact transfers over one and two chains, their watches and both
// accounts' histories, fees and time classes.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "app_service/service/transaction/transaction_fixture.h"
#include "support/chain_funds.h"

namespace velkor::transaction::test {
namespace {

constexpr const char* kRecipient = "0x7e57000000000000000000000000000000000043";

// Hashes and addresses are compared through this, since their hex letters may differ in case
// between sources. The unsigned char parameter matters: std::tolower is undefined for negative
// char values.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

using velkor::test::fund;

// Adds recorders for the service's events and helpers that each run one whole exchange: ask for a
// route, send along it, wait until it is mined, load a history.
class TransactionOnChainsTest : public TransactionServiceTest {
 protected:
  // The base fixture builds the network and token services but does not initialise them. Routing
  // and sending over real chains need both, so it is done here.
  void SetUp() override {
    TransactionServiceTest::SetUp();
    network_->init();
    tokens_->init();
  }

  // The legs of the router's best route, as the dialog hands them back.
  Json route(const char* token, const char* amount, std::vector<std::uint64_t> disabledFrom,
             std::uint64_t to) {
    // The recorder is not emptied between routes, so an answer counts only once the number of
    // records has grown past this mark.
    const std::size_t before = routes_.size();
    service_->suggestedRoutes(walletAddress_, codecs::UInt256(amount), token, disabledFrom, {},
                              {to}, 0, "");
    EXPECT_TRUE(velkor::test::waitFor([&] { return routes_.size() > before; }, 60000));
    // A failed EXPECT does not leave the function. Without this return, back() would read an older
    // answer or an empty recorder.
    if (routes_.size() == before) return Json::array();
    const Json answer = Json::parse(routes_.back()->suggestedRoutes);
    EXPECT_EQ(answer["error"], "") << answer.dump();
    return answer["suggestedRoutes"]["best"];
  }

  // Sends along the legs; the hashes of the announced success.
  Json send(const char* token, const char* amount, const Json& legs) {
    // Emptied first, so that sentResult cannot pick up the answer to an earlier transfer.
    sent_.clear();
    // The value here is in whole token units, such as "0.5", while route() takes the smallest
    // unit, "500000000000000000". Callers must pass the same amount to both.
    service_->transfer({.fromAddr = walletAddress_,
                        .toAddr = kRecipient,
                        .tokenSymbol = token,
                        .value = amount,
                        .uuid = "uuid",
                        .selectedRoutes = legs.dump()},
                       "settings test password");
    const Json result = sentResult(sent_);
    EXPECT_EQ(result["success"], true) << result.dump();
    // An object keyed by chain id as text, each key holding the list of hashes sent on that chain.
    return result["result"];
  }

  // Waits until every hash was announced mined and successful.
  void expectMined(const std::vector<std::string>& hashes) {
    // Announcements pile up in the recorder, so the hashes may be mined in any order, or before
    // this call. One announced as failed does not count, and the wait then runs out.
    EXPECT_TRUE(velkor::test::waitFor(
        [&] {
          return std::all_of(hashes.begin(), hashes.end(), [&](const std::string& hash) {
            return std::any_of(mined_.begin(), mined_.end(), [&](const auto& m) {
              return lower(m->transactionHash) == lower(hash) && m->success;
            });
          });
        },
        60000));
  }

  // The history record of a hash for an address, after a fresh load.
  std::map<std::string, TransactionDtoPtr> history(const std::string& address) {
    // Completion is announced once for all chains together, so growth by one record means that
    // every chain's page is in.
    const std::size_t before = complete_.size();
    service_->loadTransactions(address, 0, 50, false);
    EXPECT_TRUE(velkor::test::waitFor([&] { return complete_.size() > before; }, 60000));
    std::map<std::string, TransactionDtoPtr> out;
    // Keyed by lower-case hash; callers must lower the hash they look up.
    for (const auto& tx : service_->getAllTransactions(address)) out[lower(tx->txHash)] = tx;
    return out;
  }

  // The errors logged so far, to say why a chain's page is missing.
  std::string errorsLogged() const {
    std::string out;
    for (const auto& line : logs_.lines()) {
      if (line.level == logging::LogLevel::Error) out += line.line;
    }
    return out;
  }

  // These initialisers run when the fixture object is constructed, before SetUp, so the recorders
  // are listening before any service exists to emit.
  velkor::test::Recorded<decltype(kEventSuggestedRoutesReady)>& routes_ =
      record(kEventSuggestedRoutesReady);
  velkor::test::Recorded<decltype(kEventTransactionSent)>& sent_ = record(kEventTransactionSent);
  // The mined event depends on the kind of pending transaction. Approvals and bridge legs sent by
  // a transfer are announced under this same kind.
  velkor::test::Recorded<decltype(minedEvent(PendingTransactionType::WalletTransfer))>& mined_ =
      record(minedEvent(PendingTransactionType::WalletTransfer));
  velkor::test::Recorded<decltype(kEventTransactionsLoadingCompleteForAllNetworks)>& complete_ =
      record(kEventTransactionsLoadingCompleteForAllNetworks);
};

TEST_F(TransactionOnChainsTest, ExactAmountsOverOneAndTwoChainsAreWatchedAndInBothHistories) {
  // Gas is paid in ether on each chain, so both need some even where only DAI moves.
  fund(1, walletAddress_, "ETH", "2");
  fund(10, walletAddress_, "ETH", "2");
  fund(1, walletAddress_, "DAI", "5");
  fund(10, walletAddress_, "DAI", "5");

  // Half an ether on chain 1, along the router's one plain leg.
  const Json ethLegs = route("ETH", "500000000000000000", {10, 42161}, 1);
  // With chains 10 and 42161 disabled as sources, only chain 1 can send, hence a single leg. It
  // has to be asserted because element 0 is read next.
  ASSERT_EQ(ethLegs.size(), 1u) << ethLegs.dump();
  EXPECT_EQ(ethLegs[0]["bridgeName"], "Simple");
  const Json ethHashes = send("ETH", "0.5", ethLegs);
  ASSERT_EQ(ethHashes["1"].size(), 1u) << ethHashes.dump();

  // 1.1 DAI on chain 10.
  const Json daiLegs = route("DAI", "1100000000000000000", {1, 42161}, 10);
  ASSERT_EQ(daiLegs.size(), 1u) << daiLegs.dump();
  const Json daiHashes = send("DAI", "1.1", daiLegs);
  ASSERT_EQ(daiHashes["10"].size(), 1u) << daiHashes.dump();

  // 1.1 DAI over chains 1 and 10: 0.4 and 0.7, each leg its own part.
  Json split = route("DAI", "400000000000000000", {10, 42161}, 1);
  const Json second = route("DAI", "700000000000000000", {1, 42161}, 10);
  ASSERT_EQ(split.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // Joined into one route, the two legs go out in a single transfer whose value is their sum, and
  // the answer then has hashes under both chains.
  split.push_back(second[0]);
  const Json splitHashes = send("DAI", "1.1", split);
  ASSERT_EQ(splitHashes["1"].size(), 1u) << splitHashes.dump();
  ASSERT_EQ(splitHashes["10"].size(), 1u) << splitHashes.dump();

  const std::string ethHash = ethHashes["1"][0];
  const std::string daiHash = daiHashes["10"][0];
  const std::string split1 = splitHashes["1"][0];
  const std::string split10 = splitHashes["10"][0];
  // The histories are read only after all four are mined, as a transfer still under way would not
  // be in them yet.
  expectMined({ethHash, daiHash, split1, split10});

  struct Expected {
    std::string hash;
    std::int64_t chainId;
    const char* value;
  };
  // The exact amounts in wei as hex: 0.5, 1.1, 0.4 and 0.7 times 10^18. The split transfer shows
  // up as its two parts, not as 1.1.
  const std::vector<Expected> expected{{ethHash, 1, "0x6f05b59d3b20000"},
                                       {daiHash, 10, "0xf43fc2c04ee0000"},
                                       {split1, 1, "0x58d15e176280000"},
                                       {split10, 10, "0x9b6e64a8ec60000"}};
  // The same four records must be found from either side, with the recipient as target in both.
  for (const std::string& account : {walletAddress_, std::string(kRecipient)}) {
    SCOPED_TRACE(account);
    const auto found = history(account);
    for (const auto& e : expected) {
      SCOPED_TRACE(e.hash);
      const auto it = found.find(lower(e.hash));
      ASSERT_NE(it, found.end());
      EXPECT_EQ(it->second->chainId, e.chainId);
      EXPECT_EQ(it->second->value, e.value);
      EXPECT_EQ(lower(it->second->to), lower(kRecipient));
    }
  }
  // Nothing is left pending.
  EXPECT_TRUE(velkor::test::waitFor([&] { return service_->getPendingTransactions().empty(); }));
}

TEST_F(TransactionOnChainsTest, ATokenBridgedWithItsApprovalAndASendThatReverts) {
  fund(1, walletAddress_, "ETH", "1");
  fund(1, walletAddress_, "DAI", "1");
  // From chain 1 to chain 10 over the bridge, which needs an allowance first.
  const Json bridged = route("DAI", "300000000000000000", {10, 42161}, 10);
  ASSERT_EQ(bridged.size(), 1u) << bridged.dump();
  EXPECT_EQ(bridged[0]["bridgeName"], "Hop");
  EXPECT_EQ(bridged[0]["approvalRequired"], true);
  const Json hashes = send("DAI", "0.3", bridged);
  ASSERT_EQ(hashes["1"].size(), 2u) << hashes.dump();  // the approval, then the leg
  // Both hashes must succeed: a bridge leg mined without its allowance in place would revert.
  expectMined({hashes["1"][0], hashes["1"][1]});

  // Coins sent to a token contract, which takes none: mined, but reverted.
  const Json coinLeg = route("ETH", "1", {10, 42161}, 1);
  ASSERT_EQ(coinLeg.size(), 1u);
  const std::string token = tokens_->getContractAddressesForToken("DAI").at(1);
  sent_.clear();
  // Written out instead of using send(), whose recipient is fixed. The value is one wei, the same
  // amount the route was asked for.
  service_->transfer({.fromAddr = walletAddress_,
                      .toAddr = token,
                      .tokenSymbol = "ETH",
                      .value = "0.000000000000000001",
                      .uuid = "uuid",
                      .selectedRoutes = coinLeg.dump()},
                     "settings test password");
  const Json result = sentResult(sent_);
  // Success here says that the transaction was accepted for sending. That it reverted becomes
  // known only from the mined announcement.
  ASSERT_EQ(result["success"], true) << result.dump();
  const std::string reverted = result["result"]["1"][0];
  // expectMined cannot be used here, as it waits for success; this wait takes the announcement
  // whatever its outcome.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        return std::any_of(mined_.begin(), mined_.end(), [&](const auto& args) {
          return lower(args->transactionHash) == lower(reverted);
        });
      },
      60000));
  // The recorder also holds the approval and the bridge leg, which succeeded, so the hash picks
  // out the one to check.
  for (const auto& args : mined_) {
    const auto m = args;
    if (lower(m->transactionHash) == lower(reverted)) {
      EXPECT_FALSE(m->success);
    }
  }
}

TEST_F(TransactionOnChainsTest, HistoryOfThreeChainsPageByPage) {
  // Counts are per chain, in the order of the chains array below.
  struct Case {
    std::string address;
    int counts[3];
    bool allLoaded;
  };
  const std::int64_t chains[3] = {1, 10, 42161};
  const std::string first = velkor::test::freshAddress();
  // The page size is 20. A chain that fills its page may have more, so {20, 7, 3} is not known to
  // be complete, while {5, 7, 3} falls short on every chain and is.
  for (const Case& c :
       {Case{first, {20, 7, 3}, false}, Case{velkor::test::freshAddress(), {5, 7, 3}, true}}) {
    SCOPED_TRACE(c.address);
    for (int i = 0; i < 3; ++i) {
      // One funding makes one incoming transfer, and the addresses are fresh, so the totals are
      // exactly 30 and 15.
      for (int n = 0; n < c.counts[i]; ++n) fund(chains[i], c.address, "ETH", "0.001");
    }
    const std::size_t before = complete_.size();
    service_->loadTransactions(c.address, 0, 20, false);
    ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == before + 1; }, 60000));
    EXPECT_EQ(complete_.back()->allTxLoaded, c.allLoaded);
    EXPECT_EQ(service_->getAllTransactions(c.address).size(),
              static_cast<std::size_t>(c.counts[0] + c.counts[1] + c.counts[2]))
        << errorsLogged();
  }
  // The next page of each chain starts at that chain's own oldest block:
  // nothing older is left, and nothing is missed or doubled.
  clearCalls();
  const std::size_t before = complete_.size();
  service_->loadTransactions(first, 0, 20, true);
  ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == before + 1; }, 60000));
  EXPECT_TRUE(complete_.back()->allTxLoaded);
  std::map<std::int64_t, std::string> bounds;
  // The first parameter is the chain and the third the block to read back from. The calls were
  // cleared above, so these belong to the second load alone.
  for (const auto& params : rpcCalls("wallet_getTransfersByAddressAndChainID")) {
    bounds[params[0].get<std::int64_t>()] = params[2].get<std::string>();
  }
  ASSERT_EQ(bounds.size(), 3u);
  // Chains 1 and 10 have blocks of their own; equal bounds would mean that one chain's oldest
  // block was used for the other.
  EXPECT_NE(bounds[1], bounds[10]);
  EXPECT_EQ(service_->getAllTransactions(first).size(), 30u) << errorsLogged();
}

TEST_F(TransactionOnChainsTest, FeesAndTimeClassesOfALocalChain) {
  const auto fees = service_->suggestedFees(1);
  ASSERT_NE(fees, nullptr);
  EXPECT_TRUE(fees->eip1559Enabled);
  // The figures come from a running chain and are not fixed, so they are compared with each other
  // and not with constants.
  EXPECT_TRUE(wallet_account::compare(fees->maxFeePerGasH, fees->maxFeePerGasM) > 0);
  const auto twiceHigh = wallet_account::add(fees->maxFeePerGasH, fees->maxFeePerGasH);
  // An offer of twice the chain's own high suggestion falls into class 1, and an offer of nothing
  // into class 0.
  EXPECT_EQ(service_->getEstimatedTime(1, wallet_account::toText(twiceHigh)), 1);
  EXPECT_EQ(service_->getEstimatedTime(1, "0"), 0);
  EXPECT_FALSE(service_->getLatestBlockNumber(10).empty());
}

}  // namespace
}  // namespace velkor::transaction::test
