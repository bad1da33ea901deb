#pragma once

// Helpers for tests that look at the process as a whole: a check inside an
// exit test's child process, and capturing what the process writes to its
// standard error or output.

#include <unistd.h>

#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velkor::test {

// Inside an exit test's child: stops the child with code 2 and the reason on
// standard error when `ok` is false (the parent's expectation then fails
// with the reason in its output).
inline void childCheck(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "child check failed: %s\n", what.c_str());
  std::fflush(stderr);
  std::_Exit(2);
}

// Ends an exit test's child with `code` once every check passed.
[[noreturn]] inline void childDone(int code = 0) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(code);
}

// Redirects one of the process's standard streams (by descriptor) into a
// temporary file while alive; text() reads what was written so far.
class StreamCapture {
 public:
  explicit StreamCapture(int descriptor) : descriptor_(descriptor) {
    std::fflush(nullptr);
    file_.open();
    saved_ = ::dup(descriptor_);
    ::dup2(file_.handle(), descriptor_);
  }
  ~StreamCapture() { restore(); }
  StreamCapture(const StreamCapture&) = delete;
  StreamCapture& operator=(const StreamCapture&) = delete;

  std::string text() {
    std::fflush(nullptr);
    QFile reader(file_.fileName());
    if (!reader.open(QIODevice::ReadOnly)) return {};
    return reader.readAll().toStdString();
  }

  void restore() {
    if (saved_ < 0) return;
    std::fflush(nullptr);
    ::dup2(saved_, descriptor_);
    ::close(saved_);
    saved_ = -1;
  }

 private:
  int descriptor_;
  int saved_ = -1;
  QTemporaryFile file_;
};

}  // namespace velkor::test
