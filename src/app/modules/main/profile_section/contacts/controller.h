/*
 * Gives the contacts page module a single path to two services: its queries and actions go out
 * through this class, and the services' events come back to the delegate. The module builds it
 * with itself as delegate, calls `init` at load before the view loads, and calls `dispose` before
 * the view's lists are released.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/contacts/io_interface.h"
#include "app_service/service/contacts/dto/contact_details.h"

namespace velkor::contacts {
// A reference is all this header holds, so a forward declaration is enough here.
class ContactsService;
}
namespace velkor::chat {
class ChatService;
}

namespace velkor::profile_section {

// The contacts page's road to the contacts and chat services and its
// sixteen subscriptions to contact events, which `dispose` drops.
class ContactsController {
 public:
  // Nothing passed in is owned, so all four must outlive this object. The module passes itself
  // while its own `controller_` is still null, so delegate methods that forward to the controller
  // can't be called from the constructor.
  ContactsController(ContactsInterface& delegate, core::EventEmitter& events,
                     contacts::ContactsService& contactsService, chat::ChatService& chatService);

  void init();
  void dispose() { events_.disconnect(); }

  [[nodiscard]] std::vector<contacts::ContactsDto> getContacts(contacts::ContactsGroup group) const;
  [[nodiscard]] contacts::ContactDetails getContactDetails(const std::string& publicKey);
  [[nodiscard]] core::DuduveUpdateDto getDuduveForContactWithId(const std::string& publicKey);
  [[nodiscard]] std::vector<contacts::VerificationRequest> getReceivedVerificationRequests() const;
  void sendContactRequest(const std::string& publicKey, const std::string& message);
  void acceptContactRequest(const std::string& publicKey, const std::string& requestId);
  void dismissContactRequest(const std::string& publicKey, const std::string& requestId);
  void switchToOrCreateOneToOneChat(const std::string& chatId);
  void unblockContact(const std::string& publicKey);
  void blockContact(const std::string& publicKey);
  void removeContact(const std::string& publicKey);
  void changeContactNickname(const std::string& publicKey, const std::string& nickname);
  [[nodiscard]] contacts::ContactsDto getContact(const std::string& publicKey);
  void markUntrustworthy(const std::string& publicKey);
  void removeTrustDuduve(const std::string& publicKey);
  [[nodiscard]] contacts::VerificationRequest getVerificationRequestSentTo(
      const std::string& publicKey);
  // Name, icon and large image, in the order `verificationDetailsJson` unpacks them. All three are
  // strings, so swapping two would still compile.
  [[nodiscard]] std::tuple<std::string, std::string, std::string> getContactNameAndImage(
      const std::string& publicKey);
  [[nodiscard]] contacts::VerificationRequest getVerificationRequestFrom(
      const std::string& publicKey);
  void sendVerificationRequest(const std::string& publicKey, const std::string& challenge);
  void cancelVerificationRequest(const std::string& publicKey);
  void verifiedTrusted(const std::string& publicKey);
  void verifiedUntrustworthy(const std::string& publicKey);
  void declineVerificationRequest(const std::string& publicKey);
  void acceptVerificationRequest(const std::string& publicKey, const std::string& response);
  void requestContactInfo(const std::string& publicKey);

 private:
  ContactsInterface& delegate_;
  // An emitter of its own rather than the shared one, so `disconnect` can drop these subscriptions
  // without listing them.
  core::UniqueUUIDEventEmitter events_;
  contacts::ContactsService& contactsService_;
  chat::ChatService& chatService_;
};

}  // namespace velkor::profile_section
