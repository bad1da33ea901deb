/*
 * Carries one file's path, its error text and code, and the flags for selected and validated. The
 * setters are independent of each other: storing an error neither deselects the file nor marks it
 * validated, so whoever changes the state must set each field that belongs to it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace velkor::communities {

// One chosen Discord export file with its selection and validation state.
// Plain value; the path is the row's key.
class DiscordFileItem {
 public:
  DiscordFileItem() = default;
  DiscordFileItem(std::string filePath, std::string errorMessage, std::int64_t errorCode,
                  bool selected, bool validated)
      : filePath_(std::move(filePath)),
        errorMessage_(std::move(errorMessage)),
        errorCode_(errorCode),
        selected_(selected),
        validated_(validated) {}

  [[nodiscard]] const std::string& getFilePath() const { return filePath_; }
  [[nodiscard]] const std::string& getErrorMessage() const { return errorMessage_; }
  [[nodiscard]] std::int64_t getErrorCode() const { return errorCode_; }
  [[nodiscard]] bool getSelected() const { return selected_; }
  [[nodiscard]] bool getValidated() const { return validated_; }

  void setFilePath(std::string value) { filePath_ = std::move(value); }
  void setErrorMessage(std::string value) { errorMessage_ = std::move(value); }
  void setErrorCode(std::int64_t value) { errorCode_ = value; }
  void setSelected(bool value) { selected_ = value; }
  void setValidated(bool value) { validated_ = value; }

  // All five fields count, so two items with the same path but a different state are unequal.
  friend bool operator==(const DiscordFileItem&, const DiscordFileItem&) = default;

 private:
  std::string filePath_;
  std::string errorMessage_;
  std::int64_t errorCode_ = 0;
  bool selected_ = false;
  // True means the file was checked, not that it is free of errors:
  // DiscordFileListModel::updateErrorState sets it together with an error.
  bool validated_ = false;
};

}  // namespace velkor::communities
