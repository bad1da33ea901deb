/*
 * Connects the ENS page's QML object to its module and turns the module's results into QML
 * signals. Calls from QML either run on the view, which answers from its own strings and model, or
 * go through the bridge to the EnsUsernamesInterface delegate. A name lookup is a round trip: the
 * view announces loading, hands the name to the delegate, and processObtainedEnsUsermesDetails
 * later ends the loading state and delivers the details. The methods that report results only
 * emit, so the view keeps no record of past lookups or transactions.
 */
#include "app/modules/main/profile_section/ens_usernames/view.h"

namespace velkor::profile_section::ens_usernames {

// Views share one description: the function-local static is built on the first call and is const
// afterwards, so the signals, slots and properties cannot differ from one view to another.
const qml::BridgedType<EnsUsernamesView>& EnsUsernamesView::bridgedType() {
  using B = qml::BridgedType<EnsUsernamesView>;
  using T = qml::QMetaType;
  using V = EnsUsernamesView;
  // Slots given as &V:: members run on the view, while those given as &EnsUsernamesInterface::
  // members run on the object that delegate() returns. The name lists follow the order of the
  // parameters. A property names the slot that reads it, so reading chainId runs the slot of that
  // name, which asks the delegate's getChainIdForEns; the view holds no copy of the id that could
  // go stale.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kModelChanged), B::signal(kChainIdChanged),
       B::signal(kUsernameAvailabilityChecked, {{"availabilityDuduve", T::QString}}),
       B::signal(kLoading, {{"isLoading", T::Bool}}),
       B::signal(kDetailsObtained, {{"chainId", T::Int},
                                    {"ensName", T::QString},
                                    {"address", T::QString},
                                    {"pubkey", T::QString},
                                    {"isVelkor", T::Bool},
                                    {"expirationTime", T::Int}}),
       B::signal(kTransactionWasSent, {{"txResult", T::QString}}),
       B::signal(kUsernameConfirmed, {{"username", T::QString}}),
       B::signal(kTransactionCompleted, {{"success", T::Bool},
                                         {"txHash", T::QString},
                                         {"username", T::QString},
                                         {"trxType", T::QString}})},
      {B::slot("getModel", &V::getModel),
       B::slot("chainId", &EnsUsernamesInterface::getChainIdForEns),
       B::slot("getEnsRegistry", &V::getEnsRegistry),
       B::slot("checkEnsUsernameAvailability", &EnsUsernamesInterface::checkEnsUsernameAvailability,
               {"desiredEnsUsername", "velkorDomain"}),
       B::slot("numOfPendingEnsUsernames", &EnsUsernamesInterface::numOfPendingEnsUsernames),
       B::slot("fetchDetailsForEnsUsername", &V::fetchDetailsForEnsUsername,
               {"chainId", "ensUsername"}),
       B::slot("setPubKeyGasEstimate", &EnsUsernamesInterface::setPubKeyGasEstimate,
               {"chainId", "ensUsername", "address"}),
       B::slot("authenticateAndSetPubKey", &EnsUsernamesInterface::authenticateAndSetPubKey,
               {"chainId", "ensUsername", "address", "gas", "gasPrice", "maxPriorityFeePerGas",
                "maxFeePerGas", "eip1559Enabled"}),
       B::slot("getEtherscanLink", &V::getEtherscanLink),
       B::slot("getSigningPhrase", &V::getSigningPhrase),
       B::slot("removeEnsUsername", &EnsUsernamesInterface::removeEnsUsername,
               {"chainId", "ensUsername"}),
       B::slot("releaseEnsEstimate", &EnsUsernamesInterface::releaseEnsEstimate,
               {"chainId", "ensUsername", "address"}),
       B::slot("authenticateAndReleaseEns", &EnsUsernamesInterface::authenticateAndReleaseEns,
               {"chainId", "ensUsername", "address", "gas", "gasPrice", "maxPriorityFeePerGas",
                "maxFeePerGas", "eip1559Enabled"}),
       B::slot("connectOwnedUsername", &EnsUsernamesInterface::connectOwnedUsername,
               {"ensUsername", "isVelkor"}),
       B::slot("getEnsRegisteredAddress", &EnsUsernamesInterface::getEnsRegisteredAddress),
       B::slot("registerEnsGasEstimate", &EnsUsernamesInterface::registerEnsGasEstimate,
               {"chainId", "ensUsername", "address"}),
       B::slot("authenticateAndRegisterEns", &EnsUsernamesInterface::authenticateAndRegisterEns,
               {"chainId", "ensUsername", "address", "gas", "gasPrice", "maxPriorityFeePerGas",
                "maxFeePerGas", "eip1559Enabled"}),
       B::slot("getVLKBalance", &EnsUsernamesInterface::getVLKBalance),
       B::slot("getWalletDefaultAddress", &EnsUsernamesInterface::getWalletDefaultAddress),
       B::slot("getCurrentCurrency", &EnsUsernamesInterface::getCurrentCurrency),
       B::slot("getFiatValue", &EnsUsernamesInterface::getFiatValue,
               {"cryptoBalance", "cryptoSymbol", "fiatSymbol"}),
       B::slot("getCryptoValue", &EnsUsernamesInterface::getCryptoValue,
               {"fiatAmount", "cryptoSymbol", "fiatSymbol"}),
       B::slot("getGasEthValue", &EnsUsernamesInterface::getGasEthValue, {"gweiValue", "gasLimit"}),
       B::slot("getVelkorToken", &EnsUsernamesInterface::getVelkorToken),
       B::slot("getChainIdForEns", &EnsUsernamesInterface::getChainIdForEns),
       B::slot("setPrefferedEnsUsername", &EnsUsernamesInterface::setPrefferedEnsUsername,
               {"ensUsername"})},
      {B::property("model", T::QVariant, "getModel", {}, kModelChanged),
       B::property("chainId", T::Int, "chainId", {}, kChainIdChanged)}};
  return type;
}

