// The wallet activity list's calls: started here, run on the pool, answered
// as events.
#include <exception>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/transaction/async_tasks/activity_task_args.h"
#include "app_service/service/transaction/service.h"
#include "logging/logger.h"

namespace velkor::transaction {

namespace {

using Json = nlohmann::ordered_json;
const logging::Logger kLog{"transaction-service"};

// Starting from Json::array() matters for an empty list, which goes out as [] and not as null.
Json identitiesJson(const std::vector<codecs::TransactionIdentity>& identities) {
  Json list = Json::array();
  for (const auto& identity : identities) list.push_back(codecs::toJson(identity));
  return list;
}

}  // namespace

// Starts the task and returns nothing: the page arrives later, when onActivityPageRequested emits
// its event. The slot text repeats that method's name, so the two have to be renamed together.
void TransactionService::requestActivityPage(const std::vector<std::string>& addresses,
                                             const std::vector<std::int64_t>& chainIds,
                                             const codecs::ActivityFilter& filter,
                                             std::int64_t offset, std::int64_t limit) {
  FilterActivityTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onActivityPageRequested";
  arg.addresses = addresses;
  arg.chainIds = chainIds;
  arg.filter = codecs::toJson(filter);
  arg.offset = offset;
  arg.limit = limit;
  threadpool_.start(arg, &filterActivityTask);
}

// The records to fetch are named in three lists: ids for multi-transactions, identities for
// transfers and for pending transactions. The result comes back through onActivityRecordsFetched.
void TransactionService::fetchActivityRecords(
    std::int64_t page, const std::vector<std::int64_t>& multiTransactionIds,
    const std::vector<codecs::TransactionIdentity>& transfers,
    const std::vector<codecs::TransactionIdentity>& pendingTransactions) {
  FetchActivityRecordsTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onActivityRecordsFetched";
  arg.page = page;
  arg.multiTransactionIds = multiTransactionIds;
  arg.transfers = identitiesJson(transfers);
  arg.pendingTransactions = identitiesJson(pendingTransactions);
  threadpool_.start(arg, &fetchActivityRecordsTask);
}

void TransactionService::loadActivityRecipients(std::int64_t offset, std::int64_t limit) {
  LoadActivityRecipientsTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onActivityRecipientsLoaded";
  arg.offset = offset;
  arg.limit = limit;
  threadpool_.start(arg, &loadActivityRecipientsTask);
}

namespace {

// Turns a task's text answer into event arguments for the three handlers below. Parsing with
// exceptions off yields a discarded value for broken text, so one test covers both bad JSON and
// valid JSON of another kind, such as [] or null.
std::shared_ptr<ActivityAnswerArgs> readAnswer(const std::string& answer) {
  auto args = std::make_shared<ActivityAnswerArgs>();
  args->answer = Json::parse(answer, nullptr, false);
  if (!args->answer.is_object()) {
    kLog.error("unreadable activity task answer");
    // Subscribers get an object in either case, here with an "error" key, so an unreadable answer
    // still ends in an event instead of leaving the requester waiting.
    args->answer = Json{{"error", "unreadable answer"}};
  }
  return args;
}

}  // namespace

void TransactionService::onActivityPageRequested(const std::string& answer) {
  events_.emit(kEventActivityPageRequested, readAnswer(answer));
}

void TransactionService::onActivityRecordsFetched(const std::string& answer) {
  events_.emit(kEventActivityRecordsFetched, readAnswer(answer));
}

void TransactionService::onActivityRecipientsLoaded(const std::string& answer) {
  events_.emit(kEventActivityRecipientsLoaded, readAnswer(answer));
}

}  // namespace velkor::transaction
