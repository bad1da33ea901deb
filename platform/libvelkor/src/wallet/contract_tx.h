#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "json_util.h"
#include "velkor_chain/transaction.h"

namespace velkor::standin {
class Backend;
}

// Contract calls the backend signs for the logged-in profile (ENS, stickers,
// community tokens): the app's transaction object gives the sender, gas and
// fees; the call's target and data are built here from the method's own
// parameters, never taken from the app.
namespace velkor::standin::wallet {

// Gas of the call from tx["from"] ("to" empty: a contract creation). A call
// that would revert is an error.
[[nodiscard]] std::uint64_t estimateCall(std::int64_t chainId, const std::string& from,
                                         const std::string& to, const chain::Bytes& data);

// Signs with the sender's key, unlocked by the hashed password, and sends.
// The sender must be a wallet account of the profile. Gas and fees come from
// tx ("gas", "gasPrice" or "maxFeePerGas"/"maxPriorityFeePerGas", "type");
// missing ones are estimated. Answers the transaction hash; `method` names
// the RPC method (for VelkorTestRevertNext).
std::string sendCall(Backend& b, const std::string& method, std::int64_t chainId, const Json& tx,
                     const std::string& hashedPassword, const std::string& to,
                     const chain::Bytes& data, std::uint64_t* nonceOut = nullptr);

// The address a creation from `from` with `nonce` deploys to.
[[nodiscard]] std::string createdAddress(const std::string& from, std::uint64_t nonce);

// Test control: the next signed call of `method` reverts on chain.
void revertNext(const std::string& method);

// An address parameter, lower-case; throws ApiError (invalid params).
[[nodiscard]] std::string addressArg(const Json& params, std::size_t i);
// The "from" of the app's transaction object, checked.
[[nodiscard]] std::string senderOf(const Json& tx);

}  // namespace velkor::standin::wallet
