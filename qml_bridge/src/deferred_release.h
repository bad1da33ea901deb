#pragma once

class QObject;

namespace QB {

// Releases a helper object the logic let go of: at the next turn of the event
// loop while one runs on the object's thread, at once otherwise. After the
// loop has ended a deferred delete would never run.
void releaseWhenIdle(QObject* object);

}  // namespace QB
