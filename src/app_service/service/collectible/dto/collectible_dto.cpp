/*
 * Converts provider JSON into collectible, collection and ownership records. The small lookup
 * helpers at the top decide what missing or mistyped members become, and the public readers are
 * built from them, so a change in a helper reaches every record. Token ids and balances pass
 * through one strict decimal reader, while trait values are only tested for being numeric and stay
 * text. The readers share no changeable state, so calls do not depend on each other.
 */
#include "app_service/service/collectible/dto/collectible_dto.h"

#include <cctype>
#include <stdexcept>

namespace velkor::collectible {

namespace {

// Returns a shared null instead of failing when the key is missing or the value is no object.
// Lookups can therefore be nested: reading "slug" from a missing "collection" simply gives an
// empty text.
const Json& member(const Json& value, const char* key) {
  static const Json kNull;
  if (!value.is_object()) return kNull;
  const auto it = value.find(key);
  return it == value.end() ? kNull : *it;
}

std::string text(const Json& value, const char* key) {
  const Json& v = member(value, key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

double number(const Json& value, const char* key) {
  const Json& v = member(value, key);
  return v.is_number() ? v.get<double>() : 0.0;
}

// Only a JSON string is read; any other kind gives 0. A string that is present but malformed
// throws from readDecimalUInt256.
UInt256 decimal(const Json& value, const char* key) {
  const Json& v = member(value, key);
  return v.is_string() ? readDecimalUInt256(v.get_ref<const std::string&>()) : UInt256(0);
}

// An array member: a missing one counts as empty; a present one of another
// kind, null too, fails.
const Json& list(const Json& value, const char* key) {
  static const Json kEmpty = Json::array();
  if (!value.is_object()) return kEmpty;
  const auto it = value.find(key);
  if (it == value.end()) return kEmpty;
  if (!it->is_array()) throw std::invalid_argument(std::string("\"") + key + "\" is not an array");
  return *it;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with underscores between them; moves `i` past them. False when none.
bool digits(std::string_view text, std::size_t& i) {
  if (i >= text.size() || !isDigit(text[i])) return false;
  ++i;
  while (i < text.size()) {
    if (isDigit(text[i])) {
      ++i;
    } else if (text[i] == '_' && i + 1 < text.size() && isDigit(text[i + 1])) {
      // Steps over the underscore and the digit already checked behind it. In "1_000" this moves
      // from 1 to 3; in "1_" or "1__0" the scan stops at the first underscore.
      i += 2;
    } else {
      break;
    }
  }
  return true;
}

// Only `a` is lowered, so `b` must be given in lower case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}

}  // namespace

// Mixes the hashes of both parts that operator== compares, so equal ids get equal hashes. The
// shifts make the result depend on which part a hash came from.
std::size_t CollectibleUniqueIdHash::operator()(const CollectibleUniqueId& id) const noexcept {
  const std::size_t a = std::hash<std::string>{}(id.contractAddress);
  const std::size_t b = std::hash<std::string>{}(codecs::toDecimal(id.tokenId));
  return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

UInt256 readDecimalUInt256(std::string_view text) {
  static const UInt256 kMax = ~UInt256(0);
  UInt256 value = 0;
  bool afterDigit = false;
  for (const char c : text) {
    if (isDigit(c)) {
      const auto digit = static_cast<unsigned>(c - '0');
      // Tested before multiplying, because the product could wrap around. With a maximum of 255
      // instead, value 25 and digit 5 pass, since (255 - 5) / 10 is 25, but digit 6 gives 24 and
      // throws.
      if (value > (kMax - digit) / 10) throw std::invalid_argument("a number of 2^256 or more");
      value = value * 10 + digit;
      // Set by the first digit and never cleared, so "1 000" and "1__0" are accepted while a
      // leading blank or underscore throws.
      afterDigit = true;
    } else if ((c == ' ' || c == '_') && afterDigit) {
      continue;
    } else {
      throw std::invalid_argument("a decimal number holds another character");
    }
  }
  return value;
}

// Walks the text once with `i`: sign, digits, optional fraction, optional exponent. "-1_000.5e-3"
// and "5." pass; ".5", "1e" and the empty text do not.
bool isNumeric(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::string_view rest = text.substr(i);
  if (equalsIgnoringCase(rest, "nan") || equalsIgnoringCase(rest, "inf")) return true;
  // Digits first: a point with nothing before it is no number.
  if (!digits(text, i)) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    (void)digits(text, i);
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits(text, i)) return false;
  }
  // Anything left over, such as the "x" in "12x", makes the text no number.
  return i == text.size();
}

// Picks the traits of one kind, in their original order. A value "5" without display type is a
// ranking, "5" with "number" a statistic, and "Blue" without display type a property. Traits with
// a boost display type, or with "number" and a value that is not numeric, belong to no kind.
std::vector<CollectibleTrait> getTrait(const Json& value, TraitType type) {
  std::vector<CollectibleTrait> out;
  for (const Json& element : list(value, "traits")) {
    CollectibleTrait trait{text(element, "trait_type"), text(element, "value"),
                           text(element, "display_type"), text(element, "max_value")};
    const std::string& d = trait.displayType;
    const bool numeric = isNumeric(trait.value);
    const bool plain = d != "number" && d != "boost_percentage" && d != "boost_number";
    bool taken = false;
    switch (type) {
      case TraitType::Properties:
        taken = plain && !numeric;
        break;
      case TraitType::Rankings:
        taken = plain && numeric;
        break;
      case TraitType::Statistics:
        taken = d == "number" && numeric;
        break;
    }
    if (taken) out.push_back(std::move(trait));
  }
  return out;
}

CollectibleDtoPtr toCollectibleDto(const Json& value) {
  auto dto = std::make_shared<CollectibleDto>();
  // The id is taken only from a JSON integer; otherwise it stays 0, which differs from the -1 of
  // newCollectibleDto.
  if (const Json& id = member(value, "id"); id.is_number_integer()) {
    dto->id = id.is_number_unsigned() ? static_cast<std::int64_t>(id.get<std::uint64_t>())
                                      : id.get<std::int64_t>();
  }
  dto->address = text(member(value, "asset_contract"), "address");
  dto->tokenId = decimal(value, "token_id");
  dto->collectionSlug = text(member(value, "collection"), "slug");
  dto->name = text(value, "name");
  dto->description = text(value, "description");
  dto->permalink = text(value, "permalink");
  dto->imageThumbnailUrl = text(value, "image_thumbnail_url");
  dto->imageUrl = text(value, "image_url");
  dto->animationUrl = text(value, "animation_url");
  dto->animationMediaType = text(value, "animation_media_type");
  dto->backgroundColor = text(value, "background_color");
  // Each call walks the whole "traits" array again and keeps its own share. A "traits" that is no
  // array throws here, so no record is returned.
  dto->properties = getTrait(value, TraitType::Properties);
  dto->rankings = getTrait(value, TraitType::Rankings);
  dto->statistics = getTrait(value, TraitType::Statistics);
  return dto;
}

// Here "traits" is an object from trait name to range, unlike the array getTrait reads. Anything
// but an object gives an empty map, and a missing bound becomes 0.
std::unordered_map<std::string, CollectionTraitPtr> getCollectionTraits(const Json& value) {
  std::unordered_map<std::string, CollectionTraitPtr> out;
  const Json& traits = member(value, "traits");
  if (!traits.is_object()) return out;
  for (const auto& [name, range] : traits.items()) {
    out[name] = std::make_shared<CollectionTrait>(
        CollectionTrait{number(range, "min"), number(range, "max")});
  }
  return out;
}

CollectionDtoPtr toCollectionDto(const Json& value) {
  auto dto = std::make_shared<CollectionDto>();
  dto->name = text(value, "name");
  dto->slug = text(value, "slug");
  dto->imageUrl = text(value, "image_url");
  dto->trait = getCollectionTraits(value);
  return dto;
}

// Called directly, this throws for anything but an array, null included; getCollectibleOwners
// passes an empty array when the key is missing.
std::vector<CollectibleBalancePtr> getCollectibleBalances(const Json& value) {
  std::vector<CollectibleBalancePtr> out;
  if (!value.is_array()) throw std::invalid_argument("the token balances are not an array");
  for (const Json& element : value) {
    out.push_back(std::make_shared<CollectibleBalance>(
        CollectibleBalance{decimal(element, "tokenId"), decimal(element, "balance")}));
  }
  return out;
}

std::vector<CollectibleOwnerPtr> getCollectibleOwners(const Json& value) {
  std::vector<CollectibleOwnerPtr> out;
  if (!value.is_array()) throw std::invalid_argument("the owners are not an array");
  for (const Json& element : value) {
    auto owner = std::make_shared<CollectibleOwner>();
    owner->address = text(element, "ownerAddress");
    // One malformed balance throws through this call, so the whole owner list fails, not only this
    // owner.
    owner->balances = getCollectibleBalances(list(element, "tokenBalances"));
    out.push_back(std::move(owner));
  }
  return out;
}

CollectibleOwnershipDtoPtr toCollectibleOwnershipDto(const Json& value) {
  auto dto = std::make_shared<CollectibleOwnershipDto>();
  dto->contractAddress = text(value, "contractAddress");
  dto->owners = getCollectibleOwners(list(value, "owners"));
  return dto;
}

// The id -1 sets a placeholder apart from a record read without an id, which has 0.
CollectibleDtoPtr newCollectibleDto() {
  auto dto = std::make_shared<CollectibleDto>();
  dto->id = -1;
  return dto;
}

CollectionDtoPtr newCollectionDto() { return std::make_shared<CollectionDto>(); }

}  // namespace velkor::collectible
