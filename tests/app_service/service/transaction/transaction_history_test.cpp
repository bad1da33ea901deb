// History pages, the wallet history signals and pending-transaction watches,
// with the stand-in's answers canned where a test needs particular ones.
#include <algorithm>
#include <cstdio>
#include <map>

#include "app_service/service/transaction/transaction_fixture.h"

namespace velkor::transaction::test {
namespace {

// Canned transfers run from kAlice to kBob, so they are outgoing for the first and incoming for
// the second. The tests on announced arrivals depend on this.
constexpr const char* kAlice = "0x00000000000000000000000000000000000000a1";
constexpr const char* kBob = "0x00000000000000000000000000000000000000b2";

Json transfer(const std::string& hash, std::int64_t chainId, std::int64_t block,
              const std::string& type = "eth") {
  char blockHex[32];
  // Blocks are hex text as the backend writes them, so 898 becomes 0x382. The cast gives %llx the
  // unsigned long long it requires.
  std::snprintf(blockHex, sizeof blockHex, "0x%llx", static_cast<unsigned long long>(block));
  // Every record carries the same contract and token id whatever its type, so two collectibles
  // made here are the same token.
  return {{"type", type},         {"blockNumber", blockHex}, {"txHash", hash},
          {"networkId", chainId}, {"from", kAlice},          {"to", kBob},
          {"value", "0x1"},       {"contract", "0xc0"},      {"tokenId", "0x7"}};
}

// Blocks count down from the first: three records from 900 are in blocks 900, 899 and 898. Hashes
// are the prefix plus an index, so pages need different prefixes to stay apart.
Json page(const std::string& prefix, std::int64_t chainId, int count, std::int64_t firstBlock) {
  Json out = Json::array();
  for (int i = 0; i < count; ++i) {
    out.push_back(transfer(prefix + std::to_string(i), chainId, firstBlock - i));
  }
  return out;
}

class TransactionHistoryTest : public TransactionServiceTest {
 protected:
  std::vector<Json> transferCalls() { return rpcCalls("wallet_getTransfersByAddressAndChainID"); }
  velkor::test::Recorded<decltype(kEventTransactionsLoaded)>& loaded_ =
      record(kEventTransactionsLoaded);
  velkor::test::Recorded<decltype(kEventTransactionsLoadingCompleteForAllNetworks)>& complete_ =
      record(kEventTransactionsLoadingCompleteForAllNetworks);
};

TEST_F(TransactionHistoryTest, PagesOfThreeChainsTellWhetherTheWholeHistoryIsLoaded) {
  struct Case {
    int sizes[3];
    bool allLoaded;
  };
  for (const Case& c : {Case{{20, 7, 3}, false}, Case{{5, 7, 3}, true}}) {
    loaded_.clear();
    complete_.clear();
    clearCalls();
    const std::int64_t chains[3] = {1, 10, 42161};
    for (int i = 0; i < 3; ++i) {
      // The size of the first page is part of the prefix, which keeps the hashes of the two rounds
      // distinct. Otherwise the second round would merge into the first and the total of 45 would
      // not be reached.
      answerNext("wallet_getTransfersByAddressAndChainID",
                 page("0x" + std::to_string(c.sizes[0]) + "-" + std::to_string(i) + "-", chains[i],
                      c.sizes[i], 1000));
    }
    service_->loadTransactions(kAlice, 0, 20, false);
    // A second load while the first is outstanding starts nothing.
    service_->loadTransactions(kAlice, 0, 20, false);
    ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == 1; }));
    // One page event for each chain, and only three calls in all: the second load was dropped, not
    // queued.
    EXPECT_EQ(loaded_.size(), 3u);
    EXPECT_EQ(transferCalls().size(), 3u);
    for (const auto& params : transferCalls()) {
      EXPECT_EQ(params[1], kAlice);
      EXPECT_TRUE(params[2].is_null());  // no block bound on a first page
      // The page size of 20, in hex.
      EXPECT_EQ(params[3], "0x14");
      EXPECT_EQ(params[4], false);
    }
    EXPECT_EQ(complete_[0]->allTxLoaded, c.allLoaded);
    // A page event that comes before the others cannot know the whole answer, so it says false
    // even in the round where everything turns out to be loaded.
    EXPECT_FALSE(loaded_[0]->allTxLoaded);
  }
  // Loads add to what is already held, so both rounds count.
  EXPECT_EQ(service_->getAllTransactions(kAlice).size(), 30u + 15u);
  // kBob is the recipient of all these transfers, yet has no history: records are kept under the
  // account that was loaded.
  EXPECT_TRUE(service_->getAllTransactions(kBob).empty());
  // Plain ether transfers cause no collectible lookup, although each carries a contract and a
  // token id.
  EXPECT_TRUE(rpcCalls("wallet_getOpenseaAssetsByNFTUniqueID").empty());
}

