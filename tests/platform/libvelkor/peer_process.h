#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "entry/program_runner.h"

namespace velkor::test {

using Json = nlohmann::ordered_json;

// Profile B in a standin_peer process of its own over its own data folder and
// the same relay folder: JSON-line commands in, replies and signals out.
class PeerProcess {
 public:
  PeerProcess(const std::filesystem::path& relayDir, const std::filesystem::path& workDir,
              const std::string& name);
  ~PeerProcess();

  // Sends a command and waits for its reply.
  Json command(Json command, std::chrono::milliseconds timeout = std::chrono::seconds(30));
  Json rpc(const std::string& method, const nlohmann::ordered_json& params);
  // The "result" of a call that must succeed.
  Json rpcResult(const std::string& method, const nlohmann::ordered_json& params);
  // Signals of `type` seen so far, waiting until there are `count`.
  std::vector<Json> signalsOf(const std::string& type, std::size_t count = 1,
                              std::chrono::milliseconds timeout = std::chrono::seconds(15));
  void clearSignals();
  // Every signal since the last clear, in the order it came.
  std::vector<Json> allSignals() const;
  [[nodiscard]] std::string standardError() const { return program_->standardError(); }

  std::string keyUid;
  std::string chatKey;

 private:
  std::vector<Json> lines() const;

  std::filesystem::path dataDir_;
  std::filesystem::path fifo_;
  std::unique_ptr<RunningProgram> program_;
  int fd_ = -1;
  int nextId_ = 1;
  std::size_t signalsFrom_ = 0;
};

}  // namespace velkor::test
