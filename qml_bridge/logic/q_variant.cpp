#include "qml_bridge/logic/q_variant.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "qml_bridge/logic/q_object.h"

namespace velkor::qml {
namespace {

std::int32_t lengthOf(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::out_of_range("text too long for a variant");
  }
  return static_cast<std::int32_t>(text.size());
}

QbVariant* newStringVariant(std::string_view text) {
  QbVariant* handle = qb_qvariant_create();
  qb_qvariant_setStringN(handle, text.data(), lengthOf(text));
  return handle;
}

}  // namespace

QVariant::QVariant() : vptr_(qb_qvariant_create()) {}
QVariant::QVariant(const char* text) : QVariant(std::string_view(text == nullptr ? "" : text)) {}
QVariant::QVariant(const std::string& text) : QVariant(std::string_view(text)) {}
QVariant::QVariant(std::string_view text) : vptr_(newStringVariant(text)) {}
QVariant::QVariant(bool value) : vptr_(qb_qvariant_create_bool(value)) {}
QVariant::QVariant(Int64Tag, std::int64_t value) : vptr_(qb_qvariant_create_longlong(value)) {}
QVariant::QVariant(double value) : vptr_(qb_qvariant_create_double(value)) {}
QVariant::QVariant(const QObject& object) : vptr_(qb_qvariant_create_qobject(object.vptr())) {}
QVariant::QVariant(QbVariant* handle, bool copy)
    : vptr_(copy ? qb_qvariant_create_qvariant(handle) : handle) {}

QVariant QVariant::borrow(QbVariant* handle) noexcept { return QVariant(BorrowTag{}, handle); }

QVariant::QVariant(const QVariant& other)
    : vptr_(other.vptr_ == nullptr ? nullptr : qb_qvariant_create_qvariant(other.vptr_)) {}

QVariant::QVariant(QVariant&& other) noexcept {
  if (other.owner_) {
    vptr_ = std::exchange(other.vptr_, nullptr);
  } else if (other.vptr_ != nullptr) {
    // A view must not outlive the call that lent it: keep a copy instead.
    vptr_ = qb_qvariant_create_qvariant(other.vptr_);
  }
}

QVariant& QVariant::operator=(const QVariant& other) {
  if (this != &other) assign(other);
  return *this;
}

QVariant& QVariant::operator=(QVariant&& other) {
  if (this == &other) return *this;
  if (owner_ && other.owner_) {
    dispose();
    vptr_ = std::exchange(other.vptr_, nullptr);
  } else {
    assign(other);
  }
  return *this;
}

std::string QVariant::stringVal() const {
  char* text = qb_qvariant_toString(vptr_);
  std::string result(text == nullptr ? "" : text);
  qb_chararray_delete(text);
  return result;
}

void QVariant::setStringVal(std::string_view value) {
  qb_qvariant_setStringN(writable(), value.data(), lengthOf(value));
}

std::int64_t QVariant::intVal() const { return qb_qvariant_toLongLong(vptr_); }
void QVariant::setIntVal(std::int64_t value) { qb_qvariant_setLongLong(writable(), value); }
bool QVariant::boolVal() const { return qb_qvariant_toBool(vptr_); }
void QVariant::setBoolVal(bool value) { qb_qvariant_setBool(writable(), value); }
double QVariant::floatVal() const { return qb_qvariant_toDouble(vptr_); }
void QVariant::setFloatVal(double value) { qb_qvariant_setDouble(writable(), value); }

void QVariant::assign(const QVariant& other) { qb_qvariant_assign(writable(), other.vptr_); }
void QVariant::clear() {
  if (vptr_ != nullptr) qb_qvariant_clear(vptr_);
}

bool QVariant::isValid() const { return qb_qvariant_userType(vptr_) != 0; }
bool QVariant::isNull() const { return qb_qvariant_isnull(vptr_); }
std::int32_t QVariant::userType() const { return qb_qvariant_userType(vptr_); }

QbVariant* QVariant::createOwned() {
  vptr_ = qb_qvariant_create();
  owner_ = true;
  return vptr_;
}

std::vector<QVariant> toQVariantSequence(QbVariant* const* handles, int count, bool copy) {
  std::vector<QVariant> result;
  if (handles == nullptr || count <= 0) return result;
  result.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) result.emplace_back(handles[i], copy);
  return result;
}

}  // namespace velkor::qml
