#pragma once

#include <string>

#include "app_service/service/eth/transaction_data_dto.h"
#include "codecs/uint256.h"
#include "codecs/wallet/address.h"

namespace velkor::transaction {

// The transactions that every money-moving flow (transfers, bridges, ENS
// names, stickers, community tokens) hands the backend to sign.

// A transaction from a fee suggestion's texts: gas as a decimal number,
// fees as decimal gwei, each converted exactly; a blank text leaves its
// field out. Throws on a text that is no number and on a gas price beyond
// 64 bits.
[[nodiscard]] eth::TransactionDataDto buildTransaction(
    const codecs::Address& source, const codecs::UInt256& value, const std::string& gas,
    const std::string& gasPrice, bool isEIP1559Enabled, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas, const std::string& data = "");
// A call of the contract with value 0; the caller sets the call data.
[[nodiscard]] eth::TransactionDataDto buildTokenTransaction(
    const codecs::Address& source, const codecs::Address& contractAddress, const std::string& gas,
    const std::string& gasPrice, bool isEIP1559Enabled, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas);

}  // namespace velkor::transaction
