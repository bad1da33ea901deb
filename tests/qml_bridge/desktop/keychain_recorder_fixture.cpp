/*
 * Waits on the recorder's growing list of answers until it is long enough or time runs out.
 */
#include "keychain_recorder_fixture.h"

#include "desktop_test_support.h"

namespace velkor::test {

bool KeychainRecorder::waitForOutcomes(std::size_t count, int timeoutMs) {
  return waitUntil([&] { return outcomes_.size() >= count; }, timeoutMs);
}

}  // namespace velkor::test
