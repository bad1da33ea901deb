#include "object_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QThread>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "bridge_log.h"

namespace QB::registry {
namespace {

class Dispatcher;

struct Entry {
  std::uint64_t generation;
  Dispatcher* dispatcher;  // lives in the object's thread
};

class Registry {
 public:
  std::mutex mutex;
  std::unordered_map<const QObject*, Entry> live;
  std::uint64_t nextGeneration = 1;
};

// Never destroyed: worker threads may post until the very end of the process.
Registry& theRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

const QEvent::Type kDeliveryEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class DeliveryEvent : public QEvent {
 public:
  DeliveryEvent(QObject* receiver, std::uint64_t generation, QString value, QByteArray slot)
      : QEvent(kDeliveryEvent),
        receiver(receiver),
        generation(generation),
        value(std::move(value)),
        slot(std::move(slot)) {}

  QObject* receiver;
  std::uint64_t generation;
  QString value;
  QByteArray slot;
};

bool isLive(const QObject* object, std::uint64_t generation) {
  auto& registry = theRegistry();
  std::lock_guard lock(registry.mutex);
  const auto found = registry.live.find(object);
  return found != registry.live.end() && found->second.generation == generation;
}

// Receives the posted calls of one thread's bridged objects and runs each
// from that thread's event loop, if its receiver is still the same object.
class Dispatcher : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != kDeliveryEvent) return QObject::event(event);
    auto* delivery = static_cast<DeliveryEvent*>(event);
    if (!isLive(delivery->receiver, delivery->generation)) {
      bridgeLog().debug("queued call dropped: receiver is gone",
                        {{"slot", delivery->slot.constData()}});
      return true;
    }
    // Objects are deleted only on their own thread, which is this one, so
    // the receiver stays valid for the call.
    QMetaObject::invokeMethod(delivery->receiver, delivery->slot.constData(), Qt::DirectConnection,
                              Q_ARG(QString, delivery->value));
    return true;
  }
};

// One dispatcher per thread that owns bridged objects; kept for the life of
// the process so that posts from other threads never race its deletion.
Dispatcher* dispatcherOfThisThread() {
  thread_local Dispatcher* dispatcher = nullptr;
  if (dispatcher == nullptr) {
    dispatcher = new Dispatcher;
    static std::mutex keepMutex;
    static auto* kept = new std::vector<Dispatcher*>;
    std::lock_guard lock(keepMutex);
    kept->push_back(dispatcher);
  }
  return dispatcher;
}

}  // namespace

void add(QObject* object) {
  Dispatcher* dispatcher = dispatcherOfThisThread();
  auto& registry = theRegistry();
  std::lock_guard lock(registry.mutex);
  registry.live[object] = Entry{registry.nextGeneration++, dispatcher};
}

void remove(QObject* object) {
  auto& registry = theRegistry();
  std::lock_guard lock(registry.mutex);
  registry.live.erase(object);
}

bool contains(const QObject* object) {
  auto& registry = theRegistry();
  std::lock_guard lock(registry.mutex);
  return registry.live.count(object) != 0;
}

bool post(QObject* receiver, QString value, QByteArray slot) {
  Entry entry{};
  {
    auto& registry = theRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.live.find(receiver);
    if (found == registry.live.end()) return false;
    entry = found->second;
  }
  QCoreApplication::postEvent(
      entry.dispatcher,
      new DeliveryEvent(receiver, entry.generation, std::move(value), std::move(slot)));
  return true;
}

}  // namespace QB::registry
