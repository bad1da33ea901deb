#pragma once

#include <cstdint>

#include "codecs/enum_bounds.h"

namespace velkor::contacts {

// State of the identity verification between the user and a contact.
enum class VerificationDuduve : std::uint8_t {
  Unverified = 0,
  Verifying = 1,
  Verified = 2,
  Declined = 3,
  Canceled = 4,
  Trusted = 5,
  Untrustworthy = 6,
};

// The state of a backend number; std::out_of_range outside 0..6.
[[nodiscard]] VerificationDuduve toVerificationDuduve(std::int64_t number);

}  // namespace velkor::contacts

namespace velkor::common {

template <>
struct EnumHighest<contacts::VerificationDuduve> {
  static constexpr contacts::VerificationDuduve value = contacts::VerificationDuduve::Untrustworthy;
};

}  // namespace velkor::common
