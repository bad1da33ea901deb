#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "qml_bridge/qb.h"

namespace velkor::qml {

class QObject;

// A Qt variant as the logic sees it. Usually it owns a heap variant of the
// flat interface. Inside a bridge callback it may instead be a view onto a
// variant the bridge lends for the call (slot arguments, the result slot,
// model data results): writing to such a view writes into the bridge's
// variant, and copying it makes an owned copy, so a view never outlives the
// call by accident.
//
// Storage rules: every integer is stored as a 64-bit signed value (unsigned
// ones keep their bits), every floating-point value as a double, texts as
// UTF-8. Reads apply Qt's conversions; a failed one answers 0, false, 0.0 or
// the empty text.
class QVariant {
 public:
  QVariant();  // an invalid (empty) variant
  explicit QVariant(const char* text);
  explicit QVariant(const std::string& text);
  explicit QVariant(std::string_view text);
  explicit QVariant(bool value);
  template <std::integral I>
  requires(!std::same_as<I, bool>) explicit QVariant(I value)
      : QVariant(Int64Tag{}, static_cast<std::int64_t>(value)) {}
  explicit QVariant(double value);
  // Holds the object's Qt pointer; the variant does not own the object.
  explicit QVariant(const QObject& object);
  // With `copy` set: a copy of the handle's variant. With it clear: takes
  // over the handle, which must be a new one the caller owns.
  QVariant(QbVariant* handle, bool copy);

  // A non-owning view onto a variant lent by the bridge for one call.
  [[nodiscard]] static QVariant borrow(QbVariant* handle) noexcept {
    return QVariant(BorrowTag{}, handle);
  }

  QVariant(const QVariant& other);
  QVariant(QVariant&& other) noexcept;
  // Assignment writes into this variant (a view writes through).
  QVariant& operator=(const QVariant& other);
  QVariant& operator=(QVariant&& other);
  ~QVariant() { dispose(); }

  [[nodiscard]] std::string stringVal() const;
  void setStringVal(std::string_view value) {
    qb_qvariant_setStringN(writable(), value.data(), lengthOf(value));
  }
  void setStringVal(const char* value) {
    setStringVal(std::string_view(value == nullptr ? "" : value));
  }
  [[nodiscard]] std::int64_t intVal() const;
  void setIntVal(std::int64_t value) { qb_qvariant_setLongLong(writable(), value); }
  [[nodiscard]] bool boolVal() const;
  void setBoolVal(bool value) { qb_qvariant_setBool(writable(), value); }
  [[nodiscard]] double floatVal() const;
  void setFloatVal(double value) { qb_qvariant_setDouble(writable(), value); }
  // Holds the object's Qt pointer (as QVariant(const QObject&) does); the
  // variant does not own the object.
  void setObjectVal(const QObject& object);
  // Makes this variant a copy of `other` (value and type).
  void assign(const QVariant& other) { qb_qvariant_assign(writable(), other.vptr_); }
  // Makes this variant invalid.
  void clear();

  [[nodiscard]] bool isValid() const;  // holds a value of some type
  [[nodiscard]] bool isNull() const;   // Qt's null test
  [[nodiscard]] std::int32_t userType() const;

  // Releases an owned handle; a view just lets go. A second call does
  // nothing. Stands for the handle family's `delete`.
  void dispose() noexcept {
    if (vptr_ != nullptr && owner_) qb_qvariant_delete(vptr_);
    vptr_ = nullptr;
    owner_ = true;
  }

  [[nodiscard]] QbVariant* vptr() const noexcept { return vptr_; }
  [[nodiscard]] bool isNil() const noexcept { return vptr_ == nullptr; }
  [[nodiscard]] bool isOwner() const noexcept { return owner_; }

 private:
  struct Int64Tag {};
  struct BorrowTag {};
  QVariant(Int64Tag, std::int64_t value);
  QVariant(BorrowTag, QbVariant* handle) noexcept : vptr_(handle), owner_(false) {}
  // The handle to write into; creates an owned one when nil.
  QbVariant* writable() { return vptr_ != nullptr ? vptr_ : createOwned(); }
  QbVariant* createOwned();
  // Texts cross with a 32-bit length; a longer one throws std::out_of_range.
  [[nodiscard]] static std::int32_t lengthOf(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) throwTextTooLong();
    return static_cast<std::int32_t>(text.size());
  }
  [[noreturn]] static void throwTextTooLong();

  QbVariant* vptr_ = nullptr;
  bool owner_ = true;
};

// New owned variants for `count` handles, each made with the copy flag.
[[nodiscard]] std::vector<QVariant> toQVariantSequence(QbVariant* const* handles, int count,
                                                       bool copy);

}  // namespace velkor::qml
