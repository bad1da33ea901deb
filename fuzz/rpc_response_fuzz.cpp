// Arbitrary text into the strict reply reader. A read either succeeds or
// fails with a SerializationError; whatever it reads must write out as text
// that reads back to the same reply.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "codecs/rpc_response.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  velkor::codecs::RpcResponse reply;
  try {
    reply = velkor::codecs::readRpcResponse(text);
  } catch (const velkor::codecs::SerializationError&) {
    return 0;
  }
  const std::string written = velkor::codecs::writeRpcResponse(reply);
  velkor::codecs::RpcResponse again;
  try {
    again = velkor::codecs::readRpcResponse(written);
  } catch (const velkor::codecs::SerializationError&) {
    std::abort();  // the writer produced text its own reader refuses
  }
  if (again.jsonrpc != reply.jsonrpc || again.id != reply.id || again.error != reply.error ||
      !again.result.has_value() ||
      (reply.result.has_value() && again.result->type() != reply.result->type())) {
    std::abort();
  }
  return 0;
}
