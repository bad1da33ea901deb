// A test program that crashes prints its stack before it dies: a CI run
// keeps only what the programs print, no core file. The sanitizers print
// their own, so they keep their handlers.
#include <execinfo.h>
#include <unistd.h>

#include <csignal>

namespace {

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
void printStackAndDie(int signal) {
  void* frames[64];
  const int count = ::backtrace(frames, 64);
  constexpr char kHead[] = "\n*** the test program crashed here:\n";
  (void)!::write(STDERR_FILENO, kHead, sizeof kHead - 1);
  ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

[[maybe_unused]] const bool kInstalled = [] {
  // The first call loads what backtrace needs, outside a crash.
  void* frame = nullptr;
  ::backtrace(&frame, 1);
  constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
  for (const int signal : kSignals) {
    std::signal(signal, printStackAndDie);
  }
  return true;
}();
#endif

}  // namespace
