// The community token service on local chain 10: fee estimates priced in
// exact wei against the owner's balance, deploying a collectible, airdropping
// it, destroying a holder's token and burning unminted supply, each followed
// to its outcome on chain.
#include <algorithm>
#include <cctype>

#include "app_service/common/utils.h"
#include "app_service/service/community_tokens/dto/community_token_json.h"
#include "app_service/service/community_tokens/service.h"
#include "app_service/service/ens_stickers_fixture.h"

namespace velkor::wallet_account::test {
namespace {

using community_tokens::AirdropArgs;
using community_tokens::AirdropFeesArgs;
using community_tokens::CommunityTokenAndAmount;
using community_tokens::CommunityTokenDto;
using community_tokens::ComputeFeeArgs;
using community_tokens::ComputeFeeErrorCode;
using community_tokens::ContractTransactionDuduve;
using community_tokens::RemoteDestructArgs;
using transaction::PendingTransactionType;

constexpr const char* kCommunity = "0x02c0ffee";
const std::vector<std::string> kWallets = {"0x00000000000000000000000000000000000000a1",
                                           "0x00000000000000000000000000000000000000a2",
                                           "0x00000000000000000000000000000000000000a3"};

// Runs the service against the chain and records each event it announces. The recordings are
// member initializers, so they exist before SetUp creates the service and miss nothing. They are
// not cleared between steps, so the tests address events by their running count.
class CommunityTokensOnChainsTest : public EnsStickersOnChainsTest {
 protected:
  // The base goes first because the service is built from the objects it sets up.
  void SetUp() override {
    EnsStickersOnChainsTest::SetUp();
    tokens = qml::makeBridged<community_tokens::CommunityTokensService>(
        events_, *pool_, *transactions_, *tokens_, *settings_, *service_);
  }
  // Takes things down in the reverse sense: the pool stops while the service still exists, the
  // service goes next, and the base objects it was given go last.
  void TearDown() override {
    pool_->teardown();
    tokens->dispose();
    tokens.reset();
    EnsStickersOnChainsTest::TearDown();
  }

  // Waits up to a minute until count events in total have been recorded and returns the one at
  // that position, counted from 1. It does not mean the next new event: asking for 2 when two are
  // already there returns at once. On a timeout the test is marked failed and null comes back, so
  // a caller that goes on must check the pointer.
  template <typename T>
  std::shared_ptr<const T> next(std::vector<std::shared_ptr<const T>>& events, std::size_t count) {
    EXPECT_TRUE(velkor::test::waitFor([&] { return events.size() >= count; }, 60000));
    return events.size() >= count ? events[count - 1] : nullptr;
  }

  // Estimates and deploys a ten-token collectible on chain 10, mined.
  CommunityTokenDto deploy(std::int64_t supply = 10) {
    // The lists may already hold events, so each wait is for one more than was there. After an
    // earlier failed attempt has left one outcome in deployDuduve, for instance, this deployment's
    // outcome is the second.
    const std::size_t feesBefore = deployFees.size();
    const std::size_t sentBefore = deployed.size();
    const std::size_t doneBefore = deployDuduve.size();
    // The estimate has to be answered before the deployment is sent, because the transaction is
    // built from the figures it leaves in the service.
    tokens->computeDeployFee(10, walletAddress_);
    const auto fee = next<ComputeFeeArgs>(deployFees, feesBefore + 1);
    EXPECT_TRUE(fee && fee->errorCode == ComputeFeeErrorCode::Success);
    community_tokens::DeploymentParameters params{"Guild Badge", "GLD", supply, false,
                                                  true,          true,  "uri/"};
    community::CommunityTokensMetadataDto metadata;
    metadata.description = "for members";
    metadata.image = "/tmp/badge.png";
    tokens->deployCollectibles(kCommunity, walletAddress_, kProfilePassword, params, metadata, 10);
    const auto sent = next<community_tokens::CommunityTokenDeployedArgs>(deployed, sentBefore + 1);
    // This function returns a value, so the fatal gtest assertions cannot be used in it. An empty
    // token is returned instead, and callers check its address before going on.
    if (!sent) return {};
    EXPECT_EQ(sent->communityToken.deployState, codecs::DeployState::InProgress);
    EXPECT_EQ(sent->communityToken.description, "for members");
    // The token travels as JSON beside the transaction, and the outcome is worked out from that
    // text once the transaction is mined.
    EXPECT_TRUE(mine(sent->transactionHash, PendingTransactionType::CollectibleDeployment,
                     community_tokens::toJsonNode(sent->communityToken).dump(), 10));
    const auto done =
        next<community_tokens::CommunityTokenDeployedDuduveArgs>(deployDuduve, doneBefore + 1);
    EXPECT_TRUE(done && done->deployState == codecs::DeployState::Deployed);
    // This is the token as it was announced, so its deployState is still InProgress. The settled
    // state has to be read from getCommunityTokens.
    return sent->communityToken;
  }

