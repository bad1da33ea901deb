#include <algorithm>
#include <cctype>
#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/common/ens_domain.h"
#include "app_service/service/ens/async_tasks/ens_task_args.h"
#include "app_service/service/ens/utils.h"

namespace velkor::ens {

using Json = nlohmann::ordered_json;

namespace {

bool sameAddress(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

std::string availabilityOf(const CheckEnsAvailabilityTaskArg& arg, const std::string& owner,
                           const std::string& publicKey) {
  // Addresses compare whatever their letter case: a checksummed owner is the
  // same account as the stored lower-case address.
  const bool ownedByMe = !owner.empty() && sameAddress(owner, arg.myWalletAddress);
  if (owner.empty()) return arg.isVelkor ? "available" : "taken";
  if (publicKey.empty() && ownedByMe) return "owned";
  if (!publicKey.empty() && publicKey == arg.myPublicKey) return "connected";
  if (ownedByMe) return "connected-different-key";
  return "taken";
}

void checkEnsAvailabilityTask(const std::string& argText) {
  const auto arg = core::decode<CheckEnsAvailabilityTaskArg>(argText);
  if (!arg) return;
  const std::string name = arg->isVelkor
                               ? arg->ensUsername + std::string(common::kEnsParentDomainSuffix)
                               : arg->ensUsername;
  std::string availability;
  try {
    const std::string owner = EnsUtils::ownerOf(arg->chainId, name);
    const std::string publicKey = owner.empty() && arg->isVelkor
                                      ? std::string()
                                      : EnsUtils::publicKeyOf(arg->chainId, arg->ensUsername);
    availability = availabilityOf(*arg, owner, publicKey);
  } catch (const std::exception& e) {
    // The screen waits for an answer: a lookup that failed answers "no
    // availability known" instead of nothing.
    core::finish(*arg, Json{{"availability", ""}, {"error", e.what()}});
    return;
  }
  core::finish(*arg, Json{{"availability", availability}});
}

void ensUsernameDetailsTask(const std::string& argText) {
  const auto arg = core::decode<EnsUsernamDetailsTaskArg>(argText);
  if (!arg) return;
  const std::string address = EnsUtils::addressOf(arg->chainId, arg->ensUsername);
  const std::string pubkey = EnsUtils::publicKeyOf(arg->chainId, arg->ensUsername);
  std::int64_t expirationTime = 0;
  std::string error;
  try {
    if (arg->isVelkor) expirationTime = EnsUtils::getExpirationTime(arg->chainId, arg->ensUsername);
  } catch (const std::exception& e) {
    // The page waits for the details: an expiry that cannot be read answers
    // as unknown (0), like the lookups above answer empty.
    error = e.what();
  }
  Json answer{{"chainId", arg->chainId},   {"ensUsername", arg->ensUsername},
              {"address", address},        {"pubkey", pubkey},
              {"isVelkor", arg->isVelkor}, {"expirationTime", expirationTime}};
  if (!error.empty()) answer["error"] = error;
  core::finish(*arg, answer);
}

}  // namespace velkor::ens
