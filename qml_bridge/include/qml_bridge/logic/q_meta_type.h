#pragma once

#include <cstdint>

namespace velkor::qml {

// Qt's meta-type ids of the value types that bridged definitions name. The
// logic carries floating-point values as Double; Float stays for completeness.
enum class QMetaType : std::int32_t {
  UnknownType = 0,
  Bool = 1,
  Int = 2,
  Double = 6,
  QString = 10,
  VoidStar = 31,
  Float = 38,
  QObjectStar = 39,
  QVariant = 41,
  Void = 43,
};

}  // namespace velkor::qml
