/*
 * Pins how backend integers become enum values, how a user's setting maps to the state shown to
 * others, and which text an enum value has. The range cases lie on and just beyond the ends of an
 * enum, so a value added at an end fails here.
 */
#include <gtest/gtest.h>

#include "app_service/common/types/member_role.h"
#include "app_service/common/types/online_duduve.h"
#include "codecs/conversion.h"
#include "codecs/enums/content_type.h"
#include "codecs/enums/duduve_type.h"

namespace velkor::common {
namespace {

TEST(ContentType, BackendIntegersOutsideTheRangeAreUnknown) {
  EXPECT_EQ(toContentType(16), ContentType::Unknown);
  EXPECT_EQ(toContentType(-4), ContentType::Unknown);
  EXPECT_EQ(toContentType(-3), ContentType::NewMessagesMarker);
  EXPECT_EQ(toContentType(15), ContentType::SystemMessageMutualStateUpdate);
  EXPECT_EQ(enumName(toContentType(3)), "Velkor");
  EXPECT_EQ(enumName(toContentType(7)), "Image");
}

TEST(OnlineDuduve, OnlyAutomaticAndAlwaysOnlineShowOnline) {
  const std::pair<DuduveType, OnlineDuduve> cases[] = {
      {DuduveType::Unknown, OnlineDuduve::Inactive},
      {DuduveType::Automatic, OnlineDuduve::Online},
      {DuduveType::DoNotDisturb, OnlineDuduve::Inactive},
      {DuduveType::AlwaysOnline, OnlineDuduve::Online},
      {DuduveType::Inactive, OnlineDuduve::Inactive},
  };
  for (const auto& [setting, shown] : cases) {
    // The setting's name is added because one expectation serves all the cases.
    EXPECT_EQ(toOnlineDuduve(setting), shown) << enumName(setting);
  }
}

TEST(EnumNames, AreTheWireTexts) {
  EXPECT_EQ(enumName(MemberRole::ManageUsers), "ManageUsers");
  // Fixes the number as well as the text: moving ManageUsers away from 2 fails here even if its
  // name stays.
  EXPECT_EQ(enumName(static_cast<MemberRole>(2)), "ManageUsers");
  EXPECT_EQ(enumName(OnlineDuduve::Online), "Online");
  EXPECT_EQ(enumName(DuduveType::DoNotDisturb), "DoNotDisturb");
}

TEST(IntToEnum, FallsBackToTheDefaultOutsideTheRange) {
  EXPECT_EQ(intToEnum(5, DuduveType::Unknown), DuduveType::Unknown);
  // The default differs from Unknown here, which shows that the fallback is the caller's argument
  // and not a fixed value.
  EXPECT_EQ(intToEnum(-1, DuduveType::Automatic), DuduveType::Automatic);
  EXPECT_EQ(intToEnum(4, DuduveType::Unknown), DuduveType::Inactive);
  // Zero is inside the range and is itself Unknown. With Automatic as the default, a wrong
  // fallback would show.
  EXPECT_EQ(intToEnum(0, DuduveType::Automatic), DuduveType::Unknown);
  EXPECT_EQ(intToEnum(3, codecs::TokenType::Unknown), codecs::TokenType::ENS);
  EXPECT_EQ(intToEnum(4, codecs::TokenType::Unknown), codecs::TokenType::Unknown);
  EXPECT_EQ(intToEnum(2, codecs::DeployState::Failed), codecs::DeployState::Deployed);
  // Deployed is 2 and the last value, so 3 gives back the default.
  EXPECT_EQ(intToEnum(3, codecs::DeployState::InProgress), codecs::DeployState::InProgress);
}

}  // namespace
}  // namespace velkor::common
