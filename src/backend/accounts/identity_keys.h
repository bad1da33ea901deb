#pragma once

#include <string>

#include "backend/rpc_core.h"
#include "backend/rpc_text_response.h"

// Aliases and chat/community key conversions. Direct library calls on the
// calling thread; any thread may call them.
namespace velkor::backend::accounts {

// Whether the text is a generated three-word name. Throws the reader's error
// when the reply is not JSON, and RpcException when it is not an object with a
// "result" member; a non-boolean "result" gives false.
[[nodiscard]] bool isAlias(const std::string& value);

// The generated name of a key, as a JSON string in `result`; never parsed.
[[nodiscard]] RpcResponse generateAlias(const std::string& publicKey);

// The key conversions read the library's reply alike: a JSON reply is an error
// report (its "error" text becomes the message of an error with code 0), any
// other reply is the converted key. An empty reply is an error too. A JSON
// reply that is not an object with an "error" member throws RpcException.

// The reply rule itself, for a reply text the library gave.
[[nodiscard]] RpcTextResponse keyConversionReply(const std::string& reply);

// "0x04…" (with or without "0x") to the compressed "zQ3sh…" form.
[[nodiscard]] RpcTextResponse compressPk(const std::string& publicKey);

// The compressed form to "0x04…"; a key already in full form is returned
// without calling the library.
[[nodiscard]] RpcTextResponse decompressPk(const std::string& compressedKey);

[[nodiscard]] RpcTextResponse decompressCommunityKey(const std::string& compressedKey);
[[nodiscard]] RpcTextResponse compressCommunityKey(const std::string& publicKey);

}  // namespace velkor::backend::accounts
