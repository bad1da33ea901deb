// The accounts service object, its slots, the known profiles and login.
#include "app_service/service/accounts/service.h"

#include <exception>
#include <filesystem>
#include <memory>

#include "app/core/tasks/qt/finish.h"
#include "app/global/safe_file_name.h"
#include "app_service/common/error_member.h"
#include "app_service/common/network_constants.h"
#include "app_service/common/utils.h"
#include "app_service/service/accounts/async_tasks/login_task.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/accounts/key_manager_reply.h"
#include "backend/accounts/login.h"
#include "backend/call_forms.h"
#include "backend/rpc_core.h"
#include "backend/timer_task.h"
#include "codecs/rpc_response.h"
#include "logging/logger.h"

namespace velkor::accounts {
namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"accounts-service"};
  return logger;
}

constexpr core::Event<BackedUpProfileCarrier> kBackedUpProfileEvent{"signal:zuvo.backedup.profile"};

}  // namespace

std::shared_ptr<AccountsService> AccountsService::newService(
    core::EventEmitter& events, core::ThreadPool& threadpool,
    const core::FleetConfiguration& fleetConfiguration, AccountsServiceConfig config) {
  return qml::makeBridged<AccountsService>(events, threadpool, fleetConfiguration,
                                           std::move(config));
}

AccountsService::AccountsService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                 const core::FleetConfiguration& fleetConfiguration,
                                 AccountsServiceConfig config)
    : events_(events),
      threadpool_(threadpool),
      fleetConfiguration_(fleetConfiguration),
      config_(std::move(config)),
      keyStoreDir_(config_.rootKeyStoreDir) {}

const qml::BridgedType<AccountsService>& AccountsService::bridgedType() {
  using B = qml::BridgedType<AccountsService>;
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("onAddressesFromNotImportedMnemonicFetched",
               &AccountsService::onAddressesFromNotImportedMnemonicFetched, {"jsonString"}),
       B::slot("onWaitForReencryptionTimeout", &AccountsService::onWaitForReencryptionTimeout,
               {"response"}),
       B::slot("onLoginAnswered", &AccountsService::onLoginAnswered, {"response"}),
       B::slot("onConvertToMondrelAccount", &AccountsService::onConvertToMondrelAccount,
               {"response"})},
      {}};
  return type;
}

// ---- known profiles ---------------------------------------------------------

std::vector<AccountDto> AccountsService::openedAccounts() {
  try {
    const auto response = backend::accounts::openedAccounts(config_.dataDir);
    const Json result = keyManagerResult(response);
    // Anything but a list is a failure, never "no profiles".
    if (!result.is_array()) {
      throw backend::RpcException("the profile list is unreadable: " +
                                  common::receivedText(response.result));
    }
    std::vector<AccountDto> accounts;
    accounts.reserve(result.size());
    for (const auto& element : result) accounts.push_back(toAccountDto(element));
    accounts_ = accounts;
    openedAccountsError_.clear();
    return accounts;
  } catch (const std::exception& failure) {
    logFailure(log(), "openedAccounts", failure);
    openedAccountsError_ = failure.what();
    if (openedAccountsError_.empty()) openedAccountsError_ = "unknown failure";
    return {};
  }
}

bool AccountsService::openedAccountsContainsKeyUid(const std::string& keyUid) {
  return contains(openedAccounts(), keyUid);
}

// ---- login ------------------------------------------------------------------

std::string AccountsService::profileKeyStoreDir(const std::string& keyUid) const {
  // The key uid comes from outside (a pairing peer, a card): it names one
  // folder below the root and nothing else.
  const std::string folder = global::encodeFileNameComponent(keyUid);
  return folder.empty() ? config_.rootKeyStoreDir + "/"
                        : config_.rootKeyStoreDir + "/" + folder + "/";
}

std::string AccountsService::relativeKeyStoreDir() const {
  std::string relative = keyStoreDir_;
  const std::string& dataDir = config_.dataDir;
  if (dataDir.empty()) return relative;
  for (auto at = relative.find(dataDir); at != std::string::npos; at = relative.find(dataDir, at)) {
    relative.erase(at, dataDir.size());
  }
  return relative;
}

