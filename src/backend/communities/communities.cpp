/*
 * Assembles the requests that concern a whole community and sends them through messagingRpc.
 * Creating, editing and the Discord import share addDescription for their common members, then add
 * what is their own before the finished object is moved into the call. Parsing of the tags and
 * banner happens while the object is being built, so a parse error ends the function with nothing
 * sent. The remaining functions pass an id, a key, a list or no argument at all, and no state is
 * kept between calls.
 */
#include "backend/communities/communities.h"

#include "backend/call_forms.h"
#include "codecs/messaging/cropped_image.h"

namespace velkor::backend::communities {
namespace {

// Goes through CroppedImage instead of embedding the text directly, so text that newCroppedImage
// rejects never reaches the request.
Json bannerObject(const std::string& bannerJson) {
  return codecs::toJson(codecs::newCroppedImage(bannerJson));
}

// The members every description object shares, from "name" to "imageBy".
void addDescription(Json& community, const std::string& name, const std::string& description,
                    const std::string& introMessage, const std::string& outroMessage,
                    const std::string& color, const std::string& tagsJson,
                    const std::string& imagePath, const ImageCrop& crop) {
  // Writes into the object the caller has already started, so members set earlier, such as the
  // access key, stay in place. A member added here reaches create, edit and import alike; one
  // meant for a single request belongs in that function.
  community["name"] = name;
  community["description"] = description;
  community["introMessage"] = introMessage;
  community["outroMessage"] = outroMessage;
  community["ensOnly"] = false;
  community["color"] = color;
  // The tags text becomes a JSON value: the text ["art","music"] is sent as an array of two
  // strings, not as one quoted string. This line can throw, leaving the object half filled, which
  // does no harm because the caller's local object is dropped with it.
  community["tags"] = parseArgument(tagsJson);
  community["image"] = imagePath;
  // The crop is flattened into four separate members, so a crop of 0, 0, 80, 80 gives "imageAx" 0,
  // "imageAy" 0, "imageBx" 80 and "imageBy" 80. The corners are not checked for order or size.
  community["imageAx"] = crop.aX;
  community["imageAy"] = crop.aY;
  community["imageBx"] = crop.bX;
  community["imageBy"] = crop.bY;
}

}  // namespace

RpcResponse createCommunity(const std::string& name, const std::string& description,
                            const std::string& introMessage, const std::string& outroMessage,
                            std::int64_t access, const std::string& color,
                            const std::string& tagsJson, const std::string& imagePath,
                            const ImageCrop& crop, bool historyArchiveSupportEnabled,
                            bool pinMessageAllMembersEnabled, const std::string& bannerJson) {
  // Parsed ahead of the rest, so when both banner and tags are malformed the banner's error is the
  // one the caller sees.
  Json banner = bannerObject(bannerJson);
  // The capital M matters, because JSON keys are case-sensitive and editCommunity uses the
  // lower-case form.
  Json community = object({{"Membership", access}});
  addDescription(community, name, description, introMessage, outroMessage, color, tagsJson,
                 imagePath, crop);
  community["historyArchiveSupportEnabled"] = historyArchiveSupportEnabled;
  community["pinMessageAllMembersEnabled"] = pinMessageAllMembersEnabled;
  community["banner"] = std::move(banner);
  return messagingRpc("createCommunity", std::move(community));
}

// Replaces nothing selectively: the object carries the full description, so a caller changing only
// the name must still supply the current values of the other arguments. The banner precedes the
// two flags in this parameter list but follows them in createCommunity.
RpcResponse editCommunity(const std::string& communityId, const std::string& name,
                          const std::string& description, const std::string& introMessage,
                          const std::string& outroMessage, std::int64_t access,
                          const std::string& color, const std::string& tagsJson,
                          const std::string& imagePath, const ImageCrop& crop,
                          const std::string& bannerJson, bool historyArchiveSupportEnabled,
                          bool pinMessageAllMembersEnabled) {
  Json banner = bannerObject(bannerJson);
  Json community = object({{"CommunityID", communityId}, {"membership", access}});
  addDescription(community, name, description, introMessage, outroMessage, color, tagsJson,
                 imagePath, crop);
  community["banner"] = std::move(banner);
  community["historyArchiveSupportEnabled"] = historyArchiveSupportEnabled;
  community["pinMessageAllMembersEnabled"] = pinMessageAllMembersEnabled;
  return messagingRpc("editCommunity", std::move(community));
}

RpcResponse requestImportDiscordCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tagsJson, const std::string& imagePath, const ImageCrop& crop,
    bool historyArchiveSupportEnabled, bool pinMessageAllMembersEnabled,
    const std::vector<std::string>& filesToImport, std::int64_t fromTimestamp) {
  // Starts like createCommunity, but there is no banner to parse, so malformed tags are the only
  // text error raised while building.
  Json community = object({{"Membership", access}});
  addDescription(community, name, description, introMessage, outroMessage, color, tagsJson,
                 imagePath, crop);
  community["historyArchiveSupportEnabled"] = historyArchiveSupportEnabled;
  community["pinMessageAllMembersEnabled"] = pinMessageAllMembersEnabled;
  community["from"] = fromTimestamp;
  // The vector turns into a JSON array of strings; an empty list is sent as an empty array.
  community["filesToImport"] = filesToImport;
  return messagingRpc("requestImportDiscordCommunity", std::move(community));
}

RpcResponse importCommunity(const std::string& communityKey) {
  return messagingRpc("importCommunity", communityKey);
}
RpcResponse exportCommunity(const std::string& communityId) {
  return messagingRpc("exportCommunity", communityId);
}
RpcResponse requestExtractDiscordChannelsAndCategories(
    const std::vector<std::string>& filesToImport) {
  // The file list is one parameter holding an array, not one parameter per file.
  return messagingRpc("requestExtractDiscordChannelsAndCategories", filesToImport);
}
RpcResponse requestCancelDiscordCommunityImport(const std::string& communityId) {
  return messagingRpc("requestCancelDiscordCommunityImport", communityId);
}
RpcResponse spectateCommunity(const std::string& communityId) {
  return messagingRpc("spectateCommunity", communityId);
}
RpcResponse leaveCommunity(const std::string& communityId) {
  return messagingRpc("leaveCommunity", communityId);
}
RpcResponse setCommunityMuted(const std::string& communityId, bool muted) {
  // One method serves both directions, with the flag choosing between muting and unmuting.
  return messagingRpc("setCommunityMuted", communityId, muted);
}
RpcResponse shareCommunityToUsers(const std::string& communityId,
                                  const std::vector<std::string>& pubKeys,
                                  const std::string& inviteMessage) {
  // The C++ name and the method name differ here, and the keys travel under "users".
  return messagingRpc(
      "shareCommunity",
      object({{"communityId", communityId}, {"users", pubKeys}, {"inviteMessage", inviteMessage}}));
}
RpcResponse requestCommunityInfo(const std::string& communityId) {
  // The method name sent is longer than the function's name, so search for the string when tracing
  // this request.
  return messagingRpc("requestCommunityInfoFromMailserver", communityId);
}
RpcResponse getCuratedCommunities() { return messagingRpc("curatedCommunities"); }
RpcResponse getCommunityTags() { return messagingRpc("communityTags"); }
RpcResponse getAllCommunities() { return messagingRpc("communities"); }
RpcResponse getCommunitiesSettings() { return messagingRpc("getCommunitiesSettings"); }
RpcResponse slowdownArchivesImport() { return messagingRpc("slowdownArchivesImport"); }
RpcResponse speedupArchivesImport() { return messagingRpc("speedupArchivesImport"); }

}  // namespace velkor::backend::communities
