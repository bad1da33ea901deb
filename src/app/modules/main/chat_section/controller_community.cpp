// The community side of the section's controller: the community service's
// events for this section, and the administration, permission and join
// commands with the section id filled in.
#include <memory>
#include <string>
#include <utility>

#include "app/modules/main/chat_section/controller.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/collectible/service.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/community/service.h"
#include "app_service/service/message/message_events.h"
#include "app_service/service/message/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::chat_section {
namespace {

// A typed handler's body that runs only for the payload of the section's own
// community. `sectionId` must outlive the handler.
template <typename T, typename F>
auto forSection(const std::string& sectionId, F body) {
  // The section id is held by reference and read at each event, so the handler compares with the
  // value the string has then, not with a copy made at registration. The body is moved into the
  // closure and called through a const operator, so it may not change its own captures. T needs a
  // `communityId` member that compares with a string.
  return [&sectionId, body = std::move(body)](const T& args) {
    // A payload for another community is dropped without a trace. With the section id "0xA", an
    // event carrying "0xB" ends here and the body is not run.
    if (args.communityId == sectionId) body(args);
  };
}

}  // namespace

// Subscribes the section to the community service's events and passes them to the delegate. For a
// section that is no community it returns before the first subscription, so the permission and
// wallet handlers registered at the end are left out as well.
void ChatSectionController::registerCommunityHandlers() {
  if (!isCommunitySection_) return;
  using community::CommunityCategoryArgs;
  using community::CommunityChannelArgs;

  // This handler and the next form a bracket around a batch of channel changes. Both use the same
  // community filter, so a begin that gets through is matched by an end that gets through;
  // filtering them differently would leave the delegate's nesting unbalanced.
  events_.on(community::kEventCommunityChannelsChanging,
             forSection<community::CommunityIdArgs>(
                 sectionId_, [this](const auto&) { delegate_.beginChatListChanges(); }));
  events_.on(community::kEventCommunityChannelsChanged,
             forSection<community::CommunityIdArgs>(
                 sectionId_, [this](const auto&) { delegate_.endChatListChanges(); }));
  events_.on(community::kEventCommunityChannelCreated,
             [this](const auto& args) { addOrUpdateChat(args.chat, true); });
  // Shares its delegate call with leaving a chat, so the delegate gets just the chat id and cannot
  // tell from the call which of the two happened.
  events_.on(community::kEventCommunityChannelDeleted,
             forSection<community::CommunityChatIdArgs>(sectionId_, [this](const auto& args) {
               delegate_.onCommunityChannelDeletedOrChatLeft(args.chatId);
             }));
  // The community id is taken from the chat inside the payload, not from `args.communityId`, which
  // is the member forSection reads. That is why the comparison is written out here.
  events_.on(community::kEventCommunityChannelEdited, [this](const auto& args) {
    if (args.chat.communityId == sectionId_) delegate_.onCommunityChannelEdited(args.chat);
  });
  // The delegate also gets the community id, which after the filter equals `sectionId_`. The
  // edited and deleted handlers below leave it out.
  events_.on(community::kEventCommunityCategoryCreated,
             forSection<CommunityCategoryArgs>(sectionId_, [this](const auto& args) {
               delegate_.onCommunityCategoryCreated(args.category, args.chats, args.communityId);
             }));
  // The affected chats travel with the category, so the delegate can settle both in a single call
  // instead of looking up the chats afterwards.
  events_.on(community::kEventCommunityCategoryDeleted,
             forSection<CommunityCategoryArgs>(sectionId_, [this](const auto& args) {
               delegate_.onCommunityCategoryDeleted(args.category, args.chats);
             }));
  events_.on(community::kEventCommunityCategoryEdited,
             forSection<CommunityCategoryArgs>(sectionId_, [this](const auto& args) {
               delegate_.onCommunityCategoryEdited(args.category, args.chats);
             }));
  // Only the id and the new position are passed on, so the delegate has to find the category it
  // already holds by that id.
  events_.on(
      community::kEventCommunityCategoryReordered,
      forSection<community::CommunityCategoryOrderArgs>(sectionId_, [this](const auto& args) {
        delegate_.onReorderCategory(args.categoryId, args.position);
      }));
  // The payload type is the one used for creation and editing, but just the category is forwarded:
  // a new name does not concern the chats in it.
  events_.on(community::kEventCommunityCategoryNameEdited,
             forSection<CommunityCategoryArgs>(sectionId_, [this](const auto& args) {
               delegate_.onCategoryNameChanged(args.category);
             }));
  events_.on(community::kEventCommunityChannelReordered,
             forSection<CommunityChannelArgs>(
                 sectionId_, [this](const auto& args) { delegate_.onReorderChat(args.chat); }));
  // The whole batch goes over in one call, in the order of the payload, unlike the single-channel
  // events around it, which hand over one chat each.
  events_.on(community::kEventCommunityChannelsReordered,
             forSection<community::CommunityChatOrderArgs>(
                 sectionId_, [this](const auto& args) { delegate_.onReorderChats(args.chats); }));
  // A move to another category ends in the same delegate call as a plain reorder. The delegate
  // therefore gets the full chat and must read both its category and its position from it, since
  // nothing else says which of them changed.
  events_.on(community::kEventCommunityChannelCategoryChanged,
             forSection<CommunityChannelArgs>(
                 sectionId_, [this](const auto& args) { delegate_.onReorderChat(args.chat); }));
  // The payload serves only for the community filter. The chat to reload is whichever one
  // `activeItemId_` names when the event arrives, because the field is read through `this` and not
  // captured at registration.
  events_.on(message::kEventReloadMessages,
             forSection<message::ReloadMessagesArgs>(sectionId_, [this](const auto&) {
               services_.messageService.asyncLoadInitialMessagesForChat(activeItemId_);
             }));
  events_.on(community::kEventCategoryMuted,
             forSection<community::CommunityCategoryMuteArgs>(sectionId_, [this](const auto& args) {
               delegate_.onCategoryMuted(args.categoryId);
             }));
  events_.on(community::kEventCategoryUnmuted,
             forSection<community::CommunityCategoryMuteArgs>(sectionId_, [this](const auto& args) {
               delegate_.onCategoryUnmuted(args.categoryId);
             }));
  // Stays behind the guard at the top: the permission checks use `sectionId_` as a community id,
  // which holds only for a community section.
  registerPermissionHandlers();
}

