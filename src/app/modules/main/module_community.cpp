// What the shell makes of community, contact and community-token events, and
// the contact details and badges it answers for.
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/global/global_events.h"
#include "app/global/global_singleton.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/modules/main/chat_search_item.h"
#include "app/modules/main/chat_section/item.h"
#include "app/modules/main/chat_section/model.h"
#include "app/modules/main/module.h"
#include "app/modules/shared_models/color_hash_model.h"
#include "app_service/common/types/online_duduve.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/service.h"

namespace velkor::main_module {
namespace {

using global::GlobalSingleton;

}  // namespace

// Also runs for a community that already has a section, such as one that was only previewed:
// storeChatSection then swaps the module and the existing row is edited. The order matters. The
// module is stored and loaded before the row is shown, and the row must be in the model before it
// can be made active, because activeSectionSet turns away an id it finds no row for.
void Module::communityJoined(const CommunityDto& community, const SectionBuildingServices& services,
                             bool setActive) {
  // Has to be read before storeChatSection grows the table. A size of 1 stands for the personal
  // section alone; read after the store, a first community would give 2 and be missed.
  const bool firstCommunity = channelGroupModules_.size() == 1;
  const ChannelGroupDto channelGroup = community::toChannelGroupDto(community);
  storeChatSection(community.id,
                   std::make_unique<ChatSectionModule>(*this, services, community.id, true));
  if (ChatSectionModule* module = chatSectionModule(community.id); module != nullptr) {
    module->load(channelGroup);
    // A module replacing the shown section's (a preview turned member, a
    // community heard again) is the shown one too: its chats open.
    module->onActiveSectionChange(getActiveSectionId());
  }
  const SectionItem row = createChannelGroupItem(channelGroup);
  shared_models::SectionModel& model = view_->model();
  if (model.isItemExist(row.id())) {
    // Joined after spectating: the row takes the new standing.
    view_->editItem(row);
  } else if (firstCommunity) {
    // The first community goes straight after the personal chats: with the personal row at index 0
    // its position is 1. Later ones are added without a position.
    model.addItem(row, model.getItemIndex(personalSectionId()) + 1);
  } else {
    model.addItem(row);
  }
  if (setActive) {
    setActiveSection(row, false);
    // A community can arrive without chats, and front() on an empty list is undefined behaviour,
    // so the section is then made active with no chat opened in it.
    if (!channelGroup.chats.empty()) {
      // Looked up again because making the section active runs other code in between; a pointer
      // kept from before would dangle if the module had been replaced.
      if (ChatSectionModule* module = chatSectionModule(community.id); module != nullptr) {
        module->makeChatWithIdActive(channelGroup.chats.front().id);
      }
    }
  }
}

void Module::communityIntroduced(const CommunityDto& community) {
  // The owner wrote the intro; it greets the others.
  if (community.introMessage.empty() || community.memberRole == MemberRole::Owner) return;
  view_->emitCommunityIntroduced(community.id, community.name, community.introMessage);
}

// The module leaves the table first but stays alive until the last line. While the personal chats
// are brought up, notifySubModulesAboutChange no longer finds the leaving section, yet the object
// still exists for anything that refers to it. An id without a section is logged and changes
// nothing, so a second leave event for the same community stops there.
void Module::communityLeft(const std::string& communityId) {
  std::unique_ptr<ChatSectionModule> module = takeChatSection(communityId);
  if (module == nullptr) {
    std::cout << "main-module, unexisting community key to leave: " << communityId << std::endl;
    return;
  }
  view_->model().removeItem(communityId);
  GlobalSingleton::localAccountSensitiveSettings().removeSectionChatRecord(communityId);
  // Compared with the controller's id, since the model has just lost the row. Without the switch
  // the active id would go on naming a section that has no row.
  if (controller_->getActiveSectionId() == communityId) showPersonalChats();
  releaseChatSection(std::move(module));
}

// Builds a complete new row from the edited community, then corrects what createChannelGroupItem
// cannot take from the stored row. The unread figures come from the controller, the active and
// enabled marks from the row being replaced.
void Module::communityEdited(const CommunityDto& community) {
  SectionItem row = createChannelGroupItem(community::toChannelGroupDto(community));
  const auto [unviewedMessages, unviewedMentions] =
      controller_->sectionUnreadMessagesAndMentionsCount(row.id());
  // The flag follows messages and the number follows mentions: 5 unread messages with 2 mentions
  // set the flag and a count of 2, while 5 messages without a mention set the flag and a count of
  // 0.
  row.setHasNotification(unviewedMessages > 0);
  row.setNotificationsCount(unviewedMentions);
  // The stored row keeps its place in the navigation: active and shown.
  const SectionItem current = view_->model().getItemById(row.id());
  // An empty item means the model holds no row under this id; the marks chosen by
  // createChannelGroupItem then stay as they are.
  if (!current.isEmpty()) {
    row.setActive(current.active());
    row.setEnabled(current.enabled());
  }
  view_->editItem(row);
}

void Module::onCommunityMuted(const std::string& communityId, bool muted) {
  view_->model().setMuted(communityId, muted);
}

// The notification needs readable names, so the requester's key and the community id are each
// resolved through the controller. A display name of Ann and a community called Chess give "Ann
// asks to join Chess".
void Module::newCommunityMembershipRequestReceived(
    const CommunityMembershipRequestDto& communityRequest) {
  const auto [displayName, thumbnail, large] =
      controller_->getContactNameAndImage(communityRequest.publicKey);
  const CommunityDto community = controller_->getCommunityById(communityRequest.communityId);
  GlobalSingleton::globalEvents().newCommunityMembershipRequestNotification(
      "New membership request", displayName + " asks to join " + community.name, community.id);
}

// Shared by the four handlers below: one turns the loading state of a member's request on, the
// three outcomes turn it off. A community without a row is skipped, so an answer that arrives
// after the community was left does nothing.
void Module::updateRequestLoading(const std::string& communityId, const std::string& memberKey,
                                  bool loading) {
  SectionItem row = view_->model().getItemById(communityId);
  if (row.isEmpty()) return;
  row.updatePendingRequestLoadingState(memberKey, loading);
}

void Module::onAcceptRequestToJoinLoading(const std::string& communityId,
                                          const std::string& pubKey) {
  updateRequestLoading(communityId, pubKey, true);
}

// A failure has to clear the loading state just as a success does, or the request would go on
// looking busy. The error text is not used here.
void Module::onAcceptRequestToJoinFailed(const std::string& communityId, const std::string& pubKey,
                                         const std::string&) {
  updateRequestLoading(communityId, pubKey, false);
}

void Module::onAcceptRequestToJoinFailedNoPermission(const std::string& communityId,
                                                     const std::string& pubKey,
                                                     const std::string&) {
  updateRequestLoading(communityId, pubKey, false);
}

// Ends the loading state and nothing more: the accepted request is not taken out of the row's
// pending list here.
void Module::onAcceptRequestToJoinSuccess(const std::string& communityId, const std::string& pubKey,
                                          const std::string&) {
  updateRequestLoading(communityId, pubKey, false);
}

// The row is tested before createTokenItem, which asks the controller for the network, the owners,
// the owner name and the supply. For an unknown community none of those lookups are made.
void Module::onCommunityTokenDeployed(const community_tokens::CommunityTokenDto& communityToken) {
  SectionItem row = view_->model().getItemById(communityToken.communityId);
  if (row.isEmpty()) return;
  row.appendCommunityToken(createTokenItem(communityToken));
}

void Module::onCommunityTokenOwnersFetched(
    const std::string& communityId, std::int64_t chainId, const std::string& contractAddress,
    const std::vector<collectible::CollectibleOwnerPtr>& owners) {
  SectionItem row = view_->model().getItemById(communityId);
  if (row.isEmpty()) return;
  // Chain and contract address identify the token together, because the same address can exist on
  // more than one chain.
  row.setCommunityTokenOwners(chainId, contractAddress, owners);
}

void Module::onCommunityTokenDeployStateChanged(const std::string& communityId,
                                                std::int64_t chainId,
                                                const std::string& contractAddress,
                                                codecs::DeployState deployState) {
  SectionItem row = view_->model().getItemById(communityId);
  if (row.isEmpty()) return;
  row.updateCommunityTokenDeployState(chainId, contractAddress, deployState);
  // The row was built when the deployment was sent, before the contract could
  // answer: what is left to mint reads only now that it stands.
  if (deployState != codecs::DeployState::Deployed || !row.communityTokens()) return;
  // The loop ends at the first match, so it does not go on walking a list whose entry has just
  // been updated through the row. No match leaves the supply alone.
  for (const auto& item : row.communityTokens()->items()) {
    if (item.tokenDto.chainId != chainId || item.tokenDto.address != contractAddress) continue;
    // An infinite supply has no remainder to read. This agrees with createTokenItem, which uses 0
    // for such a token without asking the controller.
    if (!item.tokenDto.infiniteSupply) {
      row.updateCommunityRemainingSupply(chainId, contractAddress,
                                         controller_->getRemainingSupply(chainId, contractAddress));
    }
    return;
  }
}

// Both figures come with the event, so the controller is not asked as it is after a deployment.
// They belong together: minting 50 more on a supply of 100 with 20 left arrives as 150 and 70, and
// writing just one of them would leave the row contradicting itself.
void Module::onCommunityTokenSupplyChanged(const std::string& communityId, std::int64_t chainId,
                                           const std::string& contractAddress, std::int64_t supply,
                                           std::int64_t remainingSupply) {
  SectionItem row = view_->model().getItemById(communityId);
  if (row.isEmpty()) return;
  row.updateCommunityTokenSupply(chainId, contractAddress, supply);
  row.updateCommunityRemainingSupply(chainId, contractAddress, remainingSupply);
}

// The event brings a key and no details, so the contact is read anew and its names, icon and trust
// flags are handed over in one call to the section on display.
void Module::contactUpdated(const std::string& publicKey) {
  const contacts::ContactDetails contact = controller_->getContactDetails(publicKey);
  view_->activeSection().updateMember(
      publicKey, contact.dto.displayName, contact.dto.name, contact.dto.ensVerified,
      contact.dto.localNickname, contact.dto.alias, contact.icon, contacts::isContact(contact.dto),
      contacts::isContactVerified(contact.dto), contacts::isContactUntrustworthy(contact.dto));
}

void Module::contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& duduveUpdates) {
  for (const core::DuduveUpdateDto& update : duduveUpdates) {
    // Uses the same toOnlineDuduve conversion as memberRow, so a member carries the same kind of
    // value whether the row was just built or updated later.
    view_->activeSection().setOnlineDuduveForMember(update.publicKey,
                                                    common::toOnlineDuduve(update.duduveType));
  }
}

