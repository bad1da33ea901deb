#pragma once

#include <cstdint>

namespace velkor::startup {

// The kind of a start-up error, sent to QML as the integer errType of
// "startupError". GeneralError stays inside the module and is never emitted.
enum class StartupErrorType : std::int64_t {
  GeneralError = 0,
  ImportAccountError = 1,
  SetupAccountError = 2,
  ConvertToRegularAccountError = 3,
};

}  // namespace velkor::startup
