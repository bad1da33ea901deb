/*
 * Reads a community token's texts, type and contract addresses through one table. The two custom
 * rows differ in strictness: an unknown type is replaced, while malformed addresses throw to the
 * caller.
 */
#include "codecs/community/community_tokens_metadata_dto.h"

#include <stdexcept>

#include "codecs/community/token_criteria_dto.h"
#include "codecs/conversion.h"
#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

using codecs::textField;
using Json = nlohmann::ordered_json;

// A number beyond the signed range is one more outside the members: ERC721.
void readTokenType(const Json& value, CommunityTokensMetadataDto& metadata) {
  // A small outside number such as 9 gets ERC721 from the fallback argument; the catch covers a
  // number that throws instead. Other exception types pass through.
  try {
    metadata.tokenType = common::intToEnum(codecs::lenientEnumNumber(value), TokenType::ERC721);
  } catch (const std::out_of_range&) {
    metadata.tokenType = TokenType::ERC721;
  }
}

// Throws for a value that is no object, then turns each key into a number: {"10": "0xab"} gives
// address "0xab" under chain id 10.
void readAddresses(const Json& value, CommunityTokensMetadataDto& metadata) {
  metadata.addresses =
      codecs::toCommunityTokenAdresses(codecs::requireObject(value, "contract_addresses"));
}

constexpr codecs::LenientField<CommunityTokensMetadataDto> kFields[] = {
    {"description", textField<&CommunityTokensMetadataDto::description>},
    {"image", textField<&CommunityTokensMetadataDto::image>},
    {"symbol", textField<&CommunityTokensMetadataDto::symbol>},
    {"name", textField<&CommunityTokensMetadataDto::name>},
    {"tokenType", readTokenType},
    {"contract_addresses", readAddresses},
};

}  // namespace

CommunityTokensMetadataDto toCommunityTokensMetadataDto(const Json& value) {
  CommunityTokensMetadataDto metadata;
  codecs::readLenientFields<CommunityTokensMetadataDto>(value, kFields, metadata);
  return metadata;
}

}  // namespace velkor::community
