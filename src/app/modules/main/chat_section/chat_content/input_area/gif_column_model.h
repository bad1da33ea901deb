#pragma once

#include <memory>
#include <vector>

#include "app_service/service/gif/dto/gif_dto.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::chat_section {

// One of the GIF picker's three columns: its GIFs in order, shown by url,
// id, title and small preview. It changes only as a whole, when the input
// area refills the columns. Owned by the input area view; GUI thread only.
class GifColumnModel : public qml::Bridged<GifColumnModel, qml::RoleListModel<GifColumnModel>> {
 public:
  enum Role : int {
    Url = qml::kUserRole + 1,
    Id,
    Title,
    TinyUrl,
  };

  [[nodiscard]] static const qml::BridgedType<GifColumnModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<GifColumnModel> newGifColumnModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<gif::GifDto> roles();
  [[nodiscard]] const gif::GifDto* rowAt(int row) const { return qml::rowIn(gifs_, row); }

  void setNewData(const std::vector<gif::GifDto>& gifs);
  [[nodiscard]] const std::vector<gif::GifDto>& gifs() const { return gifs_; }

 private:
  std::vector<gif::GifDto> gifs_;
};

}  // namespace velkor::chat_section
