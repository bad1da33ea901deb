// Deep links, ENS names and the shared smart-card popup.
#include <algorithm>
#include <cctype>
#include <iostream>

#include "app/core/custom_urls/urls_manager.h"
#include "app/modules/main/module.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app_service/service/community/service.h"

namespace velkor::main_module {
namespace {

// Travels as the reason of a lookup: onVelkorUrlRequested sends it with resolveENS, and
// resolvedENS compares the reason with it to open a profile instead of answering a screen.
constexpr std::string_view kVelkorUrlDisplayUserProfile = "VelkorUrlDisplayUserProfile";
// Counts the prefix too: 2 characters for "0x" plus 66 digits. The same number cuts the id out of
// a chat id and is the length isCommunityId demands, so both uses change together.
constexpr std::size_t kCommunityIdLength = 68;

// "0x" and 66 hex digits: the community id at the head of a channel's chat id.
bool isCommunityId(std::string_view text) {
  // The length is tested first, which also keeps begin() + 2 below within the text.
  if (text.size() != kCommunityIdLength || text.substr(0, 2) != "0x") return false;
  // The cast is required: isxdigit has undefined behaviour for a negative char. Digits of either
  // case are accepted.
  return std::all_of(text.begin() + 2, text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

void Module::requestCommunityInfo(const std::string& communityId) {
  // Stored before the request goes out, so that communityDataImported recognises the answer
  // however soon it comes. One id is held at a time, and a newer link replaces an older one still
  // waiting.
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
      // No row means the community is not known here yet. Its data is requested, and the link
      // continues in communityDataImported.
      if (row.isEmpty()) {
        requestCommunityInfo(communityId);
        return;
      }
      setActiveSection(row, false);
      return;
    }
    case core::VelkorUrlAction::OpenCommunityChannel: {
      const std::string personal = personalSectionId();
      // The chat id does not say which loaded section holds the chat, so the communities are asked
      // in turn and the first that knows it wins. The personal section is passed over.
      for (const std::string& id : channelGroupIds()) {
        if (id == personal) continue;
        ChatSectionModule* module = chatSectionModule(id);
        if (module == nullptr || !module->doesCatOrChatExist(chatId)) continue;
        setActiveSection(view_->model().getItemById(id), false);
        module->makeChatWithIdActive(chatId);
        return;
      }
      // substr stops at the end of a short text, so this cannot throw: a chat id of 104 characters
      // gives its first 68, one of 40 comes back whole and then fails the length test in
      // isCommunityId.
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

// Community data also arrives for reasons other than a link. Only the id that requestCommunityInfo
// stored gets through, and it is cleared before the signal, so a second import of the same
// community does not ask the person again.
void Module::communityDataImported(const CommunityDto& community) {
  if (velkorUrlCommunityToSpectate_.empty() || community.id != velkorUrlCommunityToSpectate_) {
    return;
  }
  velkorUrlCommunityToSpectate_.clear();
  // A link alone does not show a community: the person is asked first.
  view_->emitSpectateCommunityRequested(community.id);
}

void Module::spectateCommunity(const std::string& communityId) {
  // The section comes with "communitySpectated", a failure as a toast.
  (void)services_.communityService.spectateCommunity(communityId);
}

// The uuid and reason together identify a lookup. An empty reason marks one made for a screen,
// which gets its answer by uuid; any other reason is dealt with in resolvedENS.
void Module::resolveENS(const std::string& ensName, const std::string& uuid,
                        const std::string& reason) {
  if (ensName.empty()) {
    std::cout << "error: cannot do a lookup for empty ens name" << std::endl;
    // A screen that asked waits for its uuid: it hears that nothing was found.
    if (reason.empty()) view_->emitResolvedENSSignal("", "", uuid);
    return;
  }
  // Noted before the controller is called, because resolvedENS drops an answer that has no entry
  // here, even one that arrives within that call.
  pendingLookups_.emplace(uuid, reason);
  controller_->resolveENS(ensName, uuid, reason);
}

void Module::resolvedENS(const std::string& pubkey, const std::string& address,
                         const std::string& uuid, const std::string& reason) {
  // Only answers to lookups started here: the contacts service also answers
  // lookups of other screens on the same event.
  const auto pending = pendingLookups_.find({uuid, reason});
  if (pending == pendingLookups_.end()) return;
  // Each answer uses up its entry, so an answer repeated on the event is ignored unless another
  // lookup with the same uuid and reason is still noted.
  pendingLookups_.erase(pending);
  // Only a lookup with a reason reports a miss as a toast. A screen's lookup falls through to the
  // last line and receives the empty key itself.
  if (!reason.empty() && pubkey.empty()) {
    displayEphemeralNotification("Unexisting contact", "Wrong public key or ens name", "", false, 0,
                                 "", core::NotificationDetails{});
    return;
  }
  if (reason == kVelkorUrlDisplayUserProfile) {
    view_->emitDisplayUserProfileSignal(pubkey);
    return;
  }
  view_->emitResolvedENSSignal(pubkey, address, uuid);
}

// Gives an empty variant while no popup exists. During the destroy signal it still returns the
// ending popup, as the member is emptied only after that signal.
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
  // The member has to be set before runFlow: a flow that ends at once reaches
  // onSharedMondreModuleFlowTerminated, which does nothing while the member is null. After runFlow
  // the member may be null again, so it must not be used there without a test.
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

// The view is told first, while the popup still exists. Moving the popup to a local then empties
// the member before dispose, so a second report of the end returns at the null test.
void Module::onSharedMondreModuleFlowTerminated(bool /*lastStepInTheCurrentFlow*/) {
  if (mondrelSharedModule_ == nullptr) return;
  view_->emitDestroyMondrelSharedModuleFlow();
  // The popup reports its end as its last act: it may go inside that call.
  std::unique_ptr<mondrel_popup::MondrelPopupModule> ended = std::move(mondrelSharedModule_);
  ended->dispose();
}

// Works on a member of its own, apart from the authentication popup, so a sync does not end a
// popup that is on screen. A sync still held from an earlier call is disposed of first.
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

// Ends the sync the way the popup's end is handled, with the member emptied before dispose, but
// sends the view no signal.
void Module::onSharedMondreModuleMondrelSyncPurposeTerminated(bool /*lastStepInTheCurrentFlow*/) {
  if (mondrelSharedModuleMondrelSyncPurpose_ == nullptr) return;
  std::unique_ptr<mondrel_popup::MondrelPopupModule> ended =
      std::move(mondrelSharedModuleMondrelSyncPurpose_);
  ended->dispose();
}

}  // namespace velkor::main_module
