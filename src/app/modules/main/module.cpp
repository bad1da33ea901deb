#include "app/modules/main/module.h"

#include <algorithm>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/core/custom_urls/urls_manager.h"
#include "app/global/global_events.h"
#include "app/global/global_singleton.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/user_profile.h"
#include "app/modules/main/wallet_section/module.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app_service/common/types/online_duduve.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/service.h"
#include "constants/process_values.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::main_module {
namespace {

using global::GlobalSingleton;
using shared_models::initItem;
using shared_models::MemberItemPtr;

constexpr std::string_view kVelkorUrlDisplayUserProfile = "VelkorUrlDisplayUserProfile";
constexpr std::int64_t kToastDurationInMs = 5000;
constexpr std::size_t kCommunityIdLength = 68;

std::string personalSectionId() { return GlobalSingleton::userProfile().getPubKey(); }

// A fixed section: owned by the user, no community values, six empty models.
SectionItem fixedSection(std::string_view id, SectionType type, std::string name, std::string icon,
                         bool enabled, bool hasNotification) {
  return initItem(std::string(id), type, std::move(name), MemberRole::Owner, {}, {}, {}, {}, {},
                  std::move(icon), {}, {}, hasNotification, 0, false, enabled, false, false, false,
                  false, false, false, 0, false, false, {}, {}, false, false, {}, {}, {}, false,
                  {});
}

// "0x" and 66 hex digits: the community id at the head of a channel's chat id.
bool isCommunityId(std::string_view text) {
  if (text.size() != kCommunityIdLength || text.substr(0, 2) != "0x") return false;
  return std::all_of(text.begin() + 2, text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

Module::Module(DelegateInterface& delegate, const MainModuleServices& services)
    : delegate_(delegate), services_(services) {
  view_ = View::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<Controller>(
      *this, ControllerServices{
                 services.events, services.settingsService, services.nodeConfigurationService,
                 services.accountsService, services.chatService, services.communityService,
                 services.contactsService, services.messageService, services.gifService,
                 services.privacyService, services.mailserversService, services.nodeService,
                 services.communityTokensService, services.walletAccountService,
                 services.tokenService, services.networkService, services.collectibleService});
  channelGroupModules_.reserve(32);
  walletSectionModule_ = std::make_unique<wallet_section::WalletSectionModule>(
      *this, services.events,
      wallet_section::WalletSectionServices{
          services.tokenService, services.currencyService, services.transactionService,
          services.collectibleService, services.walletAccountService, services.settingsService,
          services.savedAddressService, services.networkService, services.accountsService,
          services.mondrelService, services.nodeService, services.networkConnectionService});
  browserSectionModule_ = std::make_unique<browser_section::BrowserSectionModule>(
      *this, browser_section::BrowserSectionServices{
                 services.events, services.bookmarkService, services.settingsService,
                 services.networkService, services.dappPermissionsService, services.providerService,
                 services.walletAccountService, services.tokenService, services.currencyService});
  profileSectionModule_ = std::make_unique<profile_section::ProfileSectionModule>(
      *this, profile_section::ProfileSectionServices{services.events,
                                                     services.settingsService,
                                                     services.profileService,
                                                     services.contactsService,
                                                     services.aboutService,
                                                     services.languageService,
                                                     services.privacyService,
                                                     services.chatService,
                                                     services.generalService,
                                                     services.keychainService,
                                                     services.communityService,
                                                     services.walletAccountService,
                                                     services.networkService,
                                                     services.ensService,
                                                     services.tokenService,
                                                     services.nodeConfigurationService,
                                                     services.mailserversService,
                                                     services.mondrelService,
                                                     services.accountsService,
                                                     services.devicesService});
  stickersModule_ = std::make_unique<stickers_module::StickersModule>(
      *this, services.events, services.stickersService, services.settingsService,
      services.walletAccountService, services.networkService, services.tokenService);
  activityCenterModule_ = std::make_unique<activity_center::ActivityCenterModule>(
      *this, services.events, services.activityCenterService, services.contactsService,
      services.messageService, services.chatService, services.communityService);
  communitiesModule_ = std::make_unique<communities::CommunitiesModule>(
      *this, services.events, services.communityService, services.contactsService,
      services.tokenService, services.communityTokensService, services.transactionService,
      services.networkService);
  appSearchModule_ = std::make_unique<app_search::AppSearchModule>(
      *this, services.events, services.contactsService, services.chatService,
      services.communityService, services.messageService);
  nodeSectionModule_ = std::make_unique<node_section::NodeSectionModule>(
      *this, services.events, services.settingsService, services.nodeService,
      services.nodeConfigurationService);
  networkConnectionModule_ = std::make_unique<network_connection_module::NetworkConnectionModule>(
      *this, services.events, services.networkConnectionService, services.nodeService);
}

Module::~Module() { dispose(); }

// ---- construction, load, teardown -------------------------------------------

void Module::load() {
  if (loaded_ || disposed_) return;
  loaded_ = true;
  GlobalSingleton::engine().setRootContextProperty("mainModule", viewVariant_);
  controller_->init();
  view_->load();

  std::string savedId = GlobalSingleton::localAccountSensitiveSettings().getActiveSection();
  if (savedId.empty()) savedId = personalSectionId();

  const global::LocalAccountSensitiveSettings& accountSettings =
      GlobalSingleton::localAccountSensitiveSettings();
  const SectionItem fixed[] = {
      fixedSection(kCommunitiesPortalSectionId, SectionType::CommunitiesPortal,
                   "Communities Portal", "communities", true, false),
      fixedSection(kWalletSectionId, SectionType::Wallet, "Wallet", "wallet",
                   constants::walletEnabled(), false),
      fixedSection(kBrowserSectionId, SectionType::Browser, "Browser", "browser",
                   accountSettings.getIsBrowserEnabled(), false),
      fixedSection(kNodeManagementSectionId, SectionType::NodeManagement, "Node Management", "node",
                   accountSettings.getNodeManagementEnabled(), false),
      fixedSection(kProfileSettingsSectionId, SectionType::ProfileSettings, "Settings", "settings",
                   true, calculateProfileSectionHasNotification())};
  SectionItem candidate;
  for (const SectionItem& item : fixed) {
    view_->model().addItem(item);
    if (item.id() == savedId) candidate = item;
  }

  browserSectionModule_->load();
  profileSectionModule_->load();
  stickersModule_->load();
  activityCenterModule_->load();
  communitiesModule_->load();
  appSearchModule_->load();
  nodeSectionModule_->load();
  walletSectionModule_->load();
  networkConnectionModule_->load();

  // A section switched off since it was saved gives way to the chats too.
  if (candidate.isEmpty() || candidate.sectionType() == SectionType::ProfileSettings ||
      !candidate.enabled()) {
    SectionItem loading =
        initItem(std::string(kLoadingSectionId), SectionType::LoadingSection, {}, MemberRole::Owner,
                 {}, {}, {}, {}, {}, {}, {}, {}, false, 0, false, true, false, false, false, false,
                 false, false, 0, false, false, {}, {}, false, false, {}, {}, {}, false, {});
    view_->model().addItem(loading);
    setActiveSection(loading, true);
  } else {
    setActiveSection(candidate, false);
  }
}

void Module::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  profileSectionModule_->dispose();
  stickersModule_->dispose();
  activityCenterModule_->dispose();
  communitiesModule_->dispose();
  for (auto& entry : channelGroupModules_) entry.second->dispose();
  channelGroupModules_.clear();
  walletSectionModule_->dispose();
  browserSectionModule_->dispose();
  appSearchModule_->dispose();
  nodeSectionModule_->dispose();
  if (mondrelSharedModule_ != nullptr) {
    mondrelSharedModule_->dispose();
    mondrelSharedModule_.reset();
  }
  if (mondrelSharedModuleMondrelSyncPurpose_ != nullptr) {
    mondrelSharedModuleMondrelSyncPurpose_->dispose();
    mondrelSharedModuleMondrelSyncPurpose_.reset();
  }
  networkConnectionModule_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

bool Module::calculateProfileSectionHasNotification() { return !controller_->isMnemonicBackedUp(); }

void Module::onChannelGroupsLoaded(const std::vector<ChannelGroupDto>& channelGroups,
                                   const SectionBuildingServices& services) {
  chatsLoaded_ = true;
  if (!communityDataLoaded_) return;
  std::string savedId = GlobalSingleton::localAccountSensitiveSettings().getActiveSection();
  if (savedId.empty()) savedId = personalSectionId();

  SectionItem candidate;
  for (const ChannelGroupDto& channelGroup : channelGroups) {
    const bool isCommunity = channelGroup.channelGroupType == chat::ChannelGroupType::community;
    storeChatSection(channelGroup.id, std::make_unique<ChatSectionModule>(
                                          *this, services, channelGroup.id, isCommunity));
    const SectionItem row = createChannelGroupItem(channelGroup);
    view_->model().addItem(row);
    if (row.id() == savedId) candidate = row;
    if (ChatSectionModule* module = chatSectionModule(channelGroup.id); module != nullptr) {
      module->load(channelGroup);
    }
  }
  if (!candidate.isEmpty()) {
    setActiveSection(candidate, false);
  } else if (!view_->model().isItemExist(controller_->getActiveSectionId()) ||
             controller_->getActiveSectionId() == kLoadingSectionId) {
    // The saved section is gone (a community left meanwhile): the chats.
    view_->model().removeItem(kLoadingSectionId);
    showPersonalChats();
  }
  view_->model().removeItem(kLoadingSectionId);
  view_->sectionsLoaded();
}

void Module::onCommunityDataLoaded(const SectionBuildingServices& services) {
  communityDataLoaded_ = true;
  if (chatsLoaded_) onChannelGroupsLoaded(controller_->getChannelGroups(), services);
}

void Module::onChatsLoadingFailed() { view_->chatsLoadingFailed(); }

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

SectionItem Module::createChannelGroupItem(const ChannelGroupDto& channelGroup) {
  const bool isCommunity = channelGroup.channelGroupType == chat::ChannelGroupType::community;
  CommunityDto details;
  std::vector<communities::CommunityTokenItem> tokenRows;
  if (isCommunity) {
    details = controller_->getCommunityById(channelGroup.id);
    for (const auto& token : controller_->getCommunityTokens(channelGroup.id)) {
      tokenRows.push_back(createTokenItem(token));
    }
  }
  const bool active = getActiveSectionId() == channelGroup.id;
  std::vector<MemberItemPtr> memberRows;
  for (const chat::ChatMember& member : channelGroup.members) {
    memberRows.push_back(memberRow(member.id, member.role, {}));
  }
  std::vector<communities::PendingRequestItem> requestRows;
  std::vector<MemberItemPtr> pendingMemberRows;
  std::vector<MemberItemPtr> declinedMemberRows;
  if (isCommunity) {
    for (const auto& request : details.pendingRequestsToJoin) {
      requestRows.push_back(communities::initPendingRequestItem(request.id, request.publicKey,
                                                                request.chatId, request.communityId,
                                                                request.state, request.our));
      pendingMemberRows.push_back(memberRow(request.publicKey, MemberRole::None, request.id));
    }
    for (const auto& request : details.declinedRequestsToJoin) {
      declinedMemberRows.push_back(memberRow(request.publicKey, MemberRole::None, request.id));
    }
  }
  std::vector<MemberItemPtr> bannedRows;
  for (const std::string& pubKey : channelGroup.bannedMembersIds) {
    bannedRows.push_back(memberRow(pubKey, MemberRole::None, {}));
  }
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

communities::CommunityTokenItem Module::createTokenItem(
    const community_tokens::CommunityTokenDto& token) {
  const network::NetworkDtoPtr network = controller_->getNetwork(token.chainId);
  auto owners =
      controller_->getCommunityTokenOwners(token.communityId, token.chainId, token.address);
  std::string ownerName = controller_->getCommunityTokenOwnerName(token.chainId, token.address);
  const std::int64_t remaining =
      token.infiniteSupply ? 0 : controller_->getRemainingSupply(token.chainId, token.address);
  return communities::initTokenItem(token, network, std::move(owners), std::move(ownerName),
                                    remaining);
}

// ---- chat section table -------------------------------------------------------

ChatSectionModule* Module::chatSectionModule(const std::string& sectionId) const {
  for (const auto& entry : channelGroupModules_) {
    if (entry.first == sectionId) return entry.second.get();
  }
  return nullptr;
}

std::vector<std::string> Module::channelGroupIds() const {
  std::vector<std::string> ids;
  ids.reserve(channelGroupModules_.size());
  for (const auto& entry : channelGroupModules_) ids.push_back(entry.first);
  return ids;
}

std::unique_ptr<ChatSectionModule> Module::takeChatSection(const std::string& sectionId) {
  for (auto it = channelGroupModules_.begin(); it != channelGroupModules_.end(); ++it) {
    if (it->first != sectionId) continue;
    std::unique_ptr<ChatSectionModule> module = std::move(it->second);
    channelGroupModules_.erase(it);
    return module;
  }
  return nullptr;
}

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

void Module::releaseChatSection(std::unique_ptr<ChatSectionModule> module) {
  if (module != nullptr) module->dispose();
}

ChatSectionModule* Module::getChatSectionModule() const {
  return chatSectionModule(personalSectionId());
}

// ---- active section, availability, completion ---------------------------------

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
  if (view_->activeSection().getId() == sectionId) return;
  const SectionItem item = view_->model().getItemById(sectionId);
  if (item.isEmpty()) {
    std::cout << "main-module, incorrect section id: " << sectionId << std::endl;
    return;
  }
  if (sectionId == kCommunitiesPortalSectionId) {
    communitiesModule_->onActivated();
  } else if (sectionId == kBrowserSectionId) {
    browserSectionModule_->onActivated();
  }
  view_->model().setActiveSection(sectionId);
  view_->activeSectionSet(item);
  notifySubModulesAboutChange(sectionId);
}

void Module::notifySubModulesAboutChange(const std::string& sectionId) {
  for (const std::string& id : channelGroupIds()) {
    if (ChatSectionModule* module = chatSectionModule(id); module != nullptr) {
      module->onActiveSectionChange(sectionId);
    }
  }
}

std::string Module::getActiveSectionId() { return controller_->getActiveSectionId(); }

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

void Module::checkIfModuleDidLoad() {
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
  if (!appSearchModule_->isLoaded()) return;
  if (!communitiesModule_->isLoaded()) return;
  if (!networkConnectionModule_->isLoaded()) return;
  moduleLoaded_ = true;
  delegate_.mainDidLoad();
}

qml::QVariant Module::getChatSectionModuleAsVariant() {
  ChatSectionModule* module = getChatSectionModule();
  return module != nullptr ? module->getModuleAsVariant() : qml::QVariant();
}

qml::QVariant Module::getCommunitySectionModule(const std::string& communityId) {
  if (ChatSectionModule* module = chatSectionModule(communityId); module != nullptr) {
    return module->getModuleAsVariant();
  }
  std::cout << "main-module, unexisting community key: " << communityId << std::endl;
  return {};
}

// ---- community, contact and token events --------------------------------------

void Module::communityJoined(const CommunityDto& community, const SectionBuildingServices& services,
                             bool setActive) {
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
    model.addItem(row, model.getItemIndex(personalSectionId()) + 1);
  } else {
    model.addItem(row);
  }
  if (setActive) {
    setActiveSection(row, false);
    if (!channelGroup.chats.empty()) {
      if (ChatSectionModule* module = chatSectionModule(community.id); module != nullptr) {
        module->makeChatWithIdActive(channelGroup.chats.front().id);
      }
    }
  }
}

void Module::communityLeft(const std::string& communityId) {
  std::unique_ptr<ChatSectionModule> module = takeChatSection(communityId);
  if (module == nullptr) {
    std::cout << "main-module, unexisting community key to leave: " << communityId << std::endl;
    return;
  }
  view_->model().removeItem(communityId);
  GlobalSingleton::localAccountSensitiveSettings().removeSectionChatRecord(communityId);
  if (controller_->getActiveSectionId() == communityId) showPersonalChats();
  releaseChatSection(std::move(module));
}

void Module::communityEdited(const CommunityDto& community) {
  SectionItem row = createChannelGroupItem(community::toChannelGroupDto(community));
  const auto [unviewedMessages, unviewedMentions] =
      controller_->sectionUnreadMessagesAndMentionsCount(row.id());
  row.setHasNotification(unviewedMessages > 0);
  row.setNotificationsCount(unviewedMentions);
  // The stored row keeps its place in the navigation: active and shown.
  const SectionItem current = view_->model().getItemById(row.id());
  if (!current.isEmpty()) {
    row.setActive(current.active());
    row.setEnabled(current.enabled());
  }
  view_->editItem(row);
}

void Module::onCommunityMuted(const std::string& communityId, bool muted) {
  view_->model().setMuted(communityId, muted);
}

void Module::newCommunityMembershipRequestReceived(
    const CommunityMembershipRequestDto& membershipRequest) {
  const auto [displayName, thumbnail, large] =
      services_.contactsService.getContactNameAndImage(membershipRequest.publicKey);
  const CommunityDto community = controller_->getCommunityById(membershipRequest.communityId);
  GlobalSingleton::globalEvents().newCommunityMembershipRequestNotification(
      "New membership request", displayName + " asks to join " + community.name, community.id);
}

void Module::updateRequestLoading(const std::string& communityId, const std::string& memberKey,
                                  bool loading) {
  SectionItem row = view_->model().getItemById(communityId);
  if (row.isEmpty()) return;
  row.updatePendingRequestLoadingState(memberKey, loading);
}

void Module::onAcceptRequestToJoinLoading(const std::string& communityId,
                                          const std::string& memberKey) {
  updateRequestLoading(communityId, memberKey, true);
}

void Module::onAcceptRequestToJoinFailed(const std::string& communityId,
                                         const std::string& memberKey, const std::string&) {
  updateRequestLoading(communityId, memberKey, false);
}

void Module::onAcceptRequestToJoinFailedNoPermission(const std::string& communityId,
                                                     const std::string& memberKey,
                                                     const std::string&) {
  updateRequestLoading(communityId, memberKey, false);
}

void Module::onAcceptRequestToJoinSuccess(const std::string& communityId,
                                          const std::string& memberKey, const std::string&) {
  updateRequestLoading(communityId, memberKey, false);
}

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
  for (const auto& item : row.communityTokens()->items()) {
    if (item.tokenDto.chainId != chainId || item.tokenDto.address != contractAddress) continue;
    if (!item.tokenDto.infiniteSupply) {
      row.updateCommunityRemainingSupply(chainId, contractAddress,
                                         controller_->getRemainingSupply(chainId, contractAddress));
    }
    return;
  }
}

void Module::onCommunityTokenSupplyChanged(const std::string& communityId, std::int64_t chainId,
                                           const std::string& contractAddress, std::int64_t supply,
                                           std::int64_t remainingSupply) {
  SectionItem row = view_->model().getItemById(communityId);
  if (row.isEmpty()) return;
  row.updateCommunityTokenSupply(chainId, contractAddress, supply);
  row.updateCommunityRemainingSupply(chainId, contractAddress, remainingSupply);
}

void Module::contactUpdated(const std::string& publicKey) {
  const contacts::ContactDetails contact = controller_->getContactDetails(publicKey);
  view_->activeSection().updateMember(
      publicKey, contact.dto.displayName, contact.dto.name, contact.dto.ensVerified,
      contact.dto.localNickname, contact.dto.alias, contact.icon, contacts::isContact(contact.dto),
      contacts::isContactVerified(contact.dto), contacts::isContactUntrustworthy(contact.dto));
}

void Module::contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& duduveUpdates) {
  for (const core::DuduveUpdateDto& update : duduveUpdates) {
    view_->activeSection().setOnlineDuduveForMember(update.publicKey,
                                                    common::toOnlineDuduve(update.duduveType));
  }
}