  // The key the service uses to tell contracts apart, made of chain id and address in the form
  // "10_0xnone".
  std::string key(const CommunityTokenDto& token) {
    return common::contractUniqueKey(token.chainId, token.address);
  }

  // The service under test. The base's tokens_, with the underscore, is a different object that is
  // passed into it.
  std::shared_ptr<community_tokens::CommunityTokensService> tokens;
  velkor::test::Recorded<decltype(community_tokens::kEventComputeDeployFee)>& deployFees =
      record(community_tokens::kEventComputeDeployFee);
  velkor::test::Recorded<decltype(community_tokens::kEventCommunityTokenDeployed)>& deployed =
      record(community_tokens::kEventCommunityTokenDeployed);
  velkor::test::Recorded<decltype(community_tokens::kEventCommunityTokenDeployDuduve)>&
      deployDuduve = record(community_tokens::kEventCommunityTokenDeployDuduve);
  velkor::test::Recorded<decltype(community_tokens::kEventComputeAirdropFee)>& airdropFees =
      record(community_tokens::kEventComputeAirdropFee);
  velkor::test::Recorded<decltype(community_tokens::kEventAirdropDuduve)>& airdrops =
      record(community_tokens::kEventAirdropDuduve);
  velkor::test::Recorded<decltype(community_tokens::kEventComputeSelfDestructFee)>& destructFees =
      record(community_tokens::kEventComputeSelfDestructFee);
  velkor::test::Recorded<decltype(community_tokens::kEventCommunityTokenRemoteDestructDuduve)>&
      destructs = record(community_tokens::kEventCommunityTokenRemoteDestructDuduve);
  velkor::test::Recorded<decltype(community_tokens::kEventComputeBurnFee)>& burnFees =
      record(community_tokens::kEventComputeBurnFee);
  // Burns are announced with the same payload type as remote destructs, so both lists are read as
  // RemoteDestructArgs.
  velkor::test::Recorded<decltype(community_tokens::kEventCommunityTokenBurnDuduve)>& burns =
      record(community_tokens::kEventCommunityTokenBurnDuduve);
  velkor::test::Recorded<decltype(community_tokens::kEventCommunityTokenOwnersFetched)>& owners =
      record(community_tokens::kEventCommunityTokenOwnersFetched);
};

// Follows one token through its whole life, with the numbers building on each other: 10 are
// deployed, 6 airdropped, 1 destroyed and 3 burned. Each action is estimated first, then sent,
// then mined, and gives two events, one InProgress and one with the outcome.
TEST_F(CommunityTokensOnChainsTest, DeployAirdropDestroyAndBurnSettleOnChain) {
  fund(10, walletAddress_, "ETH", "1");
  startWallet();
  tokens->init();
  const CommunityTokenDto token = deploy();
  ASSERT_FALSE(token.address.empty());
  const auto stored = tokens->getCommunityTokens(kCommunity);
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored[0].deployState, codecs::DeployState::Deployed);
  EXPECT_EQ(tokens->findContractByUniqueId(key(token)).name, "Guild Badge");
  EXPECT_EQ(tokens->contractOwnerName(10, token.address), service_->getWalletAccounts()[0]->name);

