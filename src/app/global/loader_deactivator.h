#pragma once

#include <deque>
#include <string>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::global {

// One chat view held in memory: its section and chat, compared as a pair.
struct ChatInMemory {
  std::string sectionId;
  std::string chatId;

  [[nodiscard]] bool empty() const { return sectionId.empty() && chatId.empty(); }
  friend bool operator==(const ChatInMemory&, const ChatInMemory&) = default;
};

// Keeps at most five chat views loaded: the chat-section modules report each
// chat that becomes active and unload the view this answers. The chat added
// first goes first, however recently it was shown again. One per process,
// reached through the global singleton; GUI thread only.
class LoaderDeactivator : public qml::Bridged<LoaderDeactivator> {
 public:
  static constexpr std::size_t kMaxChatsInMemory = 5;

  [[nodiscard]] static const qml::BridgedType<LoaderDeactivator>& bridgedType();

  // Records that the chat's view is loaded; answers the chat whose view must
  // be unloaded now, or an empty pair.
  [[nodiscard]] ChatInMemory addChatInMemory(const std::string& sectionId,
                                             const std::string& chatId);

  // Newest first.
  [[nodiscard]] const std::deque<ChatInMemory>& keepInMemory() const { return keepInMemory_; }

 private:
  std::deque<ChatInMemory> keepInMemory_;
};

}  // namespace velkor::global