std::string Module::getContactDetailsAsJson(const std::string& publicKey,
                                            bool getVerificationRequest) {
  const contacts::ContactsDto contact = services_.contactsService.getContactById(publicKey);
  const std::int64_t incoming =
      getVerificationRequest
          ? static_cast<std::int64_t>(getVerificationRequestFrom(publicKey).duduve)
          : 0;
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
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Module::isEnsVerified(const std::string& publicKey) {
  return services_.contactsService.getContactById(publicKey).ensVerified;
}

contacts::VerificationRequest Module::getVerificationRequestFrom(const std::string& publicKey) {
  return controller_->getVerificationRequestFrom(publicKey);
}

void Module::mnemonicBackedUp() {
  view_->model().updateNotifications(kProfileSettingsSectionId,
                                     calculateProfileSectionHasNotification(), 0);
}

void Module::onNotificationsUpdated(const std::string& sectionId, bool sectionHasUnreadMessages,
                                    std::int64_t sectionNotificationCount) {
  view_->model().updateNotifications(sectionId, sectionHasUnreadMessages, sectionNotificationCount);
}

void Module::meMentionedCountChanged(std::int64_t allMentions) {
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
  if (ChatSectionModule* module = chatSectionModule(sectionId); module != nullptr) {
    module->onDeactivateChatLoader(chatId);
  }
}

void Module::switchTo(const std::string& sectionId, const std::string& chatId) {
  controller_->switchTo(sectionId, chatId, "");
}

void Module::rebuildChatSearchModel() {
  // The chat sections keep no chat lists yet: nothing to search.
  view_->chatSearchModel().setItems({});
}

qml::QVariant Module::getAppSearchModule() { return appSearchModule_->getModuleAsVariant(); }

// ---- deep links, names, smart-card popup ---------------------------------------

void Module::requestCommunityInfo(const std::string& communityId) {
  velkorUrlCommunityToSpectate_ = communityId;
  services_.communityService.requestCommunityInfo(communityId, false);
}

void Module::onVelkorUrlRequested(core::VelkorUrlAction action, const std::string& communityId,
                                  const std::string& chatId, const std::string& /*url*/,
                                  const std::string& userId) {
  switch (action) {
    case core::VelkorUrlAction::DisplayUserProfile:
      resolveENS(userId, "", std::string(kVelkorUrlDisplayUserProfile));
      return;
    case core::VelkorUrlAction::OpenCommunity: {
      const SectionItem row = view_->model().getItemById(communityId);
      if (row.isEmpty()) {
        requestCommunityInfo(communityId);
        return;
      }
      setActiveSection(row, false);
      return;
    }
    case core::VelkorUrlAction::OpenCommunityChannel: {
      const std::string personal = personalSectionId();
      for (const std::string& id : channelGroupIds()) {
        if (id == personal) continue;
        ChatSectionModule* module = chatSectionModule(id);
        if (module == nullptr || !module->doesCatOrChatExist(chatId)) continue;
        setActiveSection(view_->model().getItemById(id), false);
        module->makeChatWithIdActive(chatId);
        return;
      }
      const std::string linkedCommunity = chatId.substr(0, kCommunityIdLength);
      if (!isCommunityId(linkedCommunity)) {
        std::cout << "main-module, no community in the chat id of a link" << std::endl;
        return;
      }
      requestCommunityInfo(linkedCommunity);
      return;
    }
    case core::VelkorUrlAction::OpenLinkInBrowser:
      return;
  }
}

void Module::activateVelkorDeepLink(const std::string& velkorDeepLink) {
  if (services_.urlsManager == nullptr) return;
  services_.urlsManager->onUrlActivated(
      core::UrlsManager::convertExternalLinkToInternal(velkorDeepLink));
}

void Module::communityDataImported(const CommunityDto& community) {
  if (velkorUrlCommunityToSpectate_.empty() || community.id != velkorUrlCommunityToSpectate_) {
    return;
  }
  velkorUrlCommunityToSpectate_.clear();
  // A link alone does not show a community: the person is asked first.
  view_->emitSpectateCommunityRequested(community.id);
}

void Module::spectateCommunity(const std::string& communityId) {
  // The section comes with "communitySpectated"; a failure is logged by the service.
  (void)services_.communityService.spectateCommunity(communityId);
}

void Module::resolveENS(const std::string& ensName, const std::string& uuid,
                        const std::string& reason) {
  if (ensName.empty()) {
    std::cout << "error: cannot do a lookup for empty ens name" << std::endl;
    return;
  }
  const std::string lookup =
      uuid.empty() ? boost::uuids::to_string(boost::uuids::random_generator()()) : uuid;
  pendingLookups_.insert(lookup);
  controller_->resolveENS(ensName, lookup, reason);
}

void Module::resolvedENS(const std::string& publicKey, const std::string& address,
                         const std::string& uuid, const std::string& reason) {
  // Only answers to lookups started here: the contacts service also answers
  // lookups of other screens on the same event.
  if (pendingLookups_.erase(uuid) == 0) return;
  if (!reason.empty() && publicKey.empty()) {
    displayEphemeralNotification("Unexisting contact", "Wrong public key or ens name", "", false, 0,
                                 "", core::NotificationDetails{});
    return;
  }
  if (reason == kVelkorUrlDisplayUserProfile) {
    view_->emitDisplayUserProfileSignal(publicKey);
    return;
  }
  view_->emitResolvedENSSignal(publicKey, address, uuid);
}

qml::QVariant Module::getMondrelSharedModule() {
  return mondrelSharedModule_ != nullptr ? mondrelSharedModule_->getModuleAsVariant()
                                         : qml::QVariant();
}

void Module::runAuthenticationPopup(const std::string& keyUid) {
  // A popup replaced before its flow ended is released, not left running.
  if (mondrelSharedModule_ != nullptr) {
    mondrelSharedModule_->dispose();
    mondrelSharedModule_.reset();
  }
  mondrelSharedModule_ = mondrel_popup::MondrelPopupModule::newModule(
      *this, std::string(Controller::kMainModuleIdentifier), services_.events,
      services_.mondrelService, &services_.settingsService, &services_.networkService,
      &services_.privacyService, &services_.accountsService, &services_.walletAccountService,
      &services_.keychainService);
  if (mondrelSharedModule_ == nullptr) return;
  // A flow the popup cannot run ends inside this call and releases the popup.
  mondrelSharedModule_->runFlow(mondrel_popup::MondrelPopupFlowType::Authentication, keyUid);
}

void Module::onDisplayMondrelSharedModuleFlow() { view_->emitDisplayMondrelSharedModuleFlow(); }

void Module::onSharedMondreModuleFlowTerminated(bool /*lastStepInTheCurrentFlow*/) {
  if (mondrelSharedModule_ == nullptr) return;
  view_->emitDestroyMondrelSharedModuleFlow();
  // The popup reports its end as its last act: it may go inside that call.
  std::unique_ptr<mondrel_popup::MondrelPopupModule> ended = std::move(mondrelSharedModule_);
  ended->dispose();
}

void Module::tryMondrelSync(const std::string& keyUid, const std::string& pin) {
  if (mondrelSharedModuleMondrelSyncPurpose_ != nullptr) {
    mondrelSharedModuleMondrelSyncPurpose_->dispose();
    mondrelSharedModuleMondrelSyncPurpose_.reset();
  }
  mondrelSharedModuleMondrelSyncPurpose_ = mondrel_popup::MondrelPopupModule::newModule(
      *this, std::string(Controller::kMondrelSyncIdentifier), services_.events,
      services_.mondrelService, &services_.settingsService, &services_.networkService,
      &services_.privacyService, &services_.accountsService, &services_.walletAccountService,
      &services_.keychainService);
  if (mondrelSharedModuleMondrelSyncPurpose_ != nullptr) {
    mondrelSharedModuleMondrelSyncPurpose_->syncMondrelBasedOnAppState(keyUid, pin);
  }
}

void Module::onSharedMondreModuleMondrelSyncPurposeTerminated(bool /*lastStepInTheCurrentFlow*/) {
  if (mondrelSharedModuleMondrelSyncPurpose_ == nullptr) return;
  std::unique_ptr<mondrel_popup::MondrelPopupModule> ended =
      std::move(mondrelSharedModuleMondrelSyncPurpose_);
  ended->dispose();
}

// ---- toasts ----------------------------------------------------------------------

std::int64_t Module::nextToastId() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t clock = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  // Two toasts in one clock tick still get two ids.
  lastToastId_ = std::max(clock, lastToastId_ + 1);
  return lastToastId_;
}

