/*
 * Drives a second profile in a child process: commands go in as JSON lines through a named pipe,
 * and replies and signals come back mixed on its standard output. Each command carries an id, and
 * the caller polls the output until the reply with that id appears. Signals are picked from the
 * same output, counted from the line mark signalsFrom_. The constructor returns once the child is
 * ready, has a profile and has its messenger started.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/libvelkor/peer_process.h"
#include "support/test_paths.h"
#include "support/wait_until.h"

namespace velkor::test {

using Json = nlohmann::ordered_json;

PeerProcess::PeerProcess(const std::filesystem::path& relayDir,
                         const std::filesystem::path& workDir, const std::string& name)
    : dataDir_(workDir / (name + "-data")), fifo_(workDir / (name + ".commands")) {
  std::filesystem::create_directories(dataDir_);
  // The pipe must exist before the child starts, which gets its path as an argument. mkfifo fails
  // on an existing path, so two peers in one work folder need different names.
  if (::mkfifo(fifo_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
  program_ = std::make_unique<RunningProgram>(
      buildDir() / "bin" / "standin_peer",
      std::vector<std::string>{"--dataDir=" + dataDir_.string(), "--commands=" + fifo_.string()},
      std::map<std::string, std::optional<std::string>>{{"VELKOR_RELAY_DIR", relayDir.string()}},
      workDir, name);
  // Blocks until the peer opens its end.
  fd_ = ::open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("cannot open the peer's command pipe");
  // No command is sent until the child reports itself ready.
  if (!program_->waitForOutput("{\"ready\":true}"))
    throw std::runtime_error("the peer did not start");
  const Json made = command({{"cmd", "createProfile"}, {"name", name}, {"password", "peer pw"}});
  keyUid = made.at("keyUid");
  chatKey = made.at("chatKey");
  (void)rpcResult("zuvoext_startMessenger", Json::array());
}

PeerProcess::~PeerProcess() {
  if (fd_ >= 0) {
    // Id 0 cannot clash with a command, as nextId_ starts at 1. The reply is not awaited, just the
    // exit, for up to ten seconds.
    const std::string quit = Json{{"id", 0}, {"cmd", "quit"}}.dump() + "\n";
    (void)::write(fd_, quit.data(), quit.size());
    ::close(fd_);
    (void)program_->waitForExit(std::chrono::seconds(10));
  }
}

// Parses the whole output anew on each call. Lines that are not JSON are skipped, and so is an
// object still being written, which is picked up on a later call. The output only grows, so an
// index into the result keeps its meaning.
std::vector<Json> PeerProcess::lines() const {
  std::vector<Json> out;
  std::istringstream in(program_->standardOutput());
  std::string line;
  while (std::getline(in, line)) {
    const Json j = Json::parse(line, nullptr, false);
    if (!j.is_discarded()) out.push_back(j);
  }
  return out;
}

Json PeerProcess::command(Json cmd, std::chrono::milliseconds timeout) {
  const int id = nextId_++;
  cmd["id"] = id;
  const std::string text = cmd.dump() + "\n";
  if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    throw std::runtime_error("cannot write to the peer");
  Json reply;
  const bool answered = waitUntil(
      [&] {
        for (const auto& line : lines()) {
          if (line.contains("reply") && line.value("id", -1) == id) {
            reply = line["reply"];
            return true;
          }
        }
        return false;
      },
      timeout, std::chrono::milliseconds(5));
  if (answered) return reply;
  // Thrown on timeout, with the child's standard error to show why.
  throw std::runtime_error("no reply from the peer to " + cmd.dump() +
                           "; stderr: " + program_->standardError());
}

Json PeerProcess::rpc(const std::string& method, const Json& params) {
  return command({{"cmd", "rpc"}, {"method", method}, {"params", params}});
}

Json PeerProcess::rpcResult(const std::string& method, const Json& params) {
  const Json reply = rpc(method, params);
  if (!reply.is_object() || reply.contains("error"))
    throw std::runtime_error(method + " failed in the peer: " + reply.dump());
  // A reply with neither error nor result gives null.
  return reply.value("result", Json());
}

std::vector<Json> PeerProcess::signalsOf(const std::string& type, std::size_t count,
                                         std::chrono::milliseconds timeout) {
  std::vector<Json> found;
  (void)waitUntil(
      [&] {
        // Each poll starts over, so a signal is not counted twice. On timeout the caller gets what
        // was found, possibly fewer than `count`.
        found.clear();
        const auto all = lines();
        for (std::size_t i = 0; i < all.size(); ++i) {
          // The mark counts all parsed lines, replies included, so it is compared with the index
          // in lines() and not with a number of signals.
          if (i < signalsFrom_ || !all[i].contains("signal")) continue;
          const Json& s = all[i]["signal"];
          if (s.is_object() && s.value("type", "") == type) found.push_back(s);
        }
        return found.size() >= count;
      },
      timeout, std::chrono::milliseconds(5));
  return found;
}

std::vector<Json> PeerProcess::allSignals() const {
  std::vector<Json> out;
  const auto all = lines();
  for (std::size_t i = signalsFrom_; i < all.size(); ++i)
    if (all[i].contains("signal") && all[i]["signal"].is_object()) out.push_back(all[i]["signal"]);
  return out;
}

// Nothing is deleted: the mark moves past the lines seen so far.
void PeerProcess::clearSignals() { signalsFrom_ = lines().size(); }

}  // namespace velkor::test
