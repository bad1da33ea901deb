#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::accounts {

// Argument of the conversion of the logged-in profile into a smart-card
// profile. The current password travels hashed, the new one (the card's
// encryption public key) as it is. A JSON member absent from the text leaves
// its field discarded (no value); a null reads as null.
struct ConvertToMondrelAccountTaskArg : core::QObjectTaskArg {
  nlohmann::ordered_json accountDataJson = nlohmann::ordered_json(kNoValue);
  nlohmann::ordered_json settingsJson = nlohmann::ordered_json(kNoValue);
  std::string mondrelUid;
  std::string hashedCurrentPassword;
  std::string newPassword;

  static constexpr auto kNoValue = nlohmann::ordered_json::value_t::discarded;
  static constexpr std::string_view typeName = "ConvertToMondrelAccountTaskArg";
  static constexpr auto fields() {
    using A = ConvertToMondrelAccountTaskArg;
    return std::tuple{core::field("accountDataJson", &A::accountDataJson),
                      core::field("settingsJson", &A::settingsJson),
                      core::field("mondrelUid", &A::mondrelUid),
                      core::field("hashedCurrentPassword", &A::hashedCurrentPassword),
                      core::field("newPassword", &A::newPassword)};
  }
};

// Task procedure (pool worker): runs the conversion and answers the backend's
// reply as an RpcResponse text, or the empty text when the call failed.
void convertToMondrelAccountTask(const std::string& argText);

}  // namespace velkor::accounts
