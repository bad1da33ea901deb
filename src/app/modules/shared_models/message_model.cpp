/*
 * Shows a chat's rows to QML as a list model, newest row first. A view asks for a role of a cell,
 * and the table in roles() leads to a function that reads the value from the row or, for the
 * prevMsg and nextMsg roles, from the row beside it. Lookups by id or position go through rows_,
 * which holds shared rows, so a caller that changes a row it got here must have the change
 * announced with dataChanged before views read it again.
 */
#include "app/modules/shared_models/message_model.h"

#include <algorithm>
#include <utility>

namespace velkor::shared_models {

namespace {

// The delegates know the roles by these numbers.
static_assert(MessageModel::AlbumImagesCount == 311);
static_assert(MessageModel::SenderIsBot == 312);

// Puts one space between entries, so {"a", "b"} gives "a b", a single entry gives itself and an
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i != 0) out += ' ';
    out += texts[i];
  }
  return out;
}

// A row without a transaction gives the same eight keys in the same order, with empty strings and
// commandState -1, so the reader of the role can parse it and look up a key without first testing
// whether there is a transaction.
std::string transactionJson(const TransactionParametersItemPtr& parameters) {
  nlohmann::ordered_json json;
  if (parameters == nullptr) {
    json = {{"id", ""},    {"fromAddress", ""},     {"address", ""},      {"contract", ""},
            {"value", ""}, {"transactionHash", ""}, {"commandState", -1}, {"signature", ""}};
  } else {
    json = {{"id", parameters->id()},
            {"fromAddress", parameters->fromAddress()},
            {"address", parameters->address()},
            {"contract", parameters->contract()},
            {"value", parameters->value()},
            {"transactionHash", parameters->transactionHash()},
            {"commandState", parameters->commandState()},
            {"signature", parameters->signature()}};
  }
  // Indent -1 writes the JSON on one line. With the replace handler, bytes that are not valid
  // UTF-8 become replacement characters; the default handler would throw while a view is reading
  // the role.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The rows next to a cell: the older one below it, the newer one above.
const MessageModelItem* older(const MessageModel::Cell& cell) {
  // For the oldest row this asks for a position one past the end, and newer() asks for -1 at row
  // 0. The functions below take a null result to mean that there is no such neighbour.
  return cell.model->itemAt(cell.row + 1);
}
const MessageModelItem* newer(const MessageModel::Cell& cell) {
  return cell.model->itemAt(cell.row - 1);
}

// 0 stands for no older row, so the oldest row of the list reports 0 as its previous timestamp.
void prevMsgTimestamp(const MessageModel::Cell& cell, qml::QVariant& result) {
  const MessageModelItem* row = older(cell);
  result.setIntVal(row != nullptr ? row->timestamp() : 0);
}
// Plain arithmetic with no range check: in a list of 3 rows, row 2 gives 3, which is no row.
// Likewise nextMsgIndex gives -1 for row 0.
void prevMsgIndex(const MessageModel::Cell& cell, qml::QVariant& result) {
  result.setIntVal(cell.row + 1);
}
void prevMsgSenderId(const MessageModel::Cell& cell, qml::QVariant& result) {
  const MessageModelItem* row = older(cell);
  // The empty string makes both branches a std::string, and tells QML that there is no older row.
  result.setStringVal(row != nullptr ? row->senderId() : "");
}
void prevMsgContentType(const MessageModel::Cell& cell, qml::QVariant& result) {
  const MessageModelItem* row = older(cell);
  result.setIntVal(row != nullptr ? static_cast<std::int64_t>(row->contentType()) : 0);
}
void nextMsgIndex(const MessageModel::Cell& cell, qml::QVariant& result) {
  result.setIntVal(cell.row - 1);
}
void nextMsgTimestamp(const MessageModel::Cell& cell, qml::QVariant& result) {
  const MessageModelItem* row = newer(cell);
  result.setIntVal(row != nullptr ? row->timestamp() : 0);
}

}  // namespace

const qml::BridgedType<MessageModel>& MessageModel::bridgedType() {
  using B = qml::BridgedType<MessageModel>;
  // Both properties name kCountChanged as their notify signal, so a binding on newMessagesCount is
  // read again when that signal is sent, even if the number of rows stayed the same.
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &MessageModel::getCount),
                       B::slot("getNewMessagesCount", &MessageModel::getNewMessagesCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged),
                       B::property("newMessagesCount", qml::QMetaType::Int, "getNewMessagesCount",
                                   {}, kCountChanged)}};
  return type;
}

MessageModel::MessageModel() {
  // Gathers the role numbers once from the table, so updateItemAtIndex can announce a whole row
  // without building the list each time, and a role added to the table is included by itself.
  for (const auto& role : roles().roles()) allKeys_.push_back(role.number);
}

std::shared_ptr<MessageModel> MessageModel::newModel() { return qml::makeBridged<MessageModel>(); }

int MessageModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: the rows are the root's children and have none of their own.
  return parent.isValid() ? 0 : getCount();
}

