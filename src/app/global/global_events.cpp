/*
 * Describes the notification signals in one table and emits them by name. `bridgedType` turns the
 * table into the signal definitions the bridge needs, and `signalSignatures` turns the same rows
 * into text, so the two agree by construction. The emitters do not consult the table: each lists
 * its arguments by hand, in the order of its row. A changed parameter therefore has to be changed
 * in the row and in the emitter together. The object keeps no data of its own between emissions.
 */
#include "app/global/global_events.h"

#include <vector>

namespace velkor::global {
namespace {

using qml::QMetaType;
using B = qml::BridgedType<GlobalEvents>;

// One row of the signal table. `name` is a view of a string literal behind the `GlobalEvents`
// constants, which lives as long as the program, so the static table can hold it without a copy.
// The order of `parameters` is the order in which the emitter must pass its arguments.
struct SignalShape {
  std::string_view name;
  std::vector<qml::ParameterDefinition> parameters;
};

// The table is filled on the first call and shared afterwards. Its row order carries over to the
// signal definitions and to the signature list, so moving a row moves the signal in both.
const std::vector<SignalShape>& shapes() {
  const auto text = [](const char* n) { return qml::ParameterDefinition{n, QMetaType::QString}; };
  const auto flag = [](const char* n) { return qml::ParameterDefinition{n, QMetaType::Bool}; };
  const auto number = [](const char* n) { return qml::ParameterDefinition{n, QMetaType::Int}; };
  const std::vector<qml::ParameterDefinition> titleMessage{text("title"), text("message")};
  // Used by the community token permission signals. It differs from `sectionLast` only in order,
  // and as all three parameters are strings, a row with the wrong one of the two still compiles
  // but mislabels its arguments.
  const std::vector<qml::ParameterDefinition> sectionFirst{text("sectionId"), text("title"),
                                                           text("message")};
  // Used by the contact request, membership request and join request signals, whose emitters pass
  // the section id after the message.
  const std::vector<qml::ParameterDefinition> sectionLast{text("title"), text("message"),
                                                          text("sectionId")};
  static const std::vector<SignalShape> table{
      {GlobalEvents::kShowTestNotification, titleMessage},
      {GlobalEvents::kShowCommunityTokenPermissionCreatedNotification, sectionFirst},
      {GlobalEvents::kShowCommunityTokenPermissionUpdatedNotification, sectionFirst},
      {GlobalEvents::kShowCommunityTokenPermissionDeletedNotification, sectionFirst},
      {GlobalEvents::kShowCommunityTokenPermissionCreationFailedNotification, sectionFirst},
      {GlobalEvents::kShowCommunityTokenPermissionUpdateFailedNotification, sectionFirst},
      {GlobalEvents::kShowCommunityTokenPermissionDeletionFailedNotification, sectionFirst},
      {GlobalEvents::kShowMessageNotification,
       {text("title"), text("message"), text("sectionId"), flag("isCommunitySection"),
        flag("isSectionActive"), text("chatId"), flag("isChatActive"), text("messageId"),
        number("notificationType"), flag("isOneToOne"), flag("isGroupChat")}},
      {GlobalEvents::kShowNewContactRequestNotification, sectionLast},
      {GlobalEvents::kNewCommunityMembershipRequestNotification, sectionLast},
      {GlobalEvents::kMyRequestToJoinCommunityAcccepted, sectionLast},
      {GlobalEvents::kMyRequestToJoinCommunityRejected, sectionLast},
      {GlobalEvents::kShowAcceptedContactRequest, sectionLast},
      {GlobalEvents::kMeMentionedIconBadgeNotification, {number("allMentions")}},
  };
  return table;
}

// Knows just the types the table uses. Whatever is neither Bool nor Int comes out as "QString", so
// a row with another type, such as Double, needs its own case here first or its signature would
// name the wrong type.
const char* qtTypeName(QMetaType type) {
  switch (type) {
    case QMetaType::Bool:
      return "bool";
    case QMetaType::Int:
      return "int";
    default:
      return "QString";
  }
}

}  // namespace

const qml::BridgedType<GlobalEvents>& GlobalEvents::bridgedType() {
  // Built once, on first use, from the rows of `shapes`. The two empty lists at the end say that
  // the type has no slots and no properties: it only sends.
  static const B type = [] {
    std::vector<qml::SignalDefinition> signalDefinitions;
    for (const auto& shape : shapes())
      signalDefinitions.push_back(B::signal(shape.name, shape.parameters));
    return B{
        "GlobalEvents", qml::QObject::staticMetaObject(), std::move(signalDefinitions), {}, {}};
  }();
  return type;
}

const std::vector<std::string>& GlobalEvents::signalSignatures() {
  static const std::vector<std::string> signatures = [] {
    std::vector<std::string> out;
    for (const auto& shape : shapes()) {
      // Joined by commas without blanks, as Qt writes normalized signatures. The first row gives
      // "showTestNotification(QString,QString)" and the last
      // "meMentionedIconBadgeNotification(int)".
      std::string signature = std::string(shape.name) + "(";
      for (std::size_t i = 0; i < shape.parameters.size(); ++i) {
        if (i > 0) signature += ",";
        signature += qtTypeName(shape.parameters[i].metaType);
      }
      out.push_back(signature + ")");
    }
    return out;
  }();
  return signatures;
}

// Emits a signal whose parameters are all strings, wrapping each text in a `QVariant` in the order
// given. Neither the number nor the order of the texts is checked here against the signal's row,
// so the caller must match it. The views point into the caller's strings, which outlive this call.
void GlobalEvents::emitTexts(std::string_view name,
                             std::initializer_list<std::string_view> texts) const {
  std::vector<qml::QVariant> arguments;
  arguments.reserve(texts.size());
  for (const std::string_view text : texts) arguments.emplace_back(text);
  // The span does not own the values; `arguments` has to stay alive until the emission returns.
  emitSignal(name, std::span<const qml::QVariant>(arguments));
}

void GlobalEvents::showTestNotification(const std::string& title,
                                        const std::string& message) const {
  emitTexts(kShowTestNotification, {title, message});
}

// The section id goes first here and in the other permission emitters, as in their `sectionFirst`
// rows.
void GlobalEvents::showCommunityTokenPermissionCreatedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) const {
  emitTexts(kShowCommunityTokenPermissionCreatedNotification, {sectionId, title, message});
}

