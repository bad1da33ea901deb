#pragma once

namespace QB {

// Whether an entry QML file failed to load in this process. A failure ends
// the event loop with code 1; remembering it lets exec answer 1 also when the
// failure was seen outside the application's own loop (a nested loop, or
// before exec ran).
void noteQmlLoadFailure();
[[nodiscard]] bool qmlLoadFailed();
// For tests that provoke a failure on purpose.
void clearQmlLoadFailure();

}  // namespace QB
