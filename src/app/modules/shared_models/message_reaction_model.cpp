/*
 * Lists a message's reactions for QML, one row per emoji, with rows in ascending order of emoji
 * id. Adding a reaction updates the emoji's row or inserts a new one at its sorted place; removing
 * one updates the row or, when its last entry goes, takes the row out. Both find the row by a
 * linear search and wrap inserts and erases in the model's begin and end calls. The entries
 * themselves are kept by MessageReactionItem, whose getters also serve the roles.
 */
#include "app/modules/shared_models/message_reaction_model.h"

#include <array>
#include <utility>

namespace velkor::shared_models {

const qml::BridgedType<MessageReactionModel>& MessageReactionModel::bridgedType() {
  using B = qml::BridgedType<MessageReactionModel>;
  // Built on the first call and shared by all instances. The count property reads through the
  // getCount slot and is announced by countChanged, so a change of rows has to emit that signal
  // for QML to read it again.
  static const B type{"MessageReactionModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &MessageReactionModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<MessageReactionModel> MessageReactionModel::newMessageReactionModel() {
  return qml::makeBridged<MessageReactionModel>();
}

std::shared_ptr<MessageReactionModel> MessageReactionModel::sharedEmptyModel() {
  // Thousands of rows of a chat would otherwise each hold a Qt object that
  // lists nothing.
  static std::weak_ptr<MessageReactionModel> kept;
  // The weak pointer does not keep the model alive: it goes with its last holder, and the next
  // call builds a new one. All holders see the same object, so a reaction added to it would show
  // for each of them.
  if (auto model = kept.lock()) return model;
  auto model = newMessageReactionModel();
  kept = model;
  return model;
}

int MessageReactionModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: the rows are the root's children and have none of their own.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<MessageReactionItem> MessageReactionModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<MessageReactionItem>({
      {EmojiIdRole, "emojiId", qml::read<&MessageReactionItem::emojiId>},
      {DidIReactWithThisEmoji, "didIReactWithThisEmoji",
       qml::read<&MessageReactionItem::didIReactWithThisEmoji>},
      {NumberOfReactions, "numberOfReactions", qml::read<&MessageReactionItem::numberOfReactions>},
      {JsonArrayOfUsersReactedWithThisEmoji, "jsonArrayOfUsersReactedWithThisEmoji",
       qml::read<&MessageReactionItem::jsonArrayOfUsersReactedWithThisEmoji>},
  });
  return kRoles;
}

bool MessageReactionModel::reactionItemWithEmojiIdExists(EmojiId emojiId) const {
  return getIndexOfTheItemWithEmojiId(emojiId) != -1;
}

int MessageReactionModel::getIndexOfTheItemWithEmojiId(EmojiId emojiId) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].emojiId() == emojiId) return static_cast<int>(row);
  }
  return -1;
}

// Gives the place that keeps the rows sorted: with emojis 1, 3 and 6 listed, 4 goes to row 2, in
// front of 6, and an emoji greater than all of them goes to the end. It does not notice an emoji
// that already has a row, so addReaction looks for one first.
int MessageReactionModel::findPositionForTheItemWithEmojiId(EmojiId emojiId) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].emojiId() > emojiId) return static_cast<int>(row);
  }
  return getCount();
}

void MessageReactionModel::announceRowChanged(int row) {
  // An added or removed entry can change the flag, the number and the names at once, so the row is
  // announced with its whole set of roles.
  static constexpr std::array<int, 4> kAllRoles{
      EmojiIdRole, DidIReactWithThisEmoji, NumberOfReactions, JsonArrayOfUsersReactedWithThisEmoji};
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, kAllRoles);
}

void MessageReactionModel::addReaction(EmojiId emojiId, bool didIReactWithThisEmoji,
                                       std::string userPublicKey, std::string userDisplayName,
                                       std::string reactionId) {
  const int row = getIndexOfTheItemWithEmojiId(emojiId);
  if (row != -1) {
    items_[static_cast<std::size_t>(row)].addReaction(
        didIReactWithThisEmoji, std::move(userPublicKey), std::move(userDisplayName),
        std::move(reactionId));
    announceRowChanged(row);
  } else {
    // The item gets its first reaction before it is inserted, so views never see a row with zero
    // reactions.
    MessageReactionItem item = initMessageReactionItem(emojiId);
    item.addReaction(didIReactWithThisEmoji, std::move(userPublicKey), std::move(userDisplayName),
                     std::move(reactionId));
    const int position = findPositionForTheItemWithEmojiId(emojiId);
    beginInsertRows(qml::QModelIndex(), position, position);
    items_.insert(items_.begin() + position, std::move(item));
    endInsertRows();
  }
  countChanged();
}

void MessageReactionModel::removeReaction(EmojiId emojiId, std::string_view reactionId,
                                          bool didIRemoveThisReaction) {
  const int row = getIndexOfTheItemWithEmojiId(emojiId);
  if (row == -1) return;
  MessageReactionItem& item = items_[static_cast<std::size_t>(row)];
  // An unknown reaction id ends here, with no signal sent.
  if (!item.removeReaction(reactionId, didIRemoveThisReaction)) return;
  // An emoji without entries loses its row, so the count property is the number of emojis in use,
  // not of reactions. `item` refers into items_ and must not be used after the erase.
  if (item.reactions().empty()) {
    beginRemoveRows(qml::QModelIndex(), row, row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
    countChanged();
  } else {
    announceRowChanged(row);
  }
}

bool MessageReactionModel::shouldAddReaction(EmojiId emojiId,
                                             std::string_view userPublicKey) const {
  const int row = getIndexOfTheItemWithEmojiId(emojiId);
  // An emoji without a row has no reaction from anyone, so the answer is true. The test for -1 has
  // to come first, as -1 turned into an index would point far outside items_.
  return row == -1 || items_[static_cast<std::size_t>(row)].shouldAddReaction(userPublicKey);
}

std::string MessageReactionModel::getReactionId(EmojiId emojiId,
                                                std::string_view userPublicKey) const {
  const int row = getIndexOfTheItemWithEmojiId(emojiId);
  // Empty both for an emoji without a row and for a user without an entry under it.
  if (row == -1) return {};
  return items_[static_cast<std::size_t>(row)].getReactionId(userPublicKey);
}

void MessageReactionModel::dispose() noexcept {
  // The rows go without begin and end calls, so views are not told; the base class then disposes
  // of its own part.
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
