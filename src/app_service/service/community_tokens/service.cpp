/*
 * Reads community token contracts from the backend and keeps a cache of their holders. The queries
 * block on a backend call and turn failures into empty values. Holder lists are instead fetched by
 * pool tasks, whose JSON answers reach onCommunityTokenOwnersFetched, which fills
 * tokenOwnersCache_ and then emits an event; getCommunityTokenOwners only reads that cache.
 * Fetches start in init, from a repeating timer for transferable tokens, and from a one-shot timer
 * that drains tokensToFetchOwners_. init has to run after construction because it creates the
 * timers and subscriptions, which dispose takes down again.
 */
#include "app_service/service/community_tokens/service.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/common/utils.h"
#include "app_service/service/community_tokens/async_tasks/community_tokens_tasks.h"
#include "app_service/service/community_tokens/dto/community_token_json.h"
#include "app_service/service/transaction/dto/pending_transaction_type.h"
#include "app_service/service/transaction/dto/transaction_mined_args.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/community_tokens/community_tokens.h"
#include "logging/logger.h"

namespace velkor::community_tokens {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"community-tokens-service"};

// Holder entries with this address are dropped before a list is cached or emitted.
constexpr std::string_view kZeroAddress = "0x0000000000000000000000000000000000000000";

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char may hold.
std::string lowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// Built once on the first call and shared by all instances. The slot names are a contract: the
// timer connections in init and the slot name put into a task's argument refer to them as text, so
// renaming one here means renaming it there too.
const qml::BridgedType<CommunityTokensService>& CommunityTokensService::bridgedType() {
  using B = qml::BridgedType<CommunityTokensService>;
  using S = CommunityTokensService;
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot(std::string(kSelfDestructFeesSlot), &S::onSelfDestructFees, {"response"}),
       B::slot(std::string(kBurnFeesSlot), &S::onBurnFees, {"response"}),
       B::slot(std::string(kDeployFeesSlot), &S::onDeployFees, {"response"}),
       B::slot(std::string(kAirdropFeesSlot), &S::onAirdropFees, {"response"}),
       B::slot(std::string(kOwnersFetchedSlot), &S::onCommunityTokenOwnersFetched, {"response"}),
       B::slot("onRefreshTransferableTokenOwners", &S::onRefreshTransferableTokenOwners),
       B::slot("onFetchTempTokenOwners", &S::onFetchTempTokenOwners)},
      {}};
  return type;
}

// Stores references only, so the emitter, the pool and the services must outlive this object. No
// timer, subscription or fetch exists until init.
CommunityTokensService::CommunityTokensService(
    core::EventEmitter& events, core::ThreadPool& threadpool,
    transaction::TransactionService& transactionService, token::TokenService& tokenService,
    settings::SettingsService& settingsService,
    wallet_account::WalletAccountService& walletAccountService)
    : events_(events),
      threadpool_(threadpool),
      transactionService_(transactionService),
      tokenService_(tokenService),
      settingsService_(settingsService),
      walletAccountService_(walletAccountService),
      subscriptions_(events) {}

void CommunityTokensService::init() {
  // The flag is set before the work starts, so a repeated call cannot create second timers or
  // subscribe the handlers twice.
  if (initialised_) return;
  initialised_ = true;
  // The timers need the Qt object, which exists only once the service is made.
  tokenOwnersTimer_ = qml::newQTimer();
  tokenOwnersTimer_->setInterval(kOwnersRefreshMs);
  qml::signalConnect(*tokenOwnersTimer_, "timeout()", *this, "onRefreshTransferableTokenOwners()",
                     qml::ConnectionType::Queued);
  tokenOwners1SecTimer_ = qml::newQTimer();
  tokenOwners1SecTimer_->setInterval(kOwnersFetchDelayMs);
  // Single shot, so it fires once per queued batch and stays idle until queueOwnersFetch starts it
  // again.
  tokenOwners1SecTimer_->setSingleShot(true);
  qml::signalConnect(*tokenOwners1SecTimer_, "timeout()", *this, "onFetchTempTokenOwners()",
                     qml::ConnectionType::Queued);
  // The first fetch covers every token, transferable or not; the repeating timer started next
  // refetches the transferable ones only.
  fetchAllTokenOwners();
  tokenOwnersTimer_->start();
  subscribe();
}

void CommunityTokensService::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  // Subscriptions go first, so no mined transaction can queue a fetch or start a timer during the
  // teardown. The timers are null when init never ran, hence the checks, and the Qt object is
  // released last.
  subscriptions_.disconnect();
  if (tokenOwnersTimer_) tokenOwnersTimer_->dispose();
  if (tokenOwners1SecTimer_) tokenOwners1SecTimer_->dispose();
  qml::QObject::dispose();
}

