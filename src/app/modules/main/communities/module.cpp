/*
 * Connects the communities controller with the view that QML reads: user actions are forwarded to
 * the controller, while incoming community data is turned into rows and set on the view.
 * Construction builds the parts, load exposes and starts them, and dispose ends them once. A
 * Discord import passes through in two stages: an extraction fills the category and channel lists,
 * then progress reports add or update task rows. Cancelling an extraction leaves a mark in
 * answerLetGo_ that the next extraction answer consumes.
 */
#include "app/modules/main/communities/module.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "app/global/global_singleton.h"
#include "app/modules/main/io_interface.h"
#include "app/modules/shared_models/token_permission_item.h"
#include "app_service/common/types/online_duduve.h"
#include "logging/logger.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::communities {

namespace {

const logging::Logger kLog{"communities-module"};

// A permission whose criteria cannot be read is left out, not the whole row.
std::vector<shared_models::TokenPermissionItem> permissionRows(const CommunityDto& community) {
  std::vector<shared_models::TokenPermissionItem> rows;
  for (const auto& [id, permission] : community.tokenPermissions) {
    // The try block sits inside the loop so that one failure costs one row: of three permissions
    // where the second throws, two rows are returned and one warning is logged.
    try {
      rows.push_back(shared_models::buildTokenPermissionItem(permission));
    } catch (const std::exception& error) {
      kLog.warn("token permission skipped", {{"permissionId", permission.id},
                                             {"reason", error.what()},
                                             {"methodName", "getCuratedCommunityItem"}});
    }
  }
  return rows;
}

// The progress in whole percents, truncated. A value no percent can hold
// (not a number, or beyond the integer range) is bounded first: converting
// it as it is would be undefined.
std::int64_t wholePercent(double progress) {
  if (std::isnan(progress)) return 0;
  constexpr double kBound = 1e15;
  // The cast drops the fraction, so 0.425 becomes 42 and 0.999 becomes 99; 100 is shown only once
  // the progress really reaches 1. Infinities end at the bounds.
  return static_cast<std::int64_t>(std::clamp(progress * 100.0, -kBound, kBound));
}

}  // namespace

CommunitiesModule::CommunitiesModule(
    main_module::MainInterface& delegate, core::EventEmitter& events,
    community::CommunityService& communityService, contacts::ContactsService& contactsService,
    token::TokenService& tokenService,
    community_tokens::CommunityTokensService& communityTokensService,
    transaction::TransactionService& transactionService, network::NetworkService& networkService)
    : delegate_(delegate) {
  // The view, the controller and the tokens module each receive this module while it is still
  // being constructed, so their constructors must not rely on members set further down.
  view_ = CommunitiesView::newView(*this);
  // Wraps the view itself, so the view has to exist first; load later hands this variant to the
  // QML engine.
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<CommunitiesController>(*this, events, communityService,
                                                        contactsService, tokenService);
  communityTokensModule_ = std::make_unique<tokens::CommunityTokensModule>(
      *this, events, communityTokensService, transactionService, networkService);
}

// Repeats the explicit dispose harmlessly: if the owner has already called it, the flag makes this
// call return at once.
CommunitiesModule::~CommunitiesModule() { dispose(); }

void CommunitiesModule::dispose() noexcept {
  if (disposed_) return;
  // Set before the parts are disposed, so a call that comes back here during the teardown does not
  // start it again.
  disposed_ = true;
  view_->dispose();
  viewVariant_.dispose();
  controller_->dispose();
  communityTokensModule_->dispose();
}

void CommunitiesModule::load() {
  // The context property is registered before the view loads, so QML can already resolve the name
  // communitiesModule by then.
  global::GlobalSingleton::engine().setRootContextProperty("communitiesModule", viewVariant_);
  controller_->init();
  communityTokensModule_->load();
  view_->load();
}

void CommunitiesModule::viewDidLoad() {
  // The flag is set before the delegate is told, so a delegate that asks about the loaded state
  // from inside its callback gets the new answer.
  moduleLoaded_ = true;
  delegate_.communitiesModuleDidLoad();
}

