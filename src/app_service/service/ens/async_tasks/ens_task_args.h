#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

// The arguments of the ENS service's two background tasks; each answers a
// slot of the service's own object. The two records keep `chainId` and
// `isVelkor` in opposite orders.
namespace velkor::ens {

inline constexpr std::string_view kAvailabilityCheckedSlot = "onEnsUsernameAvailabilityChecked";
inline constexpr std::string_view kDetailsFetchedSlot = "onEnsUsernameDetailsFetched";

// Whether a name can be registered or connected to the user's chat key.
struct CheckEnsAvailabilityTaskArg : core::QObjectTaskArg {
  std::string ensUsername;
  std::int64_t chainId = 0;
  bool isVelkor = false;
  std::string myPublicKey;
  std::string myWalletAddress;

  static constexpr std::string_view typeName = "CheckEnsAvailabilityTaskArg";
  static constexpr auto fields() {
    using A = CheckEnsAvailabilityTaskArg;
    return std::tuple{core::field("ensUsername", &A::ensUsername),
                      core::field("chainId", &A::chainId), core::field("isVelkor", &A::isVelkor),
                      core::field("myPublicKey", &A::myPublicKey),
                      core::field("myWalletAddress", &A::myWalletAddress)};
  }
};

// What a name resolves to; a name under the product's domain travels as its
// bare label.
struct EnsUsernamDetailsTaskArg : core::QObjectTaskArg {
  std::string ensUsername;
  bool isVelkor = false;
  std::int64_t chainId = 0;

  static constexpr std::string_view typeName = "EnsUsernamDetailsTaskArg";
  static constexpr auto fields() {
    using A = EnsUsernamDetailsTaskArg;
    return std::tuple{core::field("ensUsername", &A::ensUsername),
                      core::field("isVelkor", &A::isVelkor), core::field("chainId", &A::chainId)};
  }
};

void checkEnsAvailabilityTask(const std::string& argText);
void ensUsernameDetailsTask(const std::string& argText);

// The availability of a name given its owner and the key it points to.
[[nodiscard]] std::string availabilityOf(const CheckEnsAvailabilityTaskArg& arg,
                                         const std::string& owner, const std::string& publicKey);

}  // namespace velkor::ens
