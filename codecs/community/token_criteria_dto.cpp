/*
 * Converts token criteria between JSON and TokenCriteriaDto. Reading runs a key table over a
 * default record and then applies the editor's extra key, whose target depends on the type just
 * read. Writing emits the same keys as the table but not that extra one, since its text already
 * sits in the symbol or the pattern.
 */
#include "codecs/community/token_criteria_dto.h"

#include <charconv>
#include <stdexcept>

#include "codecs/lenient_fields.h"

namespace velkor::codecs {

namespace {

// The keys of a criterion, shared by the reader and the writer.
constexpr std::string_view kContractAddresses = "contract_addresses";
constexpr std::string_view kType = "type";
constexpr std::string_view kSymbol = "symbol";
constexpr std::string_view kName = "name";
constexpr std::string_view kAmount = "amount";
constexpr std::string_view kDecimals = "decimals";
constexpr std::string_view kTokenIds = "tokenIds";
constexpr std::string_view kEnsPattern = "ens_pattern";
// What the permission editor's screens put the chosen token or pattern under.
constexpr std::string_view kKey = "key";

void readType(const Json& value, TokenCriteriaDto& criterion) {
  const std::int64_t number = lenientInt(value);
  // The range test precedes the cast, so 4 or -1 becomes Unknown rather than an enum value without
  // a name, and the rest of the criterion is still read.
  criterion.type = number >= 0 && number <= 3 ? static_cast<TokenType>(number) : TokenType::Unknown;
}

void readAddresses(const Json& value, TokenCriteriaDto& criterion) {
  if (value.is_object()) criterion.contractAddresses = toCommunityTokenAdresses(value);
}

constexpr LenientField<TokenCriteriaDto> kFields[] = {
    {kAmount, textField<&TokenCriteriaDto::amount>},
    {kDecimals, intField<&TokenCriteriaDto::decimals>},
    {kSymbol, textField<&TokenCriteriaDto::symbol>},
    {kName, textField<&TokenCriteriaDto::name>},
    {kEnsPattern, textField<&TokenCriteriaDto::ensPattern>},
    {kType, readType},
    {kContractAddresses, readAddresses},
    {kTokenIds, textListField<&TokenCriteriaDto::tokenIds>},
};

}  // namespace

std::map<std::int64_t, std::string> toCommunityTokenAdresses(const Json& value) {
  std::map<std::int64_t, std::string> addresses;
  if (!value.is_object()) return addresses;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const std::string& key = it.key();
    std::int64_t chainId = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), chainId);
    // from_chars stops at the first character it can't use, so the end pointer has to be compared
    // too: "12a" would otherwise pass as chain 12.
    if (key.empty() || error != std::errc{} || end != key.data() + key.size()) {
      throw std::invalid_argument("a chain id of \"contract_addresses\" is not a decimal integer");
    }
    // Keys that differ as text may name one chain, as "1" and "01" do; the later one wins.
    addresses[chainId] = lenientText(*it);
  }
  return addresses;
}

TokenCriteriaDto toTokenCriteriaDto(const Json& value) {
  TokenCriteriaDto criterion;
  readLenientFields<TokenCriteriaDto>(value, kFields, criterion);
  // This must follow the table, because the type decides the target and "key" has to overwrite
  // whatever "symbol" or "ens_pattern" supplied.
  if (const Json* key = lenientMember(value, kKey)) {
    (criterion.type == TokenType::ENS ? criterion.ensPattern : criterion.symbol) =
        lenientText(*key);
  }
  return criterion;
}

Json toJson(const TokenCriteriaDto& r) {
  Json addresses = emptyObject();
  // The map is ordered by number, so chain 2 is added before chain 10.
  for (const auto& [chainId, address] : r.contractAddresses)
    addresses[std::to_string(chainId)] = address;
  Json out = emptyObject();
  out[kContractAddresses] = std::move(addresses);
  out[kType] = jsonOrdinal(r.type);
  out[kSymbol] = r.symbol;
  out[kName] = r.name;
  out[kAmount] = r.amount;
  out[kDecimals] = r.decimals;
  out[kTokenIds] = toJsonArray(r.tokenIds);
  out[kEnsPattern] = r.ensPattern;
  return out;
}

}  // namespace velkor::codecs