Json AccountsService::loginNodeConfig() const {
  const common::NetworkConstants& network = common::networkConstants();
  Json config = Json::object();
  config["KeyStoreDir"] = relativeKeyStoreDir();
  config["ShhextConfig"] = {{"BandwidthStatsEnabled", true}};
  config["Web3ProviderConfig"] = {{"Enabled", true}};
  config["EnsConfig"] = {{"Enabled", true}};
  Json wallet = Json::object();
  wallet["Enabled"] = true;
  wallet["OpenseaAPIKey"] = network.openseaApiKey;
  wallet["AlchemyAPIKeys"] = {{"42161", network.alchemyArbitrumMainnetToken},
                              {"421613", network.alchemyArbitrumGoerliToken},
                              {"10", network.alchemyOptimismMainnetToken},
                              {"420", network.alchemyOptimismGoerliToken}};
  wallet["InfuraAPIKey"] = network.infuraToken;
  wallet["InfuraAPIKeySecret"] = network.infuraTokenSecret;
  wallet["LoadAllTransfers"] = true;
  config["WalletConfig"] = std::move(wallet);
  Json torrent = Json::object();
  torrent["Enabled"] = false;
  torrent["DataDir"] = network.defaultTorrentDataDir;
  torrent["TorrentDir"] = network.defaultTorrentDir;
  torrent["Port"] = network.torrentPort;
  config["TorrentConfig"] = std::move(torrent);
  config["Networks"] = network.defaultNetworks;
  config["OutputMessageCSVEnabled"] = false;
  if (config_.velkorPort) config["ListenAddr"] = "0.0.0.0:" + *config_.velkorPort;
  if (!config_.testPeerEnr.empty()) {
    const Json peer = Json::array({config_.testPeerEnr});
    config["Rendezvous"] = false;
    Json cluster = Json::object();
    cluster["BootNodes"] = peer;
    cluster["TrustedMailServers"] = peer;
    cluster["StaticNodes"] = peer;
    cluster["RendezvousNodes"] = Json::array();
    cluster["DiscV5BootstrapNodes"] = Json::array();
    config["ClusterConfig"] = std::move(cluster);
  }
  return config;
}

void AccountsService::loginWithPassword(const AccountDto& account, std::string_view password) {
  login(account, backend::hashPassword(password));
}

void AccountsService::login(const AccountDto& account, const std::string& hashedPassword) {
  // One login at a time: a second press while the first derives its keys
  // changes nothing.
  if (pendingLogin_) return;
  PendingLogin pending;
  pending.account = account;
  pending.hashedPassword = hashedPassword;
  for (const auto& image : account.images) {
    if (image.imgType == "thumbnail") {
      pending.thumbnailImage = image.uri;
    } else if (image.imgType == "large") {
      pending.largeImage = image.uri;
    }
  }
  try {
    const std::string profileDir = profileKeyStoreDir(account.keyUid);
    pending.moveKeyStore = !std::filesystem::exists(profileDir);
    keyStoreDir_ = profileDir;
    pending.nodeConfig = loginNodeConfig();
    pendingLogin_ = std::move(pending);
    startLoginTask(false);
  } catch (const std::exception& failure) {
    pendingLogin_.reset();
    logFailure(log(), "login", failure);
    emitLoginError(failure.what());
  }
}

void AccountsService::startLoginTask(bool reencrypt) {
  const PendingLogin& pending = *pendingLogin_;
  LoginTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onLoginAnswered";
  arg.name = pending.account.name;
  arg.keyUid = pending.account.keyUid;
  arg.kdfIterations = pending.account.kdfIterations;
  arg.password = pending.hashedPassword;
  arg.thumbnailImage = pending.thumbnailImage;
  arg.largeImage = pending.largeImage;
  arg.nodeConfig = pending.nodeConfig;
  arg.rootKeyStoreDir = config_.rootKeyStoreDir;
  arg.profileKeyStoreDir = keyStoreDir_;
  // A key store moved by the first stage is in its folder for the second.
  arg.moveKeyStore = pending.moveKeyStore && !reencrypt;
  arg.reencrypt = reencrypt;
  threadpool_.start(std::move(arg), &loginTask);
}

