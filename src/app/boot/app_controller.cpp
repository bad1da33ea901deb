/*
 * Drives the application from service construction through login to shutdown. The constructor only
 * builds and wires objects; start() initialises the few services the startup screens need and
 * loads the startup module, which calls back into startupDidLoad() to bring up QML. Login then
 * goes through userLoggedIn() and finishAppLoading(), which initialises the remaining services,
 * publishes the profile's objects and loads the main module, and mainDidLoad() completes the
 * handover. The startup module is the source of the PIN and password used in that handover, so it
 * is released only after load() returns. Services refer to each other by reference, which makes
 * construction order binding.
 */
#include "app/boot/app_controller.h"

#include <cstdlib>
#include <exception>

#include "app/boot/service_key_operations.h"
#include "app/boot/settings_notification_settings.h"
#include "app/core/custom_urls/urls_manager.h"
#include "app/core/main/velkor_foundation.h"
#include "app/core/notifications/notification_desktop.h"
#include "app/core/notifications/notifications_manager.h"
#include "app/global/global_events.h"
#include "app/global/global_singleton.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/local_account_settings.h"
#include "app/global/local_app_settings.h"
#include "app/global/user_profile.h"
#include "app/global/utils.h"
#include "app/modules/main/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app/modules/startup/module.h"
#include "app_service/service/about/service.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/accounts/utils.h"
#include "app_service/service/activity_center/service.h"
#include "app_service/service/bookmarks/service.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/collectible/service.h"
#include "app_service/service/community/service.h"
#include "app_service/service/community_tokens/service.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/dapp_permissions/service.h"
#include "app_service/service/devices/service.h"
#include "app_service/service/ens/service.h"
#include "app_service/service/general/service.h"
#include "app_service/service/gif/service.h"
#include "app_service/service/keychain/keychain_service_args.h"
#include "app_service/service/keychain/service.h"
#include "app_service/service/language/service.h"
#include "app_service/service/mailservers/service.h"
#include "app_service/service/message/service.h"
#include "app_service/service/mondrel/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/network_connection/service.h"
#include "app_service/service/node/service.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/privacy/service.h"
#include "app_service/service/profile/service.h"
#include "app_service/service/provider/service.h"
#include "app_service/service/saved_address/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/stickers/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/wallet_account/service.h"
#include "constants/process_values.h"
#include "logging/logger.h"
#include "qml_bridge/logic/after_first_frame.h"
#include "qml_bridge/logic/q_gui_application.h"
#include "qml_bridge/logic/q_qml_application_engine.h"
#include "qml_bridge/logic/q_url.h"

