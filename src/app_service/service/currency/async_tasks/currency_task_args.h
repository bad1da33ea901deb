#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::currency {

// The display formats of every currency; answers "onAllCurrencyFormatsFetched".
struct FetchAllCurrencyFormatsTaskArg : core::QObjectTaskArg {
  static constexpr std::string_view typeName = "FetchAllCurrencyFormatsTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

// The task procedure (pool worker); takes the argument's JSON text.
void fetchAllCurrencyFormatsTask(const std::string& argText);

}  // namespace velkor::currency
