#pragma once

#include <mutex>
#include <shared_mutex>

namespace velkor::standin {

// Keeps a lock of the library usable in a child made by fork (a death test,
// a helper spawned with fork): the fork waits until the lock is free, and
// in the child, whose only thread has an id of its own, the lock is made
// anew. A fork takes outer locks (those held while others are taken) first.
enum class ForkOrder { Outer, Leaf };
void keepAcrossFork(std::recursive_mutex& lock, ForkOrder order);
void keepAcrossFork(std::mutex& lock, ForkOrder order);

// Held around each call into SQLite of the library's own connections: SQLite
// keeps locks of its own per connection and per file, which a fork made
// while another thread is inside a call would leave held in the child. A
// fork waits until no call is inside; hold nothing else of the library's
// while it is held.
class InSqlite {
 public:
  InSqlite();

 private:
  std::shared_lock<std::shared_mutex> lock_;
};

}  // namespace velkor::standin
