/*
 * Connects the sticker screen in QML with the sticker module. Slots either go straight to the
 * module's interface or run here first, where the view keeps two lists, the loading flags and two
 * strings for the screen. Results come back through methods that change a list or flag and then
 * emit the matching signal, so a handler that reads a property at once sees the new state. The
 * lists are created with the view and stay the same objects; only their contents change.
 */
#include "app/modules/main/stickers/view.h"

#include "qml_bridge/logic/forget_read_values.h"

namespace velkor::stickers_module {

// The table is built on the first call and shared by all views. Slots given as &V:: run on this
// class, while those given as &StickersInterface:: are called on the object that delegate()
// returns. The strings are the names QML uses, so renaming one breaks the screens that refer to
// it. A property with a signal as its last argument is read again by bindings when that signal is
// emitted, so code that changes its value has to emit it.
const qml::BridgedType<StickersView>& StickersView::bridgedType() {
  using B = qml::BridgedType<StickersView>;
  using T = qml::QMetaType;
  using V = StickersView;
  // Two signals share the name "transactionCompleted": the bridge emits the
  // one declared last, so every completion carries four values.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kRecentStickersUpdated),
       B::signal(kTransactionWasSent, {{"txResult", T::QString}}),
       B::signal(kTransactionCompleted, {{"success", T::Bool}, {"txHash", T::QString}}),
       B::signal(kGasEstimateReturned, {{"estimate", T::Int}, {"uuid", T::QString}}),
       B::signal(kStickerPacksLoaded), B::signal(kStickerPackInstalled, {{"packId", T::QString}}),
       B::signal(kPacksLoadFailedChanged), B::signal(kInstalledStickerPacksUpdated),
       B::signal(kTransactionCompleted, {{"success", T::Bool},
                                         {"txHash", T::QString},
                                         {"packID", T::QString},
                                         {"trxType", T::QString}})},
      {B::slot("getStickerPackList", &V::getStickerPackList),
       B::slot("getRecentStickerList", &V::getRecentStickerList),
       B::slot("estimate", &StickersInterface::estimate, {"packId", "address", "price", "uuid"}),
       B::slot("authenticateAndBuy", &StickersInterface::authenticateAndBuy,
               {"packId", "address", "gas", "gasPrice", "maxPriorityFeePerGas", "maxFeePerGas",
                "eip1559Enabled"}),
       B::slot("getNumInstalledStickerPacks", &StickersInterface::getNumInstalledStickerPacks),
       B::slot("install", &StickersInterface::installStickerPack, {"packId"}),
       B::slot("resetBuyAttempt", &V::resetBuyAttempt, {"packId"}),
       B::slot("uninstall", &V::uninstall, {"packId"}),
       B::slot("getAllPacksLoaded", &V::getAllPacksLoaded),
       B::slot("getPacksLoadFailed", &V::getPacksLoadFailed),
       B::slot("loadStickers", &V::loadStickers),
       B::slot("getRecentStickers", &StickersInterface::getRecentStickers),
       B::slot("getInstalledStickerPacks", &V::getInstalledStickerPacks),
       B::slot("send", &V::send, {"channelId", "hash", "replyTo", "pack", "url"}),
       B::slot("getSigningPhrase", &V::getSigningPhrase),
       B::slot("getStickersMarketAddress", &V::getStickersMarketAddress),
       B::slot("getVLKBalance", &StickersInterface::getVLKBalance),
       B::slot("getChainIdForStickers", &StickersInterface::getChainIdForStickers),
       B::slot("getWalletDefaultAddress", &StickersInterface::getWalletDefaultAddress),
       B::slot("getCurrentCurrency", &StickersInterface::getCurrentCurrency),
       B::slot("getFiatValue", &StickersInterface::getFiatValue,
               {"cryptoBalance", "cryptoSymbol", "fiatSymbol"}),
       B::slot("getGasEthValue", &StickersInterface::getGasEthValue, {"gweiValue", "gasLimit"}),
       B::slot("getVelkorToken", &StickersInterface::getVelkorToken)},
      {B::property("stickerPacks", T::QVariant, "getStickerPackList"),
       B::property("recent", T::QVariant, "getRecentStickerList", {}, kRecentStickersUpdated),
       B::property("numInstalledStickerPacks", T::Int, "getNumInstalledStickerPacks", {},
                   kInstalledStickerPacksUpdated),
       B::property("packsLoaded", T::Bool, "getAllPacksLoaded", {}, kStickerPacksLoaded),
       B::property("packsLoadFailed", T::Bool, "getPacksLoadFailed", {}, kPacksLoadFailedChanged)}};
  return type;
}

// The constructor does not apply the read setting below, so a view made without this function
// would lack it.
std::shared_ptr<StickersView> StickersView::newView(StickersInterface& delegate) {
  auto view = qml::makeBridged<StickersView>(delegate);
  // The installed-pack count is the backend's, asked at each read.
  qml::keepNoReadValues(*view);
  return view;
}

// Both lists exist from here on, which is why the other methods use them without a null check. The
// recent list starts empty.
StickersView::StickersView(StickersInterface& delegate)
    : delegate_(delegate),
      stickerPacks_(StickerPackList::newStickerPackList(delegate)),
      recentStickers_(StickerList::newStickerList({})) {}

// The strings are stored before the call, so whatever the delegate does in viewDidLoad can already
// read them.
void StickersView::load(const std::string& signingPhrase,
                        const std::string& stickersMarketAddress) {
  signingPhrase_ = signingPhrase;
  stickersMarketAddress_ = stickersMarketAddress;
  delegate_.viewDidLoad();
}