// Pairs each transaction kind with its member function and registers one lambda per pair. The
// lambdas hold a raw this, so they must be disconnected before the service goes away, which
// dispose does through subscriptions_.
void CommunityTokensService::subscribe() {
  using transaction::PendingTransactionType;
  using Handler = void (CommunityTokensService::*)(const transaction::TransactionMinedArgs&);
  const std::pair<PendingTransactionType, Handler> handlers[] = {
      {PendingTransactionType::CollectibleDeployment, &CommunityTokensService::onDeploymentMined},
      {PendingTransactionType::CollectibleAirdrop, &CommunityTokensService::onAirdropMined},
      {PendingTransactionType::CollectibleRemoteSelfDestruct,
       &CommunityTokensService::onRemoteDestructMined},
      {PendingTransactionType::CollectibleBurn, &CommunityTokensService::onBurnMined}};
  for (const auto& [kind, handler] : handlers) {
    subscriptions_.on(transaction::minedEvent(kind),
                      [this, handler](const transaction::TransactionMinedArgs& mined) {
                        (this->*handler)(mined);
                      });
  }
}

// ---- queries ------------------------------------------------------------------------

std::vector<CommunityTokenDto> CommunityTokensService::getCommunityTokens(
    const std::string& communityId) {
  // An empty list can mean a failed call as well as a community without tokens; only the log tells
  // them apart.
  try {
    return parseCommunityTokens(backend::community_tokens::getCommunityTokens(communityId));
  } catch (const std::exception& e) {
    kLog.error("Error getting community tokens", {{"message", e.what()}});
    return {};
  }
}

std::vector<CommunityTokenDto> CommunityTokensService::getAllCommunityTokens() {
  try {
    return parseCommunityTokens(backend::community_tokens::getAllCommunityTokens());
  } catch (const std::exception& e) {
    kLog.error("Error getting all community tokens", {{"message", e.what()}});
    return {};
  }
}

// Loads all tokens with a blocking call each time and scans them, so the first match wins. A
// failed load also ends in the zero record, because getAllCommunityTokens returns an empty list
// then.
CommunityTokenDto CommunityTokensService::findContractByUniqueId(
    const std::string& contractUniqueKey) {
  for (const auto& token : getAllCommunityTokens()) {
    if (common::contractUniqueKey(token.chainId, token.address) == contractUniqueKey) return token;
  }
  return CommunityTokenDto{};
}

std::string CommunityTokensService::contractOwner(std::int64_t chainId,
                                                  const std::string& contractAddress) {
  try {
    const auto reply = backend::community_tokens::contractOwner(chainId, contractAddress);
    // A missing or non-text result gives the same empty string as a failed call.
    return reply.result && reply.result->is_string() ? reply.result->get<std::string>() : "";
  } catch (const std::exception& e) {
    kLog.error("Error getting contract owner", {{"message", e.what()}});
    return "";
  }
}

// Asks the backend for the owner's address and looks for it among the local wallet accounts. Both
// sides are lowercased because the same hex address may be written with different letter case, so
// 0xAB matches 0xab. The result is empty when the owner is not a local account.
std::string CommunityTokensService::contractOwnerName(std::int64_t chainId,
                                                      const std::string& contractAddress) {
  try {
    const auto reply = backend::community_tokens::contractOwner(chainId, contractAddress);
    const std::string owner = reply.result && reply.result->is_string()
                                  ? lowerAscii(reply.result->get<std::string>())
                                  : "";
    for (const auto& account : walletAccountService_.getWalletAccounts()) {
      // Without the check for an empty owner, an unreadable reply would match an account whose
      // address is empty.
      if (account && !owner.empty() && lowerAscii(account->address) == owner) return account->name;
    }
    return "";
  } catch (const std::exception& e) {
    kLog.error("Error getting contract owner name", {{"message", e.what()}});
    return "";
  }
}