// Returns the contact as the text of one flat JSON object. ordered_json keeps the keys in the
// order written, where plain json would sort them. The key names are a contract with the reader of
// the text: renaming one breaks that reader without a compile error.
std::string Module::getContactDetailsAsJson(const std::string& publicKey,
                                            bool getVerificationRequest) {
  const contacts::ContactsDto contact = controller_->getContact(publicKey);
  // The request is looked up only when the caller asks for it. The field is present either way, so
  // a 0 in the result does not prove that a lookup took place.
  const std::int64_t incoming =
      getVerificationRequest
          ? static_cast<std::int64_t>(getVerificationRequestFrom(publicKey).duduve)
          : 0;
  // The braced list becomes an object because each element is a pair that starts with a string;
  // one element breaking that pattern would turn the whole value into an array. Enums are cast to
  // plain integers. socialLinks is dumped on its own first, so it ends up as a string holding JSON
  // and needs a second parse.
  const nlohmann::ordered_json json = {
      {"displayName", contact.displayName},
      {"displayIcon", contact.image.thumbnail},
      {"publicKey", contact.id},
      {"name", contact.name},
      {"ensVerified", contact.ensVerified},
      {"alias", contact.alias},
      {"lastUpdated", contact.lastUpdated},
      {"lastUpdatedLocally", contact.lastUpdatedLocally},
      {"localNickname", contact.localNickname},
      {"thumbnailImage", contact.image.thumbnail},
      {"largeImage", contact.image.large},
      {"isContact", contacts::isContact(contact)},
      {"isBlocked", contact.blocked},
      {"requestReceived", contact.hasAddedUs},
      {"isAdded", contact.added},
      {"isSyncing", contact.isSyncing},
      {"removed", contact.removed},
      {"trustDuduve", static_cast<std::int64_t>(contact.trustDuduve)},
      {"contactRequestState", static_cast<std::int64_t>(contact.contactRequestState)},
      {"verificationDuduve", static_cast<std::int64_t>(contact.verificationDuduve)},
      {"incomingVerificationDuduve", incoming},
      {"hasAddedUs", contact.hasAddedUs},
      {"socialLinks", common::toJsonNode(contact.socialLinks).dump()},
      {"bio", contact.bio}};
  // An indent of -1 gives compact output on one line. The replace handler writes U+FFFD for bytes
  // that are not valid UTF-8, where the default handler would throw.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Module::isEnsVerified(const std::string& publicKey) {
  return controller_->getContact(publicKey).ensVerified;
}

