// A bridged object as QML sees it: properties, notify signals, slots with
// each value type, results, and the failure paths that must not reach Qt.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>

#include "qml_fixture.h"
#include "sample_types.h"

namespace velkor::test {
namespace {

// Valid only while the object has its Qt side: after dispose() there is nothing behind the handle.
QObject* qtOf(const qml::QObject& object) { return reinterpret_cast<QObject*>(object.vptr()); }

// boundName and boundCount are bindings and follow the notify signals; the functions read or call
// at the moment they are run. writeLabel() catches the error a refused write may raise, and fail()
// returns "after" only if the script goes on past the failing slot.
constexpr char kQml[] = R"(
import QtQml 2.15
QtObject {
  property string boundName: view.name
  property int boundCount: view.count
  function readName() { return view.name }
  function writeName(v) { view.name = v }
  function writeLabel(v) { try { view.label = v; return "written" } catch (e) { return "refused" } }
  function readRatio() { return view.ratio }
  function readOrphan() { return view.orphan }
  function describe() { return view.describe("txt", true, 42, 2.5, "any") }
  function toggle(v) { return view.toggle(v) }
  function echo(v) { return view.echo(v) }
  function fail() { view.fail(); return "after" }
  function unknownSlot() { return typeof view.noSuchSlot }
  function renameObject(v) { view.objectName = v; return view.objectName }
}
)";

// The harness is declared after view and so destroyed first, while the Qt object its context
// refers to still exists.
class BridgedObjectQml : public ::testing::Test {
 protected:
  void SetUp() override {
    view = qml::makeBridged<SampleView>();
    // Has to come before create(): the two bindings read view while the component is built.
    harness.setContextObject("view", view->vptr());
    root = harness.create(kQml);
    ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  }

  QVariant call(const char* function, QVariant argument = {}) {
    return harness.evaluate(root, function, std::move(argument));
  }

  std::shared_ptr<SampleView> view;
  QmlHarness harness;
  QObject* root = nullptr;
};

TEST_F(BridgedObjectQml, PropertyReadRunsTheReadSlot) {
  EXPECT_EQ(call("readName").toString(), "initial");
  // The binding got its value at creation, with no call from the test, so both ways of reading run
  // the slot.
  EXPECT_EQ(root->property("boundName").toString(), "initial");
}

TEST_F(BridgedObjectQml, PropertyWriteRunsTheWriteSlotAndTheNotifyUpdatesBindings) {
  call("writeName", "from qml");
  EXPECT_EQ(view->name(), "from qml");
  // One write from QML runs the slot once; the notify signal that follows must not lead to another
  // write.
  EXPECT_EQ(view->writes, 1);
  EXPECT_EQ(root->property("boundName").toString(), "from qml");

  view->setCount(7);  // a change made by the logic reaches QML bindings too
  EXPECT_EQ(root->property("boundCount").toInt(), 7);
}

TEST_F(BridgedObjectQml, ReadOnlyPropertyWriteNeverReachesTheLogic) {
  // The returned word is not compared: what counts is that the logic's value stays as it was,
  // whether or not the engine raises an error.
  call("writeLabel", "changed");
  EXPECT_EQ(view->label(), "read-only");
  EXPECT_FALSE(qtOf(*view)
                   ->metaObject()
                   ->property(qtOf(*view)->metaObject()->indexOfProperty("label"))
                   .isWritable());
}

TEST_F(BridgedObjectQml, FloatingPointCrossesAsDouble) {
  // 0.1 has no exact binary form. Passed through a float it would come back as about 0.1000000015,
  // far outside the few last-place units EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(call("readRatio").toDouble(), 0.1);
}

TEST_F(BridgedObjectQml, PropertyWithoutReadSlotReadsAsTheTypeDefault) {
  EXPECT_EQ(call("readOrphan").toString(), "");
}

TEST_F(BridgedObjectQml, SlotReceivesEachValueTypeAndReturnsItsResult) {
  // The parts stand in argument order: string, bool, int, double and a value of any type. The
  // double is written with six decimals, so 2.5 reads 2.500000.
  EXPECT_EQ(call("describe").toString(), "txt|true|42|2.500000|any");
}

TEST_F(BridgedObjectQml, ResultsOfEachTypeComeBack) {
  EXPECT_EQ(call("toggle", true).toBool(), false);
  // echo() is called with a number, a text and a list, so one slot has to carry the type of its
  // argument through in both directions.
  EXPECT_EQ(call("echo", 12).toInt(), 12);
  EXPECT_EQ(call("echo", "text").toString(), "text");
  EXPECT_EQ(call("echo", QVariantList{1, 2}).toList().size(), 2);
}

TEST_F(BridgedObjectQml, ExceptionInASlotIsLoggedAndNotFatal) {
  LogCapture log;
  // The statement after the throwing call still ran, so the C++ exception did not become a script
  // error either.
  EXPECT_EQ(call("fail").toString(), "after");
  EXPECT_TRUE(log.contains("sample-view", "slot=fail"));
  EXPECT_TRUE(log.contains("ERR", "slot exploded"));
  EXPECT_EQ(call("readName").toString(), "initial");  // still serves calls
}

TEST_F(BridgedObjectQml, UndeclaredSlotIsNotOnTheObject) {
  EXPECT_EQ(call("unknownSlot").toString(), "undefined");
}

TEST_F(BridgedObjectQml, InheritedObjectNameWorksWithoutTheLogic) {
  EXPECT_EQ(call("renameObject", "renamed").toString(), "renamed");
  // objectName belongs to QObject itself, so the new name is stored on the Qt side.
  EXPECT_EQ(qtOf(*view)->objectName(), "renamed");
}

TEST_F(BridgedObjectQml, SignalEmittedByNameReachesConnectedReceivers) {
  QSignalSpy spy(qtOf(*view), SIGNAL(pinged(QString, int)));
  // The signal is named without its parameter types; the values are matched to its declared
  // QString and int when it is emitted.
  view->emitSignal("pinged", {qml::QVariant("hello"), qml::QVariant(3)});
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toString(), "hello");
  EXPECT_EQ(spy.at(0).at(1).toInt(), 3);
}

