// The stickers module on local chain 1: loading, the market reaching the
// pack list, and buying a pack through one authentication answer: cancelled,
// refused, sent, pending, confirmed (one install) or reverted.
#include <iostream>
#include <sstream>

#include "app/modules/main/stickers/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/ens/utils.h"
#include "app_service/service/ens_stickers_fixture.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::wallet_account::test {
namespace {

using stickers_module::StickersModule;

// What QML hears of the view's purchase and install signals.
class Heard : public qml::Bridged<Heard> {
 public:
  static const qml::BridgedType<Heard>& bridgedType() {
    using B = qml::BridgedType<Heard>;
    // Built once, on the first call, and shared by all instances. The slot names here have to
    // agree with the signatures used in of(), since connections are made by text.
    static const B type{
        "Heard",
        qml::QObject::staticMetaObject(),
        {},
        {B::slot("onSent", &Heard::onSent), B::slot("onCompleted", &Heard::onCompleted),
         B::slot("onInstalled", &Heard::onInstalled)},
        {}};
    return type;
  }
  // Direct connections run the slots inside the emit, so a test can read the vectors as soon as
  // the call that raised the signal returns. The caller has to keep the returned pointer, as it
  // owns the receiver.
  static std::shared_ptr<Heard> of(const qml::QObject& view) {
    auto heard = qml::makeBridged<Heard>();
    qml::signalConnect(view, "transactionWasSent(QString)", *heard, "onSent(QString)",
                       qml::ConnectionType::Direct);
    qml::signalConnect(view, "transactionCompleted(bool,QString,QString,QString)", *heard,
                       "onCompleted(bool,QString,QString,QString)", qml::ConnectionType::Direct);
    qml::signalConnect(view, "stickerPackInstalled(QString)", *heard, "onInstalled(QString)",
                       qml::ConnectionType::Direct);
    return heard;
  }
  void onSent(std::string text) { sent.push_back(std::move(text)); }
  void onCompleted(bool success, std::string hash, std::string packId, std::string type) {
    // Flattens one completion into a single comparable line, for example "true 0xhash 7
    // BuyStickerPack".
    completed.push_back((success ? "true " : "false ") + hash + " " + packId + " " + type);
  }
  void onInstalled(std::string packId) { installed.push_back(std::move(packId)); }
  // Takes the oldest text out of the list, so a later sent.empty() means that nothing new arrived.
  // With no text it returns a marker, because front() on an empty vector is undefined and the
  // marker reads well in a failed comparison.
  std::string takeSent() {
    if (sent.empty()) return "<nothing>";
    std::string first = sent.front();
    sent.erase(sent.begin());
    return first;
  }

  std::vector<std::string> sent;
  std::vector<std::string> completed;
  std::vector<std::string> installed;
};

// The main module as the stickers module sees it.
class LoadReports final : public main_module::MainInterface {
 public:
  void stickersDidLoad() override { ++reports; }
  int reports = 0;
};

// Builds the module on first use, so that a test can fund accounts and start the wallet before the
// module loads.
class StickersModuleOnChainsTest : public EnsStickersOnChainsTest {
 protected:
  void TearDown() override {
    // The module is built from the base's services, so it has to stop listening and be destroyed
    // before the base takes those down.
    if (module_) module_->dispose();
    module_.reset();
    EnsStickersOnChainsTest::TearDown();
  }
  StickersModule& module() {
    if (!module_) {
      module_ = std::make_unique<StickersModule>(main_, events_, *stickers_, *settings_, *service_,
                                                 *network_, *tokens_);
      // Runs once per test, as later calls return the module already built; the load test relies
      // on this when it expects a single report.
      module_->load();
    }
    return *module_;
  }
  Heard& heard() {
    // Signals emitted before the first call are not recorded, so the purchase tests take their
    // references to the lists before they start buying.
    if (!heard_) heard_ = Heard::of(module().view());
    return *heard_;
  }
  // Starts the service's market load and waits for the view to hold it.
  void loadMarket() {
    // The module has to exist before init(), so that it is already listening when the service
    // starts to load the market.
    module();
    stickers_->init();
    // On a timeout this ASSERT leaves only the helper and not the calling test, which goes on with
    // whatever rows there are.
    ASSERT_TRUE(velkor::test::waitFor([&] { return module().view().getAllPacksLoaded(); }, 60000));
  }
  // The first pack with a price, or an empty string if there is none; callers assert that it is
  // not empty before they buy.
  std::string paidPack() {
    for (const auto& row : module().view().stickerPacks().rows()) {
      if (row.pack.price != 0) return row.pack.id;
    }
    return "";
  }
  const stickers_module::StickerPackList::Row& row(const std::string& packId) {
    auto& list = module().view().stickerPacks();
    // A negative index would become a huge size_t, for which at() throws std::out_of_range instead
    // of reading outside the rows.
    return list.rows().at(static_cast<std::size_t>(list.findIndexById(packId, false)));
  }
  // Plays the authentication popup's reply. The default id is the one the module puts in its own
  // request; an empty password stands for a cancelled popup.
  void answer(const std::string& password,
              const std::string& id = "StickersSection-TransactionModule") {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->uniqueIdentifier = id;
    args->password = password;
    events_.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  }
  // Goes through the slot, as QML does. This only raises the authentication request; stickers_buy
  // is not called until answer() delivers a password.
  void startPurchase(const std::string& packId) {
    callSlot(module().view(), "authenticateAndBuy", packId, walletAddress_, "300000", "", "2", "40",
             true);
  }

