// Variants across the flat interface and the logic's QVariant: storage
// rules, Qt's conversions and ownership.
#include <gtest/gtest.h>

#include <QVariant>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "qml_bridge/logic.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

const QVariant& qtOf(const qml::QVariant& v) {
  return *reinterpret_cast<const QVariant*>(v.vptr());
}

TEST(Variant, LogicValuesAreStoredAsTheirWideTypes) {
  struct Case {
    qml::QVariant value;
    int qtType;
  };
  Case cases[] = {
      {qml::QVariant(), QMetaType::UnknownType},
      {qml::QVariant("text"), QMetaType::QString},
      {qml::QVariant(std::string()), QMetaType::QString},
      {qml::QVariant(true), QMetaType::Bool},
      {qml::QVariant(7), QMetaType::LongLong},
      {qml::QVariant(std::uint64_t{7}), QMetaType::LongLong},
      {qml::QVariant(0.5), QMetaType::Double},
  };
  for (const auto& c : cases) EXPECT_EQ(qtOf(c.value).userType(), c.qtType);
}

TEST(Variant, ReadsApplyQtConversions) {
  EXPECT_EQ(qml::QVariant("123").intVal(), 123);
  EXPECT_EQ(qml::QVariant("letters").intVal(), 0);
  EXPECT_EQ(qml::QVariant(42).stringVal(), "42");
  EXPECT_EQ(qml::QVariant(true).stringVal(), "true");
  EXPECT_EQ(qml::QVariant().stringVal(), "");
  EXPECT_EQ(qml::QVariant().intVal(), 0);
  EXPECT_FALSE(qml::QVariant().boolVal());
  EXPECT_EQ(qml::QVariant("héllo wörld").stringVal(), "héllo wörld");
}

TEST(Variant, UnsignedTopBitReadsBackAsTheMostNegativeInteger) {
  const qml::QVariant v(std::uint64_t{1} << 63);
  EXPECT_EQ(v.intVal(), std::numeric_limits<std::int64_t>::min());
}

TEST(Variant, FloatingPointKeepsDoublePrecision) {
  EXPECT_EQ(qml::QVariant(0.1).floatVal(), 0.1);
  qml::QVariant v;
  v.setFloatVal(1.0 / 3.0);
  EXPECT_EQ(v.floatVal(), 1.0 / 3.0);
  // The single-precision functions still exist on the flat interface.
  QbVariant* f = qb_qvariant_create_float(0.1f);
  EXPECT_EQ(qb_qvariant_toFloat(f), 0.1f);
  EXPECT_EQ(qb_qvariant_toDouble(f), static_cast<double>(0.1f));
  qb_qvariant_delete(f);
}

TEST(Variant, SettersReplaceValueAndType) {
  qml::QVariant v("start");
  v.setIntVal(5);
  EXPECT_EQ(qtOf(v).userType(), QMetaType::LongLong);
  v.setBoolVal(true);
  EXPECT_EQ(qtOf(v).userType(), QMetaType::Bool);
  v.setStringVal(std::string_view("abcdef").substr(1, 3));
  EXPECT_EQ(v.stringVal(), "bcd");
  v.clear();
  EXPECT_FALSE(v.isValid());
}

TEST(Variant, AssignCopiesValueAndType) {
  QbVariant* target = qb_qvariant_create_bool(true);
  QbVariant* source = qb_qvariant_create_string("text");
  qb_qvariant_assign(target, source);
  EXPECT_EQ(qb_qvariant_userType(target), QMetaType::QString);
  qb_qvariant_delete(source);
  char* text = qb_qvariant_toString(target);
  EXPECT_STREQ(text, "text");
  qb_chararray_delete(text);
  qb_qvariant_delete(target);
}