void AccountsService::onLoginAnswered(const std::string& response) {
  if (!pendingLogin_ || waitingForReencryption_) return;
  const Json answer = codecs::readJsonValue(response);
  const std::string outcome = answer.is_object() ? answer.value("outcome", "") : std::string();
  if (outcome == kLoginLegacyPassword) {
    waitingForReencryption_ = true;
    try {
      backend::TimerTaskArg timer;
      timer.timeoutInMilliseconds = kReencryptionWaitMs;
      timer.vptr = core::taskReceiver(*this);
      timer.slot = "onWaitForReencryptionTimeout";
      threadpool_.start(timer, &backend::timerTask);
      return;
    } catch (const std::exception& failure) {
      logFailure(log(), "login", failure);
      endLoginCall(failure.what());
      return;
    }
  }
  if (outcome == kLoginLoggedIn) {
    log().debug("Account logged in");
    loggedInAccount_ = pendingLogin_->account;
    setLocalAccountSettingsFile();
    endLoginCall(std::nullopt);
    return;
  }
  const std::string error = answer.is_object() ? answer.value("error", "") : std::string();
  endLoginCall(error.empty() ? std::string("the login ended without an answer") : error);
}

void AccountsService::onWaitForReencryptionTimeout(const std::string& /*response*/) {
  // Nothing waits once the login it belonged to has ended.
  if (!pendingLogin_ || !waitingForReencryption_) return;
  waitingForReencryption_ = false;
  try {
    startLoginTask(true);
  } catch (const std::exception& failure) {
    logFailure(log(), "login", failure);
    endLoginCall(failure.what());
  }
}

void AccountsService::endLoginCall(const std::optional<std::string>& error) {
  pendingLogin_.reset();
  waitingForReencryption_ = false;
  if (error) emitLoginError(*error);
  events_.emit(kLoginCallReturned);
}

void AccountsService::emitLoginError(const std::string& error) {
  auto args = std::make_shared<LoginErrorArgs>();
  args->error = error;
  events_.emit(kErrorWhileLogin, std::move(args));
}

bool AccountsService::verifyDatabasePassword(const std::string& keyUid,
                                             const std::string& hashedPassword) {
  try {
    const auto response = backend::accounts::verifyDatabasePassword(keyUid, hashedPassword);
    const common::ErrorMember outcome =
        common::readErrorMember(response.result, common::kResponseWithoutError);
    if (outcome.ok) return true;
    if (outcome.present) logError(log(), "verifyDatabasePassword", outcome.error);
    return false;
  } catch (const std::exception& failure) {
    logFailure(log(), "verifyDatabasePassword", failure);
    return false;
  }
}

// ---- the logged-in profile ----------------------------------------------------

void AccountsService::updateLoggedInAccount(const std::string& displayName,
                                            const std::vector<IdentityImage>& images) {
  loggedInAccount_.name = displayName;
  loggedInAccount_.images = images;
}

void AccountsService::setLocalAccountSettingsFile() {
  if (!loggedInAccount_.isValid() || !config_.openLocalAccountSettings) return;
  config_.openLocalAccountSettings(global::encodeFileNameComponent(loggedInAccount_.name));
}

void AccountsService::applyBackedUpProfile(const ZuvoBackedUpProfileDto& profile) {
  loggedInAccount_.name = profile.displayName;
  loggedInAccount_.images = profile.images;
}

void AccountsService::connectToFetchingFromZuvoEvents() {
  std::weak_ptr<qml::QObject> weak = weak_from_this();
  events_.on(kBackedUpProfileEvent, [weak](const BackedUpProfileCarrier& carrier) {
    const auto self = weak.lock();
    if (!self) return;
    static_cast<AccountsService&>(*self).applyBackedUpProfile(carrier.backedUpProfile);
  });
}

}  // namespace velkor::accounts
