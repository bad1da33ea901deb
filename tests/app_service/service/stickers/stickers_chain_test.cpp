// The sticker service on local chain 1: the market with its pending packs,
// installing, recents, a sticker message, and buying a pack with VLK.
#include <libvelkor.h>

#include <sstream>

#include "app_service/service/chat/chat_events.h"
#include "app_service/service/ens/utils.h"
#include "app_service/service/ens_stickers_fixture.h"
#include "codecs/uint256.h"

namespace velkor::wallet_account::test {
namespace {

// The event recorders are members, so they are in place before a test body runs and cannot miss
// what the first load announces.
class StickersOnChainsTest : public EnsStickersOnChainsTest {
 protected:
  // Starts the service and waits for its first market load.
  void loadMarket() {
    stickers_->init();
    // Waiting for either outcome lets a failed load end at once and not after the full minute. The
    // assertion that follows leaves only this helper; the calling test goes on.
    ASSERT_TRUE(velkor::test::waitFor([&] { return !loaded_.empty() || !failed_.empty(); }, 60000));
    ASSERT_TRUE(failed_.empty());
  }
  // The first market pack whose price is (or is not) zero.
  std::string packWithPrice(bool free) {
    for (const auto& [id, pack] : stickers_->marketStickerPacks()) {
      // Comparing two booleans covers both uses: true picks a pack priced 0, false one that costs
      // something.
      if ((pack.price == 0) == free) return id;
    }
    // No match gives an empty id, which callers check before they use it.
    return "";
  }
  // Creates a random account through the backend library and returns its public key, to serve as a
  // chat partner. The derivation path asked for and the one read back must be the same text.
  static std::string newChatKey() {
    std::string request = Json{{"n", 1},
                               {"mnemonicPhraseLength", 12},
                               {"bip39Passphrase", ""},
                               {"paths", Json::array({"m/43'/60'/1581'/0'/0"})}}
                              .dump();
    // The library takes a non-const char pointer, which is why the request is kept in a modifiable
    // string.
    char* answer = MultiAccountGenerateAndDeriveAddresses(request.data());
    // A missing answer is parsed as "null" and a malformed one does not throw here; either way the
    // at(0) below throws.
    const Json generated = Json::parse(answer == nullptr ? "null" : answer, nullptr, false);
    // The buffer is handed back only after parsing, since the parsed value holds its own copy of
    // the text.
    Free(answer);
    return generated.at(0).at("derived").at("m/43'/60'/1581'/0'/0").at("publicKey");
  }
  // Waits up to a minute and returns the newest event, or null after a timeout, so callers check
  // the result. Events already recorded satisfy it at once: clear the list before waiting for a
  // further one.
  template <typename T>
  std::shared_ptr<const T> waitForOne(std::vector<std::shared_ptr<const T>>& events) {
    EXPECT_TRUE(velkor::test::waitFor([&] { return !events.empty(); }, 60000));
    return events.empty() ? nullptr : events.back();
  }

