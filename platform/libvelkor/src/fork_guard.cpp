#include "fork_guard.h"

#include <pthread.h>
#include <sqlite3.h>

#include <new>
#include <type_traits>
#include <variant>
#include <vector>

namespace velkor::standin {
namespace {

using Lock = std::variant<std::mutex*, std::recursive_mutex*>;

struct Guarded {
  Lock lock;
  ForkOrder order;
};

// Registration happens when the library's singletons are made, before any
// fork that could matter; the list itself is guarded like the locks.
std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}

std::vector<Guarded>& registry() {
  static std::vector<Guarded> guarded;
  return guarded;
}

// SQLite's allocator lock: the library's threads that use SQLite outside our
// locks (the wallet's, the relay's readers) would leave it held in a child,
// whose first query then hangs. SQLite takes it inside all its other locks
// and takes none while holding it, so it goes last and comes back first.
sqlite3_mutex* sqliteAllocator() { return sqlite3_mutex_alloc(SQLITE_MUTEX_STATIC_MEM); }

void beforeFork() {
  registryMutex().lock();
  for (ForkOrder pass : {ForkOrder::Outer, ForkOrder::Leaf}) {
    for (const Guarded& g : registry()) {
      if (g.order == pass) std::visit([](auto* lock) { lock->lock(); }, g.lock);
    }
  }
  sqlite3_mutex_enter(sqliteAllocator());
}

void afterForkInParent() {
  sqlite3_mutex_leave(sqliteAllocator());
  for (const Guarded& g : registry()) std::visit([](auto* lock) { lock->unlock(); }, g.lock);
  registryMutex().unlock();
}

void afterForkInChild() {
  // A plain lock, taken by the thread the child goes on with.
  sqlite3_mutex_leave(sqliteAllocator());
  for (const Guarded& g : registry()) {
    std::visit([](auto* lock) { new (lock) std::remove_pointer_t<decltype(lock)>(); }, g.lock);
  }
  new (&registryMutex()) std::mutex();
}

void add(Lock lock, ForkOrder order) {
  static const bool handlers = [] {
    pthread_atfork(&beforeFork, &afterForkInParent, &afterForkInChild);
    return true;
  }();
  (void)handlers;
  const std::lock_guard guard(registryMutex());
  registry().push_back(Guarded{lock, order});
}

}  // namespace

void keepAcrossFork(std::recursive_mutex& lock, ForkOrder order) { add(&lock, order); }

void keepAcrossFork(std::mutex& lock, ForkOrder order) { add(&lock, order); }

}  // namespace velkor::standin
