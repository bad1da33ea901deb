/*
 * Compares two variants by the first rule that fits: emptiness, then numbers, then matching date
 * or time types, then text. The order of the checks matters, since each later rule relies on the
 * earlier ones having taken their cases.
 */
#include "kit/variant_compare.h"

#include <QDateTime>

namespace velkorq::kit {
namespace {

// Bool counts as a number, so false sorts before true and true equals 1. Strings of digits do not
// count.
bool isNumber(const QVariant& value) {
  switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return true;
    default:
      return false;
  }
}

// Needs only operator<, and gives exactly -1, 0 or 1.
template <typename T>
int order(const T& left, const T& right) {
  return left < right ? -1 : (right < left ? 1 : 0);
}

}  // namespace

int compareVariants(const QVariant& left, const QVariant& right) {
  // Empty values sort first.
  if (!left.isValid() || left.isNull() || !right.isValid() || right.isNull()) {
    const bool leftEmpty = !left.isValid() || left.isNull();
    const bool rightEmpty = !right.isValid() || right.isNull();
    // False sorts before true, so the flags are negated: an empty left and a filled right give
    // order(false, true), which is -1. Two empty values tie.
    return order(!leftEmpty, !rightEmpty);
  }
  if (isNumber(left) && isNumber(right)) {
    const auto type = static_cast<QMetaType::Type>(left.userType());
    // Two 64-bit integers skip the conversion to double, which would make 9007199254740993 equal
    // to 9007199254740992.
    if (type == QMetaType::LongLong && right.userType() == QMetaType::LongLong) {
      return order(left.toLongLong(), right.toLongLong());
    }
    return order(left.toDouble(), right.toDouble());
  }
  const int leftType = left.userType();
  const int rightType = right.userType();
  if (leftType == QMetaType::QDateTime && rightType == QMetaType::QDateTime) {
    return order(left.toDateTime(), right.toDateTime());
  }
  if (leftType == QMetaType::QDate && rightType == QMetaType::QDate) {
    return order(left.toDate(), right.toDate());
  }
  if (leftType == QMetaType::QTime && rightType == QMetaType::QTime) {
    return order(left.toTime(), right.toTime());
  }
  // Mixed types land here too: the number 10 against the text "9" compares "10" with "9" and comes
  // first. Case counts, so "Zeta" precedes "alpha".
  return left.toString().compare(right.toString());
}

}  // namespace velkorq::kit