void CommunitiesModule::onActivated() { controller_->asyncLoadCuratedCommunities(); }

// Pulls the tags, communities and tokens from the controller, which must therefore hold its data
// by the time this is called.
void CommunitiesModule::communityDataLoaded() {
  setCommunityTags(controller_->getCommunityTags());
  setAllCommunities(controller_->getAllCommunities());
  buildTokenList();
}

void CommunitiesModule::setCommunityTags(const std::string& communityTags) {
  view_->setCommunityTags(communityTags);
}

void CommunitiesModule::setAllCommunities(const std::vector<CommunityDto>& communities) {
  // Adds on top of what the view holds; nothing is cleared first.
  for (const CommunityDto& community : communities) view_->addItem(getCommunityItem(community));
}

void CommunitiesModule::setCuratedCommunities(const std::vector<CommunityDto>& curatedCommunities) {
  for (const CommunityDto& community : curatedCommunities) {
    view_->curatedCommunitiesModel().addItem(getCuratedCommunityItem(community));
  }
}

// Joins two controller lookups, contact details and online state, into one member row. The request
// id is empty for members and banned users and set for pending and declined ones, whose rows need
// it to name the request. Role, request state and verification states are fixed to None here, not
// taken from the community.
shared_models::MemberItemPtr CommunitiesModule::createMemberItem(const std::string& memberId,
                                                                 const std::string& requestId) {
  const contacts::ContactDetails contact = controller_->getContactDetails(memberId);
  const core::DuduveUpdateDto duduve = controller_->getDuduveForContactWithId(memberId);
  return shared_models::initMemberItem(
      memberId, contact.dto.displayName, contact.dto.name, contact.dto.ensVerified,
      contact.dto.localNickname, contact.dto.alias, contact.icon, contact.colorId,
      contact.colorHash, common::toOnlineDuduve(duduve.duduveType),
      contacts::isContact(contact.dto), contacts::isContactVerified(contact.dto), false, false,
      shared_models::UserContactRequestState::None, shared_models::UserVerificationState::None,
      shared_models::UserVerificationState::None, shared_models::MemberRole::None, false, requestId,
      false);
}

// Rebuilds the whole section row, including four separate member lists, with two controller
// lookups for each person in them. The cost therefore grows with the community's size on every add
// or edit.
shared_models::SectionItem CommunitiesModule::getCommunityItem(const CommunityDto& community) {
  std::vector<shared_models::MemberItemPtr> members;
  for (const auto& member : community.members) members.push_back(createMemberItem(member.id, {}));
  std::vector<shared_models::MemberItemPtr> banned;
  for (const std::string& id : community.bannedMembersIds) {
    banned.push_back(createMemberItem(id, {}));
  }
  std::vector<shared_models::MemberItemPtr> pending;
  for (const auto& request : community.pendingRequestsToJoin) {
    // A request names its person by public key, which is used as the member id; the request's own
    // id travels beside it.
    pending.push_back(createMemberItem(request.publicKey, request.id));
  }
  std::vector<shared_models::MemberItemPtr> declined;
  for (const auto& request : community.declinedRequestsToJoin) {
    declined.push_back(createMemberItem(request.publicKey, request.id));
  }
  // The arguments are matched by position and many neighbours are bools, so swapping two of them
  // would still compile. Check the order against initItem when adding a field.
  return shared_models::initItem(
      community.id, shared_models::SectionType::Community, community.name, community.memberRole,
      community.description, community.introMessage, community.outroMessage,
      community.images.thumbnail, community.images.banner, "", community.color, community.tags,
      false, 0, false, true, community.joined, community.canJoin, community.spectated,
      community.canManageUsers, community.canRequestAccess, community.isMember,
      community.permissions.access, community.permissions.ensOnly, community.muted, members, {},
      community.settings.historyArchiveSupportEnabled, false, banned, pending, declined,
      community.encrypted, {});
}

