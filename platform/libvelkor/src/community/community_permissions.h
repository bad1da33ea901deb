#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "json_util.h"

// Token permissions of a community and the checks of one profile's holdings
// against them. A permission is met when every one of its criteria is; a
// community or channel gated by permissions of a kind is open to a holder of
// any one of them. Anything unreadable counts as not held.
namespace velkor::standin::community {

enum PermissionType : int {
  kPermissionUnknown = 0,
  kBecomeAdmin = 1,
  kBecomeMember = 2,
  kViewOnly = 3,
  kViewAndPost = 4
};
enum CriterionType : int { kErc20 = 1, kErc721 = 2, kEns = 3 };

// One thing an account holds.
struct Holding {
  std::string account;       // lower-case wallet address
  std::int64_t chainId = 0;  // 0: on whichever chain a criterion names
  std::string contract;      // lower-case; empty: matched by symbol
  std::string symbol;
  std::string amount;  // whole units ("1.5"); base units when `baseUnits`
  bool baseUnits = false;
  std::vector<std::string> tokenIds;  // collectibles held, decimal
};

struct Holdings {
  std::vector<Holding> tokens;
  std::vector<std::string> ensNames;
};

// A token contract the permissions of a description name.
struct NamedToken {
  std::int64_t chainId = 0;
  std::string contract;  // lower-case
  int type = 0;          // CriterionType
};
[[nodiscard]] std::vector<NamedToken> tokensNamed(const Json& description);

// The permission stored from a create or edit request (checked; throws
// ApiError naming what is wrong). Channel ids are kept in their full form.
[[nodiscard]] Json permissionFromRequest(const Json& request, const std::string& id,
                                         const std::string& communityId, const Json& channels);

// The answers of the three checks, in the shape the app reads.
[[nodiscard]] Json checkToJoin(const Json& description, const Holdings& holdings);
[[nodiscard]] Json checkChannel(const Json& description, const std::string& chatId,
                                const Holdings& holdings);
[[nodiscard]] Json checkAllChannels(const Json& description, const std::string& communityId,
                                    const Holdings& holdings);

// Whether permissions of that kind exist at all.
[[nodiscard]] bool joinIsGated(const Json& description);
// The "access" of a community anyone may join without an admin's answer.
inline constexpr std::int64_t kOpenMembership = 1;
[[nodiscard]] bool channelIsGated(const Json& description, const std::string& chatId);

// An ENS name against a pattern: "*.parent.eth" takes any name under the
// parent, another pattern only itself (letter case aside).
[[nodiscard]] bool ensMatches(const std::string& name, const std::string& pattern);

}  // namespace velkor::standin::community