// The rows above the marker are the new ones, so its index is their count: a marker at row 3 has
// rows 0, 1 and 2 above it and gives 3. A negative index, for a list without a marker, becomes 0.
int MessageModel::getNewMessagesCount() const { return std::max(newMessagesMarkerIndex(), 0); }

qml::RoleTable<MessageModel::Cell> MessageModel::roles() {
  using Item = MessageModelItem;
  using Author = ContactDetails;
  // The steps given to readItem are applied in turn: quotedMessageAuthorName goes from the row to
  // the author's details, to their dto, to its name. The prevMsg and nextMsg roles take a function
  // of the whole cell because they need the model and the position. Reactions reads
  // shownReactionsModel, so that merely showing a row does not make a model for it.
  static constexpr auto kRoles = qml::makeRoles<Cell>({
      {Id, "id", qml::readItem<&Item::id>},
      {PrevMsgTimestamp, "prevMsgTimestamp", prevMsgTimestamp},
      {PrevMsgIndex, "prevMsgIndex", prevMsgIndex},
      {PrevMsgSenderId, "prevMsgSenderId", prevMsgSenderId},
      {PrevMsgContentType, "prevMsgContentType", prevMsgContentType},
      {NextMsgIndex, "nextMsgIndex", nextMsgIndex},
      {NextMsgTimestamp, "nextMsgTimestamp", nextMsgTimestamp},
      {CommunityId, "communityId", qml::readItem<&Item::communityId>},
      {ResponseToMessageWithId, "responseToMessageWithId",
       qml::readItem<&Item::responseToMessageWithId>},
      {SenderId, "senderId", qml::readItem<&Item::senderId>},
      {SenderDisplayName, "senderDisplayName", qml::readItem<&Item::senderDisplayName>},
      {SenderOptionalName, "senderOptionalName", qml::readItem<&Item::senderOptionalName>},
      {SenderIcon, "senderIcon", qml::readItem<&Item::senderIcon>},
      {SenderColorHash, "senderColorHash", qml::readItem<&Item::senderColorHash>},
      {AmISender, "amISender", qml::readItem<&Item::amISender>},
      {SenderIsAdded, "senderIsAdded", qml::readItem<&Item::senderIsAdded>},
      {Seen, "seen", qml::readItem<&Item::seen>},
      {OutgoingDuduve, "outgoingDuduve", qml::readItem<&Item::outgoingDuduve>},
      {MessageText, "messageText", qml::readItem<&Item::messageText>},
      {UnparsedText, "unparsedText", qml::readItem<&Item::unparsedText>},
      {MessageImage, "messageImage", qml::readItem<&Item::messageImage>},
      {MessageContainsMentions, "messageContainsMentions",
       qml::readItem<&Item::messageContainsMentions>},
      {Timestamp, "timestamp", qml::readItem<&Item::timestamp>},
      {ContentTypeRole, "contentType", qml::readItem<&Item::contentType>},
      {MessageType, "messageType", qml::readItem<&Item::messageType>},
      {Sticker, "sticker", qml::readItem<&Item::sticker>},
      {StickerPack, "stickerPack", qml::readItem<&Item::stickerPack>},
      {GapFrom, "gapFrom", qml::readItem<&Item::gapFrom>},
      {GapTo, "gapTo", qml::readItem<&Item::gapTo>},
      {Pinned, "pinned", qml::readItem<&Item::pinned>},
      {PinnedBy, "pinnedBy", qml::readItem<&Item::pinnedBy>},
      {Reactions, "reactions", qml::readItem<&Item::shownReactionsModel>},
      {EditMode, "editMode", qml::readItem<&Item::editMode>},
      {IsEdited, "isEdited", qml::readItem<&Item::isEdited>},
      {Links, "links", qml::readItem<&Item::links, &joined>},
      {TransactionParameters, "transactionParameters",
       qml::readItem<&Item::transactionParameters, &transactionJson>},
      {MentionedUsersPks, "mentionedUsersPks", qml::readItem<&Item::mentionedUsersPks, &joined>},
      {SenderTrustDuduve, "senderTrustDuduve", qml::readItem<&Item::senderTrustDuduve>},
      {SenderEnsVerified, "senderEnsVerified", qml::readItem<&Item::senderEnsVerified>},
      {MessageAttachments, "messageAttachments", qml::readItem<&Item::messageAttachments, &joined>},
      {ResendError, "resendError", qml::readItem<&Item::resendError>},
      {Mentioned, "mentioned", qml::readItem<&Item::mentioned>},
      {QuotedMessageFrom, "quotedMessageFrom", qml::readItem<&Item::quotedMessageFrom>},
      {QuotedMessageText, "quotedMessageText", qml::readItem<&Item::quotedMessageText>},
      {QuotedMessageParsedText, "quotedMessageParsedText",
       qml::readItem<&Item::quotedMessageParsedText>},
      {QuotedMessageContentType, "quotedMessageContentType",
       qml::readItem<&Item::quotedMessageContentType>},
      {QuotedMessageDeleted, "quotedMessageDeleted", qml::readItem<&Item::quotedMessageDeleted>},
      {QuotedMessageAuthorName, "quotedMessageAuthorName",
       qml::readItem<&Item::quotedMessageAuthorDetails, &Author::dto,
                     &contacts::ContactsDto::name>},
      {QuotedMessageAuthorDisplayName, "quotedMessageAuthorDisplayName",
       qml::readItem<&Item::quotedMessageAuthorDisplayName>},
      {QuotedMessageAuthorThumbnailImage, "quotedMessageAuthorThumbnailImage",
       qml::readItem<&Item::quotedMessageAuthorAvatar>},
      {QuotedMessageAuthorEnsVerified, "quotedMessageAuthorEnsVerified",
       qml::readItem<&Item::quotedMessageAuthorDetails, &Author::dto,
                     &contacts::ContactsDto::ensVerified>},
      {QuotedMessageAuthorIsContact, "quotedMessageAuthorIsContact",
       qml::readItem<&Item::quotedMessageAuthorDetails, &Author::dto, &contacts::isContact>},
      {QuotedMessageAuthorColorHash, "quotedMessageAuthorColorHash",
       qml::readItem<&Item::quotedMessageAuthorDetails, &Author::colorHash>},
      {AlbumMessageImages, "albumMessageImages", qml::readItem<&Item::albumMessageImages, &joined>},
      {AlbumImagesCount, "albumImagesCount", qml::readItem<&Item::albumImagesCount>},
      {SenderIsBot, "senderIsBot", qml::readItem<&Item::senderIsBot>},
  });
  return kRoles;
}

