// The community records read from the backend's JSON: communities, token
// permissions and metadata, settings, requests to join, permission checks,
// Discord import records, the directory and the channel-group conversion.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/support/log_capture.h"
#include "codecs/community/check_all_channels_permissions_response_dto.h"
#include "codecs/community/check_permissions_to_join_response_dto.h"
#include "codecs/community/community_dto.h"
#include "codecs/community/discord_category_dto.h"
#include "codecs/community/discord_channel_dto.h"
#include "codecs/community/discord_import_task_progress.h"
#include "codecs/json_node_reader.h"

namespace velkor::community {
namespace {

using Json = nlohmann::ordered_json;

CommunityDto community(const char* text) { return toCommunityDto(Json::parse(text)); }

// A default record already has "[]" as its tags, since it equals the one read from an empty
// object. Code that parses the tags later therefore finds valid JSON even when the key was absent.
TEST(CommunityRecordsTest, EmptyObjectIsEmptyWithTagsAsAnEmptyList) {
  const CommunityDto c = community("{}");
  CommunityDto expected;
  EXPECT_EQ(c, expected);
  EXPECT_EQ(c.tags, "[]");
  EXPECT_EQ(c.memberRole, MemberRole::None);
  EXPECT_TRUE(c.tokenPermissions.empty());
}

// Several values are derived rather than copied. The chat c1 gets the community id in front and
// the community chat type, neither of which its own object gives.
TEST(CommunityRecordsTest, EveryKeyFillsItsField) {
  const CommunityDto c = community(R"({"id":"0xK","memberRole":1,"verified":true,"joined":true,
      "spectated":true,"requestedAccessAt":3,"name":"N","description":"D","introMessage":"i",
      "outroMessage":"o","encrypted":true,"isMember":true,
      "images":{"thumbnail":{"uri":"t"}},"permissions":{"access":3},
      "adminSettings":{"pinMessageAllMembersEnabled":true},"banList":["0xb"],
      "canRequestAccess":true,"canManageUsers":true,"canJoin":true,"color":"#1",
      "requestedToJoinAt":4,"muted":true,"activeMembersCount":12,
      "tags":["Art", "Web 3"],
      "chats":{"c1":{"id":"c1","position":2,"categoryID":"cat"}},
      "categories":{"cat":{"category_id":"cat","name":"Cat","position":1}},
      "communityTokensMetadata":[{"symbol":"TK","tokenType":1,
                                   "contract_addresses":{"1":"0xc","10":"0xd"}}]})");
  EXPECT_EQ(c.memberRole, MemberRole::Owner);
  EXPECT_TRUE(c.spectated);
  EXPECT_EQ(c.images.thumbnail, "t");
  EXPECT_EQ(c.permissions.access, 3);
  EXPECT_TRUE(c.adminSettings.pinMessageAllMembersEnabled);
  EXPECT_EQ(c.bannedMembersIds, (std::vector<std::string>{"0xb"}));
  EXPECT_EQ(c.activeMembersCount, 12);
  // Tags stay JSON text and are written out again without the space after the comma.
  EXPECT_EQ(c.tags, R"(["Art","Web 3"])");
  ASSERT_EQ(c.chats.size(), 1U);
  EXPECT_EQ(c.chats[0].id, "0xKc1");
  EXPECT_EQ(c.chats[0].chatType, chat::ChatType::CommunityChat);
  EXPECT_EQ(c.chats[0].categoryId, "cat");
  ASSERT_EQ(c.categories.size(), 1U);
  EXPECT_EQ(c.categories[0].name, "Cat");
  ASSERT_EQ(c.communityTokensMetadata.size(), 1U);
  EXPECT_EQ(c.communityTokensMetadata[0].tokenType, TokenType::ERC20);
  // JSON object keys are text, so the chain ids "1" and "10" are parsed into integers.
  EXPECT_EQ(c.communityTokensMetadata[0].addresses,
            (std::map<std::int64_t, std::string>{{1, "0xc"}, {10, "0xd"}}));
  // These fields are not filled from a community's own object. The directory reader sets
  // listedInDirectory, as a later test shows.
  EXPECT_FALSE(c.listedInDirectory);
  EXPECT_TRUE(c.pendingRequestsToJoin.empty());
}

// The chats stand before the id in this text. A reader going through keys in order would prefix
// them with an empty id, so the id has to be read first.
TEST(CommunityRecordsTest, ChatsReadWithTheCommunityIdWhereverItStands) {
  const CommunityDto c = community(R"({"chats":{"a":{"id":"a"}},"id":"0xK"})");
  ASSERT_EQ(c.chats.size(), 1U);
  EXPECT_EQ(c.chats[0].id, "0xKa");
  EXPECT_EQ(c.chats[0].communityId, "0xK");
}

TEST(CommunityRecordsTest, TagsAreCompactJson) {
  EXPECT_EQ(community(R"({"tags":[]})").tags, "[]");
  EXPECT_EQ(community(R"({"tags": [ "a" , "b" ]})").tags, R"(["a","b"])");
  // A null value is written out as the text null. That differs from an absent key, which leaves
  // "[]".
  EXPECT_EQ(community(R"({"tags":null})").tags, "null");
}

// Members are marked as not joined only when both conditions hold: the user is not a member and
// there is at least one token permission. Either alone leaves them joined, and an empty array of
// permissions counts as none. The flag applies to the whole list, while roles are read as usual.
TEST(CommunityRecordsTest, MembersJoinedByMembershipAndTokenPermissions) {
  struct Case {
    const char* extra;
    bool joined;
  };
  const Case cases[] = {
      {R"("isMember":false,"tokenPermissions":{"p":{"type":2}})", false},
      {R"("tokenPermissions":{"p":{"type":2}},"isMember":true)", true},
      {R"("isMember":false)", true},
      {R"("isMember":false,"tokenPermissions":[])", true},
  };
  for (const auto& c : cases) {
    // Members come first in the text: token permissions are still read first.
    const std::string text =
        std::string(R"({"members":{"0xa":{"roles":[4]},"0xb":{}},)") + c.extra + "}";
    const CommunityDto read = toCommunityDto(Json::parse(text));
    ASSERT_EQ(read.members.size(), 2U) << text;
    EXPECT_EQ(read.members[0], (chat::ChatMember{"0xa", c.joined, MemberRole::Admin})) << text;
    EXPECT_EQ(read.members[1].joined, c.joined) << text;
  }
}

TEST(CommunityRecordsTest, FailuresOfACommunity) {
  try {
    (void)community(R"({"memberRole":5})");
    FAIL() << "a member role of 5 was read";
  } catch (const std::out_of_range& e) {
    const std::string text = e.what();
    // The message must name the rejected value and both ends of the accepted range, 0 and 4, so
    // that a log line explains itself.
    for (const char* part : {"5", "0", "4"}) EXPECT_NE(text.find(part), std::string::npos) << text;
  }
  // Type 4 is the highest read by the permission test below; 5 is refused rather than mapped to a
  // default.
  EXPECT_THROW((void)community(R"({"tokenPermissions":{"p":{"type":5}}})"), std::out_of_range);
  // Integers beyond the signed range are outside the members too.
  EXPECT_THROW((void)community(R"({"memberRole":9223372036854775808})"), std::out_of_range);
  EXPECT_THROW((void)community(R"({"tokenPermissions":{"p":{"type":18446744073709551615}}})"),
               std::out_of_range);
  EXPECT_THROW((void)community(R"({"chats":[]})"), codecs::JsonKindError);
  EXPECT_THROW((void)community(R"({"categories":"x"})"), codecs::JsonKindError);
  EXPECT_THROW((void)community(R"({"tokenPermissions":{"p":{"token_criteria":{}}}})"),
               codecs::JsonKindError);
  EXPECT_THROW((void)community(R"({"communityTokensMetadata":[{"contract_addresses":[]}]})"),
               codecs::JsonKindError);
  // Chain ids must be plain decimal numbers. A parser that stopped at the first character it did
  // not know would read "0x1" as chain 0 and file the address under the wrong chain.
  EXPECT_THROW(
      (void)community(R"({"communityTokensMetadata":[{"contract_addresses":{"0x1":"a"}}]})"),
      std::invalid_argument);
  EXPECT_THROW((void)community(R"({"members":{"0xa":{"roles":"admin"}}})"), codecs::JsonKindError);
}

// The map is keyed by the name in the outer object, perm-1, while the record's own id comes from
// key, which wins over id. The two can therefore differ.
TEST(CommunityRecordsTest, TokenPermissionsAndTheirKeys) {
  const CommunityDto c = community(R"({"tokenPermissions":{"perm-1":{"id":"old","key":"new",
      "type":4,"is_private":true,"chat_ids":["c1",2],
      "token_criteria":[{"type":3,"key":"*.eth","symbol":"S"},{"type":1,"symbol":"S","key":"K"},
                        {"type":7,"amount":"1.5","decimals":18,"tokenIds":["1",2]}]}}})");
  ASSERT_EQ(c.tokenPermissions.count("perm-1"), 1U);
  const CommunityTokenPermissionDto& p = c.tokenPermissions.at("perm-1");
  EXPECT_EQ(p.id, "new");
  EXPECT_EQ(p.type, TokenPermissionType::ViewAndPost);
  EXPECT_TRUE(p.isPrivate);
  EXPECT_EQ(p.chatIds, (std::vector<std::string>{"c1", ""}));
  ASSERT_EQ(p.tokenCriteria.size(), 3U);
  // What key means depends on the criterion's type. For type 3 it is the ENS pattern and the
  // symbol stays S; for type 1 it replaces the symbol, so S becomes K, and the pattern stays
  // empty.
  EXPECT_EQ(p.tokenCriteria[0].ensPattern, "*.eth");
  EXPECT_EQ(p.tokenCriteria[0].symbol, "S");
  EXPECT_EQ(p.tokenCriteria[1].symbol, "K");
  EXPECT_EQ(p.tokenCriteria[1].ensPattern, "");
  // An unknown type number in a criterion reads as Unknown. In token metadata the same number 7
  // reads as ERC721, as the next test shows.
  EXPECT_EQ(p.tokenCriteria[2].type, TokenType::Unknown);
  EXPECT_EQ(p.tokenCriteria[2].amount, "1.5");
  // An entry that is not text becomes an empty string in its place, as it does in the chat ids
  // above.
  EXPECT_EQ(p.tokenCriteria[2].tokenIds, (std::vector<std::string>{"1", ""}));
}