// Every kind of value into every kind of target: an equal, independent copy.
TEST(Variant, AssignGivesAnEqualIndependentCopy) {
  const std::vector<std::function<QbVariant*()>> values = {
      [] { return qb_qvariant_create(); },
      [] { return qb_qvariant_create_string("held text"); },
      [] { return qb_qvariant_create_string(""); },
      [] { return reinterpret_cast<QbVariant*>(new QVariant(QString())); },
      [] { return reinterpret_cast<QbVariant*>(new QVariant(QVariant::String)); },
      [] { return qb_qvariant_create_longlong(-5); },
      [] { return qb_qvariant_create_bool(true); },
      [] { return qb_qvariant_create_double(2.5); },
      [] { return qb_qvariant_create_int(7); },
  };
  for (std::size_t from = 0; from < values.size(); ++from) {
    for (std::size_t to = 0; to < values.size(); ++to) {
      SCOPED_TRACE("value " + std::to_string(from) + " into " + std::to_string(to));
      QbVariant* source = values[from]();
      QbVariant* target = values[to]();
      qb_qvariant_assign(target, source);
      const QVariant& copied = *reinterpret_cast<QVariant*>(target);
      const QVariant& original = *reinterpret_cast<QVariant*>(source);
      EXPECT_EQ(copied, original);
      EXPECT_EQ(copied.userType(), original.userType());
      EXPECT_EQ(copied.isNull(), original.isNull());
      const QVariant before = original;
      qb_qvariant_setStringN(source, "changed", 7);
      EXPECT_EQ(copied, before);
      qb_qvariant_delete(source);
      qb_qvariant_delete(target);
    }
  }
}

TEST(Variant, InvalidVariantStillAnswersAnOwnedEmptyText) {
  QbVariant* invalid = qb_qvariant_create();
  char* text = qb_qvariant_toString(invalid);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "");
  qb_chararray_delete(text);
  qb_qvariant_delete(invalid);
}

TEST(Variant, ListElementsAreIndependentCopies) {
  QbVariant* elements[] = {qb_qvariant_create_int(1), qb_qvariant_create_string("two"),
                           qb_qvariant_create_bool(true)};
  QbVariant* list = qb_qvariant_create_array(3, elements);
  for (auto* e : elements) qb_qvariant_delete(e);
  QbQVariantArray* array = qb_qvariant_toArray(list);
  qb_qvariant_delete(list);
  ASSERT_EQ(array->size, 3);
  EXPECT_EQ(qb_qvariant_toInt(array->data[0]), 1);
  char* two = qb_qvariant_toString(array->data[1]);
  EXPECT_STREQ(two, "two");
  qb_chararray_delete(two);
  EXPECT_TRUE(qb_qvariant_toBool(array->data[2]));
  qb_qvariantarray_delete(array);

  QbVariant* notAList = qb_qvariant_create_int(5);
  QbQVariantArray* empty = qb_qvariant_toArray(notAList);
  EXPECT_EQ(empty->size, 0);
  qb_qvariantarray_delete(empty);
  qb_qvariant_delete(notAList);
  qb_qvariantarray_delete(nullptr);
  qb_qvariant_delete(nullptr);
  qb_chararray_delete(nullptr);
}

TEST(Variant, ObjectPointersRoundTrip) {
  QObject object;
  auto* handle = reinterpret_cast<QbObject*>(&object);
  QbVariant* v = qb_qvariant_create_qobject(handle);
  EXPECT_EQ(qb_qvariant_userType(v), QMetaType::QObjectStar);
  EXPECT_EQ(qb_qvariant_toQObject(v), handle);
  qb_qvariant_setInt(v, 3);
  EXPECT_EQ(qb_qvariant_toQObject(v), nullptr);
  qb_qvariant_setQObject(v, handle);
  EXPECT_EQ(qb_qvariant_toQObject(v), handle);
  qb_qvariant_delete(v);
}

