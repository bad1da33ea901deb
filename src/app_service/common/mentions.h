#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Mentions go to the backend as "@" + public key and are shown as "@" + the
// user's display name; these functions translate between the two forms.
namespace velkor::common {

// What mention rewriting needs of a contact.
struct MentionContact {
  std::string id;           // full public key, "0x04…"
  std::string ensName;      // ENS name, may be empty
  std::string displayName;  // the name shown for the contact
};

// "@everyone" and the display-name, ENS and three-word mentions of known
// contacts become "@<public key>". A mention is replaced only where it ends:
// rewriting "@Kes" leaves "@Kestrel" alone.
[[nodiscard]] std::string replaceMentionsWithPubKeys(const std::vector<MentionContact>& contacts,
                                                     std::string_view message);

// "@0x00001" and the "@<public key>" mentions of known contacts become
// "@everyone" and "@<display name>".
[[nodiscard]] std::string replacePubKeysWithDisplayNames(
    const std::vector<MentionContact>& contacts, std::string_view message);

// The display name of a known contact by its full public key ("0x04…"),
// nullopt for a key that is not known.
using DisplayNameLookup = std::function<std::optional<std::string>(const std::string& key)>;

// The same with each mentioned key looked up on its own, for a caller that
// keeps its contacts by key: the cost follows the mentions, not the contacts.
[[nodiscard]] std::string replacePubKeysWithDisplayNames(const DisplayNameLookup& displayNameOf,
                                                         std::string_view message);

// Any contact record with `id`, `name` (ENS) and a userDefaultDisplayName()
// found by argument-dependent lookup, such as the contacts service's record.
template <typename Contact>
concept MentionableContact = requires(const Contact& contact) {
  { contact.id } -> std::convertible_to<std::string>;
  { contact.name } -> std::convertible_to<std::string>;
  { userDefaultDisplayName(contact) } -> std::convertible_to<std::string>;
};

template <MentionableContact Contact>
[[nodiscard]] std::vector<MentionContact> toMentionContacts(const std::vector<Contact>& contacts) {
  std::vector<MentionContact> result;
  result.reserve(contacts.size());
  for (const Contact& contact : contacts) {
    result.push_back({contact.id, contact.name, userDefaultDisplayName(contact)});
  }
  return result;
}

template <MentionableContact Contact>
[[nodiscard]] std::string replaceMentionsWithPubKeys(const std::vector<Contact>& contacts,
                                                     std::string_view message) {
  return replaceMentionsWithPubKeys(toMentionContacts(contacts), message);
}

template <MentionableContact Contact>
[[nodiscard]] std::string replacePubKeysWithDisplayNames(const std::vector<Contact>& contacts,
                                                         std::string_view message) {
  return replacePubKeysWithDisplayNames(toMentionContacts(contacts), message);
}

}  // namespace velkor::common
