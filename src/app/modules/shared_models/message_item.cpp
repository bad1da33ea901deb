/*
 * Builds and edits the rows of a chat's message list. A row is assembled in one pass from a long
 * argument list; imported Discord messages then get a second pass that overrides sender and time
 * from the imported data. To keep rows small, quotes, rarely used fields and reaction models live
 * in side objects made on demand, while reads of an absent one yield defaults. The sender record
 * can be shared between rows and is copied before a change. The row can also be written out as
 * JSON.
 */
#include "app/modules/shared_models/message_item.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "logging/logger.h"

namespace velkor::shared_models {

namespace {

// The logger is made on first use, so it does not depend on the order in which static objects of
// different files are initialised.
const logging::Logger& log() {
  static const logging::Logger logger{"messages-module"};
  return logger;
}

// An imported time: whole decimal seconds to the row's milliseconds; none when
// the text is no decimal integer or the product leaves the int64 range.
std::optional<std::int64_t> importedTime(std::string_view text) {
  std::int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // Parsing must consume the whole text: "12x" stops at the x and is refused, as are a leading
  // space or plus sign. A minus sign is accepted, so "-5" gives -5000.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  std::int64_t millis = 0;
  // The largest accepted value is 9223372036854775 seconds; one more overflows and gives none
  // instead of a wrapped time.
  if (__builtin_mul_overflow(seconds, std::int64_t{1000}, &millis)) return std::nullopt;
  return millis;
}

// A side record a row keeps only once one of its fields is set: read, an
// absent one answers the defaults; edited, it is made.
template <class Side>
const Side& sideOrNone(const std::unique_ptr<Side>& side) {
  // One default object per side type, shared by all rows that lack the record. A reference
  // obtained here does not follow a later sideToEdit, which makes a new object; read again after
  // editing.
  static const Side kNone;
  return side == nullptr ? kNone : *side;
}
template <class Side>
Side& sideToEdit(std::unique_ptr<Side>& side) {
  if (side == nullptr) side = std::make_unique<Side>();
  return *side;
}

}  // namespace

MessageModelItem::~MessageModelItem() = default;

const MessageModelItem::Quote& MessageModelItem::quote() const { return sideOrNone(quote_); }
MessageModelItem::Quote& MessageModelItem::editQuote() { return sideToEdit(quote_); }
const MessageModelItem::Rare& MessageModelItem::rare() const { return sideOrNone(rare_); }
MessageModelItem::Rare& MessageModelItem::editRare() { return sideToEdit(rare_); }

MessageModelItem::Sender& MessageModelItem::editSender() {
  // Another row holds the record too: this row's change is its own.
  if (sender_.use_count() > 1) sender_ = std::make_shared<const Sender>(*sender_);
  return const_cast<Sender&>(*sender_);
}

// A chat of thousands of rows shows a few dozen at a time, and few are
// reacted to: a row keeps no model (a Qt object) until one of them needs it.
const MessageReactionModelPtr& MessageModelItem::reactionsModel() const {
  // The flag is tested, not the pointer, because the pointer may already hold the shared empty
  // model. In that case it is replaced here, and whoever was given the empty one must ask again to
  // see this row's reactions.
  if (!ownReactions_) {
    reactionsModel_ = MessageReactionModel::newMessageReactionModel();
    ownReactions_ = true;
  }
  return reactionsModel_;
}

const MessageReactionModelPtr& MessageModelItem::shownReactionsModel() const {
  // Lets a row without reactions be displayed without a model of its own. The flag stays false, so
  // the first reaction still gets a fresh model and never goes into the shared one.
  if (reactionsModel_ == nullptr) reactionsModel_ = MessageReactionModel::sharedEmptyModel();
  return reactionsModel_;
}

MessageModelItemPtr MessageModelItem::initItem(
    std::string id, std::string communityId, std::string responseToMessageWithId,
    std::string senderId, std::string senderDisplayName, std::string senderOptionalName,
    std::string senderIcon, std::string senderColorHash, bool amISender, bool senderIsAdded,
    std::string outgoingDuduve, std::string messageText, std::string unparsedText,
    std::vector<ParsedText> parsedText, std::string messageImage, bool messageContainsMentions,
    bool seen, std::int64_t timestamp, std::int64_t clock, ContentType contentType,
    std::int64_t messageType, std::int64_t contactRequestState, std::string sticker,
    std::int64_t stickerPack, std::vector<std::string> links,
    TransactionParametersItemPtr transactionParameters, std::vector<std::string> mentionedUsersPks,
    TrustDuduve senderTrustDuduve, bool senderEnsVerified, const DiscordMessage& discordMessage,
    std::string resendError, bool mentioned, std::string quotedMessageFrom,
    std::string quotedMessageText, std::string quotedMessageParsedText,
    ContentType quotedMessageContentType, bool quotedMessageDeleted,
    const DiscordMessage& quotedMessageDiscordMessage, ContactDetails quotedMessageAuthorDetails,
    std::string albumId, std::vector<std::string> albumMessageImages,
    std::vector<std::string> albumMessageIds, std::int64_t albumImagesCount) {
  // The row is filled through a plain reference to its fields; callers receive it once everything
  // below has run.
  auto row = std::make_shared<MessageModelItem>(Private{});
  MessageModelItem& r = *row;
  r.id_ = std::move(id);
  r.communityId_ = std::move(communityId);
  r.sender_ = std::make_shared<const Sender>(Sender{.id = std::move(senderId),
                                                    .displayName = std::move(senderDisplayName),
                                                    .optionalName = std::move(senderOptionalName),
                                                    .icon = std::move(senderIcon),
                                                    .colorHash = std::move(senderColorHash),
                                                    .isAdded = senderIsAdded,
                                                    .trustDuduve = senderTrustDuduve,
                                                    .ensVerified = senderEnsVerified});
  r.amISender_ = amISender;
  r.outgoingDuduve_ = std::move(outgoingDuduve);
  r.messageText_ = std::move(messageText);
  r.unparsedText_ = std::move(unparsedText);
  r.messageContainsMentions_ = messageContainsMentions;
  r.seen_ = seen;
  r.timestamp_ = timestamp;
  r.clock_ = clock;
  r.contentType_ = contentType;
  r.messageType_ = messageType;
  r.contactRequestState_ = contactRequestState;
  r.transactionParameters_ = std::move(transactionParameters);
  r.mentioned_ = mentioned;
  r.setParsedText(std::move(parsedText));
  r.setRare(&Rare::responseToMessageWithId, std::move(responseToMessageWithId));
  r.setRare(&Rare::messageImage, std::move(messageImage));
  r.setRare(&Rare::sticker, std::move(sticker));
  r.setRare(&Rare::stickerPack, stickerPack);
  r.setRare(&Rare::links, std::move(links));
  r.setRare(&Rare::mentionedUsersPks, std::move(mentionedUsersPks));
  r.setRare(&Rare::resendError, std::move(resendError));
  r.setRare(&Rare::albumId, std::move(albumId));
  r.setRare(&Rare::albumMessageImages, std::move(albumMessageImages));
  // Must come before the ids are moved on the next line, as it needs their count. Every initial
  // image gets the message's own clock: three ids and clock 50 give {50, 50, 50}, which is already
  // sorted as addAlbumMember expects.
  r.setRare(&Rare::albumMessageClocks, std::vector<std::int64_t>(albumMessageIds.size(), clock));
  r.setRare(&Rare::albumMessageIds, std::move(albumMessageIds));
  r.setRare(&Rare::albumImagesCount, albumImagesCount);

  // A quote record is made when at least one quoted field differs from its default, so ordinary
  // messages carry none. The quoted Discord message need not be tested, since it is used only when
  // the quoted content type is DiscordMessage, and that type alone passes the condition.
  if (!quotedMessageFrom.empty() || !quotedMessageText.empty() ||
      !quotedMessageParsedText.empty() || quotedMessageContentType != ContentType::Unknown ||
      quotedMessageDeleted || !(quotedMessageAuthorDetails == ContactDetails{})) {
    Quote& quote = r.editQuote();
    quote.from = std::move(quotedMessageFrom);
    quote.text = std::move(quotedMessageText);
    quote.parsedText = std::move(quotedMessageParsedText);
    quote.contentType = quotedMessageContentType;
    quote.deleted = quotedMessageDeleted;
    quote.authorDetails = std::move(quotedMessageAuthorDetails);
    if (quote.contentType == ContentType::DiscordMessage) {
      const auto& author = quotedMessageDiscordMessage.author;
      // The server nickname wins over the account name, and the local copy of the avatar over its
      // remote address.
      quote.authorDisplayName = author.nickname.empty() ? author.name : author.nickname;
      quote.authorAvatar = author.localUrl.empty() ? author.avatarUrl : author.localUrl;
    } else {
      // Reads the details from the quote, not from the parameter, which was moved from a few lines
      // up.
      quote.authorDisplayName = contacts::userDefaultDisplayName(quote.authorDetails.dto);
      quote.authorAvatar = quote.authorDetails.dto.image.thumbnail;
    }
  }

  // Runs last because it builds on the fields set above: it fills the text only if still empty,
  // replaces sender values and falls back on the timestamp already stored.
  if (r.contentType_ == ContentType::DiscordMessage) r.takeImportedMessage(discordMessage);
  return row;
}

// Adds one image to the album, keeping ids, images and clocks aligned and ordered by clock. An id
// already present changes nothing and returns false. The stored albumImagesCount is not touched
// here.
bool MessageModelItem::addAlbumMember(std::string id, std::string image, std::int64_t clock) {
  const auto& ids = rare().albumMessageIds;
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) return false;
  // From here on the lists are read through this record: the ids reference above may point at the
  // shared defaults if the row had no rare record until now.
  Rare& album = editRare();
  // A row whose clocks were not kept beside its ids takes new images last.
  std::size_t at = album.albumMessageIds.size();
  if (album.albumMessageClocks.size() == at) {
    const auto& clocks = album.albumMessageClocks;
    // An equal clock goes after the existing ones, so ties keep their order of arrival: clocks
    // {10, 20, 20, 30} and a new 20 give position 3. The iterator is turned into an index because
    // the insertion invalidates it and the same position is needed for the other two lists.
    at = static_cast<std::size_t>(std::upper_bound(clocks.begin(), clocks.end(), clock) -
                                  clocks.begin());
    album.albumMessageClocks.insert(
        album.albumMessageClocks.begin() + static_cast<std::ptrdiff_t>(at), clock);
  }
  const auto offset = static_cast<std::ptrdiff_t>(at);
  album.albumMessageIds.insert(album.albumMessageIds.begin() + offset, std::move(id));
  album.albumMessageImages.insert(
      album.albumMessageImages.begin() +
          std::min(offset, static_cast<std::ptrdiff_t>(album.albumMessageImages.size())),
      std::move(image));
  return true;
}

