#pragma once

#include <cstdint>
#include <string>

namespace velkor::profile_section::ens_usernames {

// One of the user's ENS names: the full name as shown, whether its register
// or set-key transaction is still unmined, and the chain it belongs to.
struct EnsUsernameItem {
  std::string ensUsername;
  bool isPending = false;
  std::int64_t chainId = 0;
};

}  // namespace velkor::profile_section::ens_usernames
