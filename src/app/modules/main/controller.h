#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/io_interface.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "app_service/service/network/dto/network_dto.h"

namespace velkor::accounts {
class AccountsService;
}
namespace velkor::privacy {
class PrivacyService;
}
namespace velkor::node {
class NodeService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::mondrel_popup {
struct SharedMondreModuleFlowTerminatedArgs;
}

namespace velkor::main_module {

// Everything the main controller is built with, in the order it takes them.
struct ControllerServices {
  core::EventEmitter& events;
  settings::SettingsService& settingsService;
  node_configuration::NodeConfigurationService& nodeConfigurationService;
  accounts::AccountsService& accountsService;
  chat::ChatService& chatService;
  community::CommunityService& communityService;
  message::MessageService& messageService;
  contacts::ContactsService& contactsService;
  gif::GifService& gifService;
  privacy::PrivacyService& privacyService;
  mailservers::MailserversService& mailserversService;
  node::NodeService& nodeService;
  community_tokens::CommunityTokensService& communityTokensService;
  wallet_account::WalletAccountService& walletAccountService;
  token::TokenService& tokenService;
  network::NetworkService& networksService;
  collectible::CollectibleService& collectibleService;
};

// The main module's link to the event bus and the services: turns app-wide
// events into the module's operations, answers its questions, and keeps the
// active section and the pending authentication requester. Owned by the
// main module; GUI thread only.
class Controller {
 public:
  static constexpr std::string_view kMainModuleIdentifier = "MainModule";
  static constexpr std::string_view kMondrelSyncIdentifier = "MainModule-MondrelSyncPurpose";

  Controller(MainInterface& delegate, const ControllerServices& services);
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  // Subscribes the event handlers, once.
  void init();
  // Unsubscribes every handler; a second call does nothing.
  void dispose() noexcept;

  void setActiveSection(const std::string& sectionId, bool skipSavingInSettings);
  [[nodiscard]] std::string getActiveSectionId() const { return activeSectionId_; }
  [[nodiscard]] std::vector<ChannelGroupDto> getChannelGroups() const;
  [[nodiscard]] CommunityDto getCommunityById(const std::string& communityId) const;
  [[nodiscard]] std::vector<community_tokens::CommunityTokenDto> getCommunityTokens(
      const std::string& communityId) const;
  [[nodiscard]] network::NetworkDtoPtr getNetwork(std::int64_t chainId) const;
  [[nodiscard]] std::vector<collectible::CollectibleOwnerPtr> getCommunityTokenOwners(
      const std::string& communityId, std::int64_t chainId,
      const std::string& contractAddress) const;
  [[nodiscard]] std::string getCommunityTokenOwnerName(std::int64_t chainId,
                                                       const std::string& contractAddress) const;
  [[nodiscard]] std::int64_t getRemainingSupply(std::int64_t chainId,
                                                const std::string& contractAddress) const;
  [[nodiscard]] contacts::ContactDetails getContactDetails(const std::string& contactId) const;
  [[nodiscard]] contacts::ContactsDto getContact(const std::string& id) const;
  [[nodiscard]] core::DuduveUpdateDto getDuduveForContactWithId(const std::string& publicKey) const;
  // (display name, thumbnail image, large image).
  [[nodiscard]] std::tuple<std::string, std::string, std::string> getContactNameAndImage(
      const std::string& contactId) const;
  [[nodiscard]] contacts::VerificationRequest getVerificationRequestFrom(
      const std::string& publicKey) const;
  void resolveENS(const std::string& ensName, const std::string& uuid,
                  const std::string& reason) const;
  [[nodiscard]] std::pair<std::int64_t, std::int64_t> sectionUnreadMessagesAndMentionsCount(
      const std::string& communityId) const;
  [[nodiscard]] bool isConnected() const;
  [[nodiscard]] bool isMnemonicBackedUp() const;
  void switchTo(const std::string& sectionId, const std::string& chatId,
                const std::string& messageId);
  void setCurrentUserDuduve(common::DuduveType duduve);
  void slowdownArchivesImport() const;
  void speedupArchivesImport() const;

  [[nodiscard]] const std::string& authenticateUserFlowRequestedBy() const {
    return authenticateUserFlowRequestedBy_;
  }
  [[nodiscard]] std::size_t handlerCount() const { return events_.handlerCount(); }
  [[nodiscard]] SectionBuildingServices sectionServices() const;

 private:
  // What init() subscribes to, by topic.
  void listenToChats();
  void listenToCommunities();
  void listenToCommunityTokens();
  void listenToContacts();
  void listenToMailservers();
  void listenToNetwork();
  void listenToProfile();
  void listenToNavigation();
  void listenToNotifications();
  void listenToCardPopup();
  void onFlowTerminated(const mondrel_popup::SharedMondreModuleFlowTerminatedArgs& payload);

  MainInterface& delegate_;
  ControllerServices services_;
  core::UniqueUUIDEventEmitter events_;
  std::string activeSectionId_;
  std::string authenticateUserFlowRequestedBy_;
  // Requests made while a flow ran: (requester, key uid), oldest first.
  std::deque<std::pair<std::string, std::string>> waitingRequests_;
  bool initialised_ = false;
};

}  // namespace velkor::main_module