TEST_F(BridgedObjectQml, EmissionsThatDoNotFitTheSignalEmitNothing) {
  QSignalSpy spy(qtOf(*view), SIGNAL(pinged(QString, int)));
  LogCapture log;
  view->emitSignal("noSuchSignal");
  // A misspelled name is not silent: the class and the name are logged.
  EXPECT_TRUE(log.contains("signal emitted that the object does not declare", "noSuchSignal"));
  EXPECT_TRUE(log.contains("noSuchSignal", "SampleView"));
  view->emitSignal("pinged", {qml::QVariant("only one")});                 // too few
  view->emitSignal("pinged", {qml::QVariant("x"), qml::QVariant("abc")});  // not an int
  // Still zero after the unknown name, the missing argument and "abc", which is no number. The
  // next call passes "5", which converts to the int 5 and is emitted.
  EXPECT_EQ(spy.count(), 0);
  view->emitSignal("pinged", {qml::QVariant("x"), qml::QVariant("5")});  // converts
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(1).toInt(), 5);
}

TEST_F(BridgedObjectQml, ObjectHeldOnlyByQmlSurvivesGarbageCollection) {
  auto held = qml::makeBridged<SampleView>();
  auto* keeper = harness.create(R"(
import QtQml 2.15
QtObject { property var kept: null }
)");
  ASSERT_NE(keeper, nullptr);
  keeper->setProperty("kept", QVariant::fromValue<QObject*>(qtOf(*held)));
  QPointer<QObject> watch(qtOf(*held));
  // Clearing the property removes the last script reference, so the collector may take the
  // wrapper. If the engine owned the object, it would delete it along with the wrapper.
  keeper->setProperty("kept", QVariant());
  harness.engine.collectGarbage();
  // Deferred deletions are sent explicitly, since plain event processing outside a running loop
  // may leave them queued and the check below would then prove nothing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  drainEvents();
  EXPECT_FALSE(watch.isNull());
  EXPECT_EQ(QQmlEngine::objectOwnership(watch.data()), QQmlEngine::CppOwnership);
}

