#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/modules/shared_models/section_item.h"
#include "codecs/community/community_dto.h"
#include "codecs/community/discord_category_dto.h"
#include "codecs/community/discord_channel_dto.h"
#include "codecs/community/discord_import_error.h"
#include "codecs/community/discord_import_task_progress.h"

namespace velkor::communities {

// Raised by every portal operation the module leaves unimplemented.
class ValueError : public std::logic_error {
 public:
  ValueError() : std::logic_error("No implementation available") {}
};

using CommunityDto = community::CommunityDto;

// What the portal's view and controller call on the communities module.
// Every operation fails unless the module overrides it.
class CommunitiesInterface {
 public:
  virtual ~CommunitiesInterface() = default;
  CommunitiesInterface() = default;
  CommunitiesInterface(const CommunitiesInterface&) = delete;
  CommunitiesInterface& operator=(const CommunitiesInterface&) = delete;

  virtual void dispose() noexcept {}
  virtual void load() { fail(); }
  [[nodiscard]] virtual bool isLoaded() const { fail(); }
  virtual void onActivated() { fail(); }
  virtual void communityDataLoaded() { fail(); }
  virtual void setCommunityTags(const std::string& /*communityTags*/) { fail(); }
  virtual void setAllCommunities(const std::vector<CommunityDto>& /*communities*/) { fail(); }
  virtual void setCuratedCommunities(const std::vector<CommunityDto>& /*communities*/) { fail(); }
  [[nodiscard]] virtual shared_models::SectionItem getCommunityItem(
      const CommunityDto& /*community*/) {
    fail();
  }
  virtual void navigateToCommunity(const std::string& /*communityId*/) { fail(); }
  virtual std::string spectateCommunity(const std::string& /*communityId*/) { fail(); }
  virtual void createCommunity(const std::string& /*name*/, const std::string& /*description*/,
                               const std::string& /*introMessage*/,
                               const std::string& /*outroMessage*/, std::int64_t /*access*/,
                               const std::string& /*color*/, const std::string& /*tags*/,
                               const std::string& /*imagePath*/, std::int64_t /*aX*/,
                               std::int64_t /*aY*/, std::int64_t /*bX*/, std::int64_t /*bY*/,
                               bool /*historyArchiveSupportEnabled*/,
                               bool /*pinMessageAllMembersEnabled*/,
                               const std::string& /*bannerJsonStr*/) {
    fail();
  }
  virtual void requestImportDiscordCommunity(
      const std::string& /*name*/, const std::string& /*description*/,
      const std::string& /*introMessage*/, const std::string& /*outroMessage*/,
      std::int64_t /*access*/, const std::string& /*color*/, const std::string& /*tags*/,
      const std::string& /*imagePath*/, std::int64_t /*aX*/, std::int64_t /*aY*/,
      std::int64_t /*bX*/, std::int64_t /*bY*/, bool /*historyArchiveSupportEnabled*/,
      bool /*pinMessageAllMembersEnabled*/, const std::vector<std::string>& /*filesToImport*/,
      std::int64_t /*fromTimestamp*/) {
    fail();
  }
  [[nodiscard]] virtual bool isUserMemberOfCommunity(const std::string& /*communityId*/) { fail(); }
  [[nodiscard]] virtual bool userCanJoin(const std::string& /*communityId*/) { fail(); }
  [[nodiscard]] virtual bool isCommunityRequestPending(const std::string& /*communityId*/) {
    fail();
  }
  virtual void cancelRequestToJoinCommunity(const std::string& /*communityId*/) { fail(); }
  virtual void requestToJoinCommunity(const std::string& /*communityId*/,
                                      const std::string& /*ensName*/) {
    fail();
  }
  virtual void requestCommunityInfo(const std::string& /*communityId*/, bool /*importing*/) {
    fail();
  }
  virtual void importCommunity(const std::string& /*communityKey*/) { fail(); }
  // Declared for the section modules; the portal leaves them to the base.
  virtual void myRequestAdded() { fail(); }
  virtual void communityLeft(const std::string& /*communityId*/) { fail(); }
  virtual void communityChannelReordered() { fail(); }
  virtual void communityChannelDeleted() { fail(); }
  virtual void communityCategoryCreated() { fail(); }
  virtual void communityCategoryEdited() { fail(); }
  virtual void communityCategoryDeleted() { fail(); }

  virtual void communityEdited(const CommunityDto& /*community*/) { fail(); }
  virtual void communityAdded(const CommunityDto& /*community*/) { fail(); }
  virtual void curatedCommunityAdded(const CommunityDto& /*community*/) { fail(); }
  virtual void curatedCommunityEdited(const CommunityDto& /*community*/) { fail(); }
  virtual void communityImported(const CommunityDto& /*community*/) { fail(); }
  virtual void communityDataImported(const CommunityDto& /*community*/) { fail(); }
  virtual void onImportCommunityErrorOccured(const std::string& /*communityId*/,
                                             const std::string& /*error*/) {
    fail();
  }
  virtual void viewDidLoad() { fail(); }
  virtual void communityMuted(const std::string& /*communityId*/, bool /*muted*/) { fail(); }
  virtual void communityAccessRequested(const std::string& /*communityId*/) { fail(); }
  virtual void requestExtractDiscordChannelsAndCategories(
      const std::vector<std::string>& /*filesToImport*/) {
    fail();
  }
  virtual void discordCategoriesAndChannelsExtracted(
      const std::vector<community::DiscordCategoryDto>& /*categories*/,
      const std::vector<community::DiscordChannelDto>& /*channels*/,
      std::int64_t /*oldestMessageTimestamp*/,
      const std::unordered_map<std::string, community::DiscordImportError>& /*errors*/,
      std::int64_t /*errorsCount*/) {
    fail();
  }
  virtual void discordImportProgressUpdated(
      const std::string& /*communityId*/, const std::string& /*communityName*/,
      const std::string& /*communityImage*/,
      const std::vector<community::DiscordImportTaskProgress>& /*tasks*/, double /*progress*/,
      std::int64_t /*errorsCount*/, std::int64_t /*warningsCount*/, bool /*stopped*/,
      std::int64_t /*totalChunksCount*/, std::int64_t /*currentChunk*/) {
    fail();
  }
  virtual void requestCancelDiscordCommunityImport(const std::string& /*communityId*/) { fail(); }
  virtual void communityHistoryArchivesDownloadStarted(const std::string& /*communityId*/) {
    fail();
  }
  virtual void communityHistoryArchivesDownloadFinished(const std::string& /*communityId*/) {
    fail();
  }
  virtual void curatedCommunitiesLoading() { fail(); }
  virtual void curatedCommunitiesLoadingFailed() { fail(); }
  virtual void curatedCommunitiesLoaded(const std::vector<CommunityDto>& /*communities*/) {
    fail();
  }
  virtual void communityInfoAlreadyRequested() { fail(); }
  // The backend reports a Discord import finished.
  virtual void discordImportFinished(const std::string& /*communityId*/) { fail(); }

 protected:
  [[noreturn]] static void fail() { throw ValueError(); }
};

}  // namespace velkor::communities
