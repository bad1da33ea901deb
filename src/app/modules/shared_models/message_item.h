#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/message_reaction_model.h"
#include "app/modules/shared_models/message_transaction_parameters_item.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "codecs/enums/content_type.h"
#include "codecs/enums/trust_duduve.h"
#include "codecs/message/discord_message.h"
#include "codecs/message/parsed_text.h"

namespace velkor::shared_models {

using ContentType = common::ContentType;
using TrustDuduve = codecs::TrustDuduve;
using ParsedText = message::ParsedText;
using DiscordMessage = message::DiscordMessage;
using ContactDetails = contacts::ContactDetails;

class MessageModelItem;
using MessageModelItemPtr = std::shared_ptr<MessageModelItem>;

// One row of a chat's message list: a message, or one of the rows the chat
// screen shows between messages (the new-messages marker, the fetch-more
// button, the chat identifier), told apart by contentType. A shared record:
// the message list, the code that changes it and a MessageItem wrapping it
// hold the same row. It owns its reactions model, made when the row is first
// reacted to or asked for it. GUI thread only.
class MessageModelItem {
 public:
  // Builds a row; a message imported from a Discord archive takes its sender,
  // time, text and image attachments from `discordMessage`, and a reply's
  // author name and avatar come from the quoted author (or, for a quoted
  // imported message, from its imported author).
  [[nodiscard]] static MessageModelItemPtr initItem(
      std::string id, std::string communityId, std::string responseToMessageWithId,
      std::string senderId, std::string senderDisplayName, std::string senderOptionalName,
      std::string senderIcon, std::string senderColorHash, bool amISender, bool senderIsAdded,
      std::string outgoingDuduve, std::string messageText, std::string unparsedText,
      std::vector<ParsedText> parsedText, std::string messageImage, bool messageContainsMentions,
      bool seen, std::int64_t timestamp, std::int64_t clock, ContentType contentType,
      std::int64_t messageType, std::int64_t contactRequestState, std::string sticker,
      std::int64_t stickerPack, std::vector<std::string> links,
      TransactionParametersItemPtr transactionParameters,
      std::vector<std::string> mentionedUsersPks, TrustDuduve senderTrustDuduve,
      bool senderEnsVerified, const DiscordMessage& discordMessage, std::string resendError,
      bool mentioned, std::string quotedMessageFrom, std::string quotedMessageText,
      std::string quotedMessageParsedText, ContentType quotedMessageContentType,
      bool quotedMessageDeleted, const DiscordMessage& quotedMessageDiscordMessage,
      ContactDetails quotedMessageAuthorDetails, std::string albumId,
      std::vector<std::string> albumMessageImages, std::vector<std::string> albumMessageIds,
      std::int64_t albumImagesCount);

  // The new-messages marker row: empty id, seen, content type -3.
  [[nodiscard]] static MessageModelItemPtr initNewMessagesMarkerItem(std::int64_t clock,
                                                                     std::int64_t timestamp);

  MessageModelItem(const MessageModelItem&) = delete;
  MessageModelItem& operator=(const MessageModelItem&) = delete;
  ~MessageModelItem();

  // The row as JSON: 45 members in field order, without parsedText,
  // reactionsModel, transactionParameters, senderTrustDuduve,
  // messageAttachments and quotedMessageAuthorDetails.
  [[nodiscard]] nlohmann::ordered_json toJsonNode() const;

  // Forwarded to the row's reactions model.
  void addReaction(EmojiId emojiId, bool didIReactWithThisEmoji, std::string userPublicKey,
                   std::string userDisplayName, std::string reactionId);
  [[nodiscard]] bool shouldAddReaction(EmojiId emojiId, std::string_view userPublicKey) const;
  [[nodiscard]] std::string getReactionId(EmojiId emojiId, std::string_view userPublicKey) const;
  void removeReaction(EmojiId emojiId, std::string_view reactionId, bool didIRemoveThisReaction);

