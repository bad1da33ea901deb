/*
 * Keeps track of the user's ENS names and answers lookups about them with events. Availability and
 * detail checks fill a task argument, run on the pool and return JSON text to a slot, which emits
 * its event even when that text is unreadable, because screens wait for an answer. Names from
 * pending transactions are collected by init and joined to the backend's list, so init must come
 * before a check that should recognise them. Backend failures are logged and become an empty or
 * false result, except in resourceUrl, which logs and rethrows.
 */
#include "app_service/service/ens/service.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/ens_domain.h"
#include "app_service/service/ens/async_tasks/ens_task_args.h"
#include "app_service/service/ens/utils.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/ens/ens.h"
#include "logging/logger.h"

namespace velkor::ens {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"ens-service"};

// Reads a member without converting it: a missing key, a null or another JSON kind gives the
// fallback, where a plain get could throw. For example, {"chainId": "10"} read as an integer with
// fallback 0 gives 0, not 10.
template <typename T>
T valueOr(const Json& object, const char* key, T fallback) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return found->is_string() ? found->template get<std::string>() : fallback;
  } else if constexpr (std::is_same_v<T, bool>) {
    return found->is_boolean() ? found->template get<bool>() : fallback;
  } else {
    return found->is_number_integer() ? found->template get<T>() : fallback;
  }
}

}  // namespace

const qml::BridgedType<EnsService>& EnsService::bridgedType() {
  using B = qml::BridgedType<EnsService>;
  // The slot names come from the same constants that are put into arg.slot, so the table and the
  // running tasks cannot drift apart.
  static const B type{"Service",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot(std::string(kAvailabilityCheckedSlot),
                               &EnsService::onEnsUsernameAvailabilityChecked, {"response"}),
                       B::slot(std::string(kDetailsFetchedSlot),
                               &EnsService::onEnsUsernameDetailsFetched, {"response"})},
                      {}};
  return type;
}

EnsService::EnsService(core::EventEmitter& events, core::ThreadPool& threadpool,
                       settings::SettingsService& settingsService,
                       wallet_account::WalletAccountService& walletAccountService,
                       transaction::TransactionService& transactionService,
                       network::NetworkService& networkService, token::TokenService& tokenService)
    : events_(events),
      threadpool_(threadpool),
      settingsService_(settingsService),
      walletAccountService_(walletAccountService),
      transactionService_(transactionService),
      networkService_(networkService),
      tokenService_(tokenService),
      subscriptions_(events) {}

void EnsService::init() {
  initialised_ = true;
  // Runs outside the try and before the pending list is read, so a failure to read that list does
  // not undo it.
  doConnect();
  try {
    using transaction::PendingTransactionType;
    for (const auto& tx : transactionService_.getPendingTransactions()) {
      if (!tx) continue;
      // For these two transaction types additionalData holds the username. A register followed by
      // a set-key for the same name on the same chain gives two equal records.
      if (tx->typeValue == transaction::name(PendingTransactionType::RegisterENS) ||
          tx->typeValue == transaction::name(PendingTransactionType::SetPubKey))
        pendingEnsUsernames_.insert({tx->chainId, tx->additionalData});
    }
  } catch (const std::exception& e) {
    kLog.error("error occurred", {{"procName", "init"}, {"msg", e.what()}});
  }
}

void EnsService::dispose() noexcept {
  // The flag makes repeated calls harmless, and it is set before the teardown begins.
  if (disposed_) return;
  disposed_ = true;
  subscriptions_.disconnect();
  qml::QObject::dispose();
}

// 0 means that there is no network for ENS; the callers here pass it on as the chain id.
std::int64_t EnsService::getChainId() const {
  const auto network = networkService_.getNetworkForEns();
  return network ? network->chainId : 0;
}

// Appends the domain without looking for one already there, so with isVelkor set the name must be
// a bare label. fetchDetailsForEnsUsername goes the other way with removeDomain.
std::string EnsService::formatUsername(const std::string& username, bool isVelkor) {
  return isVelkor ? username + std::string(common::kEnsParentDomainSuffix) : username;
}

