/*
 * Makes rows with predictable contents for chat and message list models. chatRowAt and messageRows
 * derive each field from the row number, so two models filled with the same numbers hold the same
 * data whatever their text type. They build plain strings and pass them through textOf, fill a
 * Fields record, then move it into a row that afterwards only offers const getters. Texts come
 * back by reference, so a caller must not keep one longer than its row.
 */
#pragma once

// Rows shaped like those of the app's chat list and message list, written
// once over their text and object types: a bridged model keeps std::string
// and bridged objects, a native one QString and QObject pointers, as each
// side's own code would.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velkor::bench {

// Text appears only in the return type, so callers have to name it: textOf<QString>(s).
template <class Text>
Text textOf(const std::string& text) {
  // The choice has to be made at compile time: neither return statement compiles for the other
  // text type, as std::string and QString do not convert to each other implicitly.
  if constexpr (std::is_same_v<Text, QString>) {
    // The bytes are read as UTF-8, which matters for the emoji of chatRowAt.
    return QString::fromStdString(text);
  } else {
    return text;
  }
}

// The values run from 0 to 4 without a gap, and chatRowAt casts r % 5 to this type. A new standing
// needs that divisor raised, or no row will show it.
enum class Standing : std::uint8_t { None, Member, Moderator, Admin, Owner };
// Cast from a remainder of 3 by both row builders, so these values must also stay consecutive from
// 0.
enum class Trust : std::uint8_t { Unknown, Trusted, Untrustworthy };
enum class Presence : std::uint8_t { Inactive, Online };
// The values have gaps and one is negative, hence the signed base type; unlike the enums above, a
// kind is picked by name and not cast from a remainder.
enum class Kind : std::int8_t { Marker = -3, Unknown = 0, Text = 1, Sticker = 2, Image = 7 };

// A chat list's row as the app keeps one: its fields behind const getters
// (texts by reference), the newest message's line nested in it, a colour-hash
// object of its own; the list holds its rows by shared pointer.
template <class Text, class Object>
class ChatRow {
 public:
  struct Line {
    Text text;
    Kind kind = Kind::Unknown;
    Text senderName;
    bool fromMe = false;
  };
  // An aggregate with defaults, so a builder can set fields by name in any order and leave the
  // others alone. Nothing checks that the fields agree with each other; that is up to whoever
  // fills them.
  struct Fields {
    Text id, name, icon, color, emoji, description, categoryId;
    // A category position of -1 is the default for a row that was given none; chatRowAt counts
    // from 0.
    std::int64_t type = 0, colorId = 0, lastMessageTimestamp = 0, notificationsCount = 0,
                 unviewedMessagesCount = 0, position = 0, categoryPosition = -1;
    Standing standing = Standing::None;
    Trust trust = Trust::Unknown;
    Presence presence = Presence::Inactive;
    bool hasUnreadMessages = false, muted = false, blocked = false, active = false,
         highlight = false, categoryOpened = false, loaderActive = false, locked = false,
         requiresPermissions = false;
    Line lastMessage;
  };

  // Both arguments are taken by value and moved on, so a caller that moves them in pays for no
  // copy of the texts.
  ChatRow(Fields fields, Object colorHash)
      : f_(std::move(fields)), colorHash_(std::move(colorHash)) {}

  [[nodiscard]] const Text& id() const { return f_.id; }
  [[nodiscard]] const Text& name() const { return f_.name; }
  [[nodiscard]] Standing standing() const { return f_.standing; }
  [[nodiscard]] const Text& icon() const { return f_.icon; }
  [[nodiscard]] const Text& color() const { return f_.color; }
  [[nodiscard]] std::int64_t colorId() const { return f_.colorId; }
  [[nodiscard]] const Text& emoji() const { return f_.emoji; }
  [[nodiscard]] const Object& colorHash() const { return colorHash_; }
  [[nodiscard]] const Text& description() const { return f_.description; }
  [[nodiscard]] std::int64_t type() const { return f_.type; }
  [[nodiscard]] std::int64_t lastMessageTimestamp() const { return f_.lastMessageTimestamp; }
  [[nodiscard]] bool hasUnreadMessages() const { return f_.hasUnreadMessages; }
  [[nodiscard]] std::int64_t notificationsCount() const { return f_.notificationsCount; }
  [[nodiscard]] bool muted() const { return f_.muted; }
  [[nodiscard]] bool blocked() const { return f_.blocked; }
  [[nodiscard]] bool active() const { return f_.active; }
  [[nodiscard]] std::int64_t position() const { return f_.position; }
  [[nodiscard]] const Text& categoryId() const { return f_.categoryId; }
  [[nodiscard]] std::int64_t categoryPosition() const { return f_.categoryPosition; }
  [[nodiscard]] bool highlight() const { return f_.highlight; }
  [[nodiscard]] bool categoryOpened() const { return f_.categoryOpened; }
  [[nodiscard]] Trust trust() const { return f_.trust; }
  [[nodiscard]] Presence presence() const { return f_.presence; }
  // Derived from the type and not stored: -1 marks a category header, so a row's type alone
  // decides whether it is a header or a chat.
  [[nodiscard]] bool isCategory() const { return f_.type == -1; }
  [[nodiscard]] bool loaderActive() const { return f_.loaderActive; }
  [[nodiscard]] bool isLocked() const { return f_.locked; }
  [[nodiscard]] bool requiresPermissions() const { return f_.requiresPermissions; }
  // Hands out the whole nested line, so reading one of its texts goes through two references and
  // copies nothing.
  [[nodiscard]] const Line& lastMessage() const { return f_.lastMessage; }
  [[nodiscard]] std::int64_t unviewedMessagesCount() const { return f_.unviewedMessagesCount; }