TEST_F(TransactionHistoryTest, LoadingMoreGoesOnFromEachChainsOwnOldestBlock) {
  answerNext("wallet_getTransfersByAddressAndChainID", page("0xa", 1, 3, 900));
  answerNext("wallet_getTransfersByAddressAndChainID", page("0xb", 10, 2, 50));
  answerNext("wallet_getTransfersByAddressAndChainID", Json::array());
  service_->loadTransactions(kAlice, 0, 3, false);
  ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == 1; }));
  clearCalls();
  // The given block, 255, serves only for a chain with no transfers held. Chain 10 is asked again
  // even though its page of 2 was shorter than the limit of 3.
  service_->loadTransactions(kAlice, 255, 3, true);
  ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == 2; }));
  std::map<std::int64_t, Json> bounds;
  for (const auto& params : transferCalls()) bounds[params[0].get<std::int64_t>()] = params[2];
  EXPECT_EQ(bounds.at(1), "0x382");     // 898, chain 1's oldest
  EXPECT_EQ(bounds.at(10), "0x31");     // 49, chain 10's oldest
  EXPECT_EQ(bounds.at(42161), "0xff");  // nothing loaded there: the given block
  EXPECT_TRUE(loaded_.back()->wasFetchMore);
}

TEST_F(TransactionHistoryTest, CollectiblesAreLookedUpOncePerTokenAndOddTransfersAreSkipped) {
  Json withNfts = Json::array(
      {transfer("0x1", 1, 10, "erc721"), transfer("0x2", 1, 9, "erc721"), transfer("0x3", 1, 8)});
  Json odd = transfer("0x4", 1, 7);
  // A token id that is not hex makes this one record unreadable.
  odd["tokenId"] = "0xnot-hex";
  withNfts.push_back(odd);
  withNfts.push_back(transfer("0x1", 1, 10, "erc721"));  // the same hash again
  answerNext("wallet_getTransfersByAddressAndChainID", withNfts);
  // A single lookup answer is queued, since both collectible transfers name contract 0xc0 and
  // token 0x7.
  answerNext("wallet_getOpenseaAssetsByNFTUniqueID",
             Json{{"assets", Json::array({{{"id", 7}, {"name", "Punk"}}})}});
  answerNext("wallet_getTransfersByAddressAndChainID", Json::array());
  answerNext("wallet_getTransfersByAddressAndChainID", Json::array());
  service_->loadTransactions(kAlice, 0, 20, false);
  ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == 1; }));
  const auto lookups = rpcCalls("wallet_getOpenseaAssetsByNFTUniqueID");
  ASSERT_EQ(lookups.size(), 1u);
  // The hex token id of the transfer is sent as a decimal string.
  EXPECT_EQ(lookups[0][1], Json::array({{{"contractAddress", "0xc0"}, {"tokenID", "7"}}}));
  EXPECT_EQ(lookups[0][2], 200);
  std::size_t collectibles = 0;
  std::size_t transfers = 0;
  // Summed over the events of all chains, because the page may have been answered for any one of
  // them.
  for (const auto& args : loaded_) {
    collectibles += args->collectibles.size();
    transfers += args->transactions.size();
  }
  EXPECT_EQ(collectibles, 1u);
  EXPECT_EQ(transfers, 4u);  // the odd one is skipped, the rest of its page stays
  // The event lists four transfers, the repeated hash included, while the store keeps one record
  // per hash: 0x1, 0x2 and 0x3.
  EXPECT_EQ(service_->getAllTransactions(kAlice).size(), 3u);
  EXPECT_TRUE(logs_.contains("skipping a transfer that cannot be read"));
}

