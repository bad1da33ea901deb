// Bridged types registered with QML: instances created by QML files route to
// the logic, re-emit its signals and go with their QML instance; each kind
// of type has a fixed pool of 36 slots.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <map>
#include <memory>

#include "handles.h"
#include "process_helpers.h"
#include "qml_fixture.h"
#include "qml_register_type.h"
#include "sample_model.h"
#include "sample_types.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

// The logic side of registered types: the objects QML made, by address.
template <class T>
struct Registry {
  // One map for each T, shared by all tests of the process. Its shared_ptr is what keeps a logic
  // object alive while QML uses it, and the key is the same raw address that create hands out, so
  // destroy can find the entry again.
  static std::map<void*, std::shared_ptr<T>>& live() {
    static std::map<void*, std::shared_ptr<T>> objects;
    return objects;
  }
  // Runs up over the whole process and is never reset, so a test that follows other deletions of
  // the same T compares with a count taken beforehand.
  static int& deletes() {
    static int count = 0;
    return count;
  }
  // Called when QML instantiates the type. Both out pointers have to be filled while `object`
  // still owns the instance, since the last line gives that ownership to the registry.
  static void create(int32_t, QbObject*, void** logicObject, QbObject** bridgedObject) {
    auto object = qml::makeBridged<T>();
    *logicObject = object.get();
    *bridgedObject = object->vptr();
    // std::move is only a cast, so object.get() still yields the address for the key; `object` is
    // emptied when the assignment itself runs.
    live()[object.get()] = std::move(object);
  }
  // Drops the registry's reference only: a test still holding a pointer from only() would keep the
  // logic object alive. The count rises even if the address was not in the map.
  static void destroy(int32_t, void* logicObject) {
    live().erase(logicObject);
    ++deletes();
  }
  // Null for none as well as for several, so a non-null answer also proves that exactly one
  // instance is alive.
  static std::shared_ptr<T> only() { return live().size() == 1 ? live().begin()->second : nullptr; }
};

// Module name and version must match the `import Velkor.Test 1.0` in the QML texts below. The
// record holds `qmlName` as a bare pointer, so the text must outlive the record's use.
template <class T>
QmlRegisterType recordFor(const char* qmlName, const QbMetaObject* metaObject) {
  return QmlRegisterType{
      1, 0, "Velkor.Test", qmlName, metaObject, &Registry<T>::create, &Registry<T>::destroy};
}

const QbMetaObject* viewMeta() { return SampleView::bridgedType().metaObject().vptr(); }
const QbMetaObject* fruitMeta() { return FruitModel::bridgedType().metaObject().vptr(); }

// The caller owns the returned root and must delete it before the engine. On QML errors the root
// is null and `errors` says why; it is read here because the component ends with this function.
QObject* createFrom(QQmlEngine& engine, const QByteArray& qml, QString& errors) {
  QQmlComponent component(&engine);
  component.setData(qml, QUrl(QStringLiteral("qrc:/registered.qml")));
  QObject* root = component.create();
  errors = component.errorString();
  return root;
}

TEST(QmlRegistration, QmlCreatedObjectRoutesToTheLogicAndGoesWithItsInstance) {
  using Views = Registry<SampleView>;
  const QmlRegisterType record = recordFor<SampleView>("SampleView", viewMeta());
  ASSERT_GE(qb_qdeclarative_qmlregistertype(&record), 0);
  {
    QQmlEngine engine;
    QString errors;
    // Declared after the engine, so the root is deleted first at the closing brace. The handler
    // `onPinged` uses the signal's own parameter names, `text` and `times`.
    std::unique_ptr<QObject> root(createFrom(engine, R"(
import QtQml 2.15
import Velkor.Test 1.0
QtObject {
  id: root
  property string heard: ""
  property QtObject view: SampleView {
    name: "from qml"
    onPinged: root.heard = text + ":" + times
  }
  property string boundName: view.name
  function describe() { return view.describe("t", true, 3, 1.5, "v") }
}
)",
                                             errors));
    ASSERT_NE(root, nullptr) << errors.toStdString();
    // A second owner next to the registry. As the latest local it is released before the root
    // goes, which leaves the registry's reference as the last one when destroy runs.
    const auto view = Views::only();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), "from qml");  // the property write reached the logic
    EXPECT_EQ(root->property("boundName").toString(), "from qml");

    // No event loop runs between emitting and checking, so the signal has to reach the QML handler
    // synchronously: "hey" and 2 become "hey:2".
    view->emitSignal("pinged", {qml::QVariant("hey"), qml::QVariant(2)});
    EXPECT_EQ(root->property("heard").toString(), "hey:2");
    view->setName("changed");  // the notify signal reaches bindings on the instance
    EXPECT_EQ(root->property("boundName").toString(), "changed");

    QVariant described;
    QMetaObject::invokeMethod(root.get(), "describe", Q_RETURN_ARG(QVariant, described));
    EXPECT_EQ(described.toString(), "t|true|3|1.500000|v");
  }
  // An empty map shows that destroy got the address create had handed out; the count shows that it
  // ran once.
  EXPECT_TRUE(Views::live().empty());
  EXPECT_EQ(Views::deletes(), 1);
}

