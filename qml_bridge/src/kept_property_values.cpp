/*
 * Holds property values by index and discards them once a signal or a write may have made them
 * stale. A reader takes generation() before asking for a value and passes it to keep(), which
 * refuses the value if anything was dropped in between. Nothing here locks, so calls must not
 * overlap across threads.
 */
#include "kept_property_values.h"

#include <QMetaType>

namespace QB {
namespace {

// Values that are copies of themselves: no object, list or handle whose
// content the logic could change behind the kept copy.
bool isPlainValue(int type) {
  switch (type) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

}  // namespace

void KeptPropertyValues::keep(int propertyIndex, int notifySignal, int declaredType,
                              const QVariant& value, std::uint64_t generation) {
  // Without a notify signal nothing would announce that the value is outdated. The type tested is
  // the value's own, so a text read through a QVariant property qualifies.
  if (generation != generation_ || propertyIndex < 0 || notifySignal < 0 ||
      !isPlainValue(value.userType())) {
    return;
  }
  const auto index = static_cast<std::size_t>(propertyIndex);
  if (index >= entries_.size()) entries_.resize(index + 1);
  entries_[index] = Entry{value, notifySignal, declaredType};
}

void KeptPropertyValues::signalEmitted(int methodIndex) {
  // Counted even when no entry matches: a read under way has no entry yet, but its result must
  // still be refused.
  ++generation_;
  // The loop runs to the end because several properties can share one notify signal.
  for (Entry& entry : entries_) {
    if (entry.notifySignal == methodIndex) {
      entry.value.clear();
      entry.notifySignal = -1;
    }
  }
}

void KeptPropertyValues::drop(int propertyIndex) {
  ++generation_;
  if (propertyIndex < 0 || static_cast<std::size_t>(propertyIndex) >= entries_.size()) return;
  entries_[static_cast<std::size_t>(propertyIndex)] = Entry{};
}

void KeptPropertyValues::clear() {
  ++generation_;
  entries_.clear();
}

}  // namespace QB
