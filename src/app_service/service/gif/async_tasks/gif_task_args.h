#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::gif {

// A provider query (search or trending); answers "onAsyncTenorQueryDone".
struct AsyncTenorQueryArg : core::QObjectTaskArg {
  bool apiKeySet = false;
  std::string apiKey;
  std::string query;
  std::string event;
  std::string errorEvent;
  static constexpr std::string_view typeName = "AsyncTenorQueryArg";
  static constexpr auto fields() {
    using A = AsyncTenorQueryArg;
    return std::tuple{core::field("apiKeySet", &A::apiKeySet), core::field("apiKey", &A::apiKey),
                      core::field("query", &A::query), core::field("event", &A::event),
                      core::field("errorEvent", &A::errorEvent)};
  }
};

// Loads of the stored recents and favourites.
struct AsyncGetRecentGifsTaskArg : core::QObjectTaskArg {
  static constexpr std::string_view typeName = "AsyncGetRecentGifsTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

struct AsyncGetFavoriteGifsTaskArg : core::QObjectTaskArg {
  static constexpr std::string_view typeName = "AsyncGetFavoriteGifsTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

// The task procedures (pool worker); each takes the argument's JSON text.
void asyncTenorQuery(const std::string& argText);
void recentGifsLoadTask(const std::string& argText);
void favoriteGifsLoadTask(const std::string& argText);

}  // namespace velkor::gif
