// Flat functions over variant handles. A null handle reads as the invalid
// variant; writes to a null handle do nothing.
#include <QVariantList>
#include <cstring>

#include "handles.h"

namespace {

QVariant* mutableVariant(QbVariant* v) { return QB::toQt(v); }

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
QbVariant* qb_qvariant_create_int(int32_t value) { return QB::toHandle(new QVariant(static_cast<int>(value))); }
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
  *mutableVariant(target) = QB::variantOf(source);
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
  if (variant != nullptr) mutableVariant(variant)->setValue(static_cast<int>(value));
}
void qb_qvariant_setLongLong(QbVariant* variant, int64_t value) {
  if (variant != nullptr) mutableVariant(variant)->setValue(static_cast<qlonglong>(value));
}
void qb_qvariant_setULongLong(QbVariant* variant, uint64_t value) {
  if (variant != nullptr) mutableVariant(variant)->setValue(static_cast<qulonglong>(value));
}
void qb_qvariant_setBool(QbVariant* variant, bool value) {
  if (variant != nullptr) mutableVariant(variant)->setValue(value);
}
void qb_qvariant_setFloat(QbVariant* variant, float value) {
  if (variant != nullptr) mutableVariant(variant)->setValue(value);
}
void qb_qvariant_setDouble(QbVariant* variant, double value) {
  if (variant != nullptr) mutableVariant(variant)->setValue(value);
}
void qb_qvariant_setString(QbVariant* variant, const char* value) {
  if (variant != nullptr) {
    *mutableVariant(variant) = QVariant(QString::fromUtf8(value == nullptr ? "" : value));
  }
}
void qb_qvariant_setQObject(QbVariant* variant, QbObject* object) {
  if (variant != nullptr) *mutableVariant(variant) = QVariant::fromValue<QObject*>(QB::toQt(object));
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
  // Most texts the logic hands over are ASCII, which Latin-1 decodes exactly
  // and faster than the UTF-8 decoder.
  bool ascii = true;
  for (int32_t i = 0; i < length; ++i) {
    if (static_cast<unsigned char>(value[i]) >= 0x80) {
      ascii = false;
      break;
    }
  }
  QString text = ascii ? QString::fromLatin1(value, length) : QString::fromUtf8(value, length);
  // Swap the text into the variant rather than copying it in: no reference
  // counting on the way.
  QVariant& target = *mutableVariant(variant);
  if (target.userType() != QMetaType::QString) target = QVariant(QMetaType::QString, nullptr);
  static_cast<QString*>(target.data())->swap(text);
}

void qb_qvariant_clear(QbVariant* variant) {
  if (variant != nullptr) mutableVariant(variant)->clear();
}

int32_t qb_qvariant_userType(const QbVariant* variant) { return QB::variantOf(variant).userType(); }

}  // extern "C"
