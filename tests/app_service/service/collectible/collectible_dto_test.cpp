/*
 * Checks how provider JSON becomes collectible, collection and ownership records, and how the two
 * text readers for numbers treat their edge cases. The trait test takes one asset through getTrait
 * list by list and then through toCollectibleDto, so both routes must agree. The record tests mark
 * out where odd input falls back to a default and where it throws std::invalid_argument: a
 * background colour of the wrong kind becomes empty text, while traits, owners or token balances
 * of the wrong kind fail the whole conversion. The tests share no state and can run in any order.
 */
#include "app_service/service/collectible/dto/collectible_dto.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velkor::collectible {
namespace {

// Returns the trait types, not the trait values, in list order, so that a whole trait list can be
// compared with plain strings.
std::vector<std::string> values(const std::vector<CollectibleTrait>& traits) {
  std::vector<std::string> out;
  for (const auto& t : traits) out.push_back(t.traitType);
  return out;
}

TEST(CollectibleTraits, EachDisplayTypeLandsInItsList) {
  // The display type and the value together pick the list. With "number", the text "5" makes a
  // statistic, but "five" and the JSON number 7 land in no list. Without a display type, "12" is a
  // ranking, while "Gold" and the JSON number 7 are properties. Both boost kinds are left out
  // whatever their value.
  const Json asset = {
      {"traits",
       {
           {{"trait_type", "stat"},
            {"value", "5"},
            {"display_type", "number"},
            {"max_value", "10"}},
           {{"trait_type", "statWord"}, {"value", "five"}, {"display_type", "number"}},
           {{"trait_type", "rank"}, {"value", "12"}},
           {{"trait_type", "prop"}, {"value", "Gold"}},
           {{"trait_type", "boostN"}, {"value", "3"}, {"display_type", "boost_number"}},
           {{"trait_type", "boostP"}, {"value", "Gold"}, {"display_type", "boost_percentage"}},
           {{"trait_type", "jsonNumber"}, {"value", 7}},
           {{"trait_type", "jsonNumberStat"}, {"value", 7}, {"display_type", "number"}},
           {{"trait_type", "date"}, {"value", "1e3"}, {"display_type", "date"}},
           "not an object",
       }}};
  EXPECT_EQ(values(getTrait(asset, TraitType::Statistics)), std::vector<std::string>{"stat"});
  // The "date" trait counts as a ranking because "1e3" is numeric text; its display type does not
  // keep it out.
  EXPECT_EQ(values(getTrait(asset, TraitType::Rankings)),
            (std::vector<std::string>{"rank", "date"}));
  // The last entry, with an empty trait type, comes from the plain string in the array: an element
  // that is not an object is kept as an empty property, not skipped.
  EXPECT_EQ(values(getTrait(asset, TraitType::Properties)),
            (std::vector<std::string>{"prop", "jsonNumber", ""}));
  const auto dto = toCollectibleDto(asset);
  ASSERT_EQ(dto->statistics.size(), 1u);
  // The four texts are trait type, value, display type and maximum, still as text and not turned
  // into numbers.
  EXPECT_EQ(dto->statistics[0], (CollectibleTrait{"stat", "5", "number", "10"}));
  EXPECT_EQ(dto->rankings.size(), 2u);
  EXPECT_EQ(dto->properties.size(), 3u);

  // A present "traits" of another kind, null too, fails; a missing one is none.
  EXPECT_THROW((void)toCollectibleDto(Json{{"traits", "many"}}), std::invalid_argument);
  EXPECT_THROW((void)toCollectibleDto(Json{{"traits", nullptr}}), std::invalid_argument);
  EXPECT_TRUE(toCollectibleDto(Json::object())->properties.empty());
}

TEST(CollectibleTraits, NumericValues) {
  // A number needs a digit right after its optional single sign, so "5." passes and ".5" does not.
  // An underscore must stand between two digits: "1_000" passes, but "1__0", "1_" and "5._1" fail.
  // The exponent may carry one sign of its own and needs digits. The words NaN and inf count in
  // the cases shown, but "infinity" does not.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"5", true},     {"1e3", true},    {"-0.5", true},    {"1_000", true},
      {"NaN", true},   {"-inf", true},   {"INF", true},     {"+2.5E-3", true},
      {".5", false},   {"5.", true},     {"-.5", false},    {"+-5", false},
      {"--5", false},  {"5e+-1", false}, {"nan(1)", false}, {"-infinity", false},
      {"5._1", false}, {"1_.5", false},  {"", false},       {" 5", false},
      {"5 ", false},   {"5%", false},    {"1__0", false},   {"_1", false},
      {"1_", false},   {"e3", false},    {"1e", false},     {"infinity", false},
      {"0x10", false}, {"-", false},     {".", false},
  };
  for (const auto& [text, numeric] : cases) EXPECT_EQ(isNumeric(text), numeric) << text;
}

