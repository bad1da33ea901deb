/*
 * Runs the transaction service's slow backend calls on worker threads and reports each outcome
 * through finish. Every procedure decodes its argument, builds a JSON answer, and turns standard
 * exceptions from the backend into answer content, so a decoded request gets a reply even when the
 * call fails. Text that does not decode ends the task with no reply. Route requests pass through
 * three steps: reading locked amounts, fetching legs, then building the totals.
 */
#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/eth/transaction_data_dto.h"
#include "app_service/service/eth/utils.h"
#include "app_service/service/transaction/async_tasks/routes.h"
#include "app_service/service/transaction/async_tasks/transaction_task_args.h"
#include "app_service/service/transaction/dto/route_readers.h"
#include "app_service/service/transaction/dto/transaction_dto.h"
#include "backend/chain/chain.h"
#include "backend/transactions/transactions.h"
#include "backend/wallet/collectibles.h"
#include "logging/logger.h"

namespace velkor::transaction {

namespace {

const logging::Logger kLog{"transaction-service"};

// "0x" and the upper-case hex digits of the page size.
std::string pageSizeText(std::int64_t limit) {
  // A negative limit counts as 0, since the unsigned 256-bit type cannot hold it. The cut removes
  // the "0x" so that leading zeros can be stripped from the digits alone; 26 becomes "0x1A".
  const std::string digits =
      eth::hexQuantity(codecs::UInt256(limit < 0 ? 0 : limit), true).substr(2);
  return "0x" + eth::EthUtils::stripLeadingZeros(digits);
}

// The preferred chains come as a separate parameter so that the caller can repeat the request
// without them while everything else stays the same.
std::vector<std::shared_ptr<codecs::TransactionPathDto>> routeLegs(
    const GetSuggestedRoutesTaskArg& arg, const std::vector<std::uint64_t>& preferred,
    const backend::chain::LockedAmounts& locked) {
  const backend::RpcResponse response =
      backend::chain::suggestedRoutes(arg.account, arg.amount, arg.token, arg.disabledFromChainIDs,
                                      arg.disabledToChainIDs, preferred, arg.sendType, locked);
  const Json result = response.result.value_or(Json());
  // A missing "Best" is an error, but one that is present and not an array, such as null, means no
  // legs. The caller's retry depends on that difference.
  if (!result.is_object() || !result.contains("Best")) {
    throw std::runtime_error("the routes answer has no \"Best\"");
  }
  std::vector<std::shared_ptr<codecs::TransactionPathDto>> legs;
  const Json& best = result["Best"];
  if (best.is_array()) {
    // All or nothing: a leg that does not read fails the whole route.
    for (const auto& leg : best) legs.push_back(toTransactionPathDto(leg));
  }
  return legs;
}

}  // namespace

void watchTransactionTask(const std::string& argText) {
  const auto arg = core::decode<WatchTransactionTaskArg>(argText);
  if (!arg) return;
  bool mined = false;
  try {
    (void)backend::transactions::watchTransaction(arg->chainId, arg->hash);
    // Reached only when the wait returns without throwing. A false "isSuccessfull" therefore means
    // that the wait failed, not that the chain rejected the transaction.
    mined = true;
  } catch (const std::exception&) {
    // The record stays pending and is watched again later.
  }
  Json answer = Json::object();
  answer["hash"] = arg->hash;
  answer["data"] = arg->data;
  answer["address"] = arg->address;
  answer["chainId"] = arg->chainId;
  answer["trxType"] = arg->trxType;
  answer["isSuccessfull"] = mined;
  core::finish(*arg, answer);
}

void loadTransactionsTask(const std::string& argText) {
  const auto arg = core::decode<LoadTransactionsTaskArg>(argText);
  if (!arg) return;
  Json answer = Json::object();
  answer["address"] = arg->address;
  answer["chainId"] = arg->chainId;
  // The keys are filled in before the calls, so the answer has its full shape even if a later step
  // throws.
  answer["history"] = "";
  answer["collectibles"] = "";
  answer["loadMore"] = arg->loadMore;
  answer["allTxLoaded"] = "";
  try {
    const backend::RpcResponse response = backend::transactions::getTransfersByAddress(
        arg->chainId, arg->address, arg->toBlock, pageSizeText(arg->limit), arg->loadMore);
    const Json history = response.result.value_or(Json());
    // Stored before the collectibles are looked up, so a failure there still delivers the
    // transfers.
    answer["history"] = history;
    const auto count = history.is_array() ? static_cast<std::int64_t>(history.size()) : 0;
    // A short page means the end: with a limit of 20, 19 records give true and 20 give false. An
    // exactly full last page therefore takes one more request to notice.
    answer["allTxLoaded"] = count < arg->limit;
    std::vector<codecs::NFTUniqueID> ids;
    if (history.is_array()) {
      for (const auto& element : history) {
        TransactionDtoPtr transfer;
        // The inner try limits the damage of one unreadable record to that record. It still counts
        // towards the page size above.
        try {
          transfer = toTransactionDto(element);
        } catch (const std::exception& e) {
          kLog.warn("skipping a transfer that cannot be read",
                    {{"chainId", arg->chainId}, {"errDescription", e.what()}});
          continue;
        }
        if (transfer->typeValue != "erc721") continue;
        codecs::NFTUniqueID id{transfer->contract, codecs::toDecimal(transfer->tokenId)};
        // A token moved several times on one page is asked for once; the ids keep their order of
        // first appearance.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
      }
    }
    // Pages without ERC-721 transfers save the second backend call.
    if (!ids.empty()) {
      const backend::RpcResponse assets =
          backend::wallet::getOpenseaAssetsByNFTUniqueID(arg->chainId, ids, arg->collectiblesLimit);
      answer["collectibles"] = assets.result.value_or(Json());
    }
  } catch (const std::exception& e) {
    kLog.error("error loadTransactionsTask: ", {{"errDesription", e.what()}});
  }
  core::finish(*arg, answer);
}

void getCryptoServicesTask(const std::string& argText) {
  const auto arg = core::decode<GetCryptoServicesTaskArg>(argText);
  if (!arg) return;
  Json answer = Json::object();
  try {
    const backend::RpcResponse response = backend::transactions::fetchCryptoServices();
    answer["result"] = response.result.value_or(Json());
  } catch (const std::exception& e) {
    kLog.error("Error fetching crypto services", {{"message", e.what()}});
    // The receiver finds "result" after a failure too, as an empty object.
    answer["result"] = Json::object();
  }
  core::finish(*arg, answer);
}

void getSuggestedRoutesTask(const std::string& argText) {
  const auto arg = core::decode<GetSuggestedRoutesTaskArg>(argText);
  if (!arg) return;
  Json answer = Json::object();
  try {
    // Reading the amounts and both route requests sit in one try, so a throw from any of them
    // leads to the same failed answer.
    const backend::chain::LockedAmounts locked = readLockedAmounts(arg->lockedInAmounts);
    auto legs = routeLegs(*arg, arg->preferredChainIDs, locked);
    // The retry is for an empty route only; an exception skips it. Without preferred chains it
    // would repeat the identical request, so it is not made. Legs still empty after it are
    // answered as an empty route with no error.
    if (legs.empty() && !arg->preferredChainIDs.empty()) legs = routeLegs(*arg, {}, locked);
    answer["suggestedRoutes"] = codecs::toJson(buildSuggestedRoutes(std::move(legs)));
    answer["error"] = "";
  } catch (const std::exception& e) {
    // Starting from a fresh object keeps anything written before the throw out of the failed
    // answer.
    answer = Json::object();
    answer["suggestedRoutes"] = codecs::toJson(codecs::failedRoutes());
    answer["error"] = std::string("Error getting suggested routes: ") + e.what();
  }
  core::finish(*arg, answer);
}

}  // namespace velkor::transaction
