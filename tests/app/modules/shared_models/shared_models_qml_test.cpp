// The models and objects as QML sees them, on an offscreen engine.
#include <gtest/gtest.h>

#include <QObject>
#include <QVariant>

#include "app/modules/shared_models/message_item_qobject.h"
#include "app/modules/shared_models/message_model.h"
#include "app/modules/shared_models/message_row_builder.h"
#include "qml_bridge/qml_fixture.h"

namespace velkor::shared_models::test {
namespace {

// The Instantiator makes one object per row, whose properties are bound to the roles. They change
// only when the model announces a change, so allRows() shows what a view would really display. A
// row reads id, previous index, previous sender, next index, content type, links and reaction
// count. counts() gives rows, new messages and the number of countChanged signals seen.
constexpr char kMessagesQml[] = R"(
import QtQml 2.15
import QtQml.Models 2.15
Instantiator {
  id: list
  model: messages
  property int shownCount: messages.count
  property int shownNew: messages.newMessagesCount
  property int countNotices: 0
  property var notices: Connections {
    target: messages
    function onCountChanged() { list.countNotices++ }
  }
  delegate: QtObject {
    property string mid: model.id
    property int prevIndex: model.prevMsgIndex
    property string prevSender: model.prevMsgSenderId
    property int nextIndex: model.nextMsgIndex
    property int contentType: model.contentType
    property string links: model.links
    property int reactionCount: model.reactions.count
  }
  function rowText(i) {
    var o = objectAt(i)
    return o.mid + ":" + o.prevIndex + ":" + o.prevSender + ":" + o.nextIndex + ":" +
        o.contentType + ":" + o.links + ":" + o.reactionCount
  }
  function allRows() {
    var parts = []
    for (var i = 0; i < count; ++i) parts.push(rowText(i))
    return parts.join("|")
  }
  function counts() { return shownCount + "/" + shownNew + "/" + countNotices }
}
)";

TEST(SharedModelsQmlTest, DelegatesReadRolesNeighboursAndBothCounts) {
  auto model = MessageModel::newModel();
  RowSpec top;
  top.id = "a";
  top.clock = 3;
  top.senderId = "0xa";
  top.links = {"l1", "l2"};
  auto first = buildRow(top);
  first->addReaction(EmojiId::Heart, false, "0xb", "bob", "r");
  // Clocks 3, 2 and 1 put the newest message first: a, b, c. "Previous" therefore means the row
  // below, with the higher index.
  model->insertItemsBasedOnClock({first, message("b", 2), message("c", 1)});

  velkor::test::QmlHarness harness;
  harness.setContextObject("messages", model->vptr());
  QObject* root = harness.create(kMessagesQml);
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  // Row a has b below it at index 1 and nothing above, hence -1. The last row c gets previous
  // index 3, one past the end, with an empty sender.
  EXPECT_EQ(harness.evaluate(root, "allRows").toString().toStdString(),
            "a:1:sender-b:-1:1:l1 l2:1|b:2:sender-c:0:1::0|c:3::1:1::0");
  // The model was filled before QML connected to it, so no notice has been counted yet.
  EXPECT_EQ(harness.evaluate(root, "counts").toString(), "3/0/0");

  // One countChanged carries both properties.
  model->setFirstUnseenMessageId("b");
  // Adds the marker between b and c. That makes four rows, with a and b as the two new messages.
  model->resetNewMessagesMarker();
  EXPECT_EQ(harness.evaluate(root, "counts").toString(), "4/2/1");
  // The marker comes and goes alone: the rows around it are not refreshed.
  EXPECT_EQ(harness.evaluate(root, "allRows").toString().toStdString(),
            "a:1:sender-b:-1:1:l1 l2:1|b:2:sender-c:0:1::0|:3:sender-c:1:-3::0|c:3::1:1::0");
  // A message merged below refreshes its neighbours.
  model->insertItemBasedOnClock(message("d", 0));
  EXPECT_EQ(harness.evaluate(root, "allRows").toString().toStdString(),
            "a:1:sender-b:-1:1:l1 l2:1|b:2:sender-c:0:1::0|:3:sender-c:1:-3::0|c:4:sender-d:2:1::0|"
            "d:5::3:1::0");
}

// Joins everything into one text, so booleans and numbers are compared as QML prints them. The
// undefined test shows that the message object offers no `timestamp` property.
constexpr char kObjectsQml[] = R"(
import QtQml 2.15
QtObject {
  function read() {
    return [message.id, message.senderDisplayName, message.contentType, message.seen,
            message.reactionsModel.count, message.timestamp === undefined,
            tx.value, tx.commandState, typeof tx.commandState].join(",")
  }
}
)";

TEST(SharedModelsQmlTest, MessageObjectAndTransactionParametersReadFromQml) {
  RowSpec spec;
  spec.id = "m1";
  spec.senderDisplayName = "Dee";
  spec.seen = false;
  auto row = buildRow(spec);
  row->addReaction(EmojiId::Cry, true, "0xme", "me", "r");
  auto object = MessageItem::newMessageItem(row);
  auto tx = newTransactionParametersItem("t", "0xf", "0xt", "0xc", "12.5", "", 2, "");

  velkor::test::QmlHarness harness;
  harness.setContextObject("message", object->vptr());
  harness.setContextObject("tx", tx->vptr());
  QObject* root = harness.create(kObjectsQml);
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  EXPECT_EQ(harness.evaluate(root, "read").toString(), "m1,Dee,1,false,1,true,12.5,2,number");
  // Set on the row, not on the object. The object reads through to the row it was made from, so
  // QML sees the new value.
  row->setSeen(true);
  EXPECT_EQ(harness.evaluate(root, "read").toString(), "m1,Dee,1,true,1,true,12.5,2,number");
}

}  // namespace
}  // namespace velkor::shared_models::test