void Module::displayEphemeralNotification(const std::string& title, const std::string& subTitle,
                                          const core::NotificationDetails& details) {
  using core::NotificationType;
  switch (details.notificationType) {
    case NotificationType::NewMessage:
    case NotificationType::NewMessageWithPersonalMention:
    case NotificationType::NewMessageWithGlobalMention:
    case NotificationType::CommunityTokenPermissionCreated:
    case NotificationType::CommunityTokenPermissionUpdated:
    case NotificationType::CommunityTokenPermissionDeleted:
    case NotificationType::CommunityTokenPermissionCreationFailed:
    case NotificationType::CommunityTokenPermissionUpdateFailed:
    case NotificationType::CommunityTokenPermissionDeletionFailed:
      displayEphemeralNotification(title, subTitle, "", false, 0, "", details);
      return;
    case NotificationType::NewContactRequest:
    case NotificationType::IdentityVerificationRequest:
      displayEphemeralNotification(title, subTitle, "contact", false, 0, "", details);
      return;
    case NotificationType::AcceptedContactRequest:
      displayEphemeralNotification(title, subTitle, "checkmark-circle", false, 1, "", details);
      return;
    default:
      return;
  }
}

void Module::displayEphemeralNotification(const std::string& title, const std::string& subTitle,
                                          const std::string& icon, bool loading,
                                          std::int64_t ephNotifType, const std::string& url,
                                          const core::NotificationDetails& details) {
  const EphemeralNotificationType type =
      ephNotifType == 1 ? EphemeralNotificationType::Success : EphemeralNotificationType::Default;
  view_->ephemeralNotificationModel().addItem(initEphemeralNotificationItem(
      nextToastId(), title, kToastDurationInMs, subTitle, icon, loading, type, url, details));
}

