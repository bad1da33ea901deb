#include "app/modules/shared_models/message_model.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velkor::shared_models {

namespace {

struct RoleName {
  int role;
  const char* name;
};

constexpr std::array<RoleName, 57> kRoleNames{{
    {MessageModel::Id, "id"},
    {MessageModel::PrevMsgTimestamp, "prevMsgTimestamp"},
    {MessageModel::PrevMsgIndex, "prevMsgIndex"},
    {MessageModel::PrevMsgSenderId, "prevMsgSenderId"},
    {MessageModel::PrevMsgContentType, "prevMsgContentType"},
    {MessageModel::NextMsgIndex, "nextMsgIndex"},
    {MessageModel::NextMsgTimestamp, "nextMsgTimestamp"},
    {MessageModel::CommunityId, "communityId"},
    {MessageModel::ResponseToMessageWithId, "responseToMessageWithId"},
    {MessageModel::SenderId, "senderId"},
    {MessageModel::SenderDisplayName, "senderDisplayName"},
    {MessageModel::SenderOptionalName, "senderOptionalName"},
    {MessageModel::SenderIcon, "senderIcon"},
    {MessageModel::SenderColorHash, "senderColorHash"},
    {MessageModel::AmISender, "amISender"},
    {MessageModel::SenderIsAdded, "senderIsAdded"},
    {MessageModel::Seen, "seen"},
    {MessageModel::OutgoingDuduve, "outgoingDuduve"},
    {MessageModel::MessageText, "messageText"},
    {MessageModel::UnparsedText, "unparsedText"},
    {MessageModel::MessageImage, "messageImage"},
    {MessageModel::MessageContainsMentions, "messageContainsMentions"},
    {MessageModel::Timestamp, "timestamp"},
    {MessageModel::ContentTypeRole, "contentType"},
    {MessageModel::MessageType, "messageType"},
    {MessageModel::Sticker, "sticker"},
    {MessageModel::StickerPack, "stickerPack"},
    {MessageModel::GapFrom, "gapFrom"},
    {MessageModel::GapTo, "gapTo"},
    {MessageModel::Pinned, "pinned"},
    {MessageModel::PinnedBy, "pinnedBy"},
    {MessageModel::Reactions, "reactions"},
    {MessageModel::EditMode, "editMode"},
    {MessageModel::IsEdited, "isEdited"},
    {MessageModel::Links, "links"},
    {MessageModel::TransactionParameters, "transactionParameters"},
    {MessageModel::MentionedUsersPks, "mentionedUsersPks"},
    {MessageModel::SenderTrustDuduve, "senderTrustDuduve"},
    {MessageModel::SenderEnsVerified, "senderEnsVerified"},
    {MessageModel::MessageAttachments, "messageAttachments"},
    {MessageModel::ResendError, "resendError"},
    {MessageModel::Mentioned, "mentioned"},
    {MessageModel::QuotedMessageFrom, "quotedMessageFrom"},
    {MessageModel::QuotedMessageText, "quotedMessageText"},
    {MessageModel::QuotedMessageParsedText, "quotedMessageParsedText"},
    {MessageModel::QuotedMessageContentType, "quotedMessageContentType"},
    {MessageModel::QuotedMessageDeleted, "quotedMessageDeleted"},
    {MessageModel::QuotedMessageAuthorName, "quotedMessageAuthorName"},
    {MessageModel::QuotedMessageAuthorDisplayName, "quotedMessageAuthorDisplayName"},
    {MessageModel::QuotedMessageAuthorThumbnailImage, "quotedMessageAuthorThumbnailImage"},
    {MessageModel::QuotedMessageAuthorEnsVerified, "quotedMessageAuthorEnsVerified"},
    {MessageModel::QuotedMessageAuthorIsContact, "quotedMessageAuthorIsContact"},
    {MessageModel::QuotedMessageAuthorColorHash, "quotedMessageAuthorColorHash"},
    {MessageModel::AlbumMessageImages, "albumMessageImages"},
    {MessageModel::AlbumImagesCount, "albumImagesCount"},
    {MessageModel::SenderColorId, "senderColorId"},
    {MessageModel::QuotedMessageAuthorColorId, "quotedMessageAuthorColorId"},
}};
static_assert(MessageModel::AlbumImagesCount == 311);

std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i != 0) out += ' ';
    out += texts[i];
  }
  return out;
}