TEST(QmlRegistration, QmlCreatedModelAnswersThroughTheLogicAndRelaysItsChanges) {
  using Fruits = Registry<FruitModel>;
  const QmlRegisterType record = recordFor<FruitModel>("FruitModel", fruitMeta());
  ASSERT_GE(qb_qdeclarative_qmlregistertype(&record), 0);
  QQmlEngine engine;
  QString errors;
  std::unique_ptr<QObject> root(createFrom(engine, R"(
import QtQml 2.15
import Velkor.Test 1.0
QtObject {
  property QtObject fruits: FruitModel {}
  property int count: fruits.count
  property Instantiator rows: Instantiator {
    model: fruits
    delegate: QtObject { property string label: name + "=" + price }
  }
}
)",
                                           errors));
  ASSERT_NE(root, nullptr) << errors.toStdString();
  const auto fruits = Fruits::only();
  ASSERT_NE(fruits, nullptr);
  // The cast succeeds only if QML really made an item model for this record and not a plain
  // object.
  auto* model = qobject_cast<QAbstractItemModel*>(root->property("fruits").value<QObject*>());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->roleNames().value(FruitModel::Name), "name");
  EXPECT_EQ(model->rowCount(), 0);

  // Two appends must give two rowsInserted signals, so neither a reset nor a merged insertion
  // would pass.
  QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
  fruits->append({"apple", 3, true});
  fruits->append({"cherry", 5, false});
  EXPECT_EQ(inserted.count(), 2);
  EXPECT_EQ(model->rowCount(), 2);
  EXPECT_EQ(model->data(model->index(1, 0), FruitModel::Name).toString(), "cherry");
  EXPECT_EQ(root->property("count").toInt(), 2);
  auto* rows = root->property("rows").value<QObject*>();
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->property("count").toInt(), 2);

  // The Instantiator keeps its existing delegate, so the label changes to "apricot=3" only if the
  // model announces the change for that row.
  fruits->rename(0, "apricot");
  QObject* first = nullptr;
  QMetaObject::invokeMethod(rows, "objectAt", Q_RETURN_ARG(QObject*, first), Q_ARG(int, 0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->property("label").toString(), "apricot=3");

  fruits->removeAt(0);
  EXPECT_EQ(model->rowCount(), 1);
  EXPECT_EQ(rows->property("count").toInt(), 1);
}

TEST(QmlRegistration, SingletonIsOneSharedInstanceOwnedByTheEngine) {
  using Views = Registry<SampleView>;
  const QmlRegisterType record = recordFor<SampleView>("SharedView", viewMeta());
  ASSERT_GE(qb_qdeclarative_qmlregistersingletontype(&record), 0);
  // Other tests may already have deleted SampleViews, hence the comparison with this count.
  const int deletesBefore = Views::deletes();
  {
    QQmlEngine engine;
    QString errors;
    // No SharedView is declared in this text: the engine makes the instance when the binding of
    // `a` first reads it.
    std::unique_ptr<QObject> root(createFrom(engine, R"(
import QtQml 2.15
import Velkor.Test 1.0
QtObject {
  property string a: SharedView.name
  function rename(v) { SharedView.name = v }
}
)",
                                             errors));
    ASSERT_NE(root, nullptr) << errors.toStdString();
    EXPECT_EQ(root->property("a").toString(), "initial");
    QMetaObject::invokeMethod(root.get(), "rename", Q_ARG(QVariant, QVariant("shared")));
    ASSERT_NE(Views::only(), nullptr);
    EXPECT_EQ(Views::only()->name(), "shared");
    EXPECT_EQ(root->property("a").toString(), "shared");
  }
  // The singleton belongs to the engine, not to the root, so this can be checked only after the
  // block has ended the engine.
  EXPECT_EQ(Views::deletes(), deletesBefore + 1);
  EXPECT_TRUE(Views::live().empty());
}

