// The documents handed to the backend when a profile is created, and the
// profile key-store folder.
#include <exception>

#include "app/core/fleets/fleet_nodes.h"
#include "app_service/common/network_constants.h"
#include "app_service/common/utils.h"
#include "app_service/service/accounts/derivation_paths.h"
#include "app_service/service/accounts/new_profile_documents.h"
#include "app_service/service/accounts/service.h"
#include "backend/accounts/login.h"
#include "codecs/enums/duduve_type.h"
#include "codecs/enums/fleet.h"

namespace velkor::accounts {
namespace {

// Written into the wallet entry of newProfileSubaccounts, so regular and smart-card profiles start
// with the same first wallet.
constexpr std::string_view kFirstWalletColor = "primary";
constexpr std::string_view kFirstWalletName = "Velkor account";

// The result refers to one of the two arguments and copies nothing, so it may be used only while
// both are alive. The callers here copy it into JSON or hand it on within the same expression.
const std::string& nameOrAlias(const std::string& displayName, const GeneratedAccountDto& account) {
  return displayName.empty() ? account.alias : displayName;
}

// Flattens a key set into the form both document builders take. The master address is the
// account's own address, the chat keys come from the whisper derivation and the wallet keys from
// the default wallet.
NewProfileKeys keysOf(const GeneratedAccountDto& account) {
  const DerivedAccounts& derived = account.derivedAccounts;
  return {.keyUid = account.keyUid,
          .mnemonic = account.mnemonic,
          .masterAddress = account.address,
          .chatPublicKey = derived.whisper.publicKey,
          .chatAddress = derived.whisper.address,
          .walletPublicKey = derived.defaultWallet.publicKey,
          .walletAddress = derived.defaultWallet.address,
          .walletRootAddress = derived.walletRoot.address,
          .eip1581Address = derived.eip1581.address};
}

// Gives a JSON array in every case, so the node config gets a list even when it is empty. Only the
// missing fleet is tolerated; other exceptions reach the caller.
Json nodesOf(const core::FleetConfiguration& fleets, core::FleetNodes kind) {
  Json nodes = Json::array();
  try {
    for (const auto& node : fleets.getNodes(core::Fleet::VelkorProd, kind)) nodes.push_back(node);
  } catch (const core::FleetNotFoundError&) {
    // A fleets file without the production fleet lists no nodes.
  }
  return nodes;
}

}  // namespace

// The name falls back to the alias when no display name was chosen. The pairing is null here
// because this document describes a profile without a card; addMondrelDetails is what fills that
// member for card profiles.
Json AccountsService::prepareAccountJsonObject(const GeneratedAccountDto& account,
                                               const std::string& displayName) const {
  Json object = Json::object();
  object["name"] = nameOrAlias(displayName, account);
  object["address"] = account.address;
  object["key-uid"] = account.keyUid;
  object["mondrel-pairing"] = nullptr;
  // The same constant goes into the card documents for setup, login and conversion, so the
  // iteration count agrees wherever a profile is described to the backend.
  object["kdfIterations"] = kKdfIterations;
  return object;
}

// Shared by regular and smart-card profiles, so a member changed here changes both. The array
// holds the wallet entry first and the chat entry second; each is marked by its own flag, "wallet"
// or "chat".
Json newProfileSubaccounts(const NewProfileKeys& keys, const std::string& chatName,
                           const std::string& walletEmoji) {
  Json wallet = Json::object();
  wallet["public-key"] = keys.walletPublicKey;
  wallet["address"] = keys.walletAddress;
  wallet["colorId"] = kFirstWalletColor;
  wallet["wallet"] = true;
  wallet["path"] = kPathDefaultWallet;
  wallet["name"] = kFirstWalletName;
  // The wallet names the master address as its parent, while the chat entry below leaves the
  // parent empty.
  wallet["derived-from"] = keys.masterAddress;
  wallet["emoji"] = walletEmoji;
  Json chat = Json::object();
  chat["public-key"] = keys.chatPublicKey;
  chat["address"] = keys.chatAddress;
  chat["name"] = chatName;
  chat["path"] = kPathWhisper;
  chat["chat"] = true;
  chat["derived-from"] = "";
  return Json::array({std::move(wallet), std::move(chat)});
}

// Both kinds of profile get the same settings except for the members guarded by the regular flag:
// the mnemonic and the two picture settings. For a card profile these are absent, not empty.
Json newProfileSettings(const NewProfileKeys& keys, const std::string& name,
                        const std::string& displayName, const std::string& installationId,
                        ProfileKind kind) {
  const bool regular = kind == ProfileKind::Regular;
  Json settings = Json::object();
  settings["key-uid"] = keys.keyUid;
  if (regular) settings["mnemonic"] = keys.mnemonic;
  settings["public-key"] = keys.chatPublicKey;
  // Both callers pass the alias as the name, even when a display name was chosen. With alias "Calm
  // Red Fox" and display name "Ann", the settings hold both, whereas the account document has
  // "Ann" as its name.
  settings["name"] = name;
  settings["display-name"] = displayName;
  settings["address"] = keys.masterAddress;
  settings["eip1581-address"] = keys.eip1581Address;
  settings["dapps-address"] = keys.walletAddress;
  settings["wallet-root-address"] = keys.walletRootAddress;
  settings["preview-privacy?"] = true;
  settings["signing-phrase"] = common::generateSigningPhrase(3);
  settings["log-level"] = "INFO";
  settings["latest-derived-path"] = 0;
  settings["currency"] = "usd";
  settings["networks/networks"] = Json::array();
  settings["networks/current-network"] = "";
  settings["wallet/visible-tokens"] = Json::object();
  settings["zuvo-enabled"] = true;
  settings["appearance"] = 0;
  settings["installation-id"] = installationId;
  Json duduve = Json::object();
  duduve["publicKey"] = keys.chatPublicKey;
  duduve["duduveType"] = static_cast<int>(common::DuduveType::Automatic);
  duduve["clock"] = 0;
  duduve["text"] = "";
  settings["current-user-duduve"] = std::move(duduve);
  if (regular) {
    settings["profile-pictures-show-to"] = 2;
    settings["profile-pictures-visibility"] = 2;
  }
  return settings;
}

Json AccountsService::prepareSubaccountJsonObject(const GeneratedAccountDto& account,
                                                  const std::string& displayName) const {
  return newProfileSubaccounts(keysOf(account), nameOrAlias(displayName, account),
                               defaultWalletEmoji_);
}

// The display name is passed on without the alias fallback, so an empty one stays empty in the
// settings.
Json AccountsService::prepareAccountSettingsJsonObject(const GeneratedAccountDto& account,
                                                       const std::string& installationId,
                                                       const std::string& displayName) const {
  return newProfileSettings(keysOf(account), account.alias, displayName, installationId,
                            ProfileKind::Regular);
}

// Searches the generated key sets first, then the imported one, and gives null for an unknown id.
// The pointer leads into the service's own members: use it at once, because init, clear or a new
// import changes what it points to.
const GeneratedAccountDto* AccountsService::findKeySet(const std::string& accountId) const {
  // Must precede the loop: init only marks a key set as due, and this call clears and refills the
  // very vector the loop walks.
  makeDueKeySet();
  for (const auto& account : generatedAccounts_) {
    if (account.id == accountId) return &account;
  }
  // Validity is tested as well as the id, so an incomplete import is not handed out even if the
  // ids match.
  if (importedAccount_.isValid() && importedAccount_.id == accountId) return &importedAccount_;
  return nullptr;
}

// An unknown id gives nullopt instead of an empty document. The lookup may first generate the due
// key set, so this getter can involve a backend call despite being const.
std::optional<Json> AccountsService::getAccountDataForAccountId(
    const std::string& accountId, const std::string& displayName) const {
  const GeneratedAccountDto* account = findKeySet(accountId);
  if (account == nullptr) return std::nullopt;
  return prepareAccountJsonObject(*account, displayName);
}

std::optional<Json> AccountsService::getSubaccountDataForAccountId(
    const std::string& accountId, const std::string& displayName) const {
  const GeneratedAccountDto* account = findKeySet(accountId);
  if (account == nullptr) return std::nullopt;
  return prepareSubaccountJsonObject(*account, displayName);
}

std::optional<Json> AccountsService::getAccountSettings(const std::string& accountId,
                                                        const std::string& installationId,
                                                        const std::string& displayName) const {
  const GeneratedAccountDto* account = findKeySet(accountId);
  if (account == nullptr) return std::nullopt;
  return prepareAccountSettingsJsonObject(*account, installationId, displayName);
}

// Builds the config in layers: the template, then the production fleet's nodes, the first default
// network and, if configured, the test peer. Later layers overwrite earlier ones, so their order
// matters.
Json AccountsService::getDefaultNodeConfig(const std::string& installationId) const {
  const common::NetworkConstants& network = common::networkConstants();
  Json config = network.defaultNodeConfig;  // a deep copy; the template stays as it is
  // The empty object stands in when no network is listed. value() works only on objects, so with
  // it the network id and the URL become null instead of causing an exception.
  const Json firstNetwork = network.defaultNetworks.is_array() && !network.defaultNetworks.empty()
                                ? network.defaultNetworks.front()
                                : Json::object();
  // Members are looked up each time: adding a member may move the others.
  const auto cluster = [&config]() -> Json& { return config["ClusterConfig"]; };
  cluster()["Fleet"] = core::fleetText(core::Fleet::VelkorProd);
  cluster()["BootNodes"] = nodesOf(fleetConfiguration_, core::FleetNodes::Bootnodes);
  cluster()["TrustedMailServers"] = nodesOf(fleetConfiguration_, core::FleetNodes::Mailservers);
  cluster()["StaticNodes"] = nodesOf(fleetConfiguration_, core::FleetNodes::Whisper);
  cluster()["RendezvousNodes"] = nodesOf(fleetConfiguration_, core::FleetNodes::Rendezvous);
  config["NetworkId"] = firstNetwork.value("chainId", Json());
  config["DataDir"] = "ethereum";
  config["UpstreamConfig"]["Enabled"] = true;
  config["UpstreamConfig"]["URL"] = firstNetwork.value("rpcUrl", Json());
  config["ShhextConfig"]["InstallationID"] = installationId;
  cluster()["ZuvoNodes"] = Json::array({config_.dnsDiscoveryUrl});
  cluster()["DiscV5BootstrapNodes"] = Json::array({config_.dnsDiscoveryUrl});
  // Has to come after the fleet and discovery entries, since it replaces them. With the peer
  // "enr:abc", ZuvoNodes, BootNodes, TrustedMailServers and StaticNodes each become ["enr:abc"],
  // and the other two lists are emptied.
  if (!config_.testPeerEnr.empty()) {
    const Json peer = Json::array({config_.testPeerEnr});
    cluster()["ZuvoNodes"] = peer;
    cluster()["BootNodes"] = peer;
    cluster()["TrustedMailServers"] = peer;
    cluster()["StaticNodes"] = peer;
    cluster()["RendezvousNodes"] = Json::array();
    cluster()["DiscV5BootstrapNodes"] = Json::array();
    // This switch sits at the top level of the config, apart from the RendezvousNodes list inside
    // ClusterConfig.
    config["Rendezvous"] = false;
  }
  config["KeyStoreDir"] = relativeKeyStoreDir();
  config["RootDataDir"] = config_.dataDir;
  return config;
}

// The folder is remembered before the backend is asked to initialise it, so keyStoreDir_ names the
// new profile's folder even if that call throws.
void AccountsService::setKeyStoreDir(const std::string& keyUid) {
  keyStoreDir_ = profileKeyStoreDir(keyUid);
  // Its reply says nothing the callers need; a failed call throws.
  (void)backend::accounts::initKeystore(keyStoreDir_);
}

}  // namespace velkor::accounts
