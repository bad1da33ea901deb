/*
 * Builds community records from the backend's JSON and turns them into channel groups for the chat
 * service. `toCommunityDto` is the core: a table fills the plain fields, then nested collections
 * are read in an order that lets later ones use earlier results. Two list parsers call it per
 * element, for a reply's "result" and for the curated directory, and a record that throws is
 * dropped without ending the list. Members kept by the service, such as `settings`, stay at their
 * defaults here, so `toChannelGroupDto` needs them filled beforehand.
 */
#include "codecs/community/community_dto.h"

#include <algorithm>

#include "codecs/json_node_reader.h"
#include "codecs/json_text_writer.h"
#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

using codecs::boolField;
using codecs::intField;
using codecs::textField;
using Json = nlohmann::ordered_json;

// Community records belong to the community service, whose replies they read.
constexpr std::string_view kTopic = "community-service";

// `toMemberRole` throws `std::out_of_range` for a number outside 0..4 and nothing here catches it,
// so such a role rejects the whole community instead of falling back to None.
void readMemberRole(const Json& value, CommunityDto& community) {
  community.memberRole = chat::toMemberRole(codecs::lenientEnumNumber(value));
}

// A value that is no array gives an empty list, but an exception from one token's reader is not
// caught here and gives up the whole community.
void readTokensMetadata(const Json& value, CommunityDto& community) {
  community.communityTokensMetadata.clear();
  if (!value.is_array()) return;
  for (const Json& token : value) {
    community.communityTokensMetadata.push_back(toCommunityTokensMetadataDto(token));
  }
}

// "chats", "categories", "tokenPermissions", "members" and "tags" are read
// after the table: chats need the community's id, members need its token
// permissions, and absent tags still read "[]".
constexpr codecs::LenientField<CommunityDto> kFields[] = {
    {"id", textField<&CommunityDto::id>},
    {"memberRole", readMemberRole},
    {"verified", boolField<&CommunityDto::verified>},
    {"joined", boolField<&CommunityDto::joined>},
    {"spectated", boolField<&CommunityDto::spectated>},
    {"requestedAccessAt", intField<&CommunityDto::requestedAccessAt>},
    {"name", textField<&CommunityDto::name>},
    {"description", textField<&CommunityDto::description>},
    {"introMessage", textField<&CommunityDto::introMessage>},
    {"outroMessage", textField<&CommunityDto::outroMessage>},
    {"encrypted", boolField<&CommunityDto::encrypted>},
    {"isMember", boolField<&CommunityDto::isMember>},
    {"images", codecs::recordField<&CommunityDto::images, &chat::toImages>},
    {"permissions", codecs::recordField<&CommunityDto::permissions, &chat::toPermission>},
    {"adminSettings",
     codecs::recordField<&CommunityDto::adminSettings, &toCommunityAdminSettingsDto>},
    {"banList", codecs::textListField<&CommunityDto::bannedMembersIds>},
    {"canRequestAccess", boolField<&CommunityDto::canRequestAccess>},
    {"canManageUsers", boolField<&CommunityDto::canManageUsers>},
    {"canJoin", boolField<&CommunityDto::canJoin>},
    {"color", textField<&CommunityDto::color>},
    {"requestedToJoinAt", intField<&CommunityDto::requestedToJoinAt>},
    {"muted", boolField<&CommunityDto::muted>},
    {"activeMembersCount", intField<&CommunityDto::activeMembersCount>},
    {"communityTokensMetadata", readTokensMetadata},
};

}  // namespace

CommunityDto toCommunityDto(const Json& value) {
  CommunityDto community;
  // Has to run first: it fills `id` for the chats and `isMember` for the members below.
  codecs::readLenientFields<CommunityDto>(value, kFields, community);
  if (const Json* chats = codecs::lenientMember(value, "chats")) {
    // Iterating a JSON object this way yields its values, so the keys are dropped; `ordered_json`
    // keeps them in the order of the text.
    for (const Json& chat : codecs::requireObject(*chats, "chats")) {
      community.chats.push_back(chat::toChatDto(chat, community.id));
    }
  }
  if (const Json* categories = codecs::lenientMember(value, "categories")) {
    for (const Json& category : codecs::requireObject(*categories, "categories")) {
      community.categories.push_back(chat::toCategory(category));
    }
  }
  if (const Json* permissions = codecs::lenientMember(value, "tokenPermissions")) {
    if (permissions->is_object()) {
      for (auto it = permissions->begin(); it != permissions->end(); ++it) {
        // Stored under the object's key, not under the record's own `id`, which the reader takes
        // from inside the value.
        community.tokenPermissions[it.key()] = toCommunityTokenPermissionDto(*it);
      }
    }
  }
  // Read after "tokenPermissions", because `joined` depends on whether that map is empty. With
  // `isMember` false and one permission, every member gets false; with no permissions, every
  // member gets true.
  if (const Json* members = codecs::lenientMember(value, "members")) {
    if (members->is_object()) {
      // Without token permissions nobody waits for a check: all have joined.
      const bool joined = community.isMember || community.tokenPermissions.empty();
      for (auto it = members->begin(); it != members->end(); ++it) {
        community.members.push_back(chat::toChannelMember(*it, it.key(), joined));
      }
    }
  }
  if (const Json* tags = codecs::lenientMember(value, "tags")) {
    community.tags = codecs::writeJsonText(*tags);
  }
  return community;
}

