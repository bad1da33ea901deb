#pragma once

#include <QVariant>
#include <cstdint>
#include <vector>

namespace QB {

// The last value each property of one bridged object answered, kept until
// the property's notify signal is emitted: QML reads an unchanged property
// (a text above all) as the value it already holds instead of asking the
// logic again and converting its UTF-8 anew. Only plain values (texts,
// numbers, flags) with a notify signal are kept; a value read while some
// signal of the object was emitted is not kept, since it may be older than
// the change announced.
class KeptPropertyValues {
 public:
  // The kept value of the property at an absolute index, or null. It is
  // held as the type its read method declares, which `declaredType` gets.
  [[nodiscard]] const QVariant* find(int propertyIndex, int& declaredType) const {
    if (propertyIndex < 0 || static_cast<std::size_t>(propertyIndex) >= entries_.size()) {
      return nullptr;
    }
    const Entry& entry = entries_[static_cast<std::size_t>(propertyIndex)];
    declaredType = entry.declaredType;
    return entry.value.isValid() ? &entry.value : nullptr;
  }

  // Changes whenever something is dropped; keep() wants the one taken before
  // the value was asked for.
  [[nodiscard]] std::uint64_t generation() const { return generation_; }

  // Keeps `value`, already of the `declaredType` of the read method (or any
  // plain value where it declares QVariant), as the property's until
  // `notifySignal` (an absolute method index) is emitted, unless something
  // was dropped since `generation` or the value is not a plain one.
  void keep(int propertyIndex, int notifySignal, int declaredType, const QVariant& value,
            std::uint64_t generation);

  // The signal at an absolute method index is about to be emitted.
  void signalEmitted(int methodIndex);
  // Drops the property's value (written through its write slot).
  void drop(int propertyIndex);
  void clear();

 private:
  struct Entry {
    QVariant value;  // invalid: nothing kept
    int notifySignal = -1;
    int declaredType = 0;
  };

  std::vector<Entry> entries_;  // by absolute property index
  std::uint64_t generation_ = 0;
};

}  // namespace QB
