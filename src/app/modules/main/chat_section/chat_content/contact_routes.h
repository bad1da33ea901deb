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
#include "app_service/service/contacts/dto/contacts_args.h"

namespace velkor::chat_section {

class ContactSubscription;

// The contact events of the open chats on one bus, each handed only to the
// chats that show the contact it names, found by the contact's key: a
// stranger's message costs the chats that show the stranger, not every chat
// open. Each event is heard once on the bus, when a chat first asks for it.
// Shared by the subscriptions of the bus and gone with the last of them;
// the bus must outlive it. GUI thread only.
class ContactRoutes : public std::enable_shared_from_this<ContactRoutes> {
 public:
  // The routes of the bus, made on first need.
  [[nodiscard]] static std::shared_ptr<ContactRoutes> of(core::EventEmitter& events);
  ~ContactRoutes();
  ContactRoutes(const ContactRoutes&) = delete;
  ContactRoutes& operator=(const ContactRoutes&) = delete;

  // How many subscriptions watch the key (tests and diagnostics).
  [[nodiscard]] std::size_t watcherCount(const std::string& key) const;

 private:
  friend class ContactSubscription;
  using Id = std::uint64_t;

  explicit ContactRoutes(core::EventEmitter& events);
  void hear(const core::Event<contacts::ContactArgs>& event);
  void hear(const core::Event<contacts::TrustArgs>& event);
  void deliver(const std::string& eventName, const std::string& key);
  [[nodiscard]] Id join(ContactSubscription& subscription);
  void leave(Id id);
  void watch(Id id, const std::string& key);
  void forget(Id id, const std::string& key);

  core::EventEmitter& bus_;
  core::UniqueUUIDEventEmitter events_;
  std::unordered_set<std::string> heard_;
  std::unordered_map<Id, ContactSubscription*> members_;
  std::unordered_map<std::string, std::vector<Id>> watchers_;
  Id nextId_ = 1;
};

// One chat part's hold on the contact events: its handlers, each run with
// the key the event names, and the keys of the contacts the part shows. A
// handler runs only for a key watched here, so a part watches every key its
// rows name; a key too many costs one needless refresh, a key missing loses
// the change. Leaves the routes when destroyed. GUI thread only.
class ContactSubscription {
 public:
  using Body = std::function<void(const std::string& key)>;

  explicit ContactSubscription(core::EventEmitter& events);
  ~ContactSubscription();
  ContactSubscription(const ContactSubscription&) = delete;
  ContactSubscription& operator=(const ContactSubscription&) = delete;

  void on(const core::Event<contacts::ContactArgs>& event, Body body);
  void on(const core::Event<contacts::TrustArgs>& event, Body body);
  // An empty key names no contact and is not watched.
  void watch(const std::string& key);
  void watch(const std::vector<std::string>& keys);
  void forget(const std::string& key);
  void forgetAll();
  // Drops every handler and key; the subscription stays usable.
  void disconnect();

  [[nodiscard]] bool watches(const std::string& key) const { return keys_.contains(key); }
  [[nodiscard]] std::size_t watchedCount() const { return keys_.size(); }
  [[nodiscard]] std::size_t handlerCount() const { return handlerCount_; }
  [[nodiscard]] ContactRoutes& routes() const { return *routes_; }

 private:
  friend class ContactRoutes;
  void add(std::string_view eventName, Body body);

  std::shared_ptr<ContactRoutes> routes_;
  ContactRoutes::Id id_;
  std::unordered_map<std::string, std::vector<std::shared_ptr<const Body>>> bodies_;
  std::unordered_set<std::string> keys_;
  std::size_t handlerCount_ = 0;
};

}  // namespace velkor::chat_section