contacts::VerificationRequest Module::getVerificationRequestFrom(const std::string& publicKey) {
  return controller_->getVerificationRequestFrom(publicKey);
}

// The flag is recomputed, not simply cleared, so whatever else
// calculateProfileSectionHasNotification takes into account is kept. The count is 0 in both cases.
void Module::mnemonicBackedUp() {
  view_->model().updateNotifications(kProfileSettingsSectionId,
                                     calculateProfileSectionHasNotification(), 0);
}

void Module::onNotificationsUpdated(const std::string& sectionId, bool sectionHasUnreadMessages,
                                    std::int64_t sectionNotificationCount) {
  view_->model().updateNotifications(sectionId, sectionHasUnreadMessages, sectionNotificationCount);
}

void Module::meMentionedCountChanged(std::int64_t allMentions) {
  // The signal takes an int while the count has 64 bits. Clamping first keeps the cast from
  // changing the value: 3000000000 becomes 2147483647, and -1 becomes 0.
  GlobalSingleton::globalEvents().meMentionedIconBadgeNotification(
      static_cast<int>(std::clamp<std::int64_t>(allMentions, 0, INT32_MAX)));
}

void Module::onActiveChatChange(const std::string& sectionId, const std::string& chatId) {
  appSearchModule_->onActiveChatChange(sectionId, chatId);
}

