#pragma once

#include <cstdint>

namespace velkor::codecs {

// How a background filtering ended, reported in the filtering-done signal;
// there is no value 0.
enum class ActivityErrorCode : std::uint8_t {
  ErrorCodeSuccess = 1,
  ErrorCodeFilterCanceled = 2,
  ErrorCodeFilterFailed = 3,
};

}  // namespace velkor::codecs
