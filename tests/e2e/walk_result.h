#pragma once

#include <libvelkor.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "entry/program_runner.h"

namespace velkor::test {

// The driver's result file in a data folder: {"outcome": "MAIN_STATE_REACHED",
// "LOGIN_REFUSED", "FLEET_SWITCH_REQUESTED" or "FAILED", "failure", "mode",
// "visited": the startup states it went through, "state": what the walk read
// from the app's views and models, by topic}. Null when there is none.
inline nlohmann::json readWalkResult(const std::filesystem::path& dataDir) {
  const std::string text = RunningProgram::readAll(dataDir / "velkor-e2e-result.json");
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  return parsed.is_object() ? parsed : nlohmann::json();
}

// Whether a list the walk read (a JSON array, such as a chat's lines)
// holds `item`.
inline bool holds(const nlohmann::json& list, const std::string& item) {
  for (const nlohmann::json& entry : list)
    if (entry == item) return true;
  return false;
}

// QML warnings known and not mended yet, each by its file and the type its
// warning names (lines move as the files change): a walk that prints only
// these still passes. Remove a row once its cause is mended.
struct KnownQmlWarning {
  const char* file;
  const char* type;  // "" for any type of that file
};
inline constexpr KnownQmlWarning kKnownQmlWarnings[] = {
    // The tabs' room reads the bar's width, which their widths make.
    {"qrc:/wallet/WalletSection.qml:", "QML VelkorSwitchTab"},
    // The settings stack is as tall as its page, which it sizes.
    {"qrc:/settings/SettingsSection.qml:148:", ""},
    // A hovered message's bar placed again while its place is written.
    {"qrc:/VelkorQ/Components/private/velkorMessage/VelkorMessageQuickActions.qml:14:", ""},
    // A menu row's icon colour, in the chat and member menus.
    {"qrc:/VelkorQ/Popups/VelkorMenu.qml:49:", ""},
    // A picture the image server cannot answer (the Discord walk's).
    {"qrc:/VelkorQ/Components/VelkorRoundedImage.qml:", "QML VelkorImage: Unknown error"},
    // A task row of the import's progress, as tall as its column, which
    // takes the row's width.
    {"qrc:/communities/DiscordImportStep.qml:",
     "QML Rectangle: Binding loop detected for property \"implicitHeight\""},
};

// The QML warnings (and worse) a program printed, one line each: those the
// message handler prints as "Warning: " and the like, naming a QML file, as
// the shipped build's start check finds them, less the known ones above.
// Empty when there are none.
inline std::string qmlWarningsIn(const std::string& output) {
  std::istringstream lines(output);
  std::string found;
  for (std::string line; std::getline(lines, line);) {
    const bool warning = line.rfind("Warning: ", 0) == 0 || line.rfind("Critical: ", 0) == 0 ||
                         line.rfind("Fatal: ", 0) == 0;
    if (!warning ||
        (line.find("qrc:/") == std::string::npos && line.find("file:///") == std::string::npos)) {
      continue;
    }
    bool known = false;
    for (const KnownQmlWarning& where : kKnownQmlWarnings)
      known = known || (line.find(where.file) != std::string::npos &&
                        line.find(where.type) != std::string::npos);
    if (!known) found += line + "\n";
  }
  return found;
}

inline std::string outcomeOf(const nlohmann::json& result) {
  return result.is_object() ? result.value("outcome", std::string()) : std::string();
}

// What the walk read under "state/<topic>/<key>"; null when it read nothing there.
inline nlohmann::json seen(const nlohmann::json& result, const std::string& topic,
                           const std::string& key) {
  if (!result.is_object() || !result.contains("state")) return nlohmann::json();
  const nlohmann::json& state = result["state"];
  if (!state.contains(topic) || !state[topic].contains(key)) return nlohmann::json();
  return state[topic][key];
}

// The first message of a chat's recorded messages with that text; null when none.
inline nlohmann::json messageWithText(const nlohmann::json& messages, const std::string& text) {
  if (messages.is_array()) {
    for (const nlohmann::json& message : messages) {
      if (message.value("text", std::string()) == text) return message;
    }
  }
  return nlohmann::json();
}

// The profiles a data folder's store holds, read with the backend as the
// program's next start reads them.
inline nlohmann::json storedProfiles(const std::filesystem::path& backendData) {
  std::string folder = backendData.string();
  char* answer = OpenAccounts(folder.data());
  const nlohmann::json reply =
      nlohmann::json::parse(answer == nullptr ? "" : answer, nullptr, false);
  Free(answer);
  return reply.is_array() ? reply : nlohmann::json::array();
}

}  // namespace velkor::test
