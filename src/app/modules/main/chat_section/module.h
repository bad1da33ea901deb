#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/modules/main/io_interface.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::main_module {

// The section of one channel group (the personal chats or one community),
// as far as it goes today: its load marks it loaded and reports to the main
// module; it keeps no chats yet. Owned by the main module; GUI thread only.
class ChatSectionModule {
 public:
  ChatSectionModule(MainInterface& delegate, std::string sectionId, bool isCommunity)
      : delegate_(delegate), sectionId_(std::move(sectionId)), isCommunity_(isCommunity) {}
  ChatSectionModule(const ChatSectionModule&) = delete;
  ChatSectionModule& operator=(const ChatSectionModule&) = delete;

  void load(const ChannelGroupDto& channelGroup) {
    itemIds_.clear();
    for (const auto& chat : channelGroup.chats) itemIds_.push_back(chat.id);
    for (const auto& category : channelGroup.categories) itemIds_.push_back(category.id);
    loaded_ = true;
    if (isCommunity_) {
      delegate_.communitySectionDidLoad();
    } else {
      delegate_.chatSectionDidLoad();
    }
  }
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  [[nodiscard]] const std::string& sectionId() const { return sectionId_; }
  [[nodiscard]] bool isCommunity() const { return isCommunity_; }
  [[nodiscard]] bool isActive() const { return active_; }
  [[nodiscard]] const std::string& activeChatId() const { return activeChatId_; }

  void onActiveSectionChange(const std::string& sectionId) {
    active_ = sectionId == sectionId_;
    if (active_) delegate_.onActiveChatChange(sectionId_, activeChatId_);
  }
  // The section's chat list holds a chat or category with this id.
  [[nodiscard]] bool doesCatOrChatExist(const std::string& id) const {
    return std::find(itemIds_.begin(), itemIds_.end(), id) != itemIds_.end();
  }
  void makeChatWithIdActive(const std::string& chatId) { activeChatId_ = chatId; }
  void onDeactivateChatLoader(const std::string& /*chatId*/) {}
  // No view yet: QML reads undefined.
  [[nodiscard]] qml::QVariant getModuleAsVariant() const { return {}; }
  void dispose() noexcept { disposed_ = true; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  MainInterface& delegate_;
  std::string sectionId_;
  bool isCommunity_ = false;
  bool loaded_ = false;
  bool active_ = false;
  bool disposed_ = false;
  std::string activeChatId_;
  std::vector<std::string> itemIds_;
};

}  // namespace velkor::main_module
