#pragma once

namespace velkor::global {

// A restart asked for from the screens (a new language applies only after
// one): the event loop is ended, and once everything is torn down the
// program starts itself again with the same arguments.
void requestRestart();
[[nodiscard]] bool restartRequested();

}  // namespace velkor::global