// Three kinds of handler are set up here. A permission that was created, updated or deleted, or a
// change in the user's holdings, is reported to the delegate and starts a new check; a failed
// change is only reported; a check's response is only forwarded. Because the response handlers
// start no check themselves, an answer does not set off the next round.
void ChatSectionController::registerPermissionHandlers() {
  using community::CommunityTokenPermissionArgs;

  // The delegate hears of the new permission first and the check is requested after it, so it
  // already knows the permission when the answer arrives. Updates and deletions keep the same
  // order.
  events_.on(community::kEventCommunityTokenPermissionCreated,
             forSection<CommunityTokenPermissionArgs>(
                 sectionId_, [this](const CommunityTokenPermissionArgs& args) {
                   delegate_.onCommunityTokenPermissionCreated(args.communityId,
                                                               args.tokenPermission);
                   // A new permission can change who may join as well as who may use a channel, so
                   // both checks are run again.
                   asyncCheckPermissions();
                 }));
  // After a failure the permissions are as they were, so no check follows. The payload's
  // permission is not passed on; the delegate learns only which community it concerns.
  events_.on(community::kEventCommunityTokenPermissionCreationFailed,
             forSection<CommunityTokenPermissionArgs>(
                 sectionId_, [this](const CommunityTokenPermissionArgs& args) {
                   delegate_.onCommunityTokenPermissionCreationFailed(args.communityId);
                 }));
  events_.on(community::kEventCommunityTokenPermissionUpdated,
             forSection<CommunityTokenPermissionArgs>(
                 sectionId_, [this](const CommunityTokenPermissionArgs& args) {
                   delegate_.onCommunityTokenPermissionUpdated(args.communityId,
                                                               args.tokenPermission);
                   asyncCheckPermissions();
                 }));
  events_.on(community::kEventCommunityTokenPermissionUpdateFailed,
             forSection<CommunityTokenPermissionArgs>(
                 sectionId_, [this](const CommunityTokenPermissionArgs& args) {
                   delegate_.onCommunityTokenPermissionUpdateFailed(args.communityId);
                 }));
  // A deletion has its own payload type, from which the permission's id is forwarded rather than
  // the permission itself, so the delegate must find its entry by id.
  events_.on(community::kEventCommunityTokenPermissionDeleted,
             forSection<community::CommunityTokenPermissionRemovedArgs>(
                 sectionId_, [this](const community::CommunityTokenPermissionRemovedArgs& args) {
                   delegate_.onCommunityTokenPermissionDeleted(args.communityId, args.permissionId);
                   asyncCheckPermissions();
                 }));
  // The failure comes with the general permission payload, not with the removal payload of the
  // successful deletion above. The two handlers' types are not interchangeable.
  events_.on(community::kEventCommunityTokenPermissionDeletionFailed,
             forSection<CommunityTokenPermissionArgs>(
                 sectionId_, [this](const CommunityTokenPermissionArgs& args) {
                   delegate_.onCommunityTokenPermissionDeletionFailed(args.communityId);
                 }));
  events_.on(community::kEventCheckPermissionsToJoinResponse,
             forSection<community::CheckPermissionsToJoinResponseArgs>(
                 sectionId_, [this](const community::CheckPermissionsToJoinResponseArgs& args) {
                   delegate_.onCommunityCheckPermissionsToJoinResponse(
                       args.checkPermissionsToJoinResponse);
                 }));
  // asyncCheckChannelPermissions accepts the id of any community, but an answer reaches the
  // delegate only if it is for this section's community. The chat id goes along because several
  // channels may be under check at once.
  events_.on(community::kEventCheckChannelPermissionsResponse,
             forSection<community::CheckChannelPermissionsResponseArgs>(
                 sectionId_, [this](const community::CheckChannelPermissionsResponseArgs& args) {
                   delegate_.onCommunityCheckChannelPermissionsResponse(
                       args.chatId, args.checkChannelPermissionsResponse);
                 }));
  events_.on(
      community::kEventCheckAllChannelsPermissionsResponse,
      forSection<community::CheckAllChannelsPermissionsResponseArgs>(
          sectionId_, [this](const community::CheckAllChannelsPermissionsResponseArgs& args) {
            delegate_.onCommunityCheckAllChannelsPermissionsResponse(
                args.checkAllChannelsPermissionsResponse);
          }));
  // Metadata describes a token and leaves the permissions unchanged, so the delegate is told but
  // no check is started.
  events_.on(community::kEventCommunityTokenMetadataAdded,
             forSection<community::CommunityTokenMetadataArgs>(
                 sectionId_, [this](const community::CommunityTokenMetadataArgs& args) {
                   delegate_.onCommunityTokenMetadataAdded(args.communityId, args.tokenMetadata);
                 }));
  // This event and the next come without a payload and concern the user's holdings, not one
  // community, so there is nothing to filter by. New or lost collectibles can change whether a
  // token criterion is met, hence the check.
  events_.on(collectible::kEventOwnedCollectiblesUpdateFinished, [this] {
    delegate_.onOwnedcollectiblesUpdated();
    asyncCheckPermissions();
  });
  // Rebuilt token balances can likewise turn a met criterion into an unmet one or the reverse. The
  // delegate is again told before the check is requested.
  events_.on(wallet_account::kEventTokensRebuilt, [this] {
    delegate_.onWalletAccountTokensRebuilt();
    asyncCheckPermissions();
  });
}