CuratedCommunityItem CommunitiesModule::getCuratedCommunityItem(const CommunityDto& community) {
  // The member count is the size of the member list, whereas the active count is taken as
  // reported. Unreadable permissions are already left out of the rows passed last.
  return initCuratedCommunityItem(
      community.id, community.name, community.description, community::isAvailable(community),
      community.images.thumbnail, community.images.banner, community.color, community.tags,
      static_cast<std::int64_t>(community.members.size()), community.activeMembersCount,
      community.featuredInDirectory, permissionRows(community));
}

// Builds both lists in full before handing them to the view, so the view is never given a partly
// filled list. Tokens come from the controller's token list, collectibles from the token metadata
// of all communities it knows.
void CommunitiesModule::buildTokenList() {
  std::vector<shared_models::TokenListItem> tokens;
  for (const token::TokenDtoPtr& token : controller_->getTokenList()) {
    // The list holds pointers, and a null one is skipped instead of being dereferenced below.
    if (!token) continue;
    // The symbol fills both the first and the third argument, so two tokens with the same symbol
    // would share that first value.
    tokens.push_back(shared_models::initTokenListItem(token->symbol, token->name, token->symbol,
                                                      token->color, "", 2));
  }
  std::vector<shared_models::TokenListItem> collectibles;
  // Nothing is merged across communities: if two of them each carry metadata with the same symbol,
  // the list gets two entries.
  for (const CommunityDto& community : controller_->getAllCommunities()) {
    for (const auto& metadata : community.communityTokensMetadata) {
      collectibles.push_back(shared_models::initTokenListItem(
          metadata.symbol, metadata.name, metadata.symbol, "", metadata.image, 0));
    }
  }
  view_->setTokenListItems(tokens);
  view_->setCollectiblesListItems(collectibles);
}

void CommunitiesModule::navigateToCommunity(const std::string& communityId) {
  const shared_models::SectionItem item = view_->model().getItemById(communityId);
  // An empty id means the model has no such community. That case, and a row neither spectated nor
  // joined, starts spectating and leaves the active section as it is; a row with either flag set
  // goes on to be activated.
  if (item.id().empty() || (!item.spectated() && !item.joined())) {
    (void)controller_->spectateCommunity(communityId);
    return;
  }
  delegate_.setActiveSectionById(communityId);
}

std::string CommunitiesModule::spectateCommunity(const std::string& communityId) {
  return controller_->spectateCommunity(communityId);
}

void CommunitiesModule::createCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tags, const std::string& imagePath, std::int64_t aX, std::int64_t aY,
    std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
    bool pinMessageAllMembersEnabled, const std::string& bannerJsonStr) {
  controller_->createCommunity(name, description, introMessage, outroMessage, access, color, tags,
                               imagePath, aX, aY, bX, bY, historyArchiveSupportEnabled,
                               pinMessageAllMembersEnabled, bannerJsonStr);
}

void CommunitiesModule::requestImportDiscordCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tags, const std::string& imagePath, std::int64_t aX, std::int64_t aY,
    std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
    bool pinMessageAllMembersEnabled, const std::vector<std::string>& filesToImport,
    std::int64_t fromTimestamp) {
  // Recorded before the request goes out, so the view already knows whether an image was chosen
  // when the first progress report arrives.
  view_->setDiscordImportHasCommunityImage(!imagePath.empty());
  controller_->requestImportDiscordCommunity(
      name, description, introMessage, outroMessage, access, color, tags, imagePath, aX, aY, bX, bY,
      historyArchiveSupportEnabled, pinMessageAllMembersEnabled, filesToImport, fromTimestamp);
}

bool CommunitiesModule::isUserMemberOfCommunity(const std::string& communityId) {
  return controller_->isUserMemberOfCommunity(communityId);
}
bool CommunitiesModule::userCanJoin(const std::string& communityId) {
  return controller_->userCanJoin(communityId);
}
bool CommunitiesModule::isCommunityRequestPending(const std::string& communityId) {
  return controller_->isCommunityRequestPending(communityId);
}
void CommunitiesModule::cancelRequestToJoinCommunity(const std::string& communityId) {
  controller_->cancelRequestToJoinCommunity(communityId);
}
void CommunitiesModule::requestToJoinCommunity(const std::string& communityId,
                                               const std::string& ensName) {
  controller_->requestToJoinCommunity(communityId, ensName);
}
void CommunitiesModule::requestCommunityInfo(const std::string& communityId, bool importing) {
  controller_->requestCommunityInfo(communityId, importing);
}

