#pragma once

#include <cstdint>

#include "codecs/json_values.h"
#include "codecs/uint256.h"
#include "codecs/wallet/token_amount.h"

namespace velkor::codecs {

// The fee suggestion of one chain, every fee in gwei exactly as the backend
// wrote it; held by shared reference. Owned by the transaction service; the
// readers of route legs and community-token fees look up the short keys
// "maxFeePerGasL/M/H".
struct SuggestedFeesDto {
  wallet_account::TokenAmount gasPrice;
  wallet_account::TokenAmount baseFee;
  wallet_account::TokenAmount maxPriorityFeePerGas;
  wallet_account::TokenAmount maxFeePerGasL;
  wallet_account::TokenAmount maxFeePerGasM;
  wallet_account::TokenAmount maxFeePerGasH;
  bool eip1559Enabled = false;

  friend bool operator==(const SuggestedFeesDto&, const SuggestedFeesDto&) = default;
};

// What a transaction pays per gas: the medium fee cap with EIP-1559, else
// the gas price; in gwei.
[[nodiscard]] const wallet_account::TokenAmount& feePerGas(const SuggestedFeesDto& fees);
// The same in wei; a fraction of a wei rounds half to even.
[[nodiscard]] UInt256 feePerGasWei(const SuggestedFeesDto& fees);

// {"gasPrice", "gasPriceText", "baseFee", "baseFeeText", "maxPriorityFeePerGas",
// "maxPriorityFeePerGasText", "maxFeePerGasL", "maxFeePerGasLText", "maxFeePerGasM",
// "maxFeePerGasMText", "maxFeePerGasH", "maxFeePerGasHText", "eip1559Enabled"} in that
// order, every key always written: each fee as its nearest double for display and,
// beside it, as its exact decimal text, which the readers prefer.
[[nodiscard]] Json toJson(const SuggestedFeesDto& record);

}  // namespace velkor::codecs