// The flag is set first, so a repeated or nested call returns at once. The lists go before the
// base object, and their pointers are kept, so the references from stickerPacks() and
// recentStickers() still refer to existing objects.
void StickersView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  stickerPacks_->dispose();
  recentStickers_->dispose();
  qml::QObject::dispose();
}

void StickersView::addRecentStickerToList(const StickerItem& sticker) {
  recentStickers_->addStickerToList(sticker);
  emitSignal(kRecentStickersUpdated);
}

// Each pack gets a sticker list of its own, built from the stickers it carries. The test for a
// pack that is already listed is in populateInstalledStickerPacks, not here.
void StickersView::addStickerPackToList(const StickerPackItem& stickerPack, bool isInstalled,
                                        bool isBought, bool isPending) {
  stickerPacks_->addStickerPackToList(stickerPack,
                                      StickerList::newStickerList(stickerPack.stickers),
                                      isInstalled, isBought, isPending);
}

void StickersView::populateInstalledStickerPacks(const std::vector<StickerPackItem>& stickers) {
  for (const StickerPackItem& pack : stickers) {
    // A pack that is already listed keeps its entry and its state; only the others are added, as
    // installed, bought and not pending.
    if (stickerPacks_->hasKey(pack.id)) continue;
    addStickerPackToList(pack, true, true, false);
  }
}

// Both flags change before the first signal, so a handler of either one never sees loaded and
// failed true together. The last signal makes QML ask for the installed count again.
void StickersView::allPacksLoaded() {
  packsLoaded_ = true;
  packsLoadFailed_ = false;
  emitSignal(kStickerPacksLoaded);
  emitSignal(kPacksLoadFailedChanged);
  emitSignal(kInstalledStickerPacksUpdated);
}

// Leaves packsLoaded_ as it is. After loadStickers that is false, so the screen sees a load that
// failed rather than one still running.
void StickersView::allPacksLoadFailed() {
  packsLoadFailed_ = true;
  emitSignal(kPacksLoadFailedChanged);
}

// The list entry is updated before the signals go out, so a handler that looks up the pack finds
// its new state.
void StickersView::onStickerPackInstalled(const std::string& packId) {
  stickerPacks_->updateStickerPackInList(packId, true, false);
  emitSignal(kInstalledStickerPacksUpdated);
  stickerPackInstalled(packId);
}

void StickersView::gasEstimateReturned(std::int64_t estimate, const std::string& uuid) {
  emitSignal(kGasEstimateReturned, {qml::QVariant(estimate), qml::QVariant(uuid)});
}

void StickersView::transactionWasSent(const std::string& txResult) {
  emitSignal(kTransactionWasSent, {qml::QVariant(txResult)});
}

void StickersView::stickerPackInstalled(const std::string& packId) {
  emitSignal(kStickerPackInstalled, {qml::QVariant(packId)});
}

// The values go by position and have to follow the four-argument declaration in bridgedType:
// success, hash, pack, type.
void StickersView::transactionCompleted(bool success, const std::string& txHash,
                                        const std::string& packID, const std::string& trxType) {
  emitSignal(kTransactionCompleted, {qml::QVariant(success), qml::QVariant(txHash),
                                     qml::QVariant(packID), qml::QVariant(trxType)});
}

// The emitting method is private, so this is the way in for the module.
void StickersView::emitTransactionCompletedSignal(bool success, const std::string& txHash,
                                                  const std::string& packID,
                                                  const std::string& trxType) {
  transactionCompleted(success, txHash, packID, trxType);
}

// The order matters: the installed count is read through the delegate, so the delegate has to
// uninstall before the signal makes QML read it again. The pack is updated in the pack list, not
// removed, while its stickers are taken out of the recent list.
void StickersView::uninstall(const std::string& packId) {
  delegate_.uninstallStickerPack(packId);
  delegate_.removeRecentStickers(packId);
  stickerPacks_->updateStickerPackInList(packId, false, false);
  recentStickers_->removeStickersFromList(packId);
  emitSignal(kInstalledStickerPacksUpdated);
  emitSignal(kRecentStickersUpdated);
}

// The flags are reset before the request. If the delegate answered during the call, a reset
// afterwards would wipe out that answer. The stickerPacksLoaded signal is emitted here with the
// flag at false, so handlers have to read packsLoaded and not take the signal itself as success.
void StickersView::loadStickers() {
  packsLoaded_ = false;
  packsLoadFailed_ = false;
  emitSignal(kStickerPacksLoaded);
  emitSignal(kPacksLoadFailedChanged);
  delegate_.obtainMarketStickerPacks();
}

void StickersView::getInstalledStickerPacks() {
  // The flag is set through setInstalledStickerPacksLoaded, not here, so calls made before that
  // each reach the delegate.
  if (installedStickerPacksLoaded_) return;
  delegate_.getInstalledStickerPacks();
}

// The sticker joins the recent list before it is sent, so it is listed there whatever comes of the
// sending.
void StickersView::send(const std::string& channelId, const std::string& hash,
                        const std::string& replyTo, const std::string& pack,
                        const std::string& url) {
  const StickerItem sticker = initItem(hash, pack, url);
  addRecentStickerToList(sticker);
  delegate_.sendSticker(channelId, replyTo, sticker);
}

}  // namespace velkor::stickers_module
