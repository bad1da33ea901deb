#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "desktop/keychain_manager.h"

namespace velkor::test {

// One answer of the keychain manager.
struct KeychainOutcome {
  bool ok = false;
  QString data;  // success
  QString type;  // error
  int code = 0;
  QString text;
};

// Collects the manager's answers the way the keychain service receives
// them: through queued connections. `emittedSynchronously` counts answers
// that arrived while a manager call was still on the stack.
class KeychainRecorder {
 public:
  explicit KeychainRecorder(Velkor::KeychainManager& manager);

  // Waits for the n-th answer; false on time-out.
  bool waitForOutcomes(std::size_t count, int timeoutMs = 15000);
  [[nodiscard]] const std::vector<KeychainOutcome>& outcomes() const { return outcomes_; }
  [[nodiscard]] const KeychainOutcome& last() const { return outcomes_.back(); }

 private:
  QObject context_;
  std::vector<KeychainOutcome> outcomes_;
};

}  // namespace velkor::test