std::vector<EnsUsernameDto> EnsService::getMyPendingEnsUsernames() const {
  return {pendingEnsUsernames_.begin(), pendingEnsUsernames_.end()};
}

// When the backend list cannot be read the result is empty even with includePending set: the
// pending names are added only to a list that was read.
std::vector<EnsUsernameDto> EnsService::getAllMyEnsUsernames(bool includePending) const {
  backend::RpcResponse response;
  try {
    response = backend::ens::getEnsUsernames();
  } catch (const std::exception& e) {
    kLog.error("error occurred", {{"procName", "getAllMyEnsUsernames"}, {"msg", e.what()}});
    return {};
  }
  if (!response.result || !response.result->is_array()) {
    kLog.warn("expected response is not a json array", {{"procName", "getAllMyEnsUsernames"}});
    return {};
  }
  std::vector<EnsUsernameDto> out;
  // An entry that is not an object is not skipped; it becomes a default record with chain 0 and an
  // empty name.
  for (const auto& entry : *response.result) out.push_back(toEnsUsernameDto(entry));
  // Appended without a check for duplicates, so a name that is both listed by the backend and
  // pending appears twice.
  if (includePending)
    out.insert(out.end(), pendingEnsUsernames_.begin(), pendingEnsUsernames_.end());
  return out;
}

// The reply is not inspected: true means that the call did not throw. The same holds for remove.
bool EnsService::add(std::int64_t chainId, const std::string& username) {
  try {
    (void)backend::ens::add(chainId, username);
    return true;
  } catch (const std::exception& e) {
    kLog.error("error occurred", {{"procName", "add"}, {"msg", e.what()}});
    return false;
  }
}

bool EnsService::remove(std::int64_t chainId, const std::string& username) {
  try {
    (void)backend::ens::remove(chainId, username);
    return true;
  } catch (const std::exception& e) {
    kLog.error("error occurred", {{"procName", "remove"}, {"msg", e.what()}});
    return false;
  }
}

// Gives scheme, host and path, in that order. A missing or non-object result gives three empty
// strings, while a failed call throws; getResourceUrl is the variant that turns the failure into
// empty strings too.
std::array<std::string, 3> EnsService::resourceUrl(const std::string& username) const {
  try {
    const backend::RpcResponse response = backend::ens::resourceURL(getChainId(), username);
    const Json result = response.result.value_or(Json());
    if (!result.is_object()) return {};
    return {valueOr<std::string>(result, "Scheme", ""), valueOr<std::string>(result, "Host", ""),
            valueOr<std::string>(result, "Path", "")};
  } catch (const std::exception& e) {
    kLog.error("Error getting ENS resourceUrl", {{"username", username}, {"exception", e.what()}});
    throw;
  }
}

std::array<std::string, 3> EnsService::getResourceUrl(const std::string& username) const {
  try {
    return resourceUrl(username);
  } catch (const std::exception&) {
    return {};  // logged by resourceUrl
  }
}

// Uses the account at index 0. Without one the address is empty, and availabilityOf then finds no
// name owned by the user, since an empty address equals no non-empty owner.
std::string EnsService::myWalletAddress() const {
  const auto account = walletAccountService_.getWalletAccount(0);
  return account ? account->address : std::string();
}

std::string EnsService::chatKey() const { return settingsService_.getPublicKey(); }

void EnsService::checkEnsUsernameAvailability(const std::string& username, bool isVelkor) {
  try {
    // The probe holds the full name, because the known names are compared in full, while the task
    // below gets the bare label and the flag and appends the domain itself. "bob" with isVelkor is
    // thus probed as "bob" plus the suffix but sent as "bob". The chain must match as well: the
    // same name on another chain does not count as connected.
    const EnsUsernameDto probe{getChainId(), formatUsername(username, isVelkor)};
    for (const auto& known : getAllMyEnsUsernames(true)) {
      if (known == probe) {
        // A name already in the list needs no lookup: the event is emitted before this method
        // returns, and no task is started.
        auto args = std::make_shared<EnsUsernameAvailabilityArgs>();
        args->availabilityDuduve = "already-connected";
        events_.emit(kEventEnsUsernameAvailabilityChecked, args);
        return;
      }
    }
    CheckEnsAvailabilityTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kAvailabilityCheckedSlot;
    arg.ensUsername = username;
    arg.chainId = probe.chainId;
    arg.isVelkor = isVelkor;
    // The key and the address are read here because the task receives only serialised text and has
    // no access to the services.
    arg.myPublicKey = chatKey();
    arg.myWalletAddress = myWalletAddress();
    threadpool_.start(arg, &checkEnsAvailabilityTask);
  } catch (const std::exception& e) {
    kLog.error("error occurred", {{"procName", "checkEnsUsernameAvailability"}, {"msg", e.what()}});
  }
}

