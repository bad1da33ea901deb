#pragma once

#include <map>
#include <string>
#include <string_view>

#include "codecs/uint256.h"
#include "codecs/wallet/address.h"

namespace velkor::eth {

// One contract method by its canonical signature.
struct MethodDto {
  std::string name;
  std::string signature;
};

// The ERC-20 methods by key ("transfer", "approve", ...).
[[nodiscard]] std::map<std::string, MethodDto> erc20ContractMethods();

// The call of "transfer(address,uint256)".
struct TransferCall {
  codecs::Address to{};
  codecs::UInt256 value = 0;
};

// The call of "approve(address,uint256)".
struct ApproveCall {
  codecs::Address spender{};
  codecs::UInt256 amount = 0;
};

// The first 8 lower-case hex digits of keccak-256 of the signature.
[[nodiscard]] std::string encodeproc(std::string_view signature);

// "0x", the selector, then each field as a 32-byte word (138 characters).
[[nodiscard]] std::string encodeAbi(const MethodDto& method, const TransferCall& call);
[[nodiscard]] std::string encodeAbi(const MethodDto& method, const ApproveCall& call);

}  // namespace velkor::eth
