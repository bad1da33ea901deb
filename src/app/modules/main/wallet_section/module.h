/*
 * Declares the wallet section, which sits between the main module and the parts of the wallet
 * screen. The parts hold a reference to it as their delegate and report through the did-load
 * methods, which all lead to one check. The filter is the shared state: setters change it, and
 * notifyFilterChanged hands the result to the sub-modules and the view. The add/edit-account
 * dialog stands apart, being created on request and destroyed on closing.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/wallet_section/activity/controller.h"
#include "app/modules/main/wallet_section/add_account/module.h"
#include "app/modules/main/wallet_section/controller.h"
#include "app/modules/main/wallet_section/filter.h"
#include "app/modules/main/wallet_section/io_interface.h"
#include "app/modules/main/wallet_section/section_delegates.h"
#include "app/modules/main/wallet_section/send/module.h"
#include "app/modules/main/wallet_section/transactions/module.h"
#include "app/modules/main/wallet_section/view.h"

namespace velkor::main_module {
class MainInterface;
}
namespace velkor::token {
class TokenService;
}
namespace velkor::transaction {
class TransactionService;
}
namespace velkor::collectible {
class CollectibleService;
}
namespace velkor::saved_address {
class SavedAddressService;
}
namespace velkor::accounts {
class AccountsService;
}
namespace velkor::mondrel {
class MondrelService;
}
namespace velkor::node {
class NodeService;
}
namespace velkor::network_connection {
class NetworkConnectionService;
}

namespace velkor::wallet_section {

// Declared only, to keep their headers out of this one. The unique_ptr members need the full types
// when they are destroyed, which is why the destructor is defined in the source file.
class WalletSectionAccountsModule;
class AllTokensModule;
class CollectiblesModule;
class AssetsModule;
class SavedAddressesModule;
class BuySellCryptoModule;
class OverviewModule;
class WalletSectionNetworksModule;

// What the wallet section is built with, in this order.
struct WalletSectionServices {
  // The struct holds references and is read only during construction, so it may be a temporary.
  // The services themselves must outlive the section, since its parts go on using them.
  token::TokenService& tokenService;
  currency::CurrencyService& currencyService;
  transaction::TransactionService& transactionService;
  collectible::CollectibleService& collectibleService;
  wallet_account::WalletAccountService& walletAccountService;
  settings::SettingsService& settingsService;
  saved_address::SavedAddressService& savedAddressService;
  network::NetworkService& networkService;
  accounts::AccountsService& accountsService;
  mondrel::MondrelService& mondrelService;
  node::NodeService& nodeService;
  network_connection::NetworkConnectionService& networkConnectionService;
};

// The root of the wallet screen: owns the section's controller, view,
// selection and sub-modules, keeps the wallet total current from wallet
// events and hands every change of the selection to the sub-modules and the
// view. Created by the main module after login; GUI thread only.
class WalletSectionModule final : public WalletSectionInterface {
 public:
  WalletSectionModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                      const WalletSectionServices& services);
  ~WalletSectionModule() override;

  void dispose() override;
  void load() override;
  // Turns true once, after the first complete load, and is not reset by dispose.
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void setFilterAddress(const std::string& address) override;
  void setFillterAllAddresses() override;
  void toggleWatchOnlyAccounts() override;
  void updateCurrency(const std::string& currency) override;
  [[nodiscard]] std::string getCurrentCurrency() override { return controller_->getCurrency(); }
  [[nodiscard]] std::string getAvailableCurrencies() override {
    return controller_->getAvailableCurrencies();
  }
  void setTotalCurrencyBalance() override;
  [[nodiscard]] shared_models::CurrencyAmountPtr getCurrencyAmount(
      double amount, const std::string& symbol) override;
  // The view's report only triggers the check; the condition itself looks at the sub-modules.
  void viewDidLoad() override { checkIfModuleDidLoad(); }
  void accountsModuleDidLoad() override { checkIfModuleDidLoad(); }
  void allTokensModuleDidLoad() override { checkIfModuleDidLoad(); }
  void collectiblesModuleDidLoad() override { checkIfModuleDidLoad(); }
  void assetsModuleDidLoad() override { checkIfModuleDidLoad(); }
  void transactionsModuleDidLoad() override { checkIfModuleDidLoad(); }
  void networksModuleDidLoad() override { checkIfModuleDidLoad(); }
  void savedAddressesModuleDidLoad() override { checkIfModuleDidLoad(); }
  void buySellCryptoModuleDidLoad() override { checkIfModuleDidLoad(); }
  void sendModuleDidLoad() override { checkIfModuleDidLoad(); }
  void overviewModuleDidLoad() override { checkIfModuleDidLoad(); }
  void runAddAccountPopup(bool addingWatchOnlyAccount) override;
  void runEditAccountPopup(const std::string& address) override;
  [[nodiscard]] qml::QVariant getAddAccountModule() override;
  // Called by the dialog module at the end of its load. The view signals QML, which can then fetch
  // the module through getAddAccountModule.
  void onAddAccountModuleLoaded() override { view_->emitDisplayAddAccountPopup(); }
  void destroyAddAccountPopup() override;

  virtual void notifyFilterChanged();

  // The references handed out from here on stay valid as long as the section does: the constructor
  // fills these pointers and nothing replaces them later, not even dispose.
  [[nodiscard]] WalletSectionView& view() const { return *view_; }
  [[nodiscard]] const WalletSectionFilter& filter() const { return *filter_; }
  [[nodiscard]] ActivityController& activityController() const { return *activityController_; }
  [[nodiscard]] OverviewModule& overviewModule() const { return *overviewModule_; }
  [[nodiscard]] WalletSectionAccountsModule& accountsModule() const { return *accountsModule_; }
  [[nodiscard]] AssetsModule& assetsModule() const { return *assetsModule_; }
  [[nodiscard]] AllTokensModule& allTokensModule() const { return *allTokensModule_; }
  [[nodiscard]] CollectiblesModule& collectiblesModule() const { return *collectiblesModule_; }
  [[nodiscard]] WalletSectionNetworksModule& networksModule() const { return *networksModule_; }
  [[nodiscard]] SavedAddressesModule& savedAddressesModule() const {
    return *savedAddressesModule_;
  }
  [[nodiscard]] BuySellCryptoModule& buySellCryptoModule() const { return *buySellCryptoModule_; }
  [[nodiscard]] SendModule& sendModule() const { return *sendModule_; }
  [[nodiscard]] TransactionsModule& transactionsModule() const { return *transactionsModule_; }
  // Null while no add/edit account dialog exists.
  [[nodiscard]] add_account::AddAccountModule* addAccountModule() const {
    // A borrowed pointer: it dangles once the dialog is closed or replaced by another, so fetch it
    // again instead of keeping it.
    return addAccountModule_.get();
  }

 private:
  void checkIfModuleDidLoad();
  void subscribe();
  // Replaces the current dialog with a new one and passes it to the callback, which runs before
  // this returns; callers may therefore capture their arguments by reference.
  void startPopup(const std::function<void(add_account::AddAccountModule&)>& loadPopup);

  main_module::MainInterface& delegate_;
  // The section's own subscriptions go through this wrapper, so dispose can drop them together
  // without touching other listeners of the shared emitter.
  core::UniqueUUIDEventEmitter events_;
  bool moduleLoaded_ = false;
  // Declared before filter_, which is built on it. Members are destroyed in reverse order, so the
  // controller outlives the filter.
  std::unique_ptr<WalletSectionController> controller_;
  std::shared_ptr<WalletSectionView> view_;
  // Wraps the object held by view_; it is registered as the walletSection context property in
  // load.
  qml::QVariant viewVariant_;
  std::unique_ptr<WalletSectionFilter> filter_;
  std::unique_ptr<WalletSectionAccountsModule> accountsModule_;
  std::unique_ptr<AllTokensModule> allTokensModule_;
  std::unique_ptr<CollectiblesModule> collectiblesModule_;
  std::unique_ptr<AssetsModule> assetsModule_;
  std::unique_ptr<SendModule> sendModule_;
  std::unique_ptr<TransactionsModule> transactionsModule_;
  std::unique_ptr<SavedAddressesModule> savedAddressesModule_;
  std::unique_ptr<BuySellCryptoModule> buySellCryptoModule_;
  // The one part that comes and goes; null whenever no dialog exists, so check it before use.
  std::unique_ptr<add_account::AddAccountModule> addAccountModule_;
  std::unique_ptr<OverviewModule> overviewModule_;
  std::unique_ptr<WalletSectionNetworksModule> networksModule_;
  mondrel::MondrelService& mondrelService_;
  accounts::AccountsService& accountsService_;
  wallet_account::WalletAccountService& walletAccountService_;
  // Declared after transactionsModule_, which it was created with, so the section's share in it is
  // released first, in the same order as in dispose.
  std::shared_ptr<ActivityController> activityController_;
  // Guards against a second teardown when the destructor follows an explicit dispose.
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section
