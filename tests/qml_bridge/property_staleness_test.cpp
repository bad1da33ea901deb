// The Qt side keeps the last value a property answered until the property's
// notify signal is emitted. These cases hold the contract that makes that
// safe: a change the logic announces is seen by the very next read, on the
// object that announced it and on no other.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qml_bridge/logic.h"
#include "qml_bridge/logic/forget_read_values.h"
#include "qml_fixture.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

class StaleProbe : public qml::Bridged<StaleProbe> {
 public:
  static constexpr std::string_view kTextChanged = "textChanged";
  static constexpr std::string_view kNumbersChanged = "numbersChanged";
  static constexpr std::string_view kFlagChanged = "flagChanged";
  static constexpr std::string_view kTicksChanged = "ticksChanged";

  static const qml::BridgedType<StaleProbe>& bridgedType() {
    using B = qml::BridgedType<StaleProbe>;
    using qml::QMetaType;
    static const B type{
        "StaleProbe",
        qml::QObject::staticMetaObject(),
        {B::signal(kTextChanged), B::signal(kNumbersChanged), B::signal(kFlagChanged),
         B::signal(kTicksChanged)},
        {B::slot("text", &StaleProbe::text), B::slot("setText", &StaleProbe::setText),
         B::slot("count", &StaleProbe::count), B::slot("ratio", &StaleProbe::ratio),
         B::slot("flag", &StaleProbe::flag), B::slot("ticks", &StaleProbe::ticks),
         B::slot("fixed", &StaleProbe::fixed), B::slot("any", &StaleProbe::any)},
        {B::property("text", QMetaType::QString, "text", "setText", kTextChanged),
         // Two properties announced by one signal.
         B::property("count", QMetaType::Int, "count", "", kNumbersChanged),
         B::property("ratio", QMetaType::Double, "ratio", "", kNumbersChanged),
         B::property("flag", QMetaType::Bool, "flag", "", kFlagChanged),
         B::property("ticks", QMetaType::Int, "ticks", "", kTicksChanged),
         B::property("any", QMetaType::QVariant, "any", "", kTextChanged),
         B::property("fixed", QMetaType::QString, "fixed")}};
    return type;
  }

  [[nodiscard]] std::string text() const {
    ++textReads;
    return text_;
  }
  void setText(const std::string& value) { text_ = value; }  // the caller announces
  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] double ratio() const { return ratio_; }
  [[nodiscard]] bool flag() const { return flag_; }
  [[nodiscard]] qml::QVariant any() const { return qml::QVariant(text_); }
  // Changes and announces itself on every read, as a lazily refreshed value
  // can: the next read must ask again.
  [[nodiscard]] int ticks() {
    ++ticks_;
    emitSignal(kTicksChanged);
    return ticks_;
  }
  // Every name the Qt side hands over, known or not.
  void onSlotCalled(std::string_view slotName, std::span<qml::QVariant> arguments) override {
    called.emplace_back(slotName);
    Bridged::onSlotCalled(slotName, arguments);
  }
  // Declared constant, yet the logic changes it: never kept.
  [[nodiscard]] std::string fixed() const { return fixed_; }

  std::string text_ = "same";
  int count_ = 1;
  double ratio_ = 0.5;
  bool flag_ = false;
  int ticks_ = 0;
  std::string fixed_ = "first";
  mutable int textReads = 0;
  std::vector<std::string> called;
};

constexpr char kReader[] = R"(
import QtQml 2.15
QtObject {
  function read(target) { return target[name] }
  property string name: "text"
}
)";

class PropertyStaleness : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kObjects; ++i) probes.push_back(qml::makeBridged<StaleProbe>());
    reader = harness.create(kReader);
    ASSERT_NE(reader, nullptr) << harness.lastErrors.toStdString();
  }

  // The property as QML reads it.
  QVariant read(int object, const char* property) {
    reader->setProperty("name", QString::fromUtf8(property));
    return harness.evaluate(reader, "read",
                            QVariant::fromValue(reinterpret_cast<QObject*>(
                                probes[static_cast<std::size_t>(object)]->vptr())));
  }

  void readAll(const char* property) {
    for (int i = 0; i < kObjects; ++i) read(i, property);
  }

  static constexpr int kObjects = 50;
  std::vector<std::shared_ptr<StaleProbe>> probes;  // outlive the engine's bindings
  QmlHarness harness;
  QObject* reader = nullptr;
};