TEST_F(TransactionHistoryTest, AFailedPageStillCountsItsChain) {
  failNext("wallet_getTransfersByAddressAndChainID", "node away");
  service_->loadTransactions(kAlice, 0, 20, false);
  ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == 1; }));
  // The failed chain still gets its page event, and that is what lets the load reach completion.
  EXPECT_EQ(loaded_.size(), 3u);
  // What a failed chain holds is unknown, so the history does not pass as fully loaded.
  EXPECT_FALSE(complete_[0]->allTxLoaded);
  EXPECT_TRUE(logs_.contains("error loadTransactionsTask: "));
}

TEST_F(TransactionHistoryTest, WalletSignalsReloadAndAnnounce) {
  // The recorders have to be in place before the first signal, as the events are emitted while it
  // is being delivered.
  auto& fetching = record(kEventHistoryFetching);
  auto& ready = record(kEventHistoryReady);
  auto& nonArchival = record(kEventHistoryNonArchivalNode);
  auto& failed = record(kEventHistoryError);
  auto& fresh = record(kEventNewTransfers);
  deliverWallet("recent-history-fetching", {kAlice});
  deliverWallet("non-archival-node-detected", {});
  deliverWallet("fetching-history-error", {});
  deliverWallet("recent-history-ready ", {kAlice});  // differs by a space
  deliverWallet("Recent-History-Ready", {kAlice});
  // Signal names are matched exactly, so the two near misses load nothing. Neither do the
  // fetching, non-archival and error signals before them.
  EXPECT_TRUE(transferCalls().empty());
  deliverWallet("recent-history-ready", {kAlice, kBob});
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(ready[0]->addresses, (std::vector<std::string>{kAlice, kBob}));
  // Each account is loaded on its own: two completions, and two times three chains makes six
  // calls.
  ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == 2; }));
  EXPECT_EQ(transferCalls().size(), 6u);
  deliverWallet("new-transfers", {kBob});
  deliverWallet("new-transfers", {});
  ASSERT_EQ(fresh.size(), 2u);
  // News that names no account is still announced but starts no load, so the three further calls
  // are all for kBob.
  EXPECT_TRUE(fresh[1]->addresses.empty());
  ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == 3; }));
  EXPECT_EQ(transferCalls().size(), 9u);
  ASSERT_EQ(fetching.size(), 1u);
  EXPECT_EQ(fetching[0]->addresses, (std::vector<std::string>{kAlice}));
  EXPECT_EQ(nonArchival.size(), 1u);
  EXPECT_EQ(failed.size(), 1u);
  // After dispose the service hears no signal.
  service_->dispose();
  // TearDown calls dispose once more after this, so it has to bear being repeated.
  deliverWallet("recent-history-fetching", {kAlice});
  EXPECT_EQ(fetching.size(), 1u);
}