// An object written over any earlier value is what Qt's own variant of the
// pointer is, a null one too; a copy taken before keeps the old value.
TEST(Variant, AnObjectWrittenOverAnyValueIsQtsOwnVariantOfIt) {
  QObject object;
  const std::vector<std::function<QbVariant*()>> targets = {
      [] { return qb_qvariant_create(); },
      [] { return qb_qvariant_create_longlong(-7); },
      [] { return qb_qvariant_create_double(0.5); },
      [] { return qb_qvariant_create_string("an earlier text, longer than most"); },
      [] {
        QbVariant* elements[] = {qb_qvariant_create_int(1)};
        QbVariant* list = qb_qvariant_create_array(1, elements);
        qb_qvariant_delete(elements[0]);
        return list;
      },
  };
  for (QObject* written : {&object, static_cast<QObject*>(nullptr)}) {
    for (std::size_t t = 0; t < targets.size(); ++t) {
      SCOPED_TRACE("target " + std::to_string(t) + (written == nullptr ? ", null" : ""));
      QbVariant* v = targets[t]();
      const QVariant before = *reinterpret_cast<QVariant*>(v);
      qb_qvariant_setQObject(v, reinterpret_cast<QbObject*>(written));
      const QVariant& after = *reinterpret_cast<QVariant*>(v);
      const QVariant qts = QVariant::fromValue<QObject*>(written);
      EXPECT_EQ(after.userType(), QMetaType::QObjectStar);
      EXPECT_EQ(after.value<QObject*>(), written);
      EXPECT_EQ(after, qts);
      EXPECT_EQ(after.isNull(), qts.isNull());
      QbVariant* fresh = targets[t]();
      EXPECT_EQ(before, *reinterpret_cast<QVariant*>(fresh));
      qb_qvariant_delete(fresh);
      qb_qvariant_delete(v);
    }
  }
}

TEST(Variant, DisposeReleasesOnceAndViewsNeverRelease) {
  qml::QVariant owned("x");
  owned.dispose();
  EXPECT_TRUE(owned.isNil());
  owned.dispose();  // destructor follows: still released once (ASan watches)

  QbVariant* lent = qb_qvariant_create_string("lent");
  {
    qml::QVariant view = qml::QVariant::borrow(lent);
    view.setIntVal(9);                // writes through to the lent variant
    const qml::QVariant copy = view;  // a copy owns its own handle
    EXPECT_TRUE(copy.isOwner());
    EXPECT_NE(copy.vptr(), lent);
    qml::QVariant moved = std::move(view);  // leaving the view keeps a copy
    EXPECT_NE(moved.vptr(), lent);
  }
  EXPECT_EQ(qb_qvariant_toLongLong(lent), 9);
  qb_qvariant_delete(lent);
}

TEST(Variant, CopyFlagDecidesOwnership) {
  QbVariant* handle = qb_qvariant_create_string("mine");
  const qml::QVariant copied(handle, true);
  EXPECT_NE(copied.vptr(), handle);
  {
    const qml::QVariant adopted(handle, false);  // now owns `handle`
    EXPECT_EQ(adopted.vptr(), handle);
  }
  EXPECT_EQ(copied.stringVal(), "mine");

  QbVariant* handles[] = {qb_qvariant_create_int(1), qb_qvariant_create_int(2)};
  auto sequence = qml::toQVariantSequence(handles, 2, true);
  ASSERT_EQ(sequence.size(), 2u);
  EXPECT_EQ(sequence[1].intVal(), 2);
  for (auto* h : handles) qb_qvariant_delete(h);
  EXPECT_EQ(sequence[0].intVal(), 1);
}

TEST(Variant, AllocationFreeTextReadReportsTheNeededLength) {
  QbVariant* v = qb_qvariant_create_string("slotName");
  char small[4];
  EXPECT_EQ(qb_qvariant_toUtf8Buffer(v, small, sizeof small), 8);
  char big[16];
  EXPECT_EQ(qb_qvariant_toUtf8Buffer(v, big, sizeof big), 8);
  EXPECT_STREQ(big, "slotName");
  qb_qvariant_setString(v, "ünïcode");
  EXPECT_EQ(qb_qvariant_toUtf8Buffer(v, big, sizeof big), 9);
  EXPECT_STREQ(big, "ünïcode");
  qb_qvariant_delete(v);
}