// ---- community reads --------------------------------------------------------------

community::CommunityDto ChatSectionController::getCommunityById(
    const std::string& communityId) const {
  return services_.communityService.getCommunityById(communityId);
}

// For a section that is no community the result is a default-constructed value and the service is
// not asked, so callers need no check of their own before calling but must expect an empty
// community.
community::CommunityDto ChatSectionController::getMyCommunity() const {
  // The personal section's id is the profile's key, no community's.
  if (!isCommunitySection_) return {};
  return getCommunityById(sectionId_);
}

// The ascending order is fixed here, as in getAllChats, so callers of either get their chats in
// the same direction and need not sort again.
std::vector<chat::ChatDto> ChatSectionController::getChats(const std::string& communityId,
                                                           const std::string& categoryId) const {
  return services_.communityService.getChats(communityId, categoryId,
                                             community::SortOrder::Ascending);
}

std::vector<chat::ChatDto> ChatSectionController::getAllChats(
    const std::string& communityId) const {
  return services_.communityService.getAllChats(communityId, community::SortOrder::Ascending);
}

chat::Category ChatSectionController::getCommunityCategoryDetails(
    const std::string& communityId, const std::string& categoryId) const {
  return services_.communityService.getCategoryById(communityId, categoryId);
}

bool ChatSectionController::checkChatIsLocked(const std::string& communityId,
                                              const std::string& chatId) const {
  return services_.communityService.checkChatIsLocked(communityId, chatId);
}

