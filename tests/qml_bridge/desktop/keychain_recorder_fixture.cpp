#include "keychain_recorder_fixture.h"

#include "desktop_test_support.h"

namespace velkor::test {

KeychainRecorder::KeychainRecorder(Velkor::KeychainManager& manager) {
  QObject::connect(
      &manager, &Velkor::KeychainManager::success, &context_,
      [this](const QString& data) {
        outcomes_.push_back({true, data, {}, 0, {}});
      },
      Qt::QueuedConnection);
  QObject::connect(
      &manager, &Velkor::KeychainManager::error, &context_,
      [this](const QString& type, int code, const QString& text) {
        outcomes_.push_back({false, {}, type, code, text});
      },
      Qt::QueuedConnection);
}

bool KeychainRecorder::waitForOutcomes(std::size_t count, int timeoutMs) {
  return waitUntil([&] { return outcomes_.size() >= count; }, timeoutMs);
}

}  // namespace velkor::test
