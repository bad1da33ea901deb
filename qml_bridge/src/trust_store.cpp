#include "trust_store.h"

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <future>
#include <mutex>

namespace QB {
namespace {

std::mutex& loadMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_future<void>& pendingLoad() {
  static std::shared_future<void> load;
  return load;
}

void install(const QByteArray& pem) {
  // The default configuration is guarded by Qt's own lock.
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  QList<QSslCertificate> certificates = configuration.caCertificates();
  certificates.append(QSslCertificate::fromData(pem, QSsl::Pem));
  // Setting any CA list turns off Qt's loading of system roots on demand.
  certificates.append(QSslConfiguration::systemCaCertificates());
  configuration.setCaCertificates(certificates);
  QSslConfiguration::setDefaultConfiguration(configuration);
}

}  // namespace

void loadTrustStore(const QByteArray& pem) {
  loadTrustStore([pem] { return pem; });
}

void loadTrustStore(std::function<QByteArray()> pem) {
  std::lock_guard lock(loadMutex());
  std::shared_future<void> earlier = pendingLoad();
  pendingLoad() = std::async(std::launch::async, [earlier, pem = std::move(pem)] {
                    if (earlier.valid()) earlier.wait();
                    install(pem());
                  }).share();
}

void awaitTrustStore() {
  std::shared_future<void> load;
  {
    std::lock_guard lock(loadMutex());
    load = pendingLoad();
  }
  if (load.valid()) load.wait();
}

}  // namespace QB