// After news of new transfers, each transfer into the account that its
// history shows for the first time is announced, once; one it sent and one
// known before are not. News that
// comes while a load is out asks the history again once that load is in.
TEST_F(TransactionHistoryTest, NewsAnnouncesEachTransferThatCameInOnce) {
  auto& arrived = record(kEventTransfersArrived);
  // A load asks three chains, so three answers are queued each time; one left over would be handed
  // to the next load.
  const auto answerChains = [&](const Json& withTransfers) {
    answerNext("wallet_getTransfersByAddressAndChainID", withTransfers);
    answerNext("wallet_getTransfersByAddressAndChainID", Json::array());
    answerNext("wallet_getTransfersByAddressAndChainID", Json::array());
  };
  // Reversed, so that for kBob this is a transfer he sent.
  Json sent = transfer("0xsent", 1, 5);
  sent["from"] = kBob;
  sent["to"] = kAlice;
  // The history as first loaded: nothing is announced of it, news or not.
  answerChains(Json::array({transfer("0xold", 1, 4)}));
  deliverWallet("new-transfers", {kBob});
  ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == 1; }));
  // A first load sets the baseline. Announcing from it would report old transfers as new arrivals.
  EXPECT_TRUE(arrived.empty());

  struct Step {
    const char* what;
    Json page;
    std::vector<std::string> announced;
  };
  // The steps build on one another and must run in this order: the second repeats transfers that
  // the first has made known.
  const Step steps[] = {
      {"one came in, one went out, one was known",
       Json::array({transfer("0xnew", 1, 6), sent, transfer("0xold", 1, 4)}),
       {"0xnew"}},
      {"the same page again", Json::array({transfer("0xnew", 1, 6), sent}), {}},
      {"two came in",
       Json::array({transfer("0xtwo", 1, 8), transfer("0xthree", 1, 7)}),
       {"0xtwo", "0xthree"}},
  };
  std::size_t completed = complete_.size();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    arrived.clear();
    // Queued before the signal, because delivering it starts the load.
    answerChains(step.page);
    deliverWallet("new-transfers", {kBob});
    ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == completed + 1; }));
    completed = complete_.size();
    // The arrivals are read with no wait of their own, so they must have been emitted by the time
    // the load is announced complete.
    std::vector<std::string> hashes;
    for (const auto& args : arrived) {
      EXPECT_EQ(args->address, kBob);
      for (const auto& t : args->transactions) hashes.push_back(t->txHash);
    }
    // Order counts too: 0xtwo comes before 0xthree, as on the page.
    EXPECT_EQ(hashes, step.announced);
  }

  // News while a load is out: that load's answer may predate the transfer,
  // so the history is asked again and what it brings is announced.
  arrived.clear();
  clearCalls();
  // The first three answers serve the load already out, the next three the repeat that the news
  // calls for.
  answerChains(Json::array());
  answerChains(Json::array({transfer("0xlate", 1, 9)}));
  service_->loadTransactions(kBob, 0, 20, false);
  deliverWallet("new-transfers", {kBob});
  // Two completions and six calls: the news was held until the first load was in, then led to
  // exactly one more.
  ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == completed + 2; }));
  EXPECT_EQ(transferCalls().size(), 6u);
  ASSERT_EQ(arrived.size(), 1u);
  ASSERT_EQ(arrived[0]->transactions.size(), 1u);
  EXPECT_EQ(arrived[0]->transactions[0]->txHash, "0xlate");
}

TEST_F(TransactionHistoryTest, WithoutTheChainListNothingLoadsAndTheSignalIsStillAnnounced) {
  auto& ready = record(kEventHistoryReady);
  // Only the next request for the chain list fails, so the later load finds the chains again: the
  // failure is not remembered.
  failNext("wallet_getEthereumChains");
  deliverWallet("recent-history-ready", {kAlice});
  EXPECT_EQ(ready.size(), 1u);
  EXPECT_TRUE(transferCalls().empty());
  // No load was left outstanding: the next one goes out.
  service_->loadTransactions(kAlice, 0, 20, false);
  ASSERT_TRUE(velkor::test::waitFor([&] { return complete_.size() == 1; }));
  // Had the failed attempt stayed marked as outstanding, this load would have been dropped as a
  // second one.
  EXPECT_EQ(transferCalls().size(), 3u);
}

TEST_F(TransactionHistoryTest, LatestBlockNumber) {
  // The number is passed on as the hex text the node gave, not converted.
  answerNext("eth_getBlockByNumber", Json{{"number", "0x2a"}});
  EXPECT_EQ(service_->getLatestBlockNumber(1), "0x2a");
  failNext("eth_getBlockByNumber");
  // A failed call gives an empty string and an entry in the log, not an exception, so callers must
  // check for empty.
  EXPECT_EQ(service_->getLatestBlockNumber(1), "");
  EXPECT_TRUE(logs_.contains("Error getting latest block number"));
}

}  // namespace
}  // namespace velkor::transaction::test
