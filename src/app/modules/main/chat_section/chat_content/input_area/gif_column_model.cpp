/*
 * Holds a list of GIFs for QML views, exposing four fields of each as roles and replacing the
 * whole list at once.
 */
#include "app/modules/main/chat_section/chat_content/input_area/gif_column_model.h"

namespace velkor::chat_section {

const qml::BridgedType<GifColumnModel>& GifColumnModel::bridgedType() {
  using B = qml::BridgedType<GifColumnModel>;
  static const B type{"GifColumnModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<GifColumnModel> GifColumnModel::newGifColumnModel() {
  return qml::makeBridged<GifColumnModel>();
}

int GifColumnModel::rowCount(const qml::QModelIndex& parent) const {
  // A row has no rows below it: views would walk into them.
  return parent.isValid() ? 0 : static_cast<int>(gifs_.size());
}

qml::RoleTable<gif::GifDto> GifColumnModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<gif::GifDto>({
      {Url, "url", qml::read<&gif::GifDto::url>},
      {Id, "id", qml::read<&gif::GifDto::id>},
      {Title, "title", qml::read<&gif::GifDto::title>},
      {TinyUrl, "tinyUrl", qml::read<&gif::GifDto::tinyUrl>},
  });
  return kRoles;
}

// The swap must sit between the two reset calls: they make attached views drop their old indexes
// and read the rows again, so none keeps a row number from the former list.
void GifColumnModel::setNewData(const std::vector<gif::GifDto>& gifs) {
  beginResetModel();
  gifs_ = gifs;
  endResetModel();
}

}  // namespace velkor::chat_section