 private:
  Fields f_;
  Object colorHash_;
};

// A section's chats: a category header every 20 rows, unread ones, names
// and lines of some length.
template <class Text, class Object>
std::shared_ptr<ChatRow<Text, Object>> chatRowAt(int r, Object colorHash) {
  using Row = ChatRow<Text, Object>;
  typename Row::Fields f;
  const std::string n = std::to_string(r);
  f.id = textOf<Text>("0x04a1" + n + "-chat");
  f.name = textOf<Text>("chat " + n);
  // Rows 0, 3, 6 and so on have no icon, so a model meets both empty and filled texts.
  f.icon = textOf<Text>(r % 3 == 0 ? "" : "image://icons/" + n);
  f.color = textOf<Text>("#4360df");
  f.emoji = textOf<Text>(r % 4 == 0 ? "\xf0\x9f\x98\x80" : "");
  f.description = textOf<Text>("the chat about " + n);
  f.categoryId = textOf<Text>("category " + std::to_string(r / 20));
  // Row 20 is a header (type -1), row 21 gets 1 + 21 % 4 = 2, and row 24 gets 1. Chats therefore
  // have types 1 to 4 and never collide with the header's -1.
  f.type = r % 20 == 0 ? -1 : 1 + r % 4;
  f.colorId = r % 12;
  f.lastMessageTimestamp = 1700000000000 + r;
  f.notificationsCount = r % 5;
  // Has to use the same divisor as hasUnreadMessages below: row 14 has a count of 0 and no unread
  // flag, row 15 a count of 1 and the flag.
  f.unviewedMessagesCount = r % 7;
  // The position starts again in each category: row 45 is at position 5 of category 2, which is
  // also what its categoryId says. The header itself takes position 0.
  f.position = r % 20;
  f.categoryPosition = r / 20;
  f.standing = static_cast<Standing>(r % 5);
  f.trust = static_cast<Trust>(r % 3);
  f.presence = static_cast<Presence>(r % 2);
  f.hasUnreadMessages = r % 7 != 0;
  f.muted = r % 11 == 0;
  // Exactly one row can be active. Row 0 is a header, so row 1 is the first real chat.
  f.active = r == 1;
  f.highlight = r % 13 == 0;
  f.categoryOpened = true;
  f.loaderActive = r % 2 == 0;
  // The values follow the order of Line's members: text, kind, sender's name, fromMe. Reordering
  // that struct means reordering them here.
  f.lastMessage = {textOf<Text>("the newest line of chat " + n), Kind::Text,
                   textOf<Text>("sender " + std::to_string(r % 9)), r % 3 == 0};
  return std::make_shared<Row>(std::move(f), std::move(colorHash));
}

// A message list's row as the app keeps one: a few fields of its own, its
// sender's in a record the rows of that sender share, the fields few
// messages set in a side record, a quote only for a reply, and a reactions
// object every row without reactions shares.
template <class Text, class Object>
class MessageRow {
 public:
  // Held through a pointer to const, so no row can change what the other rows of the same sender
  // show.
  struct Sender {
    Text id, displayName, optionalName, icon, colorHash;
    bool isAdded = false;
    Trust trust = Trust::Unknown;
    bool ensVerified = false;
  };
  struct Contact {
    Text name;
    bool ensVerified = false;
  };
  struct Author {
    Contact contact;
    Text colorHash;
  };
  // Owned by one row and made only when needed, so a row without a quote pays for one null pointer
  // instead of several empty texts.
  struct Quote {
    Text from, text;
    Kind kind = Kind::Unknown;
    bool deleted = false;
    Author author;
  };
  // The same saving for the fields few rows set. As any one of them needs the whole record, a
  // field that most rows set belongs in Fields.
  struct Rare {
    Text responseTo, image, sticker, pinnedBy, resendError;
    std::int64_t stickerPack = 0, albumImagesCount = 0;
    std::vector<Text> links;
  };
  struct Fields {
    Text id, communityId, outgoing, text, unparsed;
    std::int64_t timestamp = 0, messageType = 0;
    Kind kind = Kind::Unknown;
    bool amISender = false, seen = false, containsMentions = false, pinned = false,
         editMode = false, edited = false, mentioned = false;
  };

