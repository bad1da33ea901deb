#pragma once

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

[[nodiscard]] RpcResponse mintTo(std::int64_t chainId, const std::string& contractAddress,
                                 const Json& txData, const std::string& password,
                                 const std::vector<std::string>& walletAddresses,
                                 std::int64_t amount);
[[nodiscard]] RpcResponse estimateMintTo(std::int64_t chainId, const std::string& contractAddress,
                                         const std::vector<std::string>& walletAddresses,
                                         std::int64_t amount);
// Token ids go out as decimal texts, in order.
[[nodiscard]] RpcResponse remoteBurn(std::int64_t chainId, const std::string& contractAddress,
                                     const Json& txData, const std::string& password,
                                     const std::vector<codecs::UInt256>& tokenIds);
[[nodiscard]] RpcResponse estimateRemoteBurn(std::int64_t chainId,
                                             const std::string& contractAddress,
                                             const std::vector<codecs::UInt256>& tokenIds);
// The amount goes out as its decimal text; a negative amount throws
// std::invalid_argument before anything is sent.
[[nodiscard]] RpcResponse burn(std::int64_t chainId, const std::string& contractAddress,
                               const Json& txData, const std::string& password,
                               std::int64_t amount);
[[nodiscard]] RpcResponse estimateBurn(std::int64_t chainId, const std::string& contractAddress,
                                       std::int64_t amount);

[[nodiscard]] RpcResponse contractOwner(std::int64_t chainId, const std::string& contractAddress);
[[nodiscard]] RpcResponse remainingSupply(std::int64_t chainId, const std::string& contractAddress);

}  // namespace velkor::backend::community_tokens
