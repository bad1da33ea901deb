#pragma once

#include <cstdint>
#include <string>

#include "codecs/contacts/contacts_dto.h"

namespace velkor::contacts {

// What the contacts service hands out for a public key, copied out of its
// table. The default record (empty texts, false, 0) stands for a key that
// cannot be resolved.
struct ContactDetails {
  std::string defaultDisplayName;
  std::string optionalName;
  std::string icon;  // the thumbnail's URL
  bool isCurrentUser = false;
  std::int64_t colorId = 0;
  std::string colorHash;  // JSON text; empty for an ENS-verified record
  ContactsDto dto;

  friend bool operator==(const ContactDetails&, const ContactDetails&) = default;
};

}  // namespace velkor::contacts
