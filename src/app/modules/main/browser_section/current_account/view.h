/*
 * Holds the shown account's fields as plain C++ values and hands them to QML wrapped in variants.
 * Details arrive together through setData(), while tokens live in a model the module fills through
 * assets(). Requests that need the wallet go to the delegate, which must outlive this view.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/browser_section/current_account/io_interface.h"
#include "app/modules/main/wallet_section/accounts/wallet_section_accounts_item.h"
#include "app/modules/shared_models/token_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::browser_section {

// "browserSectionCurrentAccount" for QML: the account the browser acts for,
// its balance and its tokens. Owned by the current account module; GUI
// thread only.
class CurrentAccountView : public qml::Bridged<CurrentAccountView> {
 public:
  // These names serve twice in bridgedType(), as the declared signals and as the properties'
  // change notifications, so both stay in step through one constant.
  static constexpr std::string_view kNameChanged = "nameChanged";
  static constexpr std::string_view kAddressChanged = "addressChanged";
  static constexpr std::string_view kPathChanged = "pathChanged";
  static constexpr std::string_view kColorIdChanged = "colorIdChanged";
  static constexpr std::string_view kWalletTypeChanged = "walletTypeChanged";
  static constexpr std::string_view kCurrencyBalanceChanged = "currencyBalanceChanged";
  static constexpr std::string_view kAssetsChanged = "assetsChanged";
  static constexpr std::string_view kEmojiChanged = "emojiChanged";
  // Unlike the names above, this one belongs to no property: it reports an event and carries no
  // value.
  static constexpr std::string_view kConnectedAccountDeleted = "connectedAccountDeleted";

  [[nodiscard]] static const qml::BridgedType<CurrentAccountView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] CurrentAccountInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<CurrentAccountView> newView(
      CurrentAccountInterface& delegate);

  explicit CurrentAccountView(CurrentAccountInterface& delegate);

  // Calls straight back into the module, which marks itself loaded.
  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  // Takes every field of the item and announces each, changed or not.
  void setData(const wallet_section::WalletSectionAccountsItem& item);
  // The module calls this after switching to the first account, not before.
  void connectedAccountDeleted() const { emitSignal(kConnectedAccountDeleted); }
  // Mutable access from a const view: the module uses it to replace the token rows without going
  // through setData().
  [[nodiscard]] shared_models::WalletTokenModel& assets() const { return *assets_; }
  // For C++ callers, such as the module's deletion handler; QML reads the same field through
  // getAddress().
  [[nodiscard]] const std::string& address() const { return address_; }

  [[nodiscard]] qml::QVariant getName() const { return qml::QVariant(name_); }
  [[nodiscard]] qml::QVariant getAddress() const { return qml::QVariant(address_); }
  [[nodiscard]] qml::QVariant getPath() const { return qml::QVariant(path_); }
  [[nodiscard]] qml::QVariant getColorId() const { return qml::QVariant(colorId_); }
  [[nodiscard]] qml::QVariant getWalletType() const { return qml::QVariant(walletType_); }
  [[nodiscard]] qml::QVariant getCurrencyBalance() const;
  // Wraps the model object itself, so QML follows later row changes through the model's own
  // signals.
  [[nodiscard]] qml::QVariant getAssets() const { return qml::QVariant(*assets_); }
  [[nodiscard]] qml::QVariant getEmoji() const { return qml::QVariant(emoji_); }
  // Judged on the token rows currently held, so the answer follows the account last loaded into
  // the model.
  [[nodiscard]] bool hasGas(std::int64_t chainId, const std::string& nativeGasSymbol,
                            double requiredGas) const {
    return assets_->hasGas(chainId, nativeGasSymbol, requiredGas);
  }

 private:
  CurrentAccountInterface& delegate_;
  // The text fields are empty until the first setData(), which the module reaches at the end of
  // its load().
  std::string name_;
  std::string address_;
  std::string path_;
  std::string colorId_;
  std::string walletType_;
  // May be null, which is why getCurrencyBalance() is not a plain one-line wrapper like its
  // neighbours.
  shared_models::CurrencyAmountPtr currencyBalance_;
  std::shared_ptr<shared_models::WalletTokenModel> assets_;
  std::string emoji_;
};

}  // namespace velkor::browser_section
