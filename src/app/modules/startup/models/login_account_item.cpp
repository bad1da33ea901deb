#include "app/modules/startup/models/login_account_item.h"

#include <utility>
#include <vector>

namespace velkor::startup {

LoginAccountItem LoginAccountItem::initItem(std::int64_t order, std::string name, std::string icon,
                                            std::string thumbnailImage, std::string largeImage,
                                            std::string keyUid,
                                            const visual_identity::ColorHashDto& colorHash,
                                            std::int64_t colorId, std::string mondrelPairing) {
  LoginAccountItem item;
  item.order_ = order;
  item.name_ = std::move(name);
  item.icon_ = std::move(icon);
  item.thumbnailImage_ = std::move(thumbnailImage);
  item.largeImage_ = std::move(largeImage);
  item.keyUid_ = std::move(keyUid);
  item.colorHash_ = shared_models::ColorHashModel::newModel();
  std::vector<shared_models::ColorHashItemPtr> segments;
  segments.reserve(colorHash.segments.size());
  for (const auto& segment : colorHash.segments) {
    segments.push_back(
        shared_models::ColorHashItem::initItem(segment.segmentLength, segment.colorId));
  }
  item.colorHash_->setItems(segments);
  item.colorHashVariant_ = std::make_shared<qml::QVariant>(*item.colorHash_);
  item.colorId_ = colorId;
  item.mondrelPairing_ = std::move(mondrelPairing);
  return item;
}

}  // namespace velkor::startup
