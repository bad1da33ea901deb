// Slots bound to the view's delegate: QML's call reaches the module's
// override with the table's parameter names, and the signature is the
// member's, as it would be for a view member.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QObject>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "qml_bridge/logic.h"
#include "qml_fixture.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

// A module's access interface: the base refuses, as the real ones do.
class NotesInterface {
 public:
  virtual ~NotesInterface() = default;
  // The priority is 64 bits wide here, but the slot made from this member takes a Qt int, as the
  // signature test below expects.
  virtual void addNote(const std::string& /*title*/, std::int64_t /*priority*/) {
    throw std::logic_error("not implemented");
  }
  [[nodiscard]] virtual bool hasNote(const std::string& /*title*/) const {
    throw std::logic_error("not implemented");
  }
  [[nodiscard]] virtual std::string lastTitle() { throw std::logic_error("not implemented"); }
};

// Records each added note as title, "@" and priority, so one string comparison checks both
// arguments.
class NotesModule final : public NotesInterface {
 public:
  void addNote(const std::string& title, std::int64_t priority) override {
    calls.push_back(title + "@" + std::to_string(priority));
  }
  [[nodiscard]] bool hasNote(const std::string& title) const override {
    for (const auto& call : calls) {
      // Searching backwards from position 0 tests just the start of the entry. The added "@"
      // demands the whole title: "gro" does not match "groceries@3", because the entry does not
      // start with "gro@".
      if (call.rfind(title + "@", 0) == 0) return true;
    }
    return false;
  }
  [[nodiscard]] std::string lastTitle() override {
    return calls.empty() ? std::string() : calls.back();
  }
  std::vector<std::string> calls;
};

class NotesView : public qml::Bridged<NotesView> {
 public:
  static const qml::BridgedType<NotesView>& bridgedType() {
    using B = qml::BridgedType<NotesView>;
    // Built once, at the first call, and shared by all views. Slots given as NotesInterface
    // members run on the delegate, while count runs on the view itself. The property "last" names
    // the slot "last" as its reader, so reading view.last in QML ends in lastTitle().
    static const B type{
        "NotesView",
        qml::QObject::staticMetaObject(),
        {},
        {B::slot("addNote", &NotesInterface::addNote, {"title", "priority"}),
         B::slot("hasNote", &NotesInterface::hasNote, {"title"}),
         B::slot("last", &NotesInterface::lastTitle), B::slot("count", &NotesView::count)},
        {B::property("last", qml::QMetaType::QString, "last")}};
    return type;
  }

  // The view keeps a reference and does not own the module, so the module must outlive it. The
  // tests declare the module first, which destroys it last.
  explicit NotesView(NotesInterface& delegate) : delegate_(delegate) {}
  // Bound slots need a NotesInterface object to run on, and this accessor supplies it; the tests
  // never call it themselves.
  [[nodiscard]] NotesInterface& delegate() const { return delegate_; }
  // A slot of the view's own still sits beside the bound ones.
  [[nodiscard]] int count() const { return 7; }

 private:
  NotesInterface& delegate_;
};

// The name "view" must match the context object set by the test. The function add takes one list
// and unpacks it, so a single value from the harness carries both arguments.
constexpr char kQml[] = R"(
import QtQml 2.15
QtObject {
  function add(args) { view.addNote(args[0], args[1]) }
  function has(title) { return view.hasNote(title) }
  function last() { return view.last }
  function count() { return view.count() }
}
)";

TEST(DelegateSlot, QmlCallsReachTheModulesOverrides) {
  NotesModule module;
  auto view = qml::makeBridged<NotesView>(module);
  QmlHarness harness;
  harness.setContextObject("view", view->vptr());
  QObject* root = harness.create(kQml);
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();

  // The list becomes view.addNote("groceries", 3), and the override stores "groceries@3".
  harness.evaluate(root, "add", QVariantList{"groceries", 3});
  EXPECT_EQ(module.calls, std::vector<std::string>{"groceries@3"});
  EXPECT_TRUE(harness.evaluate(root, "has", "groceries").toBool());
  EXPECT_FALSE(harness.evaluate(root, "has", "taxes").toBool());
  EXPECT_EQ(harness.evaluate(root, "last").toString(), "groceries@3");
  EXPECT_EQ(harness.evaluate(root, "count").toInt(), 7);
}

TEST(DelegateSlot, SignatureAndParameterNamesAreTheMembers) {
  NotesModule module;
  auto view = qml::makeBridged<NotesView>(module);
  const QMetaObject* meta = reinterpret_cast<QObject*>(view->vptr())->metaObject();
  struct Case {
    const char* signature;
    const char* returnType;
    QList<QByteArray> names;
  };
  // The names come from the slot table, not from C++: lastTitle appears as "last". std::string
  // shows as QString and std::int64_t as int.
  const Case cases[] = {
      {"addNote(QString,int)", "void", {"title", "priority"}},
      {"hasNote(QString)", "bool", {"title"}},
      {"last()", "QString", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signature);
    // The lookup needs the exact signature and answers -1 otherwise, so it already checks the
    // slot's name and parameter types. Return type and parameter names are no part of it and are
    // compared separately.
    const int index = meta->indexOfSlot(c.signature);
    ASSERT_GE(index, 0);
    const QMetaMethod method = meta->method(index);
    EXPECT_STREQ(method.typeName(), c.returnType);
    EXPECT_EQ(method.parameterNames(), c.names);
  }
}

}  // namespace
}  // namespace velkor::test