void Module::onChatLeft(const std::string& chatId) {
  appSearchModule_->updateSearchLocationIfPointToChatWithId(chatId);
}

void Module::onDeactivateChatLoader(const std::string& sectionId, const std::string& chatId) {
  if (sectionId.empty()) return;
  // The section may have been left by the time this is called; an unknown id is passed over
  // without a log entry.
  if (ChatSectionModule* module = chatSectionModule(sectionId); module != nullptr) {
    module->onDeactivateChatLoader(chatId);
  }
}

void Module::switchTo(const std::string& sectionId, const std::string& chatId) {
  controller_->switchTo(sectionId, chatId, "");
}

// Collects the chats of the personal section and of the communities into a local list and hands it
// over in one step, so the view's model is not filled row by row.
void Module::rebuildChatSearchModel() {
  std::vector<ChatSearchItemPtr> items;
  for (const auto& [sectionId, module] : channelGroupModules_) {
    // A section builds its list when first shown; one not shown yet would
    // leave its chats out of the search.
    module->loadChatListIfNeeded();
    const std::string sectionName = view_->model().getItemById(sectionId).name();
    for (const auto& row : module->chatsModel().items()) {
      items.push_back(ChatSearchItem::initItem(row->id(), row->name(), row->color(), row->colorId(),
                                               row->icon(), row->colorHash()->toJson(), sectionId,
                                               sectionName, row->type()));
    }
  }
  view_->chatSearchModel().setItems(std::move(items));
}

qml::QVariant Module::getAppSearchModule() { return appSearchModule_->getModuleAsVariant(); }

}  // namespace velkor::main_module
