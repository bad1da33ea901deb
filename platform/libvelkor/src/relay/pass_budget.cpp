/*
 * Shares out one pass among senders and orders the waiting files. hasRoom only reads the tallies
 * and charge alone moves them, so a file costs nothing until it is charged.
 */
#include "relay/pass_budget.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace velkor::standin::relay {

const std::string& PassBudget::budgetOf(const std::string& sender) const {
  // No key is empty: "" is the strangers' shared budget.
  static const std::string strangers;
  return contacts_.contains(sender) ? sender : strangers;
}

bool PassBudget::hasRoom(const std::string& sender, std::uintmax_t bytes) const {
  const auto it = used_.find(budgetOf(sender));
  if (it == used_.end()) return true;
  const Used& used = it->second;
  // With 7 MiB used, a file of 1 MiB still fits and one of 2 MiB waits. An unused budget takes any
  // size, or a file above kBytes would wait for ever.
  return used.envelopes == 0 || (used.envelopes < kEnvelopes && used.bytes + bytes <= kBytes);
}

void PassBudget::charge(const std::string& sender, std::uintmax_t bytes) {
  Used& used = used_[budgetOf(sender)];
  ++used.envelopes;
  used.bytes += bytes;
}

std::string senderHint(const std::filesystem::path& file) {
  // The payload is a JSON text inside the file's JSON: its quotes are escaped.
  constexpr std::string_view kFrom = R"(\"from\":\")";
  constexpr std::size_t kHead = 512;
  char head[kHead];
  // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a named pipe from holding up the
  // pass.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return {};
  const ssize_t n = ::read(fd, head, kHead);
  ::close(fd);
  if (n <= 0) return {};
  const std::string_view text(head, static_cast<std::size_t>(n));
  const std::size_t at = text.find(kFrom);
  if (at == std::string_view::npos) return {};
  const std::size_t start = at + kFrom.size();
  const std::size_t end = text.find('\\', start);
  if (end == std::string_view::npos) return {};
  return std::string(text.substr(start, end - start));
}

std::vector<WaitingFile> inTurns(const std::vector<std::filesystem::path>& files) {
  std::vector<std::pair<std::size_t, WaitingFile>> turns;
  turns.reserve(files.size());
  std::map<std::string, std::size_t> seen;
  for (const auto& file : files) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    WaitingFile w{file, senderHint(file), ec ? 0 : size};
    // Counts the sender's earlier files. If a sends 5 KB then 1 KB and b sends 2 KB, the turns are
    // 0, 1 and 0, and the order is b's file, a's first, a's second.
    const std::size_t turn = seen[w.sender]++;
    turns.emplace_back(turn, std::move(w));
  }
  std::stable_sort(turns.begin(), turns.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.bytes < b.second.bytes;
  });
  std::vector<WaitingFile> out;
  out.reserve(turns.size());
  for (auto& [turn, w] : turns) out.push_back(std::move(w));
  return out;
}

}  // namespace velkor::standin::relay
