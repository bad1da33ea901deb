#pragma once

#include "qml_bridge/logic/q_object.h"

namespace velkor::qml {

// For an object whose notifying property changed without its notify signal
// (another object announces the change): QML's next read of any of its
// properties asks the object again. Nothing is announced.
void forgetReadValues(const QObject& object);

// For an object whose values live in a service that can change them without
// telling it: from now on each read of its properties asks the object, as if
// nothing were ever kept. Call it once the object is set up.
void keepNoReadValues(const QObject& object);

}  // namespace velkor::qml
