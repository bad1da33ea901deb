// A process forking while another thread is inside the library (as a death
// test or a spawned helper does) must give the child a library it can call.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "libvelkor.h"
#include "support/test_paths.h"

namespace {

// Opens a file database in write-ahead-log mode, reads it and closes it: the
// file layer's locks are taken only for files, not for memory databases.
bool openReadAndClose(const std::string& file) {
  sqlite3* db = nullptr;
  const bool read =
      sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "SELECT group_concat(value) FROM json_each('[1,2,3]')", nullptr, nullptr,
                   nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return read;
}

char* settingsCall() {
  static char request[] = R"({"method": "settings_getSettings", "params": []})";
  return CallPrivateRPC(request);
}

TEST(ForkSafetyTest, AChildForkedDuringAnotherThreadsCallCanCallTheLibrary) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's own allocator keeps locks no fork handler of ours can
  // see: a child may hang in it whatever the library does.
  GTEST_SKIP() << "fork with a busy thread is not safe under AddressSanitizer";
#endif
  // The library's parts are made by its first call, as in a program that
  // has been running.
  Free(settingsCall());
  ASSERT_EQ(sqlite3_initialize(), SQLITE_OK);
  // One thread inside the backend's lock most of the time, one opening,
  // querying and closing databases of its own, outside the library's locks,
  // as the wallet's transfer index does; stopped however the test ends.
  const velkor::test::TempDir folder("fork-safety");
  struct Busy {
    std::string file;
    std::atomic<bool> stop{false};
    std::thread thread{[this] {
      while (!stop) Free(settingsCall());
    }};
    std::thread queries{[this] {
      while (!stop) (void)openReadAndClose(file);
    }};
    ~Busy() {
      stop = true;
      thread.join();
      queries.join();
    }
  } busy{(folder.path() / "busy.db").string()};
  for (int i = 0; i < 400; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(30);  // a child left with a held lock ends by this signal, however busy the machine
      Free(settingsCall());
      _exit(openReadAndClose((folder.path() / "child.db").string()) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "fork " << i << ": the child ended by signal "
                                   << WTERMSIG(status) << " (14: it hung on a lock)";
    ASSERT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
