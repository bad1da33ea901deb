#pragma once

#include <string_view>

#include "codecs/rpc_response.h"

namespace velkor::wallet_account {

// The common judgement of a backend reply of the smart-card calls: an RPC
// error, or a result object whose "error" is anything but the empty text, is
// a failure, logged as "error: " with "procName" and "errDesription". A
// non-text "error" names what came back. Callable from pool workers.
[[nodiscard]] bool responseHasNoErrors(std::string_view procName, const codecs::RpcResponse& reply);

}  // namespace velkor::wallet_account
