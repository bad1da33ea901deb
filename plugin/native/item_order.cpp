/*
 * Restacks an item before its sibling, after ruling out pairs that cannot be reordered.
 */
#include "native/item_order.h"

#include <QQuickItem>

void ItemOrder::place(QQuickItem* item, QQuickItem* sibling) {
  if (item == nullptr || sibling == nullptr || item == sibling ||
      item->parentItem() != sibling->parentItem()) {
    return;
  }
  item->stackBefore(sibling);
}
