#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/secret_text.h"
#include "app/core/tasks/common/task_arg.h"
#include "codecs/rpc_response.h"

// The arguments of the community service's background tasks and the answer
// of an accepted request to join. Each answers a slot of the service's own
// object.
namespace velkor::community {

inline constexpr std::string_view kCheckPermissionsToJoinSlot = "onAsyncCheckPermissionsToJoinDone";
inline constexpr std::string_view kCheckAllChannelsPermissionsSlot =
    "onAsyncCheckAllChannelsPermissionsDone";
inline constexpr std::string_view kCheckChannelPermissionsSlot =
    "onAsyncCheckChannelPermissionsDone";
inline constexpr std::string_view kRequestToJoinSlot = "onAsyncRequestToJoinCommunityDone";
inline constexpr std::string_view kAcceptRequestToJoinSlot =
    "onAsyncAcceptRequestToJoinCommunityDone";
inline constexpr std::string_view kLoadCuratedCommunitiesSlot = "onAsyncLoadCuratedCommunitiesDone";
inline constexpr std::string_view kCommunityInfoLoadedSlot = "asyncCommunityInfoLoaded";
inline constexpr std::string_view kCommunitiesDataLoadedSlot = "asyncCommunitiesDataLoaded";
inline constexpr std::string_view kSpectateCommunitySlot = "onAsyncSpectateCommunityDone";
inline constexpr std::string_view kExtractDiscordSlot = "onAsyncExtractDiscordDone";

// Whether the user meets a community's permissions to join.
struct AsyncCheckPermissionsToJoinTaskArg : core::QObjectTaskArg {
  std::string communityId;

  static constexpr std::string_view typeName = "AsyncCheckPermissionsToJoinTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("communityId", &AsyncCheckPermissionsToJoinTaskArg::communityId)};
  }
};

// The user's permissions in every channel of a community.
struct AsyncCheckAllChannelsPermissionsTaskArg : core::QObjectTaskArg {
  std::string communityId;

  static constexpr std::string_view typeName = "AsyncCheckAllChannelsPermissionsTaskArg";
  static constexpr auto fields() {
    return std::tuple{
        core::field("communityId", &AsyncCheckAllChannelsPermissionsTaskArg::communityId)};
  }
};

// The user's permissions in one channel.
struct AsyncCheckChannelPermissionsTaskArg : core::QObjectTaskArg {
  std::string communityId;
  std::string chatId;

  static constexpr std::string_view typeName = "AsyncCheckChannelPermissionsTaskArg";
  static constexpr auto fields() {
    using A = AsyncCheckChannelPermissionsTaskArg;
    return std::tuple{core::field("communityId", &A::communityId),
                      core::field("chatId", &A::chatId)};
  }
};

// The user's request to join. `password` is empty when the user did not
// authenticate; it is overwritten when the record is released (the task
// text that carries it is overwritten by the pool, and masked when logged).
struct AsyncRequestToJoinCommunityTaskArg : core::QObjectTaskArg {
  std::string communityId;
  std::string ensName;
  std::string password;

  AsyncRequestToJoinCommunityTaskArg() = default;
  AsyncRequestToJoinCommunityTaskArg(const AsyncRequestToJoinCommunityTaskArg&) = default;
  AsyncRequestToJoinCommunityTaskArg(AsyncRequestToJoinCommunityTaskArg&&) = default;
  AsyncRequestToJoinCommunityTaskArg& operator=(const AsyncRequestToJoinCommunityTaskArg&) =
      default;
  AsyncRequestToJoinCommunityTaskArg& operator=(AsyncRequestToJoinCommunityTaskArg&&) = default;
  ~AsyncRequestToJoinCommunityTaskArg() { core::wipeText(password); }

  static constexpr std::string_view typeName = "AsyncRequestToJoinCommunityTaskArg";
  static constexpr auto fields() {
    using A = AsyncRequestToJoinCommunityTaskArg;
    return std::tuple{core::field("communityId", &A::communityId),
                      core::field("ensName", &A::ensName), core::field("password", &A::password)};
  }
};

// An administrator accepts another user's request; only `requestId` goes to
// the backend, `communityId` travels back with the answer.
struct AsyncAcceptRequestToJoinCommunityTaskArg : core::QObjectTaskArg {
  std::string communityId;
  std::string requestId;

  static constexpr std::string_view typeName = "AsyncAcceptRequestToJoinCommunityTaskArg";
  static constexpr auto fields() {
    using A = AsyncAcceptRequestToJoinCommunityTaskArg;
    return std::tuple{core::field("communityId", &A::communityId),
                      core::field("requestId", &A::requestId)};
  }
};

// The answer of an accepted request: the backend's reply as the RpcResponse
// writer writes it, and an empty "error". A failed acceptance answers
// otherwise.
struct AcceptRequestToJoinResult {
  std::string communityId;
  std::string requestId;
  codecs::RpcResponse response;
  std::string error;

  static constexpr auto fields() {
    using R = AcceptRequestToJoinResult;
    return std::tuple{core::field("communityId", &R::communityId),
                      core::field("requestId", &R::requestId),
                      core::field("response", &R::response), core::field("error", &R::error)};
  }
};

// The curated community directory.
struct AsyncLoadCuratedCommunitiesTaskArg : core::QObjectTaskArg {
  static constexpr std::string_view typeName = "AsyncLoadCuratedCommunitiesTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

// One community's description from the network; `importing` travels back
// with the answer.
struct AsyncRequestCommunityInfoTaskArg : core::QObjectTaskArg {
  std::string communityId;
  bool importing = false;

  static constexpr std::string_view typeName = "AsyncRequestCommunityInfoTaskArg";
  static constexpr auto fields() {
    using A = AsyncRequestCommunityInfoTaskArg;
    return std::tuple{core::field("communityId", &A::communityId),
                      core::field("importing", &A::importing)};
  }
};

// Tags, communities, their settings and the user's own requests to join,
// loaded once when the service starts.
struct AsyncLoadCommunitiesDataTaskArg : core::QObjectTaskArg {
  static constexpr std::string_view typeName = "AsyncLoadCommunitiesDataTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

// Looking into a community without joining it.
struct AsyncSpectateCommunityTaskArg : core::QObjectTaskArg {
  std::string communityId;

  static constexpr std::string_view typeName = "AsyncSpectateCommunityTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("communityId", &AsyncSpectateCommunityTaskArg::communityId)};
  }
};

// What a Discord export's files hold: read by the backend off the GUI
// thread, its answer the signal "community.discordCategoriesAndChannelsExtracted".
struct AsyncExtractDiscordTaskArg : core::QObjectTaskArg {
  std::vector<std::string> files;

  static constexpr std::string_view typeName = "AsyncExtractDiscordTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("files", &AsyncExtractDiscordTaskArg::files)};
  }
};

}  // namespace velkor::community
