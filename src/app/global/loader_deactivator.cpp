#include "app/global/loader_deactivator.h"

#include <algorithm>

namespace velkor::global {

const qml::BridgedType<LoaderDeactivator>& LoaderDeactivator::bridgedType() {
  using B = qml::BridgedType<LoaderDeactivator>;
  static const B type{"LoaderDeactivator", qml::QObject::staticMetaObject(), {}, {}, {}};
  return type;
}

ChatInMemory LoaderDeactivator::addChatInMemory(const std::string& sectionId,
                                                const std::string& chatId) {
  ChatInMemory entry{sectionId, chatId};
  // A held chat shown again keeps its place: the one evicted next is the one
  // added first, however recently it was shown.
  if (std::find(keepInMemory_.begin(), keepInMemory_.end(), entry) != keepInMemory_.end()) {
    return {};
  }
  keepInMemory_.push_front(std::move(entry));
  if (keepInMemory_.size() > kMaxChatsInMemory) {
    ChatInMemory evicted = std::move(keepInMemory_.back());
    keepInMemory_.pop_back();
    return evicted;
  }
  return {};
}

}  // namespace velkor::global
