// The saved-address record read from the backend's JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "codecs/saved_address/saved_address_dto.h"

namespace velkor::saved_address {
namespace {

using Json = nlohmann::ordered_json;

TEST(SavedAddressRecordTest, KeysReadAsTheyAreAndOtherKindsGiveDefaults) {
  const SavedAddressDtoPtr saved = toSavedAddressDto(Json::parse(R"({"name":" Bob ",
      "address":"0xAbC","ens":"bob.eth","favourite":true,"chainShortNames":"eth:opt:",
      "isTest":true,"createdAt":1700000000})"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved,
            (SavedAddressDto{" Bob ", "0xAbC", "bob.eth", true, "eth:opt:", true, 1700000000}));
  EXPECT_EQ(*toSavedAddressDto(Json::parse(
                R"({"name":1,"favourite":"true","isTest":1,"createdAt":1.5,"ens":null})")),
            SavedAddressDto{});
  for (const Json& value : {Json(), Json::array({1}), Json("x")}) {
    EXPECT_EQ(*toSavedAddressDto(value), SavedAddressDto{}) << value.dump();
  }
  // Each read is a record of its own: the service changes cached ones in place.
  EXPECT_NE(toSavedAddressDto(Json::object()), toSavedAddressDto(Json::object()));
}

}  // namespace
}  // namespace velkor::saved_address
