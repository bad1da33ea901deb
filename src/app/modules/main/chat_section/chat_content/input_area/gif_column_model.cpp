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

void GifColumnModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(gifs_.size())) return;
  const gif::GifDto& gif = gifs_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Url:
      result.setStringVal(gif.url);
      break;
    case Id:
      result.setStringVal(gif.id);
      break;
    case Title:
      result.setStringVal(gif.title);
      break;
    case TinyUrl:
      result.setStringVal(gif.tinyUrl);
      break;
    default:
      break;
  }
}

qml::RoleNames GifColumnModel::roleNames() const {
  return {{Url, "url"}, {Id, "id"}, {Title, "title"}, {TinyUrl, "tinyUrl"}};
}

void GifColumnModel::setNewData(const std::vector<gif::GifDto>& gifs) {
  beginResetModel();
  gifs_ = gifs;
  endResetModel();
}

}  // namespace velkor::chat_section
