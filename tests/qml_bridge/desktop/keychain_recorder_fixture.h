#pragma once

#include <QObject>
#include <QString>
#include <vector>

namespace velkor::test {

// One answer of the keychain manager.
struct KeychainOutcome {
  bool ok = false;
  QString data;  // success
  QString type;  // error
  int code = 0;
  QString text;
};

// Collects the answers of a keychain manager (or of the bridge's proxy for
// one) the way the keychain service receives them: through queued
// connections.
class KeychainRecorder {
 public:
  template <class Manager>
  explicit KeychainRecorder(Manager& manager) {
    QObject::connect(
        &manager, &Manager::success, &context_,
        [this](const QString& data) {
          outcomes_.push_back({true, data, {}, 0, {}});
        },
        Qt::QueuedConnection);
    QObject::connect(
        &manager, &Manager::error, &context_,
        [this](const QString& type, int code, const QString& text) {
          outcomes_.push_back({false, {}, type, code, text});
        },
        Qt::QueuedConnection);
  }

  // Waits for the n-th answer; false on time-out.
  bool waitForOutcomes(std::size_t count, int timeoutMs = 15000);
  [[nodiscard]] const std::vector<KeychainOutcome>& outcomes() const { return outcomes_; }
  [[nodiscard]] const KeychainOutcome& last() const { return outcomes_.back(); }

 private:
  QObject context_;
  std::vector<KeychainOutcome> outcomes_;
};

}  // namespace velkor::test
