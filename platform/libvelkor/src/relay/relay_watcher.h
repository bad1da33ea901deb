#pragma once

#include <string>

namespace velkor::standin {
class Backend;
}

// The thread that watches the logged-in profile's mailbox (inotify, with a
// slow poll beside it) and applies what arrives, and withdraws envelopes
// left unread past their lifetime.
namespace velkor::standin::relay {

// One pass on the calling thread: the mailbox, then expiry (`expireAll`
// treats every unread envelope as too old). Serialised with the thread.
void scanNow(Backend& backend, bool expireAll);

}  // namespace velkor::standin::relay