// Texts written on every model cell reuse one buffer where they can; every
// text must still read back exactly, over whatever the variant held, and a
// text handed out earlier must keep its value.
// A null source handle reads as the invalid variant.
TEST(Variant, AssignFromNullMakesTheTargetInvalid) {
  for (QbVariant* target : {qb_qvariant_create_string("text"), qb_qvariant_create_int(3)}) {
    qb_qvariant_assign(target, nullptr);
    EXPECT_EQ(qb_qvariant_userType(target), QMetaType::UnknownType);
    EXPECT_TRUE(qb_qvariant_isnull(target));
    qb_qvariant_delete(target);
  }
}

TEST(Variant, TextWritesReadBackOverAnyPreviousValue) {
  const std::string longText(2000, 'x');
  struct Case {
    const char* name;
    const char* text;  // null: a null text
    int length;
    bool null;
  };
  const Case texts[] = {
      {.name = "null", .text = nullptr, .length = 0, .null = true},
      {.name = "empty", .text = "", .length = 0, .null = false},
      {.name = "one", .text = "a", .length = 1, .null = false},
      {.name = "seven", .text = "abcdefg", .length = 7, .null = false},
      {.name = "eight", .text = "abcdefgh", .length = 8, .null = false},
      {.name = "nine", .text = "abcdefghi", .length = 9, .null = false},
      {.name = "fifteen", .text = "row 1234 text 5", .length = 15, .null = false},
      {.name = "sixteen", .text = "row 12345 text 6", .length = 16, .null = false},
      {.name = "seventeen", .text = "row 1234 text 5 x", .length = 17, .null = false},
      {.name = "non-ASCII in the first eight of twelve",
       .text = "r\xc3\xb6w 12 text",
       .length = 12,
       .null = false},
      {.name = "non-ASCII in the last eight of sixteen",
       .text = "row 1234 text \xc3\xa9",
       .length = 16,
       .null = false},
      {.name = "longer than the room kept for reuse",
       .text = "a text of some eighty characters, longer than the sixty-four kept for reuse",
       .length = 75,
       .null = false},
      {.name = "part of a longer text", .text = "abcdef", .length = 3, .null = false},
      {.name = "non-ASCII first",
       .text = "\xc3\xa9t\xc3\xa9 long text",
       .length = 18,
       .null = false},
      {.name = "non-ASCII in the tail",
       .text = "plain ascii w\xc3\xb6rd",
       .length = 19,
       .null = false},
      {.name = "non-ASCII only in the last eight",
       .text = "plain ascii text w\xc3\xb6",
       .length = 19,
       .null = false},
      {.name = "longer than any kept buffer",
       .text = longText.c_str(),
       .length = 2000,
       .null = false},
  };
  // What the variant holds before the write.
  const std::vector<std::function<QbVariant*()>> targets = {
      [] { return qb_qvariant_create(); },
      [] { return qb_qvariant_create_bool(true); },
      [] { return qb_qvariant_create_string("an earlier text, longer than most"); },
      [] {
        QbVariant* elements[] = {qb_qvariant_create_int(1)};
        QbVariant* list = qb_qvariant_create_array(1, elements);
        qb_qvariant_delete(elements[0]);
        return list;
      },
  };
  for (const auto& c : texts) {
    const QString expected = c.text == nullptr ? QString() : QString::fromUtf8(c.text, c.length);
    for (std::size_t t = 0; t < targets.size(); ++t) {
      SCOPED_TRACE(std::string(c.name) + ", target " + std::to_string(t));
      QbVariant* v = targets[t]();
      const QVariant before = *reinterpret_cast<QVariant*>(v);
      qb_qvariant_setStringN(v, c.text, c.length);
      const QVariant& after = *reinterpret_cast<QVariant*>(v);
      EXPECT_EQ(after.userType(), QMetaType::QString);
      EXPECT_EQ(after.toString(), expected);
      EXPECT_EQ(after.isNull(), c.null);
      // A copy taken before the write keeps the old value.
      QbVariant* fresh = targets[t]();
      EXPECT_EQ(before, *reinterpret_cast<QVariant*>(fresh));
      qb_qvariant_delete(fresh);
      qb_qvariant_delete(v);
    }
  }
}

