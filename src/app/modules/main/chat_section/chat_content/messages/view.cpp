/*
 * Exposes a chat's message list to QML: a table of signals, slots and properties, the message
 * model, and the small states shown around the list. Calls from QML are answered from the view's
 * own state or model, or go on to the delegate, which does the work and pushes results back
 * through the setters. A setter stores its value first and then emits, so a handler reading the
 * property sees the new value. A jump is held by message id until the list reports it shown, or
 * until the search for it ends without a row.
 */
#include "app/modules/main/chat_section/chat_content/messages/view.h"

#include <utility>

namespace velkor::chat_section {

const qml::BridgedType<MessagesView>& MessagesView::bridgedType() {
  using B = qml::BridgedType<MessagesView>;
  using V = MessagesView;
  using P = qml::ParameterDefinition;
  using T = qml::QMetaType;
  // Built once, on the first call, and shared by all views. Properties name their read slot as a
  // string, so renaming a slot means changing its property too. Properties that change together
  // share a signal: one `kJumpTargetChanged` makes QML read the target's id, its two flags and the
  // landed id again.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kMessageSuccessfullySent), B::signal(kSendingMessageFailed),
       B::signal(kLinkPreviewDataWasReceived,
                 {P{"previewData", T::QString}, P{"uuid", T::QString}}),
       B::signal(kSwitchToMessage, {P{"messageIndex", T::Int}}),
       B::signal(kScrollToMessage, {P{"messageIndex", T::Int}}),
       B::signal(kMessageSearchOngoingChanged), B::signal(kAmIChatAdminChanged),
       B::signal(kIsPinMessageAllowedForMembersChanged), B::signal(kChatColorChanged),
       B::signal(kChatIconChanged), B::signal(kChatTypeChanged), B::signal(kLoadingChanged),
       B::signal(kOlderMessagesFetchChanged), B::signal(kJumpTargetChanged)},
      {B::slot("getModel", &V::getModel),
       B::slot("toggleReaction", &MessagesInterface::toggleReaction, {"messageId", "emojiId"}),
       B::slot("pinMessage", &V::pinMessage, {"messageId"}),
       B::slot("unpinMessage", &V::unpinMessage, {"messageId"}),
       B::slot("getMessageByIdAsJson", &V::getMessageByIdAsJson, {"messageId"}),
       B::slot("getMessageByIndexAsJson", &V::getMessageByIndexAsJson, {"index"}),
       B::slot("getSectionId", &MessagesInterface::getSectionId),
       B::slot("getChatId", &MessagesInterface::getChatId),
       B::slot("getNumberOfPinnedMessages", &V::getNumberOfPinnedMessages),
       B::slot("loadMoreMessages", &MessagesInterface::loadMoreMessages),
       B::slot("deleteMessage", &MessagesInterface::deleteMessage, {"messageId"}),
       B::slot("setEditModeOn", &V::setEditModeOn, {"messageId"}),
       B::slot("setEditModeOff", &V::setEditModeOff, {"messageId"}),
       B::slot("editMessage", &MessagesInterface::editMessage,
               {"messageId", "contentType", "updatedMsg"}),
       B::slot("getLinkPreviewData", &MessagesInterface::getLinkPreviewData,
               {"link", "uuid", "whiteListedSites", "whiteListedImgExtensions", "unfurlImages"}),
       B::slot("onPreviewDataLoaded", &V::onPreviewDataLoaded, {"previewData", "uuid"}),
       B::slot("requestMoreMessages", &MessagesInterface::requestMoreMessages),
       B::slot("fillGaps", &MessagesInterface::fillGaps, {"messageId"}),
       B::slot("leaveChat", &MessagesInterface::leaveChat),
       B::slot("jumpToMessage", &MessagesInterface::scrollToMessage, {"messageId"}),
       B::slot("setEditModeOnAndScrollToLastMessage", &V::setEditModeOnAndScrollToLastMessage,
               {"pubkey"}),
       B::slot("resendMessage", &V::resendMessage, {"messageId"}),
       B::slot("getMessageSearchOngoing", &V::getMessageSearchOngoing),
       B::slot("addNewMessagesMarker", &V::addNewMessagesMarker),
       B::slot("getAmIChatAdmin", &V::getAmIChatAdmin),
       B::slot("getIsPinMessageAllowedForMembers", &V::getIsPinMessageAllowedForMembers),
       B::slot("getChatColor", &V::getChatColor), B::slot("getChatIcon", &V::getChatIcon),
       B::slot("getChatType", &V::getChatType), B::slot("isLoading", &V::isLoading),
       B::slot("firstUnseenMentionMessageId", &V::firstUnseenMentionMessageId),
       // The screen's own: after the contract's slots, so theirs keep their places.
       B::slot("removeNewMessagesMarker", &MessagesInterface::removeNewMessagesMarker),
       B::slot("isFetchingOlderMessages", &V::isFetchingOlderMessages),
       B::slot("olderMessagesFound", &V::olderMessagesFound),
       B::slot("olderMessagesError", &V::olderMessagesError),
       B::slot("jumpTargetId", &V::jumpTargetId), B::slot("jumpTargetIndex", &V::jumpTargetIndex),
       B::slot("isJumpTargetMissing", &V::isJumpTargetMissing),
       B::slot("isJumpTargetAsked", &V::isJumpTargetAsked),
       B::slot("landedMessageId", &V::landedMessageId),
       B::slot("jumpTargetShown", &V::jumpTargetShown, {"messageId"}),
       B::slot("forgetJumpTarget", &V::forgetJumpTarget)},
      {B::property("model", T::QVariant, "getModel"),
       B::property("messageSearchOngoing", T::Bool, "getMessageSearchOngoing", {},
                   kMessageSearchOngoingChanged),
       B::property("amIChatAdmin", T::Bool, "getAmIChatAdmin", {}, kAmIChatAdminChanged),
       B::property("isPinMessageAllowedForMembers", T::Bool, "getIsPinMessageAllowedForMembers", {},
                   kIsPinMessageAllowedForMembersChanged),
       B::property("chatColor", T::QString, "getChatColor", {}, kChatColorChanged),
       B::property("chatIcon", T::QString, "getChatIcon", {}, kChatIconChanged),
       B::property("chatType", T::Int, "getChatType", {}, kChatTypeChanged),
       B::property("loading", T::Bool, "isLoading", {}, kLoadingChanged),
       B::property("fetchingOlderMessages", T::Bool, "isFetchingOlderMessages", {},
                   kOlderMessagesFetchChanged),
       B::property("olderMessagesFound", T::Int, "olderMessagesFound", {},
                   kOlderMessagesFetchChanged),
       B::property("olderMessagesError", T::QString, "olderMessagesError", {},
                   kOlderMessagesFetchChanged),
       B::property("jumpTargetId", T::QString, "jumpTargetId", {}, kJumpTargetChanged),
       B::property("jumpTargetMissing", T::Bool, "isJumpTargetMissing", {}, kJumpTargetChanged),
       B::property("jumpTargetAsked", T::Bool, "isJumpTargetAsked", {}, kJumpTargetChanged),
       B::property("landedMessageId", T::QString, "landedMessageId", {}, kJumpTargetChanged)}};
  return type;
}

