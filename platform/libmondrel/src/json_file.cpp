/*
 * Loads JSON objects and replaces them on disk as a whole. Reading sorts a path into missing,
 * damaged or read, and a caller that gets Damaged can set the file aside before it writes a fresh
 * one. Writing fills a ".tmp" sibling first and renames it over the target last, so a reader meets
 * either the old content or the new.
 */
#include "json_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace velkor::mondrel {
namespace {

// Climbs to the nearest existing ancestor and creates folders on the way back down: with only /a
// present, /a/b is made before /a/b/c.
void makeUserOnlyFolders(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  if (std::filesystem::exists(folder, ec)) return;
  makeUserOnlyFolders(folder.parent_path());
  // EEXIST is accepted because another process can create the folder between the exists() test and
  // this call.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    throw std::runtime_error("cannot create folder " + folder.string() + ": " +
                             std::strerror(errno));
  }
}

}  // namespace

JsonFile readJsonFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code ec;
    // A file that is there but cannot be opened counts as Damaged, so it is not mistaken for a
    // first start.
    return {std::filesystem::exists(path, ec) ? FileState::Damaged : FileState::Missing, {}};
  }
  std::stringstream text;
  text << in.rdbuf();
  if (text.view().empty()) return {FileState::Missing, {}};
  // With exceptions turned off, bad text yields a discarded value. Valid JSON that is no object,
  // such as [1], is refused as well.
  auto value = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (value.is_discarded() || !value.is_object()) return {FileState::Damaged, {}};
  return {FileState::Read, std::move(value)};
}

void writeJsonFile(const std::filesystem::path& path, const nlohmann::ordered_json& value,
                   Flush flush) {
  makeUserOnlyFolders(path.parent_path());
  const std::string text =
      value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::filesystem::path temp = path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0)
    throw std::runtime_error("cannot write " + temp.string() + ": " + std::strerror(errno));
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // close() and unlink() may overwrite errno, so it is saved first for the message.
      const int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      throw std::runtime_error("cannot write " + temp.string() + ": " + std::strerror(err));
    }
    written += static_cast<std::size_t>(n);
  }
  ::fchmod(fd, 0600);
  // Both checks come before the rename, so a failed flush or close leaves the old file in place.
  if ((flush == Flush::Durable && ::fsync(fd) != 0) || ::close(fd) != 0) {
    ::unlink(temp.c_str());
    throw std::runtime_error("cannot write " + temp.string());
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    throw std::runtime_error("cannot replace " + path.string() + ": " + std::strerror(err));
  }
}

void setDamagedFileAside(const std::filesystem::path& path) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  std::filesystem::path aside = path;
  aside += ".damaged-" + std::to_string(seconds);
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
}

}  // namespace velkor::mondrel