bool ChatSectionController::checkChatHasPermissions(const std::string& communityId,
                                                    const std::string& chatId) const {
  return services_.communityService.checkChatHasPermissions(communityId, chatId);
}

// ---- permission checks -------------------------------------------------------------

void ChatSectionController::asyncCheckPermissionsToJoin() {
  // Nothing is returned: the answer comes as kEventCheckPermissionsToJoinResponse, handled in
  // registerPermissionHandlers.
  services_.communityService.asyncCheckPermissionsToJoin(sectionId_);
}

void ChatSectionController::asyncCheckAllChannelsPermissions() {
  services_.communityService.asyncCheckAllChannelsPermissions(sectionId_);
}

// Takes the community from the caller, whereas the two checks above are tied to `sectionId_`. The
// response handler still drops answers for other communities.
void ChatSectionController::asyncCheckChannelPermissions(const std::string& communityId,
                                                         const std::string& chatId) {
  services_.communityService.asyncCheckChannelPermissions(communityId, chatId);
}

// The common re-check after a change of permissions or holdings. The two requests are independent
// and each is answered by an event of its own, so nothing here relies on which answer comes first.
void ChatSectionController::asyncCheckPermissions() {
  asyncCheckPermissionsToJoin();
  asyncCheckAllChannelsPermissions();
}

// ---- administration ----------------------------------------------------------------

void ChatSectionController::removeCommunityChat(const std::string& chatId) {
  // Only the request is made here. The delegate removes the chat when
  // kEventCommunityChannelDeleted arrives, not on the return of this call.
  services_.communityService.deleteCommunityChat(sectionId_, chatId);
}

void ChatSectionController::muteCategory(const std::string& categoryId, std::int64_t interval) {
  services_.communityService.muteCategory(sectionId_, categoryId, interval);
}

void ChatSectionController::unmuteCategory(const std::string& categoryId) {
  services_.communityService.unmuteCategory(sectionId_, categoryId);
}

// The service expects the community id first and the request id second, the reverse of this
// method's parameters. Both are strings, so the compiler would accept them swapped. The community
// is the caller's and need not be this section's.
void ChatSectionController::acceptRequestToJoinCommunity(const std::string& requestId,
                                                         const std::string& communityId) {
  services_.communityService.asyncAcceptRequestToJoinCommunity(communityId, requestId);
}