void EnsService::onEnsUsernameAvailabilityChecked(const std::string& response) {
  try {
    auto args = std::make_shared<EnsUsernameAvailabilityArgs>();
    // With exceptions switched off, malformed text gives a discarded value that fails is_object,
    // so it takes the same path as valid JSON of the wrong kind.
    const Json answer = Json::parse(response, nullptr, false);
    if (!answer.is_object()) {
      kLog.info("expected response is not a json object",
                {{"procName", "onEnsUsernameAvailabilityChecked"}});
    } else {
      // A failed lookup arrives as an empty availability plus an error text: the text goes to the
      // log and listeners get the empty value.
      args->availabilityDuduve = valueOr<std::string>(answer, "availability", "");
      const std::string error = valueOr<std::string>(answer, "error", "");
      if (!error.empty())
        kLog.error("error occurred",
                   {{"procName", "onEnsUsernameAvailabilityChecked"}, {"msg", error}});
    }
    events_.emit(kEventEnsUsernameAvailabilityChecked, args);
  } catch (const std::exception& e) {
    kLog.error("error occurred",
               {{"procName", "onEnsUsernameAvailabilityChecked"}, {"msg", e.what()}});
  }
}

void EnsService::fetchDetailsForEnsUsername(std::int64_t chainId, const std::string& username) {
  try {
    EnsUsernamDetailsTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kDetailsFetchedSlot;
    // Takes the full name and derives the flag from its ending: a name under the product's domain
    // is sent as its bare label, any other name unchanged. The chain comes from the caller and not
    // from getChainId, so names on another chain can be looked up too.
    arg.isVelkor = username.ends_with(common::kEnsParentDomainSuffix);
    arg.ensUsername = arg.isVelkor ? EnsUtils::removeDomain(username) : username;
    arg.chainId = chainId;
    threadpool_.start(arg, &ensUsernameDetailsTask);
  } catch (const std::exception& e) {
    kLog.error("error occurred", {{"procName", "fetchDetailsForEnsUsername"}, {"msg", e.what()}});
  }
}

void EnsService::onEnsUsernameDetailsFetched(const std::string& response) {
  try {
    auto args = std::make_shared<EnsUsernameDetailsArgs>();
    const Json answer = Json::parse(response, nullptr, false);
    if (!answer.is_object()) {
      kLog.info("expected response is not a json object",
                {{"procName", "onEnsUsernameDetailsFetched"}});
    } else {
      args->chainId = valueOr<std::int64_t>(answer, "chainId", 0);
      args->ensUsername = valueOr<std::string>(answer, "ensUsername", "");
      args->address = valueOr<std::string>(answer, "address", "");
      args->pubkey = valueOr<std::string>(answer, "pubkey", "");
      args->isVelkor = valueOr<bool>(answer, "isVelkor", false);
      args->expirationTime = valueOr<std::int64_t>(answer, "expirationTime", 0);
      // An error does not void the other fields: the task adds it when only the expiry lookup
      // failed, so address and pubkey remain valid next to an expirationTime of 0.
      const std::string error = valueOr<std::string>(answer, "error", "");
      if (!error.empty())
        kLog.error("error occurred", {{"procName", "onEnsUsernameDetailsFetched"}, {"msg", error}});
    }
    // Also reached for an unreadable answer; the event then carries the defaults, chain 0 and an
    // empty name.
    events_.emit(kEventEnsUsernameDetailsFetched, args);
  } catch (const std::exception& e) {
    kLog.error("error occurred", {{"procName", "onEnsUsernameDetailsFetched"}, {"msg", e.what()}});
  }
}

}  // namespace velkor::ens
