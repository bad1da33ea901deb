#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "logging/logger.h"

// The error line every service of the account group writes when it catches
// or detects a failure: message "error: " with "procName", then "errName"
// (the kind of a caught failure) and "errDesription" (spelled so: the
// failure's text). Failure texts must never carry a secret.
namespace velkor::accounts {

// The failure's class name without namespaces ("RpcException",
// "invalid_argument"); "exception" when it cannot be told.
[[nodiscard]] std::string failureKind(const std::exception& failure);

// A caught failure: "procName", "errName", "errDesription".
void logFailure(const logging::Logger& log, std::string_view procName,
                const std::exception& failure);

// A detected failure without an exception: "procName", "errDesription".
void logError(const logging::Logger& log, std::string_view procName, std::string_view description);

}  // namespace velkor::accounts
