/*
 * Runs a CommunityService over the collaborators that the message fixture set up, with the
 * backend's replies steered and its requests logged through the library's testing functions. SetUp
 * only builds the service; start() runs init and waits for the load, so a test can set replies or
 * failures between the two. State then reaches the service by a published MessagesNew signal or by
 * a direct call of its update handler. What the service did can be read back from the request log,
 * as JSON params, or from the recorded event names.
 */
#include "app_service/service/community/community_service_fixture.h"

#include <libvelkor.h>
#include <libvelkor_testing.h>

#include "app/core/signals/community_signals.h"
#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/chat/chat_events.h"
#include "support/event_names.h"

namespace velkor::community::test {

void CommunityServiceTest::SetUp() {
  MessageServiceTest::SetUp();
  community_ = CommunityService::newService(events_, *pool_, *service_, *activity_, *messages_);
  // Recording starts after the base set-up and the construction, and the log is then emptied, so
  // paramsOf() reports only calls made from here on.
  VelkorTestRecordRequests(1);
  VelkorTestClearRequestLog();
}

void CommunityServiceTest::TearDown() {
  VelkorTestRecordRequests(0);
  // The pool is torn down while the service still exists, and the service is released before the
  // base fixture, because it was built from objects the base holds.
  pool_->teardown();
  community_.reset();
  MessageServiceTest::TearDown();
}

bool CommunityServiceTest::start() {
  // The handler stays registered after start() returns, so it shares ownership of the flag; a
  // reference to a local would dangle at the next load event. It is registered before init() so
  // that an event raised during init() counts too.
  auto loaded = std::make_shared<bool>(false);
  events_.on(kEventCommunityDataLoaded, [loaded] { *loaded = true; });
  community_->init();
  return waitFor([&] { return *loaded; });
}

void CommunityServiceTest::cannedResult(std::string_view method, const Json& result) {
  VelkorTestSetNextResult(("zuvoext_" + std::string(method)).c_str(), result.dump().c_str());
}

void CommunityServiceTest::failNext(std::string_view method, const std::string& message) {
  VelkorTestFailNextCall(("zuvoext_" + std::string(method)).c_str(), -32000, message.c_str());
}

std::vector<Json> CommunityServiceTest::paramsOf(std::string_view method) {
  char* text = VelkorTestRequestLog();
  // Exceptions are off: malformed text parses to a discarded value, which is not an array, so the
  // answer is an empty list.
  const Json log = Json::parse(text == nullptr ? "[]" : text, nullptr, false);
  // The log text belongs to the caller, and parsing has already copied what is needed from it.
  Free(text);
  std::vector<Json> params;
  const std::string full = "zuvoext_" + std::string(method);
  if (!log.is_array()) return params;
  for (const Json& call : log) {
    // The request is itself JSON text inside the call's first argument, hence the second parse
    // below. Calls with no arguments, or with something other than a string first, are passed
    // over.
    if (!call.contains("args") || call["args"].empty() || !call["args"][0].is_string()) continue;
    const Json request = Json::parse(call["args"][0].get<std::string>(), nullptr, false);
    if (request.is_object() && request.value("method", "") == full) {
      params.push_back(request.value("params", Json::array()));
    }
  }
  return params;
}

void CommunityServiceTest::clearCalls() { VelkorTestClearRequestLog(); }

std::vector<std::string>& CommunityServiceTest::recordCommunityEvents() {
  eventNames_ = std::make_unique<std::vector<std::string>>();
  auto* names = eventNames_.get();
  velkor::test::onEach(
      events_, [names](const std::string& name, const core::ArgsPtr&) { names->push_back(name); },
      kEventCommunityDataLoaded, kEventCommunityAdded, kEventCommunityJoined, kEventCommunityKicked,
      kEventCommunityUpdated, kEventCommunityEdited, kEventCommunityDataImported,
      kEventCuratedCommunityFound, kEventCommunityMyRequestAdded,
      kEventRequestToJoinCommunityCanceled, kEventNewRequestToJoinCommunity,
      kEventAcceptRequestToJoinLoading, kEventCommunityMemberApproved,
      kEventAcceptRequestToJoinFailed, kEventAcceptRequestToJoinFailedNoPermission,
      kEventCommunityMemberRemoved, kEventCommunityMembersChanged, kEventCommunityChannelCreated,
      kEventCommunityChannelEdited, kEventCommunityChannelDeleted, kEventCommunityChannelReordered,
      kEventCommunityChannelCategoryChanged, kEventCommunityChannelsReordered,
      kEventCommunityCategoryCreated, kEventCommunityCategoryEdited,
      kEventCommunityCategoryNameEdited, kEventCommunityCategoryReordered,
      kEventCommunityCategoryDeleted, kEventCommunityTokenPermissionCreated,
      kEventCommunityTokenPermissionUpdated, kEventCommunityTokenPermissionDeleted,
      kEventCommunityTokenMetadataAdded, kEventDiscordCategoriesAndChannelsExtracted,
      kEventDiscordCommunityImportProgress, kEventDiscordCommunityImportFinished,
      kEventCommunityHistoryArchivesDownloadStarted, kEventCommunityHistoryArchivesDownloadFinished,
      chat::kEventChatAddedOrUpdated);
  return *names;
}

Json CommunityServiceTest::communityJson(const std::string& id, const Json& extra) {
  Json community = {{"id", id}, {"name", "Community " + id}, {"description", "about " + id}};
  // Extra keys are written last and win: communityJson("0xc", {{"name", "X"}}) is named "X" but
  // still described as "about 0xc".
  for (auto it = extra.begin(); it != extra.end(); ++it) community[it.key()] = it.value();
  return community;
}

void CommunityServiceTest::publishCommunities(const std::vector<Json>& communities,
                                              const std::vector<chat::ChatDto>& chats,
                                              const std::vector<std::string>& removedChats) {
  auto signal = std::make_shared<core::MessageSignal>();
  for (const Json& community : communities)
    signal->communities.push_back(toCommunityDto(community));
  signal->chats = chats;
  signal->removedChats = removedChats;
  publish(core::SignalType::MessagesNew, signal);
}

void CommunityServiceTest::publishRequests(
    const std::vector<CommunityMembershipRequestDto>& requests) {
  auto signal = std::make_shared<core::MessageSignal>();
  signal->membershipRequests = requests;
  publish(core::SignalType::MessagesNew, signal);
}

void CommunityServiceTest::storeCommunity(const Json& community) {
  // Goes straight to the service's update handler, with the other two arguments empty, and does
  // not pass through publish().
  community_->handleCommunityUpdates({toCommunityDto(community)}, {}, {});
}

}  // namespace velkor::community::test
