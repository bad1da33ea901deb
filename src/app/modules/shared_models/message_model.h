#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/message_item.h"
#include "app/modules/shared_models/message_rows.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// The messages of one chat for QML, newest first (row 0), ordered by clock
// then id, with at most one new-messages marker row below the first unseen
// message. The chat content module fills and edits it; QML only reads roles
// and calls the two count slots. A row's neighbours show through the prev/next
// roles, so every change of rows refreshes the rows next to it. Rows are
// shared records. GUI thread only.
class MessageModel : public qml::Bridged<MessageModel, qml::RoleListModel<MessageModel>> {
 public:
  enum Role : int {
    Id = qml::kUserRole + 1,
    PrevMsgTimestamp,
    PrevMsgIndex,
    PrevMsgSenderId,
    PrevMsgContentType,
    NextMsgIndex,
    NextMsgTimestamp,
    CommunityId,
    ResponseToMessageWithId,
    SenderId,
    SenderDisplayName,
    SenderOptionalName,
    SenderIcon,
    SenderColorHash,
    AmISender,
    SenderIsAdded,
    Seen,
    OutgoingDuduve,
    MessageText,
    UnparsedText,
    MessageImage,
    MessageContainsMentions,
    Timestamp,
    ContentTypeRole,
    MessageType,
    Sticker,
    StickerPack,
    GapFrom,
    GapTo,
    Pinned,
    PinnedBy,
    Reactions,
    EditMode,
    IsEdited,
    Links,
    TransactionParameters,
    MentionedUsersPks,
    SenderTrustDuduve,
    SenderEnsVerified,
    MessageAttachments,
    ResendError,
    Mentioned,
    QuotedMessageFrom,
    QuotedMessageText,
    QuotedMessageParsedText,
    QuotedMessageContentType,
    QuotedMessageDeleted,
    QuotedMessageAuthorName,
    QuotedMessageAuthorDisplayName,
    QuotedMessageAuthorThumbnailImage,
    QuotedMessageAuthorEnsVerified,
    QuotedMessageAuthorIsContact,
    QuotedMessageAuthorColorHash,
    AlbumMessageImages,
    AlbumImagesCount,
    SenderIsBot,
  };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<MessageModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<MessageModel> newModel();
  MessageModel();

  // ---- QML contract -------------------------------------------------------
  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  // A row's neighbours and its place show in its roles.
  using Cell = qml::Cell<MessageModel, MessageModelItem>;
  [[nodiscard]] static qml::RoleTable<Cell> roles();
  [[nodiscard]] std::optional<Cell> rowAt(int row) const {
    const MessageModelItem* item = itemAt(row);
    return item != nullptr ? std::optional<Cell>({this, item, row}) : std::nullopt;
  }
  // The row's record; null outside the list.
  [[nodiscard]] const MessageModelItem* itemAt(int row) const {
    return row >= 0 && row < getCount() ? rows_.at(static_cast<std::size_t>(row)).get() : nullptr;
  }
  [[nodiscard]] int getCount() const { return static_cast<int>(rows_.size()); }
  // The marker's row: the first unseen message and everything newer; 0 without one.
  [[nodiscard]] int getNewMessagesCount() const;
  void countChanged() { emitSignal(kCountChanged); }
  // Every role, for whole-row refreshes.
  [[nodiscard]] const std::vector<int>& allKeys() const { return allKeys_; }

  // ---- lookups ------------------------------------------------------------
  // The row of the message, or of the album row that holds it; -1 when none
  // or for the empty id.
  [[nodiscard]] int findIndexForMessageId(std::string_view messageId) const;
  [[nodiscard]] MessageModelItemPtr getItemWithMessageId(std::string_view messageId) const;
  // The first row whose own id is the given one (album members are not).
  [[nodiscard]] std::optional<nlohmann::ordered_json> getMessageByIdAsJson(
      std::string_view messageId) const;
  [[nodiscard]] std::optional<nlohmann::ordered_json> getMessageByIndexAsJson(int row) const;
  // The sender's newest row.
  [[nodiscard]] MessageModelItemPtr getLastItemFrom(std::string_view senderPublicKey) const;
  // The oldest unseen row that mentions the user; empty when none.
  [[nodiscard]] std::string getFirstUnseenMentionMessageId() const;
  // A copy of the rows in model order, marker and special rows included.
  [[nodiscard]] std::vector<MessageModelItemPtr> items() const { return rows_.items(); }
  void updateItemAtIndex(int row);

