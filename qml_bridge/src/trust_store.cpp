/*
 * Builds the default TLS configuration's CA list on background threads. Sources wait in a queue
 * until the first start or await; from then on each added source launches a build at once. Every
 * build first waits for the one before it, so builds run one at a time and waiting for the latest
 * covers them all. One mutex guards the queue, the latest future and the started flag.
 */
#include "trust_store.h"

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

namespace QB {
namespace {

using PemSource = std::function<QByteArray()>;

struct TrustStoreBuild {
  std::mutex mutex;
  std::vector<PemSource> queued;
  std::shared_future<void> running;  // the last build started
  bool started = false;
};

TrustStoreBuild& build() {
  static TrustStoreBuild state;
  return state;
}

// Reads the default configuration, extends it and writes it back. Two of these running at once
// could lose certificates, which the chain of builds prevents.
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

// With the state's lock held: builds what is queued after the last build.
void launchQueued(TrustStoreBuild& state) {
  if (state.queued.empty()) return;
  // The task keeps the earlier future alive, so overwriting `running` cannot drop its last
  // reference; that would block until the earlier build ends, with the lock held. The exchange
  // empties the queue, so no source is built twice.
  state.running = std::async(std::launch::async, [earlier = state.running,
                                                  sources = std::exchange(state.queued, {})] {
                    if (earlier.valid()) earlier.wait();
                    for (const PemSource& pem : sources) install(pem());
                  }).share();
}

}  // namespace

void loadTrustStore(const QByteArray& pem) {
  loadTrustStore([pem] { return pem; });
}

void loadTrustStore(std::function<QByteArray()> pem) {
  TrustStoreBuild& state = build();
  std::lock_guard lock(state.mutex);
  state.queued.push_back(std::move(pem));
  if (state.started) launchQueued(state);
}

void startTrustStore() {
  TrustStoreBuild& state = build();
  std::lock_guard lock(state.mutex);
  state.started = true;
  launchQueued(state);
}

void awaitTrustStore() {
  TrustStoreBuild& state = build();
  std::shared_future<void> load;
  {
    std::lock_guard lock(state.mutex);
    state.started = true;
    launchQueued(state);
    // Copied under the lock but waited on outside it, so other threads can still add sources
    // during a long build.
    load = state.running;
  }
  if (load.valid()) load.wait();
}

void finishTrustStore() {
  TrustStoreBuild& state = build();
  std::shared_future<void> load;
  {
    std::lock_guard lock(state.mutex);
    // Only sources added before any start can still be here, since launching empties the queue
    // under this same lock.
    state.queued.clear();
    load = state.running;
  }
  if (load.valid()) load.wait();
}

}  // namespace QB
