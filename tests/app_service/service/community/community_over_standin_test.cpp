// The community service over the real stand-in, two profiles where it
// matters: creating, editing, muting, permissions, the key handed on both
// ways, a token-gated channel that opens once the member holds the token,
// spectating, leaving, the directory, information requests and a Discord
// import.
#include "codecs/message/message_dto.h"
#include "community_two_profiles_fixture.h"
#include "libvelkor.h"
#include "support/test_paths.h"

#undef signals

namespace velkor::community::test {
namespace {

// The whole reply of a call straight to the stand-in, error included.
Json rawCall(const std::string& method, const Json& params) {
  // A named, non-const string is needed because the library call is given a pointer to its
  // characters, which must stay valid while the call runs.
  std::string request = Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}.dump();
  char* text = CallPrivateRPC(request.data());
  // The text belongs to the library, so it is copied before Free. A null reply becomes an empty
  // string.
  const std::string copy = text == nullptr ? std::string() : std::string(text);
  Free(text);
  // With exceptions turned off, text that does not parse gives a discarded JSON value instead of
  // throwing.
  return Json::parse(copy, nullptr, false);
}

Json holdings(const Json& table) {
  char* text = VelkorTestSetCommunityHoldings(table.dump().c_str());
  const std::string copy = text == nullptr ? std::string() : std::string(text);
  Free(text);
  return Json::parse(copy, nullptr, false);
}

// An image argument with an empty path and a zero crop rectangle, for calls that set no picture.
const char* const kNoImage = R"({"imagePath":"","cropRect":{"x":0,"y":0,"width":0,"height":0}})";

// Profile A is the service under test in this process, and profile B is driven through bob_ by
// direct backend calls. What A learns about B's actions therefore has to arrive as signals.
class CommunityOverStandinTest : public CommunityTwoProfilesTest {
 protected:
  // Waits for the n-th payload of an event, processing A's signals.
  template <typename T>
  bool heard(const std::vector<std::shared_ptr<const T>>& payloads, std::size_t n = 1) {
    // The count covers payloads since recording began, not since this call. With one already
    // there, heard(x) returns at once, so a second event needs n = 2.
    return aReceives([&] { return payloads.size() >= n; });
  }
  // B's community, made through B's backend.
  // Membership 1 takes whoever asks; 3 waits for an admin to accept.
  Json bobCreates(const std::string& name, int membership = 1) {
    // The reply lists the changed communities, and the new one is its first entry. It is returned
    // as raw JSON, not as a CommunityDto.
    return bob_->rpcResult(
        "zuvoext_createCommunity",
        Json::array({{{"Membership", membership},
                      {"name", name},
                      {"description", "B's"},
                      {"tags", Json::array()},
                      {"historyArchiveSupportEnabled", false},
                      {"pinMessageAllMembersEnabled", false}}}))["communities"][0];
  }
  // Chats are keyed by a uuid without the community part, so the full chat id is the community id
  // followed by that key. With no "general" channel the result is an empty string.
  static std::string generalOf(const Json& community) {
    for (const auto& [uuid, c] : community["chats"].items())
      if (c["name"] == "general") return community["id"].get<std::string>() + uuid;
    return {};
  }
};

// Follows one community of A's through its life, then exchanges keys with B. Later steps reuse the
// id made first, so the order matters.
TEST_F(CommunityOverStandinTest, CreateEditMutePermissionsAndTheKeyBothWays) {
  ASSERT_TRUE(start());
  auto& created = payloadsOf(kEventCommunityCreated);
  community_->createCommunity("Made here", "ours", "hi", "bye", 1, "#112233", R"(["Art"])", "", 0,
                              0, 0, 0, true, false, kNoImage);
  // There is no wait before this check: createCommunity raises its event before it returns. The
  // edit, mute and permission calls below are checked the same way.
  ASSERT_EQ(created.size(), 1u);
  const CommunityDto made = created[0]->community;
  const std::string id = made.id;
  EXPECT_EQ(made.name, "Made here");
  EXPECT_EQ(made.tags, R"(["Art"])");

  auto& edited = payloadsOf(kEventCommunityEdited);
  community_->editCommunity(id, "Renamed", "still ours", "hi", "bye", 1, "#445566", "[]", kNoImage,
                            kNoImage, false, true);
  // Editing may raise more than one event, so only the latest payload is compared.
  ASSERT_FALSE(edited.empty());
  EXPECT_EQ(edited.back()->community.name, "Renamed");
  EXPECT_EQ(community_->getCommunityById(id).name, "Renamed");

  auto& muted = payloadsOf(kEventCommunityMuted);
  community_->setCommunityMuted(id, true);
  ASSERT_EQ(muted.size(), 1u);
  // Read from the backend's own list, which shows that the mute got there and did not just change
  // the service's table.
  EXPECT_EQ(backendResult("zuvoext_communities")[0]["muted"], true);

  // A membership permission: created, edited, deleted, each from the reply.
  auto& permissionCreated = payloadsOf(kEventCommunityTokenPermissionCreated);
  // The id is left unset, which makes the shared create-or-edit call create a permission. The
  // backend supplies the id found in the stored copy.
  CommunityTokenPermissionDto permission;
  permission.type = TokenPermissionType::BecomeMember;
  codecs::TokenCriteriaDto criterion;
  criterion.type = codecs::TokenType::ERC20;
  criterion.symbol = "VLK";
  // The amount is decimal text, and 18 decimals go along with it. After the trip through the
  // backend it has to read "1.5" again, not a scaled whole number.
  criterion.amount = "1.5";
  criterion.decimals = 18;
  criterion.contractAddresses = {{1, "0x00000000000000000000000000000000000000aa"}};
  permission.tokenCriteria = {criterion};
  community_->createOrEditCommunityTokenPermission(id, permission);
  ASSERT_EQ(permissionCreated.size(), 1u);
  const auto stored = permissionCreated[0]->tokenPermission;
  ASSERT_FALSE(stored.id.empty());
  EXPECT_EQ(stored.tokenCriteria.at(0).amount, "1.5");
  EXPECT_TRUE(community_->getCommunityById(id).tokenPermissions.contains(stored.id));
  auto& permissionUpdated = payloadsOf(kEventCommunityTokenPermissionUpdated);
  // The copy keeps the id from the backend, so the same call now edits and raises the updated
  // event instead of the created one.
  auto changed = stored;
  changed.isPrivate = true;
  community_->createOrEditCommunityTokenPermission(id, changed);
  ASSERT_EQ(permissionUpdated.size(), 1u);
  EXPECT_TRUE(permissionUpdated[0]->tokenPermission.isPrivate);
  auto& permissionDeleted = payloadsOf(kEventCommunityTokenPermissionDeleted);
  community_->deleteCommunityTokenPermission(id, stored.id);
  ASSERT_EQ(permissionDeleted.size(), 1u);
  EXPECT_TRUE(community_->getCommunityById(id).tokenPermissions.empty());
  // Deleting it again is refused by the backend: logged, no event at all.
  auto& deletionFailed = payloadsOf(kEventCommunityTokenPermissionDeletionFailed);
  community_->deleteCommunityTokenPermission(id, stored.id);
  // The count stays at one from the first deletion, so the refused call added no deleted event.
  EXPECT_EQ(permissionDeleted.size(), 1u);
  EXPECT_TRUE(deletionFailed.empty());

  // Our key to B, and B's key to us.
  const std::string key = community_->exportCommunity(id);
  ASSERT_EQ(key.size(), 66u);
  // B imports the exported key and ends up with a role in the community, not merely a copy of its
  // description.
  const Json theirCopy = bob_->rpcResult("zuvoext_importCommunity", Json::array({key}));
  EXPECT_EQ(theirCopy["communities"][0]["memberRole"], 1);
  const Json theirs = bobCreates("Theirs");
  const std::string theirKey =
      bob_->rpcResult("zuvoext_exportCommunity", Json::array({theirs["id"]}));
  auto& imported = payloadsOf(kEventCommunityImported);
  community_->importCommunity(theirKey);
  ASSERT_EQ(imported.size(), 1u);
  const auto& importedArgs = *imported[0];
  EXPECT_EQ(importedArgs.error, "");
  EXPECT_EQ(importedArgs.community.id, theirs["id"]);
  EXPECT_EQ(importedArgs.community.memberRole, MemberRole::Owner);
  // Exporting the imported community must give back the very same key, which shows that A stored
  // B's key and did not make its own.
  EXPECT_EQ(community_->exportCommunity(theirs["id"]), theirKey);
}

// The channel is gated before A joins. A then joins without the token, finds the channel locked,
// is given the token and can post. Each stage relies on the one before.
TEST_F(CommunityOverStandinTest, AGatedChannelOpensOnceTheMemberHoldsTheToken) {
  ASSERT_TRUE(start());
  const Json theirs = bobCreates("Badge holders", 3);
  const std::string id = theirs["id"];
  const std::string general = generalOf(theirs);
  // The gate applies to the general channel only, through chat_ids, so A can still join the
  // community without holding CLUB.
  const Json gate = bob_->rpcResult(
      "zuvoext_createCommunityTokenPermission",
      Json::array({{{"communityId", id},
                    {"type", 4},
                    {"tokenCriteria",
                     Json::array({{{"type", 2},
                                   {"symbol", "CLUB"},
                                   {"amount", "1"},
                                   {"contract_addresses",
                                    {{"1", "0x00000000000000000000000000000000000000bb"}}}}})},
                    {"chat_ids", Json::array({general})},
                    {"isPrivate", false}}}));
  ASSERT_EQ(gate["communityChanges"][0]["tokenPermissionsAdded"].size(), 1u);

  // A asks; B accepts; A's service learns it joined.
  (void)backendResult("zuvoext_requestToJoinCommunity",
                      Json::array({{{"communityId", id}, {"ensName", ""}, {"password", ""}}}));
  // A null JSON value counts as empty, so the loop below runs at least once.
  Json pending;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The request travels over the relay and may take several rounds, so each round flushes the
  // relay and asks again. After 20 seconds the loop gives up, and the size check below reports the
  // failure.
  while (pending.empty() && std::chrono::steady_clock::now() < end) {
    (void)bob_->command({{"cmd", "flushRelay"}});
    pending = bob_->rpcResult("zuvoext_pendingRequestsToJoinForCommunity", Json::array({id}));
  }
  ASSERT_EQ(pending.size(), 1u);
  (void)bob_->rpcResult("zuvoext_acceptRequestToJoinCommunity",
                        Json::array({{{"id", pending[0]["id"]}}}));
  // B's acceptance reaches A as a signal, so A's signals must be processed until the stored record
  // says joined.
  ASSERT_TRUE(aReceives([&] { return community_->getCommunityById(id).joined; }));
  // No channel check has been answered yet, and until one is, the service reports the chat as
  // permitted. The lock appears only with the response awaited below.
  EXPECT_TRUE(community_->checkChatHasPermissions(id, general));

  auto& oneChannel = payloadsOf(kEventCheckChannelPermissionsResponse);
  community_->asyncCheckChannelPermissions(id, general);
  ASSERT_TRUE(heard(oneChannel));
  EXPECT_TRUE(community_->checkChatIsLocked(id, general));
  // Sent around the service, because the refusal itself is wanted. It shows that the backend holds
  // the gate and that the lock is not just a display state.
  EXPECT_TRUE(
      rawCall("zuvoext_sendChatMessage", Json::array({{{"chatId", general},
                                                       {"text", "no badge"},
                                                       {"responseTo", ""},
                                                       {"ensName", ""},
                                                       {"sticker", {{"hash", ""}, {"pack", 0}}},
                                                       {"contentType", 1},
                                                       {"communityId", ""}}}))
          .contains("error"));

  // One token id of CLUB is enough for the gate's amount of "1". The table names the token by its
  // symbol.
  const Json table = {
      {"tokens", Json::array({{{"symbol", "CLUB"},
                               {"address", "0x00000000000000000000000000000000000000a0"},
                               {"tokenIds", {"3"}}}})}};
  const Json filed = holdings(table);
  ASSERT_EQ(filed.value("error", "?"), "");
  auto& allChannels = payloadsOf(kEventCheckAllChannelsPermissionsResponse);
  // The stored lock comes from the earlier check, so the permissions are asked for again after the
  // holdings change. This time the check for the whole community is used, and it must clear the
  // same lock.
  community_->asyncCheckAllChannelsPermissions(id);
  ASSERT_TRUE(heard(allChannels));
  EXPECT_FALSE(community_->checkChatIsLocked(id, general));
  (void)backendResult("zuvoext_sendChatMessage",
                      Json::array({{{"chatId", general},
                                    {"text", "badge holder"},
                                    {"responseTo", ""},
                                    {"ensName", ""},
                                    {"sticker", {{"hash", ""}, {"pack", 0}}},
                                    {"contentType", 1},
                                    {"communityId", ""}}}));
  (void)bSees([](const Json& e) {
    // An event without messages gives an empty array here and is passed over, so the wait goes on
    // until the right text turns up.
    for (const auto& m : e.value("messages", Json::array()))
      if (m.value("text", "") == "badge holder") return true;
    return false;
  });
}

// A starts with nothing but the id of B's community, then learns its description, finds it in the
// directory, spectates it and leaves.
TEST_F(CommunityOverStandinTest, InformationDirectorySpectateAndLeave) {
  ASSERT_TRUE(start());
  const std::string id = bobCreates("Open house")["id"];

  auto& dataImported = payloadsOf(kEventCommunityDataImported);
  community_->requestCommunityInfo(id, false);
  ASSERT_TRUE(heard(dataImported));
  EXPECT_EQ(dataImported[0]->community.name, "Open house");

  auto& directory = payloadsOf(kEventCuratedCommunitiesLoaded);
  community_->asyncLoadCuratedCommunities();
  ASSERT_TRUE(heard(directory));
  const auto listed = community_->getCuratedCommunities();
  // The directory may list other communities too, so the test looks for this id and does not
  // compare the whole list.
  EXPECT_TRUE(
      std::any_of(listed.begin(), listed.end(), [&](const CommunityDto& c) { return c.id == id; }));

  auto& spectated = payloadsOf(kEventCommunitySpectated);
  // The returned text is an error message, empty when the request was accepted. The result comes
  // later as an event, which is why the next line waits.
  EXPECT_EQ(community_->spectateCommunity(id), "");
  ASSERT_TRUE(heard(spectated));
  EXPECT_TRUE(spectated[0]->fromUserAction);
  EXPECT_TRUE(community_->getCommunityById(id).spectated);

  auto& left = payloadsOf(kEventCommunityLeft);
  community_->leaveCommunity(id);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_FALSE(community_->getCommunityById(id).spectated);
}

// Runs the import in its two stages, first reading categories and channels from the files and then
// building a community from the same files.
TEST_F(CommunityOverStandinTest, TheSampleDiscordExportBecomesACommunity) {
  ASSERT_TRUE(start());
  // The closing slash matters because the file names are appended directly.
  const std::string sample =
      (velkor::test::sourceDir() / "platform/libvelkor/samples/discord-export").string() + "/";
  const std::vector<std::string> files = {"file://" + sample + "general.json",
                                          sample + "announcements.json", sample + "off-topic.json"};
  auto& extracted = payloadsOf(kEventDiscordCategoriesAndChannelsExtracted);
  community_->requestExtractDiscordChannelsAndCategories(files);
  ASSERT_TRUE(heard(extracted));
  const auto& found = *extracted[0];
  EXPECT_EQ(found.channels.size(), 3u);
  EXPECT_EQ(found.categories.size(), 2u);
  EXPECT_EQ(found.errorsCount, 0);

  // Both recorders are set up before the import is requested, so that early progress events are
  // not missed.
  auto& finished = payloadsOf(kEventDiscordCommunityImportFinished);
  auto& progress = payloadsOf(kEventDiscordCommunityImportProgress);
  community_->requestImportDiscordCommunity("From Discord", "", "", "", 1, "#000000", "", "", 0, 0,
                                            0, 0, false, false, files, 0);
  ASSERT_TRUE(heard(finished));
  // Progress is checked after the finished event. By then the last report must stand at 1.0, the
  // full amount.
  ASSERT_FALSE(progress.empty());
  EXPECT_DOUBLE_EQ(progress.back()->progress, 1.0);
  const std::string id = finished[0]->communityId;
  // If the id is not in the backend's list this gives a null value, whose chats cannot number
  // three, so the check below fails.
  const Json community = [&] {
    for (const auto& c : backendResult("zuvoext_communities"))
      if (c["id"] == id) return c;
    return Json();
  }();
  // Three files give three chats, with no default channel added beside the imported ones.
  EXPECT_EQ(community["chats"].size(), 3u);

  // The imported messages read as Discord's, with their authors and times.
  std::string general;
  for (const auto& [uuid, chat] : community["chats"].items())
    if (chat["name"] == "general") general = id + uuid;
  const Json page = backendResult("zuvoext_chatMessages", Json::array({general, "", 10}));
  std::vector<std::string> lines;
  for (const auto& m : page["messages"]) {
    const message::MessageDto message = message::toMessageDto(m);
    EXPECT_EQ(message.contentType, common::ContentType::DiscordMessage);
    // The page comes newest first, so each line is put in at the front to get the oldest first, as
    // the expected list is written.
    lines.insert(lines.begin(), message.discordMessage.author.name + " " +
                                    message.discordMessage.timestamp + " " +
                                    message.discordMessage.timestampEdited);
  }
  // An unedited message has an empty edit time, which leaves the space at the end of ada's lines.
  // Brook's message was edited 240 seconds after it was sent, from 1672531260 to 1672531500.
  EXPECT_EQ(lines, (std::vector<std::string>{"ada 1672531200 ", "brook 1672531260 1672531500",
                                             "ada 1672531320 "}));
}

}  // namespace
}  // namespace velkor::community::test
