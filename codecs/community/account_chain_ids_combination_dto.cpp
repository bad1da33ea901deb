/*
 * Turns one JSON object into an account address with its chain ids by running a two-row key table
 * over a default record. Each list element goes through `lenientInt`, and a missing key leaves its
 * member empty.
 */
#include "codecs/community/account_chain_ids_combination_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

constexpr codecs::LenientField<AccountChainIDsCombinationDto> kFields[] = {
    {"address", codecs::textField<&AccountChainIDsCombinationDto::address>},
    {"chainIds", codecs::listField<&AccountChainIDsCombinationDto::chainIds, &codecs::lenientInt>},
};

}  // namespace

AccountChainIDsCombinationDto toAccountChainIDsCombinationDto(const nlohmann::ordered_json& value) {
  AccountChainIDsCombinationDto combination;
  codecs::readLenientFields<AccountChainIDsCombinationDto>(value, kFields, combination);
  return combination;
}

}  // namespace velkor::community
