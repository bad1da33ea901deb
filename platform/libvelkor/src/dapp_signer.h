#pragma once

#include <cstdint>
#include <string>

#include "json_util.h"

namespace velkor::standin {

class Backend;

// What a page may have the dapps address do, signed with its key once the
// hashed profile password unlocks it. Each throws ApiError.

// EIP-191 personal message signature (r, s, v with v 27 or 28) of the
// message (hex "0x..." bytes, else its text) by `address`.
[[nodiscard]] std::string personalSign(Backend& b, const std::string& address,
                                       const std::string& message, const std::string& password);
// Signs and sends {from, to, value, data, gas} on the local chain of
// `chainId`; answers the transaction hash.
[[nodiscard]] std::string sendDappTransaction(Backend& b, const std::string& address,
                                              const Json& tx, std::int64_t chainId,
                                              const std::string& password);
// A read call passed to the local chain of `chainId`; its result.
[[nodiscard]] Json chainRead(std::int64_t chainId, const std::string& method, const Json& params);

}  // namespace velkor::standin
