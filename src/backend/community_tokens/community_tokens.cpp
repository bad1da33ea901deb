#include "backend/community_tokens/community_tokens.h"

#include <limits>
#include <stdexcept>

#include "backend/call_forms.h"
#include "codecs/json_values.h"

namespace velkor::backend::community_tokens {
namespace {

Json decimalTexts(const std::vector<codecs::UInt256>& values) {
  Json texts = Json::array();
  for (const codecs::UInt256& value : values) texts.push_back(codecs::toDecimal(value));
  return texts;
}

// nlohmann carries integers up to 64 bits: a larger amount is refused rather
// than cut.
std::uint64_t mintAmount(const codecs::UInt256& amount) {
  if (amount > std::numeric_limits<std::uint64_t>::max()) {
    throw std::invalid_argument("amount too large: " + codecs::toDecimal(amount) +
                                " does not fit a JSON integer");
  }
  return static_cast<std::uint64_t>(amount);
}

}  // namespace

codecs::UInt256 burnAmount(std::int64_t amount) {
  if (amount < 0) throw std::invalid_argument("the amount to burn must not be negative");
  return codecs::UInt256(amount);
}

RpcResponse deployCollectibles(std::int64_t chainId, const Json& deploymentParameters,
                               const Json& txData, const std::string& password) {
  return rpc("collectibles_deploy", chainId, deploymentParameters, txData, hashPassword(password));
}
RpcResponse deployCollectiblesEstimate() { return rpc("collectibles_deployCollectiblesEstimate"); }

RpcResponse getCommunityTokens(const std::string& communityId) {
  return messagingRpc("getCommunityTokens", communityId);
}
RpcResponse getAllCommunityTokens() { return messagingRpc("getAllCommunityTokens"); }
RpcResponse addCommunityToken(const Json& token) {
  return messagingRpc("addCommunityToken", token);
}
RpcResponse updateCommunityTokenState(std::int64_t chainId, const std::string& contractAddress,
                                      codecs::DeployState deployState) {
  return messagingRpc("updateCommunityTokenState", chainId, contractAddress,
                      codecs::jsonOrdinal(deployState));
}
RpcResponse updateCommunityTokenSupply(std::int64_t chainId, const std::string& contractAddress,
                                       std::int64_t supply) {
  return messagingRpc("updateCommunityTokenSupply", chainId, contractAddress, supply);
}

RpcResponse mintTo(std::int64_t chainId, const std::string& contractAddress, const Json& txData,
                   const std::string& password, const std::vector<std::string>& walletAddresses,
                   const codecs::UInt256& amount) {
  const std::uint64_t units = mintAmount(amount);
  return rpc("collectibles_mintTo", chainId, contractAddress, txData, hashPassword(password),
             walletAddresses, units);
}
RpcResponse estimateMintTo(std::int64_t chainId, const std::string& contractAddress,
                           const std::vector<std::string>& walletAddresses,
                           const codecs::UInt256& amount) {
  return rpc("collectibles_estimateMintTo", chainId, contractAddress, walletAddresses,
             mintAmount(amount));
}
RpcResponse remoteBurn(std::int64_t chainId, const std::string& contractAddress, const Json& txData,
                       const std::string& password, const std::vector<codecs::UInt256>& tokenIds) {
  return rpc("collectibles_remoteBurn", chainId, contractAddress, txData, hashPassword(password),
             decimalTexts(tokenIds));
}
RpcResponse estimateRemoteBurn(std::int64_t chainId, const std::string& contractAddress,
                               const std::vector<codecs::UInt256>& tokenIds) {
  return rpc("collectibles_estimateRemoteBurn", chainId, contractAddress, decimalTexts(tokenIds));
}
RpcResponse burn(std::int64_t chainId, const std::string& contractAddress, const Json& txData,
                 const std::string& password, const codecs::UInt256& amount) {
  return rpc("collectibles_burn", chainId, contractAddress, txData, hashPassword(password),
             codecs::toDecimal(amount));
}
RpcResponse estimateBurn(std::int64_t chainId, const std::string& contractAddress,
                         const codecs::UInt256& amount) {
  return rpc("collectibles_estimateBurn", chainId, contractAddress, codecs::toDecimal(amount));
}

RpcResponse contractOwner(std::int64_t chainId, const std::string& contractAddress) {
  return rpc("collectibles_contractOwner", chainId, contractAddress);
}
RpcResponse remainingSupply(std::int64_t chainId, const std::string& contractAddress) {
  return rpc("collectibles_remainingSupply", chainId, contractAddress);
}

}  // namespace velkor::backend::community_tokens
