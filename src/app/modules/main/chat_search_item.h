#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velkor::main_module {

// One chat of the chat search: a shared record, never changed once built.
class ChatSearchItem {
 public:
  ChatSearchItem(std::string chatId, std::string name, std::string color, std::int64_t colorId,
                 std::string icon, std::string colorHash, std::string sectionId,
                 std::string sectionName)
      : chatId_(std::move(chatId)),
        name_(std::move(name)),
        color_(std::move(color)),
        colorId_(colorId),
        icon_(std::move(icon)),
        sectionId_(std::move(sectionId)),
        sectionName_(std::move(sectionName)),
        colorHash_(std::move(colorHash)) {}

  [[nodiscard]] std::string chatId() const { return chatId_; }
  [[nodiscard]] std::string name() const { return name_; }
  [[nodiscard]] std::string color() const { return color_; }
  [[nodiscard]] std::int64_t colorId() const { return colorId_; }
  [[nodiscard]] std::string icon() const { return icon_; }
  [[nodiscard]] std::string sectionId() const { return sectionId_; }
  [[nodiscard]] std::string sectionName() const { return sectionName_; }
  [[nodiscard]] std::string colorHash() const { return colorHash_; }

 private:
  std::string chatId_;
  std::string name_;
  std::string color_;
  std::int64_t colorId_ = 0;
  std::string icon_;
  std::string sectionId_;
  std::string sectionName_;
  std::string colorHash_;
};

using ChatSearchItemPtr = std::shared_ptr<const ChatSearchItem>;

}  // namespace velkor::main_module
