#pragma once

#include <string_view>

#include "qml_bridge/qb.h"

namespace velkor::qml {

// The logic's handle on the factory from which the QML engine obtains its
// network access managers, each with a disk cache in one folder and http(s)
// only to the allowed origins. The factory
// itself lives until the process ends (the engine keeps using it): dropping
// the handle frees nothing. Move-only.
class QNetworkAccessManagerFactory {
 public:
  explicit QNetworkAccessManagerFactory(std::string_view cacheFolder);
  QNetworkAccessManagerFactory(const QNetworkAccessManagerFactory&) = delete;
  QNetworkAccessManagerFactory& operator=(const QNetworkAccessManagerFactory&) = delete;
  QNetworkAccessManagerFactory(QNetworkAccessManagerFactory&& other) noexcept;
  QNetworkAccessManagerFactory& operator=(QNetworkAccessManagerFactory&& other) noexcept;
  ~QNetworkAccessManagerFactory() = default;

  // Drops the handle only. Stands for `delete`.
  void dispose() noexcept { vptr_ = nullptr; }
  [[nodiscard]] QbNetworkAccessManagerFactory* vptr() const noexcept { return vptr_; }

 private:
  QbNetworkAccessManagerFactory* vptr_ = nullptr;
};

[[nodiscard]] QNetworkAccessManagerFactory newQNetworkAccessManagerFactory(
    std::string_view cacheFolder);

// Lets the screens reach `url`'s origin over http(s): only a service on a
// loopback host that the app itself knows of. False when it was not taken.
bool allowLoopbackNetworkOrigin(std::string_view url);

}  // namespace velkor::qml
