#pragma once

namespace velkor::standin {

class Backend;

// Starts the relay thread of the logged-in profile (the caller holds the
// backend lock). Does nothing when it already runs for that profile.
void startRelay(Backend& backend);
// Stops the relay thread and waits for it; call without the backend lock.
void stopRelay();
// Forgets the built-in test peers and their groups.
void forgetTestPeers();

}  // namespace velkor::standin