std::shared_ptr<EnsUsernamesView> EnsUsernamesView::newView(EnsUsernamesInterface& delegate) {
  return qml::makeBridged<EnsUsernamesView>(delegate);
}

// The delegate is held by reference and not owned, so it has to outlive the view. The variant
// wraps the model created just before it.
EnsUsernamesView::EnsUsernamesView(EnsUsernamesInterface& delegate)
    : delegate_(delegate), model_(EnsUsernamesModel::newModel()), modelVariant_(*model_) {}

void EnsUsernamesView::load(const std::string& link, const std::string& signingPhrase) {
  etherscanLink_ = link;
  signingPhrase_ = signingPhrase;
  // Both strings are stored before the delegate hears of the load, because anything it sets off
  // may already read them through getEtherscanLink or getSigningPhrase. Neither has a change
  // signal, so a later value would not be announced to QML.
  delegate_.viewDidLoad();
}

void EnsUsernamesView::dispose() noexcept {
  if (disposed_) return;
  // Set before the teardown starts, so a repeated or nested call returns at the check above and
  // nothing is disposed twice.
  disposed_ = true;
  // Disposing ends the model's work but does not free it: model_ still holds the object, so
  // model() returns a valid reference until the view is destroyed.
  model_->dispose();
  modelVariant_.dispose();
  qml::QObject::dispose();
}

void EnsUsernamesView::sendUsernameAvailabilityCheckedSignal(const std::string& duduve) {
  // The text goes out unchanged and is not stored, so a handler connected later does not get it.
  emitSignal(kUsernameAvailabilityChecked, {qml::QVariant(duduve)});
}

void EnsUsernamesView::fetchDetailsForEnsUsername(std::int64_t chainId,
                                                  const std::string& ensUsername) {
  // Has to come before the delegate call. If the delegate answered within that call, loading would
  // go to false first, and raising it afterwards would leave the page waiting for a result that
  // had already arrived.
  emitSignal(kLoading, {qml::QVariant(true)});
  delegate_.fetchDetailsForEnsUsername(chainId, ensUsername);
}

void EnsUsernamesView::processObtainedEnsUsermesDetails(std::int64_t chainId,
                                                        const std::string& ensUsername,
                                                        const std::string& address,
                                                        const std::string& pubkey, bool isVelkor,
                                                        std::int64_t expirationTime) {
  // Ends the loading state that fetchDetailsForEnsUsername began, before the details go out, so a
  // detailsObtained handler already finds the page no longer loading.
  emitSignal(kLoading, {qml::QVariant(false)});
  // Values are matched by position with the signal declared in bridgedType, so both lists must
  // change together. For chain 1 and "alpha.eth", QML receives 1 as chainId and "alpha.eth" as
  // ensName, the signal's name for ensUsername.
  emitSignal(kDetailsObtained,
             {qml::QVariant(static_cast<int>(chainId)), qml::QVariant(ensUsername),
              qml::QVariant(address), qml::QVariant(pubkey), qml::QVariant(isVelkor),
              qml::QVariant(static_cast<int>(expirationTime))});
}

void EnsUsernamesView::emitTransactionWasSentSignal(const std::string& txResult) {
  emitSignal(kTransactionWasSent, {qml::QVariant(txResult)});
}

void EnsUsernamesView::emitTransactionCompletedSignal(bool success, const std::string& txHash,
                                                      const std::string& username,
                                                      const std::string& trxType) {
  // The order here is success, hash, username, type; the last three are all strings, so swapping
  // two of them would still compile and only show up as wrong text in QML.
  emitSignal(kTransactionCompleted, {qml::QVariant(success), qml::QVariant(txHash),
                                     qml::QVariant(username), qml::QVariant(trxType)});
}

}  // namespace velkor::profile_section::ens_usernames
