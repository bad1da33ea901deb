#pragma once

#include <string>
#include <vector>

#include "qml_bridge/logic/q_meta_type.h"

namespace velkor::qml {

// The plain definition records a bridged type describes itself with; the
// bridge turns them into a Qt meta-object at run time (see QMetaObject).

struct ParameterDefinition {
  std::string name;
  QMetaType metaType = QMetaType::UnknownType;
};

struct SignalDefinition {
  std::string name;
  std::vector<ParameterDefinition> parameters;
};

struct SlotDefinition {
  std::string name;
  QMetaType returnMetaType = QMetaType::Void;
  std::vector<ParameterDefinition> parameters;
};

// readSlot names a slot of the same type; an empty writeSlot makes the
// property read-only, an empty notifySignal makes it constant.
struct PropertyDefinition {
  std::string name;
  QMetaType propertyMetaType = QMetaType::UnknownType;
  std::string readSlot;
  std::string writeSlot;
  std::string notifySignal;
};

}  // namespace velkor::qml
