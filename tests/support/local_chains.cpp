/*
 * Drives a Node script through the shell, one blocking command per call, with a temporary folder
 * naming the chain set each time. The constructor brings the chains up seeded, a restart repeats
 * the same id list without seeding, and the destructor takes them down. That folder is a member,
 * so it outlives the "down" command.
 */
#include "support/local_chains.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace velkor::test {

namespace {

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace

LocalChains::LocalChains(const std::vector<std::int64_t>& chainIds) {
  dir_ = std::make_unique<TempDir>("local-chains");
  for (const auto id : chainIds) chains_ += (chains_.empty() ? "" : ",") + std::to_string(id);
  run("up", "--seed --chains " + chains_ + owned() + " --contracts " +
                quoted(buildDir() / "chain" / "contracts.json"));
}

LocalChains::~LocalChains() {
  try {
    run("down");
  } catch (const std::exception&) {
    // Nothing more to do: the processes end once their folder goes, or this
    // test program does.
  }
}

void LocalChains::stop(std::int64_t chainId) { run("stop", "--chain " + std::to_string(chainId)); }

void LocalChains::start() { run("up", "--chains " + chains_ + owned()); }

std::string LocalChains::owned() { return " --owner " + std::to_string(::getpid()); }

// Any non-zero status from the shell throws. Only standard output is dropped, so the script's
// error messages still reach the test log.
void LocalChains::run(const std::string& command, const std::string& extra) {
  const std::string line = "node " + quoted(sourceDir() / "platform" / "chain" / "chains.js") +
                           " " + command + " --dir " + quoted(dir_->path()) + " " + extra +
                           " >/dev/null";
  if (std::system(line.c_str()) != 0) throw std::runtime_error("chains.js " + command + " failed");
}

}  // namespace velkor::test