  LoadReports main_;
  std::unique_ptr<StickersModule> module_;
  std::shared_ptr<Heard> heard_;
  // Recording starts while the fixture is constructed, so no request can be missed. The base part
  // is complete by then, which makes record() usable in a member initialiser.
  velkor::test::Recorded<decltype(mondrel_popup::kSharedMondreModuleAuthenticateUser)>& asked_ =
      record(mondrel_popup::kSharedMondreModuleAuthenticateUser);
};

TEST_F(StickersModuleOnChainsTest, LoadsOnceAndTheMarketFillsThePackList) {
  startWallet();
  auto& view = module().view();
  EXPECT_EQ(main_.reports, 1);
  EXPECT_TRUE(module().isLoaded());
  EXPECT_EQ(module().controller().handlerCount(), 10u);
  // 42 characters are "0x" and the 40 hex digits of a 20-byte address.
  EXPECT_EQ(view.getStickersMarketAddress().size(), 42u);
  EXPECT_EQ(view.getSigningPhrase().stringVal(), settings_->getSigningPhrase());
  EXPECT_EQ(callSlot(view, "getChainIdForStickers").intVal(), 1);
  EXPECT_EQ(callSlot(view, "getWalletDefaultAddress").stringVal(), walletAddress_);
  const Json token = Json::parse(callSlot(view, "getVelkorToken").stringVal());
  EXPECT_EQ(token.at("symbol"), "VLK");
  EXPECT_EQ(token.at("address").get<std::string>().size(), 42u);

  loadMarket();
  const auto& rows = view.stickerPacks().rows();
  // The loop below walks only the view's rows, so a pack that never reached the view would go
  // unnoticed without this comparison of sizes.
  ASSERT_EQ(rows.size(), stickers_->marketStickerPacks().size());
  for (const auto& row : rows) {
    const auto& pack = stickers_->marketStickerPacks().at(row.pack.id);
    EXPECT_EQ(row.pack.price, pack.price) << row.pack.id;
    EXPECT_EQ(row.stickers->rowCount(qml::QModelIndex()), static_cast<int>(pack.stickers.size()));
  }

  // The module leaves one operation to the base.
  try {
    module().loadRecentStickers();
    // Reached only if the call returns normally. An exception of another type is not caught here
    // and fails the test too.
    ADD_FAILURE() << "loadRecentStickers did not fail";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "No implementation available");
  }

  // At its end the module hears nothing more.
  module().dispose();
  // module_ is still set, so TearDown calls dispose() a second time; dispose() has to bear that.
  EXPECT_EQ(module().controller().handlerCount(), 0u);
}

