/*
 * Follows sent transactions until they are mined, and loads pending transactions,
 * multi-transactions and on-ramp providers. watchTransaction records a chain and hash in watching_
 * and starts a background task; its answer returns to watchTransactionResult, which clears the
 * record, fetches the receipt and emits the event for that kind of transaction.
 * watchPendingTransactions feeds stored pending transactions into the same path. Errors from the
 * backend are logged here and turn into empty results or a missing event.
 */
#include <algorithm>
#include <cctype>
#include <exception>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/network/service.h"
#include "app_service/service/transaction/async_tasks/transaction_task_args.h"
#include "app_service/service/transaction/service.h"
#include "backend/activity/activity.h"
#include "backend/transactions/transactions.h"
#include "backend/wallet/wallet.h"
#include "constants/process_values.h"
#include "logging/logger.h"

namespace velkor::transaction {

namespace {

const logging::Logger kLog{"transaction-service"};

// Takes each character as unsigned because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string lowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A missing key, a null and a value of another type all give an empty text, so callers need no
// type checks.
std::string textOf(const Json& value, const char* key) {
  const auto found = value.find(key);
  return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// With track set, the backend is first asked to record the transaction as pending; if that fails,
// the watch still starts. Callers pass false when no such recording is wanted.
void TransactionService::watchTransaction(const std::string& hash, const std::string& fromAddress,
                                          const std::string& toAddress, const std::string& trxType,
                                          const std::string& data, std::int64_t chainId,
                                          bool track) {
  if (track) {
    try {
      (void)backend::transactions::trackPendingTransaction(hash, fromAddress, toAddress, trxType,
                                                           data, chainId);
    } catch (const std::exception& e) {
      kLog.error("error: ", {{"errDescription", e.what()}});
    }
  }
  // A second watch of the same transaction would only announce it twice.
  if (!watching_.emplace(chainId, lowerAscii(hash)).second) return;
  WatchTransactionTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "watchTransactionResult";
  arg.data = data;
  arg.hash = hash;
  arg.chainId = chainId;
  arg.address = fromAddress;
  arg.trxType = trxType;
  watcher_.start(&watchTransactionTask, core::encode(arg));
}

void TransactionService::watchTransactionResult(const std::string& watchTxResult) {
  try {
    const Json answer = Json::parse(watchTxResult);
    const std::string hash = textOf(answer, "hash");
    const std::int64_t chainId = answer.value("chainId", std::int64_t{0});
    const std::string address = textOf(answer, "address");
    // Erased before the early returns below, so a watch that ended without success can be started
    // again. The key has to be built just as in watchTransaction.
    watching_.erase({chainId, lowerAscii(hash)});
    const auto success = answer.find("isSuccessfull");
    if (success == answer.end() || !success->is_boolean() || !success->get<bool>()) return;
    const std::string trxType = textOf(answer, "trxType");
    PendingTransactionType kind{};
    try {
      // The kind is settled before the receipt is fetched, because it selects the event; an
      // unknown one leaves the pending record in place.
      kind = parseEnum(trxType);
    } catch (const std::exception& e) {
      kLog.error("dropping the watch of an unknown kind",
                 {{"trxType", trxType}, {"hash", hash}, {"errDescription", e.what()}});
      return;
    }
    const backend::RpcResponse receipt =
        backend::transactions::getTransactionReceipt(chainId, hash);
    // No receipt means nothing to announce: the pending record is kept and no event goes out.
    if (!receipt.result || receipt.result->is_null()) return;
    (void)backend::transactions::deletePendingTransaction(chainId, hash);
    auto mined = std::make_shared<TransactionMinedArgs>();
    mined->data = textOf(answer, "data");
    mined->transactionHash = hash;
    mined->chainId = chainId;
    const Json& result = *receipt.result;
    mined->success = result.is_object() && textOf(result, "duduve") == "0x1";
    events_.emit(minedEvent(kind), mined);
    // Runs after the event, so a failure here is only logged and cannot hold back the
    // announcement.
    backend::transactions::checkRecentHistory({chainId}, {address});
  } catch (const std::exception& e) {
    kLog.error("error handling a watch answer", {{"errDescription", e.what()}});
  }
}

// Asks for the pending transactions of all networks the network service lists. An unreadable
// element is skipped with a warning, while a failed request gives an empty list.
std::vector<TransactionDtoPtr> TransactionService::getPendingTransactions() {
  std::vector<TransactionDtoPtr> out;
  try {
    std::vector<std::int64_t> chainIds;
    for (const auto& network : networkService_.getNetworks()) chainIds.push_back(network->chainId);
    const backend::RpcResponse response =
        backend::wallet::getPendingTransactionsByChainIDs(chainIds);
    if (!response.result || !response.result->is_array()) return out;
    for (const auto& element : *response.result) {
      try {
        out.push_back(toPendingTransactionDto(element));
      } catch (const std::exception& e) {
        kLog.warn("skipping a pending transaction that cannot be read",
                  {{"errDescription", e.what()}});
      }
    }
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDescription", e.what()}});
    out.clear();
  }
  return out;
}

// Starts a watch for each transaction and returns the same list. Calling it again is harmless for
// those still being watched, since watchTransaction ignores duplicates.
std::vector<TransactionDtoPtr> TransactionService::watchPendingTransactions() {
  const auto pending = getPendingTransactions();
  for (const auto& tx : pending) {
    // The free text the watching feature stored travels on to its event.
    watchTransaction(tx->txHash, tx->fromAddress, tx->to, tx->typeValue, tx->additionalData,
                     tx->chainId, false);
  }
  return pending;
}

// All or nothing, unlike the pending list: one element that cannot be converted empties the
// result.
std::vector<MultiTransactionDto> TransactionService::getMultiTransactions(
    const std::vector<std::int64_t>& ids) {
  std::vector<MultiTransactionDto> out;
  try {
    const backend::RpcResponse response = backend::transactions::getMultiTransactions(ids);
    if (!response.result || !response.result->is_array()) return out;
    for (const auto& element : *response.result) out.push_back(toMultiTransactionDto(element));
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDescription", e.what()}});
    out.clear();
  }
  return out;
}

void TransactionService::fetchCryptoServices() {
  // With the wallet disabled no task starts, so no ready event follows either.
  if (!constants::walletEnabled()) return;
  GetCryptoServicesTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onFetchCryptoServices";
  threadpool_.start(arg, &getCryptoServicesTask);
}

void TransactionService::onFetchCryptoServices(const std::string& response) {
  try {
    const Json answer = Json::parse(response);
    auto args = std::make_shared<CryptoServicesArgs>();
    const auto result = answer.find("result");
    // A missing or non-array result still emits the event, with an empty list. A provider that
    // fails to convert throws instead, and then no event is sent.
    if (result != answer.end() && result->is_array()) {
      for (const auto& element : *result) args->data.push_back(toCryptoRampDto(element));
    }
    events_.emit(kEventCryptoServicesReady, args);
  } catch (const std::exception& e) {
    kLog.error("error handling the on-ramp providers", {{"errDescription", e.what()}});
  }
}

}  // namespace velkor::transaction
