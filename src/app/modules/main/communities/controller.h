/*
 * Declares the link between the communities module and the community, contacts and token services.
 * The module builds it with itself as the delegate, calls init() to start receiving events, makes
 * its service requests through the forwarding methods, and calls dispose() when it is done.
 * Results come back either as return values or later as delegate calls, depending on the method.
 */
#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/modules/main/communities/io_interface.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "app_service/service/token/dto/token_dto.h"

namespace velkor::community {
// Forward declarations are enough because the class holds the services by reference only; the
// source file includes the full headers. This keeps the service headers out of whatever includes
// this one.
class CommunityService;
}
namespace velkor::contacts {
class ContactsService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::communities {

// Between the portal module and the services: turns the community events
// into module calls and forwards the module's service calls. Owned by the
// module; GUI thread only.
class CommunitiesController {
 public:
  // The arguments are all non-const references, so none can be null and none is copied by this
  // class.
  CommunitiesController(CommunitiesInterface& delegate, core::EventEmitter& events,
                        community::CommunityService& communityService,
                        contacts::ContactsService& contactsService,
                        token::TokenService& tokenService);

  // Registers the event handlers. This is separate from construction, so the module can finish its
  // own setup before the first delegate call may arrive.
  void init();
  // Drops the handlers: the module may go before the bus.
  void dispose();
  // Counts through this controller's own emitter, which makes it possible to check that handlers
  // were registered or dropped.
  [[nodiscard]] std::size_t handlerCount() const { return events_.handlerCount(); }

  [[nodiscard]] std::string getCommunityTags() const;
  // The const on this and the queries below covers only the controller's own members. A reference
  // member does not pass const on to the service it names.
  [[nodiscard]] std::vector<CommunityDto> getAllCommunities() const;
  std::string spectateCommunity(const std::string& communityId);
  void cancelRequestToJoinCommunity(const std::string& communityId);
  void requestToJoinCommunity(const std::string& communityId, const std::string& ensName);
  void createCommunity(const std::string& name, const std::string& description,
                       const std::string& introMessage, const std::string& outroMessage,
                       std::int64_t access, const std::string& color, const std::string& tags,
                       const std::string& imagePath, std::int64_t aX, std::int64_t aY,
                       std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
                       bool pinMessageAllMembersEnabled, const std::string& bannerJsonStr);
  void requestImportDiscordCommunity(
      const std::string& name, const std::string& description, const std::string& introMessage,
      const std::string& outroMessage, std::int64_t access, const std::string& color,
      const std::string& tags, const std::string& imagePath, std::int64_t aX, std::int64_t aY,
      std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
      bool pinMessageAllMembersEnabled, const std::vector<std::string>& filesToImport,
      std::int64_t fromTimestamp);
  void requestCommunityInfo(const std::string& communityId, bool importing);
  void importCommunity(const std::string& communityKey);
  [[nodiscard]] contacts::ContactDetails getContactDetails(const std::string& contactId);
  [[nodiscard]] bool isUserMemberOfCommunity(const std::string& communityId) const;
  [[nodiscard]] bool userCanJoin(const std::string& communityId) const;
  [[nodiscard]] bool isCommunityRequestPending(const std::string& communityId) const;
  void asyncLoadCuratedCommunities();
  [[nodiscard]] core::DuduveUpdateDto getDuduveForContactWithId(const std::string& publicKey);
  void requestExtractDiscordChannelsAndCategories(const std::vector<std::string>& filesToImport);
  void requestCancelDiscordCommunityImport(const std::string& communityId);
  [[nodiscard]] std::vector<token::TokenDtoPtr> getTokenList() const;

 private:
  // Receives the calls made by the event handlers, so it must still be valid whenever a handler
  // runs.
  CommunitiesInterface& delegate_;
  // Held by value, unlike its neighbours: it is this controller's own registration handle on the
  // bus passed to the constructor. dispose() disconnects through it, so handlers must be
  // registered here and not on the bus directly.
  core::UniqueUUIDEventEmitter events_;
  community::CommunityService& communityService_;
  contacts::ContactsService& contactsService_;
  token::TokenService& tokenService_;
};

}  // namespace velkor::communities