// Swaps the two ids for the service in the same way as the accept above.
void ChatSectionController::declineRequestToJoinCommunity(const std::string& requestId,
                                                          const std::string& communityId) {
  services_.communityService.declineRequestToJoinCommunity(communityId, requestId);
}

void ChatSectionController::createCommunityChannel(const std::string& name,
                                                   const std::string& description,
                                                   const std::string& emoji,
                                                   const std::string& color,
                                                   const std::string& categoryId) {
  services_.communityService.createCommunityChannel(sectionId_, name, description, emoji, color,
                                                    categoryId);
}

// The channel id directly follows the section id, then come the fields in the order of
// createCommunityChannel, with the position last. The texts are adjacent strings, so a changed
// order would still compile.
void ChatSectionController::editCommunityChannel(const std::string& channelId,
                                                 const std::string& name,
                                                 const std::string& description,
                                                 const std::string& emoji, const std::string& color,
                                                 const std::string& categoryId,
                                                 std::int64_t position) {
  services_.communityService.editCommunityChannel(sectionId_, channelId, name, description, emoji,
                                                  color, categoryId, position);
}

void ChatSectionController::createCommunityCategory(const std::string& name,
                                                    const std::vector<std::string>& chatIds) {
  services_.communityService.createCommunityCategory(sectionId_, name, chatIds);
}

void ChatSectionController::editCommunityCategory(const std::string& categoryId,
                                                  const std::string& name,
                                                  const std::vector<std::string>& chatIds) {
  services_.communityService.editCommunityCategory(sectionId_, categoryId, name, chatIds);
}

void ChatSectionController::deleteCommunityCategory(const std::string& categoryId) {
  services_.communityService.deleteCommunityCategory(sectionId_, categoryId);
}

void ChatSectionController::reorderCommunityCategories(const std::string& categoryId,
                                                       std::int64_t position) {
  services_.communityService.reorderCommunityCategories(sectionId_, categoryId, position);
}

// The category id stands before the chat id, here and in the service's parameters; both are
// strings and would swap unnoticed.
void ChatSectionController::reorderCommunityChat(const std::string& categoryId,
                                                 const std::string& chatId, std::int64_t position) {
  services_.communityService.reorderCommunityChat(sectionId_, categoryId, chatId, position);
}

void ChatSectionController::leaveCommunity() {
  services_.communityService.leaveCommunity(sectionId_);
}

void ChatSectionController::removeUserFromCommunity(const std::string& publicKey) {
  services_.communityService.removeUserFromCommunity(sectionId_, publicKey);
}

void ChatSectionController::banUserFromCommunity(const std::string& publicKey) {
  services_.communityService.banUserFromCommunity(sectionId_, publicKey);
}

void ChatSectionController::unbanUserFromCommunity(const std::string& publicKey) {
  services_.communityService.unbanUserFromCommunity(sectionId_, publicKey);
}

// Hands over the complete set of settings with the section id in front. There is no way to leave a
// field out, so a caller that changes one setting must pass the current values of the others.
void ChatSectionController::editCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tags, const std::string& logoJsonData, const std::string& bannerJsonData,
    bool historyArchiveSupportEnabled, bool pinMessageAllMembersEnabled) {
  services_.communityService.editCommunity(
      sectionId_, name, description, introMessage, outroMessage, access, color, tags, logoJsonData,
      bannerJsonData, historyArchiveSupportEnabled, pinMessageAllMembersEnabled);
}

std::string ChatSectionController::exportCommunity() {
  return services_.communityService.exportCommunity(sectionId_);
}

void ChatSectionController::setCommunityMuted(bool muted) {
  services_.communityService.setCommunityMuted(sectionId_, muted);
}

// The keys are passed on as JSON text without being parsed here, and the service's string result
// is returned unchanged for the caller to judge.
std::string ChatSectionController::inviteUsersToCommunity(const std::string& pubKeysJson,
                                                          const std::string& inviteMessage) {
  return services_.communityService.inviteUsersToCommunityById(sectionId_, pubKeysJson,
                                                               inviteMessage);
}

