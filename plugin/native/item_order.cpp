#include "native/item_order.h"

#include <QQuickItem>

void ItemOrder::placeBefore(QQuickItem* item, QQuickItem* sibling) const {
  if (item == nullptr || sibling == nullptr || item == sibling ||
      item->parentItem() != sibling->parentItem()) {
    return;
  }
  item->stackBefore(sibling);
}
