// The settings record readers and the pinned-node writer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "codecs/settings/settings.h"

namespace velkor::settings {
namespace {

TEST(SettingsRecord, FieldsTakeOnlyMembersOfTheirOwnKind) {
  struct Case {
    const char* name;
    Json record;
    std::function<void(const SettingsDto&)> check;
  };
  const std::vector<Case> cases = {
      {"currency as a number reads empty",
       {{"currency", 5}},
       [](auto& s) { EXPECT_EQ(s.currency, ""); }},
      {"lower-case currency unchanged",
       {{"currency", "eur"}},
       [](auto& s) { EXPECT_EQ(s.currency, "eur"); }},
      {"usernames element by element",
       {{"usernames", {"a.eth", 3, "b.eth"}}},
       [](auto& s) {
         EXPECT_EQ(s.ensUsernames, (std::vector<std::string>{"a.eth", "", "b.eth"}));
       }},
      {"usernames as one text",
       {{"usernames", "a.eth"}},
       [](auto& s) { EXPECT_TRUE(s.ensUsernames.empty()); }},
      {"duduve 9 is Unknown",
       {{"current-user-duduve", {{"duduveType", 9}, {"clock", 4}, {"text", "x"}}}},
       [](auto& s) {
         EXPECT_EQ(s.currentUserDuduve.duduveType, common::DuduveType::Unknown);
         EXPECT_EQ(s.currentUserDuduve.clock, 4);
         EXPECT_EQ(s.currentUserDuduve.text, "x");
       }},
      {"duduve -1 is Unknown",
       {{"current-user-duduve", {{"duduveType", -1}}}},
       [](auto& s) { EXPECT_EQ(s.currentUserDuduve.duduveType, common::DuduveType::Unknown); }},
      {"duduve as a text is Unknown",
       {{"current-user-duduve", {{"duduveType", "2"}}}},
       [](auto& s) { EXPECT_EQ(s.currentUserDuduve.duduveType, common::DuduveType::Unknown); }},
      {"duduve 3 stays",
       {{"current-user-duduve", {{"duduveType", 3}}}},
       [](auto& s) {
         EXPECT_EQ(s.currentUserDuduve.duduveType, common::DuduveType::AlwaysOnline);
       }},
      {"a float is no integer",
       {{"latest-derived-path", 3.0}},
       [](auto& s) { EXPECT_EQ(s.latestDerivedPath, 0); }},
      {"past the signed range is no integer",
       {{"latest-derived-path", 9223372036854775808ULL},
        {"appearance", 18446744073709551615ULL},
        {"default-sync-period", 9223372036854775807LL},
        {"current-user-duduve", {{"duduveType", 18446744073709551615ULL}}}},
       [](auto& s) {
         EXPECT_EQ(s.latestDerivedPath, 0);
         EXPECT_EQ(s.appearance, 0);
         EXPECT_EQ(s.defaultSyncPeriod, INT64_MAX);
         EXPECT_EQ(s.currentUserDuduve.duduveType, common::DuduveType::Unknown);
       }},
      {"null reads empty",
       {{"display-name", nullptr}},
       [](auto& s) { EXPECT_EQ(s.displayName, ""); }},
      {"a bool as a text reads false",
       {{"use-mailservers?", "true"}},
       [](auto& s) { EXPECT_FALSE(s.useMailservers); }},
      {"raw members kept as they are",
       {{"node-config", nullptr}, {"gifs/recent-gifs", {{"items", Json::array()}}}},
       [](auto& s) {
         ASSERT_TRUE(s.nodeConfig.has_value());
         EXPECT_TRUE(s.nodeConfig->is_null());
         EXPECT_EQ(*s.gifRecents, (Json{{"items", Json::array()}}));
         EXPECT_FALSE(s.gifFavorites.has_value());
       }},
      {"no keys at all", Json::object(),
       [](auto& s) {
         EXPECT_FALSE(s.testNetworksEnabled);
         EXPECT_FALSE(s.useMailservers);
         EXPECT_EQ(s.fleet, "");
         EXPECT_FALSE(s.nodeConfig.has_value());
       }},
      {"not an object", Json(nullptr), [](auto& s) { EXPECT_EQ(s.publicKey, ""); }},
      {"keys with question marks and groups",
       {{"test-networks-enabled?", true},
        {"auto-message-enabled?", true},
        {"send-duduve-updates?", true}},
       [](auto& s) {
         EXPECT_TRUE(s.testNetworksEnabled);
         EXPECT_TRUE(s.autoMessageEnabled);
         EXPECT_TRUE(s.sendDuduveUpdates);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(toSettingsDto(c.record));
  }
}

TEST(SettingsRecord, NotificationFieldsAreNeverReadFromTheRecord) {
  const SettingsDto s = toSettingsDto({{"notificationsVolume", 7}, {"notifications-volume", 7}});
  EXPECT_EQ(s.notificationsVolume, 0);
}

TEST(SettingsRecord, PinnedNodesReadKnownFleetsAndWriteAllEight) {
  const PinnedMailserver pinned = toPinnedMailserver({{"eth.prod", "node-1"}, {"other", "x"}});
  EXPECT_EQ(pinned.ethProd, "node-1");
  EXPECT_EQ(pinned.velkorProd, "");
  const Json written = pinnedMailserverToJsonNode(pinned);
  EXPECT_EQ(
      written.dump(),
      R"({"eth.prod":"node-1","eth.staging":"","eth.test":"","zuvov2.prod":"","zuvov2.test":"",)"
      R"("go-zuvo.test":"","velkor.test":"","velkor.prod":""})");
  EXPECT_EQ(pinned.field(core::Fleet::Undefined), nullptr);
}

TEST(SettingsRecord, SettingsChangeNeedsNameAndValue) {
  EXPECT_EQ(toSettingsFieldDto({{"name", "bio"}, {"value", "hi"}}),
            (SettingsFieldDto{"bio", "hi"}));
  EXPECT_EQ(toSettingsFieldDto({{"name", "x"}, {"value", true}}), (SettingsFieldDto{"x", ""}));
  EXPECT_THROW((void)toSettingsFieldDto({{"name", "x"}}), std::invalid_argument);
  EXPECT_THROW((void)toSettingsFieldDto(Json::array()), std::invalid_argument);
}

}  // namespace
}  // namespace velkor::settings
