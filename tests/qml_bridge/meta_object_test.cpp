// Run-time meta-objects: what the builder makes of the definition lists, and
// how names resolve along the superclass chain.
#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "qml_bridge/logic.h"
#include "qml_fixture.h"
#include "qt_message_capture.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;
using qml::QMetaType;

// Records every call the bridge hands the logic.
struct Recorder {
  // One entry per call, as "name/argc". The count includes the place for the result, so a slot
  // without parameters is recorded as "value/1" and a setter with one as "setValue/2".
  std::vector<std::string> calls;
  // Plays the logic for every test here. self is the Recorder given at creation, argv[0] is where
  // the result goes and the arguments follow it.
  static void callback(void* self, QbVariant* name, int32_t argc, QbVariant** argv) {
    auto* recorder = static_cast<Recorder*>(self);
    qml::QVariant view = qml::QVariant::borrow(name);
    recorder->calls.push_back(view.stringVal() + "/" + std::to_string(argc));
    // rfind with position 0 is a starts-with test. The slash makes it match the slot "value"
    // alone, so "setValue" gets no result and a property read through "value" always gives "v".
    if (recorder->calls.back().rfind("value/", 0) == 0) qb_qvariant_setString(argv[0], "v");
  }
};

// A Qt object made with `meta`, deleted with the test.
struct Instance {
  // The object keeps the recorder's address for its callbacks, so the recorder has to live longer.
  // The tests declare it before the instance, and locals are destroyed in reverse order.
  Instance(const qml::QMetaObject& meta, Recorder* recorder)
      : handle(qb_qobject_create(recorder, meta.vptr(), &Recorder::callback)) {}
  ~Instance() { qb_qobject_delete(handle); }
  // The handle is the address of the QObject itself, which lets the tests look at it through Qt's
  // own interface.
  [[nodiscard]] QObject* qt() const { return reinterpret_cast<QObject*>(handle); }
  QbObject* handle;
};

TEST(MetaObject, SignaturesFollowTheDefinitions) {
  struct Case {
    bool isSignal;
    qml::SlotDefinition definition;
    const char* signature;
    const char* returnType;
  };
  // Each case is built as a type with that single member, so one definition cannot hide a mistake
  // in another. The "mixed" case covers several parameter types at once, including their order in
  // the signature.
  const Case cases[] = {
      {.isSignal = false,
       .definition = {"onUrlActivated", QMetaType::Void, {{"url", QMetaType::QString}}},
       .signature = "onUrlActivated(QString)",
       .returnType = "void"},
      {.isSignal = true,
       .definition = {"nameChanged", QMetaType::Void, {}},
       .signature = "nameChanged()",
       .returnType = "void"},
      {.isSignal = true,
       .definition = {"meMentionedIconBadgeNotification",
                      QMetaType::Void,
                      {{"count", QMetaType::Int}}},
       .signature = "meMentionedIconBadgeNotification(int)",
       .returnType = "void"},
      {.isSignal = false,
       .definition = {"mixed",
                      QMetaType::QVariant,
                      {{"a", QMetaType::Bool},
                       {"b", QMetaType::Double},
                       {"c", QMetaType::QVariant},
                       {"d", QMetaType::QObjectStar},
                       {"e", QMetaType::Float}}},
       .signature = "mixed(bool,double,QVariant,QObject*,float)",
       .returnType = "QVariant"},
      {.isSignal = false,
       .definition = {"count", QMetaType::Int, {}},
       .signature = "count()",
       .returnType = "int"},
  };
  for (const auto& c : cases) {
    std::vector<qml::SignalDefinition> signalDefs;
    std::vector<qml::SlotDefinition> slotDefs;
    if (c.isSignal) {
      // A signal definition has no return type, so the one in the case is dropped here and the
      // signal is expected to report void.
      signalDefs.push_back({c.definition.name, c.definition.parameters});
    } else {
      slotDefs.push_back(c.definition);
    }
    const qml::QMetaObject meta(qml::QObject::staticMetaObject(), "T", signalDefs, slotDefs, {});
    Recorder recorder;
    const Instance instance(meta, &recorder);
    const QMetaObject* mo = instance.qt()->metaObject();
    const int index = mo->indexOfMethod(c.signature);
    // An index at or past methodOffset shows two things: the signature was found (a miss is -1),
    // and the method belongs to the new type and not to a superclass.
    ASSERT_GE(index, mo->methodOffset()) << c.signature;
    const QMetaMethod method = mo->method(index);
    EXPECT_EQ(method.methodType(), c.isSignal ? QMetaMethod::Signal : QMetaMethod::Slot)
        << c.signature;
    EXPECT_STREQ(method.typeName(), c.returnType) << c.signature;
  }
}