  // Two tokens to each of three wallets.
  tokens->computeAirdropCollectiblesFee({CommunityTokenAndAmount{token, 2}}, kWallets);
  const auto airdropFee = next<AirdropFeesArgs>(airdropFees, 1);
  ASSERT_TRUE(airdropFee);
  EXPECT_EQ(airdropFee->errorCode, ComputeFeeErrorCode::Success);
  // There is one fee line per contract, not per wallet, so three recipients of one token still
  // give a single line.
  ASSERT_EQ(airdropFee->fees.size(), 1U);
  EXPECT_EQ(airdropFee->fees[0].contractUniqueKey, key(token));
  EXPECT_GT(airdropFee->totalEthFee->getAmount(), 0.0);
  tokens->airdropCollectibles(kCommunity, kProfilePassword, {CommunityTokenAndAmount{token, 2}},
                              kWallets);
  const auto minting = next<AirdropArgs>(airdrops, 1);
  ASSERT_TRUE(minting);
  EXPECT_EQ(minting->duduve, ContractTransactionDuduve::InProgress);
  // Taken after the airdrop was sent but before it is mined, so growth beyond this count comes
  // from the holder fetch that the mined airdrop sets off.
  const std::size_t fetchedBefore = owners.size();
  EXPECT_TRUE(mine(minting->transactionHash, PendingTransactionType::CollectibleAirdrop,
                   community_tokens::toJsonNode(token).dump(), 10));
  EXPECT_EQ(next<AirdropArgs>(airdrops, 2)->duduve, ContractTransactionDuduve::Completed);
  // The holders are fetched some time after the outcome is announced, so the list is polled until
  // all three wallets appear.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return tokens->getCommunityTokenOwners(kCommunity, 10, token.address).size() == 3; },
      10000));
  EXPECT_GT(owners.size(), fetchedBefore);
  // Two tokens to each of three wallets are 6 of the 10, which leaves 4.
  EXPECT_EQ(tokens->getRemainingSupply(10, token.address), 4);

  // One of the first holder's two tokens.
  const auto holders = tokens->getCommunityTokenOwners(kCommunity, 10, token.address);
  const std::string first = holders[0]->address;
  const std::vector<community_tokens::WalletAndAmount> lines = {{first, 1}};
  tokens->computeSelfDestructFee(lines, key(token));
  const auto destructFee = next<ComputeFeeArgs>(destructFees, 1);
  ASSERT_TRUE(destructFee);
  EXPECT_EQ(destructFee->errorCode, ComputeFeeErrorCode::Success);
  // A priced answer shows 4 decimals for ETH and 2 for fiat; an answer that carries an error has 1
  // for both.
  EXPECT_EQ(destructFee->ethCurrency->getDisplayDecimals(), 4);
  EXPECT_EQ(destructFee->fiatCurrency->getDisplayDecimals(), 2);
  tokens->selfDestructCollectibles(kCommunity, kProfilePassword, lines, key(token));
  const auto destroying = next<RemoteDestructArgs>(destructs, 1);
  ASSERT_TRUE(destroying);
  // The debug line names the ids that go, not how many.
  const auto destructLines = logs_.withMessage("Remote destruct collectibles");
  ASSERT_EQ(destructLines.size(), 1U);
  // The line asks for one token, and ids are taken from the front of the holder's cached list, so
  // the id logged must be that of the first balance.
  EXPECT_EQ(destructLines[0].property("tokens"),
            "[" + codecs::toDecimal(holders[0]->balances[0]->tokenId) + "]");
  ASSERT_EQ(destroying->duduve, ContractTransactionDuduve::InProgress);
  EXPECT_TRUE(mine(destroying->transactionHash,
                   PendingTransactionType::CollectibleRemoteSelfDestruct,
                   community_tokens::toJsonNode(destroying->communityToken).dump(), 10));
  EXPECT_EQ(next<RemoteDestructArgs>(destructs, 2)->duduve, ContractTransactionDuduve::Completed);
  // The holder had two tokens and must be left with one. The list is read again on each poll,
  // because the refreshed holders arrive only after the outcome.
  EXPECT_TRUE(velkor::test::waitFor(
      [&] {
        for (const auto& h : tokens->getCommunityTokenOwners(kCommunity, 10, token.address))
          if (h->address == first) return h->balances.size() == 1;
        return false;
      },
      10000));

  // Three of the four unminted tokens.
  tokens->computeBurnFee(key(token), 3);
  const auto burnFee = next<ComputeFeeArgs>(burnFees, 1);
  ASSERT_TRUE(burnFee);
  EXPECT_EQ(burnFee->errorCode, ComputeFeeErrorCode::Success);
  tokens->burnCollectibles(kCommunity, kProfilePassword, key(token), 3);
  const auto burning = next<RemoteDestructArgs>(burns, 1);
  ASSERT_TRUE(burning);
  EXPECT_EQ(burning->duduve, ContractTransactionDuduve::InProgress);
  // The supply does not change while the burn is in progress. The lowered figure, 10 - 3 = 7, goes
  // along as the transaction's data and is stored once the burn has succeeded.
  EXPECT_EQ(burning->communityToken.supply, 10);
  CommunityTokenDto lowered = burning->communityToken;
  lowered.supply = 7;
  EXPECT_TRUE(mine(burning->transactionHash, PendingTransactionType::CollectibleBurn,
                   community_tokens::toJsonNode(lowered).dump(), 10));
  const auto burnt = next<RemoteDestructArgs>(burns, 2);
  EXPECT_EQ(burnt->duduve, ContractTransactionDuduve::Completed);
  EXPECT_EQ(burnt->communityToken.supply, 7);
  EXPECT_EQ(tokens->getCommunityTokens(kCommunity)[0].supply, 7);
  // Of the 4 unminted tokens 3 are burned, so 1 is left, which is also the new supply of 7 less
  // the 6 that were minted.
  EXPECT_EQ(tokens->getRemainingSupply(10, token.address), 1);
}

