#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/shared_models/color_hash_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// The colour hash of one public key as a list model, one row per segment.
// Owned by the row (login account, chat, search result) that shows the key;
// filled once through setItems. GUI thread only.
class ColorHashModel : public qml::Bridged<ColorHashModel, qml::RoleListModel<ColorHashModel>> {
 public:
  enum Role : int { SegmentLength = qml::kUserRole + 1, ColorId };

  [[nodiscard]] static const qml::BridgedType<ColorHashModel>& bridgedType();
  // An empty model with its Qt side set up.
  [[nodiscard]] static std::shared_ptr<ColorHashModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<ColorHashItem> roles();
  [[nodiscard]] const ColorHashItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  // Replaces every row in one model reset.
  void setItems(const std::vector<ColorHashItemPtr>& items);
  [[nodiscard]] const std::vector<ColorHashItemPtr>& items() const { return items_; }
  // [{"segmentLength":2,"colorId":5},...], compact; [] when empty.
  [[nodiscard]] std::string toJson() const;

 private:
  std::vector<ColorHashItemPtr> items_;
};

using ColorHashModelPtr = std::shared_ptr<ColorHashModel>;

}  // namespace velkor::shared_models
