#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat_section {

// The unsent input of one chat (text, the message it replies to, the
// attached files as QML's JSON text), kept while the user looks at other
// chats. Written and read by QML only; setters announce real changes only.
// Owned by the input area view; GUI thread only.
class PreservedProperties : public qml::Bridged<PreservedProperties> {
 public:
  static constexpr std::string_view kTextChanged = "textChanged";
  static constexpr std::string_view kReplyMessageIdChanged = "replyMessageIdChanged";
  static constexpr std::string_view kFileUrlsAndSourcesJsonChanged =
      "fileUrlsAndSourcesJsonChanged";

  [[nodiscard]] static const qml::BridgedType<PreservedProperties>& bridgedType();
  [[nodiscard]] static std::shared_ptr<PreservedProperties> newPreservedProperties();

  void setText(const std::string& value) { set(text_, value, kTextChanged); }
  [[nodiscard]] std::string getText() const { return text_; }
  void setReplyMessageId(const std::string& value) {
    set(replyMessageId_, value, kReplyMessageIdChanged);
  }
  [[nodiscard]] std::string getReplyMessageId() const { return replyMessageId_; }
  void setFileUrlsAndSourcesJson(const std::string& value) {
    set(fileUrlsAndSourcesJson_, value, kFileUrlsAndSourcesJsonChanged);
  }
  [[nodiscard]] std::string getFileUrlsAndSourcesJson() const { return fileUrlsAndSourcesJson_; }

 private:
  void set(std::string& field, const std::string& value, std::string_view signal) {
    if (field == value) return;
    field = value;
    emitSignal(signal);
  }

  std::string text_;
  std::string replyMessageId_;
  std::string fileUrlsAndSourcesJson_;
};

}  // namespace velkor::chat_section