std::vector<CommunityDto> parseCommunities(const Json& response) {
  const Json& result = codecs::requireMember(response, "result");
  std::vector<CommunityDto> communities;
  if (!result.is_array()) return communities;
  communities.reserve(result.size());
  // Each record is fully read before `push_back` runs, so an element that throws adds nothing:
  // three elements with an unreadable second one give two records.
  codecs::readEachElement(result, kTopic, "communities", [&](const Json& element) {
    communities.push_back(toCommunityDto(element));
  });
  return communities;
}

std::vector<CommunityDto> parseCuratedCommunities(const Json& curated) {
  // All three members are required up front, so a missing one throws before any community is read;
  // one of the wrong kind just contributes nothing.
  const Json& described = codecs::requireMember(curated, "communities");
  const Json& unknown = codecs::requireMember(curated, "unknownCommunities");
  const Json& featured = codecs::requireMember(curated, "contractFeaturedCommunities");

  std::vector<CommunityDto> communities;
  if (described.is_object()) {
    codecs::readEachElement(described, kTopic, "communities", [&](const Json& element) {
      communities.push_back(toCommunityDto(element));
      // Reached only when the read and the push succeeded, so `back()` is the record just added,
      // not the one before it.
      communities.back().listedInDirectory = true;
    });
  }
  if (unknown.is_array()) {
    for (const Json& id : unknown) {
      // Apart from its id and the directory flags this record keeps its defaults; with no name or
      // description, `isAvailable` is false for it.
      CommunityDto bare;
      bare.id = codecs::lenientText(id);
      bare.listedInDirectory = true;
      communities.push_back(std::move(bare));
    }
  }
  std::vector<std::string> featuredIds;
  if (featured.is_array()) {
    codecs::readEachElement(featured, kTopic, "contractFeaturedCommunities",
                            [&](const Json& element) {
                              // Thrown for `readEachElement` to handle like an unreadable
                              // community: the element is logged and skipped, and the other ids
                              // still count.
                              if (!element.is_string()) {
                                throw codecs::JsonKindError({codecs::JsonKind::String}, "",
                                                            codecs::jsonKindOf(element));
                              }
                              featuredIds.push_back(element.get<std::string>());
                            });
  }
  // Runs once both lists are in, so bare records can be featured too. With described A, unknown B
  // and featured B and C, A gets false, B gets true, and C adds no record.
  for (CommunityDto& community : communities) {
    community.featuredInDirectory =
        std::find(featuredIds.begin(), featuredIds.end(), community.id) != featuredIds.end();
  }
  return communities;
}

bool isAvailable(const CommunityDto& community) {
  return !community.name.empty() && !community.description.empty();
}

chat::ChannelGroupDto toChannelGroupDto(const CommunityDto& community) {
  chat::ChannelGroupDto group;
  group.id = community.id;
  group.channelGroupType = chat::ChannelGroupType::community;
  group.memberRole = community.memberRole;
  group.verified = community.verified;
  group.name = community.name;
  group.description = community.description;
  group.introMessage = community.introMessage;
  group.outroMessage = community.outroMessage;
  group.chats = community.chats;
  group.categories = community.categories;
  group.images = community.images;
  group.permissions = community.permissions;
  group.members.reserve(community.members.size());
  // The member's own `joined` is replaced by true, so someone `toCommunityDto` marked as not yet
  // joined still appears as joined in the group.
  for (const chat::ChatMember& member : community.members) {
    group.members.push_back({member.id, true, member.role});
  }
  group.canManageUsers = community.canManageUsers;
  group.color = community.color;
  group.muted = community.muted;
  // `toCommunityDto` does not fill `settings`, so this is false for a freshly read community until
  // the service sets it.
  group.historyArchiveSupportEnabled = community.settings.historyArchiveSupportEnabled;
  group.bannedMembersIds = community.bannedMembersIds;
  group.encrypted = community.encrypted;
  return group;
}

}  // namespace velkor::community
