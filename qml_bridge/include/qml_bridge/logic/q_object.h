#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "qml_bridge/logic/q_meta_object.h"
#include "qml_bridge/logic/q_variant.h"
#include "qml_bridge/logic/signal_handler.h"
#include "qml_bridge/qb.h"

namespace velkor::qml {

// Qt's connection types.
enum class ConnectionType : std::int32_t {
  Auto = 0,
  Direct = 1,
  Queued = 2,
  BlockingQueued = 3,
  Unique = 0x80,
};

// The base of every logic object that QML reads or calls, or that receives
// results from other threads: it owns a bridged Qt object whose slot calls
// and property accesses come back through onSlotCalled().
//
// Lifecycle: construct, then setup() (makeBridged() does both), then the
// owner calls dispose() (or just drops the object; the destructor disposes).
// An object released while one of its slots runs (the slot drops its last
// owner) stays alive until that slot returns, when it is released through
// QObject::Deleter: makeBridged's shared_ptr and BridgedPtr do that. Other
// owners (std::make_shared, a plain unique_ptr, a member) destroy at once;
// the bridge then stops touching the object and logs the fault.
//
// Declaring a type: derive from Bridged<YourType> (see bridged_type.h) rather
// than overriding metaObject()/onSlotCalled() by hand.
class QObject : public std::enable_shared_from_this<QObject> {
 public:
  QObject() = default;
  QObject(const QObject&) = delete;
  QObject& operator=(const QObject&) = delete;
  virtual ~QObject();

  // Creates the Qt object from metaObject() with this object as its logic
  // side, and makes this handle its owner. Call it once the object is fully
  // constructed (from the most derived constructor or through makeBridged);
  // a second call does nothing.
  virtual void setup();
  // Deletes the Qt object when this handle owns it; a second call does
  // nothing. Stands for `delete`. Derived types release what they hold and
  // end with their base's dispose().
  void dispose() noexcept;

  [[nodiscard]] QbObject* vptr() const noexcept { return vptr_; }
  [[nodiscard]] bool isOwner() const noexcept { return owner_; }
  [[nodiscard]] bool isNil() const noexcept { return vptr_ == nullptr; }

  // The plain-object base meta-object, built once per run.
  [[nodiscard]] static const QMetaObject& staticMetaObject();
  [[nodiscard]] virtual const QMetaObject& metaObject() const;
  // Every slot call and property access: `arguments[0]` is the result (store
  // into it), the slot's arguments follow in order. The base does nothing.
  virtual void onSlotCalled(std::string_view slotName, std::span<QVariant> arguments);
  // The log topic for failures inside this object's slots. Must answer a
  // view of storage that outlives the object (a literal). The base answers
  // the empty topic: lines without a topic.
  [[nodiscard]] virtual std::string_view logTopic() const;

  // Emits the signal `name` with the given arguments; a name the type does
  // not declare, or arguments that do not fit its parameters, emit nothing.
  void emitSignal(std::string_view name) const;
  void emitSignal(std::string_view name, std::span<const QVariant> arguments) const;
  void emitSignal(std::string_view name, std::initializer_list<QVariant> arguments) const;

  // Deletes a heap object now or, while one of its slots runs, once the
  // outermost such slot has returned.
  static void deleteWhenIdle(QObject* object) noexcept;
  struct Deleter {
    void operator()(QObject* object) const noexcept { deleteWhenIdle(object); }
  };

 protected:
  // For the model bases, which create their Qt side with another function.
  void adoptQtObject(QbObject* handle) noexcept;

 private:
  friend void qobjectCallback(void*, QbVariant*, std::int32_t, QbVariant**);
  struct CallFrame {
    CallFrame* previous;
    bool destroyed;
  };

  QbObject* vptr_ = nullptr;
  bool owner_ = false;
  bool deletePending_ = false;
  CallFrame* frames_ = nullptr;  // the slots running on this object, innermost first
};

// The QbQObjectCallback of every bridged object and model.
void qobjectCallback(void* logicObject, QbVariant* slotName, std::int32_t argc, QbVariant** argv);

// Connects `signal` of the sender to `slot` of the receiver, both given as
// normalized signatures without Qt's method codes ("urlActivated(QString)").
// Answers whether Qt made the connection.
bool signalConnect(const QObject& sender, std::string_view signal, const QObject& receiver,
                   std::string_view slot, ConnectionType type);
bool signalConnect(QbObject* sender, std::string_view signal, QbObject* receiver,
                   std::string_view slot, ConnectionType type);

// Sole ownership that lets a running slot finish before the object goes.
template <class T>
using BridgedPtr = std::unique_ptr<T, QObject::Deleter>;

// Constructs a bridged object in shared ownership and sets it up.
template <class T, class... Args>
[[nodiscard]] std::shared_ptr<T> makeBridged(Args&&... args) {
  // Not make_shared: releasing must be able to wait for a running slot.
  std::shared_ptr<T> object(new T(std::forward<Args>(args)...), QObject::Deleter{});
  object->setup();
  return object;
}

}  // namespace velkor::qml