void MessageModelItem::takeImportedMessage(const DiscordMessage& discordMessage) {
  // Text the message already has takes precedence. When it is empty, both the shown and the
  // unparsed text are replaced together, so they stay the same.
  if (messageText_.empty()) {
    messageText_ = discordMessage.content;
    unparsedText_ = discordMessage.content;
  }
  // Fetched through the copying accessor, so other rows sharing the sender keep their values.
  // Nothing below replaces the record, which keeps this reference valid to the end.
  Sender& sender = editSender();
  sender.id = discordMessage.author.id;
  // Named as the server showed them: by their nickname there.
  sender.displayName = discordMessage.author.nickname.empty() ? discordMessage.author.name
                                                              : discordMessage.author.nickname;
  sender.icon = discordMessage.author.localUrl;
  setRare(&Rare::senderIsBot, discordMessage.author.isBot);
  // One unreadable time keeps the message's own rather than losing the row.
  if (const auto time = importedTime(discordMessage.timestamp)) {
    timestamp_ = *time;
  } else {
    log().warn("imported message has an unreadable timestamp",
               {{"messageId", id_}, {"timestamp", discordMessage.timestamp}});
  }
  // The remote avatar serves only where no local copy exists.
  if (sender.icon.empty()) sender.icon = discordMessage.author.avatarUrl;
  if (!discordMessage.timestampEdited.empty()) {
    if (const auto time = importedTime(discordMessage.timestampEdited)) {
      // An edit time takes the place of the sending time: "100" edited at "160" leaves 160000. If
      // the edit time cannot be read, the time settled above stays. The clock is not altered in
      // either case.
      timestamp_ = *time;
    } else {
      log().warn("imported message has an unreadable edit time",
                 {{"messageId", id_}, {"timestampEdited", discordMessage.timestampEdited}});
    }
  }
  for (const auto& attachment : discordMessage.attachments) {
    // Matches "image" anywhere in the type, so "image/png" is kept and "video/mp4" is passed over.
    // The rare record is reached for inside the test, so a message without images does not create
    // one here.
    if (attachment.contentType.find("image") != std::string::npos) {
      editRare().messageAttachments.push_back(attachment.localUrl);
    }
  }
}

