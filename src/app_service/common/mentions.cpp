/*
 * Rewrites the mentions of a message in either direction: patterns collect the candidates, each is
 * looked up, and the known ones are substituted in a copy. Candidates come from the untouched
 * message, so the patterns never see text that a substitution put in. Typed names are compared
 * without regard to ASCII case, while a public key is compared exactly against a contact list.
 * Unknown candidates stay as they were written.
 */
#include "app_service/common/mentions.h"

#include <string>

#include "app_service/common/ens_domain.h"
#include "app_service/common/pcre_regex.h"

namespace velkor::common {
namespace {

constexpr std::string_view kEveryoneTyped = "@everyone";
constexpr std::string_view kEveryoneSent = "@0x00001";

// Patterns match bytes (no UTF mode), case-insensitively: "[A-z]" spans the
// ASCII range from "A" to "z" on purpose.
const PcreRegex& threeWordPattern() {
  // Compiled on the first call and then kept for the life of the process; the language makes this
  // initialisation run once even when threads race for it. The other pattern functions work the
  // same way.
  static const PcreRegex pattern(R"((@[A-z][a-z]+ [A-z][a-z]* [A-z][a-z]*))", true);
  return pattern;
}

const PcreRegex& ensPattern() {
  // The group with the product's label is optional, so both "@kes.eth" and "@kes.velkor.eth"
  // match. The label goes into the pattern unescaped, which works because it holds letters only.
  static const PcreRegex pattern(
      std::string(R"((@\w+(\.)") + std::string(kEnsParentDomainLabel) + R"()?\.eth))", true);
  return pattern;
}

const PcreRegex& singleWordPattern() {
  static const PcreRegex pattern(R"((@\w+))", true);
  return pattern;
}

const PcreRegex& sentMentionPattern() {
  static const PcreRegex pattern(R"((@0x[a-f0-9]+))", true);
  return pattern;
}

// Agrees with `\w` on ASCII, so a mention ends here where the single-word pattern ends it. Bytes
// of non-ASCII characters do not count as word bytes.
bool isWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

// Replaces every occurrence of `mention` that is not followed by a word byte,
// so that a shorter mention never rewrites the start of a longer one.
void replaceMention(std::string& text, std::string_view mention, std::string_view replacement) {
  // An empty mention would be found at every position without moving `from` forward, so the loop
  // would never end.
  if (mention.empty()) {
    return;
  }
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(mention, from);
    if (at == std::string::npos) {
      break;
    }
    const std::size_t end = at + mention.size();
    out.append(text, from, at - from);
    // For the mention "@Kes" in "@Kestrel @Kes", the first hit ends at 4 before a "t" and is
    // copied as it is; the second ends at 13, the end of the text, and is replaced. The scan goes
    // on behind the hit in the source text, so a replacement is never searched itself.
    if (end < text.size() && isWordByte(text[end])) {
      out.append(mention);
    } else {
      out.append(replacement);
    }
    from = end;
  }
  out.append(text, from, std::string::npos);
  text = std::move(out);
}

// The first match in list order wins when several contacts fit. The pointer leads into `contacts`
// and holds only as long as that vector is unchanged.
template <typename Matches>
const MentionContact* findContact(const std::vector<MentionContact>& contacts, Matches matches) {
  for (const MentionContact& contact : contacts) {
    if (matches(contact)) {
      return &contact;
    }
  }
  return nullptr;
}

}  // namespace

std::string replaceMentionsWithPubKeys(const std::vector<MentionContact>& contacts,
                                       std::string_view message) {
  // All three scans run before any substitution and may overlap: "@Kes is here" is a three-word
  // candidate and also yields the single word "@Kes", which still gets its chance when no contact
  // has the long name.
  const auto threeWord = threeWordPattern().findAll(message, 1);
  const auto ens = ensPattern().findAll(message, 1);
  const auto singleWord = singleWordPattern().findAll(message, 1);

  std::string result(message);
  replaceMention(result, kEveryoneTyped, kEveryoneSent);

  // Longer forms go first. If single words came earlier, "@Kestrel" would be replaced inside
  // "@Kestrel Swift Blue", and "@kes" inside "@kes.eth", because a space or a dot ends a mention.
  for (const std::string& match : threeWord) {
    const std::string wanted = lowerAscii(match);
    if (const auto* contact = findContact(contacts, [&](const MentionContact& c) {
          return lowerAscii("@" + c.displayName) == wanted;
        })) {
      // The search uses the spelling found in the message, not the contact's, because
      // replaceMention respects case. A repeated candidate is harmless: the first pass has already
      // replaced its occurrences.
      replaceMention(result, match, "@" + contact->id);
    }
  }
  for (const std::string& match : ens) {
    const std::string wanted = lowerAscii(match);
    if (const auto* contact = findContact(contacts, [&](const MentionContact& c) {
          // A contact without an ENS name gives just "@" here, which equals no candidate since the
          // pattern asks for at least one word byte.
          return lowerAscii("@" + c.ensName) == wanted;
        })) {
      replaceMention(result, match, "@" + contact->id);
    }
  }
  for (const std::string& match : singleWord) {
    const std::string wanted = lowerAscii(match);
    if (const auto* contact = findContact(contacts, [&](const MentionContact& c) {
          const std::string name = lowerAscii(c.displayName);
          // Candidates start with "@", so the first comparison holds only for a display name that
          // itself begins with "@".
          return name == wanted || "@" + name == wanted;
        })) {
      replaceMention(result, match, "@" + contact->id);
    }
  }
  return result;
}

std::string replacePubKeysWithDisplayNames(const std::vector<MentionContact>& contacts,
                                           std::string_view message) {
  return replacePubKeysWithDisplayNames(
      [&contacts](const std::string& key) -> std::optional<std::string> {
        const auto* contact =
            findContact(contacts, [&](const MentionContact& c) { return c.id == key; });
        if (contact == nullptr) return std::nullopt;
        return contact->displayName;
      },
      message);
}

std::string replacePubKeysWithDisplayNames(const DisplayNameLookup& displayNameOf,
                                           std::string_view message) {
  const auto sent = sentMentionPattern().findAll(message, 1);

  std::string result(message);
  // The end check in replaceMention matters here: "@0x00001ab" is a longer key and does not turn
  // into "@everyone".
  replaceMention(result, kEveryoneSent, kEveryoneTyped);

  for (const std::string& match : sent) {
    // Drops the "@" so that the lookup gets the bare key, in the letter case the message used.
    if (const auto name = displayNameOf(match.substr(1)))
      replaceMention(result, match, "@" + *name);
  }
  return result;
}

}  // namespace velkor::common
