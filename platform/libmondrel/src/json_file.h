#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

// Reading and writing the library's own JSON files. Writes go to a temporary
// file that replaces the old one, so a crash never leaves half a file; files
// and the folders created for them are readable by the user only.
namespace velkor::mondrel {

// A file of no bytes counts as missing: an unsynced write cut short by a crash
// leaves one, and it holds nothing worth keeping aside.
enum class FileState { Missing, Damaged, Read };

struct JsonFile {
  FileState state = FileState::Missing;
  nlohmann::ordered_json value;
};

[[nodiscard]] JsonFile readJsonFile(const std::filesystem::path& path);
// Durable waits until the data is on disk. Unsynced suits content that may be
// lost in a crash without harm (an empty file the next start writes again):
// it skips the flush, the costly part of a small write.
enum class Flush { Durable, Unsynced };

// Throws std::runtime_error when the file cannot be written.
void writeJsonFile(const std::filesystem::path& path, const nlohmann::ordered_json& value,
                   Flush flush = Flush::Durable);
// Moves a damaged file aside (name + ".damaged-<seconds>") so that it is kept
// while a fresh one takes its place.
void setDamagedFileAside(const std::filesystem::path& path);

}  // namespace velkor::mondrel
