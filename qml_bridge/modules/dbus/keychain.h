#pragma once

#include <QObject>
#include <QString>

namespace QKeychain {
class Job;
}

namespace Velkor {

// Reads, writes and deletes the secret items of one service in the user's
// Secret Service (through QtKeychain): one item per key, the value stored as
// UTF-8 bytes. Each call answers once, later, with `success` or `error`.
// Owned by whoever creates it; the keychain manager makes one per request.
class Keychain : public QObject {
  Q_OBJECT

 public:
  explicit Keychain(const QString& service, QObject* parent = nullptr);
  ~Keychain() override;

  void readItem(const QString& key);
  void writeItem(const QString& key, const QString& data);
  void deleteItem(const QString& key);

  [[nodiscard]] const QString& service() const { return service_; }

  // A stored value as text: UTF-8 up to the first zero byte.
  [[nodiscard]] static QString decodeValue(const QByteArray& bytes);

 signals:
  void success(const QString& data);
  void error(int error, const QString& errorString);

 private:
  // Starts the job; `done` runs with it when it finishes, unless this object
  // is gone by then (the job then deletes itself unheard).
  void run(QKeychain::Job* job, void (Keychain::*done)(QKeychain::Job*));
  void onRead(QKeychain::Job* job);
  void onWritten(QKeychain::Job* job);
  void onCheckedBeforeDelete(QKeychain::Job* job);
  void onDeleted(QKeychain::Job* job);
  void fail(QKeychain::Job* job, const char* textTemplate);

  QString service_;
};

}  // namespace Velkor
