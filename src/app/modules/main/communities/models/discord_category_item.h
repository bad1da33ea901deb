/*
 * Holds a category's id, name and selection flag as a copyable value; the flag is the only field
 * with a setter.
 */
#pragma once

#include <string>
#include <utility>

namespace velkor::communities {

// A Discord category found in the export files. Plain value; the id is the
// row's key.
class DiscordCategoryItem {
 public:
  DiscordCategoryItem() = default;
  DiscordCategoryItem(std::string id, std::string name, bool selected)
      : id_(std::move(id)), name_(std::move(name)), selected_(selected) {}

  [[nodiscard]] const std::string& getId() const { return id_; }
  [[nodiscard]] const std::string& getName() const { return name_; }
  [[nodiscard]] bool getSelected() const { return selected_; }
  void setSelected(bool value) { selected_ = value; }

  // Compares all three fields, so two items with the same id but a different selection are
  // unequal.
  friend bool operator==(const DiscordCategoryItem&, const DiscordCategoryItem&) = default;

 private:
  std::string id_;
  std::string name_;
  // A default item is unselected and has an empty id and name.
  bool selected_ = false;
};

[[nodiscard]] inline DiscordCategoryItem initDiscordCategoryItem(std::string id, std::string name,
                                                                 bool selected) {
  return DiscordCategoryItem(std::move(id), std::move(name), selected);
}

}  // namespace velkor::communities