MessageModelItemPtr MessageModelItem::initNewMessagesMarkerItem(std::int64_t clock,
                                                                std::int64_t timestamp) {
  // The order differs from this function's own: initItem takes the timestamp first, then the
  // clock. Both are int64, so a swap would compile unnoticed. The marker has an empty id and
  // counts as seen, and its quote arguments are all defaults, so it gets no quote record.
  return initItem({}, {}, {}, {}, {}, {}, {}, {}, false, false, {}, {}, {}, {}, {}, false, true,
                  timestamp, clock, ContentType::NewMessagesMarker, -1, 0, {}, -1, {},
                  newEmptyTransactionParametersItem(), {}, TrustDuduve::Unknown, false,
                  DiscordMessage{}, {}, false, {}, {}, {}, ContentType::Unknown, false,
                  DiscordMessage{}, ContactDetails{}, {}, {}, {}, 0);
}

nlohmann::ordered_json MessageModelItem::toJsonNode() const {
  // ordered_json keeps the keys in the order written. Fields of an absent quote or rare record
  // come out as their defaults, and content types as integers. Reactions, parsed text and
  // transaction parameters are not included.
  return nlohmann::ordered_json{
      {"id", id_},
      {"communityId", communityId_},
      {"responseToMessageWithId", responseToMessageWithId()},
      {"senderId", senderId()},
      {"senderDisplayName", senderDisplayName()},
      {"senderOptionalName", senderOptionalName()},
      {"amISender", amISender_},
      {"senderIsAdded", senderIsAdded()},
      {"senderIcon", senderIcon()},
      {"senderColorHash", senderColorHash()},
      {"seen", seen_},
      {"outgoingDuduve", outgoingDuduve_},
      {"messageText", messageText_},
      {"unparsedText", unparsedText_},
      {"messageImage", messageImage()},
      {"messageContainsMentions", messageContainsMentions_},
      {"sticker", sticker()},
      {"stickerPack", stickerPack()},
      {"gapFrom", gapFrom()},
      {"gapTo", gapTo()},
      {"timestamp", timestamp_},
      {"clock", clock_},
      {"contentType", static_cast<int>(contentType_)},
      {"messageType", messageType_},
      {"contactRequestState", contactRequestState_},
      {"pinned", pinned_},
      {"pinnedBy", pinnedBy()},
      {"editMode", editMode_},
      {"isEdited", isEdited_},
      {"links", links()},
      {"mentionedUsersPks", mentionedUsersPks()},
      {"senderEnsVerified", senderEnsVerified()},
      {"resendError", resendError()},
      {"mentioned", mentioned_},
      {"quotedMessageFrom", quote().from},
      {"quotedMessageText", quote().text},
      {"quotedMessageParsedText", quote().parsedText},
      {"quotedMessageContentType", static_cast<int>(quote().contentType)},
      {"quotedMessageDeleted", quote().deleted},
      {"quotedMessageAuthorDisplayName", quote().authorDisplayName},
      {"quotedMessageAuthorAvatar", quote().authorAvatar},
      {"albumId", albumId()},
      {"albumMessageImages", albumMessageImages()},
      {"albumMessageIds", albumMessageIds()},
      {"albumImagesCount", albumImagesCount()},
  };
}

