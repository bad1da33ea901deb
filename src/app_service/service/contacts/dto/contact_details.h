#pragma once

#include <cstdint>
#include <string>

#include "codecs/contacts/contacts_dto.h"

namespace velkor::contacts {

// What every module gets for a public key: the record and what the screens
// derive from it. The default value answers a key that cannot be resolved.
struct ContactDetails {
  std::string defaultDisplayName;
  std::string optionalName;
  std::string icon;
  bool isCurrentUser = false;
  std::int64_t colorId = 0;
  std::string colorHash;  // empty for an ENS-verified user
  ContactsDto dto;

  friend bool operator==(const ContactDetails&, const ContactDetails&) = default;
};

// The filter of `ContactsService::getContactsByGroup`.
enum class ContactsGroup : std::uint8_t {
  AllKnown = 0,
  MutualContacts = 1,
  PendingIncoming = 2,
  PendingOutgoing = 3,
  RejectedIncoming = 4,
  RejectedOutgoing = 5,
  BlockedContacts = 6,
};

// Whether the record belongs to the group.
[[nodiscard]] bool inGroup(const ContactsDto& contact, ContactsGroup group);

}  // namespace velkor::contacts
