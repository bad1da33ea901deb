#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/io_interface.h"
#include "app/modules/startup/io_interface.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::core {
class EventEmitter;
class NotificationsManager;
class VelkorFoundation;
}  // namespace velkor::core
namespace velkor::about {
class AboutService;
}
namespace velkor::accounts {
class AccountsService;
}
namespace velkor::activity_center {
class ActivityCenterService;
}
namespace velkor::bookmarks {
class BookmarksService;
}
namespace velkor::collectible {
class CollectibleService;
}
namespace velkor::community_tokens {
class CommunityTokensService;
}
namespace velkor::currency {
class CurrencyService;
}
namespace velkor::devices {
class DevicesService;
}
namespace velkor::dapp_permissions {
class DappPermissionsService;
}
namespace velkor::ens {
class EnsService;
}
namespace velkor::general {
class GeneralService;
}
namespace velkor::keychain {
class KeychainService;
}
namespace velkor::language {
class LanguageService;
}
namespace velkor::mondrel {
class MondrelService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::network_connection {
class NetworkConnectionService;
}
namespace velkor::node {
class NodeService;
}
namespace velkor::privacy {
class PrivacyService;
}
namespace velkor::profile {
class ProfileService;
}
namespace velkor::provider {
class ProviderService;
}
namespace velkor::saved_address {
class SavedAddressService;
}
namespace velkor::stickers {
class StickersService;
}
namespace velkor::token {
class TokenService;
}
namespace velkor::transaction {
class TransactionService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}

namespace velkor::main_module {
struct MainModuleServices;
}

namespace velkor::boot {

class SettingsNotificationSettings;

// What the startup module is built with.
struct StartupModuleServices {
  core::EventEmitter& events;
  keychain::KeychainService& keychainService;
  accounts::AccountsService& accountsService;
  general::GeneralService& generalService;
  profile::ProfileService& profileService;
  mondrel::MondrelService& mondrelService;
  devices::DevicesService& devicesService;
};

// The seams where the startup and main modules are built; by default the
// modules of this build.
struct AppControllerOptions {
  // Called once the entry screen is loaded (the end-to-end program loads its
  // driver beside the window there); none in the product.
  std::function<void()> screensLoaded;
  std::function<std::unique_ptr<startup::AccessInterface>(startup::DelegateInterface&,
                                                          const StartupModuleServices&)>
      startupModuleFactory;
  std::function<std::unique_ptr<main_module::MainInterface>(main_module::DelegateInterface&,
                                                            const main_module::MainModuleServices&)>
      mainModuleFactory;
};

// Assembles the running application: builds every service once (in the
// order their constructors need each other), the notifications manager, the
// root-context variants of the global objects, the startup module and the
// main module, and is the delegate both modules call back. `start` brings up
// the start-up screens; the startup module's calls drive login and post-login
// loading; `dispose` logs out and releases everything in a fixed order.
// Owned by the entry for the life of the process; GUI thread only.
class AppController final : public startup::DelegateInterface,
                            public main_module::DelegateInterface {
 public:
  // The foundation must outlive the controller; the GUI application must exist.
  explicit AppController(core::VelkorFoundation& foundation, AppControllerOptions options = {});
  ~AppController() override;
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  // Initialises the services needed before login and loads the startup
  // module, which has the QML entry file loaded (startupDidLoad).
  void start();
  // Logs out, then releases in this order: the keychain handlers, the global
  // objects, the notifications manager, the keychain and contacts services,
  // the startup and main modules, the QML variants, then every other service.
  // A second call does nothing.
  void dispose();

  // The startup module's calls.
  void startupDidLoad() override;
  [[nodiscard]] std::string userLoggedIn(bool recoverAccount) override;
  void logout() override;
  void finishAppLoading() override;
  void storeDefaultKeyPairForNewMondrelUser() override;
  void syncMondrelBasedOnAppWalletStateAfterLogin() override;
  void addToMondrelUidPairsToCheckForAChangeAfterLogin(const std::string& oldMondrelUid,
                                                       const std::string& newMondrelUid) override;
  void removeAllMondrelUidPairsForCheckingForAChangeAfterLogin() override;
  // The main module's call.
  void mainDidLoad() override;

  [[nodiscard]] mondrel::MondrelService& mondrelService() const { return *mondrelService_; }
  [[nodiscard]] settings::SettingsService& settingsService() const { return *settingsService_; }
  [[nodiscard]] accounts::AccountsService& accountsService() const { return *accountsService_; }
  [[nodiscard]] keychain::KeychainService& keychainService() const { return *keychainService_; }
  [[nodiscard]] general::GeneralService& generalService() const { return *generalService_; }
  [[nodiscard]] wallet_account::WalletAccountService& walletAccountService() const {
    return *walletAccountService_;
  }
  [[nodiscard]] node_configuration::NodeConfigurationService& nodeConfigurationService() const {
    return *nodeConfigurationService_;
  }
  // Null once post-login loading has released it.
  [[nodiscard]] startup::AccessInterface* startupModule() const { return startupModule_.get(); }
  // Made after the startup screen's first frame, or at the first need (the
  // login, this call) when that comes earlier.
  [[nodiscard]] main_module::MainInterface& mainModule() const;

  [[nodiscard]] bool storeDefaultKeyPair() const { return storeDefaultKeyPair_; }
  [[nodiscard]] bool syncMondrelBasedOnAppWalletState() const {
    return syncMondrelBasedOnAppWalletState_;
  }
  [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& changedMondrelUids() const {
    return changedMondrelUids_;
  }
  // The keychain-result handlers subscribed while a store is pending.
  [[nodiscard]] std::size_t pendingKeychainHandlers() const {
    return keychainConnections_.handlerCount();
  }

 private:
  void connect();
  void load();
  void buildAndRegisterLocalAccountSensitiveSettings();
  void buildAndRegisterUserProfile();
  void tryMondrelSyncWithTheAppState();
  void checkForStoringPasswordToKeychain();
  void connectKeychain();
  void disconnectKeychain();

  bool storeDefaultKeyPair_ = false;
  bool syncMondrelBasedOnAppWalletState_ = false;
  std::vector<std::pair<std::string, std::string>> changedMondrelUids_;
  core::VelkorFoundation& velkorFoundation_;
  std::unique_ptr<SettingsNotificationSettings> notificationSettings_;
  std::shared_ptr<core::NotificationsManager> notificationsManager_;
  // The keychain-result handlers of a pending store; dropped when it ends.
  core::UniqueUUIDEventEmitter keychainConnections_;
  qml::QVariant appSettingsVariant_;
  qml::QVariant localAppSettingsVariant_;
  qml::QVariant localAccountSettingsVariant_;
  qml::QVariant localAccountSensitiveSettingsVariant_;
  qml::QVariant userProfileVariant_;
  qml::QVariant globalUtilsVariant_;
  std::shared_ptr<general::GeneralService> generalService_;
  std::shared_ptr<mondrel::MondrelService> mondrelService_;
  std::shared_ptr<keychain::KeychainService> keychainService_;
  std::shared_ptr<accounts::AccountsService> accountsService_;
  std::shared_ptr<contacts::ContactsService> contactsService_;
  std::shared_ptr<chat::ChatService> chatService_;
  std::shared_ptr<community::CommunityService> communityService_;
  std::shared_ptr<message::MessageService> messageService_;
  std::shared_ptr<token::TokenService> tokenService_;
  std::shared_ptr<currency::CurrencyService> currencyService_;
  std::shared_ptr<transaction::TransactionService> transactionService_;
  std::shared_ptr<collectible::CollectibleService> collectibleService_;
  std::shared_ptr<wallet_account::WalletAccountService> walletAccountService_;
  std::unique_ptr<bookmarks::BookmarksService> bookmarkService_;
  std::unique_ptr<dapp_permissions::DappPermissionsService> dappPermissionsService_;
  std::shared_ptr<provider::ProviderService> providerService_;
  std::unique_ptr<profile::ProfileService> profileService_;
  std::shared_ptr<settings::SettingsService> settingsService_;
  std::shared_ptr<stickers::StickersService> stickersService_;
  std::shared_ptr<about::AboutService> aboutService_;
  std::unique_ptr<network::NetworkService> networkService_;
  std::shared_ptr<activity_center::ActivityCenterService> activityCenterService_;
  std::unique_ptr<language::LanguageService> languageService_;
  std::shared_ptr<privacy::PrivacyService> privacyService_;
  std::unique_ptr<node_configuration::NodeConfigurationService> nodeConfigurationService_;
  std::unique_ptr<saved_address::SavedAddressService> savedAddressService_;
  std::shared_ptr<devices::DevicesService> devicesService_;
  std::shared_ptr<mailservers::MailserversService> mailserversService_;
  std::shared_ptr<node::NodeService> nodeService_;
  std::shared_ptr<gif::GifService> gifService_;
  std::shared_ptr<ens::EnsService> ensService_;
  std::shared_ptr<community_tokens::CommunityTokensService> tokensService_;
  std::shared_ptr<network_connection::NetworkConnectionService> networkConnectionService_;
  std::unique_ptr<startup::AccessInterface> startupModule_;
  // What the main module is made from; it is made once, when first needed.
  std::function<std::unique_ptr<main_module::MainInterface>(main_module::DelegateInterface&,
                                                            const main_module::MainModuleServices&)>
      mainModuleFactory_;
  std::function<void()> screensLoaded_;
  std::unique_ptr<const main_module::MainModuleServices> mainModuleServices_;
  mutable std::unique_ptr<main_module::MainInterface> mainModule_;
  // Held by the controller alone: a task queued for later sees it gone.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
  bool disposed_ = false;
};

}  // namespace velkor::boot
