// Flat functions over variant handles. A null handle reads as the invalid
// variant; writes to a null handle do nothing.
#include <QVariantList>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "handles.h"

namespace {

QVariant* mutableVariant(QbVariant* v) { return QB::toQt(v); }

// Widens ASCII `text` to UTF-16 into `out` (room for `length` units);
// false at the first non-ASCII byte, with `out` partly written. Inlined:
// model data() runs it once per text cell. Texts of four or more characters
// go in words, the last word overlapping units already written with the
// same values: model texts are mostly a little over eight characters long.
[[gnu::always_inline]] inline bool widenAscii(const char* text, int32_t length, char16_t* out) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const auto word = [text](int32_t at) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text + at, sizeof bytes);
    return bytes;
  };
  const auto widenWord = [out](int32_t at, std::uint64_t bytes) {
#if defined(__SSE2__)
    const __m128i units =
        _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bytes)), _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), units);
#else
    for (int k = 0; k < 8; ++k) out[at + k] = static_cast<unsigned char>(bytes >> (8 * k));
#endif
  };
  if (length >= 8 && length <= 16) {
    // Two words, overlapping when shorter than sixteen: no loop to set up.
    const std::uint64_t first = word(0);
    const std::uint64_t last = word(length - 8);
    if (((first | last) & kHighBits) != 0) return false;
    widenWord(0, first);
    widenWord(length - 8, last);
    return true;
  }
  if (length > 16) {
    int32_t at = 0;
    for (; at + 8 < length; at += 8) {
      const std::uint64_t bytes = word(at);
      if ((bytes & kHighBits) != 0) return false;
      widenWord(at, bytes);
    }
    const std::uint64_t last = word(length - 8);
    if ((last & kHighBits) != 0) return false;
    widenWord(length - 8, last);
    return true;
  }
  if (length >= 4) {
    std::uint32_t first;
    std::uint32_t last;
    std::memcpy(&first, text, sizeof first);
    std::memcpy(&last, text + length - 4, sizeof last);
    if (((first | last) & 0x80808080U) != 0) return false;
    for (int k = 0; k < 4; ++k) {
      out[k] = static_cast<char16_t>((first >> (8 * k)) & 0xFF);
      out[length - 4 + k] = static_cast<char16_t>((last >> (8 * k)) & 0xFF);
    }
    return true;
  }
  for (int32_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) return false;
    out[i] = byte;
  }
  return true;
}

// The last short text written, kept so the next write can reuse its buffer
// once nothing else holds it: model data() writes one text per cell, and the
// reader has mostly let go of the last one by the next cell, so a list of
// texts reads without a heap allocation per cell. A buffer someone still
// holds is shared and never written over; one per thread. The spare holds
// one reference. A plain pointer: a thread_local with a destructor is checked
// for construction on every use, so a separate holder frees it at exit.
thread_local QStringData* spareText = nullptr;
// Drops the one reference `d` stands for.
void releaseText(QStringData* d) { const QString adopted(QStringDataPtr{d}); }
struct SpareTextRelease {
  bool armed = false;
  ~SpareTextRelease() {
    if (spareText != nullptr) releaseText(std::exchange(spareText, nullptr));
  }
};
thread_local SpareTextRelease spareTextRelease;
constexpr int32_t kSpareTextCapacity = 64;  // reserved at least, for reuse
constexpr int32_t kSpareTextLimit = 1024;   // longer texts are not kept

// Whether the next text of `length` units can be written into the spare:
// nobody else holds it and it has room for the text and its terminator.
bool canRewrite(const QStringData* d, int32_t length) {
  return d != nullptr && d->ref.atomic.loadRelaxed() == 1 &&
         static_cast<int32_t>(d->alloc) > length && d->offset == sizeof(QStringData);
}

// Replaces a spare that is still held (or too small): its holder keeps it.
QStringData* newSpareText(int32_t length) {
  spareTextRelease.armed = true;
  QString fresh;
  fresh.reserve(std::max(length, kSpareTextCapacity));
  if (spareText != nullptr) releaseText(spareText);
  spareText = std::exchange(fresh.data_ptr(), QStringData::sharedNull());
  return spareText;
}

// The empty text that is not null, shared by every empty answer.
const QString& emptyText() {
  static const QString empty = QString::fromLatin1("", 0);
  return empty;
}

