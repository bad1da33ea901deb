// standin_peer: a second profile in a process of its own, for tests that need
// two profiles talking through the relay (the backend stand-in holds one
// profile per process). It opens --dataDir, reads JSON-line commands from
// --commands (a file or named pipe) and writes one JSON line per reply and
// per backend signal to standard output:
//   in:  {"id": 1, "cmd": "createProfile", "name": "Bob", "password": "pw"}
//        {"id": 2, "cmd": "login", "keyUid": "0x…", "password": "pw"}
//        {"id": 3, "cmd": "rpc", "method": "zuvoext_sendChatMessage", "params": [...]}
//        {"id": 4, "cmd": "flushRelay" | "expireEnvelopes" | "logout" | "quit"}
//        {"id": 5, "cmd": "setHoldings", "table": {"tokens": [...], "ensNames": [...]}}
//   out: {"ready": true}, {"id": 1, "reply": …}, {"signal": …}
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "libvelkor.h"
#include "libvelkor_testing.h"
#include "platform/libvelkor/standin_profile.h"
#include "support/fast_kdf.h"

namespace {

using Json = nlohmann::ordered_json;

std::mutex outMutex;

void writeLine(const Json& line) {
  std::lock_guard lock(outMutex);
  std::cout << line.dump() << std::endl;
}

void onSignal(const char* text) {
  Json signal = Json::parse(text ? text : "", nullptr, false);
  if (signal.is_discarded()) signal = text ? text : "";
  writeLine({{"signal", signal}});
}

Json takeJson(char* text) {
  const std::string s = text ? text : "";
  Free(text);
  const Json j = Json::parse(s, nullptr, false);
  return j.is_discarded() ? Json(s) : j;
}

std::string option(int argc, char** argv, const std::string& name) {
  const std::string prefix = "--" + name + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind(prefix, 0) == 0) return a.substr(prefix.size());
  }
  return {};
}

Json run(const Json& command, bool& quit) {
  const std::string cmd = command.value("cmd", "");
  if (cmd == "createProfile") {
    const auto made = velkor::test::makeProfile(command.value("name", "Peer"),
                                                command.value("password", "password"));
    return {{"keyUid", made.keyUid}, {"chatKey", made.chatPublicKey}};
  }
  if (cmd == "login") {
    const std::string account = Json{{"key-uid", command.value("keyUid", "")}}.dump();
    const std::string password = velkor::test::hashPassword(command.value("password", ""));
    const std::string config = Json::object().dump();
    return takeJson(LoginWithConfig(const_cast<char*>(account.c_str()),
                                    const_cast<char*>(password.c_str()),
                                    const_cast<char*>(config.c_str())));
  }
  if (cmd == "rpc") {
    const std::string request = Json{{"jsonrpc", "2.0"},
                                     {"method", command.value("method", "")},
                                     {"params", command.value("params", Json::array())}}
                                    .dump();
    return takeJson(CallPrivateRPC(const_cast<char*>(request.c_str())));
  }
  if (cmd == "flushRelay") {
    VelkorTestFlushRelay();
    return true;
  }
  if (cmd == "expireEnvelopes") {
    VelkorTestExpireEnvelopesNow();
    return true;
  }
  if (cmd == "setHoldings") {
    const std::string table = command.value("table", Json::object()).dump();
    return takeJson(VelkorTestSetCommunityHoldings(table.c_str()));
  }
  if (cmd == "logout") return takeJson(Logout());
  if (cmd == "quit") {
    quit = true;
    return true;
  }
  return {{"error", "unknown command: " + cmd}};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dataDir = option(argc, argv, "dataDir");
  const std::string commands = option(argc, argv, "commands");
  if (dataDir.empty() || commands.empty()) {
    std::cerr << "usage: standin_peer --dataDir=DIR --commands=FILE\n";
    return 2;
  }
  // The tests' own cheap key stretching: the app's cost makes creating a
  // profile take seconds on a busy machine.
  VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
  SetSignalEventCallback(&onSignal);
  (void)takeJson(OpenAccounts(const_cast<char*>(dataDir.c_str())));
  writeLine({{"ready", true}});
  std::ifstream in(commands);
  std::string line;
  bool quit = false;
  while (!quit && std::getline(in, line)) {
    const Json command = Json::parse(line, nullptr, false);
    if (!command.is_object()) continue;
    Json reply;
    try {
      reply = run(command, quit);
    } catch (const std::exception& e) {
      reply = {{"error", e.what()}};
    }
    VelkorTestFlushSignals();
    writeLine({{"id", command.value("id", 0)}, {"reply", reply}});
  }
  (void)takeJson(Logout());
  VelkorTestFlushSignals();
  return 0;
}
