#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "codecs/contacts/contacts_dto.h"
#include "codecs/rpc_response.h"

namespace velkor::contacts {

// Emitted after a contact request was sent, accepted or dismissed; the chat
// service stores the chats of the reply.
inline constexpr std::string_view kEventChatRequestUpdateAfterSend = "chatRequestUpdateAfterSend";

// The whole backend reply of the call behind an event.
struct RpcResponseArgs : core::Args {
  codecs::RpcResponse response;
};

// The filter of getContactsByGroup.
enum class ContactsGroup : int {
  AllKnown = 0,
  MutualContacts = 1,
  PendingIncoming = 2,
  PendingOutgoing = 3,
  RejectedIncoming = 4,
  RejectedOutgoing = 5,
  BlockedContacts = 6,
};

// Keeps the table of every known user. For now it is the least the app controller needs: built
// once, initialised after login and released at shutdown; the service proper replaces it and takes
// the references it uses. GUI thread only.
class ContactsService {
 public:
  ContactsService() = default;
  ContactsService(const ContactsService&) = delete;
  ContactsService& operator=(const ContactsService&) = delete;

  void init();
  // Marks the service released; it holds nothing to release yet. A second
  // call does nothing.
  void dispose() noexcept;

  // The contacts of a group, the user's own key left out. The table is not
  // kept yet: every group is empty.
  [[nodiscard]] std::vector<ContactsDto> getContactsByGroup(ContactsGroup group) const;
  // (name, thumbnail image, large image) of a key; empty texts until the
  // table is kept.
  [[nodiscard]] std::tuple<std::string, std::string, std::string> getContactNameAndImage(
      const std::string& publicKey) const;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::contacts