namespace velkor::boot {
namespace {

using global::GlobalSingleton;

// The logger is built on first use, so it does not depend on the initialisation order of statics
// in other translation units.
const logging::Logger& log() {
  static const logging::Logger logger{"app-controller"};
  return logger;
}

// The qrc scheme makes Qt read the file from the resources compiled into the program, not from
// disk.
constexpr std::string_view kQmlEntryFile = "qrc:///main.qml";

// Publishes on the process's engine, creating it when it does not exist yet.
void publish(std::string_view name, const qml::QVariant& value) {
  GlobalSingleton::engine().setRootContextProperty(name, value);
}

// Tells a variable that is set from one that is not, whatever its text: LOG_LEVEL= with nothing
// after it still counts as defined.
bool environmentDefined(const char* name) { return std::getenv(name) != nullptr; }

// Unset and set-but-empty both come back as an empty string, so callers cannot tell them apart;
// use environmentDefined() where that matters. The null check is needed because building a
// std::string from a null pointer is undefined behaviour.
std::string environmentText(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Unpacks the services one by one, so the module never sees the StartupModuleServices struct,
// which is a temporary at the call in the constructor.
std::unique_ptr<startup::AccessInterface> defaultStartupModule(
    startup::DelegateInterface& delegate, const StartupModuleServices& services) {
  return std::make_unique<startup::Module>(delegate, services.events, services.keychainService,
                                           services.accountsService, services.generalService,
                                           services.profileService, services.mondrelService,
                                           services.devicesService);
}

// Passes the whole struct on; the controller keeps it on the heap in mainModuleServices_, so it is
// still there when this runs long after the constructor.
std::unique_ptr<main_module::MainInterface> defaultMainModule(
    main_module::DelegateInterface& delegate, const main_module::MainModuleServices& services) {
  return std::make_unique<main_module::Module>(delegate, services);
}

}  // namespace

// Builds the services in dependency order: each is created after the ones dereferenced in its
// argument list. Moving a line above one of its dependencies would dereference a null pointer,
// which the compiler does not report. No service's init() is called here; that is left to start()
// and load().
AppController::AppController(core::VelkorFoundation& foundation, AppControllerOptions options)
    : velkorFoundation_(foundation), keychainConnections_(foundation.events()) {
  core::EventEmitter& events = foundation.events();
  core::ThreadPool& threadpool = foundation.threadpool();
  const core::FleetConfiguration& fleetConfiguration = foundation.fleetConfiguration();
  const constants::DataPaths& paths = constants::dataPaths();

  // Comes first because the notification settings and many of the services below are built on it.
  settingsService_ = qml::makeBridged<settings::SettingsService>(events);
  appSettingsVariant_ = qml::QVariant(*settingsService_);
  notificationSettings_ = std::make_unique<SettingsNotificationSettings>(*settingsService_);
  // Takes the adapter made just above, so notificationSettings_ has to exist first and stay alive
  // as long as the manager uses it.
  notificationsManager_ =
      qml::makeBridged<core::NotificationsManager>(events, *notificationSettings_);
  localAppSettingsVariant_ = qml::QVariant(GlobalSingleton::localAppSettings());
  localAccountSettingsVariant_ = qml::QVariant(GlobalSingleton::localAccountSettings());
  // The lower floors reach the key conversions of the services only through
  // what is handed to them here.
  GlobalSingleton::utils().setKeyOperations(std::make_shared<ServiceKeyOperations>());
  // The foundation may have no URL manager. The hook is then skipped, and the same null pointer
  // goes into the main module's services further down.
  if (core::UrlsManager* urls = foundation.urlsManager(); urls != nullptr) {
    urls->setCommunityKeyCompression(&accounts::utils::changeCommunityKeyCompression);
  }
  globalUtilsVariant_ = qml::QVariant(GlobalSingleton::utils());

  generalService_ = general::GeneralService::newService(events, threadpool, paths.keystoreDir);
  activityCenterService_ = activity_center::ActivityCenterService::newService(events, threadpool);
  mondrelService_ =
      mondrel::MondrelService::newService(events, threadpool, paths.mondrelPairingDataFile);
  nodeConfigurationService_ = std::make_unique<node_configuration::NodeConfigurationService>(
      fleetConfiguration, *settingsService_, events);
  keychainService_ = keychain::KeychainService::newService(events);
  // The configuration is completed before it is moved into the service; a callback set after the
  // move would not reach it.
  accounts::AccountsServiceConfig accountsConfig =
      accounts::AccountsServiceConfig::forDataFolder(paths.appDataDir);
  // Lets the accounts service choose the local account settings file by name without knowing about
  // the global object that holds those settings.
  accountsConfig.openLocalAccountSettings = [](const std::string& fileName) {
    GlobalSingleton::localAccountSettings().setEncodedFileName(fileName);
  };
  accountsService_ = accounts::AccountsService::newService(events, threadpool, fleetConfiguration,
                                                           std::move(accountsConfig));
  networkService_ = std::make_unique<network::NetworkService>(events, *settingsService_);
  contactsService_ = qml::makeBridged<contacts::ContactsService>(
      events, threadpool, *networkService_, *settingsService_, *activityCenterService_);
  chatService_ = chat::ChatService::newService(events, threadpool, *contactsService_);
  tokenService_ = qml::makeBridged<token::TokenService>(events, threadpool, *networkService_);
  currencyService_ = qml::makeBridged<currency::CurrencyService>(events, threadpool, *tokenService_,
                                                                 *settingsService_);
  collectibleService_ =
      qml::makeBridged<collectible::CollectibleService>(events, threadpool, *networkService_);
  // Has to precede the message, stickers, ENS and community token services, which all take it by
  // reference.
  walletAccountService_ = qml::makeBridged<wallet_account::WalletAccountService>(
      events, threadpool, *settingsService_, *accountsService_, *tokenService_, *networkService_);
  // Sits in the middle of a chain: it needs chat, contacts, token, wallet and network, and the
  // community service below needs it in turn.
  messageService_ =
      message::MessageService::newService(events, threadpool, *chatService_, *contactsService_,
                                          *tokenService_, *walletAccountService_, *networkService_);
  communityService_ = community::CommunityService::newService(
      events, threadpool, *chatService_, *activityCenterService_, *messageService_);
  // Built before the stickers, ENS and community token services, which take it as an argument.
  transactionService_ = qml::makeBridged<transaction::TransactionService>(
      events, threadpool, *networkService_, *settingsService_, *tokenService_);
  bookmarkService_ = std::make_unique<bookmarks::BookmarksService>(events);
  // The service reports changes of name and pictures through these three callbacks, which write
  // them to the global user profile that buildAndRegisterUserProfile() fills at login.
  profileService_ = std::make_unique<profile::ProfileService>(
      events, *settingsService_,
      profile::UserProfileUpdates{
          [](const std::string& name) { GlobalSingleton::userProfile().setDisplayName(name); },
          [](const std::string& uri) { GlobalSingleton::userProfile().setLargeImage(uri); },
          [](const std::string& uri) { GlobalSingleton::userProfile().setThumbnailImage(uri); }});
  stickersService_ = qml::makeBridged<stickers::StickersService>(
      events, threadpool, *settingsService_, *walletAccountService_, *transactionService_,
      *networkService_, *chatService_, *tokenService_);
  aboutService_ = qml::makeBridged<about::AboutService>(events, threadpool);
  dappPermissionsService_ = std::make_unique<dapp_permissions::DappPermissionsService>();
  // Language reads and writes and the installing of a translation all go through these callbacks.
  // They run when the service calls them, the first planned moment being languageService_->init()
  // in startupDidLoad().
  languageService_ = std::make_unique<language::LanguageService>(
      events, qml::QGuiApplication::applicationDirPath(),
      language::LanguageSettingsAccess{
          [] { return GlobalSingleton::localAppSettings().getLanguage(); },
          [](const std::string& language) {
            GlobalSingleton::localAppSettings().setLanguage(language);
          }},
      [](const std::string& path, bool retranslate) {
        GlobalSingleton::engine().setTranslationPackage(path, retranslate);
      });
  privacyService_ =
      privacy::PrivacyService::newService(events, *settingsService_, *accountsService_);
  savedAddressService_ = std::make_unique<saved_address::SavedAddressService>(
      events, *networkService_, *settingsService_);
  devicesService_ = devices::DevicesService::newService(events, threadpool, *settingsService_,
                                                        *accountsService_, paths.keystoreDir);
  // Both variables are read once, here, so a change to the environment after construction has no
  // effect. An unset variable is passed on as an empty string.
  mailserversService_ = qml::makeBridged<mailservers::MailserversService>(
      events, threadpool, *settingsService_, *nodeConfigurationService_, fleetConfiguration,
      mailservers::MailserverEnvironment{environmentText("MAILSERVER"),
                                         environmentText("TEST_PEER_ENR")});
  nodeService_ =
      qml::makeBridged<node::NodeService>(events, *settingsService_, *nodeConfigurationService_);
  gifService_ = qml::makeBridged<gif::GifService>(*settingsService_, events, threadpool,
                                                  environmentText("TENOR_API_KEY"));
  ensService_ = qml::makeBridged<ens::EnsService>(events, threadpool, *settingsService_,
                                                  *walletAccountService_, *transactionService_,
                                                  *networkService_, *tokenService_);
  tokensService_ = qml::makeBridged<community_tokens::CommunityTokensService>(
      events, threadpool, *transactionService_, *tokenService_, *settingsService_,
      *walletAccountService_);
  // The lambda holds a plain pointer, not a share of ownership: it is valid only while ensService_
  // keeps the ENS service alive. This is also why the ENS service is built first.
  providerService_ = qml::makeBridged<provider::ProviderService>(
      events, threadpool, [ens = ensService_.get()](const std::string& username) {
        return ens->getResourceUrl(username);
      });
  // Hands over three narrow operations instead of the wallet and network services themselves. The
  // captured pointers are plain ones, valid only as long as this controller owns both services.
  networkConnectionService_ = qml::makeBridged<network_connection::NetworkConnectionService>(
      events, network_connection::WalletAccess{
                  [wallet = walletAccountService_.get()] { wallet->reloadAccountTokens(); },
                  [network = networkService_.get()] { return network->currentModeChainIds(); },
                  [network = networkService_.get()] { return network->allChainIds(); }});

  // An empty std::function tests false, so a caller that sets no factory gets the default one.
  // This factory is used once and stays local, while the main module's is kept in a member because
  // it runs later.
  auto startupFactory =
      options.startupModuleFactory ? std::move(options.startupModuleFactory) : defaultStartupModule;
  // The factory receives a controller whose constructor is still running: mainModuleFactory_,
  // screensLoaded_ and mainModuleServices_ are not set yet. It may keep the delegate but must not
  // call it before start(). The services struct is a temporary, so a factory has to copy the
  // references out of it and not keep the struct's address.
  startupModule_ = startupFactory(
      *this, StartupModuleServices{events, *keychainService_, *accountsService_, *generalService_,
                                   *profileService_, *mondrelService_, *devicesService_});
  // The main module is not needed for the startup screens: it is made once
  // they are up (mainModule()).
  mainModuleFactory_ =
      options.mainModuleFactory ? std::move(options.mainModuleFactory) : defaultMainModule;
  screensLoaded_ = std::move(options.screensLoaded);
  // Filled in last, once every service exists, because the entries are dereferenced right here.
  // The initialiser is positional: its entries must stay in the order of the struct's fields, so a
  // field added there needs its entry at the same place here. The heap allocation gives the struct
  // an address that lasts until the main module is made.
  mainModuleServices_ = std::make_unique<const main_module::MainModuleServices>(
      main_module::MainModuleServices{events,
                                      foundation.urlsManager(),
                                      *keychainService_,
                                      *accountsService_,
                                      *chatService_,
                                      *communityService_,
                                      *messageService_,
                                      *tokenService_,
                                      *currencyService_,
                                      *transactionService_,
                                      *collectibleService_,
                                      *walletAccountService_,
                                      *bookmarkService_,
                                      *profileService_,
                                      *settingsService_,
                                      *contactsService_,
                                      *aboutService_,
                                      *dappPermissionsService_,
                                      *languageService_,
                                      *privacyService_,
                                      *providerService_,
                                      *stickersService_,
                                      *activityCenterService_,
                                      *savedAddressService_,
                                      *nodeConfigurationService_,
                                      *devicesService_,
                                      *mailserversService_,
                                      *nodeService_,
                                      *gifService_,
                                      *ensService_,
                                      *tokensService_,
                                      *networkService_,
                                      *generalService_,
                                      *mondrelService_,
                                      *networkConnectionService_});

  // Subscribing comes at the very end, so the log level handler is added to a fully built
  // controller.
  connect();
}

AppController::~AppController() { dispose(); }

// Creates the module on the first call and returns the same one afterwards. The method is const so
// that plain accessors can use it, hence the mutable member. Calling it just to look whether a
// module exists would create one; test mainModule_ for that, as dispose() does.
main_module::MainInterface& AppController::mainModule() const {
  if (mainModule_ == nullptr) {
    // The module calls back into its delegate, which this controller is.
    mainModule_ = mainModuleFactory_(const_cast<AppController&>(*this), *mainModuleServices_);
  }
  return *mainModule_;
}

void AppController::connect() {
  // With LOG_LEVEL set (even empty) the level chosen at start stays fixed.
  if (environmentDefined("LOG_LEVEL")) return;
  // The handler knows two levels only: Debug stays Debug, and any other level in the payload, a
  // warning level for example, becomes Info. The current setting is not covered by this event
  // handler alone, so load() also checks it once after login.
  velkorFoundation_.events().on(node_configuration::kEventNodeLogLevelUpdated,
                                [](const node_configuration::NodeLogLevelUpdatedArgs& payload) {
                                  // Captures nothing, so the handler does not depend on the
                                  // controller still being there when the event arrives.
                                  logging::setLogLevel(payload.logLevel == logging::LogLevel::Debug
                                                           ? logging::LogLevel::Debug
                                                           : logging::LogLevel::Info);
                                });
}

// Must run once the constructor has finished, and before any login. The postponed card library is
// picked up again by the first-frame task in startupDidLoad().
void AppController::start() {
  // The card library waits for the first card flow or the first frame.
  mondrelService_->deferInit();
  // The startup module was built with these services, so they are initialised before it loads.
  keychainService_->init();
  generalService_->init();
  accountsService_->init();
  devicesService_->init();
  // Last, because loading leads to startupDidLoad(), which shows the first screen and expects the
  // services above to be ready.
  startupModule_->load();
}

// Publishes the context properties before the engine loads the entry file: QML evaluates its
// bindings during loading, and a name that is not set by then is unresolved. Properties that need
// a logged-in profile, such as appSettings and userProfile, follow in load().
void AppController::startupDidLoad() {
  publish("localAppSettings", localAppSettingsVariant_);
  publish("localAccountSettings", localAccountSettingsVariant_);
  publish("globalUtils", globalUtilsVariant_);
  // The stored language is installed before the screens load: texts read
  // while loading (the first screen, the startup table) are not read again.
  languageService_->init();
  GlobalSingleton::engine().load(qml::newQUrl(kQmlEntryFile));
  // The check is required, since calling an empty std::function throws std::bad_function_call.
  if (screensLoaded_) screensLoaded_();
  // The task may run after the controller is gone, so it carries a weak reference to lifetime_
  // beside the plain this pointer.
  qml::afterFirstFrame(GlobalSingleton::engine(), [this, alive = std::weak_ptr<int>(lifetime_)] {
    // The order of the two tests matters: disposed_ is a member and may be read only when the weak
    // reference shows that the controller still exists. The second test covers a controller that
    // was disposed but not yet destroyed.
    if (alive.expired() || disposed_) return;
    mondrelService_->initIfDue();
    (void)mainModule();
  });
  if (startupModule_ != nullptr) startupModule_->startUpUIRaised();
}

// Returns an empty string on success and the exception's text on failure, so the caller can show
// the reason. If startMessenger() throws, the foundation is not told about the login. Creating the
// main module lies outside the try block, so an exception from there reaches the caller.
std::string AppController::userLoggedIn(bool recoverAccount) {
  // Before the messenger starts: the main module hears its first events.
  (void)mainModule();
  try {
    generalService_->startMessenger();
    velkorFoundation_.userLoggedIn(recoverAccount);
    return {};
  } catch (const std::exception& failure) {
    log().error("error: ", {{"errDescription", failure.what()}});
    return failure.what();
  }
}

// A failed logout is logged and goes no further. dispose() relies on this: it calls logout() first
// and still has everything to release, and it also runs from the destructor, where an escaping
// exception would end the process.
void AppController::logout() {
  try {
    generalService_->logout();
  } catch (const std::exception& failure) {
    log().error("error logging out", {{"errDescription", failure.what()}});
  }
}

void AppController::finishAppLoading() {
  // The profile is stored and logged in: what the card flows of the startup
  // screens left behind (keys, PIN, PUK, phrase) is needed no more.
  mondrelService_->forgetFlowSecrets();
  // Runs while the startup module still exists, so a mainDidLoad() that arrives during loading can
  // still read the PIN and password from it.
  load();
  // Applies to an imported account only; for any other login the stored mnemonic is left alone.
  if (accountsService_->getImportedAccount().isValid()) {
    privacyService_->removeMnemonic();
  }
  if (startupModule_ != nullptr) {
    // After this the pointer is null for good, which is why mainDidLoad() and its helpers test it
    // before each use and fall back to empty secrets.
    startupModule_->dispose();
    startupModule_.reset();
  }
}

// Initialises the services that had to wait for a logged-in profile. The settings service goes
// first among them, because the two buildAndRegister calls below read the public key and the names
// from it.
void AppController::load() {
  notificationsManager_->init(core::makeBridgeNotificationDesktop(GlobalSingleton::engine().vptr()),
                              GlobalSingleton::globalEvents().vptr());
  settingsService_->init();
  profileService_->init();
  nodeConfigurationService_->init();
  mailserversService_->init();
  contactsService_->init();
  chatService_->init();
  messageService_->init();
  communityService_->init();
  bookmarkService_->init();
  dappPermissionsService_->init();
  providerService_->init();
  transactionService_->init();
  stickersService_->init();
  activityCenterService_->init();
  savedAddressService_->init();
  aboutService_->init();
  ensService_->init();
  tokensService_->init();
  gifService_->init();
  networkConnectionService_->init();

  publish("appSettings", appSettingsVariant_);
  publish("globalUtils", globalUtilsVariant_);
  buildAndRegisterLocalAccountSensitiveSettings();
  buildAndRegisterUserProfile();

  // This group follows the order in which the services were built on each other: token uses
  // network, currency uses token, and wallet uses both token and network.
  networkService_->init();
  tokenService_->init();
  currencyService_->init();
  walletAccountService_->init();
  collectibleService_->init();

  // Catches a debug setting that was already stored before this login, for which no change event
  // need arrive. It only ever raises the level: with debug off the current level is kept, and with
  // LOG_LEVEL defined nothing is touched.
  if (!environmentDefined("LOG_LEVEL") && nodeConfigurationService_->isDebugEnabled()) {
    logging::setLogLevel(logging::LogLevel::Debug);
  }

  // Comes last so that the module finds its services initialised and the context properties
  // published. Normally the module already exists by now, made by the first-frame task or by
  // userLoggedIn().
  mainModule().load();
}

// The public key serves as the file name, so settingsService_->init() must have run. The name is
// set before publishing, so that QML does not read the settings under an earlier name.
void AppController::buildAndRegisterLocalAccountSensitiveSettings() {
  GlobalSingleton::localAccountSensitiveSettings().setFileName(settingsService_->getPublicKey());
  // Made here, not with the controller: only a logged-in profile has them, and
  // their bridged types cost the first screen time.
  localAccountSensitiveSettingsVariant_ =
      qml::QVariant(GlobalSingleton::localAccountSensitiveSettings());
  publish("localAccountSensitiveSettings", localAccountSensitiveSettingsVariant_);
}

// Gathers the profile's data from the settings service and the logged-in account, fills the global
// profile completely and only then publishes it, so QML does not see it half filled.
void AppController::buildAndRegisterUserProfile() {
  const std::string pubKey = settingsService_->getPublicKey();
  const std::string name = settingsService_->getName();
  const std::string preferredName = settingsService_->getPreferredName();
  const std::string displayName = settingsService_->getDisplayName();
  const auto duduve = settingsService_->getCurrentUserDuduve();
  const accounts::AccountDto account = accountsService_->getLoggedInAccount();

  std::string thumbnail;
  std::string large;
  // Images of other types are ignored, and if a type occurs twice the last one wins. With a single
  // "large" image the thumbnail stays empty, and that empty string is still set below, replacing
  // the picture of an earlier value.
  for (const accounts::IdentityImage& image : account.images) {
    if (image.imgType == "large") {
      large = image.uri;
    } else if (image.imgType == "thumbnail") {
      thumbnail = image.uri;
    }
  }

  global::UserProfile& profile = GlobalSingleton::userProfile();
  // The last argument is true when the account carries pairing data, that is, when the text is not
  // empty.
  profile.setFixedData(name, account.keyUid, pubKey, !account.mondrelPairing.empty());
  profile.setDisplayName(displayName);
  profile.setPreferredName(preferredName);
  profile.setThumbnailImage(thumbnail);
  profile.setLargeImage(large);
  profile.setCurrentUserDuduve(static_cast<std::int64_t>(duduve.duduveType));
  userProfileVariant_ = qml::QVariant(profile);
  publish("userProfile", userProfileVariant_);
}

// Both helpers read secrets from the startup module: the first takes the PIN, the last the
// password or, failing that, the PIN. If the module has been released already, they work with
// empty strings.
void AppController::mainDidLoad() {
  tryMondrelSyncWithTheAppState();
  if (startupModule_ != nullptr) startupModule_->moveToAppState();
  checkForStoringPasswordToKeychain();
}

void AppController::tryMondrelSyncWithTheAppState() {
  global::UserProfile& profile = GlobalSingleton::userProfile();
  // Either condition is enough: the profile itself says so, or the startup flow asked for it
  // through syncMondrelBasedOnAppWalletStateAfterLogin().
  if (profile.getIsMondrelUser() || syncMondrelBasedOnAppWalletState_) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->pin = startupModule_ != nullptr ? startupModule_->getPin() : std::string();
    args->keyUid = profile.getKeyUid();
    velkorFoundation_.events().emit(mondrel_popup::kSharedMondreModuleTryMondrelSync, args);
  }
  // The pairs are treated as one chain of changes, so only its two ends count. With (A, B)
  // followed by (B, C), oldUid is A and newUid is C: the wallet service is told once that A became
  // C, and B is skipped. With a single pair, front and back are the same element. The list is not
  // emptied here.
  if (!changedMondrelUids_.empty()) {
    const std::string& oldUid = changedMondrelUids_.front().first;
    const std::string& newUid = changedMondrelUids_.back().second;
    walletAccountService_->updateMondrelUid(oldUid, newUid);
    walletAccountService_->setMondrelUnlocked(profile.getKeyUid(), newUid);
  }
}

// Stores the login secret for the account unless the user's choice is already settled. Both kStore
// and kNever end the method; any other value lets it go on. The test environment and an account
// without a name are left out as well.
void AppController::checkForStoringPasswordToKeychain() {
  if (GlobalSingleton::localAppSettings().getTestEnvironment()) return;
  const accounts::AccountDto account = accountsService_->getLoggedInAccount();
  const std::string stored = GlobalSingleton::localAccountSettings().getStoreToKeychainValue();
  if (stored == global::LocalAccountSettings::kStore ||
      stored == global::LocalAccountSettings::kNever) {
    return;
  }
  if (account.name.empty()) return;
  // The password has priority, and the PIN is asked for only when the password is empty.
  std::string secret = startupModule_ != nullptr ? startupModule_->getPassword() : std::string();
  if (secret.empty() && startupModule_ != nullptr) secret = startupModule_->getPin();
  // A login without password or PIN (a restore, a device sync) has nothing to
  // keep: an empty secret in the keychain would only mislead the next login.
  if (secret.empty()) {
    log().info("no login secret to store in the keychain");
    return;
  }
  // Subscribing before storeData() ensures that a result is not missed, even one reported before
  // that call returns.
  connectKeychain();
  keychainService_->storeData(account.keyUid, secret);
}

// Adds a success and an error handler as a pair. Whichever result comes first removes both, so one
// store request is answered once and a later request starts with no leftover handlers.
void AppController::connectKeychain() {
  keychainConnections_.on(keychain::kKeychainServiceSuccess, [this] {
    disconnectKeychain();
    // The choice is recorded only after the keychain confirmed the store. On an error the setting
    // stays as it was, so the next login tries again.
    GlobalSingleton::localAccountSettings().setStoreToKeychainValue(
        std::string(global::LocalAccountSettings::kStore));
  });
  keychainConnections_.on(
      keychain::kKeychainServiceError, [this](const keychain::KeychainServiceArgs& payload) {
        disconnectKeychain();
        log().info("unable to store the data to keychain", {{"errCode", payload.errCode},
                                                            {"errType", payload.errType},
                                                            {"errDesc", payload.errDescription}});
      });
}

void AppController::disconnectKeychain() { keychainConnections_.disconnect(); }

void AppController::storeDefaultKeyPairForNewMondrelUser() { storeDefaultKeyPair_ = true; }

// Only sets a flag, which tryMondrelSyncWithTheAppState() reads after the main module has loaded.
// Nothing here resets it, so it holds for the rest of the controller's life.
void AppController::syncMondrelBasedOnAppWalletStateAfterLogin() {
  syncMondrelBasedOnAppWalletState_ = true;
}

// Call order is significant, because the oldest and the newest entry decide the result in
// tryMondrelSyncWithTheAppState(). Pairs are appended as they come, without a check for
// duplicates.
void AppController::addToMondrelUidPairsToCheckForAChangeAfterLogin(
    const std::string& oldMondrelUid, const std::string& newMondrelUid) {
  changedMondrelUids_.emplace_back(oldMondrelUid, newMondrelUid);
}

// With the list empty, the UID update after login is skipped altogether.
void AppController::removeAllMondrelUidPairsForCheckingForAChangeAfterLogin() {
  changedMondrelUids_.clear();
}

void AppController::dispose() {
  if (disposed_) return;
  // Set before any work is done, so that a call arriving during the release, or the destructor
  // after an explicit dispose(), returns at once. The first-frame task checks the same flag.
  disposed_ = true;
  log().info("logging out...");
  // Logging out needs a working general service, so it comes before any service is disposed.
  logout();
  // A store still waiting for its result is given up here; its handlers would otherwise write to
  // the local account settings during the release.
  disconnectKeychain();
  GlobalSingleton::dispose();
  notificationsManager_->release();
  keychainService_->dispose();
  contactsService_->dispose();
  // The bookmarks and GIF services hold nothing to release.
  if (startupModule_ != nullptr) {
    startupModule_->dispose();
    startupModule_.reset();
  }
  // Tests the member directly, since mainModule() would build a module just to dispose of it when
  // the application closes before the first frame.
  if (mainModule_ != nullptr) mainModule_->dispose();
  // The language service holds nothing to release.
  appSettingsVariant_.dispose();
  localAppSettingsVariant_.dispose();
  localAccountSettingsVariant_.dispose();
  // This variant and the user profile's are assigned only in load(), so without a login they are
  // still in their default state here.
  localAccountSensitiveSettingsVariant_.dispose();
  userProfileVariant_.dispose();
  globalUtilsVariant_.dispose();
  accountsService_->dispose();
  chatService_->dispose();
  communityService_->dispose();
  currencyService_->dispose();
  tokenService_->dispose();
  transactionService_->dispose();
  collectibleService_->dispose();
  walletAccountService_->dispose();
  aboutService_->dispose();
  networkService_->dispose();
  activityCenterService_->dispose();
  providerService_->dispose();
  nodeService_->dispose();
  settingsService_->dispose();
  stickersService_->dispose();
  savedAddressService_->dispose();
  devicesService_->dispose();
  mailserversService_->dispose();
  messageService_->dispose();
  privacyService_->dispose();
  // The profile service holds nothing to release (its subscription goes with the
  // controller).
  generalService_->dispose();
  ensService_->dispose();
  tokensService_->dispose();
  mondrelService_->dispose();
  networkConnectionService_->dispose();
}

}  // namespace velkor::boot
