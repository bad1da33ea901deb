#include "qb_q_object_impl.h"

#include <QDebug>
#include <QMetaType>
#include <QVarLengthArray>

#include "bridge_log.h"
#include "handles.h"

namespace QB {
namespace {

// Writes the logic's result into Qt's return storage as the declared type.
// A result of another type is converted when Qt can; otherwise nothing is
// written, so a caller never reads a value of the wrong type.
void writeReturnValue(int declaredType, void* storage, const QVariant& result) {
  if (declaredType == QMetaType::QVariant) {
    *static_cast<QVariant*>(storage) = result;
    return;
  }
  // Texts, numbers and flags sit in the variant itself (Qt 5): read there,
  // as every kept property read does, without Qt's out-of-line accessors.
  const QVariant::Private& d = result.data_ptr();
  if (!d.is_shared && static_cast<int>(d.type) == declaredType) {
    switch (declaredType) {
      case QMetaType::QString:
        *static_cast<QString*>(storage) = *reinterpret_cast<const QString*>(&d.data);
        return;
      case QMetaType::Int:
        *static_cast<int*>(storage) = d.data.i;
        return;
      case QMetaType::Bool:
        *static_cast<bool*>(storage) = d.data.b;
        return;
      case QMetaType::Double:
        *static_cast<double*>(storage) = d.data.d;
        return;
      default:
        break;
    }
  }
  const int held = result.userType();
  if (held == declaredType) {
    switch (declaredType) {
      case QMetaType::QString:
        *static_cast<QString*>(storage) = *static_cast<const QString*>(result.constData());
        return;
      case QMetaType::Int:
        *static_cast<int*>(storage) = *static_cast<const int*>(result.constData());
        return;
      case QMetaType::Bool:
        *static_cast<bool*>(storage) = *static_cast<const bool*>(result.constData());
        return;
      case QMetaType::Double:
        *static_cast<double*>(storage) = *static_cast<const double*>(result.constData());
        return;
      default:
        QMetaType::destruct(declaredType, storage);
        QMetaType::construct(declaredType, storage, result.constData());
        return;
    }
  }
  if (declaredType == QMetaType::Int && held == QMetaType::LongLong) {
    // The logic stores every integer as 64 bits; an int takes the low 32.
    *static_cast<int*>(storage) = static_cast<int>(result.toLongLong());
    return;
  }
  QVariant converted = result;
  if (converted.convert(declaredType)) {
    QMetaType::destruct(declaredType, storage);
    QMetaType::construct(declaredType, storage, converted.constData());
    return;
  }
  bridgeLog().warn("slot result does not fit its declared type",
                   {{"declared", QMetaType::typeName(declaredType)},
                    {"held", result.typeName() == nullptr ? "invalid" : result.typeName()}});
}

}  // namespace

QbQObjectImpl::QbQObjectImpl(QObject* owner, ParentMetaCall parentMetaCall,
                             std::shared_ptr<const QbIQMetaObject> metaObject, void* logicObject,
                             QbQObjectCallback callback)
    : owner_(owner),
      parentMetaCall_(parentMetaCall),
      metaObject_(std::move(metaObject)),
      logicObject_(logicObject),
      callback_(callback) {}

int QbQObjectImpl::qt_metacall(QMetaObject::Call call, int index, void** arguments) {
  // Until the notify signal announces a change, the last value read stands:
  // an unchanged property is answered without looking its reader up. Only
  // the bridge's own properties are kept, so a kept one is answered before
  // the base class looks the index up: QML reads them most.
  if (call == QMetaObject::ReadProperty && readKept(index, arguments)) return -1;
  if (parentMetaCall_(owner_, call, index, arguments) < 0) return -1;
  switch (call) {
    case QMetaObject::InvokeMetaMethod:
      executeSlot(index, arguments);
      break;
    case QMetaObject::ReadProperty:
      readProperty(index, arguments);
      break;
    case QMetaObject::WriteProperty:
      writeProperty(index, arguments);
      break;
    default:
      break;
  }
  return -1;
}

void QbQObjectImpl::executeSlot(int index, void** arguments) {
  if (const MethodInfo* info = metaObject_->methodInfo(index)) {
    execute(*info, arguments, 1);
    return;
  }
  const QMetaMethod method = metaObject()->method(index);
  if (!method.isValid()) {
    qDebug() << "C++: executeSlot: invalid method";
    return;
  }
  executeSlot(method, arguments, 1);
}

void QbQObjectImpl::execute(const MethodInfo& method, void** arguments, int offset) {
  // A signal QML calls like a function goes to the logic by its name, as a
  // slot would: only the logic emits its object's signals.
  const int count = static_cast<int>(method.parameterTypes.size());
  QVarLengthArray<QVariant, 8> values;
  values.reserve(count);
  for (int i = 0; i < count; ++i) {
    const int type = method.parameterTypes[static_cast<std::size_t>(i)];
    const void* value = arguments[i + offset];
    if (type == QMetaType::QVariant) {
      values.append(*static_cast<const QVariant*>(value));
    } else {
      values.append(QVariant(type, value));
    }
  }
  const QVariant result = call(method.name, values.data(), count);
  if (method.returnType != QMetaType::Void && method.returnType != QMetaType::UnknownType &&
      result.isValid() && arguments[0] != nullptr) {
    writeReturnValue(method.returnType, arguments[0], result);
  }
}

void QbQObjectImpl::executeSlot(const QMetaMethod& method, void** arguments, int offset) {
  if (const MethodInfo* info = metaObject_->methodInfo(method.methodIndex())) {
    execute(*info, arguments, offset);
    return;
  }
  // A method no bridge meta-object added: build what the call needs now.
  MethodInfo built;
  built.method = method;
  built.isSignal = method.methodType() == QMetaMethod::Signal;
  built.returnType = method.returnType();
  for (int i = 0; i < method.parameterCount(); ++i)
    built.parameterTypes.push_back(method.parameterType(i));
  built.name = QString::fromUtf8(method.name());
  execute(built, arguments, offset);
}

QVariant QbQObjectImpl::executeSlot(const QString& name, const std::vector<QVariant>& arguments) {
  std::vector<QVariant> copies = arguments;
  return call(QVariant(name), copies.data(), static_cast<int>(copies.size()));
}

QVariant QbQObjectImpl::call(const QVariant& name, QVariant* arguments, int count) {
  QVariant result;
  if (callback_ == nullptr || logicObject_ == nullptr) return result;
  QVarLengthArray<QbVariant*, 9> handles(count + 1);
  handles[0] = toHandle(&result);
  for (int i = 0; i < count; ++i) handles[i + 1] = toHandle(&arguments[i]);
  CallScope scope(*this);
  callback_(logicObject_, toHandle(const_cast<QVariant*>(&name)), count + 1, handles.data());
  return result;
}

bool QbQObjectImpl::readKept(int index, void** arguments) const {
  int keptType = 0;
  const QVariant* kept = kept_.find(index, keptType);
  if (kept == nullptr || arguments[0] == nullptr) return false;
  writeReturnValue(keptType, arguments[0], *kept);
  return true;
}

void QbQObjectImpl::readProperty(int index, void** arguments) {
  const MethodInfo* reader = metaObject_->readMethodInfo(index);
  if (reader == nullptr) {
    const QMetaProperty property = metaObject()->property(index);
    if (!property.isValid() || !property.isReadable()) return;
    qDebug() << "C++: readProperty: invalid read method for property" << property.name();
    return;
  }
  const int notifier = metaObject_->notifySignalIndex(index);
  if (notifier < 0 || keepNothing_ || reader->isSignal || !reader->parameterTypes.empty() ||
      reader->returnType == QMetaType::Void || reader->returnType == QMetaType::UnknownType ||
      arguments[0] == nullptr) {
    execute(*reader, arguments, 1);
    return;
  }
  const std::uint64_t generation = kept_.generation();
  QVariant result = call(reader->name, nullptr, 0);
  if (!result.isValid()) return;
  // Kept as the declared int, so that the kept reads copy it as it is.
  if (reader->returnType == QMetaType::Int && result.userType() == QMetaType::LongLong) {
    result = QVariant(static_cast<int>(result.toLongLong()));
  }
  writeReturnValue(reader->returnType, arguments[0], result);
  kept_.keep(index, notifier, reader->returnType, result, generation);
}

void QbQObjectImpl::writeProperty(int index, void** arguments) {
  const MethodInfo* writer = metaObject_->writeMethodInfo(index);
  if (writer == nullptr) {
    const QMetaProperty property = metaObject()->property(index);
    if (!property.isValid() || !property.isWritable()) return;
    qDebug() << "C++: writeProperty: invalid write method for property" << property.name();
    return;
  }
  kept_.drop(index);
  execute(*writer, arguments, 0);
}

bool QbQObjectImpl::emitSignal(QObject* emitter, const QString& name,
                               const std::vector<QVariant>& arguments) {
  QVarLengthArray<const QVariant*, 8> pointers;
  for (const auto& argument : arguments) pointers.append(&argument);
  return emitSignalUtf8(emitter, name.toUtf8(), pointers.data(), pointers.size());
}

bool QbQObjectImpl::emitSignalUtf8(QObject* emitter, const QByteArray& name,
                                   const QVariant* const* arguments, int count) {
  const QMetaMethod method = metaObject_->signalByUtf8(name);
  if (!method.isValid()) {
    // A misspelled name would otherwise leave a screen that never updates.
    bridgeLog().warn("signal emitted that the object does not declare",
                     {{"class", metaObject()->className()}, {"signal", name.constData()}});
    return false;
  }
  const int parameters = method.parameterCount();
  if (count < parameters) {
    bridgeLog().warn("signal emitted with too few arguments",
                     {{"signal", name.constData()}, {"expected", parameters}, {"given", count}});
    return false;
  }
  // Receivers read each argument as its declared type; a value of another
  // type is converted, and one that does not convert stops the emission.
  QVarLengthArray<QVariant, 8> converted;
  converted.reserve(parameters);
  QVarLengthArray<void*, 9> argv(parameters + 1);
  argv[0] = nullptr;
  for (int i = 0; i < parameters; ++i) {
    const int type = method.parameterType(i);
    const QVariant& value = arguments[i] == nullptr ? variantOf(nullptr) : *arguments[i];
    if (type == QMetaType::QVariant) {
      argv[i + 1] = const_cast<QVariant*>(&value);
    } else if (value.userType() == type) {
      argv[i + 1] = const_cast<void*>(value.constData());
    } else {
      converted.append(value);
      if (!converted.back().convert(type)) {
        bridgeLog().warn("signal argument does not fit its declared type",
                         {{"signal", name.constData()}, {"argument", i}});
        return false;
      }
      argv[i + 1] = converted.back().data();
    }
  }
  // Receivers that read the announced properties must see the new values.
  kept_.signalEmitted(method.methodIndex());
  const QMetaObject* enclosing = method.enclosingMetaObject();
  QMetaObject::activate(emitter, enclosing, method.methodIndex() - enclosing->methodOffset(),
                        argv.data());
  return true;
}

}  // namespace QB
