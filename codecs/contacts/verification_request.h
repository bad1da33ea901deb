#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "codecs/contacts/verification_duduve.h"

namespace velkor::contacts {

// An identity-verification request between two users. Its keys are snake
// case ("requested_at", "replied_at", "verification_duduve").
struct VerificationRequest {
  std::string id;
  std::string fromID;  // public key of the asking user
  std::string toID;    // public key of the asked user
  std::string challenge;
  std::int64_t requestedAt = 0;
  std::string response;
  std::int64_t repliedAt = 0;
  VerificationDuduve duduve = VerificationDuduve::Unverified;

  friend bool operator==(const VerificationRequest&, const VerificationRequest&) = default;
};

// Throws std::out_of_range for a "verification_duduve" outside 0..6.
[[nodiscard]] VerificationRequest toVerificationRequest(const nlohmann::ordered_json& value);

}  // namespace velkor::contacts
