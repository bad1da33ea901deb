#include "fork_guard.h"

#include <pthread.h>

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

void beforeFork() {
  registryMutex().lock();
  for (ForkOrder pass : {ForkOrder::Outer, ForkOrder::Leaf}) {
    for (const Guarded& g : registry()) {
      if (g.order == pass) std::visit([](auto* lock) { lock->lock(); }, g.lock);
    }
  }
}

void afterForkInParent() {
  for (const Guarded& g : registry()) std::visit([](auto* lock) { lock->unlock(); }, g.lock);
  registryMutex().unlock();
}

void afterForkInChild() {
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