  // ---- ordering, insertion, the new-messages marker -------------------------
  // The batch without the rows whose id a row of the model has, and without
  // later repeats of an id inside the batch.
  [[nodiscard]] std::vector<MessageModelItemPtr> filterExistingItems(
      const std::vector<MessageModelItemPtr>& batch) const;
  // Merges the batch in order, one insertion per run of rows that end up
  // next to each other.
  void insertItemsBasedOnClock(const std::vector<MessageModelItemPtr>& batch);
  void insertItemBasedOnClock(const MessageModelItemPtr& item);
  // Joins an image message to its album's row; false when the album has none.
  // The image goes where its clock puts it among the album's (last without one).
  bool updateAlbumIfExists(std::string_view albumId, std::string image, std::string messageId,
                           std::int64_t clock = std::numeric_limits<std::int64_t>::max());
  [[nodiscard]] int newMessagesMarkerIndex() const { return rows_.lastMarker(); }
  void setFirstUnseenMessageId(std::string messageId) {
    firstUnseenMessageId_ = std::move(messageId);
  }
  [[nodiscard]] const std::string& firstUnseenMessageId() const { return firstUnseenMessageId_; }
  void removeNewMessagesMarker();
  // Removes the marker and places a new one below the first unseen message.
  void resetNewMessagesMarker();

  // ---- per-message updates and removal -------------------------------------
  // Each finds the row with findIndexForMessageId and does nothing without one.
  void setOutgoingDuduve(std::string_view messageId, std::string duduve);
  void itemSending(std::string_view messageId);
  void itemSent(std::string_view messageId);
  void itemDelivered(std::string_view messageId);
  void itemExpired(std::string_view messageId);
  void itemFailedResending(std::string_view messageId, std::string error);
  void setEditModeOn(std::string_view messageId);
  void setEditModeOff(std::string_view messageId);
  void addReaction(std::string_view messageId, EmojiId emojiId, bool didIReactWithThisEmoji,
                   std::string userPublicKey, std::string userDisplayName, std::string reactionId);
  void removeReaction(std::string_view messageId, EmojiId emojiId, std::string_view reactionId,
                      bool didIRemoveThisReaction);
  void pinUnpinMessage(std::string_view messageId, bool pinned, std::string pinnedBy);
  // The row takes the new text, and every reply quoting it the new quote.
  void updateEditedMsg(std::string_view messageId, std::string updatedMsg,
                       std::string updatedRawMsg, std::vector<ParsedText> updatedParsedText,
                       ContentType contentType, bool mentioned, bool messageContainsMentions,
                       std::vector<std::string> links, std::vector<std::string> mentionedUsersPks);
  void refreshItemWithId(std::string_view messageId);
  void markAllAsSeen();
  void markAsSeen(const std::vector<std::string>& messageIds);
  // Removes the row (a whole album for any of its images), re-places the
  // marker, refreshes the neighbours and marks replies as quoting a deleted
  // message.
  void removeItem(std::string messageId);
  void updateMessagesWithResponseTo(std::string_view messageId);
  void clear();
  // Hands every row to `change`, then announces per row the contact roles of
  // the fields that name the contact (sender, pinner, mentions, quoted author).
  void itemsForContactUpdate(std::string_view contactId,
                             const std::function<void(MessageModelItem&)>& change);

  // Empties the rows without notifications, then releases the Qt side.
  void dispose() noexcept;

 private:
  void insertItems(std::size_t position, const std::vector<MessageModelItemPtr>& block);
  void announceRowChanged(std::size_t row, std::span<const int> roles);
  void announceRowChanged(std::size_t row, std::initializer_list<int> roles) {
    announceRowChanged(row, std::span<const int>(roles.begin(), roles.size()));
  }
  // The row of the message, or none.
  [[nodiscard]] std::optional<std::size_t> rowOf(std::string_view messageId) const;

  MessageRows rows_;
  std::vector<int> allKeys_;
  std::string firstUnseenMessageId_;
};

using MessageModelPtr = std::shared_ptr<MessageModel>;

}  // namespace velkor::shared_models
