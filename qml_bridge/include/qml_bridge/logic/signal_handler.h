#pragma once

#include <string_view>

namespace velkor::qml {

// Hands a text to a bridged object from any thread: queues a call of the
// receiver's slot `slotName` (one QString parameter) with `value`, to run
// later on the GUI thread from its event loop. `receiver` is the object's Qt
// handle (QObject::vptr()); null does nothing. A receiver deleted before the
// call runs gets nothing, also when its address has been reused since.
void signal_handler(void* receiver, const char* value, const char* slotName);
void signal_handler(void* receiver, std::string_view value, std::string_view slotName);

}  // namespace velkor::qml
