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
// reacted to or asked for it; until then a list shows one shared empty model
// for it. A chat holds thousands of rows, so a row keeps little of its own:
// its sender's fields sit in a record the rows of that sender share, and the
// fields few messages set (reply, image, sticker, album, ...) in a side
// record made for the rows that set one. GUI thread only.
class MessageModelItem {
 public:
  // Who sent the message, as the row shows them. Rows share a record only
  // while it is the same; a change through one row copies it first.
  struct Sender {
    std::string id;
    std::string displayName;
    std::string optionalName;
    std::string icon;
    std::string colorHash;
    bool isAdded = false;
    TrustDuduve trustDuduve = TrustDuduve::Unknown;
    bool ensVerified = false;
    bool operator==(const Sender&) const = default;
  };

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
    return rare().responseToMessageWithId;
  }
  [[nodiscard]] const std::string& senderId() const { return sender_->id; }
  [[nodiscard]] const std::string& senderDisplayName() const { return sender_->displayName; }
  [[nodiscard]] const std::string& senderOptionalName() const { return sender_->optionalName; }
  [[nodiscard]] bool amISender() const { return amISender_; }
  [[nodiscard]] bool senderIsAdded() const { return sender_->isAdded; }
  [[nodiscard]] const std::string& senderIcon() const { return sender_->icon; }
  [[nodiscard]] const std::string& senderColorHash() const { return sender_->colorHash; }
  // The record this row shares with the other rows of its sender.
  [[nodiscard]] const std::shared_ptr<const Sender>& sender() const { return sender_; }
  // Takes `other` when it holds what this row's record holds (no change shows).
  void shareSender(const std::shared_ptr<const Sender>& other) {
    if (other != nullptr && other != sender_ && *other == *sender_) sender_ = other;
  }
  [[nodiscard]] bool seen() const { return seen_; }
  [[nodiscard]] const std::string& outgoingDuduve() const { return outgoingDuduve_; }
  [[nodiscard]] const std::string& messageText() const { return messageText_; }
  [[nodiscard]] const std::string& unparsedText() const { return unparsedText_; }
  // The text's tree, kept only while the text mentions someone: such a text
  // is rendered again when a mentioned contact changes. Empty otherwise.
  [[nodiscard]] const std::vector<ParsedText>& parsedText() const { return rare().parsedText; }
  [[nodiscard]] const std::string& messageImage() const { return rare().messageImage; }
  [[nodiscard]] bool messageContainsMentions() const { return messageContainsMentions_; }
  [[nodiscard]] const std::string& sticker() const { return rare().sticker; }
  [[nodiscard]] std::int64_t stickerPack() const { return rare().stickerPack; }
  [[nodiscard]] std::int64_t gapFrom() const { return rare().gapFrom; }
  [[nodiscard]] std::int64_t gapTo() const { return rare().gapTo; }
  [[nodiscard]] std::int64_t timestamp() const { return timestamp_; }
  [[nodiscard]] std::int64_t clock() const { return clock_; }
  [[nodiscard]] ContentType contentType() const { return contentType_; }
  [[nodiscard]] std::int64_t messageType() const { return messageType_; }
  [[nodiscard]] std::int64_t contactRequestState() const { return contactRequestState_; }
  // The row's own model, never null: made here on the first request.
  [[nodiscard]] const MessageReactionModelPtr& reactionsModel() const;
  // What a list shows: the row's own model, or while it has none the empty
  // model every such row shares. Never null.
  [[nodiscard]] const MessageReactionModelPtr& shownReactionsModel() const;
  [[nodiscard]] bool pinned() const { return pinned_; }
  [[nodiscard]] const std::string& pinnedBy() const { return rare().pinnedBy; }
  [[nodiscard]] bool editMode() const { return editMode_; }
  [[nodiscard]] bool isEdited() const { return isEdited_; }
  [[nodiscard]] const std::vector<std::string>& links() const { return rare().links; }
  [[nodiscard]] const TransactionParametersItemPtr& transactionParameters() const {
    return transactionParameters_;
  }
  [[nodiscard]] const std::vector<std::string>& mentionedUsersPks() const {
    return rare().mentionedUsersPks;
  }
  [[nodiscard]] TrustDuduve senderTrustDuduve() const { return sender_->trustDuduve; }
  [[nodiscard]] bool senderEnsVerified() const { return sender_->ensVerified; }
  [[nodiscard]] const std::vector<std::string>& messageAttachments() const {
    return rare().messageAttachments;
  }
  [[nodiscard]] const std::string& resendError() const { return rare().resendError; }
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
  [[nodiscard]] const std::string& albumId() const { return rare().albumId; }
  [[nodiscard]] const std::vector<std::string>& albumMessageImages() const {
    return rare().albumMessageImages;
  }
  [[nodiscard]] const std::vector<std::string>& albumMessageIds() const {
    return rare().albumMessageIds;
  }
  [[nodiscard]] std::int64_t albumImagesCount() const { return rare().albumImagesCount; }
  // The clocks the album's images were sent with, beside their ids.
  [[nodiscard]] const std::vector<std::int64_t>& albumMessageClocks() const {
    return rare().albumMessageClocks;
  }
  // Takes one more image of the album where its clock puts it among the
  // others: a page of history comes newest first and a new message last,
  // and the images show in the order they were sent. False when the album
  // holds the id already.
  bool addAlbumMember(std::string id, std::string image, std::int64_t clock);
  [[nodiscard]] bool senderIsBot() const { return rare().senderIsBot; }

  // Plain stores: whoever changes a row that a list shows tells the list.
  // The album fields of a row that a MessageModel already holds change only
  // through its updateAlbumIfExists (the model indexes them).
  void setSenderId(std::string value) { setSender(&Sender::id, std::move(value)); }
  void setSenderDisplayName(std::string value) {
    setSender(&Sender::displayName, std::move(value));
  }
  void setSenderOptionalName(std::string value) {
    setSender(&Sender::optionalName, std::move(value));
  }
  void setSenderIsAdded(bool value) { setSender(&Sender::isAdded, value); }
  void setSenderIcon(std::string value) { setSender(&Sender::icon, std::move(value)); }
  void setSenderColorHash(std::string value) { setSender(&Sender::colorHash, std::move(value)); }
  void setSeen(bool value) { seen_ = value; }
  void setOutgoingDuduve(std::string value) { outgoingDuduve_ = std::move(value); }
  void setMessageText(std::string value) { messageText_ = std::move(value); }
  void setUnparsedText(std::string value) { unparsedText_ = std::move(value); }
  // Set the mention flag first: a row without mentions keeps no tree.
  void setParsedText(std::vector<ParsedText> value) {
    setRare(&Rare::parsedText,
            messageContainsMentions_ ? std::move(value) : std::vector<ParsedText>{});
  }
  void setMessageContainsMentions(bool value) {
    messageContainsMentions_ = value;
    if (!value) setRare(&Rare::parsedText, {});
  }
  void setGapFrom(std::int64_t value) { setRare(&Rare::gapFrom, value); }
  void setGapTo(std::int64_t value) { setRare(&Rare::gapTo, value); }
  void setPinned(bool value) { pinned_ = value; }
  void setPinnedBy(std::string value) { setRare(&Rare::pinnedBy, std::move(value)); }
  void setEditMode(bool value) { editMode_ = value; }
  void setIsEdited(bool value) { isEdited_ = value; }
  void setLinks(std::vector<std::string> value) { setRare(&Rare::links, std::move(value)); }
  void setMentionedUsersPks(std::vector<std::string> value) {
    setRare(&Rare::mentionedUsersPks, std::move(value));
  }
  void setSenderTrustDuduve(TrustDuduve value) { setSender(&Sender::trustDuduve, value); }
  void setSenderEnsVerified(bool value) { setSender(&Sender::ensVerified, value); }
  void setResendError(std::string value) { setRare(&Rare::resendError, std::move(value)); }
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
  void setAlbumId(std::string value) { setRare(&Rare::albumId, std::move(value)); }
  void setAlbumMessageImages(std::vector<std::string> value) {
    setRare(&Rare::albumMessageImages, std::move(value));
  }
  void setAlbumMessageIds(std::vector<std::string> value) {
    setRare(&Rare::albumMessageIds, std::move(value));
  }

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

  // The fields few messages set. Rows that set none keep none.
  struct Rare {
    std::string responseToMessageWithId;
    std::vector<ParsedText> parsedText;
    std::string messageImage;
    std::string sticker;
    std::int64_t stickerPack = 0;
    std::int64_t gapFrom = 0;
    std::int64_t gapTo = 0;
    std::string pinnedBy;
    std::vector<std::string> links;
    std::vector<std::string> mentionedUsersPks;
    std::vector<std::string> messageAttachments;
    std::string resendError;
    std::string albumId;
    std::vector<std::string> albumMessageImages;
    std::vector<std::string> albumMessageIds;
    std::vector<std::int64_t> albumMessageClocks;
    std::int64_t albumImagesCount = 0;
    // An imported message of a Discord bot.
    bool senderIsBot = false;
  };

  struct Private {};

 public:
  // For make_shared only: rows are made by initItem.
  explicit MessageModelItem(Private) {}

 private:
  void takeImportedMessage(const DiscordMessage& discordMessage);
  // The row's quote, or an empty one.
  [[nodiscard]] const Quote& quote() const;
  [[nodiscard]] Quote& editQuote();
  // The row's side record, or an empty one.
  [[nodiscard]] const Rare& rare() const;
  [[nodiscard]] Rare& editRare();
  // Stores a value in the side record; a row without one makes one only for
  // a value other than the empty one.
  template <class Value>
  void setRare(Value Rare::*field, Value value) {
    if (rare_ == nullptr && value == Value{}) return;
    editRare().*field = std::move(value);
  }
  // The sender's record for a change: this row's own copy once shared.
  [[nodiscard]] Sender& editSender();
  template <class Value>
  void setSender(Value Sender::*field, Value value) {
    if ((*sender_).*field == value) return;
    editSender().*field = std::move(value);
  }

  std::string id_;
  std::string communityId_;
  std::shared_ptr<const Sender> sender_;
  bool amISender_ = false;
  bool seen_ = false;
  bool messageContainsMentions_ = false;
  bool pinned_ = false;
  bool editMode_ = false;
  bool isEdited_ = false;
  bool mentioned_ = false;
  ContentType contentType_ = ContentType::Unknown;
  std::string outgoingDuduve_;
  std::string messageText_;
  std::string unparsedText_;
  std::int64_t timestamp_ = 0;
  std::int64_t clock_ = 0;
  std::int64_t messageType_ = 0;
  std::int64_t contactRequestState_ = 0;
  // The row's own model, or the shared empty one (ownReactions_ says which).
  mutable MessageReactionModelPtr reactionsModel_;
  mutable bool ownReactions_ = false;
  TransactionParametersItemPtr transactionParameters_;
  std::unique_ptr<Quote> quote_;
  std::unique_ptr<Rare> rare_;
};

}  // namespace velkor::shared_models
