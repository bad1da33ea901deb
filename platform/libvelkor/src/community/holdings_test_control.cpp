// Test-only control: the holdings table the permission checks read.
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "backend.h"
#include "community/community_holdings.h"
#include "libvelkor_testing.h"
#include "messenger/messenger.h"
#include "relay/relay_folder.h"

#define VELKOR_EXPORT extern "C" __attribute__((visibility("default")))

// The reply is a malloc'd copy with its closing zero byte, which the caller then owns, or null
// when there is no memory for it. Errors become a reply too, so no std::exception crosses the C
// boundary.
VELKOR_EXPORT char* VelkorTestSetCommunityHoldings(const char* tableJson) {
  using namespace velkor::standin;
  std::string reply;
  try {
    const std::string text = tableJson == nullptr ? std::string() : std::string(tableJson);
    // Null and empty text both give an empty table.
    const Json table = text.empty() ? Json::object() : parseArgument(tableJson, "table");
    (void)community::holdingsFromTable(table);
    auto& b = Backend::instance();
    // Held from the login check until the table is filed.
    std::lock_guard lock(b.mutex());
    if (!b.loggedIn()) throw ApiError("no profile is logged in");
    const std::string key = messenger::storedChatKey(b.db(), b.session().keyUid);
    if (key.empty()) throw ApiError("the profile has no chat key");
    relay::fileHoldings(key, dump(table));
    reply = okReply();
  } catch (const std::exception& e) {
    reply = errorReply(e.what());
  }
  char* out = static_cast<char*>(std::malloc(reply.size() + 1));
  if (out != nullptr) std::memcpy(out, reply.c_str(), reply.size() + 1);
  return out;
}
