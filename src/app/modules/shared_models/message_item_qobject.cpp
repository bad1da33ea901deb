/*
 * Lets QML read a single MessageModelItem through a MessageItem. A row getter is turned into a
 * slot plus a property that names this slot as its reader, and bridgedType gathers the pairs into
 * one type table on its first call. A read then goes from the property to its slot, through
 * messageItem() to the row, and calls the getter, so nothing is cached and a later change of the
 * row shows at the next read.
 */
#include "app/modules/shared_models/message_item_qobject.h"

#include <span>
#include <utility>
#include <vector>

#include "qml_bridge/logic/role_table.h"

namespace velkor::shared_models {

namespace {

using B = qml::BridgedType<MessageItem>;
using qml::QMetaType;
using Row = MessageModelItem;

// One read slot and its read-only property, no notify signal.
struct Field {
  // The property finds its slot by name, so the two are made and registered as a pair.
  B::Slot slot;
  qml::PropertyDefinition property;
};

// The getter's return type, stripped of const and reference, picks the declared type: `const
// std::string&` gives QString and ContentType gives Int. A type that is neither bool, integer nor
// enum also ends up as QString, so a getter returning something else needs a function of its own,
// as reactionsField has.
template <class R>
Field field(const char* name, R (Row::*getter)() const) {
  using Value = std::remove_cvref_t<R>;
  QMetaType type = QMetaType::QString;
  // Tested first because bool is an integral type too: in the other order `seen` would be declared
  // Int.
  if constexpr (std::is_same_v<Value, bool>) {
    type = QMetaType::Bool;
  } else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
    type = QMetaType::Int;
  }
  return Field{B::slot(qml::SlotDefinition{name, type, {}},
                       [getter](MessageItem& item, std::span<qml::QVariant> arguments) {
                         // arguments[0] is where the result goes. The row is dereferenced without
                         // a test, so a MessageItem must wrap a non-null row before QML reads it.
                         qml::setValue(arguments[0], ((*item.messageItem()).*getter)());
                       }),
               B::property(name, type, name)};
}

// Hands out the model itself as an object. Reading it calls reactionsModel(), which makes the
// row's own model if it has none, unlike the list's reactions role, which shows the shared empty
// one.
Field reactionsField() {
  return Field{B::slot(qml::SlotDefinition{"reactionsModel", QMetaType::QVariant, {}},
                       [](MessageItem& item, std::span<qml::QVariant> arguments) {
                         arguments[0].assign(qml::QVariant(*item.messageItem()->reactionsModel()));
                       }),
               B::property("reactionsModel", QMetaType::QVariant, "reactionsModel")};
}

std::vector<Field> fields() {
  return {field("id", &Row::id),
          field("responseToMessageWithId", &Row::responseToMessageWithId),
          field("quotedMessageFrom", &Row::quotedMessageFrom),
          field("quotedMessageText", &Row::quotedMessageText),
          field("quotedMessageParsedText", &Row::quotedMessageParsedText),
          field("quotedMessageContentType", &Row::quotedMessageContentType),
          field("quotedMessageDeleted", &Row::quotedMessageDeleted),
          field("quotedMessageAuthorDisplayName", &Row::quotedMessageAuthorDisplayName),
          field("quotedMessageAuthorAvatar", &Row::quotedMessageAuthorAvatar),
          field("senderId", &Row::senderId),
          field("pinnedBy", &Row::pinnedBy),
          field("senderTrustDuduve", &Row::senderTrustDuduve),
          field("senderDisplayName", &Row::senderDisplayName),
          field("senderOptionalName", &Row::senderOptionalName),
          field("senderEnsVerified", &Row::senderEnsVerified),
          field("amISender", &Row::amISender),
          field("mentioned", &Row::mentioned),
          field("senderIcon", &Row::senderIcon),
          field("senderColorHash", &Row::senderColorHash),
          field("seen", &Row::seen),
          field("outgoingDuduve", &Row::outgoingDuduve),
          field("messageText", &Row::messageText),
          field("unparsedText", &Row::unparsedText),
          field("messageImage", &Row::messageImage),
          field("sticker", &Row::sticker),
          field("stickerPack", &Row::stickerPack),
          field("contentType", &Row::contentType),
          field("messageType", &Row::messageType),
          field("contactRequestState", &Row::contactRequestState),
          field("pinned", &Row::pinned),
          field("editMode", &Row::editMode),
          field("isEdited", &Row::isEdited),
          field("communityId", &Row::communityId),
          reactionsField()};
}

}  // namespace

MessageItem::MessageItem(MessageModelItemPtr messageItem) : messageItem_(std::move(messageItem)) {}

const qml::BridgedType<MessageItem>& MessageItem::bridgedType() {
  static const B type = [] {
    std::vector<B::Slot> slots;
    std::vector<qml::PropertyDefinition> properties;
    // The loop keeps the temporary vector alive until it ends, so the slots and properties can be
    // moved out of it.
    for (Field& f : fields()) {
      slots.push_back(std::move(f.slot));
      properties.push_back(std::move(f.property));
    }
    // The empty braces are the signal list, the same place where MessageModel passes its
    // kCountChanged.
    return B{"MessageItem",
             qml::QObject::staticMetaObject(),
             {},
             std::move(slots),
             std::move(properties)};
  }();
  return type;
}

std::shared_ptr<MessageItem> MessageItem::newMessageItem(MessageModelItemPtr row) {
  return qml::makeBridged<MessageItem>(std::move(row));
}

}  // namespace velkor::shared_models
