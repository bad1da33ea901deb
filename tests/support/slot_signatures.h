#pragma once

#include <string>
#include <vector>

#include "qml_bridge/logic/q_meta_object.h"

namespace velkor::test {

// A meta-object's own slots in their declared order, each written as QML sees
// it: "name(first,second)" with the parameter names as registered.
inline std::vector<std::string> slotSignatures(const qml::QMetaObject& meta) {
  std::vector<std::string> out;
  for (const auto& slot : meta.slotDefinitions()) {
    std::string text = slot.name + "(";
    for (std::size_t i = 0; i < slot.parameters.size(); ++i) {
      if (i > 0) text += ",";
      text += slot.parameters[i].name;
    }
    out.push_back(text + ")");
  }
  return out;
}

// A meta-object's own signals by name, in their declared order.
inline std::vector<std::string> signalNames(const qml::QMetaObject& meta) {
  std::vector<std::string> out;
  for (const auto& signal : meta.signalDefinitions()) out.push_back(signal.name);
  return out;
}

// A meta-object's own properties in their declared order, each as
// "name:notify signal", with "=write slot" after a writable one.
inline std::vector<std::string> propertySignatures(const qml::QMetaObject& meta) {
  std::vector<std::string> out;
  for (const auto& property : meta.propertyDefinitions()) {
    std::string text = property.name + ":" + property.notifySignal;
    if (!property.writeSlot.empty()) text += "=" + property.writeSlot;
    out.push_back(text);
  }
  return out;
}

}  // namespace velkor::test
