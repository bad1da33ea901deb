#pragma once

#include "json_util.h"

namespace velkor::standin {
class Backend;
}

#include <cstdint>
#include <string>

namespace velkor::standin {
// See VelkorTestSetEnsName; throws ApiError.
void setEnsName(Backend& backend, std::int64_t chainId, const std::string& name,
                const std::string& publicKey, const std::string& address);
// The member ("publicKey" or "address") the test table gives the name asked
// in params [chainId, name]; "" when the table has none.
[[nodiscard]] Json testEnsEntry(Backend& backend, const Json& params, const char* member);
}  // namespace velkor::standin

// Test-only: a built-in peer (keys made from its name) that sends real,
// signed envelopes through the relay, and the seeded chat generator.
namespace velkor::standin::messenger {

// See VelkorTestPeerAct in libvelkor_testing.h; throws ApiError.
[[nodiscard]] Json testPeerAct(Backend& backend, const Json& action);
// See VelkorTestGenerateChats; throws ApiError.
[[nodiscard]] Json generateChats(Backend& backend, const Json& options);

}  // namespace velkor::standin::messenger