  [[nodiscard]] const std::string& id() const { return id_; }
  [[nodiscard]] const std::string& communityId() const { return communityId_; }
  [[nodiscard]] const std::string& responseToMessageWithId() const {
    return responseToMessageWithId_;
  }
  [[nodiscard]] const std::string& senderId() const { return senderId_; }
  [[nodiscard]] const std::string& senderDisplayName() const { return senderDisplayName_; }
  [[nodiscard]] const std::string& senderOptionalName() const { return senderOptionalName_; }
  [[nodiscard]] bool amISender() const { return amISender_; }
  [[nodiscard]] bool senderIsAdded() const { return senderIsAdded_; }
  [[nodiscard]] const std::string& senderIcon() const { return senderIcon_; }
  [[nodiscard]] const std::string& senderColorHash() const { return senderColorHash_; }
  [[nodiscard]] bool seen() const { return seen_; }
  [[nodiscard]] const std::string& outgoingDuduve() const { return outgoingDuduve_; }
  [[nodiscard]] const std::string& messageText() const { return messageText_; }
  [[nodiscard]] const std::string& unparsedText() const { return unparsedText_; }
  [[nodiscard]] const std::vector<ParsedText>& parsedText() const { return parsedText_; }
  [[nodiscard]] const std::string& messageImage() const { return messageImage_; }
  [[nodiscard]] bool messageContainsMentions() const { return messageContainsMentions_; }
  [[nodiscard]] const std::string& sticker() const { return sticker_; }
  [[nodiscard]] std::int64_t stickerPack() const { return stickerPack_; }
  [[nodiscard]] std::int64_t gapFrom() const { return gapFrom_; }
  [[nodiscard]] std::int64_t gapTo() const { return gapTo_; }
  [[nodiscard]] std::int64_t timestamp() const { return timestamp_; }
  [[nodiscard]] std::int64_t clock() const { return clock_; }
  [[nodiscard]] ContentType contentType() const { return contentType_; }
  [[nodiscard]] std::int64_t messageType() const { return messageType_; }
  [[nodiscard]] std::int64_t contactRequestState() const { return contactRequestState_; }
  // Never null: made here on the first request.
  [[nodiscard]] const MessageReactionModelPtr& reactionsModel() const;
  [[nodiscard]] bool pinned() const { return pinned_; }
  [[nodiscard]] const std::string& pinnedBy() const { return pinnedBy_; }
  [[nodiscard]] bool editMode() const { return editMode_; }
  [[nodiscard]] bool isEdited() const { return isEdited_; }
  [[nodiscard]] const std::vector<std::string>& links() const { return links_; }
  [[nodiscard]] const TransactionParametersItemPtr& transactionParameters() const {
    return transactionParameters_;
  }
  [[nodiscard]] const std::vector<std::string>& mentionedUsersPks() const {
    return mentionedUsersPks_;
  }
  [[nodiscard]] TrustDuduve senderTrustDuduve() const { return senderTrustDuduve_; }
  [[nodiscard]] bool senderEnsVerified() const { return senderEnsVerified_; }
  [[nodiscard]] const std::vector<std::string>& messageAttachments() const {
    return messageAttachments_;
  }
  [[nodiscard]] const std::string& resendError() const { return resendError_; }
  [[nodiscard]] bool mentioned() const { return mentioned_; }
  [[nodiscard]] const std::string& quotedMessageFrom() const { return quote().from; }
  [[nodiscard]] const std::string& quotedMessageText() const { return quote().text; }
  [[nodiscard]] const std::string& quotedMessageParsedText() const { return quote().parsedText; }
  [[nodiscard]] ContentType quotedMessageContentType() const { return quote().contentType; }
  [[nodiscard]] bool quotedMessageDeleted() const { return quote().deleted; }
  [[nodiscard]] const std::string& quotedMessageAuthorDisplayName() const {
    return quote().authorDisplayName;
  }
  [[nodiscard]] const std::string& quotedMessageAuthorAvatar() const {
    return quote().authorAvatar;
  }
  [[nodiscard]] const ContactDetails& quotedMessageAuthorDetails() const {
    return quote().authorDetails;
  }
  [[nodiscard]] const std::string& albumId() const { return albumId_; }
  [[nodiscard]] const std::vector<std::string>& albumMessageImages() const {
    return albumMessageImages_;
  }
  [[nodiscard]] const std::vector<std::string>& albumMessageIds() const { return albumMessageIds_; }
  [[nodiscard]] std::int64_t albumImagesCount() const { return albumImagesCount_; }

