#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <vector>

#include "app/core/eventemitter/args.h"
#include "codecs/community/community_dto.h"
#include "codecs/community/community_membership_request_dto.h"

namespace velkor::core {
class EventEmitter;
}

namespace velkor::community {

inline constexpr std::string_view kEventCommunityDataLoaded = "communityDataLoaded";
inline constexpr std::string_view kEventCommunityJoined = "communityJoined";
inline constexpr std::string_view kEventCommunitySpectated = "communitySpectated";
inline constexpr std::string_view kEventCommunityCreated = "communityCreated";
inline constexpr std::string_view kEventCommunityImported = "communityImported";
inline constexpr std::string_view kEventCommunityDataImported = "communityDataImported";
inline constexpr std::string_view kEventCommunityLeft = "communityLeft";
inline constexpr std::string_view kEventCommunityEdited = "communityEdited";
inline constexpr std::string_view kEventCommunitiesUpdate = "communityUpdated";
inline constexpr std::string_view kEventCommunityMuted = "communityMuted";
inline constexpr std::string_view kEventNewRequestToJoinCommunity = "newRequestToJoinCommunity";
inline constexpr std::string_view kEventCommunityMyRequestAdded = "communityMyRequestAdded";
inline constexpr std::string_view kEventAcceptRequestToJoinLoading = "acceptRequestToJoinLoading";
inline constexpr std::string_view kEventAcceptRequestToJoinFailed = "acceptRequestToJoinFailed";
inline constexpr std::string_view kEventAcceptRequestToJoinFailedNoPermission =
    "acceptRequestToJoinFailedNoPermission";
inline constexpr std::string_view kEventCommunityMemberApproved = "communityMemberApproved";

struct CommunityArgs : core::Args {
  CommunityDto community;
  std::string error;
  bool fromUserAction = false;
};

struct CommunitiesArgs : core::Args {
  std::vector<CommunityDto> communities;
};

struct CommunityIdArgs : core::Args {
  std::string communityId;
};

struct CommunityMutedArgs : core::Args {
  std::string communityId;
  bool muted = false;
};

struct CommunityRequestArgs : core::Args {
  CommunityMembershipRequestDto communityRequest;
};

struct CommunityMemberArgs : core::Args {
  std::string communityId;
  std::string pubKey;
  std::string requestId;
};

// Keeps the known communities. For now it is the least the app controller and the main module
// need: built once, initialised after login (which announces that the community data, none yet,
// has loaded) and released at shutdown; the service proper replaces it. GUI thread only.
class CommunityDataRelay;

class CommunityService {
 public:
  explicit CommunityService(core::EventEmitter& events);
  ~CommunityService();
  CommunityService(const CommunityService&) = delete;
  CommunityService& operator=(const CommunityService&) = delete;

  // Announces "communityDataLoaded" on a later turn of the event loop, as a
  // load from the backend would.
  void init();
  // Marks the service released; it holds nothing to release yet. A second
  // call does nothing.
  void dispose() noexcept;

  // An empty record: no community is known yet.
  [[nodiscard]] CommunityDto getCommunityById(const std::string& communityId) const;
  void slowdownArchivesImport() {}
  void speedupArchivesImport() {}

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  std::shared_ptr<CommunityDataRelay> relay_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::community
