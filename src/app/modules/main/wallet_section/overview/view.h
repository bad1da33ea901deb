/*
 * Holds the values the wallet header shows and hands them to QML as QVariants, with the address
 * alone going out as a string. New values enter through setData(), setCurrencyBalance() and
 * setBalanceLoading(); QML reads them through the getters and learns of changes from the signals.
 * load() does no work of its own beyond telling the delegate that the view is ready.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/global/currency_amount.h"
#include "app/modules/main/wallet_section/overview/io_interface.h"
#include "app/modules/main/wallet_section/overview/item.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// "walletSectionOverview": the header of the wallet screen, one account or
// all of them. A value signals only when it changes, in a fixed order; the
// balance signals every time. Owned by the overview module; GUI thread only.
class OverviewView : public qml::Bridged<OverviewView> {
 public:
  // Each name serves twice, in the type table of bridgedType() and in the emitting call, so the
  // two sides cannot drift apart.
  static constexpr std::string_view kNameChanged = "nameChanged";
  static constexpr std::string_view kMixedcaseAddressChanged = "mixedcaseAddressChanged";
  static constexpr std::string_view kCurrencyBalanceChanged = "currencyBalanceChanged";
  static constexpr std::string_view kEnsChanged = "ensChanged";
  static constexpr std::string_view kBalanceLoadingChanged = "balanceLoadingChanged";
  static constexpr std::string_view kColorIdChanged = "colorIdChanged";
  static constexpr std::string_view kEmojiChanged = "emojiChanged";
  static constexpr std::string_view kIsAllAccountsChanged = "isAllAccountsChanged";
  static constexpr std::string_view kHideWatchAccountsChanged = "hideWatchAccountsChanged";
  static constexpr std::string_view kColorIdsChanged = "colorIdsChanged";
  static constexpr std::string_view kIsWatchOnlyAccountChanged = "isWatchOnlyAccountChanged";

  [[nodiscard]] static const qml::BridgedType<OverviewView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<OverviewView> newView(OverviewInterface& delegate);
  explicit OverviewView(OverviewInterface& delegate) : delegate_(delegate) {}

  void load() { delegate_.viewDidLoad(); }
  // The qualified call picks the base version; a bare dispose() would call itself without end.
  void dispose() noexcept { qml::QObject::dispose(); }
  void setData(const OverviewItem& item);
  void setCurrencyBalance(shared_models::CurrencyAmountPtr amount);
  void setBalanceLoading(bool value);
  // Null until the first setCurrencyBalance(). The reference is to the field itself, so it shows a
  // later replacement; copy the pointer to hold on to one amount.
  [[nodiscard]] const shared_models::CurrencyAmountPtr& currencyBalance() const {
    return currencyBalance_;
  }

  qml::QVariant getName() const { return qml::QVariant(name_); }
  std::string getMixedcaseAddress() const { return mixedcaseAddress_; }
  qml::QVariant getCurrencyBalance() const;
  qml::QVariant getEns() const { return qml::QVariant(ens_); }
  qml::QVariant getbalanceLoading() const { return qml::QVariant(balanceLoading_); }
  qml::QVariant getColorId() const { return qml::QVariant(colorId_); }
  qml::QVariant getEmoji() const { return qml::QVariant(emoji_); }
  qml::QVariant getIsAllAccounts() const { return qml::QVariant(isAllAccounts_); }
  qml::QVariant getHideWatchAccounts() const { return qml::QVariant(hideWatchAccounts_); }
  qml::QVariant getColorIds() const { return qml::QVariant(colorIds_); }
  qml::QVariant getIsWatchOnlyAccount() const { return qml::QVariant(isWatchOnlyAccount_); }

 private:
  // T is deduced from both field and value, so their types must match exactly. The comparison has
  // to come before the store, because afterwards nothing would differ. With balanceLoading_ false,
  // a new false returns at once, while true is stored and then signalled.
  template <class T>
  void update(T& field, const T& value, std::string_view signal) {
    if (field == value) return;
    field = value;
    emitSignal(signal);
  }

  // Must outlive the view's use of it, since load() calls through this reference.
  OverviewInterface& delegate_;
  std::string name_;
  std::string mixedcaseAddress_;
  shared_models::CurrencyAmountPtr currencyBalance_;
  std::string ens_;
  bool balanceLoading_ = false;
  std::string colorId_;
  std::string emoji_;
  bool isAllAccounts_ = false;
  bool hideWatchAccounts_ = false;
  std::string colorIds_;
  bool isWatchOnlyAccount_ = false;
};

}  // namespace velkor::wallet_section