// Tells views to read the given roles of this one row again. The rows beside it take prevMsg and
// nextMsg values from this row, so a change of its timestamp, sender or content type needs an
// announcement for those neighbours as well.
void MessageModel::announceRowChanged(std::size_t row, std::span<const int> roles) {
  // One index serves as both corners of the changed range, which makes it a single row in column
  // 0.
  const qml::QModelIndex at = createIndex(static_cast<int>(row), 0);
  dataChanged(at, at, roles);
}

void MessageModel::updateItemAtIndex(int row) {
  // A position outside the list is ignored, so the -1 of a failed search can be passed straight
  // in.
  if (row < 0 || row >= getCount()) return;
  // The caller doesn't say what changed, so all roles are announced, including those computed from
  // neighbouring rows.
  announceRowChanged(static_cast<std::size_t>(row), allKeys_);
}

// Turns the negative "not found" index into nullopt before the cast: as a std::size_t, -1 would
// become a huge position.
std::optional<std::size_t> MessageModel::rowOf(std::string_view messageId) const {
  const int row = rows_.findIndexForMessageId(messageId);
  if (row < 0) return std::nullopt;
  return static_cast<std::size_t>(row);
}

int MessageModel::findIndexForMessageId(std::string_view messageId) const {
  return rows_.findIndexForMessageId(messageId);
}

MessageModelItemPtr MessageModel::getItemWithMessageId(std::string_view messageId) const {
  const auto row = rowOf(messageId);
  // Returns the very row the list holds, not a copy, or null for an unknown id.
  return row ? rows_.at(*row) : nullptr;
}

std::optional<nlohmann::ordered_json> MessageModel::getMessageByIdAsJson(
    std::string_view messageId) const {
  // Searches with positionOfId, whereas rowOf and findIndexForMessageId use
  // rows_.findIndexForMessageId. They are separate lookups, so don't swap one for the other
  // without comparing what they match.
  const int row = rows_.positionOfId(messageId);
  if (row < 0) return std::nullopt;
  return rows_.at(static_cast<std::size_t>(row))->toJsonNode();
}

std::optional<nlohmann::ordered_json> MessageModel::getMessageByIndexAsJson(int row) const {
  // Checked while the index is still signed, so negative rows are refused here and the cast below
  // cannot wrap.
  if (row < 0 || row >= getCount()) return std::nullopt;
  return rows_.at(static_cast<std::size_t>(row))->toJsonNode();
}

// Walks from row 0, the newest, so the first match is the sender's latest message: with senders B,
// A, A from the top, asking for A gives row 1. Takes time in proportion to the rows passed, and
// gives null if the sender has none.
MessageModelItemPtr MessageModel::getLastItemFrom(std::string_view senderPublicKey) const {
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_.at(row)->senderId() == senderPublicKey) return rows_.at(row);
  }
  return nullptr;
}

std::string MessageModel::getFirstUnseenMentionMessageId() const {
  // Goes from the oldest row up, so the first hit is the earliest mention not yet seen. The test
  // comes before the decrement: 3 rows are visited as 2, 1, 0, and an empty list ends at once
  // without the unsigned counter being used as a position.
  for (std::size_t row = rows_.size(); row-- > 0;) {
    const MessageModelItem& item = *rows_.at(row);
    if (!item.seen() && item.mentioned()) return item.id();
  }
  // An empty id means that there is no unseen mention.
  return {};
}

void MessageModel::dispose() noexcept {
  // Lets go of the rows before the base model is disposed of. A row that a MessageItem or other
  // code still holds lives on, since the list only shared it.
  rows_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