  // The sender must not be null, as its getters dereference it unchecked. The rare record and the
  // quote may be null, and their getters then answer default values.
  MessageRow(Fields fields, std::shared_ptr<const Sender> sender, std::unique_ptr<Rare> rare,
             std::unique_ptr<Quote> quote, Object reactions)
      : f_(std::move(fields)),
        sender_(std::move(sender)),
        rare_(std::move(rare)),
        quote_(std::move(quote)),
        reactions_(std::move(reactions)) {}

  [[nodiscard]] const Text& id() const { return f_.id; }
  [[nodiscard]] const Text& communityId() const { return f_.communityId; }
  // Without a rare record this is a reference to an empty text, not a dangling one; the same goes
  // for the other getters that use rare() or quote().
  [[nodiscard]] const Text& responseTo() const { return rare().responseTo; }
  [[nodiscard]] const Text& senderId() const { return sender_->id; }
  [[nodiscard]] const Text& senderDisplayName() const { return sender_->displayName; }
  [[nodiscard]] const Text& senderOptionalName() const { return sender_->optionalName; }
  [[nodiscard]] const Text& senderIcon() const { return sender_->icon; }
  [[nodiscard]] const Text& senderColorHash() const { return sender_->colorHash; }
  [[nodiscard]] bool amISender() const { return f_.amISender; }
  [[nodiscard]] bool senderIsAdded() const { return sender_->isAdded; }
  [[nodiscard]] bool seen() const { return f_.seen; }
  [[nodiscard]] const Text& outgoing() const { return f_.outgoing; }
  [[nodiscard]] const Text& text() const { return f_.text; }
  [[nodiscard]] const Text& unparsed() const { return f_.unparsed; }
  [[nodiscard]] const Text& image() const { return rare().image; }
  [[nodiscard]] bool containsMentions() const { return f_.containsMentions; }
  [[nodiscard]] std::int64_t timestamp() const { return f_.timestamp; }
  [[nodiscard]] Kind kind() const { return f_.kind; }
  [[nodiscard]] std::int64_t messageType() const { return f_.messageType; }
  [[nodiscard]] const Text& sticker() const { return rare().sticker; }
  [[nodiscard]] std::int64_t stickerPack() const { return rare().stickerPack; }
  [[nodiscard]] bool pinned() const { return f_.pinned; }
  [[nodiscard]] const Text& pinnedBy() const { return rare().pinnedBy; }
  [[nodiscard]] const Object& reactions() const { return reactions_; }
  [[nodiscard]] bool editMode() const { return f_.editMode; }
  [[nodiscard]] bool edited() const { return f_.edited; }
  [[nodiscard]] const std::vector<Text>& links() const { return rare().links; }
  [[nodiscard]] Trust senderTrust() const { return sender_->trust; }
  [[nodiscard]] bool senderEnsVerified() const { return sender_->ensVerified; }
  [[nodiscard]] const Text& resendError() const { return rare().resendError; }
  [[nodiscard]] bool mentioned() const { return f_.mentioned; }
  [[nodiscard]] const Text& quotedFrom() const { return quote().from; }
  [[nodiscard]] const Text& quotedText() const { return quote().text; }
  [[nodiscard]] Kind quotedKind() const { return quote().kind; }
  [[nodiscard]] bool quotedDeleted() const { return quote().deleted; }
  [[nodiscard]] const Author& quotedAuthor() const { return quote().author; }
  [[nodiscard]] std::int64_t albumImagesCount() const { return rare().albumImagesCount; }

 private:
  // An absent side record answers the defaults.
  template <class Side>
  static const Side& sideOrNone(const std::unique_ptr<Side>& side) {
    // One shared default object for each Side type, made on first use and living until the program
    // ends, so references into it stay valid. It is const without an initializer, so a number or
    // flag added to Rare or Quote needs a default value, or this will not compile.
    static const Side kNone;
    return side == nullptr ? kNone : *side;
  }
  [[nodiscard]] const Rare& rare() const { return sideOrNone(rare_); }
  [[nodiscard]] const Quote& quote() const { return sideOrNone(quote_); }

