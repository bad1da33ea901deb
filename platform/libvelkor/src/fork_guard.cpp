#include "fork_guard.h"

#include <pthread.h>
#include <sqlite3.h>

#include <array>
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

std::shared_mutex& sqliteCalls() {
  static std::shared_mutex calls;
  return calls;
}

// SQLite's own global locks: a thread that uses SQLite outside the gate
// (the wallet's transfer index) would leave one held in a child, whose first
// open or query then hangs. The main lock is taken by every open (to find the
// file system layer), the file layer's by every open and close of a file and
// the first read of a write-ahead log's index, the page cache's by every page
// it allocates, the allocator's by every allocation. SQLite nests them in that
// order and takes none of them inside a later one, so they go in that order
// and come back the other way.
const std::array<int, 4> kSqliteLocks = {SQLITE_MUTEX_STATIC_MAIN, SQLITE_MUTEX_STATIC_VFS1,
                                         SQLITE_MUTEX_STATIC_PMEM, SQLITE_MUTEX_STATIC_MEM};

void enterSqliteLocks() {
  for (int id : kSqliteLocks) sqlite3_mutex_enter(sqlite3_mutex_alloc(id));
}

void leaveSqliteLocks() {
  for (auto id = kSqliteLocks.rbegin(); id != kSqliteLocks.rend(); ++id)
    sqlite3_mutex_leave(sqlite3_mutex_alloc(*id));
}

void beforeFork() {
  registryMutex().lock();
  for (ForkOrder pass : {ForkOrder::Outer, ForkOrder::Leaf}) {
    for (const Guarded& g : registry()) {
      if (g.order == pass) std::visit([](auto* lock) { lock->lock(); }, g.lock);
    }
  }
  // After the library's locks, which are held around calls into SQLite.
  sqliteCalls().lock();
  enterSqliteLocks();
}

void afterForkInParent() {
  leaveSqliteLocks();
  sqliteCalls().unlock();
  for (const Guarded& g : registry()) std::visit([](auto* lock) { lock->unlock(); }, g.lock);
  registryMutex().unlock();
}

void afterForkInChild() {
  // A plain lock, taken by the thread the child goes on with.
  leaveSqliteLocks();
  new (&sqliteCalls()) std::shared_mutex();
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

InSqlite::InSqlite() : lock_(sqliteCalls()) {}

void keepAcrossFork(std::recursive_mutex& lock, ForkOrder order) { add(&lock, order); }

void keepAcrossFork(std::mutex& lock, ForkOrder order) { add(&lock, order); }

}  // namespace velkor::standin