TEST(BridgedObjectLifetime, SlotThatReleasesItsOwnObjectDoesNotCrash) {
  QmlHarness harness;
  auto view = qml::makeBridged<SampleView>();
  std::weak_ptr<SampleView> watch = view;
  QPointer<QObject> qt(qtOf(*view));
  harness.setContextObject("view", view->vptr());
  QObject* root = harness.create(R"(
import QtQml 2.15
QtObject { function release() { view.releaseSelf(); return "done" } }
)");
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  // Makes a cycle: the object holds the shared pointer to itself. After the reset below that is
  // the last reference, and the slot gives it up while it is still running.
  view->owner = view;
  view.reset();  // the object now owns itself only
  EXPECT_EQ(harness.evaluate(root, "release").toString(), "done");
  // The logic object is already gone here, while its Qt object may live on until the event loop
  // runs.
  EXPECT_TRUE(watch.expired());
  // The Qt object goes once the call has unwound, from the event loop.
  EXPECT_TRUE(waitUntil([&] { return qt.isNull(); }));
}

TEST(BridgedObjectLifetime, ObjectDestroyedInPlaceUnderItsSlotIsNotTouchedAgain) {
  // std::make_shared cannot defer the destruction: the bridge must still not
  // touch the dead object after the slot returns, and says what happened.
  LogCapture log;
  QmlHarness harness;
  auto view = std::make_shared<SampleView>();
  // make_shared only constructs the object; setup() has to run before vptr() has a Qt object to
  // give.
  view->setup();
  QPointer<QObject> qt(qtOf(*view));
  harness.setContextObject("view", view->vptr());
  QObject* root = harness.create(R"(
import QtQml 2.15
QtObject { function drop() { view.dropOwner(); return "done" } }
)");
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  view->owner = view;
  view.reset();
  EXPECT_EQ(harness.evaluate(root, "drop").toString(), "done");
  // The log entry tells this case from the one above: the object died inside its slot, and the
  // call still returned "done" to QML.
  EXPECT_TRUE(log.contains("ERR", "destroyed while one of its slots runs"));
  EXPECT_TRUE(waitUntil([&] { return qt.isNull(); }));
}

TEST(BridgedObjectLifetime, DisposeTwiceAndUnsetObjectsAreHarmless) {
  SampleView never;  // setup() never ran
  EXPECT_TRUE(never.isNil());
  EXPECT_FALSE(never.isOwner());
  never.dispose();

  auto view = qml::makeBridged<SampleView>();
  QPointer<QObject> qt(qtOf(*view));
  view->dispose();
  // Outside a slot the Qt object is deleted right away, with no wait for the event loop.
  EXPECT_TRUE(qt.isNull());
  EXPECT_TRUE(view->isNil());
  // The object is nil by now, so a second dispose() finds nothing left to delete.
  view->dispose();
}

TEST(BridgedObjectLifetime, DestroyingTheLogicObjectDeletesItsQtObject) {
  auto view = qml::makeBridged<SampleView>();
  QPointer<QObject> qt(qtOf(*view));
  view.reset();
  // No event loop runs between the reset and this check, so the deletion has to be immediate.
  EXPECT_TRUE(qt.isNull());
}

TEST(BridgedObjectConnections, SignalConnectsToASlotBySignature) {
  auto sender = qml::makeBridged<SampleView>();
  auto receiver = qml::makeBridged<SampleView>();
  EXPECT_TRUE(qml::signalConnect(*sender, "nameChanged()", *receiver, "fail()",
                                 qml::ConnectionType::Direct));
  // A signal the sender does not have makes the connection answer false; nothing is thrown.
  EXPECT_FALSE(
      qml::signalConnect(*sender, "noSuch()", *receiver, "fail()", qml::ConnectionType::Direct));
  // The slot takes fewer arguments than the signal sends, which Qt allows: the trailing int is
  // dropped and onResult() gets the string.
  ASSERT_TRUE(qml::signalConnect(*sender, "pinged(QString,int)", *receiver, "onResult(QString)",
                                 qml::ConnectionType::Queued));
  sender->emitSignal("pinged", {qml::QVariant("queued"), qml::QVariant(1)});
  EXPECT_TRUE(receiver->results.empty());  // queued: not yet
  // A queued call is delivered by the event loop, so it arrives only while waitUntil() lets events
  // run.
  EXPECT_TRUE(waitUntil([&] { return !receiver->results.empty(); }));
  EXPECT_EQ(receiver->results.front(), "queued");
}

}  // namespace
}  // namespace velkor::test