void GlobalEvents::showCommunityTokenPermissionUpdatedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) const {
  emitTexts(kShowCommunityTokenPermissionUpdatedNotification, {sectionId, title, message});
}

void GlobalEvents::showCommunityTokenPermissionDeletedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) const {
  emitTexts(kShowCommunityTokenPermissionDeletedNotification, {sectionId, title, message});
}

// The failure emitters take the same arguments as their success counterparts, so the signal name
// is all that tells a listener which of the two happened.
void GlobalEvents::showCommunityTokenPermissionCreationFailedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) const {
  emitTexts(kShowCommunityTokenPermissionCreationFailedNotification, {sectionId, title, message});
}

void GlobalEvents::showCommunityTokenPermissionUpdateFailedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) const {
  emitTexts(kShowCommunityTokenPermissionUpdateFailedNotification, {sectionId, title, message});
}

void GlobalEvents::showCommunityTokenPermissionDeletionFailedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) const {
  emitTexts(kShowCommunityTokenPermissionDeletionFailedNotification, {sectionId, title, message});
}

// Calls `emitSignal` directly because `emitTexts` can carry only strings, and this signal mixes
// strings, flags and an int. The eleven values follow the table row one by one; the int is the
// ninth, between `messageId` and `isOneToOne`. Two neighbouring flags swapped by mistake would
// still compile.
void GlobalEvents::showMessageNotification(const std::string& title, const std::string& message,
                                           const std::string& sectionId, bool isCommunitySection,
                                           bool isSectionActive, const std::string& chatId,
                                           bool isChatActive, const std::string& messageId,
                                           int notificationType, bool isOneToOne,
                                           bool isGroupChat) const {
  emitSignal(
      kShowMessageNotification,
      {qml::QVariant(title), qml::QVariant(message), qml::QVariant(sectionId),
       qml::QVariant(isCommunitySection), qml::QVariant(isSectionActive), qml::QVariant(chatId),
       qml::QVariant(isChatActive), qml::QVariant(messageId), qml::QVariant(notificationType),
       qml::QVariant(isOneToOne), qml::QVariant(isGroupChat)});
}

// From here on the section id comes last, the reverse of the permission emitters. Copying a call
// from one group to the other would pass a title where the id belongs, with no complaint from the
// compiler.
void GlobalEvents::showNewContactRequestNotification(const std::string& title,
                                                     const std::string& message,
                                                     const std::string& sectionId) const {
  emitTexts(kShowNewContactRequestNotification, {title, message, sectionId});
}

void GlobalEvents::newCommunityMembershipRequestNotification(const std::string& title,
                                                             const std::string& message,
                                                             const std::string& sectionId) const {
  emitTexts(kNewCommunityMembershipRequestNotification, {title, message, sectionId});
}

void GlobalEvents::myRequestToJoinCommunityAcccepted(const std::string& title,
                                                     const std::string& message,
                                                     const std::string& sectionId) const {
  emitTexts(kMyRequestToJoinCommunityAcccepted, {title, message, sectionId});
}

void GlobalEvents::myRequestToJoinCommunityRejected(const std::string& title,
                                                    const std::string& message,
                                                    const std::string& sectionId) const {
  emitTexts(kMyRequestToJoinCommunityRejected, {title, message, sectionId});
}

void GlobalEvents::showAcceptedContactRequest(const std::string& title, const std::string& message,
                                              const std::string& sectionId) const {
  emitTexts(kShowAcceptedContactRequest, {title, message, sectionId});
}

// Sent as an int variant to match the Int parameter in the table; turned into text, it would no
// longer fit the declared signal.
void GlobalEvents::meMentionedIconBadgeNotification(int allMentions) const {
  emitSignal(kMeMentionedIconBadgeNotification, {qml::QVariant(allMentions)});
}

}  // namespace velkor::global
