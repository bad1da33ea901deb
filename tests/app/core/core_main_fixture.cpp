#include <gtest/gtest.h>

#include <QCoreApplication>

// The core tests deliver task answers and signal texts as queued slot calls,
// so they run with one application object and its event loop.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
