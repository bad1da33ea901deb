/*
 * Carries one import error as a small value with read-only accessors and whole-value comparison,
 * built either empty or from strings that are moved in.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace velkor::communities {

// One error kept for a task of a Discord import. Plain value.
class DiscordImportErrorItem {
 public:
  DiscordImportErrorItem() = default;
  DiscordImportErrorItem(std::string taskId, std::int64_t code, std::string message)
      : taskId_(std::move(taskId)), code_(code), message_(std::move(message)) {}

  [[nodiscard]] const std::string& getTaskId() const { return taskId_; }
  [[nodiscard]] std::int64_t getCode() const { return code_; }
  [[nodiscard]] const std::string& getMessage() const { return message_; }

  // Compares the three fields, so errors with equal code and message but different task ids are
  // unequal.
  friend bool operator==(const DiscordImportErrorItem&, const DiscordImportErrorItem&) = default;

 private:
  std::string taskId_;
  // The initialiser gives a default-built item a defined code; comparing it would otherwise read
  // an indeterminate value.
  std::int64_t code_ = 0;
  std::string message_;
};

[[nodiscard]] inline DiscordImportErrorItem initDiscordImportErrorItem(std::string taskId,
                                                                       std::int64_t code,
                                                                       std::string message) {
  return DiscordImportErrorItem(std::move(taskId), code, std::move(message));
}

}  // namespace velkor::communities
