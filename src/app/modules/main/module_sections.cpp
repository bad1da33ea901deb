// The section rows, the table of chat sections, the active section, which
// sections are switched on, and when the whole shell has loaded.
#include <iostream>
#include <utility>

#include "app/global/global_singleton.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/modules/main/module.h"
#include "app_service/common/types/online_duduve.h"
#include "app_service/service/contacts/service.h"

namespace velkor::main_module {
namespace {

using global::GlobalSingleton;
using shared_models::initItem;
using shared_models::MemberItemPtr;

}  // namespace

// Makes the row for one person from two controller lookups, the contact details and the online
// state. Ordinary, pending, declined and banned members are all built here, so a new column needs
// filling in one place. requestToJoinId is empty except for pending and declined requests, and the
// contact request and verification states start as None.
shared_models::MemberItemPtr Module::memberRow(const std::string& pubKey, MemberRole memberRole,
                                               std::string requestToJoinId) {
  const contacts::ContactDetails contact = controller_->getContactDetails(pubKey);
  const core::DuduveUpdateDto duduve = controller_->getDuduveForContactWithId(pubKey);
  return shared_models::initMemberItem(
      pubKey, contact.dto.displayName, contact.dto.name, contact.dto.ensVerified,
      contact.dto.localNickname, contact.dto.alias, contact.icon, contact.colorId,
      contact.colorHash, common::toOnlineDuduve(duduve.duduveType),
      contacts::isContact(contact.dto), contacts::isContactVerified(contact.dto), false, false,
      shared_models::UserContactRequestState::None, shared_models::UserVerificationState::None,
      shared_models::UserVerificationState::None, memberRole, false, std::move(requestToJoinId),
      false);
}

// Turns a channel group into a navigation row, for the personal chats as well as for communities.
// It does not look at a row already stored under the same id, so a caller replacing one must carry
// over what should survive, as communityEdited does.
SectionItem Module::createChannelGroupItem(const ChannelGroupDto& channelGroup) {
  const bool isCommunity = channelGroup.channelGroupType == chat::ChannelGroupType::community;
  // Stays default-constructed for the personal chats. The uses below are therefore guarded by
  // isCommunity, so that those defaults do not reach the row.
  CommunityDto details;
  std::vector<shared_models::CommunityTokenItem> tokenRows;
  if (isCommunity) {
    details = controller_->getCommunityById(channelGroup.id);
    for (const auto& token : controller_->getCommunityTokens(channelGroup.id)) {
      tokenRows.push_back(createTokenItem(token));
    }
  }
  // Asks the controller rather than the model, so the answer holds even when the row is not in the
  // model yet, as with a community that has just been joined.
  const bool active = getActiveSectionId() == channelGroup.id;
  std::vector<MemberItemPtr> memberRows;
  for (const chat::ChatMember& member : channelGroup.members) {
    memberRows.push_back(memberRow(member.id, member.role, {}));
  }
  std::vector<shared_models::PendingRequestItem> requestRows;
  std::vector<MemberItemPtr> pendingMemberRows;
  std::vector<MemberItemPtr> declinedMemberRows;
  if (isCommunity) {
    // Each pending request gives two rows: one for the request itself and one for the person. The
    // request id given to memberRow links the second back to the first.
    for (const auto& request : details.pendingRequestsToJoin) {
      requestRows.push_back(shared_models::PendingRequestItem::initItem(
          request.id, request.publicKey, request.chatId, request.communityId, request.state,
          request.our));
      pendingMemberRows.push_back(memberRow(request.publicKey, MemberRole::None, request.id));
    }
    // A declined request gives just the person's row; no PendingRequestItem is made for it.
    for (const auto& request : details.declinedRequestsToJoin) {
      declinedMemberRows.push_back(memberRow(request.publicKey, MemberRole::None, request.id));
    }
  }
  std::vector<MemberItemPtr> bannedRows;
  for (const std::string& pubKey : channelGroup.bannedMembersIds) {
    bannedRows.push_back(memberRow(pubKey, MemberRole::None, {}));
  }
  // The arguments are matched by position and many are neighbouring bools or strings, so a swapped
  // pair would still compile. The personal chats get fixed values, such as the name "Messages",
  // and count as joined and accessible. Three unread messages without a mention set the
  // notification flag with a count of 0, because the count is that of mentions.
  return initItem(
      channelGroup.id, isCommunity ? SectionType::Community : SectionType::Chat,
      isCommunity ? channelGroup.name : std::string("Messages"), channelGroup.memberRole,
      channelGroup.description, channelGroup.introMessage, channelGroup.outroMessage,
      channelGroup.images.thumbnail, channelGroup.images.banner,
      isCommunity ? std::string() : std::string("chat"), channelGroup.color,
      isCommunity ? details.tags : std::string(),
      channelGroup.unviewedMessagesCount > 0 || channelGroup.unviewedMentionsCount > 0,
      channelGroup.unviewedMentionsCount, active, true, isCommunity ? details.joined : true,
      isCommunity ? details.canJoin : true, isCommunity && details.spectated,
      channelGroup.canManageUsers, isCommunity ? details.canRequestAccess : true,
      isCommunity ? details.isMember : true, channelGroup.permissions.access,
      channelGroup.permissions.ensOnly, channelGroup.muted, memberRows, std::move(requestRows),
      isCommunity && details.settings.historyArchiveSupportEnabled,
      isCommunity && details.adminSettings.pinMessageAllMembersEnabled, bannedRows,
      pendingMemberRows, declinedMemberRows, channelGroup.encrypted, std::move(tokenRows));
}

// Asks the controller several times for each token, so a community with many tokens makes
// createChannelGroupItem correspondingly heavier.
shared_models::CommunityTokenItem Module::createTokenItem(
    const community_tokens::CommunityTokenDto& token) {
  const network::NetworkDtoPtr network = controller_->getNetwork(token.chainId);
  auto owners =
      controller_->getCommunityTokenOwners(token.communityId, token.chainId, token.address);
  std::string ownerName = controller_->getCommunityTokenOwnerName(token.chainId, token.address);
  // The controller is not asked about an infinite supply; the 0 is a filler there and does not
  // mean sold out, so it has to be read together with infiniteSupply.
  const std::int64_t remaining =
      token.infiniteSupply ? 0 : controller_->getRemainingSupply(token.chainId, token.address);
  return shared_models::initTokenItem(token, network, std::move(owners), std::move(ownerName),
                                      remaining);
}

// The pointer is borrowed from the table. It goes stale once the section is taken out or replaced,
// so look it up again instead of keeping it. An unknown id gives null.
ChatSectionModule* Module::chatSectionModule(const std::string& sectionId) const {
  for (const auto& entry : channelGroupModules_) {
    if (entry.first == sectionId) return entry.second.get();
  }
  return nullptr;
}

// Copies the ids so that a caller can go through them while sections are added or removed. An id
// may lose its module in the meantime, hence the null test after each lookup.
std::vector<std::string> Module::channelGroupIds() const {
  std::vector<std::string> ids;
  ids.reserve(channelGroupModules_.size());
  for (const auto& entry : channelGroupModules_) ids.push_back(entry.first);
  return ids;
}

// Hands ownership to the caller without disposing of the module: the caller must pass it to
// releaseChatSection when done. An unknown id gives null.
std::unique_ptr<ChatSectionModule> Module::takeChatSection(const std::string& sectionId) {
  for (auto it = channelGroupModules_.begin(); it != channelGroupModules_.end(); ++it) {
    if (it->first != sectionId) continue;
    std::unique_ptr<ChatSectionModule> module = std::move(it->second);
    channelGroupModules_.erase(it);
    return module;
  }
  return nullptr;
}

// Keeps one module for each id and takes ownership of the new one. A replacement stays at its old
// place in the table, and a new id goes to the end. The module must not be null, since
// checkIfModuleDidLoad and rebuildChatSearchModel use the entries without a test.
void Module::storeChatSection(const std::string& sectionId,
                              std::unique_ptr<ChatSectionModule> module) {
  for (auto& entry : channelGroupModules_) {
    if (entry.first != sectionId) continue;
    // The one it replaces is released, not left behind with its handlers.
    releaseChatSection(std::exchange(entry.second, std::move(module)));
    return;
  }
  channelGroupModules_.emplace_back(sectionId, std::move(module));
}

// Takes the module by value, so it is destroyed when this call ends, after dispose has had its
// turn. Letting the pointer go elsewhere would skip dispose.
void Module::releaseChatSection(std::unique_ptr<ChatSectionModule> module) {
  if (module != nullptr) module->dispose();
}

ChatSectionModule* Module::getChatSectionModule() const {
  return chatSectionModule(personalSectionId());
}

// Only tells the controller which section is wanted; the model, the view and the chat modules are
// changed in activeSectionSet. An empty item, which is what a failed lookup gives, is logged and
// leaves the present section active.
void Module::setActiveSection(const SectionItem& item, bool skipSavingInSettings) {
  if (item.isEmpty()) {
    std::cout << "section is empty and cannot be made as active one" << std::endl;
    return;
  }
  controller_->setActiveSection(item.id(), skipSavingInSettings);
}

void Module::setActiveSectionById(const std::string& sectionId) {
  setActiveSection(view_->model().getItemById(sectionId), false);
}

void Module::activeSectionSet(const std::string& sectionId) {
  // Repeating the shown section has no effect. For the same reason a chat module replaced while
  // its section is on display is not told from here, and communityJoined has to tell it.
  if (view_->activeSection().getId() == sectionId) return;
  const SectionItem item = view_->model().getItemById(sectionId);
  if (item.isEmpty()) {
    std::cout << "main-module, incorrect section id: " << sectionId << std::endl;
    return;
  }
  // These two modules are called only when their section is opened. They come before the model and
  // the view change over.
  if (sectionId == kCommunitiesPortalSectionId) {
    communitiesModule_->onActivated();
  } else if (sectionId == kBrowserSectionId) {
    browserSectionModule_->onActivated();
  }
  view_->model().setActiveSection(sectionId);
  view_->activeSectionSet(item);
  // The chat modules are told last, when the model and the view have been given the new section.
  notifySubModulesAboutChange(sectionId);
}

// Each chat module is told, not just the one opened, so the one being left can react as well.
// Looking each id up afresh allows for a module that goes away during the round.
void Module::notifySubModulesAboutChange(const std::string& sectionId) {
  for (const std::string& id : channelGroupIds()) {
    if (ChatSectionModule* module = chatSectionModule(id); module != nullptr) {
      module->onActiveSectionChange(sectionId);
    }
  }
}

std::string Module::getActiveSectionId() { return controller_->getActiveSectionId(); }

// The fallback when the shown section disappears. A missing personal row is passed over quietly
// here, where setActiveSection would log it.
void Module::showPersonalChats() {
  const SectionItem personal = view_->model().getItemById(personalSectionId());
  if (!personal.isEmpty()) setActiveSection(personal, false);
}

void Module::setSectionAvailability(SectionType sectionType, bool available) {
  if (available) {
    view_->model().enableSection(sectionType);
  } else {
    view_->model().disableSection(sectionType);
  }
}

// Flips the stored setting for the browser or node section, so a stored false makes the section
// available and saves true. Any other type returns before anything is changed. The model and the
// setting are changed together, or the choice would be lost or not shown.
void Module::toggleSection(SectionType sectionType) {
  global::LocalAccountSensitiveSettings& settings =
      GlobalSingleton::localAccountSensitiveSettings();
  bool enabled = false;
  if (sectionType == SectionType::Browser) {
    enabled = !settings.getIsBrowserEnabled();
    setSectionAvailability(sectionType, enabled);
    settings.setIsBrowserEnabled(enabled);
  } else if (sectionType == SectionType::NodeManagement) {
    enabled = !settings.getNodeManagementEnabled();
    setSectionAvailability(sectionType, enabled);
    settings.setNodeManagementEnabled(enabled);
  } else {
    return;
  }
  // A section switched off while shown gives way to the chats.
  if (!enabled && view_->model().getItemBySectionType(sectionType).id() == getActiveSectionId()) {
    showPersonalChats();
  }
}

void Module::setCurrentUserDuduve(common::DuduveType duduve) {
  controller_->setCurrentUserDuduve(duduve);
}

// Meant to be called again whenever a part finishes loading: it returns at the first part not
// ready yet, and the call that finds none waiting reports the shell as loaded. The chat sections
// all count, so a single slow community holds the report back.
void Module::checkIfModuleDidLoad() {
  // Once the report is out, a community joined later with an unloaded module does not take it back
  // or cause another.
  if (moduleLoaded_) return;
  for (const auto& entry : channelGroupModules_) {
    if (!entry.second->isLoaded()) return;
  }
  if (!walletSectionModule_->isLoaded() || !browserSectionModule_->isLoaded() ||
      !nodeSectionModule_->isLoaded()) {
    return;
  }
  if (!profileSectionModule_->isLoaded()) return;
  if (!stickersModule_->isLoaded()) return;
  if (!activityCenterModule_->isLoaded()) return;
  if (!communitiesModule_->isLoaded()) return;
  if (!appSearchModule_->isLoaded()) return;
  if (!networkConnectionModule_->isLoaded()) return;
  // Set before the delegate is told, so a call that comes back here from mainDidLoad returns at
  // the top and does not report twice.
  moduleLoaded_ = true;
  delegate_.mainDidLoad();
}

// An empty variant means the personal section is not in the table, so the caller has to allow for
// that.
qml::QVariant Module::getChatSectionModuleAsVariant() {
  ChatSectionModule* module = getChatSectionModule();
  return module != nullptr ? module->getModuleAsVariant() : qml::QVariant();
}

// Finds any chat section by id, the personal one included. An unknown id is logged and gives an
// empty variant.
qml::QVariant Module::getCommunitySectionModule(const std::string& communityId) {
  if (ChatSectionModule* module = chatSectionModule(communityId); module != nullptr) {
    return module->getModuleAsVariant();
  }
  std::cout << "main-module, unexisting community key: " << communityId << std::endl;
  return {};
}

}  // namespace velkor::main_module
