// The token-criterion reader beside its writer, and the chain-address table.
#include <gtest/gtest.h>

#include <stdexcept>

#include "codecs/community/token_criteria_dto.h"

namespace velkor::codecs {
namespace {

TEST(TokenCriteriaReaderTest, ReadsWhatTheWriterWrites) {
  TokenCriteriaDto criterion;
  criterion.contractAddresses = {{1, "0xa"}, {10, "0xb"}};
  criterion.type = TokenType::ERC721;
  criterion.symbol = "PUNK";
  criterion.name = "Punks";
  criterion.amount = "1.000000000000000001";
  criterion.decimals = 18;
  criterion.tokenIds = {"1", "2"};
  criterion.ensPattern = "";
  EXPECT_EQ(toTokenCriteriaDto(toJson(criterion)), criterion);
}

TEST(TokenCriteriaReaderTest, KeyReplacesThePatternOrTheSymbol) {
  struct Case {
    const char* json;
    TokenType type;
    const char* symbol;
    const char* ensPattern;
  };
  const Case cases[] = {
      {.json = R"({"type":3,"key":"*.eth","symbol":"S"})",
       .type = TokenType::ENS,
       .symbol = "S",
       .ensPattern = "*.eth"},
      {.json = R"({"key":"K","type":1,"symbol":"S","ens_pattern":"p"})",
       .type = TokenType::ERC20,
       .symbol = "K",
       .ensPattern = "p"},
      {.json = R"({"type":7,"key":"K"})",
       .type = TokenType::Unknown,
       .symbol = "K",
       .ensPattern = ""},
      {.json = R"({"type":"3","key":"K"})",
       .type = TokenType::Unknown,
       .symbol = "K",
       .ensPattern = ""},
      {.json = R"({"type":2,"key":4})", .type = TokenType::ERC721, .symbol = "", .ensPattern = ""},
  };
  for (const auto& c : cases) {
    const TokenCriteriaDto read = toTokenCriteriaDto(Json::parse(c.json));
    EXPECT_EQ(read.type, c.type) << c.json;
    EXPECT_EQ(read.symbol, c.symbol) << c.json;
    EXPECT_EQ(read.ensPattern, c.ensPattern) << c.json;
  }
}

TEST(TokenCriteriaReaderTest, ChainAddressesAndTheirFailures) {
  const auto read = toTokenCriteriaDto(Json::parse(
      R"({"contract_addresses":{"10":"0xb","1":"0xa","5":7},"decimals":1.5,"tokenIds":"1"})"));
  EXPECT_EQ(read.contractAddresses,
            (std::map<std::int64_t, std::string>{{1, "0xa"}, {5, ""}, {10, "0xb"}}));
  EXPECT_EQ(read.decimals, 0);
  EXPECT_TRUE(read.tokenIds.empty());
  EXPECT_TRUE(toTokenCriteriaDto(Json::parse(R"({"contract_addresses":["0xa"]})"))
                  .contractAddresses.empty());
  for (const char* json :
       {R"({"0x1":"a"})", R"({"":"a"})", R"({"1 ":"a"})", R"({"99999999999999999999":"a"})"}) {
    EXPECT_THROW((void)toCommunityTokenAdresses(Json::parse(json)), std::invalid_argument) << json;
  }
}

}  // namespace
}  // namespace velkor::codecs