// The state signal carries 1 here, 0 with the community's id from communityImported, and 2 with an
// error text from onImportCommunityErrorOccured. The start is signalled before the controller is
// called, so a result raised during that call still comes after it.
void CommunitiesModule::importCommunity(const std::string& communityKey) {
  // The key is a private key: the started state carries no id, so the key
  // never reaches QML.
  view_->emitImportingCommunityStateChangedSignal("", 1, "");
  controller_->importCommunity(communityKey);
}

void CommunitiesModule::communityEdited(const CommunityDto& community) {
  // The row is replaced before the change is announced, so a listener that reads the model on the
  // signal finds the new values.
  view_->model().editItem(getCommunityItem(community));
  view_->communityChanged(community.id);
}

void CommunitiesModule::communityAdded(const CommunityDto& community) {
  view_->addItem(getCommunityItem(community));
}

void CommunitiesModule::curatedCommunityAdded(const CommunityDto& community) {
  view_->curatedCommunitiesModel().addItem(getCuratedCommunityItem(community));
}

void CommunitiesModule::curatedCommunityEdited(const CommunityDto& community) {
  CuratedCommunityModel& curated = view_->curatedCommunitiesModel();
  // An edit never introduces a curated community; one that is not in the list is ignored.
  if (!curated.containsItemWithId(community.id)) return;
  CommunityDto copy = community;
  // The featured flag is taken from the row already held, not from the edit: if the row is
  // featured and the incoming data says false, it stays featured. A copy is needed because the
  // argument is const.
  copy.featuredInDirectory = curated.getItemById(community.id).getFeatured();
  curated.addItem(getCuratedCommunityItem(copy));
}

// The row is added before the finished state is signalled, so QML can look the community up by the
// id it receives. communityDataImported adds the row without signalling any state.
void CommunitiesModule::communityImported(const CommunityDto& community) {
  view_->addItem(getCommunityItem(community));
  view_->emitImportingCommunityStateChangedSignal(community.id, 0, "");
}

void CommunitiesModule::communityDataImported(const CommunityDto& community) {
  view_->addItem(getCommunityItem(community));
}

void CommunitiesModule::onImportCommunityErrorOccured(const std::string& communityId,
                                                      const std::string& error) {
  view_->emitImportingCommunityStateChangedSignal(communityId, 2, error);
}

void CommunitiesModule::communityMuted(const std::string& communityId, bool muted) {
  view_->model().setMuted(communityId, muted);
}

void CommunitiesModule::communityAccessRequested(const std::string& communityId) {
  view_->communityAccessRequested(communityId);
}

void CommunitiesModule::requestExtractDiscordChannelsAndCategories(
    const std::vector<std::string>& filesToImport) {
  view_->setDiscordDataExtractionInProgress(true);
  answerLetGo_ = false;
  controller_->requestExtractDiscordChannelsAndCategories(filesToImport);
}

void CommunitiesModule::cancelExtractDiscordChannelsAndCategories() {
  // The read goes on in the backend; its answer, when it comes, is dropped.
  if (view_->getDiscordDataExtractionInProgress()) answerLetGo_ = true;
  // Cleared only after the test above has read it; the other way round, the test would find no
  // extraction running and the late answer would not be dropped.
  view_->setDiscordDataExtractionInProgress(false);
}

