#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/wait_until.h"

extern char** environ;

namespace velkor::test {

// A started program with its standard output and error going to files.
class RunningProgram {
 public:
  RunningProgram(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::optional<std::string>>& environment,
                 const std::filesystem::path& outputFolder, const std::string& name)
      : stdoutPath_(outputFolder / (name + ".stdout")),
        stderrPath_(outputFolder / (name + ".stderr")) {
    std::vector<std::string> argv{executable.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::map<std::string, std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string text(*entry);
      const auto equals = text.find('=');
      if (equals != std::string::npos) env[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [key, value] : environment) {
      if (value) {
        env[key] = *value;
      } else {
        env.erase(key);
      }
    }
    std::vector<std::string> envTexts;
    for (const auto& [key, value] : env) envTexts.push_back(key + "=" + value);

    // Everything the child needs is allocated before the fork: another thread
    // may hold the allocator's lock at that moment, and the child would wait
    // on it forever.
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : envTexts) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string outPath = stdoutPath_.string();
    const std::string errPath = stderrPath_.string();
    // Emptied before the fork: a caller reading them at once must not find
    // what an earlier program of the same name wrote.
    for (const std::string& path : {outPath, errPath}) {
      const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (file >= 0) close(file);
    }

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, STDOUT_FILENO);
      dup2(err, STDERR_FILENO);
      execve(args[0], args.data(), envp.data());
      _exit(127);
    }
  }

  ~RunningProgram() {
    if (pid_ > 0 && !exitCode_) {
      kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // The exit code (128 + signal for a signal), or nothing when the program
  // still runs after `timeout`.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    (void)waitUntil([this] { return ended(); }, timeout, std::chrono::milliseconds(5));
    return exitCode_;
  }

  // Waits until standard output or error holds `text`; false after `timeout`
  // or when the program has ended without it.
  bool waitForOutput(const std::string& text,
                     std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    const auto written = [&] {
      return standardOutput().find(text) != std::string::npos ||
             standardError().find(text) != std::string::npos;
    };
    // What an ended program wrote is all it writes.
    (void)waitUntil([&] { return written() || ended(); }, timeout, std::chrono::milliseconds(2));
    return written();
  }

  [[nodiscard]] std::string standardOutput() const { return readAll(stdoutPath_); }
  [[nodiscard]] std::string standardError() const { return readAll(stderrPath_); }
  [[nodiscard]] pid_t pid() const { return pid_; }

  static std::string readAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
  }

 private:
  // Whether the program has ended; keeps its exit code once it has.
  bool ended() {
    int status = 0;
    if (!exitCode_ && waitpid(pid_, &status, WNOHANG) == pid_) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode_.has_value();
  }
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
  std::filesystem::path stdoutPath_;
  std::filesystem::path stderrPath_;
};

}  // namespace velkor::test