// Qt's signal indexes rely on signals standing before the other methods in a meta-object, so the
// builder has to keep that order as well as the order inside each list.
TEST(MetaObject, SignalsComeFirstAndSignalsCarryParameterNames) {
  const qml::QMetaObject meta(qml::QObject::staticMetaObject(), "Ordered",
                              {{"a", {{"first", QMetaType::Int}}}, {"b", {}}},
                              {{"s1", QMetaType::Void, {}}, {"s2", QMetaType::Void, {}}}, {});
  Recorder recorder;
  const Instance instance(meta, &recorder);
  const QMetaObject* mo = instance.qt()->metaObject();
  EXPECT_STREQ(mo->className(), "Ordered");
  // The bridge puts a layer of its own between a built type and Qt's class: Ordered, then
  // QbQObject, then QObject.
  EXPECT_STREQ(mo->superClass()->className(), "QbQObject");
  EXPECT_EQ(mo->superClass()->superClass(), &QObject::staticMetaObject);
  const int offset = mo->methodOffset();
  // Counts only the type's own methods, two signals and two slots. It is an ASSERT because the
  // lines below index from offset up to offset + 3.
  ASSERT_EQ(mo->methodCount() - offset, 4);
  EXPECT_EQ(mo->method(offset).name(), "a");
  EXPECT_EQ(mo->method(offset).parameterNames().value(0), "first");
  EXPECT_EQ(mo->method(offset + 1).name(), "b");
  EXPECT_EQ(mo->method(offset + 2).name(), "s1");
  EXPECT_EQ(mo->method(offset + 3).name(), "s2");
}

// Here the definitions are derived from C++ member functions, which carry parameter types but no
// names, so names have to be given beside them. The callback still goes to a Recorder, since only
// the meta-object is examined and no slot runs.
TEST(MetaObject, TableSlotsCarryTheParameterNamesGiven) {
  struct Named : qml::Bridged<Named> {
    static const qml::BridgedType<Named>& bridgedType() {
      using B = qml::BridgedType<Named>;
      static const B type{"Named",
                          qml::QObject::staticMetaObject(),
                          {},
                          {B::slot("resize", &Named::resize, {"width", "height"}),
                           B::slot("unnamed", &Named::unnamed)},
                          {}};
      return type;
    }
    void resize(int /*width*/, int /*height*/) {}
    void unnamed(int /*value*/) {}
  };
  Recorder recorder;
  Instance instance(Named::bridgedType().metaObject(), &recorder);
  const QMetaObject* meta = instance.qt()->metaObject();
  const QMetaMethod resize = meta->method(meta->indexOfMethod("resize(int,int)"));
  EXPECT_EQ(resize.parameterNames(), (QList<QByteArray>{"width", "height"}));
  const QMetaMethod unnamed = meta->method(meta->indexOfMethod("unnamed(int)"));
  // Without given names a parameter is called by its position, so the single one becomes "arg0".
  EXPECT_EQ(unnamed.parameterNames(), QList<QByteArray>{"arg0"});

  using B = qml::BridgedType<Named>;
  // A list of names must match the function's parameter count: one name for the two parameters of
  // resize is refused when the slot entry is made, before any meta-object exists.
  EXPECT_THROW((void)B::slot("resize", &Named::resize, {"width"}), std::logic_error);
}

