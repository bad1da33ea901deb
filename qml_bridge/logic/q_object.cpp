/*
 * Connects C++ objects to Qt objects made through the bridge, in both directions. A slot call from
 * Qt arrives in qobjectCallback, which reads the slot name, wraps the lent arguments as QVariant
 * views and hands them to onSlotCalled; emitSignal sends argument handles the other way. Running
 * slots are chained through frames_, with one CallFrame on the stack per call, innermost first.
 * deleteWhenIdle and the destructor consult that chain, so a release requested inside a slot waits
 * for the outermost call. setup() or adoptQtObject() must supply the handle before a signal can
 * leave.
 */
#include "qml_bridge/logic/q_object.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "call_guard.h"
#include "logging/logger.h"

namespace velkor::qml {
namespace {

constexpr std::size_t kInlineArguments = 8;

// Views onto the variants Qt lends for one call, without allocating for the
// usual handful of arguments.
class ArgumentViews {
 public:
  // A negative count becomes zero. Eight arguments still fit storage_ and allocate nothing; nine
  // go to one heap block. The views are built in raw memory with placement new, so the destructor
  // has to end them by hand.
  ArgumentViews(std::int32_t count, QbVariant** handles)
      : count_(count < 0 ? 0 : static_cast<std::size_t>(count)) {
    QVariant* target = count_ <= kInlineArguments ? inline_() : heap();
    for (std::size_t i = 0; i < count_; ++i)
      new (&target[i]) QVariant(QVariant::borrow(handles[i]));
    data_ = target;
  }
  ~ArgumentViews() {
    for (std::size_t i = 0; i < count_; ++i) data_[i].~QVariant();
    // Repeats the constructor's size test, because data_ may point into storage_, which must not
    // be freed.
    if (count_ > kInlineArguments) ::operator delete(static_cast<void*>(data_));
  }
  ArgumentViews(const ArgumentViews&) = delete;
  ArgumentViews& operator=(const ArgumentViews&) = delete;

  [[nodiscard]] std::span<QVariant> span() const { return {data_, count_}; }

 private:
  QVariant* inline_() { return reinterpret_cast<QVariant*>(storage_); }
  QVariant* heap() const {
    return static_cast<QVariant*>(::operator new(sizeof(QVariant) * count_));
  }

  std::size_t count_;
  QVariant* data_ = nullptr;
  alignas(QVariant) unsigned char storage_[sizeof(QVariant) * kInlineArguments];
};

// The slot name as UTF-8 without a heap allocation for the usual short name.
class SlotName {
 public:
  explicit SlotName(QbVariant* handle) {
    const std::int32_t length = qb_qvariant_toUtf8Buffer(handle, buffer_, sizeof buffer_);
    // Relies on the returned length being the full one even if the buffer was too small. A name of
    // 63 bytes fits buffer_ with its terminator; one of 64 needs the second call into long_.
    if (length < static_cast<std::int32_t>(sizeof buffer_)) {
      view_ = std::string_view(buffer_, static_cast<std::size_t>(length));
    } else {
      long_.resize(static_cast<std::size_t>(length) + 1);
      qb_qvariant_toUtf8Buffer(handle, long_.data(), length + 1);
      long_.resize(static_cast<std::size_t>(length));
      view_ = long_;
    }
  }
  [[nodiscard]] std::string_view view() const { return view_; }

