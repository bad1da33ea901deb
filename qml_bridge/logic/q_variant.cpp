/*
 * Builds, copies, converts and reads Qt variants through the bridge. A QVariant either owns its
 * handle or is a view onto a lent one, as during a slot call, and owner_ tells the two apart.
 * Copying makes a new handle; moving hands over an owned one but copies a view, since the lender
 * keeps the original.
 */
#include "qml_bridge/logic/q_variant.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "qml_bridge/logic/q_object.h"

namespace velkor::qml {

QVariant::QVariant() : vptr_(qb_qvariant_create()) {}
// A null pointer becomes an empty text, because a string_view must not be built from null.
QVariant::QVariant(const char* text) : QVariant(std::string_view(text == nullptr ? "" : text)) {}
QVariant::QVariant(const std::string& text) : QVariant(std::string_view(text)) {}
// A constructed variant is mostly kept (a model's held values, a property's
// cache): its text gets no room to spare.
QVariant::QVariant(std::string_view text)
    : vptr_(qb_qvariant_create_stringN(text.data(), lengthOf(text))) {}
QVariant::QVariant(bool value) : vptr_(qb_qvariant_create_bool(value)) {}
QVariant::QVariant(Int64Tag, std::int64_t value) : vptr_(qb_qvariant_create_longlong(value)) {}
QVariant::QVariant(double value) : vptr_(qb_qvariant_create_double(value)) {}
// Stores the Qt handle and not the C++ wrapper, so the object needs its handle beforehand, from
// setup() or adoptQtObject().
QVariant::QVariant(const QObject& object) : vptr_(qb_qvariant_create_qobject(object.vptr())) {}
QVariant::QVariant(QbVariant* handle, bool copy)
    : vptr_(copy ? qb_qvariant_create_qvariant(handle) : handle) {}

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
  // A handle can change hands if both sides own theirs. If either is a view, assign() carries the
  // value over, because a lent handle is not ours to delete or give away.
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
  // result has its own copy by now, so the bridge's buffer can go.
  qb_chararray_delete(text);
  return result;
}

std::int64_t QVariant::intVal() const { return qb_qvariant_toLongLong(vptr_); }
bool QVariant::boolVal() const { return qb_qvariant_toBool(vptr_); }
double QVariant::floatVal() const { return qb_qvariant_toDouble(vptr_); }

void QVariant::setObjectVal(const QObject& object) {
  qb_qvariant_setQObject(writable(), object.vptr());
}

void QVariant::clear() {
  if (vptr_ != nullptr) qb_qvariant_clear(vptr_);
}

// Type 0 is Qt's unknown type, which a variant without a value has.
bool QVariant::isValid() const { return qb_qvariant_userType(vptr_) != 0; }
bool QVariant::isNull() const { return qb_qvariant_isnull(vptr_); }
std::int32_t QVariant::userType() const { return qb_qvariant_userType(vptr_); }

void QVariant::throwTextTooLong() { throw std::out_of_range("text too long for a variant"); }

// Overwrites vptr_ without disposing of it, so no owned handle may be held at this point.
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