std::string transactionJson(const TransactionParametersItem* parameters) {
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
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

const qml::BridgedType<MessageModel>& MessageModel::bridgedType() {
  using B = qml::BridgedType<MessageModel>;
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
  for (const auto& [role, name] : roleNames()) allKeys_.push_back(role);
  std::sort(allKeys_.begin(), allKeys_.end());
}

std::shared_ptr<MessageModel> MessageModel::newModel() { return qml::makeBridged<MessageModel>(); }

int MessageModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: the rows are the root's children and have none of their own.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleNames MessageModel::roleNames() const {
  qml::RoleNames names;
  for (const auto& [role, name] : kRoleNames) names.emplace(role, name);
  return names;
}

int MessageModel::getNewMessagesCount() const { return std::max(newMessagesMarkerIndex(), 0); }

void MessageModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid()) return;
  const int row = index.row();
  if (row < 0 || row >= getCount()) return;
  const auto at = static_cast<std::size_t>(row);
  const MessageModelItem& item = *rows_.at(at);
  const MessageModelItem* older = at + 1 < rows_.size() ? rows_.at(at + 1).get() : nullptr;
  const MessageModelItem* newer = at > 0 ? rows_.at(at - 1).get() : nullptr;
  const ContactDetails& quotedAuthor = item.quotedMessageAuthorDetails();
  switch (role) {
    case Id:
      result.setStringVal(item.id());
      break;
    case PrevMsgTimestamp:
      result.setIntVal(older != nullptr ? older->timestamp() : 0);
      break;
    case PrevMsgIndex:
      result.setIntVal(row + 1);
      break;
    case PrevMsgSenderId:
      result.setStringVal(older != nullptr ? older->senderId() : "");
      break;
    case PrevMsgContentType:
      result.setIntVal(older != nullptr ? static_cast<std::int64_t>(older->contentType()) : 0);
      break;
    case NextMsgIndex:
      result.setIntVal(row - 1);
      break;
    case NextMsgTimestamp:
      result.setIntVal(newer != nullptr ? newer->timestamp() : 0);
      break;
    case CommunityId:
      result.setStringVal(item.communityId());
      break;
    case ResponseToMessageWithId:
      result.setStringVal(item.responseToMessageWithId());
      break;
    case SenderId:
      result.setStringVal(item.senderId());
      break;
    case SenderDisplayName:
      result.setStringVal(item.senderDisplayName());
      break;
    case SenderOptionalName:
      result.setStringVal(item.senderOptionalName());
      break;
    case SenderIcon:
      result.setStringVal(item.senderIcon());
      break;
    case SenderColorHash:
      result.setStringVal(item.senderColorHash());
      break;
    case AmISender:
      result.setBoolVal(item.amISender());
      break;
    case SenderIsAdded:
      result.setBoolVal(item.senderIsAdded());
      break;
    case Seen:
      result.setBoolVal(item.seen());
      break;
    case OutgoingDuduve:
      result.setStringVal(item.outgoingDuduve());
      break;
    case MessageText:
      result.setStringVal(item.messageText());
      break;
    case UnparsedText:
      result.setStringVal(item.unparsedText());
      break;
    case MessageImage:
      result.setStringVal(item.messageImage());
      break;
    case MessageContainsMentions:
      result.setBoolVal(item.messageContainsMentions());
      break;
    case Timestamp:
      result.setIntVal(item.timestamp());
      break;
    case ContentTypeRole:
      result.setIntVal(static_cast<std::int64_t>(item.contentType()));
      break;
    case MessageType:
      result.setIntVal(item.messageType());
      break;
    case Sticker:
      result.setStringVal(item.sticker());
      break;
    case StickerPack:
      result.setIntVal(item.stickerPack());
      break;
    case GapFrom:
      result.setIntVal(item.gapFrom());
      break;
    case GapTo:
      result.setIntVal(item.gapTo());
      break;
    case Pinned:
      result.setBoolVal(item.pinned());
      break;
    case PinnedBy:
      result.setStringVal(item.pinnedBy());
      break;
    case Reactions:
      result.assign(qml::QVariant(*item.shownReactionsModel()));
      break;
    case EditMode:
      result.setBoolVal(item.editMode());
      break;
    case IsEdited:
      result.setBoolVal(item.isEdited());
      break;
    case Links:
      result.setStringVal(joined(item.links()));
      break;
    case TransactionParameters:
      result.setStringVal(transactionJson(item.transactionParameters().get()));
      break;
    case MentionedUsersPks:
      result.setStringVal(joined(item.mentionedUsersPks()));
      break;
    case SenderTrustDuduve:
      result.setIntVal(static_cast<std::int64_t>(item.senderTrustDuduve()));
      break;
    case SenderEnsVerified:
      result.setBoolVal(item.senderEnsVerified());
      break;
    case MessageAttachments:
      result.setStringVal(joined(item.messageAttachments()));
      break;
    case ResendError:
      result.setStringVal(item.resendError());
      break;
    case Mentioned:
      result.setBoolVal(item.mentioned());
      break;
    case QuotedMessageFrom:
      result.setStringVal(item.quotedMessageFrom());
      break;
    case QuotedMessageText:
      result.setStringVal(item.quotedMessageText());
      break;
    case QuotedMessageParsedText:
      result.setStringVal(item.quotedMessageParsedText());
      break;
    case QuotedMessageContentType:
      result.setIntVal(static_cast<std::int64_t>(item.quotedMessageContentType()));
      break;
    case QuotedMessageDeleted:
      result.setBoolVal(item.quotedMessageDeleted());
      break;
    case QuotedMessageAuthorName:
      result.setStringVal(quotedAuthor.dto.name);
      break;
    case QuotedMessageAuthorDisplayName:
      result.setStringVal(item.quotedMessageAuthorDisplayName());
      break;
    case QuotedMessageAuthorThumbnailImage:
      result.setStringVal(item.quotedMessageAuthorAvatar());
      break;
    case QuotedMessageAuthorEnsVerified:
      result.setBoolVal(quotedAuthor.dto.ensVerified);
      break;
    case QuotedMessageAuthorIsContact:
      result.setBoolVal(contacts::isContact(quotedAuthor.dto));
      break;
    case QuotedMessageAuthorColorHash:
      result.setStringVal(quotedAuthor.colorHash);
      break;
    case AlbumMessageImages:
      result.setStringVal(joined(item.albumMessageImages()));
      break;
    case AlbumImagesCount:
      result.setIntVal(item.albumImagesCount());
      break;
    case SenderColorId:
      result.setIntVal(item.senderColorId());
      break;
    case QuotedMessageAuthorColorId:
      result.setIntVal(quotedAuthor.colorId);
      break;
    default:
      break;
  }
}