// A variant made with its text is usually kept: the text reads back exactly,
// takes no more room than it needs, and later writes elsewhere leave it be.
TEST(Variant, TextMadeForKeepingReadsBackAndStaysPut) {
  const std::string longText(1500, 'y');
  struct Case {
    const char* name;
    const char* text;  // null: a null text
    int length;
    bool null;
  };
  const Case texts[] = {
      {.name = "null", .text = nullptr, .length = 0, .null = true},
      {.name = "empty", .text = "", .length = 0, .null = false},
      {.name = "short", .text = "abc", .length = 3, .null = false},
      {.name = "a little over eight", .text = "row 1234 text 5", .length = 15, .null = false},
      {.name = "part of a longer text", .text = "abcdef", .length = 4, .null = false},
      {.name = "non-ASCII",
       .text = "gr\xc3\xbc\xc3\x9f"
               "e aus K\xc3\xb6ln",
       .length = 17,
       .null = false},
      {.name = "longer than a reused buffer",
       .text = longText.c_str(),
       .length = 1500,
       .null = false},
  };
  for (const auto& c : texts) {
    SCOPED_TRACE(c.name);
    const QString expected = c.text == nullptr ? QString() : QString::fromUtf8(c.text, c.length);
    QbVariant* kept = qb_qvariant_create_stringN(c.text, c.length);
    const QVariant& v = *reinterpret_cast<QVariant*>(kept);
    EXPECT_EQ(v.userType(), QMetaType::QString);
    EXPECT_EQ(v.toString(), expected);
    EXPECT_EQ(v.isNull(), c.null);
    // No room beyond the text's own UTF-8 length (ASCII: its exact size).
    EXPECT_LE(static_cast<const QString*>(v.constData())->capacity(), c.length);
    // Texts written into result variants after it must not land in its buffer.
    QbVariant* cell = qb_qvariant_create();
    for (const char* next : {"next cell", "and the one after"}) {
      qb_qvariant_setStringN(cell, next, static_cast<int32_t>(std::strlen(next)));
    }
    EXPECT_EQ(v.toString(), expected);
    qb_qvariant_delete(cell);
    qb_qvariant_delete(kept);
  }
  // The logic's constructors make variants this way.
  const qml::QVariant made(std::string_view("made here"));
  EXPECT_EQ(qtOf(made).toString(), QStringLiteral("made here"));
  EXPECT_EQ(static_cast<const QString*>(qtOf(made).constData())->capacity(), 9);
}

TEST(Variant, TextHandedOutEarlierKeepsItsValue) {
  QbVariant* cell = qb_qvariant_create();
  qb_qvariant_setStringN(cell, "first cell", 10);
  const QString held = reinterpret_cast<QVariant*>(cell)->toString();
  const QVariant heldVariant = *reinterpret_cast<QVariant*>(cell);
  qb_qvariant_delete(cell);
  // Later writes, in a new variant and in place, must not reuse what is held.
  QbVariant* next = qb_qvariant_create();
  qb_qvariant_setStringN(next, "second cell", 11);
  qb_qvariant_setStringN(next, "third", 5);
  EXPECT_EQ(held, QStringLiteral("first cell"));
  EXPECT_EQ(heldVariant.toString(), QStringLiteral("first cell"));
  EXPECT_EQ(reinterpret_cast<QVariant*>(next)->toString(), QStringLiteral("third"));
  // Once nothing holds a text, the next write may take its buffer.
  QString dropped = reinterpret_cast<QVariant*>(next)->toString();
  qb_qvariant_delete(next);
  dropped = QString();
  QbVariant* last = qb_qvariant_create();
  qb_qvariant_setStringN(last, "fourth cell", 11);
  EXPECT_EQ(reinterpret_cast<QVariant*>(last)->toString(), QStringLiteral("fourth cell"));
  qb_qvariant_delete(last);
}

}  // namespace
}  // namespace velkor::test
