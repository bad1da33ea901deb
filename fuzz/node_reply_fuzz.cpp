// Arbitrary text as a chain node's reply. Reading it either gives the
// reply's result or throws the client's own errors, nothing else; the
// nesting check agrees with the plain parser on every text it lets through.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "velkor_chain/json_nesting.h"
#include "velkor_chain/rpc_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const nlohmann::ordered_json within = velkor::chain::parseWithinNesting(text);
    const auto plain = nlohmann::ordered_json::parse(text, nullptr, false);
    if (within.is_discarded() != plain.is_discarded()) __builtin_trap();
    if (!within.is_discarded() && within != plain) __builtin_trap();
  } catch (const velkor::chain::NestingTooDeep&) {
  }
  try {
    (void)velkor::chain::readNodeReply("eth_call", text);
  } catch (const velkor::chain::TransportError&) {
  } catch (const velkor::chain::NodeError&) {
  }
  return 0;
}