TEST(CollectibleNumbers, DecimalTextsOf256Bits) {
  // Looser than isNumeric about separators: once a digit has been read, spaces and underscores are
  // skipped even when doubled or at the end, so "7__" is 7. Empty text is zero. The long number is
  // 2^256 - 1, the largest value that fits.
  const std::vector<std::pair<std::string, std::string>> good = {
      {"", "0"},
      {"0", "0"},
      {"42", "42"},
      {"1_000", "1000"},
      {"1 000 000", "1000000"},
      {"7__", "7"},
      {"115792089237316195423570985008687907853269984665640564039457584007913129639935",
       "115792089237316195423570985008687907853269984665640564039457584007913129639935"},
  };
  for (const auto& [text, value] : good) {
    EXPECT_EQ(codecs::toDecimal(readDecimalUInt256(text)), value) << text;
  }
  // A separator may not come first, and signs, points and hex prefixes are refused. The long
  // number is 2^256, one above the maximum, so it must throw and not wrap round to 0.
  for (const std::string bad :
       {" 1", "_1", "-1", "1.5", "0x10", "12a",
        "115792089237316195423570985008687907853269984665640564039457584007913129639936"}) {
    EXPECT_THROW((void)readDecimalUInt256(bad), std::invalid_argument) << bad;
  }
  // A token_id text that cannot be read fails the whole record; the default is not used to cover
  // it up.
  EXPECT_THROW((void)toCollectibleDto(Json{{"token_id", "12a"}}), std::invalid_argument);
  EXPECT_EQ(toCollectibleDto(Json{{"token_id", 12}})->tokenId, 0);  // no string: the default
}

TEST(CollectibleRecords, AssetFieldsAndEmptyRecords) {
  const auto dto = toCollectibleDto(Json{{"id", 77},
                                         {"token_id", "123"},
                                         {"asset_contract", {{"address", "0xAbC"}}},
                                         {"collection", {{"slug", "kitties"}}},
                                         {"name", "Kitty"},
                                         {"image_url", "https://img.example/1.png"},
                                         {"background_color", 5}});
  EXPECT_EQ(dto->id, 77);
  EXPECT_EQ(dto->tokenId, 123);
  EXPECT_EQ(dto->address, "0xAbC");
  EXPECT_EQ(dto->collectionSlug, "kitties");
  EXPECT_EQ(dto->name, "Kitty");
  EXPECT_EQ(dto->imageUrl, "https://img.example/1.png");
  // The colour came as the number 5, which is not text, so the field stays empty.
  EXPECT_EQ(dto->backgroundColor, "");

  // Here asset_contract is a plain text where an object is expected. The address is left empty and
  // nothing throws.
  const auto bare = toCollectibleDto(Json{{"asset_contract", "0xAbC"}});
  EXPECT_EQ(bare->id, 0);
  EXPECT_EQ(bare->tokenId, 0);
  EXPECT_EQ(bare->address, "");
  // A fresh record has id -1, while one converted from JSON without an id has 0, so the two can be
  // told apart.
  EXPECT_EQ(newCollectibleDto()->id, -1);
  EXPECT_TRUE(newCollectionDto()->slug.empty());

  const auto collection = toCollectionDto(
      Json{{"name", "Kitties"},
           {"slug", "kitties"},
           {"image_url", "https://img.example/c.png"},
           {"traits", {{"speed", {{"min", 1}, {"max", 9.5}}}, {"size", {{"min", 2.0}}}}}});
  EXPECT_EQ(collection->name, "Kitties");
  EXPECT_EQ(collection->imageUrl, "https://img.example/c.png");
  ASSERT_EQ(collection->trait.size(), 2u);
  EXPECT_EQ(collection->trait.at("speed")->min, 1.0);
  EXPECT_EQ(collection->trait.at("speed")->max, 9.5);
  // "size" gives only a minimum, so its maximum is 0.0. That zero can therefore mean absent and
  // lie below the minimum.
  EXPECT_EQ(collection->trait.at("size")->max, 0.0);
  EXPECT_TRUE(toCollectionDto(Json{{"traits", Json::array()}})->trait.empty());
}

