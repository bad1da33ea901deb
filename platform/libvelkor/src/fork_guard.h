#pragma once

#include <mutex>

namespace velkor::standin {

// Keeps a lock of the library usable in a child made by fork (a death test,
// a helper spawned with fork): the fork waits until the lock is free, and
// in the child, whose only thread has an id of its own, the lock is made
// anew. A fork takes outer locks (those held while others are taken) first.
enum class ForkOrder { Outer, Leaf };
void keepAcrossFork(std::recursive_mutex& lock, ForkOrder order);
void keepAcrossFork(std::mutex& lock, ForkOrder order);

}  // namespace velkor::standin
