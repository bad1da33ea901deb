#pragma once

#include <string>

namespace velkor::standin {
class Backend;
}

// The thread that watches the logged-in profile's mailboxes (inotify) and
// applies what arrives, keeps its presence current and withdraws envelopes
// left unread past their lifetime; between those it sleeps.
namespace velkor::standin::relay {

// One pass on the calling thread: the mailbox, then expiry (`expireAll`
// treats every unread envelope as too old). Serialised with the thread.
void scanNow(Backend& backend, bool expireAll);

// Asks the thread for a pass soon, as when the profile's own record changed;
// does nothing while no profile is logged in. Returns at once.
void requestPass();

// The passes the thread has made, for the tests.
[[nodiscard]] long long threadPasses();

}  // namespace velkor::standin::relay