// A property names its read slot, write slot and notify signal as text, and the flags follow from
// those names: a write slot makes it writable, and a missing notify signal makes it constant.
TEST(MetaObject, PropertyFlagsFollowTheNamedSlotsAndSignals) {
  const qml::QMetaObject base(qml::QObject::staticMetaObject(), "Base", {{"inheritedChanged", {}}},
                              {{"value", QMetaType::QString, {}}}, {});
  const qml::QMetaObject meta(
      base, "Derived", {{"valueChanged", {}}},
      {{"value", QMetaType::QString, {}},
       {"setValue", QMetaType::Void, {{"v", QMetaType::QString}}}},
      {{"full", QMetaType::QString, "value", "setValue", "valueChanged"},
       {"readOnly", QMetaType::QString, "value", "", "valueChanged"},
       {"constant", QMetaType::QString, "value", "", ""},
       // a notify signal of the superclass's type does not count
       {"notifiedByBase", QMetaType::QString, "value", "setValue", "inheritedChanged"}});
  Recorder recorder;
  const Instance instance(meta, &recorder);
  const QMetaObject* mo = instance.qt()->metaObject();
  struct Expect {
    const char* name;
    bool writable;
    bool constant;
    bool notifies;
  };
  // notifiedByBase is both writable and constant: it has a write slot, but its signal is declared
  // in Base, so for Derived it counts as having none.
  const Expect expects[] = {
      {.name = "full", .writable = true, .constant = false, .notifies = true},
      {.name = "readOnly", .writable = false, .constant = false, .notifies = true},
      {.name = "constant", .writable = false, .constant = true, .notifies = false},
      {.name = "notifiedByBase", .writable = true, .constant = true, .notifies = false}};
  for (const auto& e : expects) {
    const QMetaProperty p = mo->property(mo->indexOfProperty(e.name));
    // indexOfProperty gives -1 for an unknown name and property(-1) is invalid, so a missing
    // property stops the test here with its name.
    ASSERT_TRUE(p.isValid()) << e.name;
    EXPECT_TRUE(p.isReadable()) << e.name;
    EXPECT_EQ(p.isWritable(), e.writable) << e.name;
    EXPECT_EQ(p.isConstant(), e.constant) << e.name;
    EXPECT_EQ(p.hasNotifySignal(), e.notifies) << e.name;
    // The leading :: picks Qt's QMetaType; the plain name means the bridge's own enumeration in
    // this file.
    EXPECT_EQ(p.userType(), ::QMetaType::QString) << e.name;
  }
}

// A type may add nothing at all. Its name must still be its own, while reads and emits through it
// have to reach the members declared in Base.
TEST(MetaObject, EmptyTypeFallsThroughToItsSuperclass) {
  const qml::QMetaObject base(qml::QObject::staticMetaObject(), "Base", {{"ping", {}}},
                              {{"value", QMetaType::QString, {}}},
                              {{"value", QMetaType::QString, "value", "", "ping"}});
  const qml::QMetaObject empty(base, "Empty", {}, {}, {});
  Recorder recorder;
  const Instance instance(empty, &recorder);
  const QMetaObject* mo = instance.qt()->metaObject();
  EXPECT_STREQ(mo->className(), "Empty");
  // Equal count and offset mean the type has no methods of its own, only inherited ones.
  EXPECT_EQ(mo->methodCount(), mo->methodOffset());
  EXPECT_EQ(instance.qt()->property("value").toString(), "v");  // base's read slot
  QSignalSpy spy(instance.qt(), SIGNAL(ping()));
  // The signal is looked up by name from the Empty object, so the search has to climb to Base. A
  // signal without arguments takes a count of 0 and a null array.
  qb_qobject_signal_emit(instance.handle, "ping", 0, nullptr);
  EXPECT_EQ(spy.count(), 1);
}

