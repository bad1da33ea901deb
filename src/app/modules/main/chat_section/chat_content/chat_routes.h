#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"

namespace velkor::chat_section {

class ChatSubscription;

// The chats a payload is about, each once: its `chatId`, else each of its
// `chats`, else its `chat`'s id, else its `id`, the first of these the record
// has. A chat listed twice is named once: its handlers read the list
// themselves, and would otherwise run once for every time it is listed.
template <typename T, typename F>
void forEachChatId(const T& args, F&& each) {
  if constexpr (requires { args.chatId; }) {
    each(args.chatId);
  } else if constexpr (requires { args.chats; }) {
    std::unordered_set<std::string_view> named;
    for (const auto& chat : args.chats) {
      if (named.insert(chat.id).second) each(chat.id);
    }
  } else if constexpr (requires { args.chat.id; }) {
    each(args.chat.id);
  } else {
    each(args.id);
  }
}

// The chat events of the open chats on one bus, each handed only to the
// chats it is about, found by chat id: a stranger's message costs the
// stranger's chat, not every chat open. Each event is heard once on the bus,
// when a chat first asks for it. Shared by the subscriptions of the bus and
// gone with the last of them; the bus must outlive it. GUI thread only.
class ChatRoutes : public std::enable_shared_from_this<ChatRoutes> {
 public:
  // The routes of the bus, made on first need.
  [[nodiscard]] static std::shared_ptr<ChatRoutes> of(core::EventEmitter& events);
  ~ChatRoutes();
  ChatRoutes(const ChatRoutes&) = delete;
  ChatRoutes& operator=(const ChatRoutes&) = delete;

  // How many subscriptions hear the chat (tests and diagnostics).
  [[nodiscard]] std::size_t listenerCount(const std::string& chatId) const;

 private:
  friend class ChatSubscription;
  using Id = std::uint64_t;

  explicit ChatRoutes(core::EventEmitter& events);
  template <typename T>
  void hear(const core::Event<T>& event) {
    std::string name(event.name());
    if (!heard_.insert(name).second) return;
    events_.on(event, [this, name](const T& args) {
      forEachChatId(args, [&](const std::string& chatId) { deliver(name, chatId, &args); });
    });
  }
  void deliver(const std::string& eventName, const std::string& chatId, const void* args);
  [[nodiscard]] Id join(ChatSubscription& subscription);
  void leave(Id id);

  core::EventEmitter& bus_;
  core::UniqueUUIDEventEmitter events_;
  std::unordered_set<std::string> heard_;
  std::unordered_map<Id, ChatSubscription*> members_;
  std::unordered_map<std::string, std::vector<Id>> listeners_;
  Id nextId_ = 1;
};

// One chat part's hold on the events about its chat: its handlers, each run
// with the event's record, only for events that name the chat. Leaves the
// routes when destroyed. GUI thread only.
class ChatSubscription {
 public:
  ChatSubscription(core::EventEmitter& events, std::string chatId);
  ~ChatSubscription();
  ChatSubscription(const ChatSubscription&) = delete;
  ChatSubscription& operator=(const ChatSubscription&) = delete;

  template <typename T, typename F>
  requires std::invocable<F&, const T&>
  void on(const core::Event<T>& event, F body) {
    routes_->hear(event);
    add(event.name(),
        [body = std::move(body)](const void* args) mutable { body(*static_cast<const T*>(args)); });
  }
  // Drops every handler; the subscription stays usable.
  void disconnect();

  [[nodiscard]] const std::string& chatId() const { return chatId_; }
  [[nodiscard]] std::size_t handlerCount() const { return handlerCount_; }
  [[nodiscard]] ChatRoutes& routes() const { return *routes_; }

 private:
  friend class ChatRoutes;
  using Body = std::function<void(const void* args)>;
  void add(std::string_view eventName, Body body);

  std::shared_ptr<ChatRoutes> routes_;
  std::string chatId_;
  ChatRoutes::Id id_;
  std::unordered_map<std::string, std::vector<std::shared_ptr<Body>>> bodies_;
  std::size_t handlerCount_ = 0;
};

}  // namespace velkor::chat_section