struct AnnouncedChange {
  const char* name;
  const char* property;
  void (*change)(StaleProbe&);  // writes and announces
  QVariant expected;
};

TEST_F(PropertyStaleness, AnnouncedChangeIsSeenByTheNextReadOnThatObjectOnly) {
  const AnnouncedChange cases[] = {
      {"text", "text",
       [](StaleProbe& p) {
         p.text_ = "other";
         p.emitSignal(StaleProbe::kTextChanged);
       },
       QString("other")},
      {"text to empty", "text",
       [](StaleProbe& p) {
         p.text_.clear();
         p.emitSignal(StaleProbe::kTextChanged);
       },
       QString("")},
      {"non-ASCII text", "text",
       [](StaleProbe& p) {
         p.text_ = "gr\xC3\xBC\xC3\x9F";
         p.emitSignal(StaleProbe::kTextChanged);
       },
       QString::fromUtf8("gr\xC3\xBC\xC3\x9F")},
      {"variant property on the text's signal", "any",
       [](StaleProbe& p) {
         p.text_ = "via variant";
         p.emitSignal(StaleProbe::kTextChanged);
       },
       QString("via variant")},
      {"integer", "count",
       [](StaleProbe& p) {
         p.count_ = 7;
         p.emitSignal(StaleProbe::kNumbersChanged);
       },
       7},
      {"second property of a shared signal", "ratio",
       [](StaleProbe& p) {
         p.ratio_ = 2.25;
         p.emitSignal(StaleProbe::kNumbersChanged);
       },
       2.25},
      {"flag", "flag",
       [](StaleProbe& p) {
         p.flag_ = true;
         p.emitSignal(StaleProbe::kFlagChanged);
       },
       true},
  };
  constexpr int kChanged = 17;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& probe : probes) probe = qml::makeBridged<StaleProbe>();
    const QVariant before = read(0, c.property);
    readAll(c.property);  // every object now holds the same value
    c.change(*probes[kChanged]);
    for (int i = 0; i < kObjects; ++i) {
      const QVariant seen = read(i, c.property);
      if (i == kChanged) {
        EXPECT_EQ(seen, c.expected) << "object " << i;
      } else {
        EXPECT_EQ(seen, before) << "object " << i;
      }
    }
  }
}

TEST_F(PropertyStaleness, UnchangedValueIsNotAskedForAgainUntilAnnounced) {
  StaleProbe& probe = *probes[0];
  read(0, "text");
  const int asked = probe.textReads;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(read(0, "text").toString(), "same");
  EXPECT_EQ(probe.textReads, asked);
  probe.emitSignal(StaleProbe::kTextChanged);
  read(0, "text");
  EXPECT_EQ(probe.textReads, asked + 1);
}

TEST_F(PropertyStaleness, BindingReevaluatedByTheNotifySeesTheNewValue) {
  harness.setContextObject("probe", probes[3]->vptr());
  QObject* bound = harness.create(R"(
import QtQml 2.15
QtObject { property string shown: probe.text; property int shownCount: probe.count }
)");
  ASSERT_NE(bound, nullptr) << harness.lastErrors.toStdString();
  EXPECT_EQ(bound->property("shown").toString(), "same");
  probes[3]->text_ = "renamed";
  probes[3]->emitSignal(StaleProbe::kTextChanged);
  EXPECT_EQ(bound->property("shown").toString(), "renamed");
  probes[3]->count_ = 42;
  probes[3]->emitSignal(StaleProbe::kNumbersChanged);
  EXPECT_EQ(bound->property("shownCount").toInt(), 42);
}

