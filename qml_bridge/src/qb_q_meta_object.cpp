#include "qb_q_meta_object.h"

#include <private/qmetaobjectbuilder_p.h>

#include <QMetaType>

namespace QB {
namespace {

QByteArray typeName(int metaType) {
  const char* name = QMetaType::typeName(metaType);
  return name == nullptr ? QByteArray() : QByteArray(name);
}

QByteArray signature(const QString& name, const QVector<ParameterDefinition>& parameters) {
  QByteArray result = name.toUtf8();
  result += '(';
  for (int i = 0; i < parameters.size(); ++i) {
    if (i > 0) result += ',';
    result += typeName(parameters[i].metaType);
  }
  result += ')';
  return result;
}

}  // namespace

QbQMetaObject::QbQMetaObject(std::shared_ptr<const QbIQMetaObject> superClass, QString className,
                             QVector<SignalDefinition> signalDefinitions,
                             QVector<SlotDefinition> slotDefinitions,
                             QVector<PropertyDefinition> propertyDefinitions)
    : definitions_{std::move(className), std::move(signalDefinitions), std::move(slotDefinitions),
                   std::move(propertyDefinitions)},
      superClass_(std::move(superClass)) {}

void QbQMetaObject::build() const {
  if (ready_.load(std::memory_order_acquire)) return;
  std::call_once(built_, [this] {
    // The tables are written once, here, before any reader gets past the
    // once flag; they are members of a const object only for the readers.
    auto* self = const_cast<QbQMetaObject*>(this);
    self->createMetaObject(definitions_.className, definitions_.signalDefinitions,
                           definitions_.slotDefinitions, definitions_.propertyDefinitions);
    definitions_ = Definitions{};
    ready_.store(true, std::memory_order_release);
  });
}

const QMetaObject* QbQMetaObject::metaObject() const {
  build();
  return BaseQbQMetaObject::metaObject();
}

void QbQMetaObject::createMetaObject(const QString& className,
                                     const QVector<SignalDefinition>& signalDefinitions,
                                     const QVector<SlotDefinition>& slotDefinitions,
                                     const QVector<PropertyDefinition>& propertyDefinitions) {
  QMetaObjectBuilder builder;
  builder.setClassName(className.toUtf8());
  builder.setSuperClass(superClass_ ? superClass_->metaObject() : &QObject::staticMetaObject);

  QVector<QByteArray> localNames;
  for (const auto& definition : signalDefinitions) {
    QMetaMethodBuilder method =
        builder.addSignal(signature(definition.name, definition.parameters));
    method.setReturnType(typeName(QMetaType::Void));
    method.setAccess(QMetaMethod::Public);
    QList<QByteArray> names;
    for (const auto& parameter : definition.parameters) names.push_back(parameter.name.toUtf8());
    method.setParameterNames(names);
    signals_.insert(definition.name.toUtf8(), method.index());
    localNames.push_back(definition.name.toUtf8());
  }

  QHash<QByteArray, int> slotTable;  // only while building
  for (const auto& definition : slotDefinitions) {
    QMetaMethodBuilder method = builder.addSlot(signature(definition.name, definition.parameters));
    method.setReturnType(typeName(definition.returnMetaType));
    method.setAttributes(QMetaMethod::Scriptable);
    // QML calls slots by position, but tools and error texts show the names.
    QList<QByteArray> names;
    for (const auto& parameter : definition.parameters) names.push_back(parameter.name.toUtf8());
    method.setParameterNames(names);
    slotTable.insert(definition.name.toUtf8(), method.index());
    localNames.push_back(definition.name.toUtf8());
  }

  for (const auto& definition : propertyDefinitions) {
    const QByteArray name = definition.name.toUtf8();
    const int notifier = signals_.value(definition.notifySignal.toUtf8(), -1);
    const int reader = slotTable.value(definition.readSlot.toUtf8(), -1);
    const int writer = slotTable.value(definition.writeSlot.toUtf8(), -1);
    QMetaPropertyBuilder property = builder.addProperty(
        name, QMetaObject::normalizedType(typeName(definition.propertyMetaType).constData()),
        notifier);
    property.setReadable(true);
    if (writer == -1) property.setWritable(false);
    if (notifier == -1) property.setConstant(true);
    properties_.insert(name, qMakePair(reader, writer));
  }

  setMetaObject(builder.toMetaObject());

  // Per-call tables, resolved once: the superclass chain is fixed by now.
  // (The lookups below do not build: this is the build.)
  const QMetaObject* mo = BaseQbQMetaObject::metaObject();
  methodOffset_ = mo->methodOffset();
  propertyOffset_ = mo->propertyOffset();
  methods_.reserve(static_cast<std::size_t>(localNames.size()));
  for (int local = 0; local < localNames.size(); ++local) {
    MethodInfo info;
    info.method = mo->method(methodOffset_ + local);
    info.isSignal = info.method.methodType() == QMetaMethod::Signal;
    info.returnType = info.method.returnType();
    for (int i = 0; i < info.method.parameterCount(); ++i) {
      info.parameterTypes.push_back(info.method.parameterType(i));
    }
    info.name = QString::fromUtf8(localNames[local]);
    methods_.push_back(std::move(info));
  }
  propertyMethods_.reserve(static_cast<std::size_t>(propertyDefinitions.size()));
  for (const auto& definition : propertyDefinitions) {
    const QByteArray name = definition.name.toUtf8();
    const QMetaMethod read = findReadSlot(name.constData());
    const QMetaMethod write = findWriteSlot(name.constData());
    const int notifier = signals_.value(definition.notifySignal.toUtf8(), -1);
    propertyMethods_.push_back(
        PropertyMethods{read.isValid() ? findMethodInfo(read.methodIndex()) : nullptr,
                        write.isValid() ? findMethodInfo(write.methodIndex()) : nullptr,
                        notifier == -1 ? -1 : methodOffset_ + notifier});
  }
}

QMetaMethod QbQMetaObject::localMethod(int localIndex) const {
  const QMetaObject* mo = BaseQbQMetaObject::metaObject();
  return mo->method(localIndex + mo->methodOffset());
}

QMetaMethod QbQMetaObject::signal(const QString& name) const { return signalByUtf8(name.toUtf8()); }

QMetaMethod QbQMetaObject::signalByUtf8(const QByteArray& name) const {
  build();
  const auto found = signals_.constFind(name);
  if (found != signals_.constEnd()) return localMethod(found.value());
  return superClass_ ? superClass_->signalByUtf8(name) : QMetaMethod();
}

QMetaMethod QbQMetaObject::readSlot(const char* propertyName) const {
  build();
  return findReadSlot(propertyName);
}

QMetaMethod QbQMetaObject::findReadSlot(const char* propertyName) const {
  const auto found =
      properties_.constFind(QByteArray::fromRawData(propertyName, qstrlen(propertyName)));
  if (found != properties_.constEnd() && found.value().first != -1) {
    return localMethod(found.value().first);
  }
  return superClass_ ? superClass_->readSlot(propertyName) : QMetaMethod();
}

QMetaMethod QbQMetaObject::writeSlot(const char* propertyName) const {
  build();
  return findWriteSlot(propertyName);
}

QMetaMethod QbQMetaObject::findWriteSlot(const char* propertyName) const {
  const auto found =
      properties_.constFind(QByteArray::fromRawData(propertyName, qstrlen(propertyName)));
  if (found != properties_.constEnd() && found.value().second != -1) {
    return localMethod(found.value().second);
  }
  return superClass_ ? superClass_->writeSlot(propertyName) : QMetaMethod();
}

const MethodInfo* QbQMetaObject::methodInfo(int methodIndex) const {
  build();
  return findMethodInfo(methodIndex);
}

const MethodInfo* QbQMetaObject::findMethodInfo(int methodIndex) const {
  const int local = methodIndex - methodOffset_;
  if (local >= 0) {
    return static_cast<std::size_t>(local) < methods_.size()
               ? &methods_[static_cast<std::size_t>(local)]
               : nullptr;
  }
  return superClass_ ? superClass_->methodInfo(methodIndex) : nullptr;
}

const MethodInfo* QbQMetaObject::readMethodInfo(int propertyIndex) const {
  build();
  const int local = propertyIndex - propertyOffset_;
  if (local >= 0) {
    return static_cast<std::size_t>(local) < propertyMethods_.size()
               ? propertyMethods_[static_cast<std::size_t>(local)].read
               : nullptr;
  }
  return superClass_ ? superClass_->readMethodInfo(propertyIndex) : nullptr;
}

const MethodInfo* QbQMetaObject::writeMethodInfo(int propertyIndex) const {
  build();
  const int local = propertyIndex - propertyOffset_;
  if (local >= 0) {
    return static_cast<std::size_t>(local) < propertyMethods_.size()
               ? propertyMethods_[static_cast<std::size_t>(local)].write
               : nullptr;
  }
  return superClass_ ? superClass_->writeMethodInfo(propertyIndex) : nullptr;
}

int QbQMetaObject::notifySignalIndex(int propertyIndex) const {
  build();
  const int local = propertyIndex - propertyOffset_;
  if (local >= 0) {
    return static_cast<std::size_t>(local) < propertyMethods_.size()
               ? propertyMethods_[static_cast<std::size_t>(local)].notifySignal
               : -1;
  }
  return superClass_ ? superClass_->notifySignalIndex(propertyIndex) : -1;
}

}  // namespace QB