// Returns 0 for an error or an unreadable reply too, so 0 does not prove that the supply is used
// up.
std::int64_t CommunityTokensService::getRemainingSupply(std::int64_t chainId,
                                                        const std::string& contractAddress) {
  try {
    const auto reply = backend::community_tokens::remainingSupply(chainId, contractAddress);
    if (!reply.result || !reply.result->is_number_integer()) return 0;
    // Values above INT64_MAX are refused before the conversion, which could not represent them.
    if (reply.result->is_number_unsigned() &&
        reply.result->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
      return 0;
    return reply.result->get<std::int64_t>();
  } catch (const std::exception& e) {
    kLog.error("Error getting remaining supply", {{"message", e.what()}});
    return 0;
  }
}

// ---- holders ---------------------------------------------------------------------------

std::vector<collectible::CollectibleOwnerPtr> CommunityTokensService::getCommunityTokenOwners(
    const std::string& /*communityId*/, std::int64_t chainId,
    const std::string& contractAddress) const {
  // Looks in the cache only and never starts a fetch, so the list is empty until an answer for
  // this contract has arrived. The address must have the same letter case as the one the answer
  // carried.
  const auto it = tokenOwnersCache_.find(ContractTuple{chainId, contractAddress});
  return it != tokenOwnersCache_.end() ? it->second
                                       : std::vector<collectible::CollectibleOwnerPtr>{};
}

// Returns once the task is handed to the pool; the holders arrive later through the slot. The
// chain, address and community travel in the argument, and the slot reads them back from the
// answer to know which contract it belongs to.
void CommunityTokensService::fetchCommunityOwners(const std::string& communityId,
                                                  std::int64_t chainId,
                                                  const std::string& contractAddress) {
  try {
    FetchCollectibleOwnersArg arg;
    // The receiver and the slot name together tell the task where to deliver its answer.
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kOwnersFetchedSlot;
    arg.chainId = chainId;
    arg.contractAddress = contractAddress;
    arg.communityId = communityId;
    threadpool_.start(arg, &fetchCollectibleOwnersTask);
  } catch (const std::exception& e) {
    kLog.error("Error fetching community token owners", {{"message", e.what()}});
  }
}

void CommunityTokensService::fetchAllTokenOwners() {
  for (const auto& token : getAllCommunityTokens())
    fetchCommunityOwners(token.communityId, token.chainId, token.address);
}

// Slot of the repeating timer. The token list is loaded anew on each run, so tokens added since
// the last one are included.
void CommunityTokensService::onRefreshTransferableTokenOwners() {
  for (const auto& token : getAllCommunityTokens()) {
    if (token.transferable) fetchCommunityOwners(token.communityId, token.chainId, token.address);
  }
}

// Collects tokens whose holders need a new fetch, one entry per chain and address. Starting a
// running timer restarts its delay, even for a token already queued, so calls at 0 ms and 600 ms
// lead to a single batch at about 1600 ms. Before init there is no timer and the token just waits
// in the list.
void CommunityTokensService::queueOwnersFetch(const CommunityTokenDto& token) {
  const bool queued = std::any_of(
      tokensToFetchOwners_.begin(), tokensToFetchOwners_.end(),
      [&](const auto& t) { return t.chainId == token.chainId && t.address == token.address; });
  if (!queued) tokensToFetchOwners_.push_back(token);
  if (tokenOwners1SecTimer_) tokenOwners1SecTimer_->start();
}

void CommunityTokensService::onFetchTempTokenOwners() {
  // The batch is taken out before any fetch starts, so tokens queued afterwards form a new one.
  // The clear gives the moved-from vector a definite empty state.
  const auto tokens = std::move(tokensToFetchOwners_);
  tokensToFetchOwners_.clear();
  for (const auto& token : tokens)
    fetchCommunityOwners(token.communityId, token.chainId, token.address);
}

void CommunityTokensService::onCommunityTokenOwnersFetched(const std::string& response) {
  try {
    const Json answer = Json::parse(response);
    // Reads a text member of the answer; a missing member or another kind gives an empty string.
    const auto text = [&](const char* key) {
      const auto it = answer.find(key);
      return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto chainIt = answer.find("chainId");
    const std::int64_t chainId =
        chainIt != answer.end() && chainIt->is_number_integer() ? chainIt->get<std::int64_t>() : 0;
    const std::string error = common::answerError(answer);
    // Leaving here keeps the holders cached earlier and emits nothing, so listeners go on with the
    // old list.
    if (!error.empty()) {
      kLog.error("Can't fetch community token owners",
                 {{"chainId", chainId},
                  {"contractAddress", text("contractAddress")},
                  {"errorMsg", error}});
      return;
    }
    auto args = std::make_shared<CommunityTokenOwnersArgs>();
    args->chainId = chainId;
    args->contractAddress = text("contractAddress");
    args->communityId = text("communityId");
    const auto result = answer.find("result");
    // A result without an owners array is not an error: the list stays empty, replaces the cached
    // one and is emitted.
    if (result != answer.end() && result->is_object()) {
      const auto owners = result->find("owners");
      if (owners != result->end() && owners->is_array()) {
        for (auto& owner : collectible::getCollectibleOwners(*owners)) {
          if (owner && owner->address != kZeroAddress) args->owners.push_back(std::move(owner));
        }
      }
    }
    // The cache is updated before the event goes out, so a listener that calls
    // getCommunityTokenOwners gets the new list. The whole list is replaced, not merged, which
    // removes holders that no longer appear.
    tokenOwnersCache_[ContractTuple{args->chainId, args->contractAddress}] = args->owners;
    events_.emit(kEventCommunityTokenOwnersFetched, args);
  } catch (const std::exception& e) {
    kLog.error("Can't read community token owners", {{"message", e.what()}});
  }
}

}  // namespace velkor::community_tokens
