#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "relay/envelope.h"

// How long the texts a peer chooses may be, how many entries its lists hold
// and what form colours and image addresses have; of a community
// description, also the type of every field. An envelope with one field over
// its cap or of another form or type is dropped whole where it is applied:
// nothing of it is stored.
namespace velkor::standin::relay {

inline constexpr std::size_t kMaxMessageTextBytes = 64u * 1024u;
// Characters, as the profile board cuts them.
inline constexpr std::size_t kMaxNameCharacters = 256;
// Ids, ENS names, album ids, colours, hashes and the fields of a command.
inline constexpr std::size_t kMaxShortTextCharacters = 256;
inline constexpr std::size_t kMaxChallengeCharacters = 1024;

// A community's description, which every screen of the community draws.
inline constexpr std::size_t kMaxEmojiCharacters = 16;
inline constexpr std::size_t kMaxTags = 32;
inline constexpr std::size_t kMaxTagCharacters = 32;
// A data:image URI of a group image's size (1 MiB) in base64.
inline constexpr std::size_t kMaxImageUriBytes = 2u * 1024u * 1024u;
inline constexpr std::size_t kMaxCommunityMembers = 1000;
inline constexpr std::size_t kMaxCommunityChannels = 500;
inline constexpr std::size_t kMaxCommunityCategories = 100;
inline constexpr std::size_t kMaxTokenPermissions = 100;
// A member's accounts and roles, a permission's criteria, the community's tokens.
inline constexpr std::size_t kMaxListedItems = 64;

// The UTF-8 characters of a text (JSON texts are valid UTF-8).
[[nodiscard]] std::size_t characterCount(std::string_view text);

// The first field of `envelope` over its cap or of another form, as
// "message.text", "sender.displayName" or "community.chats.*.emoji"; nullopt
// when every field fits.
[[nodiscard]] std::optional<std::string> oversizeField(const Envelope& envelope);

// A field over its cap or of another type, and the cap or type in words
// ("may hold at most 32 entries", "must be an integer").
struct Oversize {
  std::string field;
  std::string limit;
  bool ofAnotherType = false;
  bool notAPicture = false;  // an image that is no PNG or JPEG, whatever its size
};
[[nodiscard]] std::optional<Oversize> oversize(const Envelope& envelope);
// The first field of a community description (an envelope's "community")
// of another type: for a description stored before its types were checked.
[[nodiscard]] std::optional<Oversize> descriptionOfAnotherType(const Json& description);
// The refusal of a log line: "\"community.name\" is of another type",
// "\"community.images.*.uri\" is not a PNG or JPEG" or "\"message.text\" is
// too large"; it quotes none of the envelope's texts.
[[nodiscard]] std::string refusal(const Oversize& found);

// Drops from a community description (an envelope of another kind stays as
// it is) every member no cap or type names: what no screen reads does not
// reach them. For an envelope `oversize` takes.
void keepNamedFields(Envelope& envelope);

}  // namespace velkor::standin::relay
