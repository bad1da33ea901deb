#include "qml_bridge/logic/q_network_access_manager_factory.h"

#include <utility>

#include "flat_text.h"

namespace velkor::qml {

QNetworkAccessManagerFactory::QNetworkAccessManagerFactory(std::string_view cacheFolder)
    : vptr_(qb_qqmlnetworkaccessmanagerfactory_create(detail::cText(cacheFolder).c_str())) {}

QNetworkAccessManagerFactory::QNetworkAccessManagerFactory(
    QNetworkAccessManagerFactory&& other) noexcept
    : vptr_(std::exchange(other.vptr_, nullptr)) {}

QNetworkAccessManagerFactory& QNetworkAccessManagerFactory::operator=(
    QNetworkAccessManagerFactory&& other) noexcept {
  vptr_ = std::exchange(other.vptr_, nullptr);
  return *this;
}

QNetworkAccessManagerFactory newQNetworkAccessManagerFactory(std::string_view cacheFolder) {
  return QNetworkAccessManagerFactory(cacheFolder);
}

}  // namespace velkor::qml
