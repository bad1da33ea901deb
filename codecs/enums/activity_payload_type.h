#pragma once

#include <cstdint>

namespace velkor::codecs {

// What an activity entry stands for; there is no value 0.
enum class ActivityPayloadType : std::uint8_t {
  MultiTransaction = 1,
  SimpleTransaction = 2,
  PendingTransaction = 3,
};

}  // namespace velkor::codecs
