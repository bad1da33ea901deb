/*
 * Runs the owner's token actions in two steps. A request checks that no other action is waiting,
 * reads its input, stores the arguments in the temp members and asks for authentication;
 * onUserAuthenticated then launches the stored action and clears it. Estimates skip both the
 * storage and the authentication and go straight to the controller. Reports from the services are
 * passed to the view, with chain ids and transaction hashes turned into links on the way. The temp
 * members are shared by all four actions, so only one can be pending at a time.
 */
#include "app/modules/main/communities/tokens/module.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/global/utils_conversions.h"
#include "app_service/service/accounts/utils.h"
#include "logging/logger.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::communities::tokens {

namespace {

using Json = nlohmann::ordered_json;
using community_tokens::CommunityTokenAndAmount;
using community_tokens::WalletAndAmount;

const logging::Logger kLog{"community-tokens-module"};
// Used only by getTokenAndAmountList, for its two errors; the rest of the module logs through
// kLog.
const logging::Logger kUntopicLog{""};

// A value of another type becomes an empty text instead of an exception, since get<std::string>()
// would throw on it.
std::string textOf(const Json& value) { return value.is_string() ? value.get<std::string>() : ""; }

std::int64_t integerOf(const Json& value) {
  // Fractions and texts count as 0, so both 2.5 and "3" give 0. nlohmann reports unsigned values
  // as integers too, so ordinary positive numbers pass this test.
  if (!value.is_number_integer()) return 0;
  // The parser stores non-negative integers as unsigned, and the conversion below would wrap the
  // large ones to negative. 9223372036854775807 is kept, while 9223372036854775808 gives 0.
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
    return 0;
  return value.get<std::int64_t>();
}

// Throws unless the text is a JSON array of texts.
std::vector<std::string> walletList(const std::string& walletsJsonString) {
  // Malformed JSON throws here. Both callers catch std::exception, which covers the parser's
  // errors as well as the two thrown below.
  const Json wallets = Json::parse(walletsJsonString);
  if (!wallets.is_array()) throw std::invalid_argument("the wallets are not an array");
  std::vector<std::string> out;
  for (const auto& wallet : wallets) {
    // One bad entry rejects the whole list, so an airdrop never goes to only some of the wallets
    // that were given. An empty array is accepted and gives an empty list.
    if (!wallet.is_string()) throw std::invalid_argument("a wallet is not a text");
    out.push_back(wallet.get<std::string>());
  }
  return out;
}

}  // namespace

CommunityTokensModule::CommunityTokensModule(
    CommunitiesInterface& parent, core::EventEmitter& events,
    community_tokens::CommunityTokensService& communityTokensService,
    transaction::TransactionService& transactionService, network::NetworkService& networksService)
    : parent_(parent) {
  // The view comes first because the variant on the next line wraps it. Both the view and the
  // controller receive this module while it is still being built, so they may keep the reference
  // but must not call back yet.
  view_ = CommunityTokensView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<CommunityTokensController>(*this, events, communityTokensService,
                                                            transactionService, networksService);
}

// The owner may have disposed of the module already; disposed_ turns this second call into a
// no-op. Inside a destructor the virtual call resolves to this class's own dispose().
CommunityTokensModule::~CommunityTokensModule() { dispose(); }

