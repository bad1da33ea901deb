#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

// The arguments of the contacts service's background tasks. Each answers a
// slot of the service's own object.
namespace velkor::contacts {

inline constexpr std::string_view kContactInfoLoadedSlot = "asyncContactInfoLoaded";
inline constexpr std::string_view kEnsResolvedSlot = "ensResolved";

// Fetches one user's contact information.
struct AsyncRequestContactInfoTaskArg : core::QObjectTaskArg {
  std::string pubkey;

  static constexpr std::string_view typeName = "AsyncRequestContactInfoTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("pubkey", &AsyncRequestContactInfoTaskArg::pubkey)};
  }
};

// Looks up an ENS name (or takes a "0x" public key as it is) on a chain;
// `uuid` and `reason` travel back with the answer.
struct LookupContactTaskArg : core::QObjectTaskArg {
  std::string value;
  std::string uuid;
  std::int64_t chainId = 0;
  std::string reason;

  static constexpr std::string_view typeName = "LookupContactTaskArg";
  static constexpr auto fields() {
    using A = LookupContactTaskArg;
    return std::tuple{core::field("value", &A::value), core::field("uuid", &A::uuid),
                      core::field("chainId", &A::chainId), core::field("reason", &A::reason)};
  }
};

}  // namespace velkor::contacts