// Both types declare a property called "value". Qt finds the most derived one first, so the
// read-only version in Derived has to hide the writable one in Base and not borrow its setValue.
TEST(MetaObject, ReadOnlyPropertyWriteSlotFallsThroughToTheSuperclass) {
  const qml::QMetaObject base(qml::QObject::staticMetaObject(), "Base", {},
                              {{"value", QMetaType::QString, {}},
                               {"setValue", QMetaType::Void, {{"v", QMetaType::QString}}}},
                              {{"value", QMetaType::QString, "value", "setValue", ""}});
  const qml::QMetaObject derived(base, "Derived", {}, {{"value", QMetaType::QString, {}}},
                                 {{"value", QMetaType::QString, "value", "", ""}});
  Recorder recorder;
  const Instance instance(derived, &recorder);
  // The derived property is read-only, so Qt refuses the write.
  EXPECT_FALSE(instance.qt()->setProperty("value", "x"));
  // Matches on the start of the entry, so a call to setValue would be caught whatever its argument
  // count.
  EXPECT_TRUE(std::none_of(recorder.calls.begin(), recorder.calls.end(),
                           [](const std::string& c) { return c.rfind("setValue", 0) == 0; }));
  // Reading uses the derived type's own read slot.
  recorder.calls.clear();
  EXPECT_EQ(instance.qt()->property("value").toString(), "v");
  // Exactly one call: Base also has a slot named "value", and a read must not run both.
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"value/1"});
}

// An emit passes a name and arguments but no signature, so two signals sharing a name need a fixed
// rule: the later definition wins. Both still exist in the meta-object, which is why each can have
// a spy.
TEST(MetaObject, RepeatedSignalNameEmitsTheLaterOne) {
  const qml::QMetaObject meta(qml::QObject::staticMetaObject(), "Twice",
                              {{"changed", {}}, {"changed", {{"n", QMetaType::Int}}}}, {}, {});
  Recorder recorder;
  const Instance instance(meta, &recorder);
  QSignalSpy first(instance.qt(), SIGNAL(changed()));
  QSignalSpy second(instance.qt(), SIGNAL(changed(int)));
  // The value is created as a 64-bit integer although the signal takes an int, so the emit also
  // has to convert it. The caller keeps ownership of the argument and deletes it afterwards.
  QbVariant* argument = qb_qvariant_create_longlong(9);
  qb_qobject_signal_emit(instance.handle, "changed", 1, &argument);
  qb_qvariant_delete(argument);
  EXPECT_EQ(first.count(), 0);
  ASSERT_EQ(second.count(), 1);
  EXPECT_EQ(second.at(0).at(0).toInt(), 9);
}

// Uses the flat interface directly, because there the caller owns the strings and structures. The
// builder has to copy what it needs before it returns.
TEST(MetaObject, DefinitionsMayBeFreedRightAfterCreation) {
  auto name = std::make_unique<std::string>("transientSlot");
  auto typeName = std::make_unique<std::string>("Transient");
  // The slot has no parameters, so its count is 0 and its parameter list null. In the create call
  // below, the null signal and property lists likewise mean that there are none.
  QbSlotDefinition slot{name->c_str(), static_cast<int32_t>(QMetaType::Void), 0, nullptr};
  const QbSlotDefinitions slotList{1, &slot};
  QbMetaObject* handle = qb_qmetaobject_create(qml::QObject::staticMetaObject().vptr(),
                                               typeName->c_str(), nullptr, &slotList, nullptr);
  // The text is overwritten before it is freed, because freed memory often still holds its old
  // content. A name kept by pointer would then read as a row of x and fail the checks.
  std::memset(name->data(), 'x', name->size());
  std::memset(typeName->data(), 'x', typeName->size());
  name.reset();
  typeName.reset();
  Recorder recorder;
  QbObject* object = qb_qobject_create(&recorder, handle, &Recorder::callback);
  const QMetaObject* mo = reinterpret_cast<QObject*>(object)->metaObject();
  EXPECT_STREQ(mo->className(), "Transient");
  EXPECT_GE(mo->indexOfMethod("transientSlot()"), 0);
  qb_qobject_delete(object);
  qb_qmetaobject_delete(handle);
}