// Most failures here are checked straight after the call without waiting, because an action that
// cannot be sent has to announce Failed before it returns. The event counts add up over the whole
// test, so a new step in the middle shifts the later ones.
TEST_F(CommunityTokensOnChainsTest, ActionsThatCannotBeSentEndFailedAtOnce) {
  fund(10, walletAddress_, "ETH", "1");
  startWallet();
  tokens->init();
  // No estimate yet: nothing to build the transaction from.
  tokens->deployCollectibles(kCommunity, walletAddress_, kProfilePassword,
                             {"A", "A", 1, false, false, false, ""}, {}, 10);
  ASSERT_EQ(deployDuduve.size(), 1U);
  EXPECT_EQ(deployDuduve[0]->deployState, codecs::DeployState::Failed);
  // An attempt that was never sent shows up only as a failed outcome; the event that announces a
  // sent deployment must not appear.
  EXPECT_TRUE(deployed.empty());

  const CommunityTokenDto token = deploy(1);
  ASSERT_FALSE(token.address.empty());
  // The deployment's figures have no gas entry for a mint.
  tokens->airdropCollectibles(
      kCommunity, kProfilePassword,
      {CommunityTokenAndAmount{token, 1}, CommunityTokenAndAmount{token, 1}}, {kWallets[0]});
  // The same token is listed twice and fails twice: there is one event per entry, not one per
  // call.
  ASSERT_EQ(airdrops.size(), 2U);
  for (const auto& a : airdrops) EXPECT_EQ(a->duduve, ContractTransactionDuduve::Failed);

  // Unknown key, a holder that holds nothing, a burn of nothing.
  tokens->burnCollectibles(kCommunity, kProfilePassword, "10_0xnone", 1);
  tokens->selfDestructCollectibles(kCommunity, kProfilePassword, {{kWallets[0], 1}}, key(token));
  tokens->burnCollectibles(kCommunity, kProfilePassword, key(token), 0);
  // The two burns, with the unknown key and with the amount of zero, land in burns in call order.
  // The destroy request goes to its own list.
  ASSERT_EQ(burns.size(), 2U);
  ASSERT_EQ(destructs.size(), 1U);
  EXPECT_EQ(burns[0]->duduve, ContractTransactionDuduve::Failed);
  EXPECT_EQ(burns[1]->duduve, ContractTransactionDuduve::Failed);
  EXPECT_EQ(destructs[0]->duduve, ContractTransactionDuduve::Failed);
  // The estimate of a holder line that cannot be met asks nothing, and still
  // answers: zero amounts and an error code, so its screen stops waiting.
  tokens->computeSelfDestructFee({{kWallets[0], 1}}, key(token));
  ASSERT_EQ(destructFees.size(), 1U);
  EXPECT_EQ(destructFees[0]->errorCode, ComputeFeeErrorCode::Other);
  EXPECT_EQ(destructFees[0]->ethCurrency->getAmount(), 0.0);
  EXPECT_EQ(logs_.withMessage("token list is empty").size(), 1U);
  // An unknown contract fails before any request and answers the same way;
  // a negative burn is refused by its estimate, not sent as 2^256 - 1.
  tokens->computeSelfDestructFee({{kWallets[0], 1}}, "10_0xnone");
  ASSERT_EQ(destructFees.size(), 2U);
  EXPECT_EQ(destructFees[1]->errorCode, ComputeFeeErrorCode::Other);
  tokens->computeBurnFee(key(token), -1);
  const auto negative = next<ComputeFeeArgs>(burnFees, 1);
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->errorCode, ComputeFeeErrorCode::Other);

  // Minting more than the supply left is estimated on the request's own
  // figures, then reverts on chain or is refused: either way it ends Failed.
  tokens->computeAirdropCollectiblesFee({CommunityTokenAndAmount{token, 1}}, {kWallets[0]});
  // This estimate leaves the mint figures that the airdrop above lacked, so the next call gets as
  // far as building a transaction. It prices one wallet, while the airdrop names two for a supply
  // of 1.
  ASSERT_TRUE(next<AirdropFeesArgs>(airdropFees, 1));
  tokens->airdropCollectibles(kCommunity, kProfilePassword, {CommunityTokenAndAmount{token, 1}},
                              {kWallets[0], kWallets[1]});
  ASSERT_GE(airdrops.size(), 3U);
  // The first two entries are the failures from the airdrop without figures, so this attempt is
  // the third. If it was sent, its outcome is the fourth.
  const auto third = airdrops[2];
  if (third->duduve == ContractTransactionDuduve::InProgress) {
    EXPECT_FALSE(mine(third->transactionHash, PendingTransactionType::CollectibleAirdrop,
                      community_tokens::toJsonNode(token).dump(), 10));
    const auto outcome = next<AirdropArgs>(airdrops, 4);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->duduve, ContractTransactionDuduve::Failed);
  } else {
    EXPECT_EQ(third->duduve, ContractTransactionDuduve::Failed);
  }
  // Both failed destroy estimates were answered on the spot, so no further answer for them may
  // have come in during the waits since.
  EXPECT_EQ(destructFees.size(), 2U);
}

