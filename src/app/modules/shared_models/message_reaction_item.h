#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::shared_models {

// The six emojis a message can be reacted with; there is no 0.
enum class EmojiId : std::uint8_t {
  Heart = 1,
  Thumbsup = 2,
  Thumbsdown = 3,
  Laughing = 4,
  Cry = 5,
  Angry = 6,
};

// 1..6 into `emojiIdAsEnum`, answering true; any other number answers false
// and leaves the output alone (callers log and drop such a reaction).
[[nodiscard]] bool toEmojiIdAsEnum(std::int64_t emojiId, EmojiId& emojiIdAsEnum);

// One user's reaction with one emoji on one message.
struct UserReaction {
  std::string publicKey;
  std::string displayName;  // as shown when the reaction was added
  std::string reactionId;   // as the backend knows it
};

// All reactions with one emoji on one message, in the order they came.
class MessageReactionItem {
 public:
  explicit MessageReactionItem(EmojiId emojiId) : emojiId_(emojiId) {}

  [[nodiscard]] EmojiId emojiId() const { return emojiId_; }
  [[nodiscard]] bool didIReactWithThisEmoji() const { return didIReactWithThisEmoji_; }
  [[nodiscard]] const std::vector<UserReaction>& reactions() const { return reactions_; }
  [[nodiscard]] std::int64_t numberOfReactions() const {
    return static_cast<std::int64_t>(reactions_.size());
  }
  // The display names, in order and with repeats, as a compact JSON array.
  [[nodiscard]] std::string jsonArrayOfUsersReactedWithThisEmoji() const;

  // A true flag marks the current user's reaction; a false one never clears it.
  void addReaction(bool didIReactWithThisEmoji, std::string userPublicKey,
                   std::string userDisplayName, std::string reactionId);
  // Takes out the first entry with this id and answers whether there was one.
  // The current user's flag goes only with the user's last entry; an unknown
  // id changes nothing.
  bool removeReaction(std::string_view reactionId, bool didIRemoveThisReaction);
  // True when this user has no entry.
  [[nodiscard]] bool shouldAddReaction(std::string_view userPublicKey) const;
  // The id of the user's first entry; empty when none.
  [[nodiscard]] std::string getReactionId(std::string_view userPublicKey) const;

 private:
  EmojiId emojiId_;
  bool didIReactWithThisEmoji_ = false;
  std::vector<UserReaction> reactions_;
};

[[nodiscard]] inline MessageReactionItem initMessageReactionItem(EmojiId emojiId) {
  return MessageReactionItem(emojiId);
}

}  // namespace velkor::shared_models
