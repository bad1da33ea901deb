#include <gtest/gtest.h>

#include <QCoreApplication>

#include "logging/logger.h"

// Signal callbacks and forwarded log lines arrive as queued slot calls, so
// the tests run with one application object and its event loop; the
// programs they start are separate processes.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  velkor::logging::setStandardOutputEnabled(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
