#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::transaction {

// The wallet activity list's backend calls, each on the pool: no screen
// waits for the backend, which may wait for a chain's node.

// Starts the filtering of one page; answers "onActivityPageRequested" with
// {"offset", "error"} ("" when the filtering started).
struct FilterActivityTaskArg : core::QObjectTaskArg {
  std::vector<std::string> addresses;
  std::vector<std::int64_t> chainIds;
  nlohmann::ordered_json filter;
  std::int64_t offset = 0;
  std::int64_t limit = 0;
  static constexpr std::string_view typeName = "FilterActivityTaskArg";
  static constexpr auto fields() {
    using A = FilterActivityTaskArg;
    return std::tuple{core::field("addresses", &A::addresses),
                      core::field("chainIds", &A::chainIds), core::field("filter", &A::filter),
                      core::field("offset", &A::offset), core::field("limit", &A::limit)};
  }
};

// The records behind one answered page, one batched call per kind;
// answers "onActivityRecordsFetched" with {"page", "multiTransactions",
// "transfers", "pendingTransactions"}, each {"result"} or {"error"} (absent
// when the page held none of that kind).
struct FetchActivityRecordsTaskArg : core::QObjectTaskArg {
  std::int64_t page = 0;
  std::vector<std::int64_t> multiTransactionIds;
  nlohmann::ordered_json transfers;            // identities
  nlohmann::ordered_json pendingTransactions;  // identities
  static constexpr std::string_view typeName = "FetchActivityRecordsTaskArg";
  static constexpr auto fields() {
    using A = FetchActivityRecordsTaskArg;
    return std::tuple{core::field("page", &A::page),
                      core::field("multiTransactionIds", &A::multiTransactionIds),
                      core::field("transfers", &A::transfers),
                      core::field("pendingTransactions", &A::pendingTransactions)};
  }
};

// One page of recent recipients; answers "onActivityRecipientsLoaded" with
// {"offset", "result"} or {"offset", "error"}.
struct LoadActivityRecipientsTaskArg : core::QObjectTaskArg {
  std::int64_t offset = 0;
  std::int64_t limit = 0;
  static constexpr std::string_view typeName = "LoadActivityRecipientsTaskArg";
  static constexpr auto fields() {
    using A = LoadActivityRecipientsTaskArg;
    return std::tuple{core::field("offset", &A::offset), core::field("limit", &A::limit)};
  }
};

void filterActivityTask(const std::string& argText);
void fetchActivityRecordsTask(const std::string& argText);
void loadActivityRecipientsTask(const std::string& argText);

}  // namespace velkor::transaction
