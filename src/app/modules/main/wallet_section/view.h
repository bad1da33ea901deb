#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/global/currency_amount.h"
#include "app/modules/main/wallet_section/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

class ActivityController;

// "walletSection" for QML: currency, total, signing phrase, the account
// selection's signal, the two-step amount formatter and the account popup.
// Every slot goes to the section module. Owned by the section module; GUI
// thread only.
class WalletSectionView : public qml::Bridged<WalletSectionView> {
 public:
  static constexpr std::string_view kShowToastAccountAdded = "showToastAccountAdded";
  static constexpr std::string_view kFilterChanged = "filterChanged";
  static constexpr std::string_view kTotalCurrencyBalanceChanged = "totalCurrencyBalanceChanged";
  static constexpr std::string_view kDisplayAddAccountPopup = "displayAddAccountPopup";
  static constexpr std::string_view kDestroyAddAccountPopup = "destroyAddAccountPopup";
  static constexpr std::string_view kCurrentCurrencyChanged = "currentCurrencyChanged";

  [[nodiscard]] static const qml::BridgedType<WalletSectionView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] WalletSectionInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return "wallet-section-module"; }
  [[nodiscard]] static std::shared_ptr<WalletSectionView> newView(
      WalletSectionInterface& delegate, ActivityController& activityController);

  WalletSectionView(WalletSectionInterface& delegate, ActivityController& activityController)
      : delegate_(delegate), activityController_(activityController) {}

  // For the module.
  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept { qml::QObject::dispose(); }
  void setTotalCurrencyBalance(shared_models::CurrencyAmountPtr amount);
  void setData(const std::string& signingPhrase, bool isMnemonicBackedUp);
  void filterChanged(const std::string& address, bool excludeWatchOnly, bool allAddresses);
  void showToastAccountAdded(const std::string& name);
  void emitDisplayAddAccountPopup() { emitSignal(kDisplayAddAccountPopup); }
  void emitDestroyAddAccountPopup() { emitSignal(kDestroyAddAccountPopup); }
  // The display currency was saved: QML reads currentCurrency again.
  void emitCurrentCurrencyChanged() { emitSignal(kCurrentCurrencyChanged); }
  [[nodiscard]] const shared_models::CurrencyAmountPtr& totalCurrencyBalance() const {
    return totalCurrencyBalance_;
  }

  // Slots.
  qml::QVariant getTotalCurrencyBalance() const;
  qml::QVariant getSigningPhrase() const { return qml::QVariant(signingPhrase_); }
  qml::QVariant getIsMnemonicBackedUp() const { return qml::QVariant(isMnemonicBackedUp_); }
  void prepareCurrencyAmount(double amount, const std::string& symbol);
  qml::QVariant getPreparedCurrencyAmount();
  qml::QVariant getActivityController() const;

 private:
  WalletSectionInterface& delegate_;
  shared_models::CurrencyAmountPtr totalCurrencyBalance_;
  std::string signingPhrase_;
  bool isMnemonicBackedUp_ = false;
  double tmpAmount_ = 0.0;
  std::string tmpSymbol_;
  ActivityController& activityController_;
  // Amounts made by the formatter stay alive while QML may hold them.
  shared_models::CurrencyAmountPtr lastPrepared_;
};

}  // namespace velkor::wallet_section