TEST(CollectibleOwnership, OwnersAndBalancesInOrder) {
  const auto dto = toCollectibleOwnershipDto(
      Json{{"contractAddress", "0xC0"},
           {"owners",
            {{{"ownerAddress", "0xA"},
              {"tokenBalances",
               {{{"tokenId", "1"}, {"balance", "2"}}, {{"tokenId", "3"}, {"balance", "1_0"}}}}},
             {{"ownerAddress", "0xB"}, {"tokenBalances", Json::array()}},
             "not an object"}}});
  EXPECT_EQ(dto->contractAddress, "0xC0");
  // The string among the owners still takes a place in the list, as an owner without balances, so
  // positions match those in the JSON.
  ASSERT_EQ(dto->owners.size(), 3u);
  EXPECT_EQ(dto->owners[0]->address, "0xA");
  ASSERT_EQ(dto->owners[0]->balances.size(), 2u);
  EXPECT_EQ(dto->owners[0]->balances[1]->tokenId, 3);
  // Balances accept the same separators as token ids: "1_0" is 10.
  EXPECT_EQ(dto->owners[0]->balances[1]->balance, 10);
  EXPECT_TRUE(dto->owners[1]->balances.empty());
  EXPECT_TRUE(dto->owners[2]->balances.empty());
  EXPECT_TRUE(toCollectibleOwnershipDto(Json{{"owners", Json::array()}})->owners.empty());
  EXPECT_TRUE(toCollectibleOwnershipDto(Json::object())->owners.empty());
  // Only a missing "owners" means no owners; a present one of another kind throws, null included.
  // The null "tokenBalances" below fails in the same way.
  EXPECT_THROW((void)toCollectibleOwnershipDto(Json{{"owners", 5}}), std::invalid_argument);
  EXPECT_THROW((void)toCollectibleOwnershipDto(Json{{"owners", nullptr}}), std::invalid_argument);
  EXPECT_THROW((void)toCollectibleOwnershipDto(
                   Json{{"owners", Json::array({{{"tokenBalances", nullptr}}})}}),
               std::invalid_argument);
  EXPECT_THROW(
      (void)toCollectibleOwnershipDto(Json{{"owners", {{{"tokenBalances", {{"balance", "x"}}}}}}}),
      std::invalid_argument);
}

TEST(CollectibleIds, EqualAndHashedOverBothFields) {
  const CollectibleUniqueId a{"0xAb", 1};
  EXPECT_EQ(a, (CollectibleUniqueId{"0xAb", 1}));
  EXPECT_NE(a, (CollectibleUniqueId{"0xab", 1}));  // the text exactly
  EXPECT_NE(a, (CollectibleUniqueId{"0xAb", 2}));
  // Equal ids must hash alike, or a hashed container would miss an entry it holds. Different ids
  // may collide, so that is not checked.
  EXPECT_EQ(CollectibleUniqueIdHash{}(a),
            CollectibleUniqueIdHash{}(CollectibleUniqueId{"0xAb", 1}));
}

}  // namespace
}  // namespace velkor::collectible
