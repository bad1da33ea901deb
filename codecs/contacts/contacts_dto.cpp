/*
 * Reads a contact from JSON and answers questions about it. A key table fills the record, three
 * small readers turn state numbers into enums, and the ENS name is added last because it depends
 * on a flag from the table. The name functions build on one another, from extracted name to
 * display name, and the predicates are pure tests of the finished record.
 */
#include "codecs/contacts/contacts_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::contacts {

namespace {

using codecs::boolField;
using codecs::intField;
using codecs::textField;
using Json = nlohmann::ordered_json;

// Like the two readers below, this lets the range error of its conversion escape, so one bad state
// number fails the whole contact.
void readRequestState(const Json& value, ContactsDto& contact) {
  contact.contactRequestState = toContactRequestState(codecs::lenientEnumNumber(value));
}
void readTrust(const Json& value, ContactsDto& contact) {
  contact.trustDuduve = toTrustDuduve(codecs::lenientEnumNumber(value));
}
void readVerification(const Json& value, ContactsDto& contact) {
  contact.verificationDuduve = toVerificationDuduve(codecs::lenientEnumNumber(value));
}

// "name" is read after the table: only a verified ENS name is kept.
constexpr codecs::LenientField<ContactsDto> kFields[] = {
    {"id", textField<&ContactsDto::id>},
    {"ensVerified", boolField<&ContactsDto::ensVerified>},
    {"displayName", textField<&ContactsDto::displayName>},
    {"alias", textField<&ContactsDto::alias>},
    {"lastUpdated", intField<&ContactsDto::lastUpdated>},
    {"lastUpdatedLocally", intField<&ContactsDto::lastUpdatedLocally>},
    {"localNickname", textField<&ContactsDto::localNickname>},
    {"bio", textField<&ContactsDto::bio>},
    {"contactRequestState", readRequestState},
    {"trustDuduve", readTrust},
    {"verificationDuduve", readVerification},
    {"images", codecs::recordField<&ContactsDto::image, &toImages>},
    {"socialLinks", codecs::recordField<&ContactsDto::socialLinks, &common::toSocialLinks>},
    {"added", boolField<&ContactsDto::added>},
    {"blocked", boolField<&ContactsDto::blocked>},
    {"hasAddedUs", boolField<&ContactsDto::hasAddedUs>},
    {"IsSyncing", boolField<&ContactsDto::isSyncing>},
    {"Removed", boolField<&ContactsDto::removed>},
};

}  // namespace

ContactsDto toContactsDto(const Json& value) {
  ContactsDto contact;
  codecs::readLenientFields<ContactsDto>(value, kFields, contact);
  // The flag is tested after the whole table has run, so the order of the keys in the JSON doesn't
  // matter.
  if (contact.ensVerified) {
    if (const Json* name = codecs::lenientMember(value, "name")) {
      contact.name = codecs::lenientText(*name);
    }
  }
  return contact;
}

std::string userExtractedName(const ContactsDto& contact) {
  // The flag is tested again because a record need not come from toContactsDto and may hold an
  // unverified name.
  if (!contact.name.empty() && contact.ensVerified) return contact.name;
  if (!contact.displayName.empty()) return contact.displayName;
  return contact.alias;
}

std::string userDefaultDisplayName(const ContactsDto& contact) {
  return contact.localNickname.empty() ? userExtractedName(contact) : contact.localNickname;
}

// With nickname "Bob" and alias "Quick Fox" alone, the display name is "Bob" and this gives "Quick
// Fox"; without the nickname it is empty, so the same name isn't shown twice.
std::string userOptionalName(const ContactsDto& contact) {
  return contact.localNickname.empty() ? std::string() : userExtractedName(contact);
}

bool isContact(const ContactsDto& contact) {
  return contact.hasAddedUs && contact.added && !contact.removed && !contact.blocked;
}
// Tests one flag only, so it also holds for a mutual contact; the same goes for the sent test.
bool isContactRequestReceived(const ContactsDto& contact) { return contact.hasAddedUs; }
bool isContactRequestSent(const ContactsDto& contact) { return contact.added; }
bool isContactRemoved(const ContactsDto& contact) { return contact.removed; }
bool isReceivedContactRequestRejected(const ContactsDto& contact) {
  return contact.contactRequestState == ContactRequestState::Dismissed;
}
bool isBlocked(const ContactsDto& contact) { return contact.blocked; }
// Only Verified counts here; Trusted is a separate state and gives false.
bool isContactVerified(const ContactsDto& contact) {
  return contact.verificationDuduve == VerificationDuduve::Verified;
}
// Reads the trust mark, not the verification state, which has an Untrustworthy value of its own.
bool isContactUntrustworthy(const ContactsDto& contact) {
  return contact.trustDuduve == TrustDuduve::Untrustworthy;
}

}  // namespace velkor::contacts