std::shared_ptr<MessagesView> MessagesView::newView(MessagesInterface& delegate) {
  return qml::makeBridged<MessagesView>(delegate);
}

// The variant wraps the model, so `model_` must be declared before `modelVariant_`: members are
// initialised in the order of declaration, not in the order written here. The delegate is used for
// as long as the view handles calls and must outlive it.
MessagesView::MessagesView(MessagesInterface& delegate)
    : delegate_(delegate),
      model_(shared_models::MessageModel::newModel()),
      modelVariant_(*model_) {}

// Runs the disposal even if `disposeView` was called by hand before, so each step in there has to
// bear a second call.
MessagesView::~MessagesView() { disposeView(); }

// The model and its variant go before the view's own object. Being `noexcept`, it ends the program
// if a step throws.
void MessagesView::disposeView() noexcept {
  model_->dispose();
  modelVariant_.dispose();
  dispose();
}

// QML gets an empty string, not a null, when the model has no JSON for the id.
std::string MessagesView::getMessageByIdAsJson(const std::string& messageId) const {
  const auto json = model_->getMessageByIdAsJson(messageId);
  return json ? json->dump() : std::string();
}

std::string MessagesView::getMessageByIndexAsJson(int index) const {
  const auto json = model_->getMessageByIndexAsJson(index);
  return json ? json->dump() : std::string();
}

// Narrowed to `int` for QML, whose integers have 32 bits.
int MessagesView::getNumberOfPinnedMessages() {
  return static_cast<int>(delegate_.getNumberOfPinnedMessages());
}

// Passes the result on as a signal. The uuid goes along so that the receiver can match the preview
// with the request it made through `getLinkPreviewData`.
void MessagesView::onPreviewDataLoaded(const std::string& previewData, const std::string& uuid) {
  emitSignal(kLinkPreviewDataWasReceived, {qml::QVariant(previewData), qml::QVariant(uuid)});
}

