#include "fork_guard.h"

#include <pthread.h>

#include <new>
#include <vector>

namespace velkor::standin {
namespace {

struct Guarded {
  void* lock;
  bool recursive;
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

void lockOne(const Guarded& g) {
  if (g.recursive) {
    static_cast<std::recursive_mutex*>(g.lock)->lock();
  } else {
    static_cast<std::mutex*>(g.lock)->lock();
  }
}

void beforeFork() {
  registryMutex().lock();
  for (ForkOrder pass : {ForkOrder::Outer, ForkOrder::Leaf}) {
    for (const Guarded& g : registry()) {
      if (g.order == pass) lockOne(g);
    }
  }
}

void afterForkInParent() {
  for (const Guarded& g : registry()) {
    if (g.recursive) {
      static_cast<std::recursive_mutex*>(g.lock)->unlock();
    } else {
      static_cast<std::mutex*>(g.lock)->unlock();
    }
  }
  registryMutex().unlock();
}

void afterForkInChild() {
  for (const Guarded& g : registry()) {
    if (g.recursive) {
      new (g.lock) std::recursive_mutex();
    } else {
      new (g.lock) std::mutex();
    }
  }
  new (&registryMutex()) std::mutex();
}

void add(void* lock, bool recursive, ForkOrder order) {
  static const bool handlers = [] {
    pthread_atfork(&beforeFork, &afterForkInParent, &afterForkInChild);
    return true;
  }();
  (void)handlers;
  const std::lock_guard guard(registryMutex());
  registry().push_back(Guarded{lock, recursive, order});
}

}  // namespace

void keepAcrossFork(std::recursive_mutex& lock, ForkOrder order) { add(&lock, true, order); }

void keepAcrossFork(std::mutex& lock, ForkOrder order) { add(&lock, false, order); }

}  // namespace velkor::standin