QString textOf(const char* value, int32_t length) {
  if (length == 0) return QString::fromLatin1(value, 0);  // null for a null value
  if (length <= kSpareTextLimit) {
    QStringData* d = canRewrite(spareText, length) ? spareText : newSpareText(length);
    // Written in place, without QString's resize and detach checks: the
    // buffer is this thread's alone. Most texts the logic hands over are
    // ASCII, which widens unit by unit, faster than the UTF-8 decoder.
    auto* units = reinterpret_cast<char16_t*>(d->data());
    if (widenAscii(value, length, units)) {
      units[length] = u'\0';
      d->size = length;
      // The answer and the spare both hold it now; nobody else sees it yet,
      // so its count goes to two without the atomic increment of a copy.
      d->ref.atomic.storeRelaxed(2);
      return QString(QStringDataPtr{d});
    }
  }
  return QString::fromUtf8(value, length);
}

// A text of exactly `length` characters, for a variant that is kept: the
// spare buffer's reserve would stay with it for its whole life.
QString exactTextOf(const char* value, int32_t length) {
  if (length == 0) return QString::fromLatin1(value, 0);  // null for a null value
  QString text(length, Qt::Uninitialized);
  if (widenAscii(value, length, reinterpret_cast<char16_t*>(text.data()))) return text;
  return QString::fromUtf8(value, length);
}

// The variant's header as one value: its type and flags share a 32-bit word
// that Qt reads whole (the destructor first of all). Setting the bit-fields
// one by one leaves byte-wide stores that such a read cannot be forwarded
// from, a stall on every model cell; a whole header is stored in one piece.
QVariant::Private headerOf(uint type, bool isNull = false) {
  QVariant::Private header(type);  // not shared, not null
  header.is_null = isNull;
  header.data.ull = 0;
  return header;
}

// Moves `text` into the variant in place, without a type-generic construct,
// copy or reference count. Qt 5 keeps a text inside the variant itself; this
// is what its own inline constructors do.
void placeText(QVariant& target, QString&& text) {
  QVariant::Private& d = target.data_ptr();
  QString old;  // the text it held, released once the new one is in
  if (d.type == QMetaType::QString && !d.is_shared) {
    old.swap(*reinterpret_cast<QString*>(&d.data));
  } else if (d.type != QMetaType::UnknownType || d.is_shared) {
    target.clear();
  }
  QVariant::Private header = headerOf(QMetaType::QString);
  new (&header.data) QString(std::move(text));
  d = header;
}

// Numbers and flags sit in the variant itself. Into a variant holding none
// or another of them they are stored with their header; anything else goes
// through Qt.
template <class T>
void placeNumber(QbVariant* variant, T value) {
  if (variant == nullptr) return;
  QVariant& target = *mutableVariant(variant);
  QVariant::Private& d = target.data_ptr();
  if (d.is_shared || d.type > QMetaType::QChar) {
    target.setValue(value);
    return;
  }
  QVariant::Private header = headerOf(qMetaTypeId<T>());
  // Built in a register: a narrow store into the header read back wide would
  // stall just the same.
  if constexpr (std::is_same_v<T, bool>) {
    header.data.ull = value ? 1 : 0;
  } else if constexpr (std::is_integral_v<T>) {
    header.data.ull = static_cast<std::make_unsigned_t<T>>(value);
  } else {
    header.data.ull = std::bit_cast<qulonglong>(value);
  }
  d = header;
}

// Any text into any variant: the general road of setStringN, kept out of
// its fast path.
[[gnu::noinline]] void setText(QVariant& target, const char* value, int32_t length) {
  placeText(target, textOf(value, length));
}

QVariantList listOf(int32_t count, QbVariant* const* values) {
  QVariantList list;
  if (values == nullptr || count <= 0) return list;
  list.reserve(count);
  for (int32_t i = 0; i < count; ++i) list.push_back(QB::variantOf(values[i]));
  return list;
}

}  // namespace