  velkor::test::Recorded<decltype(stickers::kEventStickerPackLoaded)>& announced_ =
      record(stickers::kEventStickerPackLoaded);
  velkor::test::Recorded<decltype(stickers::kEventAllStickerPacksLoaded)>& loaded_ =
      record(stickers::kEventAllStickerPacksLoaded);
  velkor::test::Recorded<decltype(stickers::kEventAllStickerPacksLoadFailed)>& failed_ =
      record(stickers::kEventAllStickerPacksLoadFailed);
};

// A pack as the backend would list it, with no stickers. The price is passed as text, so a test
// can also hand in one that does not read.
Json packJson(const std::string& id, const char* price) {
  return Json{{"id", id},
              {"name", "P" + id},
              {"author", "A"},
              {"price", price},
              {"preview", ""},
              {"thumbnail", ""},
              {"stickers", Json::array()},
              {"duduve", 0}};
}

// Of the market's five entries, "5" comes twice and "9" has an unreadable price, so 5, 6 and 8 are
// announced. The pending "5" is already known and adds nothing; the pending "77" makes the fourth
// event.
TEST_F(StickersOnChainsTest, MarketMergesPendingPacksAndAnnouncesEachPackOnce) {
  startWallet();
  Json odd = packJson("8", "1");
  odd["duduve"] = 9;
  // Both answers must be in place before loadMarket(), because init() starts the load that uses
  // them up.
  answerNext("stickers_market", Json::array({packJson("5", "1"), packJson("6", "2"),
                                             packJson("5", "3"), packJson("9", "12a"), odd}));
  answerNext("stickers_pending", Json{{"5", packJson("5", "1")}, {"77", packJson("70", "4")}});
  loadMarket();
  ASSERT_EQ(announced_.size(), 4u);
  const auto& market = stickers_->marketStickerPacks();
  EXPECT_EQ(market.at("8").duduve, codecs::StickerPackDuduve::Unknown);  // still on the market
  EXPECT_EQ(market.at("5").price, 3);  // the later of two packs with one id
  EXPECT_FALSE(market.contains("9"));  // a pack that does not read is left out
  // The pending pack comes after those of the market, so it is the last event.
  const auto pending = announced_.back();
  EXPECT_TRUE(pending->isPending);
  EXPECT_FALSE(pending->isBought);
  // The pack's own id is 70, although the pending list files it under 77. The event carries the
  // first, the map uses the second.
  EXPECT_EQ(pending->stickerPack.id, "70");
  EXPECT_TRUE(market.contains("77"));  // under its member name

  // A second load of the same market announces nothing new; a pending list
  // that fails still ends the load.
  announced_.clear();
  // Without this the wait below would be satisfied by the first load's event.
  loaded_.clear();
  answerNext("stickers_market", Json::array({packJson("5", "1")}));
  failNext("stickers_pending");
  stickers_->obtainMarketStickerPacks();
  ASSERT_TRUE(velkor::test::waitFor([&] { return !loaded_.empty(); }, 60000));
  EXPECT_TRUE(announced_.empty());
  EXPECT_TRUE(logs_.contains("Error loading pending sticker packs"));

  // A failed market keeps what was loaded.
  failNext("stickers_market");
  stickers_->obtainMarketStickerPacks();
  ASSERT_TRUE(velkor::test::waitFor([&] { return !failed_.empty(); }, 60000));
  // The four are 5, 6, 8 and 77. The second load listed only pack 5 and removed none of the
  // others, so a load adds and updates but does not take away.
  EXPECT_EQ(stickers_->marketStickerPacks().size(), 4u);
}

// Follows one free pack through install, use in a message and uninstall. The steps build on each
// other: the sticker sent comes from the installed pack, and the recent list is read after that
// message.
TEST_F(StickersOnChainsTest, InstallRecentsAndAStickerMessage) {
  startWallet();
  loadMarket();
  EXPECT_EQ(announced_.size(), 3u);  // the three packs of the local market
  const std::string free = packWithPrice(true);
  ASSERT_FALSE(free.empty());
  auto& installed = record(stickers::kEventStickerPackInstalled);
  auto& installedLoaded = record(stickers::kEventLoadInstalledStickerPacksDone);
  auto& recentLoaded = record(stickers::kEventLoadRecentStickersDone);

  // A pack the market never announced is not installed; a known one is.
  clearCalls();
  stickers_->installStickerPack("999");
  stickers_->installStickerPack(free);
  const auto done = waitForOne<stickers::StickerPackInstalledArgs>(installed);
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->packId, free);
  // One call in the list shows that "999" never reached the backend. The arguments are the chain
  // id 1 and the pack id.
  EXPECT_EQ(rpcCalls("stickers_install"), (std::vector<Json>{Json::array({1, free})}));
  EXPECT_EQ(stickers_->getNumInstalledStickerPacks(), 1);
  stickers_->asyncLoadInstalledStickerPacks();
  const auto packs = waitForOne<stickers::StickerPacksArgs>(installedLoaded);
  ASSERT_NE(packs, nullptr);
  // Asserted before the at() calls below, which would throw if the pack or its first sticker were
  // absent.
  ASSERT_TRUE(packs->packs.contains(free));
  const auto sticker = packs->packs.at(free).stickers.at(0);

  // A sticker message: the fixed text, content type 2, the pack as a number.
  const std::string peer = newChatKey();
  auto& sent = record(chat::kEventMessageSendingSuccess);
  stickers_->sendSticker(peer, "", sticker, "me.eth");
  // Checked without waiting, so the success event must have been sent by the time sendSticker()
  // returns.
  EXPECT_EQ(sent.size(), 1u);
  const Json message = rpcCalls("zuvoext_sendChatMessage").back().at(0);
  EXPECT_EQ(message.at("text"), "Update to latest version to see a nice sticker here!");
  EXPECT_EQ(message.at("contentType"), 2);
  // The message carries the pack id as a number, while the recent list below gets it as text. An
  // id that is not decimal could not be converted here.
  EXPECT_EQ(message.at("sticker"), (Json{{"hash", sticker.hash}, {"pack", std::stoll(free)}}));
  EXPECT_EQ(message.at("ensName"), "me.eth");
  EXPECT_EQ(rpcCalls("stickers_addRecent").back(), Json::array({free, sticker.hash}));
  stickers_->asyncLoadRecentStickers();
  const auto recent = waitForOne<stickers::StickersArgs>(recentLoaded);
  ASSERT_NE(recent, nullptr);
  ASSERT_FALSE(recent->stickers.empty());
  EXPECT_EQ(recent->stickers[0].hash, sticker.hash);

