#include "keychain.h"

#include <qt5keychain/keychain.h>

#include <QDebug>

#include "keychain_errors.h"

namespace Velkor {

Keychain::Keychain(const QString& service, QObject* parent) : QObject(parent), service_(service) {}

Keychain::~Keychain() = default;

QString Keychain::decodeValue(const QByteArray& bytes) {
  const int zero = bytes.indexOf('\0');
  return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

void Keychain::run(QKeychain::Job* job, void (Keychain::*done)(QKeychain::Job*)) {
  // QtKeychain's backends keep a pointer to a running job, so a job is never
  // deleted from outside: it deletes itself once finished. Our handler is
  // bound to this object and simply not called when we are gone first.
  job->setAutoDelete(true);
  // Never fall back to a plain settings file: the values are secrets.
  job->setInsecureFallback(false);
  connect(job, &QKeychain::Job::finished, this,
          [this, done](QKeychain::Job* finished) { (this->*done)(finished); });
  job->start();
}

void Keychain::readItem(const QString& key) {
  auto* job = new QKeychain::ReadPasswordJob(service_);
  job->setKey(key);
  run(job, &Keychain::onRead);
}

void Keychain::writeItem(const QString& key, const QString& data) {
  // The Secret Service replaces an item with the same attributes, so one
  // store both adds a new item and updates an existing one in place.
  auto* job = new QKeychain::WritePasswordJob(service_);
  job->setKey(key);
  job->setBinaryData(data.toUtf8());
  run(job, &Keychain::onWritten);
}

void Keychain::deleteItem(const QString& key) {
  // Removing a missing item succeeds in the Secret Service; callers are told
  // that there was nothing to remove, so look first.
  auto* job = new QKeychain::ReadPasswordJob(service_);
  job->setKey(key);
  run(job, &Keychain::onCheckedBeforeDelete);
}

void Keychain::onRead(QKeychain::Job* job) {
  if (job->error() != QKeychain::NoError) {
    fail(job, kReadFailedTemplate);
    return;
  }
  emit success(decodeValue(static_cast<QKeychain::ReadPasswordJob*>(job)->binaryData()));
}

void Keychain::onWritten(QKeychain::Job* job) {
  if (job->error() != QKeychain::NoError) {
    fail(job, kStoreFailedTemplate);
    return;
  }
  emit success(QString());
}

void Keychain::onCheckedBeforeDelete(QKeychain::Job* job) {
  if (job->error() != QKeychain::NoError) {
    fail(job, kDeleteFailedTemplate);
    return;
  }
  auto* removal = new QKeychain::DeletePasswordJob(service_);
  removal->setKey(job->key());
  run(removal, &Keychain::onDeleted);
}

void Keychain::onDeleted(QKeychain::Job* job) {
  if (job->error() != QKeychain::NoError) {
    fail(job, kDeleteFailedTemplate);
    return;
  }
  emit success(QString());
}

void Keychain::fail(QKeychain::Job* job, const char* textTemplate) {
  const int result = keychainResultOf(job->error());
  if (result != KeychainResult::ItemNotFound) {
    // The Secret Service's own wording helps when the mapped text is vague.
    qWarning().noquote() << "keychain operation failed:" << job->errorString();
  }
  const KeychainFailure failure = wrapFailure(mapKeychainResult(result), textTemplate);
  emit error(failure.code, failure.text);
}

}  // namespace Velkor
