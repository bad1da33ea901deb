#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/message_reaction_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// The reactions on one message for QML, one row per emoji in ascending emoji
// order; a row lives from its first reaction to its last. Owned by the
// message row; changed only through addReaction and removeReaction, one row
// notification at a time. GUI thread only.
class MessageReactionModel
    : public qml::Bridged<MessageReactionModel, qml::RoleListModel<MessageReactionModel>> {
 public:
  enum Role : int {
    EmojiIdRole = qml::kUserRole + 1,
    DidIReactWithThisEmoji,
    NumberOfReactions,
    JsonArrayOfUsersReactedWithThisEmoji,
  };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<MessageReactionModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<MessageReactionModel> newMessageReactionModel();
  // The model the rows without a model of their own show, one while any holds
  // it. Never given a reaction: a row's first one goes to a model of its own.
  [[nodiscard]] static std::shared_ptr<MessageReactionModel> sharedEmptyModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<MessageReactionItem> roles();
  [[nodiscard]] const MessageReactionItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  void countChanged() { emitSignal(kCountChanged); }

  [[nodiscard]] bool reactionItemWithEmojiIdExists(EmojiId emojiId) const;
  // -1 when no row has the emoji.
  [[nodiscard]] int getIndexOfTheItemWithEmojiId(EmojiId emojiId) const;
  // The first row with a greater emoji, else the row count.
  [[nodiscard]] int findPositionForTheItemWithEmojiId(EmojiId emojiId) const;

  // Adds to the emoji's row, or inserts the row in order; countChanged either way.
  void addReaction(EmojiId emojiId, bool didIReactWithThisEmoji, std::string userPublicKey,
                   std::string userDisplayName, std::string reactionId);
  // Removes the entry with the reaction id; the row goes with its last entry.
  // An emoji without a row, or an id no entry has, changes and emits nothing.
  void removeReaction(EmojiId emojiId, std::string_view reactionId, bool didIRemoveThisReaction);
  [[nodiscard]] bool shouldAddReaction(EmojiId emojiId, std::string_view userPublicKey) const;
  [[nodiscard]] std::string getReactionId(EmojiId emojiId, std::string_view userPublicKey) const;
  [[nodiscard]] const std::vector<MessageReactionItem>& items() const { return items_; }

  // Empties the rows, then releases the Qt side.
  void dispose() noexcept;

 private:
  void announceRowChanged(int row);

  std::vector<MessageReactionItem> items_;
};

using MessageReactionModelPtr = std::shared_ptr<MessageReactionModel>;

}  // namespace velkor::shared_models
