/*
 * Builds a QML object in Qt's separate creation steps, so that its parents and properties are in
 * place before its bindings run. contextAt() climbs from the parent to find the context, and
 * make() returns null if a step up to beginCreate() fails.
 */
#include "native/part_maker.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

namespace {

// The context of `object` or of the nearest item above it that has one:
// parts also go in items made natively, which have none of their own.
QQmlContext* contextAt(QObject* object) {
  for (QObject* at = object; at != nullptr;) {
    if (QQmlContext* context = qmlContext(at)) return context;
    auto* item = qobject_cast<QQuickItem*>(at);
    // An item climbs by its visual parent, any other object by its QObject parent; a null parent
    // ends the loop.
    at = item != nullptr ? static_cast<QObject*>(item->parentItem()) : at->parent();
  }
  return nullptr;
}

}  // namespace

QObject* PartMaker::make(QQmlComponent* component, QObject* parent,
                         const QVariantMap& properties) const {
  if (component == nullptr || parent == nullptr) return nullptr;
  if (!component->isReady()) {
    qWarning().noquote() << "PartMaker: the part's component is not ready:"
                         << component->errorString();
    return nullptr;
  }
  QQmlContext* context = contextAt(parent);
  if (context == nullptr) {
    qWarning() << "PartMaker: no context to make a part in, under" << parent;
    return nullptr;
  }
  QObject* part = component->beginCreate(context);
  if (part == nullptr) return nullptr;
  // Parents are set between beginCreate() and completeCreate(), because bindings first run in the
  // latter and may read them.
  part->setParent(parent);
  auto* item = qobject_cast<QQuickItem*>(part);
  auto* parentItem = qobject_cast<QQuickItem*>(parent);
  if (item != nullptr && parentItem != nullptr) item->setParentItem(parentItem);
  component->setInitialProperties(part, properties);
  component->completeCreate();
  // Script ownership lets QML call destroy() on the part; while it has a parent, the garbage
  // collector leaves it alone.
  QQmlEngine::setObjectOwnership(part, QQmlEngine::JavaScriptOwnership);
  return part;
}
