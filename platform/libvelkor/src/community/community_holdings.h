#pragma once

#include <string>
#include <vector>

#include "community/community_permissions.h"
#include "json_util.h"
#include "sqlite_db.h"

// Where the permission checks learn what a profile holds: the table a test
// filed for its chat key on the relay when there is one, otherwise its
// accounts' balances and collectibles of the tokens the description names on
// the local chains, and its accounts' ENS names (reverse records, and the
// listed names that resolve to one of the accounts). Reads the chains: never call with the
// backend lock held where that can be avoided.
namespace velkor::standin::community {

[[nodiscard]] Holdings readHoldings(const std::string& chatKey,
                                    const std::vector<std::string>& accounts,
                                    const std::vector<std::string>& ensNames,
                                    const Json& description);

// The test table ({"tokens": [{"symbol", "address", "amount", "chainId"?,
// "contract"?, "tokenIds"?}], "ensNames": [...]}) as holdings; throws
// ApiError when it is malformed.
[[nodiscard]] Holdings holdingsFromTable(const Json& table);

// The logged-in profile's own side of a check: its wallet accounts
// (lower-case) and ENS names. Backend lock held.
struct OwnAccounts {
  std::vector<std::string> accounts;
  std::vector<std::string> ensNames;
};
[[nodiscard]] OwnAccounts ownAccounts(Database& db, const std::string& keyUid);

// Wallet account addresses a request may reveal: checked, lower-case, at
// most a few.
[[nodiscard]] std::vector<std::string> accountList(const Json& value);

}  // namespace velkor::standin::community
