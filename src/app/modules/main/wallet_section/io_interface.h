/*
 * Gathers in one interface the calls that the wallet section's parts make on their module:
 * commands from the view, load reports from the sub-modules and the account popup's life cycle.
 * Each method has a default body that calls unimplemented(), so an implementation overrides what
 * it supports and the class stays instantiable without the rest. The two narrower delegate bases
 * let some sub-modules depend on less than this whole interface.
 */
#pragma once

#include <string>

#include "app/global/currency_amount.h"
#include "app/modules/main/wallet_section/section_delegates.h"
#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// How the section view, the sub-modules and the account popup reach the
// wallet section module. GUI thread only.
class WalletSectionInterface : public TransactionsModuleDelegate, public SendModuleDelegate {
 public:
  WalletSectionInterface() = default;
  // Sub-modules such as CollectiblesModule hold this object by reference, so its identity matters
  // and a copy would not be the one they report to.
  WalletSectionInterface(const WalletSectionInterface&) = delete;
  WalletSectionInterface& operator=(const WalletSectionInterface&) = delete;
  // Virtual, so that deleting an implementation through this interface runs its own destructor.
  virtual ~WalletSectionInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // The defaults with a result have no return statement, so they rely on unimplemented() not
  // returning. An override must return a value itself.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  // Parameter names are commented out because the default bodies do not use them, which avoids
  // unused-parameter warnings.
  virtual void setFilterAddress(const std::string& /*address*/) { unimplemented(); }
  virtual void setFillterAllAddresses() { unimplemented(); }
  virtual void toggleWatchOnlyAccounts() { unimplemented(); }
  virtual void updateCurrency(const std::string& /*currency*/) { unimplemented(); }
  [[nodiscard]] virtual std::string getCurrentCurrency() { unimplemented(); }
  // The display currencies the backend has formats for, as JSON text.
  [[nodiscard]] virtual std::string getAvailableCurrencies() { unimplemented(); }
  virtual void setTotalCurrencyBalance() { unimplemented(); }
  [[nodiscard]] virtual shared_models::CurrencyAmountPtr getCurrencyAmount(
      double /*amount*/, const std::string& /*symbol*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void accountsModuleDidLoad() { unimplemented(); }
  virtual void allTokensModuleDidLoad() { unimplemented(); }
  // CollectiblesModule calls this at most once, after its view and its detail module have loaded.
  virtual void collectiblesModuleDidLoad() { unimplemented(); }
  virtual void assetsModuleDidLoad() { unimplemented(); }
  // Overrides the version inherited from a delegate base, as sendModuleDidLoad() below does; the
  // other load reports are introduced here.
  void transactionsModuleDidLoad() override { unimplemented(); }
  virtual void networksModuleDidLoad() { unimplemented(); }
  virtual void savedAddressesModuleDidLoad() { unimplemented(); }
  virtual void buySellCryptoModuleDidLoad() { unimplemented(); }
  void sendModuleDidLoad() override { unimplemented(); }
  virtual void overviewModuleDidLoad() { unimplemented(); }
  // The flag tells whether the account to be added is a watch-only one.
  virtual void runAddAccountPopup(bool /*addingWatchOnlyAccount*/) { unimplemented(); }
  virtual void runEditAccountPopup(const std::string& /*address*/) { unimplemented(); }
  // Returned as a variant so that QML can receive it.
  [[nodiscard]] virtual qml::QVariant getAddAccountModule() { unimplemented(); }
  virtual void onAddAccountModuleLoaded() { unimplemented(); }
  virtual void destroyAddAccountPopup() { unimplemented(); }
};

}  // namespace velkor::wallet_section
