/*
 * Lets profiles on one machine exchange texts as files in folders private to one user. A key
 * becomes a file or folder name through mailboxName, and locateFolder finds and checks the root
 * anew on each call, so no folder is remembered between calls. Mailboxes collect one new file for
 * each post, while the boards hold one file per key that the next write replaces. Both are written
 * through writeWhole. When a folder cannot be used, the writers throw and the readers answer with
 * nothing.
 */
#include "relay/relay_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "identity.h"
#include "regular_file.h"
#include "relay/envelope.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin::relay {

namespace {

namespace fs = std::filesystem;

// The listings below pick files by this ending, which a temporary file, ending in .part, does not
// have.
constexpr const char* kSuffix = ".env";

bool isPrivateFolder(const fs::path& path) {
  struct stat info {};
  // lstat looks at the name itself, so a link to a folder is seen as a link and fails the folder
  // test.
  if (path.empty() || ::lstat(path.c_str(), &info) != 0) return false;
  // The mask 077 covers the rights of group and others: mode 0700 passes, while 0750 leaves 050
  // and is refused.
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// mkdir fails on an existing name, whoever made it; the check decides.
std::optional<fs::path> privateFolder(const fs::path& path) {
  ::mkdir(path.c_str(), 0700);
  // mkdir makes only the last folder of a path, so a missing parent also ends in nullopt.
  if (isPrivateFolder(path)) return path;
  return std::nullopt;
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string fileStem() {
  // Names sort by time of writing, so a mailbox is read in the order sent.
  static std::atomic<std::uint64_t> counter{0};
  const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  char head[48];
  // Zero padding makes text order equal to number order: time 1500 and count 7 give
  // 00000000000000001500-000007-. The count separates names made within one microsecond.
  std::snprintf(head, sizeof head, "%020lld-%06llu-", static_cast<long long>(now),
                static_cast<unsigned long long>(counter.fetch_add(1) % 1000000));
  // The counter belongs to one process, so two processes can reach the same time and count; the id
  // part tells them apart.
  return std::string(head) + newId().substr(2, 16);
}

}  // namespace

std::optional<fs::path> locateFolder(std::string* why) {
  const std::string configured = env("VELKOR_RELAY_DIR");
  std::optional<fs::path> folder;
  if (!configured.empty()) {
    // A configured folder that fails the check is not replaced by one of the places below; the
    // answer is nullopt.
    folder = privateFolder(fs::path(configured));
  } else if (const std::string runtime = env("XDG_RUNTIME_DIR");
             !runtime.empty() && isPrivateFolder(runtime)) {
    folder = privateFolder(fs::path(runtime) / "velkor-relay");
  } else {
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    // The temporary folder is commonly shared between users, so the user id keeps their relays
    // apart.
    if (!ec) folder = privateFolder(temp / ("velkor-relay-" + std::to_string(::geteuid())));
  }
  // On success `why` stays untouched; the relay thread takes an empty text to mean that the root
  // itself was found.
  if (!folder && why != nullptr)
    *why = "the relay folder is not a private folder of this user (owner only, mode 0700, no link)";
  return folder;
}

std::string mailboxName(const std::string& chatKey) {
  const auto key = identity::parsePublicKey(chatKey);
  if (!key) throw std::runtime_error("not a chat key");
  // Different spellings of one key compress to the same point, so they lead to the same mailbox.
  return keys::toHex(keys::compressPublicKey(*key));
}

std::optional<fs::path> mailbox(const std::string& chatKey) {
  const auto root = locateFolder();
  if (!root) return std::nullopt;
  // Only an unusable folder gives nullopt; a text that is no chat key throws from mailboxName.
  return privateFolder(*root / mailboxName(chatKey));
}

namespace {

// Writes `text` whole under `name` in `box`: a hidden temporary file first,
// then a rename, so a reader never sees part of it.
void writeWhole(const fs::path& box, const std::string& name, const std::string& text) {
  // The leading dot makes listings and the relay thread skip the unfinished file. It lies in the
  // target folder so that the rename stays within one file system.
  const fs::path temp = box / ("." + fileStem() + ".part");
  const fs::path final = box / name;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    throw std::runtime_error(std::string("cannot write an envelope: ") + std::strerror(errno));
  std::size_t written = 0;
  bool ok = true;
  // write may take only part of the text: if 4096 of 10000 bytes went out, the next round starts
  // at 4096 with 5904 left.
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as a failure too, or the loop could run forever without progress.
    if (n <= 0) {
      ok = false;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  // close stands first so that it runs after a failed write as well; its own error also makes the
  // write fail.
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), final.c_str()) != 0) {
    ::unlink(temp.c_str());
    throw std::runtime_error("cannot write an envelope");
  }
}

// The board where each profile publishes its own record.
std::optional<fs::path> board() {
  const auto root = locateFolder();
  if (!root) return std::nullopt;
  // This name cannot collide with a mailbox beside it, whose name is all hex digits.
  return privateFolder(*root / "profiles");
}

// The mailbox folder of a key, made private when missing; throws when the
// relay or the mailbox cannot be used.
fs::path boxOf(const std::string& key) {
  std::string why;
  const auto root = locateFolder(&why);
  if (!root) throw std::runtime_error(why);
  const auto box = privateFolder(*root / mailboxName(key));
  if (!box) throw std::runtime_error("the recipient's mailbox is not a private folder");
  return *box;
}

}  // namespace

