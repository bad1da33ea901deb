/*
 * Holds the shared instances as function-local statics and copies result text into malloc memory
 * for C callers.
 */
#include "library.h"

#include <cstdlib>
#include <cstring>

namespace velkor::mondrel {

SignalQueue& signalQueue() {
  static SignalQueue queue;
  return queue;
}

Library& library() {
  // Its construction calls signalQueue() first, so the queue is destroyed after the engine that
  // refers to it.
  static Library instance;
  return instance;
}

char* toCText(const std::string& text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (!out) return nullptr;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

}  // namespace velkor::mondrel
