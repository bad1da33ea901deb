#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/chat_section/chat_content/messages/io_interface.h"
#include "app/modules/shared_models/message_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat_section {

// What QML sees of one chat's message list: the rows, a few facts about the
// chat, whether a page or a searched message is on its way, and the message
// actions. Owned by the messages module; GUI thread only.
class MessagesView : public qml::Bridged<MessagesView> {
 public:
  static constexpr std::string_view kMessageSuccessfullySent = "messageSuccessfullySent";
  static constexpr std::string_view kSendingMessageFailed = "sendingMessageFailed";
  static constexpr std::string_view kLinkPreviewDataWasReceived = "linkPreviewDataWasReceived";
  static constexpr std::string_view kSwitchToMessage = "switchToMessage";
  static constexpr std::string_view kScrollToMessage = "scrollToMessage";
  static constexpr std::string_view kMessageSearchOngoingChanged = "messageSearchOngoingChanged";
  static constexpr std::string_view kAmIChatAdminChanged = "amIChatAdminChanged";
  static constexpr std::string_view kIsPinMessageAllowedForMembersChanged =
      "isPinMessageAllowedForMembersChanged";
  static constexpr std::string_view kChatColorChanged = "chatColorChanged";
  static constexpr std::string_view kChatIconChanged = "chatIconChanged";
  static constexpr std::string_view kChatTypeChanged = "chatTypeChanged";
  static constexpr std::string_view kLoadingChanged = "loadingChanged";
  static constexpr std::string_view kOlderMessagesFetchChanged = "olderMessagesFetchChanged";
  static constexpr std::string_view kJumpTargetChanged = "jumpTargetChanged";

  [[nodiscard]] static const qml::BridgedType<MessagesView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] MessagesInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<MessagesView> newView(MessagesInterface& delegate);
  explicit MessagesView(MessagesInterface& delegate);
  ~MessagesView() override;

  void load() { delegate_.viewDidLoad(); }
  [[nodiscard]] shared_models::MessageModel& model() const { return *model_; }
  void disposeView() noexcept;

  // ---- QML slots ----
  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }
  void pinMessage(const std::string& messageId) { delegate_.pinUnpinMessage(messageId, true); }
  void unpinMessage(const std::string& messageId) { delegate_.pinUnpinMessage(messageId, false); }
  [[nodiscard]] std::string getMessageByIdAsJson(const std::string& messageId) const;
  [[nodiscard]] std::string getMessageByIndexAsJson(int index) const;
  [[nodiscard]] int getNumberOfPinnedMessages();
  void setEditModeOn(const std::string& messageId) { model_->setEditModeOn(messageId); }
  void setEditModeOff(const std::string& messageId) { model_->setEditModeOff(messageId); }
  void onPreviewDataLoaded(const std::string& previewData, const std::string& uuid);
  void setEditModeOnAndScrollToLastMessage(const std::string& pubkey);
  void resendMessage(const std::string& messageId);
  [[nodiscard]] bool getMessageSearchOngoing() const { return messageSearchOngoing_; }
  void addNewMessagesMarker();
  [[nodiscard]] bool getAmIChatAdmin() const { return amIChatAdmin_; }
  [[nodiscard]] bool getIsPinMessageAllowedForMembers() const {
    return isPinMessageAllowedForMembers_;
  }
  [[nodiscard]] std::string getChatColor() const { return chatColor_; }
  [[nodiscard]] std::string getChatIcon() const { return chatIcon_; }
  [[nodiscard]] int getChatType() const { return static_cast<int>(chatType_); }
  [[nodiscard]] bool isLoading() const { return loading_; }
  [[nodiscard]] std::string firstUnseenMentionMessageId() const {
    return model_->getFirstUnseenMentionMessageId();
  }
  // The last request for older messages: on its way, then how many came
  // (-1 before any answer) or why it failed.
  [[nodiscard]] bool isFetchingOlderMessages() const { return fetchingOlder_; }
  [[nodiscard]] int olderMessagesFound() const { return olderFound_; }
  [[nodiscard]] std::string olderMessagesError() const { return olderError_; }
  // The message the list is to bring into view, held from the moment it is
  // asked for until the list says it shows it: a list made later, or rows
  // coming later, still land on it. Empty for none.
  [[nodiscard]] std::string jumpTargetId() const { return jumpTarget_.id; }
  // The row the target stands in now; -1 while it is not loaded.
  [[nodiscard]] int jumpTargetIndex() const;
  // Whether a person asked for the target, rather than the new-messages
  // marker placing it.
  [[nodiscard]] bool isJumpTargetAsked() const { return jumpTarget_.asked; }
  // The message last asked for is nowhere in the chat's history.
  [[nodiscard]] bool isJumpTargetMissing() const { return jumpTarget_.missing; }
  void jumpTargetShown(const std::string& messageId);
  // The message a person asked for that the list last showed, marked there
  // until the list moves to another; empty for none. Kept here, not by the
  // screen, so a screen shown again meanwhile keeps the mark.
  [[nodiscard]] std::string landedMessageId() const { return landed_; }
  void forgetJumpTarget() { holdJumpTarget("", false); }

  // ---- for the module (each setter announces every call) ----
  void setMessageSearchOngoing(bool value);
  void setAmIChatAdmin(bool value);
  void setIsPinMessageAllowedForMembers(bool value);
  void setChatColor(std::string value);
  void setChatIcon(std::string value);
  void setChatType(std::int64_t value);
  void setLoading(bool value);
  void setOlderMessagesFetch(bool fetching, int found, std::string error);
  void emitScrollToMessageSignal(std::int64_t messageIndex);
  // `asked`: a person asked for it, rather than the new-messages marker.
  void holdJumpTarget(std::string messageId, bool asked);
  [[nodiscard]] bool holdsAskedJumpTarget() const {
    return !jumpTarget_.id.empty() && jumpTarget_.asked;
  }
  void setJumpTargetMissing();
  void emitSendingMessageSuccessSignal() { emitSignal(kMessageSuccessfullySent); }
  void emitSendingMessageErrorSignal() { emitSignal(kSendingMessageFailed); }

 private:
  struct JumpTarget {
    std::string id;
    bool asked = false;
    bool missing = false;
  };

  MessagesInterface& delegate_;
  shared_models::MessageModelPtr model_;
  qml::QVariant modelVariant_;
  bool messageSearchOngoing_ = false;
  bool amIChatAdmin_ = false;
  bool isPinMessageAllowedForMembers_ = false;
  std::string chatColor_;
  std::string chatIcon_;
  std::int64_t chatType_ = 0;
  bool loading_ = false;
  bool fetchingOlder_ = false;
  int olderFound_ = -1;
  std::string olderError_;
  JumpTarget jumpTarget_;
  std::string landed_;
};

}  // namespace velkor::chat_section
