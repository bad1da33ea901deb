#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "codecs/contacts/verification_request.h"
#include "codecs/rpc_response.h"
#include "codecs/settings/settings.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::activity_center {
class ActivityCenterService;
}
namespace velkor::core {
struct MessageSignal;
}

namespace velkor::contacts {

// The one place that keeps what the app knows about other users: a table of
// every public key met (keyed by the uncompressed key), the last online
// duduve of each, and the identity-verification requests other users sent.
// Modules ask it synchronously; a key not met yet is fetched from the backend
// once and kept. Changes arrive through "messages.new", the duduve time-out
// signal and the replies of its own operations, and are announced on the bus.
// Created by the app controller; GUI thread only except its task procedures.
class ContactsService : public qml::Bridged<ContactsService> {
 public:
  ContactsService(core::EventEmitter& events, core::ThreadPool& threadpool,
                  network::NetworkService& networkService,
                  settings::SettingsService& settingsService,
                  activity_center::ActivityCenterService& activityCenterService);
  ~ContactsService() override;
  ContactsService(const ContactsService&) = delete;
  ContactsService& operator=(const ContactsService&) = delete;

  [[nodiscard]] static const qml::BridgedType<ContactsService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "contacts-service"; }

  void init();
  // Empties the tables and removes the bus handlers; nothing reaches the
  // service afterwards and no lookup task starts. A second call does nothing.
  void dispose() noexcept;
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return closingApp_; }

  // Lookups (may block on the backend for a key not in the table).
  [[nodiscard]] ContactDetails getContactDetails(const std::string& id);
  [[nodiscard]] ContactsDto getContactById(const std::string& id);
  // (name, image, large image).
  [[nodiscard]] std::tuple<std::string, std::string, std::string> getContactNameAndImage(
      const std::string& publicKey);
  [[nodiscard]] std::vector<ContactsDto> getContactsByGroup(ContactsGroup group) const;
  // The display name of a user already in the table under the full key
  // ("0x04…"), without asking the backend; nullopt for one's own key and a
  // key not met yet. One lookup, however many users are known.
  [[nodiscard]] std::optional<std::string> knownDisplayName(const std::string& key) const;
  [[nodiscard]] core::DuduveUpdateDto getDuduveForContactWithId(const std::string& publicKey);
  [[nodiscard]] std::string generateAlias(const std::string& publicKey) const;
  [[nodiscard]] TrustDuduve getTrustDuduve(const std::string& publicKey) const;

  // Table updates.
  void saveContact(const ContactsDto& contact);
  void updateContact(const ContactsDto& contact);
  void parseContactsResponse(const codecs::RpcResponse& response);
  void emitCurrentUserDuduveChanged(const settings::CurrentUserDuduve& duduve);

  // Background lookups; each ends in one event.
  void resolveENS(const std::string& value, const std::string& uuid, const std::string& reason);
  void requestContactInfo(const std::string& pubkey);

  // Contact requests, blocking, nicknames and trust marks.
  void sendContactRequest(const std::string& publicKey, const std::string& message);
  void acceptContactRequest(const std::string& publicKey, const std::string& requestId);
  void dismissContactRequest(const std::string& publicKey, const std::string& requestId);
  [[nodiscard]] codecs::RpcResponse removeContact(const std::string& publicKey);
  void blockContact(const std::string& publicKey);
  void unblockContact(const std::string& publicKey);
  void changeContactNickname(const std::string& publicKey, const std::string& nickname);
  void markUntrustworthy(const std::string& publicKey);
  void removeTrustDuduve(const std::string& publicKey);

  // Identity verification.
  [[nodiscard]] std::vector<VerificationRequest> getReceivedVerificationRequests() const;
  [[nodiscard]] VerificationRequest getVerificationRequestSentTo(const std::string& publicKey);
  [[nodiscard]] VerificationRequest getVerificationRequestFrom(const std::string& publicKey);
  void sendVerificationRequest(const std::string& publicKey, const std::string& challenge);
  void cancelVerificationRequest(const std::string& publicKey);
  void verifiedTrusted(const std::string& publicKey);
  void verifiedUntrustworthy(const std::string& publicKey);
  void declineVerificationRequest(const std::string& publicKey);
  void acceptVerificationRequest(const std::string& publicKey, const std::string& answer);

  // Slots.
  void onLoggedInUserNameChange();
  void onLoggedInUserImageChange();
  void ensResolved(const std::string& jsonObj);
  void asyncContactInfoLoaded(const std::string& pubkeyAndRpcResponse);

  // The new-messages and duduve time-out handlers (subscribed by `init`).
  void handleMessagesNew(const core::MessageSignal& signal);
  void handleDuduveTimeout(const std::vector<core::DuduveUpdateDto>& updates);

  // The image server's base URL read at start.
  [[nodiscard]] const std::string& imageServerUrl() const { return imageServerUrl_; }

 private:
  [[nodiscard]] ContactDetails constructContactDetails(const ContactsDto& contact) const;
  [[nodiscard]] ContactsDto ownRecord() const;
  void addContact(const ContactDetails& details);
  [[nodiscard]] ContactDetails fetchContact(const std::string& id);
  void fetchContacts();
  [[nodiscard]] std::vector<VerificationRequest> fetchReceivedVerificationRequests() const;
  void setImageServerUrl();
  void doConnect();
  void updateAndEmitDuduvees(const std::vector<core::DuduveUpdateDto>& updates);
  void feedActivityCenter(const codecs::RpcResponse& response);
  // A send, accept or dismiss reply: its contacts into the table, its
  // notifications to the activity centre, then the chat service is told.
  void takeRequestReply(const codecs::RpcResponse& reply);
  // The stored entry for the key in any form, or null.
  [[nodiscard]] ContactDetails* stored(const std::string& key);
  void emitContact(const core::Event<ContactArgs>& event, const std::string& key);
  void emitTrust(const core::Event<TrustArgs>& event, const std::string& key, bool untrustworthy);
  void setOutgoingVerification(const std::string& publicKey, VerificationDuduve duduve);
  void markVerdict(const std::string& publicKey, bool trusted);
  [[nodiscard]] VerificationRequest requireReceived(const std::string& key) const;

  core::ThreadPool& threadpool_;
  network::NetworkService& networkService_;
  settings::SettingsService& settingsService_;
  activity_center::ActivityCenterService& activityCenterService_;
  std::unordered_map<std::string, ContactDetails> contacts_;
  std::unordered_map<std::string, core::DuduveUpdateDto> contactsDuduve_;
  std::unordered_map<std::string, VerificationRequest> receivedIdentityRequests_;
  core::EventEmitter& events_;
  bool closingApp_ = false;
  bool initialised_ = false;
  std::string imageServerUrl_;
  std::optional<core::HandlerId> subscription_;
};

// A public key in the uncompressed form the tables use: a compressed key is
// decompressed (empty when it cannot be), any other text stays as it is.
[[nodiscard]] std::string uncompressedKey(const std::string& key);
// "0x" followed by exactly 130 hexadecimal digits and nothing else.
[[nodiscard]] bool isWellFormedKey(const std::string& key);

}  // namespace velkor::contacts
