/*
 * Prices gas in wei with a check against overflow, and sorts failure texts into error codes.
 */
#include "app_service/service/community_tokens/fee_arithmetic.h"

#include <limits>
#include <stdexcept>

namespace velkor::community_tokens {

codecs::UInt256 computeFeeWei(std::int64_t gasUnits, const codecs::SuggestedFeesDto& fees) {
  if (gasUnits < 0) throw std::invalid_argument("negative gas units");
  const codecs::UInt256 perGas = codecs::feePerGasWei(fees);
  const codecs::UInt256 gas(gasUnits);
  // Dividing the maximum tests the product without computing it, and the zero test guards that
  // division. 21000 gas at 30 gwei passes and gives 630000000000000 wei.
  if (gas != 0 && perGas > std::numeric_limits<codecs::UInt256>::max() / gas)
    throw std::overflow_error("the fee does not fit 256 bits");
  return perGas * gas;
}

wallet_account::TokenAmount weiToEth(const codecs::UInt256& wei) {
  // 1500000000000000000 wei stands for 1.5 ETH.
  return wallet_account::TokenAmount{wei, 18};
}

ComputeFeeErrorCode getErrorCodeFromMessage(std::string_view errorMessage) {
  if (errorMessage.find("403 Forbidden") != std::string_view::npos ||
      errorMessage.find("exceed") != std::string_view::npos) {
    return ComputeFeeErrorCode::Infura;
  }
  return ComputeFeeErrorCode::Other;
}

}  // namespace velkor::community_tokens
