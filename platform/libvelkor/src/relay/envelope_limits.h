#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "relay/envelope.h"

// How long the texts a peer chooses may be. An envelope with one text over
// its cap is dropped whole where it is applied: nothing of it is stored.
namespace velkor::standin::relay {

inline constexpr std::size_t kMaxMessageTextBytes = 64u * 1024u;
// Characters, as the profile board cuts them.
inline constexpr std::size_t kMaxNameCharacters = 256;
// Ids, ENS names, album ids, colours, hashes and the fields of a command.
inline constexpr std::size_t kMaxShortTextCharacters = 256;
inline constexpr std::size_t kMaxChallengeCharacters = 1024;

// The UTF-8 characters of a text (JSON texts are valid UTF-8).
[[nodiscard]] std::size_t characterCount(std::string_view text);

// The first field of `envelope` over its cap, as "message.text" or
// "sender.displayName"; nullopt when every text fits.
[[nodiscard]] std::optional<std::string> oversizeField(const Envelope& envelope);

}  // namespace velkor::standin::relay