// A missing type and an unusable one differ: no key gives Unknown, while a number out of range
// gives ERC721. Nothing throws, unlike the role and permission types. The two large values, 2^63
// and 2^64-1, must count as out of range and not wrap round to a negative or small number.
TEST(CommunityRecordsTest, TokenMetadataTypeDefaults) {
  struct Case {
    const char* json;
    TokenType type;
  };
  for (const Case& c :
       {Case{R"({"tokenType":7})", TokenType::ERC721},
        Case{R"({"tokenType":-1})", TokenType::ERC721}, Case{R"({"tokenType":3})", TokenType::ENS},
        Case{R"({"tokenType":9223372036854775808})", TokenType::ERC721},
        Case{R"({"tokenType":18446744073709551615})", TokenType::ERC721},
        Case{R"({})", TokenType::Unknown}}) {
    EXPECT_EQ(toCommunityTokensMetadataDto(Json::parse(c.json)).tokenType, c.type) << c.json;
  }
}

TEST(CommunityRecordsTest, SettingsRequestsAndReplyLists) {
  // The muted categories stay empty although the text lists one.
  EXPECT_EQ(
      toCommunitySettingsDto(Json::parse(
          R"({"communityId":"k","historyArchiveSupportEnabled":true,"categoriesMuted":["x"]})")),
      (CommunitySettingsDto{"k", true, {}}));
  // The state is kept as a plain number, and our as text.
  EXPECT_EQ(
      toCommunityMembershipRequestDto(Json::parse(
          R"({"id":"r","publicKey":"0xp","chatId":"c","communityId":"k","state":3,"our":"1"})")),
      (CommunityMembershipRequestDto{"r", "0xp", "c", "k", 3, "1"}));

  // These readers take a whole reply and look for its result key. A null result means an empty
  // list, but a reply without the key throws, so a failed call cannot pass for having no
  // communities. An array has no keys and throws in the same way.
  const auto settings = parseCommunitiesSettings(
      Json::parse(R"({"result":[{"communityId":"a"},{"communityId":"b"}]})"));
  ASSERT_EQ(settings.size(), 2U);
  EXPECT_EQ(settings[1].id, "b");
  EXPECT_TRUE(parseCommunitiesSettings(Json::parse(R"({"result":null})")).empty());
  EXPECT_THROW((void)parseCommunitiesSettings(Json::parse("{}")), codecs::JsonKeyError);
  EXPECT_THROW((void)parseCommunitiesSettings(Json::parse("[]")), codecs::JsonKeyError);
  EXPECT_THROW((void)parseCommunities(Json::parse(R"({"error":null})")), codecs::JsonKeyError);
  EXPECT_TRUE(parseCommunities(Json::parse(R"({"result":{}})")).empty());
}

