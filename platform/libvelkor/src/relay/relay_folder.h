#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The relay between profiles on this machine: a folder private to the user,
// with one mailbox folder per chat key. A sender writes each envelope whole
// into the recipient's mailbox (a hidden temporary file, then a rename);
// the recipient reads, applies and removes it. No network.
namespace velkor::standin::relay {

// $VELKOR_RELAY_DIR, else $XDG_RUNTIME_DIR/velkor-relay, else
// <temp>/velkor-relay-<uid>; created with mode 0700 when missing. Used only
// when it is a real folder (not a link) owned by this user with no access
// for others; otherwise nullopt and `why` says so.
[[nodiscard]] std::optional<std::filesystem::path> locateFolder(std::string* why = nullptr);

// The mailbox folder name of a chat key (any form): the compressed point in
// hex, so the name is always made here, never taken from outside text.
[[nodiscard]] std::string mailboxName(const std::string& chatKey);

// Writes `text` as a new envelope file (0600) into the mailbox of `toKey`;
// returns the file's name. Throws std::runtime_error when the relay or the
// mailbox cannot be used.
[[nodiscard]] std::string post(const std::string& toKey, const std::string& text);

// The profile board beside the mailboxes: each profile's own signed record
// (name, online duduve), replaced whole when it publishes again. `published`
// is nullopt when the key has published nothing readable.
void publish(const std::string& chatKey, const std::string& text);
[[nodiscard]] std::optional<std::string> published(const std::string& chatKey);
// The board's folder (for watching it), made private when missing; nullopt
// when the relay cannot be used. Each record is a file named after its key's
// mailbox.
[[nodiscard]] std::optional<std::filesystem::path> profileBoard();

// The board of community descriptions: each community's latest description,
// signed with the community's key, replaced whole by its control node.
void publishDescription(const std::string& communityKey, const std::string& text);
[[nodiscard]] std::optional<std::string> publishedDescription(const std::string& communityKey);
// The board's folder (for watching it), made private when missing; nullopt
// when the relay cannot be used.
[[nodiscard]] std::optional<std::filesystem::path> descriptionBoardFolder();

// Every community with a description on the board, as "0x" + its key.
[[nodiscard]] std::vector<std::string> publishedCommunityIds();
// The directory file beside the boards ("directory.json": the featured ids
// and the ids listed without a description); nullopt when there is none.
[[nodiscard]] std::optional<std::string> directoryFile();

// The holdings a test files for a profile, readable by every profile as a
// chain would be; nullopt when none is filed.
void fileHoldings(const std::string& chatKey, const std::string& text);
[[nodiscard]] std::optional<std::string> filedHoldings(const std::string& chatKey);

// Envelope files waiting in the mailbox of `chatKey`, oldest first.
[[nodiscard]] std::vector<std::filesystem::path> waiting(const std::string& chatKey);
// The mailbox folder of `chatKey`, made private when missing; nullopt when
// the relay cannot be used.
[[nodiscard]] std::optional<std::filesystem::path> mailbox(const std::string& chatKey);

// The text of an envelope file; nullopt when it is gone, no regular file or
// larger than an envelope may be.
[[nodiscard]] std::optional<std::string> readEnvelopeFile(const std::filesystem::path& file);

// Removes an envelope from the mailbox of `toKey` if it is still there
// (unread); true when it was.
bool withdraw(const std::string& toKey, const std::string& fileName);

}  // namespace velkor::standin::relay