// Applies an extraction answer in a fixed order: read the person's ticks, mark the checked files,
// build the channels, derive the categories from them, then publish the rows and the guild.
void CommunitiesModule::discordCategoriesAndChannelsExtracted(
    const std::vector<community::DiscordCategoryDto>& categories,
    const std::vector<community::DiscordChannelDto>& channels, std::int64_t oldestMessageTimestamp,
    const std::unordered_map<std::string, community::DiscordImportError>& errors,
    std::int64_t errorsCount, const std::string& guildName, const std::string& guildIcon,
    const std::string& guildCommunityId, const std::string& guildCommunityName) {
  if (answerLetGo_) {
    // The mark is used up by a single answer, so the one after it is applied normally.
    answerLetGo_ = false;
    return;
  }
  DiscordFileListModel& files = view_->discordFileListModel();
  // The files the person left out in the first step (not those a check
  // left out: a file with a problem cannot be ticked), read before the
  // check's own marks. The channels name their files by the same texts.
  std::vector<std::string> leftOut;
  for (const DiscordFileItem& file : files.items()) {
    if (!file.getSelected() && file.getErrorMessage().empty()) {
      leftOut.push_back(file.getFilePath());
    }
  }
  // Runs after the loop above because it gives files error messages; a file that fails only now
  // would otherwise no longer count as left out by the person.
  for (const auto& [filePath, error] : errors) {
    files.updateErrorState(filePath, error.message, error.code);
  }
  files.setAllValidated();
  view_->discordCategoriesModel().clearItems();
  view_->discordChannelsModel().clearItems();
  view_->setDiscordOldestMessageTimestamp(oldestMessageTimestamp);
  // Channels are built before the categories but held back, since a category's tick depends on
  // theirs.
  std::vector<DiscordChannelItem> rows;
  for (const community::DiscordChannelDto& channel : channels) {
    rows.push_back(getDiscordChannelItem(channel, leftOut));
  }
  for (const community::DiscordCategoryDto& category : categories) {
    DiscordCategoryItem row = getDiscordCategoryItem(category);
    // A category is ticked when at least one of its channels is. With one ticked and one unticked
    // channel it comes ticked; with no channels it comes unticked, as any_of is false on an empty
    // range. This overrides the true set by getDiscordCategoryItem.
    row.setSelected(std::any_of(rows.begin(), rows.end(), [&](const DiscordChannelItem& c) {
      return c.getCategoryId() == category.id && c.getSelected();
    }));
    view_->discordCategoriesModel().addItem(row);
  }
  // Moves the rows out, so this must stay after the category loop that still reads them.
  for (DiscordChannelItem& row : rows) view_->discordChannelsModel().addItem(std::move(row));
  view_->setDiscordGuild(guildName, guildIcon, guildCommunityId, guildCommunityName);
  view_->setDiscordDataExtractionInProgress(false);
  // The same counter is overwritten later by each import progress report.
  view_->setDiscordImportErrorsCount(errorsCount);
  view_->discordChannelsModel().announceHasSelectedItems();
}

DiscordCategoryItem CommunitiesModule::getDiscordCategoryItem(
    const community::DiscordCategoryDto& category) {
  return initDiscordCategoryItem(category.id, category.name, true);
}

// Starts from a ticked channel and then adapts it to the files the person left out. For a channel
// in a.json and b.json, leaving out b.json keeps it ticked with a.json alone; leaving out both
// unticks it but keeps both paths.
DiscordChannelItem CommunitiesModule::getDiscordChannelItem(
    const community::DiscordChannelDto& channel, const std::vector<std::string>& leftOutFiles) {
  DiscordChannelItem item = initDiscordChannelItem(channel.id, channel.categoryId, channel.name,
                                                   channel.description, channel.filePath, true);
  std::vector<std::string> more;
  for (const std::string& file : channel.filePaths) {
    // The main path is already in the item and may be repeated in filePaths, so it is filtered out
    // along with empty entries.
    if (!file.empty() && file != channel.filePath) more.push_back(file);
  }
  item.setMoreFilePaths(std::move(more));
  // A file the person left out is not imported: a channel of such files
  // alone comes unticked (ticking it brings them in), one in several parts
  // without those.
  const auto leftOut = [&](const std::string& file) {
    return std::find(leftOutFiles.begin(), leftOutFiles.end(), file) != leftOutFiles.end();
  };
  // A separate copy of the paths, so dropping files from the item below does not disturb the loop
  // over them.
  const std::vector<std::string> all = item.allFilePaths();
  // all_of is true on an empty list, so a channel without any path would come unticked as well.
  if (std::all_of(all.begin(), all.end(), leftOut)) {
    item.setSelected(false);
  } else {
    // At least one path is not left out in this branch, so dropping the others never takes away
    // every file.
    for (const std::string& file : all) {
      if (leftOut(file)) (void)item.dropFile(file);
    }
  }
  return item;
}