TEST_F(CommunityTokensOnChainsTest, OutcomesStoreWhatTheChainSettled) {
  fund(10, walletAddress_, "ETH", "1");
  startWallet();
  tokens->init();
  // The backend does not store the token: it is still announced, followed
  // and stored with its outcome.
  failNext("zuvoext_addCommunityToken");
  const CommunityTokenDto token = deploy(5);
  ASSERT_FALSE(token.address.empty());
  // The failed backend call is the one that adds the token, so finding it here as Deployed shows
  // that the outcome stored it.
  const auto stored = tokens->getCommunityTokens(kCommunity);
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored[0].deployState, codecs::DeployState::Deployed);

  // Announces a mined transaction by hand instead of sending one, so a test can choose the
  // outcome. The service handles the event inside emit, which is why the checks after each call do
  // not wait.
  const auto settle = [&](PendingTransactionType kind, const CommunityTokenDto& data,
                          bool success) {
    auto mined = std::make_shared<transaction::TransactionMinedArgs>();
    mined->data = community_tokens::toJsonNode(data).dump();
    mined->transactionHash = "0xfeed";
    mined->chainId = 1;  // the record's own chain counts
    mined->success = success;
    events_.emit(transaction::minedEvent(kind), mined);
  };
  // A burn that failed on chain announces the supply the backend keeps.
  CommunityTokenDto lowered = stored[0];
  // The data says 2 while the stored supply is 5. Since the burn failed, both the event and the
  // store must show 5, which proves that the data's figure is ignored.
  lowered.supply = 2;
  settle(PendingTransactionType::CollectibleBurn, lowered, false);
  ASSERT_EQ(burns.size(), 1U);
  EXPECT_EQ(burns[0]->duduve, ContractTransactionDuduve::Failed);
  EXPECT_EQ(burns[0]->communityToken.supply, 5);
  EXPECT_EQ(tokens->getCommunityTokens(kCommunity)[0].supply, 5);
  // Data that is no JSON ends the handler quietly.
  auto broken = std::make_shared<transaction::TransactionMinedArgs>();
  broken->data = "{not json";
  broken->success = true;
  events_.emit(transaction::minedEvent(PendingTransactionType::CollectibleBurn), broken);
  // The broken event is marked as a success, yet the count stays at the one burn announced before.
  EXPECT_EQ(burns.size(), 1U);
  // A deployment that failed is stored as failed.
  const std::size_t before = deployDuduve.size();
  settle(PendingTransactionType::CollectibleDeployment, stored[0], false);
  ASSERT_EQ(deployDuduve.size(), before + 1);
  EXPECT_EQ(tokens->getCommunityTokens(kCommunity)[0].deployState, codecs::DeployState::Failed);

  // Two airdrops settled within the second: both tokens' holders are fetched.
  CommunityTokenDto other = stored[0];
  // Only the address differs, which is enough to make it another contract with its own holder
  // fetch.
  other.address = "0x00000000000000000000000000000000000000c1";
  const std::size_t fetched = owners.size();
  settle(PendingTransactionType::CollectibleAirdrop, stored[0], true);
  settle(PendingTransactionType::CollectibleAirdrop, other, true);
  // The first token's holders come although the second airdrop restarted
  // the one-second timer.
  const auto sawFirst = [&] {
    // The search starts at the events recorded since the first settle, so an earlier fetch for the
    // same contract cannot satisfy it.
    for (std::size_t i = fetched; i < owners.size(); ++i) {
      if (owners[i]->contractAddress == stored[0].address) return true;
    }
    return false;
  };
  EXPECT_TRUE(velkor::test::waitFor(sawFirst, 10000));
}