TEST_F(PropertyStaleness, ValueAnnouncedWhileItIsReadIsAskedForAgain) {
  EXPECT_EQ(read(0, "ticks").toInt(), 1);
  EXPECT_EQ(read(0, "ticks").toInt(), 2);
  EXPECT_EQ(read(0, "ticks").toInt(), 3);
}

TEST_F(PropertyStaleness, PropertyWithoutNotifySignalIsAlwaysAskedFor) {
  EXPECT_EQ(read(0, "fixed").toString(), "first");
  probes[0]->fixed_ = "second";
  EXPECT_EQ(read(0, "fixed").toString(), "second");
}

// A write from QML is seen by the next read. A signal QML calls like a
// function goes to the logic by its name, as a slot call, and is not
// emitted: only the logic announces its changes.
TEST_F(PropertyStaleness, WritesFromQmlAreSeenAndASignalCalledFromQmlReachesTheLogic) {
  harness.setContextObject("probe", probes[0]->vptr());
  QObject* writer = harness.create(R"(
import QtQml 2.15
QtObject {
  function write(v) { probe.text = v; return probe.text }
  function announce() { probe.textChanged(); return probe.text }
}
)");
  ASSERT_NE(writer, nullptr) << harness.lastErrors.toStdString();
  EXPECT_EQ(read(0, "text").toString(), "same");
  EXPECT_EQ(harness.evaluate(writer, "write", QString("written")).toString(), "written");
  probes[0]->text_ = "changed";
  QSignalSpy announced(reinterpret_cast<QObject*>(probes[0]->vptr()), SIGNAL(textChanged()));
  probes[0]->called.clear();
  EXPECT_EQ(harness.evaluate(writer, "announce").toString(), "written");
  EXPECT_EQ(announced.count(), 0);
  EXPECT_EQ(probes[0]->called, std::vector<std::string>{"textChanged"});
}

// A logic object whose value changed without its notify signal (announced
// elsewhere) makes its next reads ask again; other objects keep theirs.
TEST_F(PropertyStaleness, ForgottenValuesAreAskedForAgainOnThatObjectOnly) {
  readAll("text");
  for (auto& probe : probes) probe->text_ = "quietly changed";
  qml::forgetReadValues(*probes[5]);
  EXPECT_EQ(read(5, "text").toString(), "quietly changed");
  EXPECT_EQ(read(6, "text").toString(), "same");
  // Kept again after the fresh read.
  const int asked = probes[5]->textReads;
  read(5, "text");
  EXPECT_EQ(probes[5]->textReads, asked);
}

// An object whose values a service changes underneath it: every read asks,
// also after a read that would otherwise have been kept; others keep theirs.
TEST_F(PropertyStaleness, ObjectThatKeepsNoValuesIsAskedOnEveryRead) {
  readAll("text");
  readAll("count");
  qml::keepNoReadValues(*probes[4]);
  for (auto& probe : probes) {
    probe->text_ = "quietly changed";
    probe->count_ = 9;
  }
  EXPECT_EQ(read(4, "text").toString(), "quietly changed");
  EXPECT_EQ(read(4, "count").toInt(), 9);
  const int asked = probes[4]->textReads;
  probes[4]->text_ = "again";
  EXPECT_EQ(read(4, "text").toString(), "again");
  EXPECT_EQ(probes[4]->textReads, asked + 1);
  EXPECT_EQ(read(5, "text").toString(), "same");
  EXPECT_EQ(read(5, "count").toInt(), 1);
}

TEST_F(PropertyStaleness, ReadThroughQtPropertyFollowsTheSameRule) {
  auto* qt = reinterpret_cast<QObject*>(probes[0]->vptr());
  EXPECT_EQ(qt->property("text").toString(), "same");
  probes[0]->text_ = "next";
  probes[0]->emitSignal(StaleProbe::kTextChanged);
  EXPECT_EQ(qt->property("text").toString(), "next");
  EXPECT_EQ(read(0, "text").toString(), "next");
}

}  // namespace
}  // namespace velkor::test
