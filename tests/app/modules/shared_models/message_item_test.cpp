/*
 * Checks how a message row is built from a spec, how it stores and shares its parts, and how Qt
 * objects expose it. Specs go through buildRow, which settles the sender, text, time, attachments
 * and quote, and the tests read the outcome through the row's getters or its JSON form. Later
 * tests compare pointers to tell shared sender records and transaction parameters from separate
 * ones. The last tests wrap such data in Qt objects and read it through the meta-object, as QML
 * would, including after the underlying row has changed.
 */
#include "app/modules/shared_models/message_item.h"

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>
#include <string>
#include <vector>

#include "app/modules/shared_models/message_item_qobject.h"
#include "app/modules/shared_models/message_row_builder.h"
#include "app/modules/shared_models/model_log.h"

namespace velkor::shared_models::test {
namespace {

// The cast has no type check, so it is right only while vptr() holds the address of the QObject
// itself. The result owns nothing: the wrapper passed in must outlive it.
QObject* qtObject(const qml::QObject& object) { return reinterpret_cast<QObject*>(object.vptr()); }

// Times are passed as text because that is how the imported record holds them, which lets a test
// supply unreadable ones. The nickname, local avatar URL and bot flag stay at their defaults for
// the tests that need them to set.
DiscordMessage imported(std::string timestamp, std::string edited = {}) {
  DiscordMessage d;
  d.timestamp = std::move(timestamp);
  d.timestampEdited = std::move(edited);
  d.content = "from discord";
  d.author.id = "discord-author";
  d.author.name = "Dee";
  d.author.avatarUrl = "https://avatar";
  return d;
}

TEST(MessageRowTest, ImportedMessageTakesSenderTextAndTime) {
  struct Case {
    std::string text;
    std::string localUrl;
    std::string timestamp;
    std::string edited;
    std::string expectText;
    std::string expectUnparsed;
    std::string expectIcon;
    std::int64_t expectTime;
  };
  // The imported time is read from text and multiplied by 1000: "1700" gives 1700000. A readable
  // edit time wins over it, so "1800" gives 1800000, while the edit time "x" falls back to
  // 1700000. The largest 64-bit value parses but cannot be multiplied, so that row ends with the
  // spec's own 42. A local avatar URL is preferred to the remote one.
  const Case cases[] = {
      {.text = "",
       .localUrl = "",
       .timestamp = "1700",
       .edited = "",
       .expectText = "from discord",
       .expectUnparsed = "from discord",
       .expectIcon = "https://avatar",
       .expectTime = 1700000},
      {.text = "mine",
       .localUrl = "",
       .timestamp = "1700",
       .edited = "",
       .expectText = "mine",
       .expectUnparsed = "raw",
       .expectIcon = "https://avatar",
       .expectTime = 1700000},
      {.text = "",
       .localUrl = "file://local",
       .timestamp = "1700",
       .edited = "1800",
       .expectText = "from discord",
       .expectUnparsed = "from discord",
       .expectIcon = "file://local",
       .expectTime = 1800000},
      // Unreadable or overflowing times keep the message's own.
      {.text = "",
       .localUrl = "",
       .timestamp = "17oo",
       .edited = "",
       .expectText = "from discord",
       .expectUnparsed = "from discord",
       .expectIcon = "https://avatar",
       .expectTime = 42},
      {.text = "",
       .localUrl = "",
       .timestamp = "9223372036854775807",
       .edited = "",
       .expectText = "from discord",
       .expectUnparsed = "from discord",
       .expectIcon = "https://avatar",
       .expectTime = 42},
      {.text = "",
       .localUrl = "",
       .timestamp = "1700",
       .edited = "x",
       .expectText = "from discord",
       .expectUnparsed = "from discord",
       .expectIcon = "https://avatar",
       .expectTime = 1700000},
  };
  for (const Case& c : cases) {
    RowSpec spec;
    spec.id = "m";
    // A value none of the imported times can produce, so finding 42 in the row shows that the
    // fallback was taken.
    spec.timestamp = 42;
    spec.senderId = "0xsender";
    spec.senderDisplayName = "Sender";
    spec.messageText = c.text;
    // Text and raw text are set or left empty together, so the imported content is seen to replace
    // both or neither.
    spec.unparsedText = c.text.empty() ? "" : "raw";
    spec.contentType = ContentType::DiscordMessage;
    spec.discord = imported(c.timestamp, c.edited);
    spec.discord.author.localUrl = c.localUrl;
    auto row = buildRow(spec);
    EXPECT_EQ(row->messageText(), c.expectText) << c.timestamp;
    EXPECT_EQ(row->unparsedText(), c.expectUnparsed);
    EXPECT_EQ(row->senderId(), "discord-author");
    EXPECT_EQ(row->senderDisplayName(), "Dee");
    EXPECT_EQ(row->senderIcon(), c.expectIcon);
    EXPECT_EQ(row->timestamp(), c.expectTime) << c.timestamp << "/" << c.edited;
  }
}

// Named as the server showed them, by the nickname they had there, in the
// message and in a reply's quote; a bot's message says so.
TEST(MessageRowTest, AnImportedAuthorGoesByTheNicknameAndABotIsMarked) {
  struct Case {
    std::string nickname;
    bool bot;
    std::string name;
  };
  // The first case has a nickname, which hides the name "Dee"; the second has none, so "Dee"
  // shows. The bot flag differs as well, to show that it follows the author and is not fixed by
  // the content type.
  for (const Case& c : {Case{"Dee Dee", false, "Dee Dee"}, Case{"", true, "Dee"}}) {
    SCOPED_TRACE(c.name);
    RowSpec spec;
    spec.contentType = ContentType::DiscordMessage;
    spec.discord = imported("1");
    spec.discord.author.nickname = c.nickname;
    spec.discord.author.isBot = c.bot;
    spec.quotedContentType = ContentType::DiscordMessage;
    // Copied after the nickname and bot flag are set, so the quote carries the same author as the
    // message and must resolve to the same name.
    spec.quotedDiscord = spec.discord;
    const auto row = buildRow(spec);
    EXPECT_EQ(row->senderDisplayName(), c.name);
    EXPECT_EQ(row->quotedMessageAuthorDisplayName(), c.name);
    EXPECT_EQ(row->senderIsBot(), c.bot);
  }
  // Only an imported message has a bot for its sender.
  RowSpec spec;
  // The content type is left at its default here, so the imported author is present in the spec
  // but must not be used.
  spec.discord = imported("1");
  spec.discord.author.isBot = true;
  EXPECT_FALSE(buildRow(spec)->senderIsBot());
}

TEST(MessageRowTest, OnlyImageAttachmentsOfImportedMessagesCount) {
  DiscordMessage d = imported("1");
  for (auto [type, url] :
       std::vector<std::pair<std::string, std::string>>{{"image/png", "a.png"},
                                                        {"video/mp4", "b.mp4"},
                                                        {"image/gif", "c.gif"},
                                                        {"Image/PNG", "d.png"}}) {
    message::DiscordMessageAttachment attachment;
    attachment.contentType = type;
    attachment.localUrl = url;
    d.attachments.push_back(attachment);
  }
  RowSpec spec;
  spec.contentType = ContentType::DiscordMessage;
  spec.discord = d;
  // The filter looks at the content type, not the file name, and is case-sensitive: "image/png"
  // and "image/gif" pass, while "video/mp4" and "Image/PNG" are dropped. Those kept stay in their
  // original order and are reported by local URL.
  EXPECT_EQ(buildRow(spec)->messageAttachments(), (std::vector<std::string>{"a.png", "c.gif"}));
  // Changing the type alone is enough to lose the attachments, although the imported record still
  // holds all four.
  spec.contentType = ContentType::Message;
  EXPECT_TRUE(buildRow(spec)->messageAttachments().empty());
}

TEST(MessageRowTest, QuotedAuthorComesFromTheImportedAuthorOrTheContact) {
  ContactDetails details;
  details.dto.localNickname = "Nick";
  details.dto.name = "carol.eth";
  details.dto.ensVerified = true;
  details.dto.displayName = "Carol";
  details.dto.image.thumbnail = "thumb://carol";
  RowSpec spec;
  spec.quotedAuthor = details;
  // The contact and the imported author are both filled in, so the result shows which one wins:
  // for an imported quote it is the imported author, even though the contact has a nickname and a
  // thumbnail.
  spec.quotedContentType = ContentType::DiscordMessage;
  spec.quotedDiscord = imported("1");
  auto row = buildRow(spec);
  EXPECT_EQ(row->quotedMessageAuthorDisplayName(), "Dee");
  EXPECT_EQ(row->quotedMessageAuthorAvatar(), "https://avatar");

  struct Case {
    std::string nickname;
    bool ensVerified;
    std::string displayName;
    std::string expect;
  };
  // Each case takes away the name that won the one before, which walks the order of preference:
  // local nickname, verified ENS name, display name, alias. The ENS name stays "carol.eth"
  // throughout, so the third case shows that an unverified one is passed over and not merely
  // absent.
  for (const Case& c : {Case{"Nick", true, "Carol", "Nick"}, Case{"", true, "Carol", "carol.eth"},
                        Case{"", false, "Carol", "Carol"}, Case{"", false, "", "alias"}}) {
    // The imported author is still in the spec; the quoted content type alone switches the lookup
    // to the contact.
    spec.quotedContentType = ContentType::Message;
    spec.quotedAuthor.dto.localNickname = c.nickname;
    spec.quotedAuthor.dto.ensVerified = c.ensVerified;
    spec.quotedAuthor.dto.displayName = c.displayName;
    spec.quotedAuthor.dto.alias = "alias";
    row = buildRow(spec);
    EXPECT_EQ(row->quotedMessageAuthorDisplayName(), c.expect);
    EXPECT_EQ(row->quotedMessageAuthorAvatar(), "thumb://carol");
  }
  // With no contact details and no import, the name and avatar come out as empty strings.
  row = buildRow(RowSpec{});
  EXPECT_EQ(row->quotedMessageAuthorDisplayName(), "");
  EXPECT_EQ(row->quotedMessageAuthorAvatar(), "");
}

TEST(MessageRowTest, JsonHas45KeysInOrder) {
  // The first argument is the clock and the second the timestamp; two different numbers reveal a
  // swap in the JSON below.
  const auto marker = MessageModelItem::initNewMessagesMarkerItem(77, 88);
  const auto json = marker->toJsonNode();
  const std::vector<std::string> keys = {"id",
                                         "communityId",
                                         "responseToMessageWithId",
                                         "senderId",
                                         "senderDisplayName",
                                         "senderOptionalName",
                                         "amISender",
                                         "senderIsAdded",
                                         "senderIcon",
                                         "senderColorHash",
                                         "seen",
                                         "outgoingDuduve",
                                         "messageText",
                                         "unparsedText",
                                         "messageImage",
                                         "messageContainsMentions",
                                         "sticker",
                                         "stickerPack",
                                         "gapFrom",
                                         "gapTo",
                                         "timestamp",
                                         "clock",
                                         "contentType",
                                         "messageType",
                                         "contactRequestState",
                                         "pinned",
                                         "pinnedBy",
                                         "editMode",
                                         "isEdited",
                                         "links",
                                         "mentionedUsersPks",
                                         "senderEnsVerified",
                                         "resendError",
                                         "mentioned",
                                         "quotedMessageFrom",
                                         "quotedMessageText",
                                         "quotedMessageParsedText",
                                         "quotedMessageContentType",
                                         "quotedMessageDeleted",
                                         "quotedMessageAuthorDisplayName",
                                         "quotedMessageAuthorAvatar",
                                         "albumId",
                                         "albumMessageImages",
                                         "albumMessageIds",
                                         "albumImagesCount"};
  std::vector<std::string> got;
  for (const auto& [key, value] : json.items()) got.push_back(key);
  // Comparing vectors checks the order as well as the set of keys. A JSON object that sorted its
  // keys would fail, as "communityId" would then come before "id". A key added to toJsonNode must
  // be added to the list above at the same place.
  EXPECT_EQ(got, keys);
  // Enum values appear in the JSON as plain integers, negative ones included, so renumbering an
  // enum changes this output.
  EXPECT_EQ(json["contentType"], -3);
  EXPECT_EQ(json["messageType"], -1);
  EXPECT_EQ(json["stickerPack"], -1);
  EXPECT_EQ(json["seen"], true);
  EXPECT_EQ(json["id"], "");
  EXPECT_EQ(json["clock"], 77);
  EXPECT_EQ(json["timestamp"], 88);
  // The marker has no transaction, yet its parameters can still be dereferenced; a command state
  // of -1 stands for none.
  EXPECT_EQ(marker->transactionParameters()->commandState(), -1);
}

TEST(MessageRowTest, ReactionsGoToTheRowsOwnModel) {
  auto row = message("m", 1);
  row->addReaction(EmojiId::Heart, true, "0xme", "me", "r1");
  // The same user cannot add the same emoji twice, so the answer turns false once the reaction is
  // stored.
  EXPECT_FALSE(row->shouldAddReaction(EmojiId::Heart, "0xme"));
  EXPECT_EQ(row->getReactionId(EmojiId::Heart, "0xme"), "r1");
  EXPECT_EQ(row->reactionsModel()->getCount(), 1);
  row->removeReaction(EmojiId::Heart, "r1", true);
  // Removing the emoji's only reaction takes its whole entry out of the model, so the count
  // returns to 0 instead of leaving an entry with no users.
  EXPECT_EQ(row->reactionsModel()->getCount(), 0);
}

// A row's change to a sender record it shares with another row is its own.
TEST(MessageRowTest, ASharedSenderRecordIsCopiedOnAChange) {
  RowSpec spec;
  spec.id = "a";
  spec.senderId = "0xk";
  spec.senderDisplayName = "Kay";
  spec.senderIcon = "icon";
  auto first = buildRow(spec);
  spec.id = "b";
  auto second = buildRow(spec);
  // Two rows built from one spec start with separate records, so the equality below can come only
  // from shareSender.
  ASSERT_NE(first->sender(), second->sender());
  second->shareSender(first->sender());
  EXPECT_EQ(first->sender(), second->sender());

  struct Case {
    const char* name;
    void (*change)(MessageModelItem&);
    bool (*changed)(const MessageModelItem&);
  };
  // One entry per sender setter, each paired with a check that reads the new value back. The
  // lambdas capture nothing, which is what lets them convert to the plain function pointers in
  // Case. A new setter on the shared record needs an entry here, or a missing copy in it would go
  // unnoticed.
  const Case cases[] = {
      {"id", [](MessageModelItem& r) { r.setSenderId("0xj"); },
       [](const MessageModelItem& r) { return r.senderId() == "0xj"; }},
      {"display name", [](MessageModelItem& r) { r.setSenderDisplayName("Jay"); },
       [](const MessageModelItem& r) { return r.senderDisplayName() == "Jay"; }},
      {"optional name", [](MessageModelItem& r) { r.setSenderOptionalName("jay.eth"); },
       [](const MessageModelItem& r) { return r.senderOptionalName() == "jay.eth"; }},
      {"icon", [](MessageModelItem& r) { r.setSenderIcon("other"); },
       [](const MessageModelItem& r) { return r.senderIcon() == "other"; }},
      {"colour hash", [](MessageModelItem& r) { r.setSenderColorHash("[[1,2]]"); },
       [](const MessageModelItem& r) { return r.senderColorHash() == "[[1,2]]"; }},
      {"added", [](MessageModelItem& r) { r.setSenderIsAdded(true); },
       [](const MessageModelItem& r) { return r.senderIsAdded(); }},
      {"trust", [](MessageModelItem& r) { r.setSenderTrustDuduve(TrustDuduve::Trusted); },
       [](const MessageModelItem& r) { return r.senderTrustDuduve() == TrustDuduve::Trusted; }},
      {"ens", [](MessageModelItem& r) { r.setSenderEnsVerified(true); },
       [](const MessageModelItem& r) { return r.senderEnsVerified(); }},
  };
  for (const Case& c : cases) {
    // A fresh row for each setter, so an earlier change cannot have split the record already and
    // hidden a setter that writes straight into it.
    auto changing = buildRow(spec);
    changing->shareSender(first->sender());
    c.change(*changing);
    EXPECT_TRUE(c.changed(*changing)) << c.name;
    EXPECT_FALSE(c.changed(*first)) << c.name;
    EXPECT_FALSE(c.changed(*second)) << c.name;
    EXPECT_NE(changing->sender(), first->sender()) << c.name;
  }
  // The copies were made for the changing rows alone; the two original holders must still point at
  // one record.
  EXPECT_EQ(first->sender(), second->sender());

  // A value the record holds already copies nothing.
  second->setSenderDisplayName("Kay");
  EXPECT_EQ(first->sender(), second->sender());
  // A record with other details is not taken.
  auto other = buildRow(spec);
  // The record on offer has "icon" where this row now has "mine". Taking it would overwrite the
  // row's own value, so shareSender leaves the row as it is.
  other->setSenderIcon("mine");
  other->shareSender(first->sender());
  EXPECT_EQ(other->senderIcon(), "mine");
}

// Asked before any reaction, a row answers as an empty model would.
TEST(MessageRowTest, ReactionQuestionsBeforeTheFirstReactionFindNone) {
  auto row = message("m", 1);
  EXPECT_TRUE(row->shouldAddReaction(EmojiId::Heart, "0xme"));
  EXPECT_EQ(row->getReactionId(EmojiId::Heart, "0xme"), "");
  // Removing from a row that has no reactions must do nothing, and must not stop the model from
  // being handed out afterwards.
  row->removeReaction(EmojiId::Heart, "r1", true);
  ASSERT_NE(row->reactionsModel(), nullptr);
  EXPECT_EQ(row->reactionsModel()->getCount(), 0);
  // Asking twice must give the same object, because a view that holds the first pointer would miss
  // changes made to a second model.
  EXPECT_EQ(row->reactionsModel(), row->reactionsModel());
}

// A quote set on a row that had none reads back, and the rest stay empty.
TEST(MessageRowTest, AQuoteSetLaterReadsBack) {
  auto row = message("m", 1);
  EXPECT_EQ(row->quotedMessageFrom(), "");
  row->setQuotedMessageText("the quoted words");
  EXPECT_EQ(row->quotedMessageText(), "the quoted words");
  EXPECT_EQ(row->quotedMessageFrom(), "");
  // Setting one quote field makes the rest readable at their defaults; the content type reads
  // Unknown, not some ordinary message type.
  EXPECT_EQ(row->quotedMessageContentType(), ContentType::Unknown);
  EXPECT_EQ(row->toJsonNode()["quotedMessageText"], "the quoted words");
  // An unrelated row must still read empty, which would fail if the quote above had been written
  // into storage common to rows without one.
  EXPECT_EQ(message("n", 2)->quotedMessageText(), "");
}

// Parameters with no text are one item per command state while a row holds
// it; a transaction's parameters are its own.
TEST(TransactionParametersItemTest, RowsWithoutATransactionShareOneItem) {
  // Kept in a variable because sharing lasts only while somebody holds the item; the comparisons
  // below need this one alive.
  const auto blank = newEmptyTransactionParametersItem();
  EXPECT_EQ(newEmptyTransactionParametersItem(), blank);
  // Empty texts with command state -1 are the same key as the empty item, whichever of the two
  // functions is called. State 0 below is a different key and gets its own shared item.
  EXPECT_EQ(newTransactionParametersItem("", "", "", "", "", "", -1, ""), blank);
  const auto plain = newTransactionParametersItem("", "", "", "", "", "", 0, "");
  EXPECT_NE(plain, blank);
  EXPECT_EQ(plain->commandState(), 0);
  EXPECT_EQ(newTransactionParametersItem("", "", "", "", "", "", 0, ""), plain);
  const auto own = newTransactionParametersItem("tx", "", "", "", "", "", 0, "");
  EXPECT_NE(own, plain);
  // Even equal contents give a new item once there is text. The first item is still held here, so
  // the two addresses cannot match by reuse.
  EXPECT_NE(newTransactionParametersItem("tx", "", "", "", "", "", 0, ""), own);
  EXPECT_EQ(own->id(), "tx");
}

TEST(TransactionParametersItemTest, PropertiesReadThroughTheMetaObjectAndNeverSignal) {
  auto empty = newEmptyTransactionParametersItem();
  // A bare pointer into the wrapper: the variable above must stay in scope for as long as this one
  // and the spies are used.
  QObject* qt = qtObject(*empty);
  EXPECT_STREQ(qt->metaObject()->className(), "TransactionParametersItem");
  // QSignalSpy is a QObject and cannot be copied or moved, so the vector holds pointers.
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (const char* signal :
       {SIGNAL(idChanged()), SIGNAL(fromAddressChanged()), SIGNAL(addressChanged()),
        SIGNAL(contractChanged()), SIGNAL(valueChanged()), SIGNAL(transactionHashChanged()),
        SIGNAL(commandStateChanged()), SIGNAL(signatureChanged())}) {
    spies.push_back(std::make_unique<QSignalSpy>(qt, signal));
    // A spy on a signal that does not exist never counts anything, so without this check a
    // misspelt name would pass the zero count at the end.
    ASSERT_TRUE(spies.back()->isValid()) << signal;
  }
  for (const char* name :
       {"id", "fromAddress", "address", "contract", "value", "transactionHash", "signature"}) {
    // The type is checked as well because an undeclared property returns an invalid QVariant,
    // whose toString() is also empty.
    EXPECT_EQ(qt->property(name).userType(), QMetaType::QString) << name;
    EXPECT_EQ(qt->property(name).toString(), "") << name;
  }
  EXPECT_EQ(qt->property("commandState").userType(), QMetaType::Int);
  EXPECT_EQ(qt->property("commandState").toInt(), -1);

  auto full =
      newTransactionParametersItem("tx", "0xfrom", "0xto", "0xc", "1.5", "0xhash", 3, "sig");
  QObject* fullQt = qtObject(*full);
  EXPECT_EQ(fullQt->property("value").toString(), "1.5");
  EXPECT_EQ(fullQt->property("commandState").toInt(), 3);
  // The property has no setter, so Qt refuses the write. Undeclared names are refused with false
  // too, but the read of "1.5" above shows that this one exists.
  EXPECT_FALSE(fullQt->setProperty("value", "2"));
  for (const auto& spy : spies) EXPECT_EQ(spy->count(), 0);
}

TEST(MessageItemTest, PropertiesReadTheSharedRowAtEachRead) {
  RowSpec spec;
  spec.id = "m1";
  spec.contentType = ContentType::DiscordMessage;
  spec.discord = imported("5");
  spec.seen = false;
  auto row = buildRow(spec);
  auto object = MessageItem::newMessageItem(row);
  QObject* qt = qtObject(*object);
  const QMetaObject* meta = qt->metaObject();
  EXPECT_STREQ(meta->className(), "MessageItem");
  // Subtracting the offset leaves out what QObject itself contributes, so the count covers this
  // class alone.
  EXPECT_EQ(meta->propertyCount() - meta->propertyOffset(), 34);
  EXPECT_EQ(meta->methodCount() - meta->methodOffset(), 34);  // slots only, no signals
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    EXPECT_FALSE(meta->property(i).isWritable());
    EXPECT_FALSE(meta->property(i).hasNotifySignal());
  }
  // The enum crosses into Qt as its integer; an imported message reads as 12.
  EXPECT_EQ(qt->property("contentType").toInt(), 12);
  EXPECT_EQ(qt->property("senderDisplayName").toString(), "Dee");
  EXPECT_FALSE(qt->property("seen").toBool());
  row->setSeen(true);  // as the message list would
  // The new value shows without rebuilding or notifying the object, because it holds the row
  // itself and not a snapshot. No signal announces the change, so a reader has to ask again to see
  // it.
  EXPECT_TRUE(qt->property("seen").toBool());
  // The row has a timestamp and links, but this object does not expose them, so the lookup returns
  // an invalid QVariant and not an empty value.
  EXPECT_FALSE(qt->property("timestamp").isValid());
  EXPECT_FALSE(qt->property("links").isValid());
  const QVariant first = qt->property("reactionsModel");
  const QVariant second = qt->property("reactionsModel");
  EXPECT_NE(first.value<QObject*>(), nullptr);
  EXPECT_EQ(first.value<QObject*>(), second.value<QObject*>());
  // The pointer handed to Qt is the row's own reactions model, so a reaction added through the row
  // reaches whatever is bound to the property.
  EXPECT_EQ(first.value<QObject*>(), qtObject(*row->reactionsModel()));
}

}  // namespace
}  // namespace velkor::shared_models::test