// The second estimate is asked for before the first is answered, so the answers can arrive in
// either order. Each must be judged against the balance of its own wallet on its own chain.
TEST_F(CommunityTokensOnChainsTest, RacingEstimatesArePricedForTheirOwnRequest) {
  fund(10, walletAddress_, "ETH", "1");
  startWallet();
  const std::string stranger = "0x00000000000000000000000000000000000000b7";
  tokens->computeDeployFee(10, walletAddress_);
  tokens->computeDeployFee(1, stranger);
  ASSERT_TRUE(next<ComputeFeeArgs>(deployFees, 2));
  std::vector<ComputeFeeErrorCode> codes;
  for (const auto& a : deployFees) codes.push_back(a->errorCode);
  // Sorting removes the arrival order from the comparison. The expected list is written in enum
  // order, with Success ahead of Balance.
  std::sort(codes.begin(), codes.end());
  // The funded owner on chain 10 can pay; the stranger on chain 1 cannot.
  EXPECT_EQ(codes, (std::vector{ComputeFeeErrorCode::Success, ComputeFeeErrorCode::Balance}));
  // The newest request's figures are kept, whichever answer came last.
  ASSERT_EQ(tokens->tempFeeTable().size(), 1U);
  // Chain 1 is the chain of the second request. The single entry shows that the tables of the two
  // requests are not merged.
  EXPECT_TRUE(tokens->tempFeeTable().contains(1));
}