// The handlers go first, so that no later event reaches the deleted view.
void CommunityTokensModule::dispose() {
  // Set before the teardown starts, so a nested call made while the view is going away returns at
  // once.
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void CommunityTokensModule::load() {
  // QML finds the view by this name, so it must match the one used in the QML files. The property
  // is in place before the handlers are connected and the view is loaded.
  global::GlobalSingleton::engine().setRootContextProperty("communityTokensModule", viewVariant_);
  controller_->init();
  view_->load();
}

// Each action calls this before touching a temp member. A deploy that waits for its password while
// a burn is requested stays intact: the burn is logged with the pending action's number and
// dropped, not queued.
bool CommunityTokensModule::canRequest(std::string_view request) const {
  // tempContractAction_ doubles as the lock: Unknown means free. Only resetTempValues() sets it
  // back to Unknown.
  if (tempContractAction_ == CommunityTokensContractAction::Unknown) return true;
  kLog.warn("another action waits for authentication; request refused",
            {{"request", std::string(request)},
             {"pending", static_cast<std::int64_t>(tempContractAction_)}});
  return false;
}

// Call this last in a request. The answer can only use what is already stored, and the action must
// be set, or onUserAuthenticated would find Unknown and launch nothing.
void CommunityTokensModule::authenticate() {
  const auto& profile = global::GlobalSingleton::userProfile();
  // The key uid is sent only for a Mondrel user; for others the request carries an empty one.
  controller_->authenticateUser(profile.getIsMondrelUser() ? profile.getKeyUid() : "");
}

// ---- requests -----------------------------------------------------------------------------

void CommunityTokensModule::deployCollectible(const std::string& communityId,
                                              const std::string& fromAddress,
                                              const std::string& name, const std::string& symbol,
                                              const std::string& description, std::int64_t supply,
                                              bool infiniteSupply, bool transferable,
                                              bool selfDestruct, std::int64_t chainId,
                                              const std::string& image) {
  // The check comes before the first assignment, because writing the members earlier would change
  // the arguments of an action that is already waiting for its password.
  if (!canRequest("deployCollectible")) return;
  tempAddressFrom_ = fromAddress;
  tempCommunityId_ = communityId;
  tempChainId_ = chainId;
  tempDeploymentParams_.name = name;
  tempDeploymentParams_.symbol = symbol;
  tempDeploymentParams_.supply = supply;
  tempDeploymentParams_.infiniteSupply = infiniteSupply;
  tempDeploymentParams_.transferable = transferable;
  tempDeploymentParams_.remoteSelfDestruct = selfDestruct;
  // The URI is derived from the community id with its key compression changed, not from the id as
  // given, and ends with a slash.
  tempDeploymentParams_.tokenUri =
      accounts::utils::changeCommunityKeyCompression(communityId) + "/";
  tempTokenMetadata_.image = global::utils::formatImagePath(image);
  tempTokenMetadata_.description = description;
  // From this point the slot is taken, and other requests are refused until the answer or a reset.
  tempContractAction_ = CommunityTokensContractAction::Deploy;
  authenticate();
}

void CommunityTokensModule::airdropCollectibles(const std::string& communityId,
                                                const std::string& collectiblesJsonString,
                                                const std::string& walletsJsonString) {
  if (!canRequest("airdropCollectibles")) return;
  // The input is read into locals and moved to the members only when all of it has been accepted.
  // A rejected airdrop thus leaves no arguments behind and no pending action.
  std::vector<std::string> wallets;
  try {
    wallets = walletList(walletsJsonString);
  } catch (const std::exception& e) {
    kLog.error("the airdrop's wallets cannot be read", {{"msg", e.what()}});
    return;
  }
  auto lines = getTokenAndAmountList(communityId, collectiblesJsonString);
  // No usable token means no request: the user is not asked for a password for an airdrop of
  // nothing. This covers an empty array as well as a token that was not found.
  if (lines.empty()) return;
  tempTokenAndAmountList_ = std::move(lines);
  tempWalletAddresses_ = std::move(wallets);
  tempCommunityId_ = communityId;
  tempContractAction_ = CommunityTokensContractAction::Airdrop;
  authenticate();
}

void CommunityTokensModule::selfDestructCollectibles(
    const std::string& communityId, const std::string& collectiblesToBurnJsonString,
    const std::string& contractUniqueKey) {
  if (!canRequest("selfDestructCollectibles")) return;
  try {
    // If the text cannot be read, the exception leaves before the assignment, so the member keeps
    // its old value and the action stays Unknown. The next request is then accepted as usual.
    tempWalletAndAmountList_ = getWalletAndAmountListFromJson(collectiblesToBurnJsonString);
  } catch (const std::exception& e) {
    kLog.error("the holders to destroy cannot be read", {{"msg", e.what()}});
    return;
  }
  tempCommunityId_ = communityId;
  tempContractUniqueKey_ = contractUniqueKey;
  tempContractAction_ = CommunityTokensContractAction::SelfDestruct;
  authenticate();
}

void CommunityTokensModule::burnCollectibles(const std::string& communityId,
                                             const std::string& contractUniqueKey,
                                             std::int64_t amount) {
  if (!canRequest("burnCollectibles")) return;
  tempCommunityId_ = communityId;
  tempContractUniqueKey_ = contractUniqueKey;
  // Amount and contract key are kept as given, without a lookup here; they go to the service once
  // the password arrives.
  tempAmount_ = amount;
  tempContractAction_ = CommunityTokensContractAction::Burn;
  authenticate();
}

void CommunityTokensModule::onUserAuthenticated(const std::string& password) {
  // A guard whose destructor clears the pending action on each way out: the early return, the end
  // of the switch, or an exception from the controller. Without it a failed launch would leave the
  // slot taken and block later requests.
  struct ResetAtEnd {
    CommunityTokensModule& module;
    ~ResetAtEnd() { module.resetTempValues(); }
  } reset{*this};
  // An empty password launches nothing, yet the guard above still frees the slot, so the user can
  // start again.
  if (password.empty()) return;
  switch (tempContractAction_) {
    // The controller takes these members by reference, so they must keep their values until the
    // call returns. That is why the reset happens at the end of the scope and not before the
    // switch.
    case CommunityTokensContractAction::Deploy:
      controller_->deployCollectibles(tempCommunityId_, tempAddressFrom_, password,
                                      tempDeploymentParams_, tempTokenMetadata_, tempChainId_);
      break;
    case CommunityTokensContractAction::Airdrop:
      controller_->airdropCollectibles(tempCommunityId_, password, tempTokenAndAmountList_,
                                       tempWalletAddresses_);
      break;
    case CommunityTokensContractAction::SelfDestruct:
      controller_->selfDestructCollectibles(tempCommunityId_, password, tempWalletAndAmountList_,
                                            tempContractUniqueKey_);
      break;
    case CommunityTokensContractAction::Burn:
      controller_->burnCollectibles(tempCommunityId_, password, tempContractUniqueKey_,
                                    tempAmount_);
      break;
    // Reached when a password arrives with nothing pending, for instance after resetTempValues()
    // was called while the request was open.
    case CommunityTokensContractAction::Unknown:
      break;
  }
}

// Clears the arguments of all four actions, not just those of the one that ran, so nothing is
// carried over into the next request. A new temp member has to be added here too.
void CommunityTokensModule::resetTempValues() {
  tempAddressFrom_.clear();
  tempCommunityId_.clear();
  tempDeploymentParams_ = {};
  tempTokenMetadata_ = {};
  tempChainId_ = 0;
  tempContractAddress_.clear();
  tempWalletAddresses_.clear();
  // This assignment reopens the module for requests, since canRequest() looks at nothing else.
  tempContractAction_ = CommunityTokensContractAction::Unknown;
  tempTokenAndAmountList_.clear();
  tempWalletAndAmountList_.clear();
  tempContractUniqueKey_.clear();
  tempAmount_ = 0;
}

// ---- estimates ------------------------------------------------------------------------------

void CommunityTokensModule::computeDeployFee(std::int64_t chainId,
                                             const std::string& accountAddress) {
  // The estimates neither call canRequest() nor touch the temp members, so they can run while an
  // action waits for its password without disturbing it.
  controller_->computeDeployFee(chainId, accountAddress);
}

void CommunityTokensModule::computeSelfDestructFee(const std::string& collectiblesToBurnJsonString,
                                                   const std::string& contractUniqueKey) {
  // A local list, not tempWalletAndAmountList_: writing to the member would replace the holders of
  // a self-destruct that is waiting for authentication.
  std::vector<WalletAndAmount> lines;
  try {
    lines = getWalletAndAmountListFromJson(collectiblesToBurnJsonString);
  } catch (const std::exception& e) {
    kLog.error("the holders to destroy cannot be read", {{"msg", e.what()}});
    // No estimate is requested, so no fee event follows and the view is not updated by this call.
    return;
  }
  controller_->computeSelfDestructFee(lines, contractUniqueKey);
}

void CommunityTokensModule::computeBurnFee(const std::string& contractUniqueKey,
                                           std::int64_t amount) {
  controller_->computeBurnFee(contractUniqueKey, amount);
}

void CommunityTokensModule::computeAirdropCollectiblesFee(const std::string& communityId,
                                                          const std::string& collectiblesJsonString,
                                                          const std::string& walletsJsonString) {
  std::vector<std::string> wallets;
  try {
    wallets = walletList(walletsJsonString);
  } catch (const std::exception& e) {
    kLog.error("the airdrop's wallets cannot be read", {{"msg", e.what()}});
    return;
  }
  // Resolves the token lines exactly as the action does, so the estimate and the airdrop work from
  // the same contracts and amounts.
  controller_->computeAirdropCollectiblesFee(
      getTokenAndAmountList(communityId, collectiblesJsonString), wallets);
}

// ---- reports ----------------------------------------------------------------------------------

void CommunityTokensModule::onDeployFeeComputed(const CurrencyAmountPtr& ethCurrency,
                                                const CurrencyAmountPtr& fiatCurrency,
                                                ComputeFeeErrorCode errorCode) {
  view_->updateDeployFee(ethCurrency, fiatCurrency, errorCode);
}

void CommunityTokensModule::onSelfDestructFeeComputed(const CurrencyAmountPtr& ethCurrency,
                                                      const CurrencyAmountPtr& fiatCurrency,
                                                      ComputeFeeErrorCode errorCode) {
  view_->updateSelfDestructFee(ethCurrency, fiatCurrency, errorCode);
}

void CommunityTokensModule::onAirdropFeesComputed(const AirdropFeesArgs& args) {
  // The view gets the fees as JSON, whereas the other three estimates reach it as two amounts and
  // an error code.
  view_->updateAirdropFees(community_tokens::toJson(args));
}

void CommunityTokensModule::onBurnFeeComputed(const CurrencyAmountPtr& ethCurrency,
                                              const CurrencyAmountPtr& fiatCurrency,
                                              ComputeFeeErrorCode errorCode) {
  view_->updateBurnFee(ethCurrency, fiatCurrency, errorCode);
}

void CommunityTokensModule::onCommunityTokenDeployStateChanged(const std::string& communityId,
                                                               std::int64_t chainId,
                                                               const std::string& transactionHash,
                                                               codecs::DeployState deployState) {
  // The enum is passed to the view as its number, so renumbering DeployState changes what the
  // receivers of this signal see. The link is empty if the chain is not known.
  view_->emitDeploymentStateChanged(communityId, static_cast<int>(deployState),
                                    createUrl(chainId, transactionHash));
}

void CommunityTokensModule::onRemoteDestructStateChanged(const std::string& communityId,
                                                         const std::string& tokenName,
                                                         std::int64_t chainId,
                                                         const std::string& transactionHash,
                                                         ContractTransactionDuduve duduve) {
  // Here too the state crosses as a plain number. The chain id itself is not passed on; it only
  // serves to build the link.
  view_->emitRemoteDestructStateChanged(communityId, tokenName, static_cast<int>(duduve),
                                        createUrl(chainId, transactionHash));
}

void CommunityTokensModule::onBurnStateChanged(const std::string& communityId,
                                               const std::string& tokenName, std::int64_t chainId,
                                               const std::string& transactionHash,
                                               ContractTransactionDuduve duduve) {
  view_->emitBurnStateChanged(communityId, tokenName, static_cast<int>(duduve),
                              createUrl(chainId, transactionHash));
}

void CommunityTokensModule::onAirdropStateChanged(const std::string& communityId,
                                                  const std::string& tokenName,
                                                  std::int64_t chainId,
                                                  const std::string& transactionHash,
                                                  ContractTransactionDuduve duduve) {
  const std::string url = createUrl(chainId, transactionHash);
  // Unlike the burn and remote destruct reports, this one also names the chain. The name and the
  // link are looked up separately, and both are empty for an unknown chain.
  view_->emitAirdropStateChanged(communityId, tokenName, getChainName(chainId),
                                 static_cast<int>(duduve), url);
}

// ---- readers and links -------------------------------------------------------------------------

std::vector<CommunityTokenAndAmount> CommunityTokensModule::getTokenAndAmountList(
    const std::string& /*communityId*/, const std::string& tokensJsonString) {
  std::vector<CommunityTokenAndAmount> lines;
  try {
    const Json tokens = Json::parse(tokensJsonString);
    // Thrown inside the try block and so caught below: this function logs unreadable input itself,
    // while getWalletAndAmountListFromJson leaves that to its callers.
    if (!tokens.is_array()) throw std::invalid_argument("the token list is not an array");
    for (const auto& element : tokens) {
      if (!element.is_object()) throw std::invalid_argument("a token line is not an object");
      // at() throws when the field is missing, while a field of the wrong type becomes an empty
      // text or 0 through the helpers.
      const std::string key = textOf(element.at("contractUniqueKey"));
      const std::int64_t amount = integerOf(element.at("amount"));
      auto token = controller_->findContractByUniqueId(key);
      // Unknown is the controller's sign for a contract without an address.
      if (token.tokenType == codecs::TokenType::Unknown) {
        kUntopicLog.error("Can't find token for community", {{"contractUniqueKey", key}});
        // One missing token drops the lines already collected. With a known token first and an
        // unknown one second, the result is empty, and airdropCollectibles stops before asking for
        // a password.
        return {};
      }
      // The token is moved, not copied, so do not read it after this line.
      lines.push_back(CommunityTokenAndAmount{std::move(token), amount});
    }
  } catch (const std::exception& e) {
    kUntopicLog.error("Error getTokenAndAmountList", {{"msg", e.what()}});
  }
  return lines;
}

// Throws on malformed JSON, on anything but an array, and on a line that is not an object or lacks
// a field. Callers must wrap it in a try block; both do, and log the reason.
std::vector<WalletAndAmount> CommunityTokensModule::getWalletAndAmountListFromJson(
    const std::string& collectiblesToBurnJsonString) {
  const Json holders = Json::parse(collectiblesToBurnJsonString);
  if (!holders.is_array()) throw std::invalid_argument("the holders are not an array");
  std::vector<WalletAndAmount> lines;
  for (const auto& element : holders) {
    if (!element.is_object()) throw std::invalid_argument("a holder line is not an object");
    // An amount that is not an integer becomes 0 and the line is kept; only a missing field raises
    // an error. A line with amount "5" as text thus yields the wallet with 0.
    lines.push_back(
        WalletAndAmount{textOf(element.at("walletAddress")), integerOf(element.at("amount"))});
  }
  return lines;
}

std::string CommunityTokensModule::createUrl(std::int64_t chainId,
                                             const std::string& transactionHash) {
  const auto network = controller_->getNetwork(chainId);
  // Joins the network's explorer URL, "/tx/" and the hash, so hash 0xab ends in "/tx/0xab". With
  // no network the whole link is empty, so the view never gets a link without a host.
  return network ? network->blockExplorerURL + "/tx/" + transactionHash : "";
}

std::string CommunityTokensModule::getChainName(std::int64_t chainId) {
  const auto network = controller_->getNetwork(chainId);
  // The same null test as in createUrl(): an unknown chain gives an empty name and the report
  // still goes out.
  return network ? network->chainName : "";
}

}  // namespace velkor::communities::tokens
