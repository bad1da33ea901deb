#pragma once

#include "qml_bridge/logic/q_object.h"

namespace velkor::qml {

// For an object whose notifying property changed without its notify signal
// (another object announces the change): QML's next read of any of its
// properties asks the object again. Nothing is announced.
void forgetReadValues(const QObject& object);

}  // namespace velkor::qml