// Does nothing when the model finds no message from this key. The id is copied before edit mode
// changes the row. The scroll goes through the delegate, so it counts as a jump a person asked for
// and wins over a pending scroll to the new-messages marker.
void MessagesView::setEditModeOnAndScrollToLastMessage(const std::string& pubkey) {
  const auto last = model_->getLastItemFrom(pubkey);
  if (last == nullptr || last->id().empty()) return;
  const std::string id = last->id();
  model_->setEditModeOn(id);
  delegate_.scrollToMessage(id);
}

void MessagesView::resendMessage(const std::string& messageId) {
  // The error text is the only sign of the outcome: empty means the resend was taken on, and the
  // row shows as sending; otherwise the row keeps the text as its failure.
  const std::string error = delegate_.resendChatMessage(messageId);
  if (!error.empty()) {
    model_->itemFailedResending(messageId, error);
  } else {
    model_->itemSending(messageId);
  }
}

void MessagesView::addNewMessagesMarker() {
  // An index of -1 means the list has no marker. The delegate then asks for the first unseen
  // message, and the marker is placed when the answer comes, not before this returns. The list is
  // not scrolled to it.
  if (model_->newMessagesMarkerIndex() == -1) delegate_.resetNewMessagesMarker();
}

// Emits even when the value stays the same, as do the setters below, so handlers must bear
// repeated signals.
void MessagesView::setMessageSearchOngoing(bool value) {
  messageSearchOngoing_ = value;
  emitSignal(kMessageSearchOngoingChanged);
}

void MessagesView::setAmIChatAdmin(bool value) {
  amIChatAdmin_ = value;
  emitSignal(kAmIChatAdminChanged);
}

void MessagesView::setIsPinMessageAllowedForMembers(bool value) {
  isPinMessageAllowedForMembers_ = value;
  emitSignal(kIsPinMessageAllowedForMembersChanged);
}

void MessagesView::setChatColor(std::string value) {
  chatColor_ = std::move(value);
  emitSignal(kChatColorChanged);
}

void MessagesView::setChatIcon(std::string value) {
  chatIcon_ = std::move(value);
  emitSignal(kChatIconChanged);
}

void MessagesView::setChatType(std::int64_t value) {
  chatType_ = value;
  emitSignal(kChatTypeChanged);
}

void MessagesView::setLoading(bool value) {
  loading_ = value;
  emitSignal(kLoadingChanged);
}

// The three values are stored before the one signal goes out, so QML does not see a finished fetch
// beside the count or error of the one before.
void MessagesView::setOlderMessagesFetch(bool fetching, int found, std::string error) {
  fetchingOlder_ = fetching;
  olderFound_ = found;
  olderError_ = std::move(error);
  emitSignal(kOlderMessagesFetchChanged);
}

// The index holds only for the rows as they are now; one more row inserted above makes it point at
// a neighbour. That is why the jump target is kept by id.
void MessagesView::emitScrollToMessageSignal(std::int64_t messageIndex) {
  emitSignal(kScrollToMessage, {qml::QVariant(messageIndex)});
}

// Looked up anew on each call. The answer is -1 while nothing is held or the message is not
// loaded, and it can change with new rows without `kJumpTargetChanged`, so callers should not keep
// it.
int MessagesView::jumpTargetIndex() const {
  return jumpTarget_.id.empty() ? -1 : model_->findIndexForMessageId(jumpTarget_.id);
}

void MessagesView::jumpTargetShown(const std::string& messageId) {
  // A report may be late: if the list shows "a" after a newer jump to "b", the ids differ and "b"
  // stays held.
  if (messageId.empty() || messageId != jumpTarget_.id) return;
  // Only a jump a person asked for leaves a landed message. Reaching the new-messages marker
  // clears the one from before.
  landed_ = jumpTarget_.asked ? messageId : std::string();
  jumpTarget_.id.clear();
  emitSignal(kJumpTargetChanged);
}

// Replaces the earlier target whole, its missing flag included, so the last jump wins. `asked` is
// true for a message a person chose and false for the marker.
void MessagesView::holdJumpTarget(std::string messageId, bool asked) {
  jumpTarget_ = {std::move(messageId), asked, false};
  emitSignal(kJumpTargetChanged);
}

// The id is dropped since there is no row to wait for, and a late `jumpTargetShown` then matches
// nothing. The missing flag stays for QML to show, and the next held target resets it.
void MessagesView::setJumpTargetMissing() {
  jumpTarget_ = {"", false, true};
  emitSignal(kJumpTargetChanged);
}

}  // namespace velkor::chat_section