  Fields f_;
  std::shared_ptr<const Sender> sender_;
  std::unique_ptr<Rare> rare_;
  std::unique_ptr<Quote> quote_;
  Object reactions_;
};

// A chat's `count` messages, newest first, from four senders (the first is
// the user); every tenth row sets a rare field, every seventh is a reply.
template <class Text, class Object>
std::vector<std::shared_ptr<MessageRow<Text, Object>>> messageRows(int count, Object reactions) {
  using Row = MessageRow<Text, Object>;
  // Only the building needs this list: each row holds its own share of its sender, so the records
  // live on after the function returns.
  std::vector<std::shared_ptr<const typename Row::Sender>> senders;
  for (int s = 0; s < 4; ++s) {
    const std::string n = std::to_string(s);
    // The values are positional and follow Sender's members. The senders differ on purpose: sender
    // 1 is the one with a verified name, sender 2 the one with an optional name, sender 3 the one
    // not added. Trust goes 0, 1, 2 and back to 0.
    senders.push_back(std::make_shared<const typename Row::Sender>(typename Row::Sender{
        textOf<Text>("0x04b2" + n + "-sender"), textOf<Text>("sender " + n),
        textOf<Text>(s == 2 ? "nick" : ""), textOf<Text>("image://avatars/" + n),
        textOf<Text>("[[1,2],[3,4]]"), s != 3, static_cast<Trust>(s % 3), s == 1}));
  }
  std::vector<std::shared_ptr<Row>> rows;
  // The count must not be negative: the cast would turn -1 into a huge size and reserve would
  // throw. A count of 0 gives an empty list.
  rows.reserve(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) {
    const std::string n = std::to_string(r);
    typename Row::Fields f;
    f.id = textOf<Text>("0x" + n + "-message");
    // Uses the same test as amISender, and it matches the choice of sender by r % 4 below: row 8
    // is sent by sender 0, the user, and is marked delivered. These three must change together.
    f.outgoing = textOf<Text>(r % 4 == 0 ? "delivered" : "");
    f.text = textOf<Text>("message " + n + ", a line of some forty letters");
    f.unparsed = f.text;
    // Falls by 1000 a row, which keeps the order newest first: row 3 has 1699999997000. The
    // product is taken in 64 bits, so a large row number cannot overflow an int.
    f.timestamp = 1700000000000 - std::int64_t{r} * 1000;
    f.kind = r % 10 == 5 ? Kind::Image : Kind::Text;
    f.amISender = r % 4 == 0;
    f.seen = true;
    f.pinned = r % 20 == 0;
    f.edited = r % 9 == 0;
    std::unique_ptr<typename Row::Rare> rare;
    // Of rows 0 to 19, rows 0, 5 and 15 get a record: row 0 is pinned, the other two are images.
    // No row is both, since a multiple of 20 never leaves 5 when divided by 10.
    if (r % 10 == 5 || f.pinned) {
      rare = std::make_unique<typename Row::Rare>();
      if (f.kind == Kind::Image) rare->image = textOf<Text>("image://messages/" + n);
      // The id of sender 1 as built above, so the pinner is one of this chat's senders.
      if (f.pinned) rare->pinnedBy = textOf<Text>("0x04b21-sender");
      rare->links = {textOf<Text>("https://example.org/" + n), textOf<Text>("https://x.org")};
    }
    std::unique_ptr<typename Row::Quote> quote;
    // Rows 3, 10, 17 and so on. Row 45 is a reply and an image too, so some rows carry both side
    // records.
    if (r % 7 == 3) {
      quote = std::make_unique<typename Row::Quote>();
      quote->from = textOf<Text>("0x04b22-sender");
      quote->text = textOf<Text>("the line this one answers");
      quote->kind = Kind::Text;
      quote->author = {{textOf<Text>("sender 2"), true}, textOf<Text>("[[5,6]]")};
    }
    // The fields are moved away here, so nothing may read f after this line. The reactions are
    // copied instead, as each later row needs them: with a pointer type, all rows point to one
    // object.
    rows.push_back(std::make_shared<Row>(std::move(f), senders[static_cast<std::size_t>(r % 4)],
                                         std::move(rare), std::move(quote), reactions));
  }
  return rows;
}

// A list of texts as one, space between.
template <class Text>
Text joined(const std::vector<Text>& texts) {
  Text out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The space goes before every text but the first, so an empty list gives an empty text and a
    // single one stays as it is. Empty texts still get their separator: "a", "" and "b" give two
    // spaces between a and b.
    if (i != 0) out += ' ';
    out += texts[i];
  }
  return out;
}

}  // namespace velkor::bench
