#pragma once

#include <string>
#include <utility>

namespace velkor::communities {

// A Discord channel found in the export files: its category and the file it
// came from. Plain value; the id is the row's key.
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

  void setId(std::string value) { id_ = std::move(value); }
  void setCategoryId(std::string value) { categoryId_ = std::move(value); }
  void setName(std::string value) { name_ = std::move(value); }
  void setDescription(std::string value) { description_ = std::move(value); }
  void setFilePath(std::string value) { filePath_ = std::move(value); }
  void setSelected(bool value) { selected_ = value; }

  friend bool operator==(const DiscordChannelItem&, const DiscordChannelItem&) = default;

 private:
  std::string id_;
  std::string categoryId_;
  std::string name_;
  std::string description_;
  std::string filePath_;
  bool selected_ = false;
};

[[nodiscard]] inline DiscordChannelItem initDiscordChannelItem(
    std::string id, std::string categoryId, std::string name, std::string description,
    std::string filePath, bool selected) {
  return DiscordChannelItem(std::move(id), std::move(categoryId), std::move(name),
                            std::move(description), std::move(filePath), selected);
}

}  // namespace velkor::communities