// ---- token permissions ---------------------------------------------------------------

void ChatSectionController::createOrEditCommunityTokenPermission(
    const std::string& communityId, const community::CommunityTokenPermissionDto& permission) {
  // One call serves creating and editing. The permission is not inspected here, so telling the two
  // apart is left to the service.
  services_.communityService.createOrEditCommunityTokenPermission(communityId, permission);
}

void ChatSectionController::deleteCommunityTokenPermission(const std::string& communityId,
                                                           const std::string& permissionId) {
  services_.communityService.deleteCommunityTokenPermission(communityId, permissionId);
}

std::vector<token::TokenDtoPtr> ChatSectionController::getTokenList() const {
  return services_.tokenService.getTokenList();
}

std::int64_t ChatSectionController::getTokenDecimals(const std::string& symbol) const {
  return services_.tokenService.getTokenDecimals(symbol);
}

// Builds a map from chain id to contract address. Example: the token service gives {1: "0xaa", 10:
// "0xbb"} and the community's own token of that symbol is on chain 10 at "0xcc"; the result is {1:
// "0xaa", 10: "0xcc"}. Were it on chain 5, the map would get a third entry instead.
std::map<std::int64_t, std::string> ChatSectionController::getContractAddressesForToken(
    const std::string& symbol) const {
  std::map<std::int64_t, std::string> addresses =
      services_.tokenService.getContractAddressesForToken(symbol);
  // The section's own community token of that symbol wins on its chain.
  const community_tokens::CommunityTokenDto own =
      services_.communityService.getCommunityTokenBySymbol(sectionId_, symbol);
  // A token without an address adds nothing, which keeps blank entries out of the map. The index
  // operator is needed for the precedence: it replaces an address already present for the chain,
  // where `emplace` or `insert` would keep the old one.
  if (!own.address.empty()) addresses[own.chainId] = own.address;
  return addresses;
}

// ---- requests to join ----------------------------------------------------------------

void ChatSectionController::requestToJoinCommunity(const std::string& communityId,
                                                   const std::string& ensName) {
  // Goes straight to the service and leaves the two pending fields alone, so it does not disturb a
  // join that is waiting for authentication.
  services_.communityService.asyncRequestToJoinCommunity(communityId, ensName, "");
}

// First half of a join that needs the user's password: it keeps the request in two fields, and
// requestToJoinCommunityAuthenticated completes it. There is one pair of fields, so one join can
// wait at a time and a second call replaces the first.
void ChatSectionController::authenticateToRequestToJoinCommunity(const std::string& communityId,
                                                                 const std::string& ensName) {
  // Stored before the authentication is asked for, since the second half gets nothing but the
  // password and must find the community and the name here.
  tmpRequestToJoinCommunityId_ = communityId;
  tmpRequestToJoinEnsName_ = ensName;
  authenticate();
}

// Asks for authentication through an event and returns at once; the password is no result of this
// call. The identifier in the payload names the requester, so that an answer can be matched to it.
void ChatSectionController::authenticate(const std::string& keyUid) {
  auto args = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
  args->uniqueIdentifier = std::string(kAuthenticationRequester);
  args->keyUid = keyUid;
  events_.emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, args);
}

// Second half of the join begun in authenticateToRequestToJoinCommunity, which must have filled
// the two fields before.
void ChatSectionController::requestToJoinCommunityAuthenticated(const std::string& password) {
  services_.communityService.asyncRequestToJoinCommunity(tmpRequestToJoinCommunityId_,
                                                         tmpRequestToJoinEnsName_, password);
  // Cleared only after the service call has been given them. Emptying them keeps a finished
  // request from being taken for a pending one later.
  tmpRequestToJoinCommunityId_.clear();
  tmpRequestToJoinEnsName_.clear();
}

}  // namespace velkor::chat_section
