/*
 * Converts the C records that describe signals, slots and properties into Qt vectors, keeping
 * their order. The toVector overloads walk their arrays alike and use the same helpers for names
 * and parameter lists. Names are copied into QStrings, so they do not depend on the caller's
 * character buffers afterwards.
 */
#include "qb_definitions.h"

namespace QB {
namespace {

// A null name gives a null QString, while "" gives an empty one that is not null.
QString text(const char* utf8) { return utf8 == nullptr ? QString() : QString::fromUtf8(utf8); }

QVector<ParameterDefinition> parameters(int32_t count, const QbParameterDefinition* records) {
  QVector<ParameterDefinition> result;
  // A null array counts as no parameters whatever the count says, so a record without any may
  // leave the pointer null.
  if (records == nullptr || count <= 0) return result;
  result.reserve(count);
  for (int32_t i = 0; i < count; ++i) {
    result.push_back(ParameterDefinition{text(records[i].name), records[i].metaType});
  }
  return result;
}

}  // namespace

QVector<SignalDefinition> toVector(const QbSignalDefinitions* definitions) {
  QVector<SignalDefinition> result;
  // A null table and a table with a null array both mean that there are no definitions, and give
  // an empty vector.
  if (definitions == nullptr || definitions->definitions == nullptr) return result;
  result.reserve(definitions->count);
  for (int32_t i = 0; i < definitions->count; ++i) {
    const auto& d = definitions->definitions[i];
    result.push_back(SignalDefinition{text(d.name), parameters(d.parametersCount, d.parameters)});
  }
  return result;
}

QVector<SlotDefinition> toVector(const QbSlotDefinitions* definitions) {
  QVector<SlotDefinition> result;
  if (definitions == nullptr || definitions->definitions == nullptr) return result;
  result.reserve(definitions->count);
  for (int32_t i = 0; i < definitions->count; ++i) {
    const auto& d = definitions->definitions[i];
    // Fields are filled by position: name, return type, then parameters, in the order
    // SlotDefinition declares them.
    result.push_back(SlotDefinition{text(d.name), d.returnMetaType,
                                    parameters(d.parametersCount, d.parameters)});
  }
  return result;
}

QVector<PropertyDefinition> toVector(const QbPropertyDefinitions* definitions) {
  QVector<PropertyDefinition> result;
  if (definitions == nullptr || definitions->definitions == nullptr) return result;
  result.reserve(definitions->count);
  for (int32_t i = 0; i < definitions->count; ++i) {
    const auto& d = definitions->definitions[i];
    // The read, write and notify names are all plain texts, so swapping two of them would still
    // compile. A null one arrives as a null QString.
    result.push_back(PropertyDefinition{text(d.name), d.propertyMetaType, text(d.readSlot),
                                        text(d.writeSlot), text(d.notifySignal)});
  }
  return result;
}

}  // namespace QB
