/*
 * Keeps the users behind one emoji of a message as a list of entries, next to a flag for the
 * current user's own reaction. Adding appends an entry and can raise the flag; removing goes by
 * reaction id and lowers the flag once no entry with that user's key is left. The remaining
 * methods read the list, and the free function turns a raw number into the emoji type.
 */
#include "app/modules/shared_models/message_reaction_item.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace velkor::shared_models {

bool toEmojiIdAsEnum(std::int64_t emojiId, EmojiId& emojiIdAsEnum) {
  // The range is checked on the wide number, before the cast: 257 cast straight to the 8-bit enum
  // would become 1, a Heart.
  if (emojiId < static_cast<std::int64_t>(EmojiId::Heart) ||
      emojiId > static_cast<std::int64_t>(EmojiId::Angry)) {
    return false;
  }
  emojiIdAsEnum = static_cast<EmojiId>(emojiId);
  return true;
}

std::string MessageReactionItem::jsonArrayOfUsersReactedWithThisEmoji() const {
  nlohmann::json names = nlohmann::json::array();
  for (const auto& reaction : reactions_) names.push_back(reaction.displayName);
  // A peer's name with broken UTF-8 must not fail the row.
  return names.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void MessageReactionItem::addReaction(bool didIReactWithThisEmoji, std::string userPublicKey,
                                      std::string userDisplayName, std::string reactionId) {
  if (didIReactWithThisEmoji) didIReactWithThisEmoji_ = true;
  // Appends without looking for an earlier entry of this user; shouldAddReaction answers that
  // question beforehand.
  reactions_.push_back(
      UserReaction{std::move(userPublicKey), std::move(userDisplayName), std::move(reactionId)});
}

bool MessageReactionItem::removeReaction(std::string_view reactionId, bool didIRemoveThisReaction) {
  const auto at = std::find_if(reactions_.begin(), reactions_.end(),
                               [&](const UserReaction& r) { return r.reactionId == reactionId; });
  if (at == reactions_.end()) return false;
  // Copied because the erase destroys the entry, and the key is needed afterwards.
  const std::string publicKey = at->publicKey;
  reactions_.erase(at);
  // With two entries of the current user, removing the first leaves the flag up; removing the
  // second lowers it.
  if (didIRemoveThisReaction && shouldAddReaction(publicKey)) didIReactWithThisEmoji_ = false;
  return true;
}

bool MessageReactionItem::shouldAddReaction(std::string_view userPublicKey) const {
  return std::none_of(reactions_.begin(), reactions_.end(),
                      [&](const UserReaction& r) { return r.publicKey == userPublicKey; });
}

std::string MessageReactionItem::getReactionId(std::string_view userPublicKey) const {
  for (const auto& reaction : reactions_) {
    if (reaction.publicKey == userPublicKey) return reaction.reactionId;
  }
  return {};
}

}  // namespace velkor::shared_models