DiscordImportTaskItem CommunitiesModule::getDiscordImportTaskItem(
    const community::DiscordImportTaskProgress& task) {
  return initDiscordImportTaskItem(task.type, task.progress, task.state, task.errors, task.stopped,
                                   task.errorsCount, task.warningsCount);
}

// Merges one progress report into the view. Tasks are matched by type, and a row whose type is
// missing from this report stays as it was. The import is marked as no longer running when it is
// stopped or complete; nothing here marks it as running.
void CommunitiesModule::discordImportProgressUpdated(
    const std::string& communityId, const std::string& communityName,
    const std::string& communityImage,
    const std::vector<community::DiscordImportTaskProgress>& tasks, double progress,
    std::int64_t errorsCount, std::int64_t warningsCount, bool stopped,
    std::int64_t totalChunksCount, std::int64_t currentChunk) {
  DiscordImportTasksModel& rows = view_->discordImportTasksModel();
  for (const community::DiscordImportTaskProgress& task : tasks) {
    // Testing first keeps one row per type, even when the same type occurs twice in one report:
    // the second entry updates the row the first one added.
    if (rows.hasItemByType(task.type)) {
      rows.updateItem(task);
    } else {
      rows.addItem(getDiscordImportTaskItem(task));
    }
  }
  view_->setDiscordImportCommunityId(communityId);
  view_->setDiscordImportCommunityName(communityName);
  view_->setDiscordImportCommunityImage(communityImage);
  view_->setDiscordImportErrorsCount(errorsCount);
  view_->setDiscordImportWarningsCount(warningsCount);
  // The view gets whole percents, while the completion test below uses the raw value. At 0.999 the
  // view shows 99 and the import still counts as running; a progress that is not a number shows 0
  // and does not complete it.
  view_->setDiscordImportProgress(wholePercent(progress));
  view_->setDiscordImportProgressStopped(stopped);
  view_->setDiscordImportProgressTotalChunksCount(totalChunksCount);
  view_->setDiscordImportProgressCurrentChunk(currentChunk);
  // Done once the whole part of the progress reaches 1.
  if (stopped || progress >= 1.0) view_->setDiscordImportInProgress(false);
}

// The id is ignored, so a finish for any community ends the running state. It may follow a last
// progress report that has already done so.
void CommunitiesModule::discordImportFinished(const std::string& /*communityId*/) {
  view_->setDiscordImportInProgress(false);
}

void CommunitiesModule::requestCancelDiscordCommunityImport(const std::string& communityId) {
  controller_->requestCancelDiscordCommunityImport(communityId);
}

void CommunitiesModule::communityHistoryArchivesDownloadStarted(const std::string&) {
  view_->setDownloadingCommunityHistoryArchives(true);
}
void CommunitiesModule::communityHistoryArchivesDownloadFinished(const std::string&) {
  view_->setDownloadingCommunityHistoryArchives(false);
}
void CommunitiesModule::curatedCommunitiesLoading() { view_->setCuratedCommunitiesLoading(true); }
// Only the flag changes; curated rows added earlier stay in the list.
void CommunitiesModule::curatedCommunitiesLoadingFailed() {
  view_->setCuratedCommunitiesLoading(false);
}
void CommunitiesModule::curatedCommunitiesLoaded(
    const std::vector<CommunityDto>& curatedCommunities) {
  // The rows are added before the loading flag drops, so QML does not see a finished load with the
  // new rows still absent.
  setCuratedCommunities(curatedCommunities);
  view_->setCuratedCommunitiesLoading(false);
}
void CommunitiesModule::communityInfoAlreadyRequested() { view_->communityInfoAlreadyRequested(); }

}  // namespace velkor::communities