// Reading one community with a role out of range throws, so the list reader has to catch that for
// each entry: the two good ones come through in order and the bad one is left out.
TEST(CommunityRecordsTest, ACommunityThatCannotBeReadCostsOnlyItself) {
  // Created before the call so that the warning written during parsing is captured.
  test::LogCapture logs;
  const auto communities = parseCommunities(
      Json::parse(R"({"result":[{"id":"a"},{"id":"hidden-b","memberRole":9},{"id":"c"}]})"));
  ASSERT_EQ(communities.size(), 2U);
  EXPECT_EQ(communities[0].id, "a");
  EXPECT_EQ(communities[1].id, "c");
  const auto lines = logs.topicLines("community-service");
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].level, logging::LogLevel::Warn);
  // The entry is identified by its zero-based position in the reply. Its id must not appear in the
  // line, which the next check confirms, so new log fields here should not carry it.
  EXPECT_EQ(lines[0].property("index"), "1");
  EXPECT_EQ(lines[0].line.find("hidden-b"), std::string::npos);
}

// Described communities come first, then those known by id alone. The entry with role 7 is skipped
// instead of failing the directory, and the number in the featured list does not stop 0xu from
// being marked.
TEST(CommunityRecordsTest, DirectoryListsDescribedThenUnknownCommunities) {
  test::LogCapture logs;
  const auto list = parseCuratedCommunities(Json::parse(R"({
      "communities":{"0xa":{"id":"0xa","name":"A","description":"d"},"0xbad":{"memberRole":7}},
      "unknownCommunities":["0xu"],
      "contractFeaturedCommunities":["0xu",5]})"));
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0].id, "0xa");
  EXPECT_TRUE(list[0].listedInDirectory);
  EXPECT_FALSE(list[0].featuredInDirectory);
  EXPECT_TRUE(isAvailable(list[0]));
  EXPECT_EQ(list[1].id, "0xu");
  EXPECT_TRUE(list[1].listedInDirectory);
  EXPECT_TRUE(list[1].featuredInDirectory);
  // This one was listed by id alone, with no name or description to show, so it is in the
  // directory but not available.
  EXPECT_FALSE(isAvailable(list[1]));
  EXPECT_EQ(logs.topicLines("community-service").size(), 2U);

  // A name by itself is not enough to count as available.
  EXPECT_FALSE(isAvailable(community(R"({"name":"A"})")));
  // All three keys must be present, so each text leaves one out, and the array has none of them.
  for (const char* json : {R"({"unknownCommunities":[],"contractFeaturedCommunities":[]})",
                           R"({"communities":{},"contractFeaturedCommunities":[]})",
                           R"({"communities":{},"unknownCommunities":[]})", "[]"}) {
    EXPECT_THROW((void)parseCuratedCommunities(Json::parse(json)), codecs::JsonKeyError) << json;
  }
  // A key that is present with the wrong kind is tolerated: null communities count as none. The
  // featured list is given as text, and although that text equals the id it does not mark the
  // community.
  const auto unfeatured = parseCuratedCommunities(Json::parse(
      R"({"communities":null,"unknownCommunities":["0xu"],"contractFeaturedCommunities":"0xu"})"));
  ASSERT_EQ(unfeatured.size(), 1U);
  EXPECT_FALSE(unfeatured[0].featuredInDirectory);
}

