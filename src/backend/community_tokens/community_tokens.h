#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "backend/rpc_core.h"
#include "codecs/enums/deploy_state.h"
#include "codecs/uint256.h"

// Community-token calls: the collectible contracts a community owner deploys
// ("collectibles_" methods: deploy, mint, burn, remote burn, estimates,
// supply and owner) and the backend's record of a community's tokens
// (messaging methods). The contract transactions take the clear password and
// send only its hashed form; transaction data and deployment parameters are
// the callers' objects, sent unchanged.
namespace velkor::backend::community_tokens {

[[nodiscard]] RpcResponse deployCollectibles(std::int64_t chainId, const Json& deploymentParameters,
                                             const Json& txData, const std::string& password);
[[nodiscard]] RpcResponse deployCollectiblesEstimate();

[[nodiscard]] RpcResponse getCommunityTokens(const std::string& communityId);
[[nodiscard]] RpcResponse getAllCommunityTokens();
// The token as its record's JSON writer made it (fourteen members).
[[nodiscard]] RpcResponse addCommunityToken(const Json& token);
// The state goes out as its number.
[[nodiscard]] RpcResponse updateCommunityTokenState(std::int64_t chainId,
                                                    const std::string& contractAddress,
                                                    codecs::DeployState deployState);
[[nodiscard]] RpcResponse updateCommunityTokenSupply(std::int64_t chainId,
                                                     const std::string& contractAddress,
                                                     std::int64_t supply);

// The amount goes out as a JSON integer; one above 2^64 - 1 cannot be written
// as one and throws std::invalid_argument before anything is sent.
[[nodiscard]] RpcResponse mintTo(std::int64_t chainId, const std::string& contractAddress,
                                 const Json& txData, const std::string& password,
                                 const std::vector<std::string>& walletAddresses,
                                 const codecs::UInt256& amount);
[[nodiscard]] RpcResponse estimateMintTo(std::int64_t chainId, const std::string& contractAddress,
                                         const std::vector<std::string>& walletAddresses,
                                         const codecs::UInt256& amount);
// Token ids go out as decimal texts, in order.
[[nodiscard]] RpcResponse remoteBurn(std::int64_t chainId, const std::string& contractAddress,
                                     const Json& txData, const std::string& password,
                                     const std::vector<codecs::UInt256>& tokenIds);
[[nodiscard]] RpcResponse estimateRemoteBurn(std::int64_t chainId,
                                             const std::string& contractAddress,
                                             const std::vector<codecs::UInt256>& tokenIds);
// The amount goes out as its decimal text.
[[nodiscard]] RpcResponse burn(std::int64_t chainId, const std::string& contractAddress,
                               const Json& txData, const std::string& password,
                               const codecs::UInt256& amount);
[[nodiscard]] RpcResponse estimateBurn(std::int64_t chainId, const std::string& contractAddress,
                                       const codecs::UInt256& amount);

// A negative built-in integer would wrap to nearly 2^256 on its way to
// UInt256 and burn everything: it throws std::invalid_argument before
// anything is sent.
[[nodiscard]] codecs::UInt256 burnAmount(std::int64_t amount);
template <std::signed_integral Amount>
[[nodiscard]] RpcResponse burn(std::int64_t chainId, const std::string& contractAddress,
                               const Json& txData, const std::string& password, Amount amount) {
  return burn(chainId, contractAddress, txData, password, burnAmount(amount));
}
template <std::signed_integral Amount>
[[nodiscard]] RpcResponse estimateBurn(std::int64_t chainId, const std::string& contractAddress,
                                       Amount amount) {
  return estimateBurn(chainId, contractAddress, burnAmount(amount));
}

[[nodiscard]] RpcResponse contractOwner(std::int64_t chainId, const std::string& contractAddress);
[[nodiscard]] RpcResponse remainingSupply(std::int64_t chainId, const std::string& contractAddress);

}  // namespace velkor::backend::community_tokens
