/*
 * Passes a value and a slot name to a Qt object as C strings, and does nothing if the receiver is
 * null.
 */
#include "qml_bridge/logic/signal_handler.h"

#include <string>

#include "qml_bridge/qb.h"

namespace velkor::qml {

void signal_handler(void* receiver, const char* value, const char* slotName) {
  if (receiver == nullptr) return;
  // receiver must be a QbObject handle, not a C++ QObject.
  qb_signal(static_cast<QbObject*>(receiver), value, slotName);
}

void signal_handler(void* receiver, std::string_view value, std::string_view slotName) {
  if (receiver == nullptr) return;
  // The views may lack a terminating zero.
  const std::string text(value);
  const std::string slot(slotName);
  qb_signal(static_cast<QbObject*>(receiver), text.c_str(), slot.c_str());
}

}  // namespace velkor::qml
