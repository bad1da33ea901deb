#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::collectible {

// The owner page of an address from a cursor; answers "onRxOwnedCollectibles".
struct FetchOwnedCollectiblesTaskArg : core::QObjectTaskArg {
  std::int64_t chainId = 0;
  std::string address;
  std::string cursor;
  std::int64_t limit = 0;
  static constexpr std::string_view typeName = "FetchOwnedCollectiblesTaskArg";
  static constexpr auto fields() {
    using A = FetchOwnedCollectiblesTaskArg;
    return std::tuple{core::field("chainId", &A::chainId), core::field("address", &A::address),
                      core::field("cursor", &A::cursor), core::field("limit", &A::limit)};
  }
};

// The address's collectibles under the watched contracts; answers
// "onRxOwnedCollectiblesFromWatchedContractAddresses".
struct FetchOwnedCollectiblesFromContractAddressesTaskArg : core::QObjectTaskArg {
  std::int64_t chainId = 0;
  std::string address;
  std::vector<std::string> contractAddresses;
  std::string cursor;
  std::int64_t limit = 0;
  static constexpr std::string_view typeName = "FetchOwnedCollectiblesFromContractAddressesTaskArg";
  static constexpr auto fields() {
    using A = FetchOwnedCollectiblesFromContractAddressesTaskArg;
    return std::tuple{core::field("chainId", &A::chainId), core::field("address", &A::address),
                      core::field("contractAddresses", &A::contractAddresses),
                      core::field("cursor", &A::cursor), core::field("limit", &A::limit)};
  }
};

// The task procedures (pool worker); each takes the argument's JSON text and
// answers {"chainId", "address", "cursor", "collectibles", "error"}.
void fetchOwnedCollectiblesTask(const std::string& argText);
void fetchOwnedCollectiblesFromContractAddressesTask(const std::string& argText);

}  // namespace velkor::collectible