TEST(CommunityRecordsTest, ChannelGroupOfACommunity) {
  CommunityDto c = community(R"({"id":"0xK","memberRole":4,"verified":true,"name":"N",
      "description":"D","introMessage":"i","outroMessage":"o","color":"c","muted":true,
      "encrypted":true,"canManageUsers":true,"banList":["0xb"],"isMember":false,
      "tokenPermissions":{"p":{"type":2}},"members":{"0xm":{"roles":[3]}},
      "chats":{"a":{"id":"a"}},"categories":{"x":{"id":"x"}},"images":{"large":{"uri":"L"}},
      "permissions":{"ens_only":true},"adminSettings":{"pinMessageAllMembersEnabled":true}})");
  // Set by hand because the settings are a record of their own, read from a different reply. The
  // conversion takes the archive flag from there.
  c.settings.historyArchiveSupportEnabled = true;
  // Makes sure the member starts as not joined, from isMember false together with a token
  // permission; otherwise the joined member expected after the conversion would show nothing.
  ASSERT_FALSE(c.members[0].joined);

  const chat::ChannelGroupDto group = toChannelGroupDto(c);
  EXPECT_EQ(group.id, "0xK");
  EXPECT_EQ(group.channelGroupType, chat::ChannelGroupType::community);
  EXPECT_EQ(group.memberRole, MemberRole::Admin);
  EXPECT_TRUE(group.verified);
  EXPECT_EQ(group.outroMessage, "o");
  // Chats are carried over as they stand, with ids that already include the community id, so the
  // conversion must not add it a second time.
  EXPECT_EQ(group.chats, c.chats);
  EXPECT_EQ(group.categories, c.categories);
  EXPECT_EQ(group.images.large, "L");
  EXPECT_TRUE(group.permissions.ensOnly);
  // The conversion marks the member as joined, whatever the community record says, and keeps its
  // role.
  EXPECT_EQ(group.members,
            (std::vector<chat::ChatMember>{{"0xm", true, MemberRole::ModerateContent}}));
  EXPECT_TRUE(group.canManageUsers && group.muted && group.encrypted);
  EXPECT_TRUE(group.historyArchiveSupportEnabled);
  // The community's admin setting is true, yet the group's flag stays false: the conversion does
  // not carry it over.
  EXPECT_FALSE(group.pinMessageAllMembersEnabled);
  EXPECT_EQ(group.bannedMembersIds, c.bannedMembersIds);
  EXPECT_EQ(group.ensName, "");
  EXPECT_EQ(group.unviewedMessagesCount, 0);
}