TEST_F(StickersModuleOnChainsTest, InstallRecentsSendAndUninstall) {
  startWallet();
  loadMarket();
  std::string free;
  for (const auto& row : module().view().stickerPacks().rows()) {
    // There is no break, so the last free pack is the one used.
    if (row.pack.price == 0) free = row.pack.id;
  }
  ASSERT_FALSE(free.empty());
  auto& view = module().view();
  callSlot(view, "install", free);
  ASSERT_TRUE(velkor::test::waitFor([&] { return heard().installed.size() == 1; }, 60000));
  EXPECT_TRUE(row(free).installed);
  EXPECT_EQ(callSlot(view, "getNumInstalledStickerPacks").intVal(), 1);

  // A sticker to a chat goes without its url, under the preferred name.
  const auto& sticker = row(free).pack.stickers.at(0);
  global::GlobalSingleton::userProfile().setPreferredName("me.velkor.eth");
  // Drops the calls made so far, so that the single message counted below can only come from this
  // send.
  clearCalls();
  view.send("0x04aa", sticker.getHash(), "", free, sticker.getURL());
  ASSERT_EQ(rpcCalls("zuvoext_sendChatMessage").size(), 1u);
  // Each recorded call is the array of its parameters; the message is the first of them.
  const Json message = rpcCalls("zuvoext_sendChatMessage").back().at(0);
  EXPECT_EQ(message.at("ensName"), "me.velkor.eth");
  EXPECT_EQ(message.at("sticker").at("hash"), sticker.getHash());
  ASSERT_EQ(view.recentStickers().stickers().size(), 1u);

  // Recents from the backend: known hashes are skipped.
  auto& recentDone = record(stickers::kEventLoadRecentStickersDone);
  callSlot(view, "getRecentStickers");
  ASSERT_TRUE(velkor::test::waitFor([&] { return !recentDone.empty(); }, 60000));
  EXPECT_EQ(view.recentStickers().stickers().size(), 1u);

  view.uninstall(free);
  // The only recent sticker came from this pack, so removing the pack empties the list.
  EXPECT_TRUE(view.recentStickers().stickers().empty());
  EXPECT_FALSE(row(free).installed);
  EXPECT_EQ(callSlot(view, "getNumInstalledStickerPacks").intVal(), 0);
}

TEST_F(StickersModuleOnChainsTest, APurchaseAfterOneAnswerIsPendingThenInstalled) {
  fund(1, walletAddress_, "ETH", "1");
  // With 18 decimals this is 100 * 10^18 + 1 units, 21 significant digits. A double holds about
  // 17, so a detour through floating point would lose the final 1 and fail the balance checks.
  fund(1, walletAddress_, "VLK", "100.000000000000000001");
  startWallet();
  loadMarket();
  const std::string paid = paidPack();
  ASSERT_FALSE(paid.empty());
  // Copied before the purchase, for the balance computed at the end.
  const codecs::UInt256 price = row(paid).pack.price;
  EXPECT_EQ(callSlot(module().view(), "getVLKBalance").stringVal(), "100.000000000000000001");
  auto& sent = heard().sent;
  auto& completed = heard().completed;

  startPurchase(paid);
  ASSERT_EQ(asked_.size(), 1u);
  const auto request = asked_.back();
  EXPECT_EQ(request->uniqueIdentifier, "StickersSection-TransactionModule");
  EXPECT_EQ(request->keyUid, "");
  EXPECT_TRUE(sent.empty());

  // Cancelled: no call, the purchase waits for another answer.
  clearCalls();
  answer("");
  EXPECT_EQ(heard().takeSent(), R"({"success":false,"error":"cancelled"})");
  EXPECT_TRUE(module().pendingPurchase().has_value());
  // Answers for other requesters, also in another case, are not ours.
  answer(kProfilePassword, "EnsSection-TransactionModule");
  answer(kProfilePassword, "stickersSection-TransactionModule");
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(rpcCalls("stickers_buy").empty());
  EXPECT_TRUE(module().pendingPurchase().has_value());

  // A wrong password is said so; nothing is pending.
  answer("not the password");
  // A refusal carries its text under "result", whereas a cancelled answer carries it under
  // "error".
  EXPECT_EQ(heard().takeSent(),
            R"({"success":false,"result":"could not decrypt key with given password"})");
  EXPECT_FALSE(row(paid).pending);
  EXPECT_TRUE(transactions_->getPendingTransactions().empty());

  startPurchase(paid);
  // Clears the calls of the earlier attempts, so that the count of one below belongs to this
  // purchase.
  clearCalls();
  answer(kProfilePassword);
  ASSERT_EQ(rpcCalls("stickers_buy").size(), 1u);
  // No wait is needed: the buying call and the signal have both happened by the time answer()
  // returns.
  ASSERT_EQ(sent.size(), 1u);
  const Json result = Json::parse(heard().takeSent());
  EXPECT_EQ(result.at("success"), true);
  const std::string hash = result.at("result");
  // The hash QML receives has to be the one the transaction service tracks, as the later outcome
  // is matched to the purchase by it.
  EXPECT_EQ(hash, transactions_->getPendingTransactions().back()->txHash);
  EXPECT_TRUE(row(paid).pending);
  EXPECT_FALSE(row(paid).installed);

  // A repeated answer buys nothing.
  answer(kProfilePassword);
  EXPECT_EQ(rpcCalls("stickers_buy").size(), 1u);
  EXPECT_TRUE(sent.empty());

  // Settles the transaction and returns whether it succeeded; the type, pack id and chain say
  // which pending entry is meant.
  ASSERT_TRUE(mine(hash, transaction::PendingTransactionType::BuyStickerPack, paid, 1));
  EXPECT_EQ(completed, (std::vector<std::string>{"true " + hash + " " + paid + " BuyStickerPack"}));
  EXPECT_TRUE(row(paid).installed);
  EXPECT_FALSE(row(paid).pending);
  // The row shows installed at once; the backend's install runs in the
  // background.
  EXPECT_TRUE(velkor::test::waitFor([&] { return !rpcCalls("stickers_install").empty(); }, 10000));
  // Comparing the whole list proves both the parameters, chain 1 and the pack id, and that there
  // was one install only.
  EXPECT_EQ(rpcCalls("stickers_install"), (std::vector<Json>{Json::array({1, paid})}));

  // The price left the balance to the last unit.
  std::ostringstream hex;
  // Computed in whole units. A price of 10 tokens, 10^19 units, would leave 90000000000000000001
  // units, shown as 90.000000000000000001.
  hex << std::hex << (codecs::UInt256("100000000000000000001") - price);
  EXPECT_EQ(callSlot(module().view(), "getVLKBalance").stringVal(),
            ens::EnsUtils::hex2Token(hex.str(), 18));
  // The password went to the signing call only.
  EXPECT_FALSE(logs_.contains(kProfilePassword));
  EXPECT_FALSE(logs_.contains("not the password"));
}