std::string post(const std::string& toKey, const std::string& text) {
  const fs::path box = boxOf(toKey);
  // A new name for each envelope, so an earlier unread one is not replaced; withdraw takes this
  // name.
  const std::string name = fileStem() + kSuffix;
  writeWhole(box, name, text);
  return name;
}

void publish(const std::string& chatKey, const std::string& text) {
  const auto folder = board();
  if (!folder) throw std::runtime_error("the relay's profile board is not a private folder");
  writeWhole(*folder, mailboxName(chatKey) + kSuffix, text);
}

std::optional<fs::path> profileBoard() { return board(); }

std::optional<std::string> published(const std::string& chatKey) {
  const auto folder = board();
  if (!folder) return std::nullopt;
  return readEnvelopeFile(*folder / (mailboxName(chatKey) + kSuffix));
}

namespace {

// Community descriptions, each filed under its community's key.
std::optional<fs::path> descriptionBoard() {
  const auto root = locateFolder();
  if (!root) return std::nullopt;
  return privateFolder(*root / "communities");
}

}  // namespace

std::optional<fs::path> descriptionBoardFolder() { return descriptionBoard(); }

void publishDescription(const std::string& communityKey, const std::string& text) {
  const auto folder = descriptionBoard();
  if (!folder) throw std::runtime_error("the relay's community board is not a private folder");
  writeWhole(*folder, mailboxName(communityKey) + kSuffix, text);
}

std::optional<std::string> publishedDescription(const std::string& communityKey) {
  const auto folder = descriptionBoard();
  if (!folder) return std::nullopt;
  return readEnvelopeFile(*folder / (mailboxName(communityKey) + kSuffix));
}

std::vector<std::string> publishedCommunityIds() {
  std::vector<std::string> ids;
  const auto folder = descriptionBoard();
  if (!folder) return ids;
  std::error_code ec;
  // With ec an error ends the loop instead of throwing, and the ids found so far are still
  // returned.
  for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.ends_with(kSuffix) || name.starts_with(".")) continue;
    const std::string hex = name.substr(0, name.size() - std::strlen(kSuffix));
    // Only names this side would have made: a compressed key in hex.
    try {
      // The name must survive the round trip: one that is no key throws and is skipped, and a key
      // spelled another way does not compare equal.
      if (mailboxName("0x" + hex) == hex) ids.push_back("0x" + hex);
    } catch (const std::exception&) {
    }
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::optional<std::string> directoryFile() {
  const auto root = locateFolder();
  if (!root) return std::nullopt;
  // Read under the same size limit as an envelope.
  return readEnvelopeFile(*root / "directory.json");
}

namespace {

std::optional<fs::path> holdingsBoard() {
  const auto root = locateFolder();
  if (!root) return std::nullopt;
  return privateFolder(*root / "holdings");
}

}  // namespace

void fileHoldings(const std::string& chatKey, const std::string& text) {
  const auto folder = holdingsBoard();
  if (!folder) throw std::runtime_error("the relay's holdings board is not a private folder");
  writeWhole(*folder, mailboxName(chatKey) + ".json", text);
}

std::optional<std::string> filedHoldings(const std::string& chatKey) {
  const auto folder = holdingsBoard();
  if (!folder) return std::nullopt;
  return readEnvelopeFile(*folder / (mailboxName(chatKey) + ".json"));
}

std::vector<fs::path> waiting(const std::string& chatKey) {
  std::vector<fs::path> files;
  const auto box = mailbox(chatKey);
  if (!box) return files;
  std::error_code ec;
  for (fs::directory_iterator it(*box, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.' || !name.ends_with(kSuffix)) continue;
    files.push_back(it->path());
  }
  // The files share one folder, so their names decide the order, and fileStem begins those with
  // the time.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::string> readEnvelopeFile(const fs::path& file) {
  return readRegularFile(file.string(), kMaxEnvelopeBytes, false);
}

bool withdraw(const std::string& toKey, const std::string& fileName) {
  // Only names this side made: no folder parts, no hidden files.
  if (fileName.empty() || fileName.find('/') != std::string::npos || fileName.front() == '.')
    return false;
  const auto root = locateFolder();
  if (!root) return false;
  const fs::path file = *root / mailboxName(toKey) / fileName;
  // The result of unlink is the answer, with no look beforehand, so a file the recipient has just
  // removed gives false.
  return ::unlink(file.c_str()) == 0;
}

}  // namespace velkor::standin::relay
