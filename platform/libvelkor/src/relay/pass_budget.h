#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// What one sender may have applied in one pass over the mailboxes, so that a
// flood from one sender leaves each pass room for everybody else's envelopes.
// The profile's contacts have a budget each; every other sender shares one,
// so a flood from many new keys is one sender's worth. What is over the
// budget waits in the mailbox for the next pass. A contact's budget is
// charged only for what its signature proves it sent: a file that only
// names a contact, and any file that fails its checks, is charged to the
// strangers' share.
namespace velkor::standin::relay {

class PassBudget {
 public:
  static constexpr std::size_t kEnvelopes = 50;
  static constexpr std::uintmax_t kBytes = 8u * 1024u * 1024u;

  // `contacts`: the senders ("0x04…") with a budget of their own.
  explicit PassBudget(std::set<std::string> contacts = {}) : contacts_(std::move(contacts)) {}

  [[nodiscard]] bool isContact(const std::string& sender) const {
    return contacts_.contains(sender);
  }
  // Whether a file of `bytes` from `sender` still goes in this pass (the
  // first of a budget always does); counts nothing.
  [[nodiscard]] bool hasRoom(const std::string& sender, std::uintmax_t bytes) const;
  // Counts a file against the budget of `sender` (a contact's own only when
  // its signature was checked; "" is the strangers' share).
  void charge(const std::string& sender, std::uintmax_t bytes);

 private:
  // The budget a sender's files count against: its own, or "" for strangers.
  [[nodiscard]] const std::string& budgetOf(const std::string& sender) const;

  std::set<std::string> contacts_;
  struct Used {
    std::size_t envelopes = 0;
    std::uintmax_t bytes = 0;
  };
  std::map<std::string, Used> used_;
};

// The sender an envelope file names near its start, where seal writes it;
// empty when there is none. Only a hint to order a pass by and to choose
// which budget may pay for reading the file: who sent an envelope, and so
// whose budget it costs, is what its signature says.
[[nodiscard]] std::string senderHint(const std::filesystem::path& file);

// A waiting file with its sender hint and size.
struct WaitingFile {
  std::filesystem::path file;
  std::string sender;
  std::uintmax_t bytes = 0;
};
// The files in the order a pass takes them: the senders take turns (one file
// each, the smaller first, so one sender's large file holds up nobody else's
// small one), each sender's files in the order they came.
[[nodiscard]] std::vector<WaitingFile> inTurns(const std::vector<std::filesystem::path>& files);

}  // namespace velkor::standin::relay
