/*
 * Holds the bridge handle of a network access manager factory and forwards loopback origins to the
 * bridge as C strings.
 */
#include "qml_bridge/logic/q_network_access_manager_factory.h"

#include <utility>

#include "flat_text.h"

namespace velkor::qml {

// The bridge needs the C string from cText() until the create call returns, and the temporary
// lasts that long.
QNetworkAccessManagerFactory::QNetworkAccessManagerFactory(std::string_view cacheFolder)
    : vptr_(qb_qqmlnetworkaccessmanagerfactory_create(detail::cText(cacheFolder).c_str())) {}

// The source ends with a null handle, so the two wrappers do not share one factory.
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

bool allowLoopbackNetworkOrigin(std::string_view url) {
  return qb_network_allow_loopback_origin(detail::cText(url).c_str()) != 0;
}

}  // namespace velkor::qml