  // A send that fails is announced as any failed message is.
  auto& sendFailed = record(chat::kEventMessageSendingFailed);
  failNext("zuvoext_sendChatMessage");
  stickers_->sendSticker(peer, "", sticker, "");
  EXPECT_EQ(sendFailed.size(), 1u);

  // Uninstalling announces nothing; the next load still carries the pack.
  stickers_->uninstallStickerPack(free);
  // The count drops as soon as uninstalling returns, so it can differ from what the next load of
  // installed packs contains.
  EXPECT_EQ(stickers_->getNumInstalledStickerPacks(), 0);
  // The earlier load left its event here, and waitForOne() would return that one at once.
  installedLoaded.clear();
  stickers_->asyncLoadInstalledStickerPacks();
  const auto after = waitForOne<stickers::StickerPacksArgs>(installedLoaded);
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->packs.contains(free));

  // A load the backend refuses ends in its failed event.
  auto& recentFailed = record(stickers::kEventLoadRecentStickersFailed);
  auto& installedFailed = record(stickers::kEventLoadInstalledStickerPacksFailed);
  // Each failure is set just before the load it is meant for, as it applies to the next call of
  // that method.
  failNext("stickers_recent");
  stickers_->asyncLoadRecentStickers();
  EXPECT_TRUE(velkor::test::waitFor([&] { return recentFailed.size() == 1; }, 60000));
  failNext("stickers_installed");
  stickers_->asyncLoadInstalledStickerPacks();
  EXPECT_TRUE(velkor::test::waitFor([&] { return installedFailed.size() == 1; }, 60000));
}

// Goes through a purchase in the order a user would: estimate, two refused attempts, the accepted
// one, its confirmation and the install. The balance is compared exactly at both ends.
TEST_F(StickersOnChainsTest, BuyingAPackSpendsItsPriceExactlyAndIsConfirmed) {
  fund(1, walletAddress_, "ETH", "1");
  // The last of the 18 decimals is set on purpose: a balance passed through a floating-point
  // number would lose it.
  fund(1, walletAddress_, "VLK", "100.000000000000000001");
  startWallet();
  loadMarket();
  const std::string paid = packWithPrice(false);
  ASSERT_FALSE(paid.empty());
  const codecs::UInt256 price = stickers_->marketStickerPacks().at(paid).price;
  EXPECT_EQ(stickers_->getVLKBalance(), "100.000000000000000001");
  // An address is "0x" followed by 40 hex digits, 42 characters in all.
  EXPECT_EQ(stickers_->getStickerMarketAddress().size(), 42u);

  auto& estimated = record(stickers::kEventStickerGasEstimated);
  stickers_->estimate(paid, walletAddress_, "", "req-1");
  const auto gas = waitForOne<stickers::StickerGasEstimatedArgs>(estimated);
  ASSERT_NE(gas, nullptr);
  EXPECT_EQ(gas->uuid, "req-1");
  // Being above the 21000 of a plain transfer plus the margin, and not equal to the default, shows
  // that a real estimate came back and not the fallback.
  EXPECT_GT(gas->estimate, 21000 + stickers::kBuyGasMargin);
  EXPECT_NE(gas->estimate, stickers::kDefaultBuyGas);

  // A refused purchase returns false with the error text in the place where a successful one
  // returns its hash.
  const auto [refused, refusedOk] = stickers_->buy(
      paid, walletAddress_, std::to_string(gas->estimate), "", "2", "40", "not the password", true);
  EXPECT_FALSE(refusedOk);
  EXPECT_EQ(refused, "could not decrypt key with given password");
  // The password is right this time, so the short address alone is what stops the purchase.
  const auto [invalid, invalidOk] =
      stickers_->buy(paid, "0x12", "100000", "", "2", "40", kProfilePassword, true);
  EXPECT_FALSE(invalidOk);
  EXPECT_EQ(invalid, "from_addr is not a valid ETH address");
  // Neither refused attempt may leave a pending transaction behind.
  EXPECT_TRUE(transactions_->getPendingTransactions().empty());

  const auto [hash, ok] = stickers_->buy(paid, walletAddress_, std::to_string(gas->estimate), "",
                                         "2", "40", kProfilePassword, true);
  ASSERT_TRUE(ok) << hash;
  ASSERT_EQ(transactions_->getPendingTransactions().size(), 1u);
  EXPECT_EQ(transactions_->getPendingTransactions()[0]->typeValue, "BuyStickerPack");
  // The pack id travels with the pending transaction, so that the outcome can later be matched to
  // its pack.
  EXPECT_EQ(transactions_->getPendingTransactions()[0]->additionalData, paid);
  // Recording has to start before the transaction is mined, because the confirmation is expected
  // as soon as mine() returns.
  auto& confirmed = record(stickers::kEventStickerTransactionConfirmed);
  ASSERT_TRUE(mine(hash, transaction::PendingTransactionType::BuyStickerPack, paid, 1));
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0]->packID, paid);
  EXPECT_EQ(stickers_->marketStickerPacks().at(paid).duduve, codecs::StickerPackDuduve::Purchased);

  // The price left the balance to the last unit.
  const codecs::UInt256 start("100000000000000000001");
  // hex2Token() takes hexadecimal text, so the remainder is written in base 16 first and then
  // shown with 18 decimals.
  const std::string expected = ens::EnsUtils::hex2Token(
      [&] {
        std::ostringstream hex;
        hex << std::hex << (start - price);
        return hex.str();
      }(),
      18);
  EXPECT_EQ(stickers_->getVLKBalance(), expected);
  stickers_->installStickerPack(paid);
  auto& installed = record(stickers::kEventStickerPackInstalled);
  EXPECT_NE(waitForOne<stickers::StickerPackInstalledArgs>(installed), nullptr);
}

