#pragma once

#include <string>

namespace velkor::standin::wallet {

// The request text as the request log keeps it: the password of a wallet
// send replaced by "******", everything else as received.
[[nodiscard]] std::string maskedForLog(const char* request);

}  // namespace velkor::standin::wallet
