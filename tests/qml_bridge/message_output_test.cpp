// The line format of the Qt message handler.
#include "message_output.h"

#include <gtest/gtest.h>

#include <QMessageLogContext>

namespace velkor::test {
namespace {

TEST(MessageOutput, EachMessageTypeHasItsPrefixAndUnknownTypesReadAsDefault) {
  struct Case {
    int type;
    const char* line;
  };
  const Case cases[] = {
      {QtDebugMsg, "Debug: hello (a.cpp:7, f)\n"},
      {QtWarningMsg, "Warning: hello (a.cpp:7, f)\n"},
      {QtCriticalMsg, "Critical: hello (a.cpp:7, f)\n"},
      {QtFatalMsg, "Fatal: hello (a.cpp:7, f)\n"},
      {QtInfoMsg, "Info: hello (a.cpp:7, f)\n"},
      {42, "Default: hello (a.cpp:7, f)\n"},
  };
  const QMessageLogContext context("a.cpp", 7, "f", "category");
  for (const Case& c : cases) {
    EXPECT_EQ(QB::formatMessageLine(c.type, context, QStringLiteral("hello")).toStdString(), c.line)
        << c.type;
  }
}

TEST(MessageOutput, MissingContextPrintsEmptyFileLineZeroAndEmptyFunction) {
  const QMessageLogContext empty;
  EXPECT_EQ(QB::formatMessageLine(QtWarningMsg, empty, QStringLiteral("Error while loading QML: x"))
                .toStdString(),
            "Warning: Error while loading QML: x (:0, )\n");
}

}  // namespace
}  // namespace velkor::test