// A purchase that fails on the chain must release the pack: it is Available again and the whole
// balance of 100 is still there.
TEST_F(StickersOnChainsTest, ARevertedPurchaseMakesThePackAvailableAgain) {
  fund(1, walletAddress_, "ETH", "1");
  fund(1, walletAddress_, "VLK", "100");
  startWallet();
  loadMarket();
  const std::string paid = packWithPrice(false);
  ASSERT_FALSE(paid.empty());
  // Must be set before buying, since it makes the next stickers_buy transaction revert.
  VelkorTestRevertNext("stickers_buy");
  const auto [hash, ok] =
      stickers_->buy(paid, walletAddress_, "300000", "", "2", "40", kProfilePassword, true);
  // Buying still succeeds at this point. Sending worked, and the revert is known only once the
  // transaction is mined, when mine() returns false.
  ASSERT_TRUE(ok) << hash;
  auto& reverted = record(stickers::kEventStickerTransactionReverted);
  EXPECT_FALSE(mine(hash, transaction::PendingTransactionType::BuyStickerPack, paid, 1));
  ASSERT_EQ(reverted.size(), 1u);
  EXPECT_EQ(reverted[0]->transactionType, "BuyStickerPack");
  EXPECT_EQ(stickers_->marketStickerPacks().at(paid).duduve, codecs::StickerPackDuduve::Available);
  EXPECT_EQ(stickers_->getVLKBalance(), "100");

  // An outcome for a pack found nowhere is logged and announces nothing.
  stickers_->confirmTransaction("BuyStickerPack", "4242", "0x1");
  EXPECT_TRUE(logs_.contains("Error confirming sticker transaction"));
}

// The margin is 1000, so 100000 becomes 101000. A reply that is not a number counts as 0 and gives
// 1000, whereas a failed call gives the fallback of 325000 without a margin.
TEST_F(StickersOnChainsTest, EstimateAddsItsMarginOrFallsBack) {
  startWallet();
  auto& estimated = record(stickers::kEventStickerGasEstimated);
  struct Case {
    const char* uuid;
    // As null marks a failing backend, this table cannot express a backend that really answers
    // null.
    Json reply;  // null: the backend fails
    std::int64_t estimate;
  };
  const Case cases[] = {{"a", 100000, 101000},
                        {"b", nullptr, 325000},
                        {"c", "12", 1000},
                        // The margin would carry it past 64 bits: the fallback.
                        {"e", 9223372036854775807LL, 325000}};
  for (const auto& c : cases) {
    // Each round needs an empty list, or waitForOne() would return the previous case's answer.
    estimated.clear();
    if (c.reply.is_null())
      failNext("stickers_buyEstimate");
    else
      answerNext("stickers_buyEstimate", c.reply);
    stickers_->estimate("1", walletAddress_, "ignored", c.uuid);
    const auto answer = waitForOne<stickers::StickerGasEstimatedArgs>(estimated);
    ASSERT_NE(answer, nullptr) << c.uuid;
    EXPECT_EQ(answer->estimate, c.estimate) << c.uuid;
    // The uuid comes back unchanged, which lets a caller match an answer to its request, even when
    // the answer is the fallback.
    EXPECT_EQ(answer->uuid, c.uuid);
  }
  // An address that does not read never reaches the backend.
  estimated.clear();
  clearCalls();
  stickers_->estimate("1", "0xnope", "", "d");
  // An answer still arrives for the unreadable address, so a caller waiting for this uuid is not
  // left hanging.
  const auto bad = waitForOne<stickers::StickerGasEstimatedArgs>(estimated);
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->estimate, 325000);
  EXPECT_TRUE(rpcCalls("stickers_buyEstimate").empty());
}

}  // namespace
}  // namespace velkor::wallet_account::test
