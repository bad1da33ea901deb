/*
 * Checks that an item can be moved before a sibling in its parent's child list, and that a request
 * which makes no sense leaves the order alone.
 */
#include "native/item_order.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace {

QStringList order(const QQuickItem& parent) {
  QStringList names;
  for (const QQuickItem* child : parent.childItems()) names << child->objectName();
  return names;
}

class ItemOrderTest : public ::testing::Test {
 protected:
  QQuickItem* add(QQuickItem& parent, const char* name) {
    // The parent item owns the new child, so the tests delete nothing themselves.
    auto* item = new QQuickItem(&parent);
    item->setParentItem(&parent);
    item->setObjectName(QString::fromLatin1(name));
    return item;
  }

  QQuickItem parent_;
  ItemOrder itemOrder_;
};

TEST_F(ItemOrderTest, PlacesAnItemBeforeItsSibling) {
  QQuickItem* first = add(parent_, "first");
  add(parent_, "second");
  QQuickItem* late = add(parent_, "late");
  // Created last, the item starts at the end and has to pass both siblings.
  itemOrder_.placeBefore(late, first);
  EXPECT_EQ(order(parent_), QStringList({"late", "first", "second"}));
}

TEST_F(ItemOrderTest, LeavesTheOrderWhenTheItemsAreNotSiblings) {
  QQuickItem* first = add(parent_, "first");
  QQuickItem other;
  QQuickItem* stranger = add(other, "stranger");
  // Four requests without two distinct siblings: different parents, no item, no sibling, and an
  // item before itself.
  itemOrder_.placeBefore(stranger, first);
  itemOrder_.placeBefore(nullptr, first);
  itemOrder_.placeBefore(first, nullptr);
  itemOrder_.placeBefore(first, first);
  EXPECT_EQ(order(parent_), QStringList({"first"}));
  EXPECT_EQ(order(other), QStringList({"stranger"}));
}

}  // namespace
