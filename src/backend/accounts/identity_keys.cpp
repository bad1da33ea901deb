/*
 * Turns key and alias requests into direct library calls and judges a conversion by the shape of
 * its reply text. The four conversions pass through keyConversionReply, which fills either the
 * error or the result, so callers test the error first. isAlias parses its reply itself, and
 * generateAlias wraps the text as it comes.
 */
#include "backend/accounts/identity_keys.h"

#include <optional>

#include "backend/bindings/libvelkor.h"
#include "backend/rpc_exception.h"

namespace velkor::backend::accounts {
namespace {

// The error of a key-conversion reply, or nothing when the reply is the key.
std::optional<RpcError> conversionError(const std::string& reply) {
  // Tested before Json::accept, which refuses empty text and would let it pass as a converted key.
  if (reply.empty()) {
    return RpcError{0, "empty reply from the library"};
  }
  // A key such as "zQ3sh…" or "0x04…" is not valid JSON, so a refusal here means success.
  if (!Json::accept(reply)) {
    return std::nullopt;
  }
  const Json parsed = codecs::readJsonValue(reply);
  if (!parsed.is_object()) {
    throw RpcException("key conversion reply is JSON but not an object");
  }
  const auto error = parsed.find("error");
  if (error == parsed.end()) {
    throw RpcException("key conversion reply is an object without \"error\"");
  }
  // An "error" that is not a string still counts as an error, with an empty message.
  return RpcError{0, error->is_string() ? error->get<std::string>() : std::string()};
}

}  // namespace

RpcTextResponse keyConversionReply(const std::string& reply) {
  RpcTextResponse response;
  response.error = conversionError(reply);
  if (!response.error) {
    response.result = reply;
  }
  return response;
}

bool isAlias(const std::string& value) {
  const Json reply = codecs::readJsonValue(libvelkor::isAlias(value));
  if (!reply.is_object()) {
    throw RpcException("isAlias reply is not a JSON object");
  }
  const auto result = reply.find("result");
  if (result == reply.end()) {
    throw RpcException("isAlias reply has no \"result\"");
  }
  return result->is_boolean() && result->get<bool>();
}

RpcResponse generateAlias(const std::string& publicKey) {
  RpcResponse response;
  response.result = Json(libvelkor::generateAlias(publicKey));
  return response;
}

RpcTextResponse compressPk(const std::string& publicKey) {
  std::string key = publicKey;
  // The prefix goes because another is put in front: "0x04ab…" is sent as "0xe70104ab…".
  if (key.starts_with("0x")) {
    key.erase(0, 2);
  }
  // Multicodec of a secp256k1 public key, base58btc output.
  return keyConversionReply(libvelkor::multiformatSerializePublicKey("0xe701" + key, "z"));
}

RpcTextResponse decompressPk(const std::string& compressedKey) {
  // Full form is 2 characters of "0x", 2 of the "04" marker and two coordinates of 64 hex digits:
  // 132.
  if (compressedKey.starts_with("0x04") && compressedKey.size() == 132) {
    RpcTextResponse response;
    response.result = compressedKey;
    return response;
  }
  RpcTextResponse response =
      keyConversionReply(libvelkor::multiformatDeserializePublicKey(compressedKey, "f"));
  // On an error the result stays empty; adding "0x" to it would make it look like a key.
  if (!response.error) {
    // Base16 multibase "f" followed by the secp256k1 multicodec "e701".
    if (response.result.starts_with("fe701")) {
      response.result.erase(0, 5);
    }
    // Added with or without the multibase prefix: "fe70104ab…" becomes "04ab…" and then "0x04ab…".
    response.result.insert(0, "0x");
  }
  return response;
}

RpcTextResponse decompressCommunityKey(const std::string& compressedKey) {
  return keyConversionReply(libvelkor::decompressPublicKey(compressedKey));
}

RpcTextResponse compressCommunityKey(const std::string& publicKey) {
  return keyConversionReply(libvelkor::compressPublicKey(publicKey));
}

}  // namespace velkor::backend::accounts