void MessageModel::announceRowChanged(std::size_t row, std::span<const int> roles) {
  const qml::QModelIndex at = createIndex(static_cast<int>(row), 0);
  dataChanged(at, at, roles);
}

void MessageModel::updateItemAtIndex(int row) {
  if (row < 0 || row >= getCount()) return;
  announceRowChanged(static_cast<std::size_t>(row), allKeys_);
}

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
  return row ? rows_.at(*row) : nullptr;
}

std::optional<nlohmann::ordered_json> MessageModel::getMessageByIdAsJson(
    std::string_view messageId) const {
  const int row = rows_.positionOfId(messageId);
  if (row < 0) return std::nullopt;
  return rows_.at(static_cast<std::size_t>(row))->toJsonNode();
}

std::optional<nlohmann::ordered_json> MessageModel::getMessageByIndexAsJson(int row) const {
  if (row < 0 || row >= getCount()) return std::nullopt;
  return rows_.at(static_cast<std::size_t>(row))->toJsonNode();
}

MessageModelItemPtr MessageModel::getLastItemFrom(std::string_view senderPublicKey) const {
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_.at(row)->senderId() == senderPublicKey) return rows_.at(row);
  }
  return nullptr;
}

std::string MessageModel::getFirstUnseenMentionMessageId() const {
  for (std::size_t row = rows_.size(); row-- > 0;) {
    const MessageModelItem& item = *rows_.at(row);
    if (!item.seen() && item.mentioned()) return item.id();
  }
  return {};
}

void MessageModel::dispose() noexcept {
  rows_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
