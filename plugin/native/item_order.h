#pragma once

#include <QObject>

class QQuickItem;

// The order of an item among its siblings, for QML that makes parts of a
// positioner's content later than the rest (singleton `ItemOrder` of module
// VelkorQ.Internal): positioners lay their children out in that order, and
// QML itself cannot move an item before a sibling. GUI thread only.
class ItemOrder : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Moves `item` just before `sibling`; nothing when either is missing or
  // they have different parents.
  static void place(QQuickItem* item, QQuickItem* sibling);
  Q_INVOKABLE void placeBefore(QQuickItem* item, QQuickItem* sibling) const {
    place(item, sibling);
  }
};
