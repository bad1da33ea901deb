#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "codecs/contacts/contact_images.h"
#include "codecs/contacts/contact_request_state.h"
#include "codecs/contacts/trust_duduve.h"
#include "codecs/contacts/verification_duduve.h"
#include "codecs/messaging/social_links.h"

namespace velkor::contacts {

// What the backend knows of one public key. The default record stands for a
// key nothing is known of. Callers ask the predicates and name rules below
// rather than the raw flags.
struct ContactsDto {
  std::string id;    // the user's public key
  std::string name;  // ENS name, read only when ensVerified
  bool ensVerified = false;
  std::string displayName;
  std::string alias;
  std::int64_t lastUpdated = 0;
  std::int64_t lastUpdatedLocally = 0;
  std::string localNickname;
  std::string bio;
  std::vector<common::SocialLink> socialLinks;
  ContactImages image;  // key "images"
  bool added = false;
  bool blocked = false;
  bool hasAddedUs = false;
  bool isSyncing = false;  // key "IsSyncing"
  bool removed = false;    // key "Removed"
  TrustDuduve trustDuduve = TrustDuduve::Unknown;
  ContactRequestState contactRequestState = ContactRequestState::None;
  VerificationDuduve verificationDuduve = VerificationDuduve::Unverified;

  friend bool operator==(const ContactsDto&, const ContactsDto&) = default;
};

// Reads one contact. Throws std::out_of_range when one of the three state
// numbers lies outside its enumeration, std::invalid_argument when a social
// link is not an object.
[[nodiscard]] ContactsDto toContactsDto(const nlohmann::ordered_json& value);

// The verified ENS name, else the display name, else the alias.
[[nodiscard]] std::string userExtractedName(const ContactsDto& contact);
// The local nickname, else the extracted name: the name shown for a user.
[[nodiscard]] std::string userDefaultDisplayName(const ContactsDto& contact);
// The extracted name when a nickname hides it, else empty.
[[nodiscard]] std::string userOptionalName(const ContactsDto& contact);

// Both added each other, and the contact is neither removed nor blocked.
[[nodiscard]] bool isContact(const ContactsDto& contact);
[[nodiscard]] bool isContactRequestReceived(const ContactsDto& contact);
[[nodiscard]] bool isContactRequestSent(const ContactsDto& contact);
[[nodiscard]] bool isContactRemoved(const ContactsDto& contact);
[[nodiscard]] bool isReceivedContactRequestRejected(const ContactsDto& contact);
[[nodiscard]] bool isBlocked(const ContactsDto& contact);
[[nodiscard]] bool isContactVerified(const ContactsDto& contact);
[[nodiscard]] bool isContactUntrustworthy(const ContactsDto& contact);

}  // namespace velkor::contacts
