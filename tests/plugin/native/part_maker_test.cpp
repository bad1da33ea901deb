/*
 * Makes QML parts through PartMaker::make and checks their parents, properties, bindings and
 * ownership. An owner is built from inline QML, then a part whose width binding reads the owner's
 * size is made under it; the width comes out right only if the part was created in the owner's
 * context. The last test covers the inputs for which make returns null.
 */
#include "native/part_maker.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <memory>

namespace {

class PartMakerTest : public ::testing::Test {
 protected:
  std::unique_ptr<QObject> create(const char* qml) {
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl(QStringLiteral("file:///owner.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return object;
  }
  // A part that reads `size` unqualified: only the owner's context has it.
  QQmlComponent* sizedPart() {
    part_.setData("import QtQuick 2.15\nItem { width: size * 2 }", QUrl());
    return &part_;
  }

  // Declared first because the component below is built on the engine and must be destroyed before
  // it.
  QQmlEngine engine_;
  QQmlComponent part_{&engine_};
  PartMaker maker_;
};

TEST_F(PartMakerTest, APartIsMadeInTheContextOfItsParentWithItsProperties) {
  auto owner = create("import QtQuick 2.15\nItem { property int size: 7 }");
  auto* ownerItem = qobject_cast<QQuickItem*>(owner.get());
  QObject* part = maker_.make(sizedPart(), ownerItem, {{"objectName", "part"}});
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->parent(), ownerItem);
  EXPECT_EQ(qobject_cast<QQuickItem*>(part)->parentItem(), ownerItem);
  EXPECT_EQ(part->objectName(), "part");
  // The binding found the owner's size: 7 * 2 = 14.
  EXPECT_EQ(part->property("width").toInt(), 14);
  owner->setProperty("size", 8);
  // The binding stays live: a size of 8 gives 16, so the width was not merely computed once.
  EXPECT_EQ(part->property("width").toInt(), 16);
  EXPECT_EQ(QQmlEngine::objectOwnership(part), QQmlEngine::JavaScriptOwnership);
}

TEST_F(PartMakerTest, UnderANativeItemThePartTakesTheContextAbove) {
  auto owner = create("import QtQuick 2.15\nItem { property int size: 3 }");
  // Created from C++, this item has no QML context of its own; its parent has one, where size is
  // 3.
  auto* native = new QQuickItem(qobject_cast<QQuickItem*>(owner.get()));
  native->setParentItem(qobject_cast<QQuickItem*>(owner.get()));
  QObject* part = maker_.make(sizedPart(), native, {});
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(qobject_cast<QQuickItem*>(part)->parentItem(), native);
  EXPECT_EQ(part->property("width").toInt(), 6);
}

TEST_F(PartMakerTest, NoPartFromABrokenComponentNorWhereThereIsNoContext) {
  auto owner = create("import QtQuick 2.15\nItem { property int size: 1 }");
  QQmlComponent broken(&engine_);
  broken.setData("import QtQuick 2.15\nItem { width: }", QUrl());
  EXPECT_EQ(maker_.make(&broken, owner.get(), {}), nullptr);
  EXPECT_EQ(maker_.make(nullptr, owner.get(), {}), nullptr);
  EXPECT_EQ(maker_.make(sizedPart(), nullptr, {}), nullptr);
  // No QML context and no parent to take one from, so the working component cannot be used here
  // either.
  QQuickItem loose;
  EXPECT_EQ(maker_.make(sizedPart(), &loose, {}), nullptr);
  // A refused call must not leave a half-made child behind.
  EXPECT_TRUE(loose.childItems().isEmpty());
}

}  // namespace