TEST(CommunityRecordsTest, PermissionCheckAnswers) {
  const auto join = toCheckPermissionsToJoinResponseDto(Json::parse(R"({"satisfied":true,
      "permissions":{"p":{"criteria":[true,false,1]}},
      "validCombinations":[{"address":"0xa","chainIds":[1,10]}]})"));
  EXPECT_TRUE(join.satisfied);
  // The integer 1 is not taken for true. It reads as false but keeps its place, so the results
  // still line up with the criteria they belong to.
  EXPECT_EQ(join.permissions.at("p").criteria, (std::vector<bool>{true, false, false}));
  ASSERT_EQ(join.validCombinations.size(), 1U);
  EXPECT_EQ(join.validCombinations[0].chainIds, (std::vector<std::int64_t>{1, 10}));

  // The text "no" stands where an object belongs and reads as an unsatisfied answer, so a
  // malformed reply does not grant posting.
  const auto all = toCheckAllChannelsPermissionsResponseDto(Json::parse(R"({"channels":{
      "0xKa":{"viewOnlyPermissions":{"satisfied":true},"viewAndPostPermissions":"no"}}})"));
  ASSERT_EQ(all.channels.count("0xKa"), 1U);
  EXPECT_TRUE(all.channels.at("0xKa").viewOnlyPermissions.satisfied);
  EXPECT_FALSE(all.channels.at("0xKa").viewAndPostPermissions.satisfied);
  EXPECT_TRUE(toCheckAllChannelsPermissionsResponseDto(Json::object()).channels.empty());
}

TEST(CommunityRecordsTest, DiscordImportRecords) {
  const auto categories =
      parseDiscordCategories(Json::parse(R"({"discordCategories":[{"id":"1","name":"General"}]})"));
  EXPECT_EQ(categories, (std::vector<DiscordCategoryDto>{{"1", "General"}}));
  const auto channels = parseDiscordChannels(Json::parse(
      R"({"discordChannels":[{"id":"2","categoryId":"1","name":"chat","topic":"t","filePath":"/f"},
          {"id":"3","filePath":"/g","filePaths":["/g","/g2"]}]})"));
  // The single path and the list of paths are separate fields: the first channel has no list and
  // its path is not copied into one, and the second keeps both as given.
  EXPECT_EQ(channels, (std::vector<DiscordChannelDto>{{"2", "1", "chat", "t", "/f", {}},
                                                      {"3", "", "", "", "/g", {"/g", "/g2"}}}));
  // A list of the wrong kind reads as empty, but the key itself must be there. A missing key
  // throws, and so does a null reply.
  EXPECT_TRUE(parseDiscordChannels(Json::parse(R"({"discordChannels":{}})")).empty());
  EXPECT_THROW((void)parseDiscordCategories(Json::parse("{}")), codecs::JsonKeyError);
  EXPECT_THROW((void)parseDiscordChannels(Json::parse("null")), codecs::JsonKeyError);

  EXPECT_EQ(toDiscordImportTaskProgress(Json::object()), DiscordImportTaskProgress{});
  const auto progress = toDiscordImportTaskProgress(Json::parse(R"({"type":"import.messages",
      "progress":1,"errors":[{"code":2,"message":"m"}],"errorsCount":1,"warningsCount":3,
      "stopped":true,"state":"done"})"));
  // The text gives the integer 1 for a floating-point field. Unlike the integer fields elsewhere,
  // which refuse a float, this one accepts a whole number.
  EXPECT_DOUBLE_EQ(progress.progress, 1.0);
  EXPECT_EQ(progress.errors, (std::vector<DiscordImportError>{{2, "m"}}));
  EXPECT_EQ(progress.warningsCount, 3);
}

}  // namespace
}  // namespace velkor::community
