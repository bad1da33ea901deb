#pragma once

#include <libvelkor.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "entry/program_runner.h"

namespace velkor::test {

using Json = nlohmann::json;

// The driver's result file in a data folder: {"outcome": "MAIN_STATE_REACHED",
// "LOGIN_REFUSED", "FLEET_SWITCH_REQUESTED" or "FAILED", "failure", "mode",
// "visited": the startup states it went through, "state": what the walk read
// from the app's views and models, by topic}. Null when there is none.
inline Json readWalkResult(const std::filesystem::path& dataDir) {
  const std::string text = RunningProgram::readAll(dataDir / "velkor-e2e-result.json");
  Json parsed = Json::parse(text, nullptr, false);
  return parsed.is_object() ? parsed : Json();
}

inline std::string outcomeOf(const Json& result) {
  return result.is_object() ? result.value("outcome", std::string()) : std::string();
}

// What the walk read under "state/<topic>/<key>"; null when it read nothing there.
inline Json seen(const Json& result, const std::string& topic, const std::string& key) {
  if (!result.is_object() || !result.contains("state")) return Json();
  const Json& state = result["state"];
  if (!state.contains(topic) || !state[topic].contains(key)) return Json();
  return state[topic][key];
}

// The first message of a chat's recorded messages with that text; null when none.
inline Json messageWithText(const Json& messages, const std::string& text) {
  if (messages.is_array()) {
    for (const Json& message : messages) {
      if (message.value("text", std::string()) == text) return message;
    }
  }
  return Json();
}

// The profiles a data folder's store holds, read with the backend as the
// program's next start reads them.
inline Json storedProfiles(const std::filesystem::path& backendData) {
  std::string folder = backendData.string();
  char* answer = OpenAccounts(folder.data());
  const Json reply = Json::parse(answer == nullptr ? "" : answer, nullptr, false);
  Free(answer);
  return reply.is_array() ? reply : Json::array();
}

}  // namespace velkor::test