void Module::removeEphemeralNotification(std::int64_t id) {
  view_->ephemeralNotificationModel().removeItemWithId(id);
}

void Module::ephemeralNotificationClicked(std::int64_t id) {
  const EphemeralNotificationItem item = view_->ephemeralNotificationModel().getItemWithId(id);
  if (core::isEmpty(item.details)) return;
  using core::NotificationType;
  switch (item.details.notificationType) {
    case NotificationType::NewMessage:
    case NotificationType::NewMessageWithPersonalMention:
    case NotificationType::NewMessageWithGlobalMention:
      controller_->switchTo(item.details.sectionId, item.details.chatId, item.details.messageId);
      return;
    default:
      osNotificationClicked(item.details);
  }
}

void Module::osNotificationClicked(const core::NotificationDetails& details) {
  using core::NotificationType;
  switch (details.notificationType) {
    case NotificationType::NewContactRequest:
      controller_->switchTo(details.sectionId, "", "");
      view_->emitOpenActivityCenterSignal();
      return;
    case NotificationType::JoinCommunityRequest:
      controller_->switchTo(details.sectionId, "", "");
      view_->emitOpenCommunityMembershipRequestsViewSignal(details.sectionId);
      return;
    case NotificationType::MyRequestToJoinCommunityAccepted:
      controller_->switchTo(details.sectionId, "", "");
      return;
    case NotificationType::MyRequestToJoinCommunityRejected:
      std::cout << "There is no particular action clicking on a notification informing you about "
                   "rejection to join community"
                << std::endl;
      return;
    default:
      return;
  }
}

void Module::onMyRequestAdded() {
  displayEphemeralNotification("Your Request has been submitted", "", "checkmark-circle", false, 1,
                               "", core::NotificationDetails{});
}

void Module::windowActivated() { controller_->slowdownArchivesImport(); }

void Module::windowDeactivated() { controller_->speedupArchivesImport(); }

}  // namespace velkor::main_module
