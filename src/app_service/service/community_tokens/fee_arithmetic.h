#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "codecs/uint256.h"
#include "codecs/wallet/suggested_fees_dto.h"
#include "codecs/wallet/token_amount.h"

// The fee of a contract call, exactly: the suggested fee per gas (gwei) is
// turned into whole wei first, then multiplied by the gas units.
namespace velkor::community_tokens {

// gasUnits × the fee per gas (the medium max fee with EIP-1559, else the
// gas price), in wei. Throws std::invalid_argument on negative
// gas units.
[[nodiscard]] codecs::UInt256 computeFeeWei(std::int64_t gasUnits,
                                            const codecs::SuggestedFeesDto& fees);

// A wei amount as an exact amount of ETH (18 decimals).
[[nodiscard]] wallet_account::TokenAmount weiToEth(const codecs::UInt256& wei);

// How a fee estimate ended.
enum class ComputeFeeErrorCode : std::uint8_t { Success = 0, Infura = 1, Balance = 2, Other = 3 };

// Infura for a text with "403 Forbidden" or "exceed" (case-sensitive), else
// Other.
[[nodiscard]] ComputeFeeErrorCode getErrorCodeFromMessage(std::string_view errorMessage);

}  // namespace velkor::community_tokens