extern "C" {

QbVariant* qb_qvariant_create(void) { return QB::toHandle(new QVariant()); }
QbVariant* qb_qvariant_create_int(int32_t value) {
  return QB::toHandle(new QVariant(static_cast<int>(value)));
}
QbVariant* qb_qvariant_create_longlong(int64_t value) {
  return QB::toHandle(new QVariant(static_cast<qlonglong>(value)));
}
QbVariant* qb_qvariant_create_ulonglong(uint64_t value) {
  return QB::toHandle(new QVariant(static_cast<qulonglong>(value)));
}
QbVariant* qb_qvariant_create_bool(bool value) { return QB::toHandle(new QVariant(value)); }
QbVariant* qb_qvariant_create_string(const char* value) {
  return QB::toHandle(new QVariant(QString::fromUtf8(value == nullptr ? "" : value)));
}
QbVariant* qb_qvariant_create_qvariant(const QbVariant* other) {
  return QB::toHandle(new QVariant(QB::variantOf(other)));
}
QbVariant* qb_qvariant_create_qobject(QbObject* object) {
  return QB::toHandle(new QVariant(QVariant::fromValue<QObject*>(QB::toQt(object))));
}
QbVariant* qb_qvariant_create_float(float value) { return QB::toHandle(new QVariant(value)); }
QbVariant* qb_qvariant_create_double(double value) { return QB::toHandle(new QVariant(value)); }
QbVariant* qb_qvariant_create_array(int32_t count, QbVariant* const* values) {
  return QB::toHandle(new QVariant(listOf(count, values)));
}

bool qb_qvariant_isnull(const QbVariant* variant) { return QB::variantOf(variant).isNull(); }

void qb_qvariant_assign(QbVariant* target, const QbVariant* source) {
  if (target == nullptr) return;
  QVariant& to = *mutableVariant(target);
  if (source == nullptr) {
    to.clear();
    return;
  }
  const QVariant& from = *QB::toQt(source);
  // A model answering data() from variants it holds copies one into an empty
  // result on every cell: build it in place, as Qt's own copy constructor
  // does, rather than through the type-generic assignment (which clears the
  // target first and looks the type's handler up).
  const QVariant::Private& s = from.data_ptr();
  QVariant::Private& d = to.data_ptr();
  if (d.type == QMetaType::UnknownType && !d.is_shared && !s.is_shared) {
    if (s.type == QMetaType::QString) {
      QVariant::Private header = headerOf(QMetaType::QString, s.is_null);
      new (&header.data) QString(*reinterpret_cast<const QString*>(&s.data));
      d = header;
      return;
    }
    // Numbers and flags sit in the variant itself: Qt copies them bit by bit.
    if (s.type <= QMetaType::QChar) {
      d = s;
      return;
    }
  }
  to = from;
}

int32_t qb_qvariant_toInt(const QbVariant* variant) { return QB::variantOf(variant).toInt(); }
int64_t qb_qvariant_toLongLong(const QbVariant* variant) {
  return QB::variantOf(variant).toLongLong();
}
uint64_t qb_qvariant_toULongLong(const QbVariant* variant) {
  return QB::variantOf(variant).toULongLong();
}
bool qb_qvariant_toBool(const QbVariant* variant) { return QB::variantOf(variant).toBool(); }
float qb_qvariant_toFloat(const QbVariant* variant) { return QB::variantOf(variant).toFloat(); }
double qb_qvariant_toDouble(const QbVariant* variant) { return QB::variantOf(variant).toDouble(); }

char* qb_qvariant_toString(const QbVariant* variant) {
  return QB::newText(QB::variantOf(variant).toString().toUtf8());
}

QbQVariantArray* qb_qvariant_toArray(const QbVariant* variant) {
  const QVariantList list = QB::variantOf(variant).toList();
  auto* array = new QbQVariantArray{0, nullptr};
  try {
    array->data = new QbVariant*[static_cast<std::size_t>(list.size())];
    for (const auto& element : list) {
      array->data[array->size] = QB::toHandle(new QVariant(element));
      ++array->size;
    }
  } catch (...) {
    qb_qvariantarray_delete(array);
    throw;
  }
  return array;
}

QbObject* qb_qvariant_toQObject(const QbVariant* variant) {
  const QVariant& v = QB::variantOf(variant);
  if (!v.canConvert<QObject*>()) return nullptr;
  return QB::toHandle(v.value<QObject*>());
}

void qb_qvariant_setInt(QbVariant* variant, int32_t value) {
  placeNumber(variant, static_cast<int>(value));
}
void qb_qvariant_setLongLong(QbVariant* variant, int64_t value) {
  placeNumber(variant, static_cast<qlonglong>(value));
}
void qb_qvariant_setULongLong(QbVariant* variant, uint64_t value) {
  placeNumber(variant, static_cast<qulonglong>(value));
}
void qb_qvariant_setBool(QbVariant* variant, bool value) { placeNumber(variant, value); }
void qb_qvariant_setFloat(QbVariant* variant, float value) {
  if (variant != nullptr) mutableVariant(variant)->setValue(value);
}
void qb_qvariant_setDouble(QbVariant* variant, double value) { placeNumber(variant, value); }
void qb_qvariant_setString(QbVariant* variant, const char* value) {
  if (variant != nullptr) {
    *mutableVariant(variant) = QVariant(QString::fromUtf8(value == nullptr ? "" : value));
  }
}
void qb_qvariant_setQObject(QbVariant* variant, QbObject* object) {
  if (variant == nullptr) return;
  // A model's object role asks for this on every cell: a variant holding
  // nothing or a number takes the pointer with its header, as Qt's own
  // constructor stores a pointer type.
  QVariant& target = *mutableVariant(variant);
  QVariant::Private& d = target.data_ptr();
  if (d.is_shared || d.type > QMetaType::QChar) {
    target = QVariant::fromValue<QObject*>(QB::toQt(object));
    return;
  }
  QVariant::Private header = headerOf(QMetaType::QObjectStar);
  header.data.ptr = QB::toQt(object);
  d = header;
}
void qb_qvariant_setArray(QbVariant* variant, int32_t count, QbVariant* const* values) {
  if (variant != nullptr) *mutableVariant(variant) = QVariant(listOf(count, values));
}

void qb_qvariant_delete(QbVariant* variant) { delete QB::toQt(variant); }

void qb_qvariantarray_delete(QbQVariantArray* array) {
  if (array == nullptr) return;
  if (array->data != nullptr) {
    for (int32_t i = 0; i < array->size; ++i) delete QB::toQt(array->data[i]);
    delete[] array->data;
  }
  delete array;
}

void qb_chararray_delete(char* text) { delete[] text; }

int32_t qb_qvariant_toUtf8Buffer(const QbVariant* variant, char* buffer, int32_t capacity) {
  const QVariant& v = QB::variantOf(variant);
  if (v.userType() == QMetaType::QString) {
    // Names and short texts are mostly ASCII: copy them without a temporary.
    const QString& text = *static_cast<const QString*>(v.constData());
    const int length = text.size();
    const QChar* chars = text.constData();
    bool ascii = true;
    for (int i = 0; i < length; ++i) {
      const ushort c = chars[i].unicode();
      if (c >= 0x80) {
        ascii = false;
        break;
      }
      if (i < capacity) buffer[i] = static_cast<char>(c);
    }
    if (ascii) {
      if (length < capacity) buffer[length] = '\0';
      return length;
    }
  }
  const QByteArray utf8 = v.toString().toUtf8();
  if (utf8.size() < capacity) {
    std::memcpy(buffer, utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1);
  }
  return utf8.size();
}

void qb_qvariant_setStringN(QbVariant* variant, const char* value, int32_t length) {
  if (variant == nullptr) return;
  if (value == nullptr || length < 0) length = 0;
  // Model data() asks for this on every cell, into the empty result variant:
  // a short ASCII text goes straight into the spare buffer and the variant's
  // header, without a QString in between and without a call, so this path
  // keeps to scratch registers.
  QVariant& target = *mutableVariant(variant);
  QVariant::Private& d = target.data_ptr();
  const bool empty = d.type == QMetaType::UnknownType && !d.is_shared;
  if (empty && length == 0) {
    // Qt's shared empty text (null for a null value): no buffer, and no
    // count to move.
    QVariant::Private header = headerOf(QMetaType::QString);
    new (&header.data) QString(value == nullptr ? QString() : emptyText());
    d = header;
    return;
  }
  QStringData* spare = spareText;
  if (empty && length > 0 && length <= kSpareTextLimit && canRewrite(spare, length)) {
    auto* units = reinterpret_cast<char16_t*>(spare->data());
    if (widenAscii(value, length, units)) {
      units[length] = u'\0';
      spare->size = length;
      // As in textOf: the spare and the variant hold it.
      spare->ref.atomic.storeRelaxed(2);
      QVariant::Private header = headerOf(QMetaType::QString);
      new (&header.data) QString(QStringDataPtr{spare});
      d = header;
      return;
    }
  }
  setText(target, value, length);
}

QbVariant* qb_qvariant_create_stringN(const char* value, int32_t length) {
  if (value == nullptr || length < 0) length = 0;
  auto variant = std::make_unique<QVariant>();
  placeText(*variant, exactTextOf(value, length));
  return QB::toHandle(variant.release());
}

void qb_qvariant_clear(QbVariant* variant) {
  if (variant != nullptr) mutableVariant(variant)->clear();
}

int32_t qb_qvariant_userType(const QbVariant* variant) { return QB::variantOf(variant).userType(); }

}  // extern "C"
