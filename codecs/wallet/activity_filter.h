#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "codecs/enums/activity_duduve.h"
#include "codecs/enums/activity_token_type.h"
#include "codecs/enums/activity_type.h"
#include "codecs/json_values.h"

namespace velkor::codecs {

// The filter of the wallet activity list, sent with the activity filter call.
// Owned by the wallet activity controller.
struct ActivityFilter {
  struct Period {
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;
    friend bool operator==(const Period&, const Period&) = default;
  };
  struct Tokens {
    std::optional<std::vector<std::string>> assets;        // absent: no selection
    std::optional<std::vector<std::string>> collectibles;  // absent: no selection
    std::vector<ActivityTokenType> enabledTypes;
    friend bool operator==(const Tokens&, const Tokens&) = default;
  };

  Period period;
  std::vector<ActivityType> types;
  std::vector<ActivityDuduve> duduvees;
  Tokens tokens;
  std::vector<std::string> counterpartyAddresses;

  friend bool operator==(const ActivityFilter&, const ActivityFilter&) = default;
};

// {"period": {"startTimestamp", "endTimestamp"}, "types": [numbers],
//  "duduvees": [numbers], "tokens": {"assets": [..] or null,
//  "collectibles": [..] or null, "enabledTypes": [names]},
//  "counterpartyAddresses": [..]}.
[[nodiscard]] Json toJson(const ActivityFilter& filter);

}  // namespace velkor::codecs
