/*
 * Passes contact events from one bus to the chat parts that watch the contact's key. Subscriptions
 * join for an id, register handlers by event name and watch keys; an event then goes from key to
 * ids in watchers_, from id to subscription in members_, and on to its handlers. Both sides record
 * the watched keys, the subscription in keys_ and the routes in watchers_, so the two must change
 * together.
 */
#include "app/modules/main/chat_section/chat_content/contact_routes.h"

#include <algorithm>
#include <utility>

#include "app/modules/main/chat_section/chat_content/per_bus.h"

namespace velkor::chat_section {

std::shared_ptr<ContactRoutes> ContactRoutes::of(core::EventEmitter& events) {
  return PerBus<ContactRoutes>::of(
      events, [&] { return std::shared_ptr<ContactRoutes>(new ContactRoutes(events)); });
}

ContactRoutes::ContactRoutes(core::EventEmitter& events) : bus_(events), events_(events) {}

ContactRoutes::~ContactRoutes() { PerBus<ContactRoutes>::gone(bus_); }

std::size_t ContactRoutes::watcherCount(const std::string& key) const {
  const auto found = watchers_.find(key);
  return found == watchers_.end() ? 0 : found->second.size();
}

void ContactRoutes::hear(const core::Event<contacts::ContactArgs>& event) {
  std::string name(event.name());
  if (!heard_.insert(name).second) return;
  events_.on(event,
             [this, name](const contacts::ContactArgs& args) { deliver(name, args.contactId); });
}

// Separate from the overload above because this record carries the key as publicKey, not
// contactId. Both share heard_, so an event name is connected to the bus once however many parts
// ask for it.
void ContactRoutes::hear(const core::Event<contacts::TrustArgs>& event) {
  std::string name(event.name());
  if (!heard_.insert(name).second) return;
  events_.on(event,
             [this, name](const contacts::TrustArgs& args) { deliver(name, args.publicKey); });
}

void ContactRoutes::deliver(const std::string& eventName, const std::string& key) {
  const auto found = watchers_.find(key);
  if (found == watchers_.end()) return;
  // A handler may close the last chat that holds the routes, or open and
  // close chats: the routes stay for the delivery, which runs over a copy
  // and skips whoever left or stopped watching meanwhile.
  const std::shared_ptr<ContactRoutes> keep = shared_from_this();
  const std::vector<Id> ids = found->second;
  for (const Id id : ids) {
    const auto member = members_.find(id);
    // Two ways to drop out during a delivery: the subscription was destroyed, or it still lives
    // but has stopped watching this key.
    if (member == members_.end() || !member->second->watches(key)) continue;
    const auto bodies = member->second->bodies_.find(eventName);
    if (bodies == member->second->bodies_.end()) continue;
    const std::vector<std::shared_ptr<const ContactSubscription::Body>> run = bodies->second;
    for (const auto& body : run) {
      if (!members_.contains(id)) break;
      (*body)(key);
    }
  }
}

ContactRoutes::Id ContactRoutes::join(ContactSubscription& subscription) {
  const Id id = nextId_++;
  members_.emplace(id, &subscription);
  return id;
}

// Removes the member alone and leaves watchers_ as it is, so the subscription must forget its keys
// first.
void ContactRoutes::leave(Id id) { members_.erase(id); }

// Makes no check for duplicates and relies on the caller: an id listed twice under a key would run
// its handlers twice per event.
void ContactRoutes::watch(Id id, const std::string& key) { watchers_[key].push_back(id); }

void ContactRoutes::forget(Id id, const std::string& key) {
  const auto found = watchers_.find(key);
  if (found == watchers_.end()) return;
  auto& ids = found->second;
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  // Dropping empty lists keeps the map from growing with contacts that nobody shows any more.
  if (ids.empty()) watchers_.erase(found);
}

ContactSubscription::ContactSubscription(core::EventEmitter& events)
    : routes_(ContactRoutes::of(events)), id_(routes_->join(*this)) {}

ContactSubscription::~ContactSubscription() {
  // Must come before leave, which would otherwise strand this id under its keys and keep
  // watcherCount too high.
  disconnect();
  routes_->leave(id_);
}

void ContactSubscription::on(const core::Event<contacts::ContactArgs>& event, Body body) {
  routes_->hear(event);
  add(event.name(), std::move(body));
}

void ContactSubscription::on(const core::Event<contacts::TrustArgs>& event, Body body) {
  routes_->hear(event);
  add(event.name(), std::move(body));
}

void ContactSubscription::add(std::string_view eventName, Body body) {
  bodies_[std::string(eventName)].push_back(std::make_shared<const Body>(std::move(body)));
  ++handlerCount_;
}

void ContactSubscription::watch(const std::string& key) {
  // The set lets a key through once. Watching "k" twice adds the id to the routes the first time;
  // the second insert fails and returns here.
  if (key.empty() || !keys_.insert(key).second) return;
  routes_->watch(id_, key);
}

void ContactSubscription::watch(const std::vector<std::string>& keys) {
  for (const auto& key : keys) watch(key);
}

void ContactSubscription::forget(const std::string& key) {
  // A key that was not watched needs no search through the routes.
  if (keys_.erase(key) == 0) return;
  routes_->forget(id_, key);
}

void ContactSubscription::forgetAll() {
  // The loop is sound because the routes change their own map and not keys_, which is cleared
  // after it.
  for (const auto& key : keys_) routes_->forget(id_, key);
  keys_.clear();
}

// Keys go through forgetAll, so that the routes drop them too. The id stays joined, so new
// handlers and keys can be added afterwards; both are needed, as neither was kept.
void ContactSubscription::disconnect() {
  forgetAll();
  bodies_.clear();
  handlerCount_ = 0;
}

}  // namespace velkor::chat_section
