/*
 * Carries traffic both ways between the communities module and the services. Inbound, init()
 * registers a handler for each community event it follows, and the handler unpacks the event's
 * arguments into a delegate call. Outbound, the remaining calls pass their arguments to one
 * service and hand back whatever it returns. No community state is kept here, and nothing matches
 * a request to a later event, so the module has to do that by the ids it receives. init() must run
 * before events can reach the module, and dispose() ends that flow.
 */
#include "app/modules/main/communities/controller.h"

#include "app_service/service/community/community_events.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/token/service.h"

namespace velkor::communities {

namespace cs = community;

// Only stores references and builds events_ on the given bus; no handler is registered until
// init(). The delegate and the three services are not owned, so they must stay alive for as long
// as this object uses them.
CommunitiesController::CommunitiesController(CommunitiesInterface& delegate,
                                             core::EventEmitter& events,
                                             community::CommunityService& communityService,
                                             contacts::ContactsService& contactsService,
                                             token::TokenService& tokenService)
    : delegate_(delegate),
      events_(events),
      communityService_(communityService),
      contactsService_(contactsService),
      tokenService_(tokenService) {}

// Works on the same emitter that init() registered through. The service references are left alone,
// so the forwarding calls do not depend on the handlers being connected.
void CommunitiesController::dispose() { events_.disconnect(); }

// The handlers capture the raw this pointer, so the controller must stay at the same address while
// they are registered. Each run passes a new set of handlers to on(), so keep to one call per
// controller.
void CommunitiesController::init() {
  events_.on(cs::kEventCommunityDataLoaded, [this] { delegate_.communityDataLoaded(); });
  // Created and added communities both end in communityAdded, so the delegate cannot tell from the
  // call which of the two events it came from.
  events_.on(cs::kEventCommunityCreated,
             [this](const auto& args) { delegate_.communityAdded(args.community); });
  events_.on(cs::kEventCommunityDataImported,
             [this](const auto& args) { delegate_.communityDataImported(args.community); });
  // A failed data load shares the error call with a failed import below. Only the community's id
  // and the error text go on, not the whole record.
  events_.on(cs::kEventCommunityLoadDataFailed, [this](const auto& args) {
    delegate_.onImportCommunityErrorOccured(args.community.id, args.error);
  });
  events_.on(cs::kEventCommunityInfoAlreadyRequested,
             [this] { delegate_.communityInfoAlreadyRequested(); });
  events_.on(cs::kEventCuratedCommunityFound,
             [this](const auto& args) { delegate_.curatedCommunityAdded(args.community); });
  events_.on(cs::kEventCommunityAdded,
             [this](const auto& args) { delegate_.communityAdded(args.community); });
  // One event reports both outcomes, and the error text decides between them. With the error
  // "timeout" the delegate gets the community's id and that text; with no error text it gets the
  // whole community through communityImported. Exactly one of the two calls is made per event.
  events_.on(cs::kEventCommunityImported, [this](const auto& args) {
    if (!args.error.empty()) {
      delegate_.onImportCommunityErrorOccured(args.community.id, args.error);
    } else {
      delegate_.communityImported(args.community);
    }
  });
  // This event carries a batch. Each community goes first to the joined list's handler and then to
  // the portal's, so two communities make four delegate calls and an empty batch makes none.
  events_.on(cs::kEventCommunityUpdated, [this](const auto& args) {
    for (const CommunityDto& community : args.communities) {
      delegate_.communityEdited(community);
      delegate_.curatedCommunityEdited(community);
    }
  });
  // The owner's own edit and the changes of its join requests come only as
  // "communityEdited": the portal's rows follow them too.
  events_.on(cs::kEventCommunityEdited, [this](const auto& args) {
    // Same pair of calls as in the batch handler above, for a single community. Keep the two
    // handlers in step, or a row would be refreshed or left stale depending on which event brought
    // the change.
    delegate_.communityEdited(args.community);
    delegate_.curatedCommunityEdited(args.community);
  });
  events_.on(cs::kEventCommunityMuted,
             [this](const auto& args) { delegate_.communityMuted(args.communityId, args.muted); });
  // The event holds a whole join request, but the delegate is told only which community it
  // concerns.
  events_.on(cs::kEventCommunityMyRequestAdded, [this](const auto& args) {
    delegate_.communityAccessRequested(args.communityRequest.communityId);
  });
  // The last four arguments are all strings, so swapping two of them would still compile. Their
  // order must follow the delegate's signature: guild name, guild icon, community id, community
  // name. The error count is passed as the event gives it, not computed from the error map.
  events_.on(cs::kEventDiscordCategoriesAndChannelsExtracted, [this](const auto& args) {
    delegate_.discordCategoriesAndChannelsExtracted(
        args.categories, args.channels, args.oldestMessageTimestamp, args.errors, args.errorsCount,
        args.guildName, args.guildIcon, args.guildCommunityId, args.guildCommunityName);
  });
  // Each progress event is a full snapshot passed on unchanged; nothing is accumulated here.
  // Neighbouring counts convert silently into each other, so check the order against the interface
  // when adding a field.
  events_.on(cs::kEventDiscordCommunityImportProgress, [this](const auto& args) {
    delegate_.discordImportProgressUpdated(args.communityId, args.communityName,
                                           args.communityImage, args.tasks, args.progress,
                                           args.errorsCount, args.warningsCount, args.stopped,
                                           args.totalChunksCount, args.currentChunk);
  });
  events_.on(cs::kEventCommunityHistoryArchivesDownloadStarted, [this](const auto& args) {
    delegate_.communityHistoryArchivesDownloadStarted(args.communityId);
  });
  events_.on(cs::kEventCommunityHistoryArchivesDownloadFinished, [this](const auto& args) {
    delegate_.communityHistoryArchivesDownloadFinished(args.communityId);
  });
  // The three curated-list events map one to one to delegate calls, and only the loaded one
  // carries data.
  events_.on(cs::kEventCuratedCommunitiesLoading,
             [this] { delegate_.curatedCommunitiesLoading(); });
  events_.on(cs::kEventCuratedCommunitiesLoadingFailed,
             [this] { delegate_.curatedCommunitiesLoadingFailed(); });
  events_.on(cs::kEventCuratedCommunitiesLoaded,
             [this](const auto& args) { delegate_.curatedCommunitiesLoaded(args.communities); });
  // A finished import also ends the wizard's wait, whatever the last progress said.
  events_.on(cs::kEventDiscordCommunityImportFinished,
             [this](const auto& args) { delegate_.discordImportFinished(args.communityId); });
}

std::string CommunitiesController::getCommunityTags() const {
  return communityService_.getCommunityTags();
}
// Returned by value, so the caller gets its own vector and can change it without touching the
// service's list.
std::vector<CommunityDto> CommunitiesController::getAllCommunities() const {
  return communityService_.getAllCommunities();
}
std::string CommunitiesController::spectateCommunity(const std::string& communityId) {
  return communityService_.spectateCommunity(communityId);
}
void CommunitiesController::cancelRequestToJoinCommunity(const std::string& communityId) {
  communityService_.cancelRequestToJoinCommunity(communityId);
}
// The third argument is fixed here, so callers of this method choose only the community and the
// ENS name.
void CommunitiesController::requestToJoinCommunity(const std::string& communityId,
                                                   const std::string& ensName) {
  communityService_.asyncRequestToJoinCommunity(communityId, ensName, "");
}
// The arguments are forwarded in the order they come, without checks. The four coordinates share
// one type and so do the neighbouring strings, so the compiler will not notice a swap.
void CommunitiesController::createCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tags, const std::string& imagePath, std::int64_t aX, std::int64_t aY,
    std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
    bool pinMessageAllMembersEnabled, const std::string& bannerJsonStr) {
  communityService_.createCommunity(name, description, introMessage, outroMessage, access, color,
                                    tags, imagePath, aX, aY, bX, bY, historyArchiveSupportEnabled,
                                    pinMessageAllMembersEnabled, bannerJsonStr);
}
// Takes the same first fourteen parameters as createCommunity, then the files to import and a
// start timestamp in place of the banner JSON. A change to the common part has to be made in both.
void CommunitiesController::requestImportDiscordCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tags, const std::string& imagePath, std::int64_t aX, std::int64_t aY,
    std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
    bool pinMessageAllMembersEnabled, const std::vector<std::string>& filesToImport,
    std::int64_t fromTimestamp) {
  communityService_.requestImportDiscordCommunity(
      name, description, introMessage, outroMessage, access, color, tags, imagePath, aX, aY, bX, bY,
      historyArchiveSupportEnabled, pinMessageAllMembersEnabled, filesToImport, fromTimestamp);
}
void CommunitiesController::requestCommunityInfo(const std::string& communityId, bool importing) {
  communityService_.requestCommunityInfo(communityId, importing);
}
void CommunitiesController::importCommunity(const std::string& communityKey) {
  communityService_.importCommunity(communityKey);
}
contacts::ContactDetails CommunitiesController::getContactDetails(const std::string& contactId) {
  return contactsService_.getContactDetails(contactId);
}
// The answer is asked from the service on each call and not cached, so it can differ between two
// calls.
bool CommunitiesController::isUserMemberOfCommunity(const std::string& communityId) const {
  return communityService_.isUserMemberOfCommunity(communityId);
}
bool CommunitiesController::userCanJoin(const std::string& communityId) const {
  return communityService_.userCanJoin(communityId);
}
bool CommunitiesController::isCommunityRequestPending(const std::string& communityId) const {
  return communityService_.isCommunityRequestPending(communityId);
}
void CommunitiesController::asyncLoadCuratedCommunities() {
  communityService_.asyncLoadCuratedCommunities();
}
core::DuduveUpdateDto CommunitiesController::getDuduveForContactWithId(
    const std::string& publicKey) {
  return contactsService_.getDuduveForContactWithId(publicKey);
}
void CommunitiesController::requestExtractDiscordChannelsAndCategories(
    const std::vector<std::string>& filesToImport) {
  communityService_.requestExtractDiscordChannelsAndCategories(filesToImport);
}
void CommunitiesController::requestCancelDiscordCommunityImport(const std::string& communityId) {
  communityService_.requestCancelDiscordCommunityImport(communityId);
}
std::vector<token::TokenDtoPtr> CommunitiesController::getTokenList() const {
  return tokenService_.getTokenList();
}

}  // namespace velkor::communities