// A fee answer with empty tables is an error for the screen, and nothing is
// built later from the tables an earlier estimate left.
TEST_F(CommunityTokensOnChainsTest, AnAnswerWithEmptyTablesReplacesTheStoredOnes) {
  fund(10, walletAddress_, "ETH", "1");
  startWallet();
  tokens->computeDeployFee(10, walletAddress_);
  ASSERT_TRUE(next<ComputeFeeArgs>(deployFees, 1));
  // Makes sure there is something to replace; without stored figures the emptiness checked below
  // would prove nothing.
  ASSERT_EQ(tokens->tempFeeTable().size(), 1U);
  // Answered here, before the task's own answer can arrive.
  tokens->computeDeployFee(10, walletAddress_);
  // Feeds the answer in directly, so it is handled before the call returns and the second event is
  // there at once. The error text is empty, so it is the empty tables alone that turn it into a
  // failure.
  tokens->onDeployFees(R"({"feeTable":[],"gasTable":[],"error":""})");
  ASSERT_EQ(deployFees.size(), 2U);
  const auto failed = deployFees[1];
  EXPECT_EQ(failed->errorCode, ComputeFeeErrorCode::Other);
  EXPECT_EQ(failed->ethCurrency->getAmountText(), "0");
  EXPECT_TRUE(tokens->tempFeeTable().empty());
  EXPECT_TRUE(tokens->tempGasTable().empty());
  // The task's late answer belongs to no request: it stores nothing.
  ASSERT_TRUE(next<ComputeFeeArgs>(deployFees, 3));
  // The third event shows that the late answer has really arrived, so the table is not just empty
  // because nothing has come yet.
  EXPECT_TRUE(tokens->tempFeeTable().empty());

  // An airdrop's failed pricing still answers, one zero line per contract.
  CommunityTokenDto token;
  // Pricing needs only the chain id and address, so the token is put together by hand and no
  // contract is deployed.
  token.chainId = 10;
  token.address = "0x00000000000000000000000000000000000000c1";
  tokens->computeAirdropCollectiblesFee({CommunityTokenAndAmount{token, 1}}, {kWallets[0]});
  tokens->onAirdropFees(R"({"feeTable":[],"gasTable":[],"error":""})");
  ASSERT_EQ(airdropFees.size(), 1U);
  const auto airdrop = airdropFees[0];
  EXPECT_EQ(airdrop->errorCode, ComputeFeeErrorCode::Other);
  ASSERT_EQ(airdrop->fees.size(), 1U);
  EXPECT_EQ(airdrop->fees[0].contractUniqueKey, key(token));
  EXPECT_EQ(airdrop->totalEthFee->getAmountText(), "0");
}

TEST_F(CommunityTokensOnChainsTest, AnAnswerWithoutAnErrorTextIsAFailure) {
  // Tables a priced answer would carry, but no empty "error" beside them.
  const std::string tables =
      R"("feeTable":[{"key":10,"value":{"gasPrice":1.0,"baseFee":1.0,"maxPriorityFeePerGas":1.0,)"
      R"("maxFeePerGasL":1.0,"maxFeePerGasM":1.0,"maxFeePerGasH":1.0,"eip1559Enabled":false}}],)"
      R"("gasTable":[{"key":{"address":"","chainId":10},"value":21000}])";
  // Success needs an "error" member that is an empty string. The three variants leave it out, set
  // it to null and set it to the number 0, and each must be refused although the tables beside it
  // are usable.
  for (const std::string& error :
       {std::string(), std::string(R"(,"error":null)"), std::string(R"(,"error":0)")}) {
    SCOPED_TRACE(error);
    // Counted afresh in each round, because late answers from the tasks of earlier rounds may have
    // added events. Nothing waits between the direct call and the checks, so back() is the answer
    // just fed in.
    const std::size_t before = deployFees.size();
    tokens->computeDeployFee(10, walletAddress_);
    tokens->onDeployFees("{" + tables + error + "}");
    ASSERT_EQ(deployFees.size(), before + 1);
    EXPECT_EQ(deployFees.back()->errorCode, ComputeFeeErrorCode::Other);
    EXPECT_EQ(deployFees.back()->ethCurrency->getAmountText(), "0");
    EXPECT_TRUE(tokens->tempFeeTable().empty());
  }

  CommunityTokenDto token;
  token.chainId = 10;
  token.address = "0x00000000000000000000000000000000000000c1";
  tokens->computeAirdropCollectiblesFee({CommunityTokenAndAmount{token, 1}}, {kWallets[0]});
  tokens->onAirdropFees(R"({"feeTable":[],"gasTable":[],"error":null})");
  ASSERT_FALSE(airdropFees.empty());
  EXPECT_EQ(airdropFees.back()->errorCode, ComputeFeeErrorCode::Other);
  ASSERT_EQ(airdropFees.back()->fees.size(), 1U);
  EXPECT_EQ(airdropFees.back()->fees[0].contractUniqueKey, key(token));

  // A holder answer without its error text stores and announces nothing.
  tokens->onCommunityTokenOwnersFetched(
      R"({"chainId":10,"contractAddress":"0xc1","communityId":"c","result":)"
      R"({"owners":[{"ownerAddress":"0x00000000000000000000000000000000000000a1",)"
      R"("tokenBalances":[{"tokenId":"1","balance":"1"}]}]}})");
  // The reply does list a holder with a token, so both the missing event and the empty list come
  // from the absent error text.
  EXPECT_TRUE(owners.empty());
  EXPECT_TRUE(tokens->getCommunityTokenOwners("c", 10, "0xc1").empty());
  const auto failed = logs_.withMessage("Can't fetch community token owners");
  ASSERT_EQ(failed.size(), 1U);
  // It names what came back.
  const std::string error = failed[0].property("errorMsg").value_or("");
  // Only the start is compared: the message goes on to quote the whole reply.
  EXPECT_TRUE(error.starts_with(
      R"(response doesn't contain "error": {"chainId":10,"contractAddress":"0xc1")"))
      << error;
}

