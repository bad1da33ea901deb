/*
 * Defines the single interface through which the portal's view and the controller reach the
 * communities module. Calls run in two directions: the view asks for actions and answers, and the
 * controller reports what the services' events brought. Every operation has a default body that
 * calls unimplemented(), so a class can override just a part of the interface and still compile.
 * The price is that a forgotten override shows up only when it is called, not at build time.
 * Parameter names are commented out because the default bodies do not use them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/modules/shared/value_error.h"
#include "app/modules/shared_models/section_item.h"
#include "codecs/community/community_dto.h"
#include "codecs/community/discord_category_dto.h"
#include "codecs/community/discord_channel_dto.h"
#include "codecs/community/discord_import_error.h"
#include "codecs/community/discord_import_task_progress.h"

namespace velkor::communities {

using shared::unimplemented;

using CommunityDto = community::CommunityDto;

// What the portal's view and controller call on the communities module.
// Every operation fails unless the module overrides it.
class CommunitiesInterface {
 public:
  // Virtual, so that deleting a module through a pointer to this interface runs the module's own
  // destructor.
  virtual ~CommunitiesInterface() = default;
  // Has to be spelled out: declaring the copy constructor below, even as deleted, stops the
  // compiler from supplying a default one.
  CommunitiesInterface() = default;
  // Others keep references to the module, as the controller does with its delegate, so a copy
  // would be a second object that receives none of the events. Deleting the copy operations also
  // leaves the class without move operations.
  CommunitiesInterface(const CommunitiesInterface&) = delete;
  CommunitiesInterface& operator=(const CommunitiesInterface&) = delete;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // This body and the others with a result have no return statement, so they rely on
  // unimplemented() not returning.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void onActivated() { unimplemented(); }
  // Called by the controller when the community data has been loaded. It carries no data; the
  // communities can then be fetched with the controller's getAllCommunities().
  virtual void communityDataLoaded() { unimplemented(); }
  virtual void setCommunityTags(const std::string& /*communityTags*/) { unimplemented(); }
  virtual void setAllCommunities(const std::vector<CommunityDto>& /*communities*/) {
    unimplemented();
  }
  virtual void setCuratedCommunities(const std::vector<CommunityDto>& /*curatedCommunities*/) {
    unimplemented();
  }
  // Turns a community record into the section item type of the shared models.
  [[nodiscard]] virtual shared_models::SectionItem getCommunityItem(
      const CommunityDto& /*community*/) {
    unimplemented();
  }
  virtual void navigateToCommunity(const std::string& /*communityId*/) { unimplemented(); }
  virtual std::string spectateCommunity(const std::string& /*communityId*/) { unimplemented(); }
  virtual void createCommunity(const std::string& /*name*/, const std::string& /*description*/,
                               const std::string& /*introMessage*/,
                               const std::string& /*outroMessage*/, std::int64_t /*access*/,
                               const std::string& /*color*/, const std::string& /*tags*/,
                               const std::string& /*imagePath*/, std::int64_t /*aX*/,
                               std::int64_t /*aY*/, std::int64_t /*bX*/, std::int64_t /*bY*/,
                               bool /*historyArchiveSupportEnabled*/,
                               bool /*pinMessageAllMembersEnabled*/,
                               const std::string& /*bannerJsonStr*/) {
    unimplemented();
  }
  // Shares its leading parameters with createCommunity, up to the pinning flag. An override must
  // repeat the list exactly; marking it override lets the compiler catch a mismatch, which would
  // otherwise leave this default in place.
  virtual void requestImportDiscordCommunity(
      const std::string& /*name*/, const std::string& /*description*/,
      const std::string& /*introMessage*/, const std::string& /*outroMessage*/,
      std::int64_t /*access*/, const std::string& /*color*/, const std::string& /*tags*/,
      const std::string& /*imagePath*/, std::int64_t /*aX*/, std::int64_t /*aY*/,
      std::int64_t /*bX*/, std::int64_t /*bY*/, bool /*historyArchiveSupportEnabled*/,
      bool /*pinMessageAllMembersEnabled*/, const std::vector<std::string>& /*filesToImport*/,
      std::int64_t /*fromTimestamp*/) {
    unimplemented();
  }
  // Not const here, though the controller's method of the same name is, so an override must not
  // add const either.
  [[nodiscard]] virtual bool isUserMemberOfCommunity(const std::string& /*communityId*/) {
    unimplemented();
  }
  [[nodiscard]] virtual bool userCanJoin(const std::string& /*communityId*/) { unimplemented(); }
  [[nodiscard]] virtual bool isCommunityRequestPending(const std::string& /*communityId*/) {
    unimplemented();
  }
  virtual void cancelRequestToJoinCommunity(const std::string& /*communityId*/) { unimplemented(); }
  virtual void requestToJoinCommunity(const std::string& /*communityId*/,
                                      const std::string& /*ensName*/) {
    unimplemented();
  }
  virtual void requestCommunityInfo(const std::string& /*communityId*/, bool /*importing*/) {
    unimplemented();
  }
  virtual void importCommunity(const std::string& /*communityKey*/) { unimplemented(); }
  // Reached from both the batch update event and the single edit event, once per community. The
  // controller follows it at once with curatedCommunityEdited for the same community, which may
  // not be in the curated list, so an override should cope with an unknown id.
  virtual void communityEdited(const CommunityDto& /*community*/) { unimplemented(); }
  // Called for created as well as for added communities.
  virtual void communityAdded(const CommunityDto& /*community*/) { unimplemented(); }
  virtual void curatedCommunityAdded(const CommunityDto& /*community*/) { unimplemented(); }
  virtual void curatedCommunityEdited(const CommunityDto& /*community*/) { unimplemented(); }
  // Called only when the import event has no error text; otherwise onImportCommunityErrorOccured
  // is called instead.
  virtual void communityImported(const CommunityDto& /*community*/) { unimplemented(); }
  virtual void communityDataImported(const CommunityDto& /*community*/) { unimplemented(); }
  // Serves two failures: a community whose data could not be loaded and an import that ended with
  // an error.
  virtual void onImportCommunityErrorOccured(const std::string& /*communityId*/,
                                             const std::string& /*error*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void communityMuted(const std::string& /*communityId*/, bool /*muted*/) {
    unimplemented();
  }
  // Gets the community's id taken out of the user's own join request, not the request itself.
  virtual void communityAccessRequested(const std::string& /*communityId*/) { unimplemented(); }
  virtual void requestExtractDiscordChannelsAndCategories(
      const std::vector<std::string>& /*filesToImport*/) {
    unimplemented();
  }
  // The files' read under way answers nothing: the wizard let them go.
  virtual void cancelExtractDiscordChannelsAndCategories() { unimplemented(); }
  // The result of reading the Discord export files. The errors arrive as a map with a separate
  // count, and the count need not be derived from the map's size.
  virtual void discordCategoriesAndChannelsExtracted(
      const std::vector<community::DiscordCategoryDto>& /*categories*/,
      const std::vector<community::DiscordChannelDto>& /*channels*/,
      std::int64_t /*oldestMessageTimestamp*/,
      const std::unordered_map<std::string, community::DiscordImportError>& /*errors*/,
      std::int64_t /*errorsCount*/, const std::string& /*guildName*/,
      const std::string& /*guildIcon*/, const std::string& /*guildCommunityId*/,
      const std::string& /*guildCommunityName*/) {
    unimplemented();
  }
  // Called for each progress event with the complete current state, so an override can replace
  // what it shows instead of adding to it. A stopped import is reported through the flag here,
  // while a finished one also has its own call, discordImportFinished.
  virtual void discordImportProgressUpdated(
      const std::string& /*communityId*/, const std::string& /*communityName*/,
      const std::string& /*communityImage*/,
      const std::vector<community::DiscordImportTaskProgress>& /*tasks*/, double /*progress*/,
      std::int64_t /*errorsCount*/, std::int64_t /*warningsCount*/, bool /*stopped*/,
      std::int64_t /*totalChunksCount*/, std::int64_t /*currentChunk*/) {
    unimplemented();
  }
  virtual void requestCancelDiscordCommunityImport(const std::string& /*id*/) { unimplemented(); }
  virtual void communityHistoryArchivesDownloadStarted(const std::string& /*communityId*/) {
    unimplemented();
  }
  virtual void communityHistoryArchivesDownloadFinished(const std::string& /*communityId*/) {
    unimplemented();
  }
  // Announces that the curated list is being fetched. The two calls below report the outcome, and
  // only the successful one brings communities.
  virtual void curatedCommunitiesLoading() { unimplemented(); }
  virtual void curatedCommunitiesLoadingFailed() { unimplemented(); }
  virtual void curatedCommunitiesLoaded(const std::vector<CommunityDto>& /*curatedCommunities*/) {
    unimplemented();
  }
  virtual void communityInfoAlreadyRequested() { unimplemented(); }
  // The backend reports a Discord import finished.
  virtual void discordImportFinished(const std::string& /*communityId*/) { unimplemented(); }
};

}  // namespace velkor::communities
