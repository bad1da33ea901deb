/*
 * Encodes ERC-20 transfer and approve calls as hexadecimal call data. Both encodeAbi overloads go
 * through encodeAddressAndAmount, which joins "0x", the four-byte selector from encodeproc and two
 * 32-byte words. erc20ContractMethods supplies the signatures that the selectors are hashed from.
 */
#include "app_service/service/eth/contract_methods.h"

#include <initializer_list>
#include <utility>

#include "backend/keccak.h"

namespace velkor::eth {

namespace {

constexpr const char* kHex = "0123456789abcdef";

void appendAddressWord(std::string& out, const codecs::Address& address) {
  // An address is 20 bytes, or 40 digits; 24 zeros in front fill the 64-digit word.
  out.append(24, '0');
  for (const std::uint8_t byte : address) {
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0xf]);
  }
}

void appendAmountWord(std::string& out, const codecs::UInt256& amount) {
  std::string digits(64, '0');
  codecs::UInt256 rest = amount;
  // Fills from the right and stops once nothing is left, so the zeros already there are the
  // padding: 255 sets only positions 63 and 62 to 'f'.
  for (int i = 63; i >= 0 && rest != 0; --i) {
    digits[static_cast<std::size_t>(i)] = kHex[static_cast<unsigned>(rest & 0xf)];
    rest >>= 4;
  }
  out.append(digits);
}

// The result has 2 + 8 + 64 + 64 = 138 characters.
std::string encodeAddressAndAmount(const MethodDto& method, const codecs::Address& address,
                                   const codecs::UInt256& amount) {
  std::string out = "0x" + encodeproc(method.signature);
  appendAddressWord(out, address);
  appendAmountWord(out, amount);
  return out;
}

}  // namespace

std::map<std::string, MethodDto> erc20ContractMethods() {
  // The signature texts are hashed as they stand, so a space or a parameter name added to one
  // would change its selector.
  static constexpr std::pair<const char*, const char*> kRows[] = {
      {"name", "name()"},
      {"symbol", "symbol()"},
      {"decimals", "decimals()"},
      {"totalSupply", "totalSupply()"},
      {"balanceOf", "balanceOf(address)"},
      {"transfer", "transfer(address,uint256)"},
      {"allowance", "allowance(address,address)"},
      {"approve", "approve(address,uint256)"},
      {"increaseAllowance", "increaseAllowance(address,uint256)"},
      {"decreaseAllowance", "decreaseAllowance(address,uint256)"},
      {"approveAndCall", "approveAndCall(address,uint256,bytes)"},
  };
  std::map<std::string, MethodDto> table;
  for (const auto& [key, signature] : kRows) table.emplace(key, MethodDto{"", signature});
  return table;
}

std::string encodeproc(std::string_view signature) {
  const auto digest = backend::keccak256(signature);
  std::string out;
  // The first four bytes of the hash are the selector: "transfer(address,uint256)" gives
  // "a9059cbb".
  for (std::size_t i = 0; i < 4; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0xf]);
  }
  return out;
}

// The method is not checked against the call, so its signature must take an address and then a
// uint256.
std::string encodeAbi(const MethodDto& method, const TransferCall& call) {
  return encodeAddressAndAmount(method, call.to, call.value);
}

std::string encodeAbi(const MethodDto& method, const ApproveCall& call) {
  return encodeAddressAndAmount(method, call.spender, call.amount);
}

}  // namespace velkor::eth
