#pragma once

#include <QObject>
#include <QVariantMap>

class QQmlComponent;

// Makes an item's part from a component the whole engine shares, in the QML
// context of the item it goes in (singleton `PartMaker` of module
// VelkorQ.Internal), as a Component declared in that item's file would: the
// part's bindings stop with that context, when what it belongs to goes. A
// shared component's own createObject() would make the part in the context
// the component was made in, which outlives every item. GUI thread only.
class PartMaker : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // A part of `component` in `parent` (its QObject parent and, for an item
  // in an item, its parent item), given `properties` before its bindings
  // first run; owned by the script engine like createObject()'s. Null, with
  // a warning, when the component is not ready, and when neither `parent`
  // nor any item above it has a context.
  Q_INVOKABLE QObject* make(QQmlComponent* component, QObject* parent,
                            const QVariantMap& properties) const;
};
