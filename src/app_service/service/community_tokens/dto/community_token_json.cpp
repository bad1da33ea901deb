/*
 * Converts community tokens between backend JSON and the DTO. Reading is lenient: small helpers
 * replace a missing or wrongly typed field with a default instead of throwing, so one bad field
 * does not cost the rest of the token. Writing uses the same keys and puts enums out as numbers,
 * which is the form the reader expects.
 */
#include "app_service/service/community_tokens/dto/community_token_json.h"

#include <cstdint>
#include <string>

#include "codecs/conversion.h"

namespace velkor::community_tokens {

namespace {

using Json = nlohmann::ordered_json;

// A number or null under the key gives the empty string, the same as a missing key, so the caller
// cannot tell these cases apart.
std::string text(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON integer counts: "5" and 5.0 read as 0.
std::int64_t integer(const Json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_number_integer()) return 0;
  // nlohmann counts unsigned numbers as integers too, so the range is checked before the cast:
  // 9223372036854775808 gives 0 instead of a negative number.
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    return value > static_cast<std::uint64_t>(INT64_MAX) ? 0 : static_cast<std::int64_t>(value);
  }
  return it->get<std::int64_t>();
}

// An enum's number: any JSON integer, so one beyond the signed range is one
// more value outside the members and takes the fallback (0 only when missing).
std::int64_t ordinal(const Json& o, const char* key) {
  const auto it = o.find(key);
  if (it != o.end() && it->is_number_unsigned() &&
      it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
    // Stands for a number too large for int64. Letting integer() handle it would give 0, which
    // could pass for a real enum member instead of taking the fallback.
    return -1;
  }
  return integer(o, key);
}

// Only a JSON true counts; 1 and "true" read as false.
bool flag(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

CommunityTokenDto toCommunityTokenDto(const Json& json) {
  CommunityTokenDto token;
  // Anything but an object gives the untouched defaults, with tokenType Unknown. An empty object
  // goes on instead, and its missing enums are looked up as number 0.
  if (!json.is_object()) return token;
  // A number outside the members becomes ERC721, not the Unknown that the struct starts with.
  token.tokenType = common::intToEnum(ordinal(json, "tokenType"), codecs::TokenType::ERC721);
  token.communityId = text(json, "communityId");
  token.address = text(json, "address");
  token.name = text(json, "name");
  token.symbol = text(json, "symbol");
  token.description = text(json, "description");
  token.supply = integer(json, "supply");
  token.infiniteSupply = flag(json, "infiniteSupply");
  token.transferable = flag(json, "transferable");
  token.remoteSelfDestruct = flag(json, "remoteSelfDestruct");
  token.tokenUri = text(json, "tokenUri");
  token.chainId = integer(json, "chainId");
  token.deployState = common::intToEnum(ordinal(json, "deployState"), codecs::DeployState::Failed);
  token.image = text(json, "image");
  return token;
}

// A missing result and one that is no array both give an empty list, so a failed call looks like a
// community without tokens.
std::vector<CommunityTokenDto> parseCommunityTokens(const codecs::RpcResponse& response) {
  std::vector<CommunityTokenDto> tokens;
  if (!response.result || !response.result->is_array()) return tokens;
  // Elements are not filtered: one that is no object still adds a default token, keeping the list
  // as long as the array and in its order.
  for (const auto& element : *response.result) tokens.push_back(toCommunityTokenDto(element));
  return tokens;
}

// The keys must match those read by toCommunityTokenDto. A name changed on one side only would
// quietly read back as a default.
Json toJsonNode(const CommunityTokenDto& token) {
  return Json{{"tokenType", static_cast<std::int64_t>(token.tokenType)},
              {"communityId", token.communityId},
              {"address", token.address},
              {"name", token.name},
              {"symbol", token.symbol},
              {"description", token.description},
              {"supply", token.supply},
              {"infiniteSupply", token.infiniteSupply},
              {"transferable", token.transferable},
              {"remoteSelfDestruct", token.remoteSelfDestruct},
              {"tokenUri", token.tokenUri},
              {"chainId", token.chainId},
              {"deployState", static_cast<std::int64_t>(token.deployState)},
              {"image", token.image}};
}

}  // namespace velkor::community_tokens