void MessageModelItem::addReaction(EmojiId emojiId, bool didIReactWithThisEmoji,
                                   std::string userPublicKey, std::string userDisplayName,
                                   std::string reactionId) {
  // Goes through the accessor that makes the row's own model, so the first reaction creates it.
  reactionsModel()->addReaction(emojiId, didIReactWithThisEmoji, std::move(userPublicKey),
                                std::move(userDisplayName), std::move(reactionId));
}

bool MessageModelItem::shouldAddReaction(EmojiId emojiId, std::string_view userPublicKey) const {
  // Without a model of its own there is no reaction yet.
  return !ownReactions_ || reactionsModel_->shouldAddReaction(emojiId, userPublicKey);
}

std::string MessageModelItem::getReactionId(EmojiId emojiId, std::string_view userPublicKey) const {
  // The flag guards the pointer, which is null or the shared empty model until the row has its
  // own. A lookup thus answers with an empty id and creates nothing.
  return ownReactions_ ? reactionsModel_->getReactionId(emojiId, userPublicKey) : std::string();
}

void MessageModelItem::removeReaction(EmojiId emojiId, std::string_view reactionId,
                                      bool didIRemoveThisReaction) {
  // Without a model of its own the row has nothing to remove, and the shared empty model must not
  // be edited on behalf of one row.
  if (ownReactions_) reactionsModel_->removeReaction(emojiId, reactionId, didIRemoveThisReaction);
}

}  // namespace velkor::shared_models
