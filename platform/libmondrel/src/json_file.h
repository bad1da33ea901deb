#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

// Reading and writing the library's own JSON files. Writes go to a temporary
// file that replaces the old one, so a crash never leaves half a file; files
// and the folders created for them are readable by the user only.
namespace velkor::mondrel {

enum class FileState { Missing, Damaged, Read };

struct JsonFile {
  FileState state = FileState::Missing;
  nlohmann::ordered_json value;
};

[[nodiscard]] JsonFile readJsonFile(const std::filesystem::path& path);
// Throws std::runtime_error when the file cannot be written.
void writeJsonFile(const std::filesystem::path& path, const nlohmann::ordered_json& value);
// Moves a damaged file aside (name + ".damaged-<seconds>") so that it is kept
// while a fresh one takes its place.
void setDamagedFileAside(const std::filesystem::path& path);

}  // namespace velkor::mondrel