// Releasing the handle gives up only the caller's share. An object made from the meta-object keeps
// it alive, so it can still name its class and serve its properties.
TEST(MetaObject, MetaObjectOutlivesItsHandleWhileObjectsUseIt) {
  auto meta = std::make_unique<qml::QMetaObject>(
      qml::QObject::staticMetaObject(), "Kept", std::vector<qml::SignalDefinition>{},
      std::vector<qml::SlotDefinition>{{"value", QMetaType::QString, {}}},
      std::vector<qml::PropertyDefinition>{{"value", QMetaType::QString, "value", "", ""}});
  Recorder recorder;
  QbObject* object = qb_qobject_create(&recorder, meta->vptr(), &Recorder::callback);
  // Released while the object exists, the opposite order to the test above, which deletes the
  // object first.
  meta->dispose();
  EXPECT_TRUE(meta->isNil());
  meta->dispose();  // a second release does nothing
  meta.reset();
  EXPECT_STREQ(reinterpret_cast<QObject*>(object)->metaObject()->className(), "Kept");
  EXPECT_EQ(reinterpret_cast<QObject*>(object)->property("value").toString(), "v");
  qb_qobject_delete(object);
}

// Each call hands the caller a new handle to release, even for the same base class. Equal handles
// would make the two releases below hit the same one.
TEST(MetaObject, EveryBaseMetaObjectCallBuildsANewOne) {
  struct Case {
    QbMetaObject* (*make)();
    const char* className;
    const QMetaObject* qtBase;
  };
  const Case cases[] = {
      {&qb_qobject_qmetaobject, "QbQObject", &QObject::staticMetaObject},
      {&qb_qabstractlistmodel_qmetaobject, "QbQAbstractListModel",
       &QAbstractListModel::staticMetaObject},
      {&qb_qabstracttablemodel_qmetaobject, "QbQAbstractTableModel",
       &QAbstractTableModel::staticMetaObject},
      {&qb_qabstractitemmodel_qmetaobject, "QbQAbstractItemModel",
       &QAbstractItemModel::staticMetaObject},
  };
  for (const auto& c : cases) {
    QbMetaObject* a = c.make();
    QbMetaObject* b = c.make();
    EXPECT_NE(a, b);
    // A type built on the base shows the base's name and Qt parent.
    const qml::QMetaObject baseA(a);
    const qml::QMetaObject type(baseA, "OnTop", {}, {}, {});
    Recorder recorder;
    const Instance instance(type, &recorder);
    const QMetaObject* mo = instance.qt()->metaObject()->superClass();
    EXPECT_STREQ(mo->className(), c.className);
    EXPECT_EQ(mo->superClass(), c.qtBase);
    qb_qmetaobject_delete(b);
  }
  // Deleting a null handle is allowed and does nothing.
  qb_qmetaobject_delete(nullptr);
}

// objectName and deleteLater belong to QObject itself, so Qt's side must handle them alone: the
// callback is never reached, not even while the object is destroyed.
TEST(MetaObject, InheritedMembersWorkWithoutTheLogic) {
  const qml::QMetaObject meta(qml::QObject::staticMetaObject(), "Plain", {}, {}, {});
  Recorder recorder;
  // Created without Instance because the object deletes itself through deleteLater; Instance's
  // destructor would delete it a second time.
  QbObject* object = qb_qobject_create(&recorder, meta.vptr(), &Recorder::callback);
  QPointer<QObject> qt(reinterpret_cast<QObject*>(object));
  qt->setObjectName("named");
  EXPECT_EQ(qt->property("objectName").toString(), "named");
  QMetaObject::invokeMethod(qt, "deleteLater");
  // deleteLater takes effect only once events run, so the test waits for the QPointer to turn null
  // instead of checking at once.
  EXPECT_TRUE(waitUntil([&] { return qt.isNull(); }));
  EXPECT_TRUE(recorder.calls.empty());
}