TEST_F(StickersModuleOnChainsTest, ARevertedPurchaseResetsTheRowAndInstallsNothing) {
  fund(1, walletAddress_, "ETH", "1");
  fund(1, walletAddress_, "VLK", "100");
  startWallet();
  loadMarket();
  const std::string paid = paidPack();
  ASSERT_FALSE(paid.empty());
  auto& completed = heard().completed;
  // Has to be armed before the answer that sends the purchase. The transaction is still sent and
  // pending, and fails only when it is mined.
  VelkorTestRevertNext("stickers_buy");
  startPurchase(paid);
  answer(kProfilePassword);
  ASSERT_TRUE(row(paid).pending);
  const std::string hash = transactions_->getPendingTransactions().back()->txHash;
  // From here on a recorded stickers_install could only be a consequence of the reverted
  // transaction.
  clearCalls();
  EXPECT_FALSE(mine(hash, transaction::PendingTransactionType::BuyStickerPack, paid, 1));
  EXPECT_EQ(completed,
            (std::vector<std::string>{"false " + hash + " " + paid + " BuyStickerPack"}));
  EXPECT_FALSE(row(paid).pending);
  EXPECT_FALSE(row(paid).installed);
  EXPECT_TRUE(rpcCalls("stickers_install").empty());
  // The revert undoes the token transfer and gas is paid in ETH, so the VLK balance is whole
  // again.
  EXPECT_EQ(callSlot(module().view(), "getVLKBalance").stringVal(), "100");
}

TEST_F(StickersModuleOnChainsTest, FeeAndFiatTexts) {
  startWallet();
  auto& view = module().view();
  // The capture covers just the next call, so the exact comparison sees that call's message and no
  // other output.
  testing::internal::CaptureStdout();
  EXPECT_EQ(callSlot(view, "getGasEthValue", "20", "abc").stringVal(), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "an error occurred parsing gas limit, methodName=getGasEthValue\n");
  // Leading digits count and the letters after them are dropped. 20 gwei * 21000 gas = 420000
  // gwei, which is 0.00042 ETH, written with 18 decimals.
  EXPECT_EQ(callSlot(view, "getGasEthValue", "20", "21000abc").stringVal(), "0.000420000000000000");
  // A negative gas price counts as zero and gives no negative fee.
  EXPECT_EQ(callSlot(view, "getGasEthValue", "-3", "21000").stringVal(), "0.000000000000000000");
  // An empty argument asks no price.
  clearCalls();
  // Each tuple leaves a different argument empty, so each one is shown to be enough to skip the
  // price request.
  for (const auto& [balance, crypto, fiat] :
       {std::tuple{"", "ETH", "USD"}, {"1", "", "USD"}, {"1", "ETH", ""}}) {
    EXPECT_EQ(callSlot(view, "getFiatValue", balance, crypto, fiat).stringVal(), "0.00");
  }
  EXPECT_TRUE(rpcCalls("wallet_fetchPrices").empty());
  EXPECT_EQ(callSlot(view, "getCurrentCurrency").stringVal(), "USD");
}

}  // namespace
}  // namespace velkor::wallet_account::test
