#include "app/modules/main/wallet_section/view.h"

#include <utility>

#include "app/modules/main/wallet_section/activity/controller.h"

namespace velkor::wallet_section {

const qml::BridgedType<WalletSectionView>& WalletSectionView::bridgedType() {
  using B = qml::BridgedType<WalletSectionView>;
  using T = qml::QMetaType;
  using V = WalletSectionView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kShowToastAccountAdded, {{"name", T::QString}}),
       B::signal(
           kFilterChanged,
           {{"addresses", T::QString}, {"excludeWatchOnly", T::Bool}, {"allAddresses", T::Bool}}),
       B::signal(kTotalCurrencyBalanceChanged), B::signal(kDisplayAddAccountPopup),
       B::signal(kDestroyAddAccountPopup), B::signal(kCurrentCurrencyChanged)},
      {B::slot("updateCurrency", &WalletSectionInterface::updateCurrency, {"currency"}),
       B::slot("getCurrentCurrency", &WalletSectionInterface::getCurrentCurrency),
       B::slot("getTotalCurrencyBalance", &V::getTotalCurrencyBalance),
       B::slot("getSigningPhrase", &V::getSigningPhrase),
       B::slot("getIsMnemonicBackedUp", &V::getIsMnemonicBackedUp),
       B::slot("setFilterAddress", &WalletSectionInterface::setFilterAddress, {"address"}),
       B::slot("setFillterAllAddresses", &WalletSectionInterface::setFillterAllAddresses),
       B::slot("toggleWatchOnlyAccounts", &WalletSectionInterface::toggleWatchOnlyAccounts),
       B::slot("prepareCurrencyAmount", &V::prepareCurrencyAmount, {"amount", "symbol"}),
       B::slot("getPreparedCurrencyAmount", &V::getPreparedCurrencyAmount),
       B::slot("runAddAccountPopup", &WalletSectionInterface::runAddAccountPopup,
               {"addingWatchOnlyAccount"}),
       B::slot("runEditAccountPopup", &WalletSectionInterface::runEditAccountPopup, {"address"}),
       B::slot("getAddAccountModule", &WalletSectionInterface::getAddAccountModule),
       B::slot("getActivityController", &V::getActivityController),
       B::slot("getAvailableCurrencies", &WalletSectionInterface::getAvailableCurrencies)},
      {B::property("currentCurrency", T::QString, "getCurrentCurrency", {},
                   kCurrentCurrencyChanged),
       B::property("totalCurrencyBalance", T::QVariant, "getTotalCurrencyBalance", {},
                   kTotalCurrencyBalanceChanged),
       B::property("signingPhrase", T::QVariant, "getSigningPhrase"),
       B::property("isMnemonicBackedUp", T::QVariant, "getIsMnemonicBackedUp"),
       B::property("addAccountModule", T::QVariant, "getAddAccountModule"),
       B::property("activityController", T::QVariant, "getActivityController")}};
  return type;
}

std::shared_ptr<WalletSectionView> WalletSectionView::newView(
    WalletSectionInterface& delegate, ActivityController& activityController) {
  return qml::makeBridged<WalletSectionView>(delegate, activityController);
}

void WalletSectionView::setTotalCurrencyBalance(shared_models::CurrencyAmountPtr amount) {
  totalCurrencyBalance_ = std::move(amount);
  emitSignal(kTotalCurrencyBalanceChanged);
}

void WalletSectionView::setData(const std::string& signingPhrase, bool isMnemonicBackedUp) {
  signingPhrase_ = signingPhrase;
  isMnemonicBackedUp_ = isMnemonicBackedUp;
}

void WalletSectionView::filterChanged(const std::string& address, bool excludeWatchOnly,
                                      bool allAddresses) {
  emitSignal(kFilterChanged, {qml::QVariant(address), qml::QVariant(excludeWatchOnly),
                              qml::QVariant(allAddresses)});
}

void WalletSectionView::showToastAccountAdded(const std::string& name) {
  emitSignal(kShowToastAccountAdded, {qml::QVariant(name)});
}

qml::QVariant WalletSectionView::getTotalCurrencyBalance() const {
  // Before the section has loaded there is no total yet: an empty value.
  if (totalCurrencyBalance_ == nullptr) return {};
  return qml::QVariant(*totalCurrencyBalance_);
}

void WalletSectionView::prepareCurrencyAmount(double amount, const std::string& symbol) {
  tmpAmount_ = amount;
  tmpSymbol_ = symbol;
}

qml::QVariant WalletSectionView::getPreparedCurrencyAmount() {
  lastPrepared_ = delegate_.getCurrencyAmount(tmpAmount_, tmpSymbol_);
  tmpAmount_ = 0.0;
  tmpSymbol_ = "ERROR";
  return qml::QVariant(*lastPrepared_);
}

qml::QVariant WalletSectionView::getActivityController() const {
  return qml::QVariant(activityController_);
}

}  // namespace velkor::wallet_section