// A type's meta-object is made at its first use, whichever use that is:
// each case starts on a new type (and a new superclass) and must see the
// whole type, its inherited members included.
TEST(MetaObject, TheFirstUseOfATypeSeesTheWholeType) {
  // The ways in which a type can be touched first. Each takes its own path into the bridge, so
  // each has to trigger the building of the type by itself.
  enum class First { Emit, ReadProperty, WriteProperty, InvokeSlot, QtMetaObject, OtherThreads };
  for (const First first : {First::Emit, First::ReadProperty, First::WriteProperty,
                            First::InvokeSlot, First::QtMetaObject, First::OtherThreads}) {
    SCOPED_TRACE(static_cast<int>(first));
    // Both types are built inside the loop. Made once outside, they would already be complete
    // after the first case and the later cases would test nothing.
    const qml::QMetaObject base(qml::QObject::staticMetaObject(), "LazyBase",
                                {{"inheritedPing", {}}}, {{"value", QMetaType::QString, {}}}, {});
    const qml::QMetaObject meta(
        base, "Lazy", {{"valueChanged", {{"n", QMetaType::Int}}}},
        {{"value", QMetaType::QString, {}},
         {"setValue", QMetaType::Void, {{"v", QMetaType::QString}}}},
        {{"value", QMetaType::QString, "value", "setValue", "valueChanged"}});
    Recorder recorder;
    const Instance instance(meta, &recorder);
    QObject* qt = instance.qt();
    // The captures start before the first use, so that a warning given during it is seen. One
    // collects Qt's messages, the other is checked for the bridge's log.
    const QtMessageCapture messages;
    const LogCapture log;
    switch (first) {
      case First::Emit: {
        // Through the bridge's own name table, not Qt's meta-object.
        QbVariant* argument = qb_qvariant_create_longlong(4);
        qb_qobject_signal_emit(instance.handle, "valueChanged", 1, &argument);
        qb_qvariant_delete(argument);
        break;
      }
      case First::ReadProperty:
        EXPECT_EQ(qt->property("value").toString(), "v");
        break;
      case First::WriteProperty:
        EXPECT_TRUE(qt->setProperty("value", "w"));
        break;
      case First::InvokeSlot:
        EXPECT_TRUE(QMetaObject::invokeMethod(qt, "setValue", Q_ARG(QString, "w")));
        break;
      case First::QtMetaObject:
        EXPECT_STREQ(qt->metaObject()->className(), "Lazy");
        break;
      case First::OtherThreads: {
        // The vector has its full size before the threads start, so each thread writes an element
        // of its own and no reference moves. All must get the same pointer: two threads racing to
        // build the type may not end up with two meta-objects.
        std::vector<const QMetaObject*> seen(4, nullptr);
        std::vector<std::thread> threads;
        for (auto& slot : seen) threads.emplace_back([&slot, qt] { slot = qt->metaObject(); });
        for (auto& t : threads) t.join();
        for (const QMetaObject* mo : seen) EXPECT_EQ(mo, qt->metaObject());
        break;
      }
    }
    // A use that missed the type (a signal not found, say) is warned about.
    EXPECT_TRUE(messages.all().isEmpty()) << messages.all().toStdString();
    EXPECT_FALSE(log.contains("signal emitted"));
    const QMetaObject* mo = qt->metaObject();
    EXPECT_STREQ(mo->className(), "Lazy");
    EXPECT_STREQ(mo->superClass()->className(), "LazyBase");
    EXPECT_GE(mo->indexOfSignal("valueChanged(int)"), 0);
    EXPECT_GE(mo->indexOfSignal("inheritedPing()"), 0);
    const QMetaProperty property = mo->property(mo->indexOfProperty("value"));
    ASSERT_TRUE(property.isValid());
    EXPECT_TRUE(property.isWritable());
    EXPECT_EQ(property.notifySignal().methodSignature(), "valueChanged(int)");
    // Every path works after whichever came first.
    QSignalSpy changed(qt, SIGNAL(valueChanged(int)));
    // The spies are attached after the first use, so the emit of 4 in the Emit case is not counted
    // and exactly one signal, carrying 7, is expected in every case.
    QSignalSpy inherited(qt, SIGNAL(inheritedPing()));
    QbVariant* argument = qb_qvariant_create_longlong(7);
    qb_qobject_signal_emit(instance.handle, "valueChanged", 1, &argument);
    qb_qvariant_delete(argument);
    qb_qobject_signal_emit(instance.handle, "inheritedPing", 0, nullptr);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 7);
    EXPECT_EQ(inherited.count(), 1);
    // Drops what the first use recorded, which differs from case to case, so the list below holds
    // just this read and this write.
    recorder.calls.clear();
    EXPECT_EQ(qt->property("value").toString(), "v");
    EXPECT_TRUE(qt->setProperty("value", "x"));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"value/1", "setValue/2"}));
  }
}

}  // namespace
}  // namespace velkor::test
