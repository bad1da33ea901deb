// Test-only control of the wallet: fund an account from the chains' faucet.
#include <cstdlib>
#include <cstring>

#include "libvelkor_testing.h"
#include "signal_dispatcher.h"
#include "wallet/wallet_runtime.h"

#define VELKOR_EXPORT extern "C" __attribute__((visibility("default")))

VELKOR_EXPORT char* VelkorTestFundAccount(long long chainId, const char* address, const char* symbol,
                                          const char* amount) {
  using velkor::standin::Json;
  std::string reply;
  try {
    if (address == nullptr || symbol == nullptr || amount == nullptr) throw std::invalid_argument("missing argument");
    const std::string hash = velkor::standin::wallet::Runtime::instance().fund(chainId, address, symbol, amount);
    reply = velkor::standin::dump(Json{{"hash", hash}, {"error", ""}});
  } catch (const std::exception& e) {
    reply = velkor::standin::dump(Json{{"error", e.what()}});
  }
  char* out = static_cast<char*>(std::malloc(reply.size() + 1));
  if (out != nullptr) std::memcpy(out, reply.c_str(), reply.size() + 1);
  return out;
}