  // Plain stores: whoever changes a row that a list shows tells the list.
  // The album fields of a row that a MessageModel already holds change only
  // through its updateAlbumIfExists (the model indexes them).
  void setSenderId(std::string value) { senderId_ = std::move(value); }
  void setSenderDisplayName(std::string value) { senderDisplayName_ = std::move(value); }
  void setSenderOptionalName(std::string value) { senderOptionalName_ = std::move(value); }
  void setSenderIsAdded(bool value) { senderIsAdded_ = value; }
  void setSenderIcon(std::string value) { senderIcon_ = std::move(value); }
  void setSenderColorHash(std::string value) { senderColorHash_ = std::move(value); }
  void setSeen(bool value) { seen_ = value; }
  void setOutgoingDuduve(std::string value) { outgoingDuduve_ = std::move(value); }
  void setMessageText(std::string value) { messageText_ = std::move(value); }
  void setUnparsedText(std::string value) { unparsedText_ = std::move(value); }
  void setParsedText(std::vector<ParsedText> value) { parsedText_ = std::move(value); }
  void setMessageContainsMentions(bool value) { messageContainsMentions_ = value; }
  void setGapFrom(std::int64_t value) { gapFrom_ = value; }
  void setGapTo(std::int64_t value) { gapTo_ = value; }
  void setPinned(bool value) { pinned_ = value; }
  void setPinnedBy(std::string value) { pinnedBy_ = std::move(value); }
  void setEditMode(bool value) { editMode_ = value; }
  void setIsEdited(bool value) { isEdited_ = value; }
  void setLinks(std::vector<std::string> value) { links_ = std::move(value); }
  void setMentionedUsersPks(std::vector<std::string> value) {
    mentionedUsersPks_ = std::move(value);
  }
  void setSenderTrustDuduve(TrustDuduve value) { senderTrustDuduve_ = value; }
  void setSenderEnsVerified(bool value) { senderEnsVerified_ = value; }
  void setResendError(std::string value) { resendError_ = std::move(value); }
  void setMentioned(bool value) { mentioned_ = value; }
  void setQuotedMessageFrom(std::string value) { editQuote().from = std::move(value); }
  void setQuotedMessageText(std::string value) { editQuote().text = std::move(value); }
  void setQuotedMessageParsedText(std::string value) { editQuote().parsedText = std::move(value); }
  void setQuotedMessageContentType(ContentType value) { editQuote().contentType = value; }
  void setQuotedMessageDeleted(bool value) { editQuote().deleted = value; }
  void setQuotedMessageAuthorDisplayName(std::string value) {
    editQuote().authorDisplayName = std::move(value);
  }
  void setQuotedMessageAuthorAvatar(std::string value) {
    editQuote().authorAvatar = std::move(value);
  }
  void setQuotedMessageAuthorDetails(ContactDetails value) {
    editQuote().authorDetails = std::move(value);
  }
  void setAlbumId(std::string value) { albumId_ = std::move(value); }
  void setAlbumMessageImages(std::vector<std::string> value) {
    albumMessageImages_ = std::move(value);
  }
  void setAlbumMessageIds(std::vector<std::string> value) { albumMessageIds_ = std::move(value); }

 private:
  // What a reply keeps of the message it quotes. Most rows quote nothing, and
  // this is about half of a row's own size: such rows keep none.
  struct Quote {
    std::string from;
    std::string text;
    std::string parsedText;
    ContentType contentType = ContentType::Unknown;
    bool deleted = false;
    std::string authorDisplayName;
    std::string authorAvatar;
    ContactDetails authorDetails;
  };

  MessageModelItem() = default;
  void takeImportedMessage(const DiscordMessage& discordMessage);
  // The row's quote, or an empty one.
  [[nodiscard]] const Quote& quote() const;
  [[nodiscard]] Quote& editQuote();

  std::string id_;
  std::string communityId_;
  std::string responseToMessageWithId_;
  std::string senderId_;
  std::string senderDisplayName_;
  std::string senderOptionalName_;
  bool amISender_ = false;
  bool senderIsAdded_ = false;
  std::string senderIcon_;
  std::string senderColorHash_;
  bool seen_ = false;
  std::string outgoingDuduve_;
  std::string messageText_;
  std::string unparsedText_;
  std::vector<ParsedText> parsedText_;
  std::string messageImage_;
  bool messageContainsMentions_ = false;
  std::string sticker_;
  std::int64_t stickerPack_ = 0;
  std::int64_t gapFrom_ = 0;
  std::int64_t gapTo_ = 0;
  std::int64_t timestamp_ = 0;
  std::int64_t clock_ = 0;
  ContentType contentType_ = ContentType::Unknown;
  std::int64_t messageType_ = 0;
  std::int64_t contactRequestState_ = 0;
  mutable MessageReactionModelPtr reactionsModel_;
  bool pinned_ = false;
  std::string pinnedBy_;
  bool editMode_ = false;
  bool isEdited_ = false;
  std::vector<std::string> links_;
  TransactionParametersItemPtr transactionParameters_;
  std::vector<std::string> mentionedUsersPks_;
  TrustDuduve senderTrustDuduve_ = TrustDuduve::Unknown;
  bool senderEnsVerified_ = false;
  std::vector<std::string> messageAttachments_;
  std::string resendError_;
  bool mentioned_ = false;
  std::unique_ptr<Quote> quote_;
  std::string albumId_;
  std::vector<std::string> albumMessageImages_;
  std::vector<std::string> albumMessageIds_;
  std::int64_t albumImagesCount_ = 0;
};

}  // namespace velkor::shared_models