TEST_F(CommunityTokensOnChainsTest, FeesAreComparedWithTheExactBalance) {
  fund(10, walletAddress_, "ETH", "0.5");
  startWallet();
  // Upper-casing the hex digits, but not the 0x before them, shows that the balance lookup ignores
  // the letter case of an address.
  std::string upper = walletAddress_;
  std::transform(upper.begin() + 2, upper.end(), upper.begin() + 2,
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const TokenAmount balance = tokens->getWalletBalanceForChain(upper, 10);
  ASSERT_FALSE(isZero(balance));
  // The loop below can only scale up, so a balance with more than 18 decimals could not be turned
  // into whole wei by it. Half an ETH held as 5 units at scale 1 is multiplied by ten 17 times and
  // gives 5 * 10^17 wei.
  ASSERT_LE(balance.scale, 18U);
  codecs::UInt256 wei = balance.units;
  for (auto s = balance.scale; s < 18; ++s) wei *= 10;
  // The limit is inclusive: a fee equal to the balance can still be paid, and a single wei more is
  // refused. A comparison in doubles could not tell the two apart.
  EXPECT_EQ(tokens->createComputeFeeArgsFromEthAndBalance(wei, balance).errorCode,
            ComputeFeeErrorCode::Success);
  EXPECT_EQ(tokens->createComputeFeeArgsFromEthAndBalance(wei + 1, balance).errorCode,
            ComputeFeeErrorCode::Balance);
  // A wallet the service does not know has a zero balance instead of an error.
  EXPECT_TRUE(
      isZero(tokens->getWalletBalanceForChain("0x00000000000000000000000000000000000000b7", 10)));
  // The same amount as 21000 gas at 1.5 gwei, given directly in wei.
  const auto computed = tokens->createComputeFeeArgsFromEthAndBalance(31500000000000ULL, balance);
  EXPECT_EQ(computed.ethCurrency->getAmount(), 0.0000315);
  // The priced fee's JSON carries its exact text beside "amount".
  EXPECT_EQ(community_tokens::toJson(computed)["ethFee"].dump(),
            R"({"amount":3.15e-05,"amountText":"0.0000315","symbol":"ETH","displayDecimals":4,)"
            R"("stripTrailingZeroes":false})");
  // 2^53 + 1 wei: the double is off by one wei, the text is not.
  EXPECT_EQ(
      tokens->createComputeFeeArgsFromEthAndBalance(codecs::UInt256(9007199254740993ULL), balance)
          .ethCurrency->getAmountText(),
      "0.009007199254740993");
  EXPECT_EQ(computed.ethCurrency->getDisplayDecimals(), 4);
  EXPECT_EQ(computed.fiatCurrency->getDisplayDecimals(), 2);
  const auto error = tokens->createComputeFeeArgsWithError("status 403 Forbidden");
  EXPECT_EQ(error.errorCode, ComputeFeeErrorCode::Infura);
  EXPECT_EQ(error.ethCurrency->getDisplayDecimals(), 1);
  EXPECT_EQ(error.fiatCurrency->getDisplayDecimals(), 1);
  // Cuts the text at its last comma, which leaves only the final member. It checks that
  // contractUniqueKey is written last and is present even when empty.
  EXPECT_EQ(community_tokens::toJson(error).dump().substr(
                community_tokens::toJson(error).dump().rfind(',')),
            R"(,"contractUniqueKey":""})");
}

}  // namespace
}  // namespace velkor::wallet_account::test