 private:
  char buffer_[64];
  std::string long_;
  std::string_view view_;
};

std::string withCode(char code, std::string_view signature) {
  std::string text;
  text.reserve(signature.size() + 1);
  text.push_back(code);
  text.append(signature);
  return text;
}

}  // namespace

QObject::~QObject() {
  if (frames_ != nullptr) {
    // Destroyed in place under one of its own slots (not through delete):
    // the running callbacks must not touch it any more.
    for (CallFrame* frame = frames_; frame != nullptr; frame = frame->previous)
      frame->destroyed = true;
    logging::Logger(logTopic()).error("bridged object destroyed while one of its slots runs");
  }
  dispose();
}

void QObject::deleteWhenIdle(QObject* object) noexcept {
  if (object == nullptr) return;
  // qobjectCallback carries out the delete once frames_ is empty again.
  if (object->frames_ != nullptr) {
    object->deletePending_ = true;
    return;
  }
  delete object;
}

// Does nothing if a handle is already set. The cast to QObject* comes before the conversion to
// void* because qobjectCallback casts back to exactly that type; with multiple inheritance a
// derived pointer could hold another address.
void QObject::setup() {
  if (vptr_ != nullptr) return;
  owner_ = true;
  vptr_ = qb_qobject_create(static_cast<QObject*>(this), metaObject().vptr(), &qobjectCallback);
}

void QObject::adoptQtObject(QbObject* handle) noexcept {
  owner_ = true;
  vptr_ = handle;
}

void QObject::dispose() noexcept {
  if (owner_ && vptr_ != nullptr) {
    qb_qobject_delete(vptr_);
  }
  vptr_ = nullptr;
}

const QMetaObject& QObject::staticMetaObject() {
  static const QMetaObject base = newQObjectMetaObject();
  return base;
}

const QMetaObject& QObject::metaObject() const { return staticMetaObject(); }

void QObject::onSlotCalled(std::string_view, std::span<QVariant>) {}

// The bridge is no component of the topic table: its own lines carry no topic.
std::string_view QObject::logTopic() const { return ""; }

void QObject::emitSignal(std::string_view name) const {
  emitSignal(name, std::span<const QVariant>{});
}

void QObject::emitSignal(std::string_view name, std::initializer_list<QVariant> arguments) const {
  emitSignal(name, std::span<const QVariant>(arguments.begin(), arguments.size()));
}

void QObject::emitSignal(std::string_view name, std::span<const QVariant> arguments) const {
  if (arguments.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::out_of_range("too many signal arguments");
  }
  // Without a Qt object the signal is dropped silently, though the count limit above still
  // applies.
  if (vptr_ == nullptr) return;
  QbVariant* inlineHandles[kInlineArguments];
  std::vector<QbVariant*> heapHandles;
  QbVariant** handles = inlineHandles;
  if (arguments.size() > kInlineArguments) {
    heapHandles.resize(arguments.size());
    handles = heapHandles.data();
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) handles[i] = arguments[i].vptr();
  const std::string signal(name);
  qb_qobject_signal_emit(vptr_, signal.c_str(), static_cast<std::int32_t>(arguments.size()),
                         arguments.empty() ? nullptr : handles);
}

void qobjectCallback(void* logicObject, QbVariant* slotName, std::int32_t argc, QbVariant** argv) {
  if (logicObject == nullptr || argv == nullptr || argc < 1) return;
  auto* object = static_cast<QObject*>(logicObject);
  // While the slot runs, a release of the object waits (see deleteWhenIdle).
  QObject::CallFrame frame{object->frames_, false};
  object->frames_ = &frame;
  const SlotName name(slotName);
  {
    // The inner scope ends the views before the object may be deleted below.
    ArgumentViews arguments(argc, argv);
    detail::guardedCall(
        [&]() -> std::string_view {
          // The slot may have destroyed the object, which then can no longer be asked for its
          // topic.
          return frame.destroyed ? std::string_view() : object->logTopic();
        },
        name.view(), [&] { object->onSlotCalled(name.view(), arguments.span()); },
        [&] { qb_qvariant_clear(argv[0]); });
  }
  // The destructor has marked this frame, so object is gone and even its frames_ must not be
  // touched.
  if (frame.destroyed) return;
  object->frames_ = frame.previous;
  // In a nested call frames_ still points to the outer frame, so the delete is left to that one.
  if (object->frames_ == nullptr && object->deletePending_) delete object;
}

bool signalConnect(const QObject& sender, std::string_view signal, const QObject& receiver,
                   std::string_view slot, ConnectionType type) {
  return signalConnect(sender.vptr(), signal, receiver.vptr(), slot, type);
}

bool signalConnect(QbObject* sender, std::string_view signal, QbObject* receiver,
                   std::string_view slot, ConnectionType type) {
  // Qt tells signals from slots by a leading digit, which its SIGNAL() and SLOT() macros add:
  // changed() becomes 2changed() as a signal and 1changed() as a slot.
  const std::string signalText = withCode('2', signal);
  const std::string slotText = withCode('1', slot);
  return qb_qobject_signal_connect(sender, signalText.c_str(), receiver, slotText.c_str(),
                                   static_cast<std::int32_t>(type));
}

}  // namespace velkor::qml
