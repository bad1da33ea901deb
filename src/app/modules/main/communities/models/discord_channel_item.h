#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkor::communities {

// A Discord channel found in the export files: its category and the files it
// came in (an export may split a channel into parts), the first as its
// filePath. Plain value; the id is the row's key.
class DiscordChannelItem {
 public:
  DiscordChannelItem() = default;
  DiscordChannelItem(std::string id, std::string categoryId, std::string name,
                     std::string description, std::string filePath, bool selected)
      : id_(std::move(id)),
        categoryId_(std::move(categoryId)),
        name_(std::move(name)),
        description_(std::move(description)),
        filePath_(std::move(filePath)),
        selected_(selected) {}

  [[nodiscard]] const std::string& getId() const { return id_; }
  [[nodiscard]] const std::string& getCategoryId() const { return categoryId_; }
  [[nodiscard]] const std::string& getName() const { return name_; }
  [[nodiscard]] const std::string& getDescription() const { return description_; }
  [[nodiscard]] const std::string& getFilePath() const { return filePath_; }
  [[nodiscard]] bool getSelected() const { return selected_; }
  // The files after the first.
  [[nodiscard]] const std::vector<std::string>& getMoreFilePaths() const { return moreFilePaths_; }
  // Every file of the channel, filePath first.
  [[nodiscard]] std::vector<std::string> allFilePaths() const {
    std::vector<std::string> all{filePath_};
    all.insert(all.end(), moreFilePaths_.begin(), moreFilePaths_.end());
    return all;
  }
  [[nodiscard]] bool holdsFile(std::string_view path) const {
    return filePath_ == path ||
           std::find(moreFilePaths_.begin(), moreFilePaths_.end(), path) != moreFilePaths_.end();
  }

  void setId(std::string value) { id_ = std::move(value); }
  void setCategoryId(std::string value) { categoryId_ = std::move(value); }
  void setName(std::string value) { name_ = std::move(value); }
  void setDescription(std::string value) { description_ = std::move(value); }
  void setFilePath(std::string value) { filePath_ = std::move(value); }
  void setSelected(bool value) { selected_ = value; }
  void setMoreFilePaths(std::vector<std::string> value) { moreFilePaths_ = std::move(value); }
  // Without that file: the next one becomes filePath. False when it was the
  // only one, which stays.
  bool dropFile(std::string_view path) {
    if (filePath_ == path) {
      if (moreFilePaths_.empty()) return false;
      filePath_ = std::move(moreFilePaths_.front());
      moreFilePaths_.erase(moreFilePaths_.begin());
      return true;
    }
    return std::erase(moreFilePaths_, path) > 0;
  }

  friend bool operator==(const DiscordChannelItem&, const DiscordChannelItem&) = default;

 private:
  std::string id_;
  std::string categoryId_;
  std::string name_;
  std::string description_;
  std::string filePath_;
  bool selected_ = false;
  std::vector<std::string> moreFilePaths_;
};

[[nodiscard]] inline DiscordChannelItem initDiscordChannelItem(
    std::string id, std::string categoryId, std::string name, std::string description,
    std::string filePath, bool selected) {
  return DiscordChannelItem(std::move(id), std::move(categoryId), std::move(name),
                            std::move(description), std::move(filePath), selected);
}

}  // namespace velkor::communities
