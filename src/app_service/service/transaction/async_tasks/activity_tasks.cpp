// The wallet activity list's backend calls, run on the pool.
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/transaction/async_tasks/activity_task_args.h"
#include "backend/activity/activity.h"
#include "backend/transactions/transactions.h"
#include "backend/wallet/wallet.h"
#include "codecs/wallet/transaction_identity.h"

namespace velkor::transaction {

namespace {

using Json = nlohmann::ordered_json;

// A call's result, or its failure in words.
template <class Call>
Json outcome(Call&& call) {
  // A throw ends here as data, so one failed kind of record leaves the other calls and the answer
  // itself intact.
  try {
    const backend::RpcResponse response = call();
    // A call that returns without a result gives {"result": null}, which stays distinct from
    // {"error"}. The inner pair starts with a string, so the braces build an object.
    return Json{{"result", response.result.value_or(Json())}};
  } catch (const std::exception& e) {
    return Json{{"error", e.what()}};
  }
}

// Keeps order and duplicates. An element that throws while being read ends the whole list, so
// callers run this inside outcome's call, where the throw becomes an "error".
std::vector<std::shared_ptr<codecs::TransactionIdentity>> identities(const Json& list) {
  std::vector<std::shared_ptr<codecs::TransactionIdentity>> out;
  if (!list.is_array()) return out;
  for (const auto& element : list) out.push_back(codecs::readTransactionIdentity(element));
  return out;
}

}  // namespace

void filterActivityTask(const std::string& argText) {
  const auto arg = core::decode<FilterActivityTaskArg>(argText);
  // Without a decoded argument there is nothing to address an answer to, so the task ends
  // silently.
  if (!arg) return;
  // The offset is echoed so that the receiver can tell which page the answer belongs to.
  Json answer = {{"offset", arg->offset}, {"error", ""}};
  try {
    (void)backend::activity::filterActivityAsync(arg->addresses, arg->chainIds, arg->filter,
                                                 arg->offset, arg->limit);
  } catch (const std::exception& e) {
    answer["error"] = e.what();
  }
  core::finish(*arg, answer);
}

void fetchActivityRecordsTask(const std::string& argText) {
  const auto arg = core::decode<FetchActivityRecordsTaskArg>(argText);
  if (!arg) return;
  Json answer = {{"page", arg->page}};
  if (!arg->multiTransactionIds.empty()) {
    answer["multiTransactions"] = outcome(
        [&] { return backend::transactions::getMultiTransactions(arg->multiTransactionIds); });
  }
  // JSON null or any other non-array counts as no records: the call is skipped and the key stays
  // absent.
  if (arg->transfers.is_array() && !arg->transfers.empty()) {
    answer["transfers"] = outcome(
        [&] { return backend::wallet::getTransfersForIdentities(identities(arg->transfers)); });
  }
  if (arg->pendingTransactions.is_array() && !arg->pendingTransactions.empty()) {
    answer["pendingTransactions"] = outcome([&] {
      return backend::wallet::getPendingTransactionsForIdentities(
          identities(arg->pendingTransactions));
    });
  }
  core::finish(*arg, answer);
}

void loadActivityRecipientsTask(const std::string& argText) {
  const auto arg = core::decode<LoadActivityRecipientsTaskArg>(argText);
  if (!arg) return;
  Json answer =
      outcome([&] { return backend::activity::getAllRecipients(arg->offset, arg->limit); });
  // Adding a key works in both cases because outcome returns an object for success and for failure
  // alike.
  answer["offset"] = arg->offset;
  core::finish(*arg, answer);
}

}  // namespace velkor::transaction
