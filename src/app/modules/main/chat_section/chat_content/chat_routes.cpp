/*
 * Passes chat events from one bus to the subscriptions of the chat they concern. A subscription
 * joins on construction and gets an id; listeners_ maps a chat id to such ids, and members_ maps
 * an id to its subscription. An event goes through both maps to the handlers stored under its
 * name. The subscription's destructor takes it out of both.
 */
#include "app/modules/main/chat_section/chat_content/chat_routes.h"

#include <algorithm>
#include <utility>

#include "app/modules/main/chat_section/chat_content/per_bus.h"

namespace velkor::chat_section {

std::shared_ptr<ChatRoutes> ChatRoutes::of(core::EventEmitter& events) {
  return PerBus<ChatRoutes>::of(
      events, [&] { return std::shared_ptr<ChatRoutes>(new ChatRoutes(events)); });
}

ChatRoutes::ChatRoutes(core::EventEmitter& events) : bus_(events), events_(events) {}

ChatRoutes::~ChatRoutes() { PerBus<ChatRoutes>::gone(bus_); }

std::size_t ChatRoutes::listenerCount(const std::string& chatId) const {
  const auto found = listeners_.find(chatId);
  return found == listeners_.end() ? 0 : found->second.size();
}

void ChatRoutes::deliver(const std::string& eventName, const std::string& chatId,
                         const void* args) {
  const auto found = listeners_.find(chatId);
  if (found == listeners_.end()) return;
  // A handler may close the last chat that holds the routes, or open and
  // close chats: the routes stay for the delivery, which runs over a copy
  // and skips whoever left meanwhile.
  const std::shared_ptr<ChatRoutes> keep = shared_from_this();
  const std::vector<Id> ids = found->second;
  for (const Id id : ids) {
    const auto member = members_.find(id);
    if (member == members_.end()) continue;
    const auto bodies = member->second->bodies_.find(eventName);
    if (bodies == member->second->bodies_.end()) continue;
    const std::vector<std::shared_ptr<ChatSubscription::Body>> run = bodies->second;
    for (const auto& body : run) {
      // Checked before each body, since the one before may have destroyed the subscription. The
      // copied pointers also keep a body alive if it disconnects its own subscription while
      // running.
      if (!members_.contains(id)) break;
      (*body)(args);
    }
  }
}

ChatRoutes::Id ChatRoutes::join(ChatSubscription& subscription) {
  // Ids count up and are not reused. If a handler closes chat part 2 and opens another, the
  // newcomer gets 3, so the copied 2 finds nobody.
  const Id id = nextId_++;
  members_.emplace(id, &subscription);
  listeners_[subscription.chatId()].push_back(id);
  return id;
}

void ChatRoutes::leave(Id id) {
  const auto member = members_.find(id);
  if (member == members_.end()) return;
  // Looked up before the erase, which ends the use of member; the subscription is still whole, as
  // its destructor's body is what calls this.
  const auto found = listeners_.find(member->second->chatId());
  members_.erase(member);
  if (found == listeners_.end()) return;
  auto& ids = found->second;
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (ids.empty()) listeners_.erase(found);
}

ChatSubscription::ChatSubscription(core::EventEmitter& events, std::string chatId)
    : routes_(ChatRoutes::of(events)), chatId_(std::move(chatId)), id_(routes_->join(*this)) {}

ChatSubscription::~ChatSubscription() { routes_->leave(id_); }

void ChatSubscription::add(std::string_view eventName, Body body) {
  bodies_[std::string(eventName)].push_back(std::make_shared<Body>(std::move(body)));
  ++handlerCount_;
}

// The subscription stays joined, so listenerCount still counts it.
void ChatSubscription::disconnect() {
  bodies_.clear();
  handlerCount_ = 0;
}

}  // namespace velkor::chat_section
