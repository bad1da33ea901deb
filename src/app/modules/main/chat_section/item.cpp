/*
 * Builds a chat list row from its plain field values and writes it out as JSON. The constructor
 * takes over the fields and derives the colour hash object from them; the JSON does not include
 * that object.
 */
#include "app/modules/main/chat_section/item.h"

#include <vector>

namespace velkor::chat_section {

ChatSectionItem::ChatSectionItem(Fields fields)
    : f_(std::move(fields)), colorHash_(shared_models::ColorHashModel::newModel()) {
  std::vector<shared_models::ColorHashItemPtr> segments;
  segments.reserve(f_.colorHash.segments.size());
  // The parameter has been moved from by now, so the body reads f_, which is declared before
  // colorHash_ and therefore filled first.
  for (const auto& segment : f_.colorHash.segments) {
    segments.push_back(
        shared_models::ColorHashItem::initItem(segment.segmentLength, segment.colorId));
  }
  // Without segments the object from newModel() stays as it is, so colorHash() has something to
  // return either way.
  if (!segments.empty()) colorHash_->setItems(segments);
}

// An ordered_json keeps members in the order they are added. The unviewed count and the last
// message line are left out; the list model offers those as roles.
nlohmann::ordered_json ChatSectionItem::toJsonNode() const {
  nlohmann::ordered_json node;
  node["itemId"] = f_.id;
  node["name"] = f_.name;
  node["memberRole"] = std::string(codecs::enumName(f_.memberRole));
  node["icon"] = f_.icon;
  node["color"] = f_.color;
  node["colorId"] = f_.colorId;
  node["emoji"] = f_.emoji;
  node["description"] = f_.description;
  node["type"] = f_.type;
  node["lastMessageTimestamp"] = f_.lastMessageTimestamp;
  node["hasUnreadMessages"] = f_.hasUnreadMessages;
  node["notificationsCount"] = f_.notificationsCount;
  node["muted"] = f_.muted;
  node["blocked"] = f_.blocked;
  node["active"] = f_.active;
  node["position"] = f_.position;
  node["categoryId"] = f_.categoryId;
  node["categoryPosition"] = f_.categoryPosition;
  node["highlight"] = f_.highlight;
  node["categoryOpened"] = f_.categoryOpened;
  node["trustDuduve"] = std::string(codecs::enumName(f_.trustDuduve));
  node["onlineDuduve"] = std::string(codecs::enumName(f_.onlineDuduve));
  node["loaderActive"] = f_.loaderActive;
  node["locked"] = f_.locked;
  node["requiresPermissions"] = f_.requiresPermissions;
  return node;
}

}  // namespace velkor::chat_section