TEST(QmlRegistration, UnusableRecordsRegisterNothing) {
  EXPECT_EQ(qb_qdeclarative_qmlregistertype(nullptr), -1);
  // The callbacks are null too, but the pool test below registers records without callbacks
  // successfully; the missing meta object is what decides here.
  QmlRegisterType noMeta{1, 0, "Velkor.Test", "Nothing", nullptr, nullptr, nullptr};
  EXPECT_EQ(qb_qdeclarative_qmlregistertype(&noMeta), -1);
  EXPECT_EQ(qb_qdeclarative_qmlregistersingletontype(&noMeta), -1);
}

TEST(QmlRegistration, ModelsAreToldApartByTheirSuperclassChain) {
  qml::QMetaObject derived(FruitModel::bridgedType().metaObject(), "RipeFruitModel", {}, {}, {});
  // Two steps below FruitModel, so looking only at the direct superclass would not recognise it as
  // a model.
  qml::QMetaObject derivedAgain(derived, "CheapRipeFruitModel", {}, {}, {});
  const struct {
    const qml::QMetaObject& meta;
    bool model;
  } cases[] = {
      {qml::QObject::staticMetaObject(), false},
      {SampleView::bridgedType().metaObject(), false},
      {qml::QAbstractListModel::staticMetaObject(), true},
      {FruitModel::bridgedType().metaObject(), true},
      {derivedAgain, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QB::isQAbstractItemModel(c.meta.vptr()->metaObject->metaObject()), c.model);
  }
}

// The pools are process-wide, so these run in a child of their own.
void eachKindHasItsOwnPoolOfThirtySixSlotsChild() {
  // The model kind registers a type two levels below FruitModel. The object pool is already full
  // by then, so a model mistaken for an object would be refused at its first registration.
  qml::QMetaObject deepModel(FruitModel::bridgedType().metaObject(), "DeepModel", {}, {}, {});
  qml::QMetaObject deeperModel(deepModel, "DeeperModel", {}, {}, {});
  const struct {
    const char* kind;
    const QbMetaObject* meta;
    bool singleton;
  } kinds[] = {
      {"object", viewMeta(), false},
      {"model", deeperModel.vptr(), false},
      {"singleton object", viewMeta(), true},
      {"singleton model", fruitMeta(), true},
  };
  // Counts on across the kinds, Type0 to Type151, so a refusal can't come from a name used twice.
  int name = 0;
  for (const auto& kind : kinds) {
    for (int i = 0; i < 38; ++i) {
      const QByteArray qmlName = "Type" + QByteArray::number(name++);
      const QmlRegisterType record{1,         0,       "Velkor.Pool", qmlName.constData(),
                                   kind.meta, nullptr, nullptr};
      const int id = kind.singleton ? qb_qdeclarative_qmlregistersingletontype(&record)
                                    : qb_qdeclarative_qmlregistertype(&record);
      // Registrations 0 to 35 fill the pool; 36 and 37 must both be refused, so a refusal frees no
      // slot either.
      childCheck(i < 36 ? id >= 0 : id == -1,
                 std::string(kind.kind) + " registration " + std::to_string(i));
    }
  }
  // The model-only entry points draw on the same slots: with the model pools
  // used up they find none left, rather than overwriting a registered type.
  QB::QmlRegisterType extra;
  extra.uri = "Velkor.Pool";
  extra.qml = "ExtraModel";
  extra.staticMetaObject = fruitMeta()->metaObject;
  childCheck(QB::DQAIMW::qbQmlRegisterType(extra) == -1, "model-only registration");
  childCheck(QB::DQAIMW::qbQmlRegisterSingletonType(extra) == -1, "model-only singleton");
  // EXPECT_EXIT wants exit code 0, and a child that merely returned from this function would fail
  // the test.
  childDone();
}

TEST(QmlRegistrationExitTest, EachKindHasItsOwnPoolOfThirtySixSlots) {
  // The "threadsafe" style set in main starts the program anew for the child, so this process
  // keeps its own pools unused. The empty pattern accepts whatever the child prints.
  EXPECT_EXIT(eachKindHasItsOwnPoolOfThirtySixSlotsChild(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velkor::test
