// The line format of the Qt message handler.
#include "message_output.h"

#include <gtest/gtest.h>

#include <QMessageLogContext>

namespace velkor::test {
namespace {

// The type is passed as a plain int, so a value outside Qt's enumeration can be tried: 42 is no
// message type and must read as Default.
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

// The limit counts the UTF-8 bytes of the message alone, not the prefix or context. A message
// exactly at the limit stays whole; the one of 120 * 1024 bytes is cut and reports its full
// 122880, not the size kept.
TEST(MessageOutput, ALongMessageIsCutOnACharacterWithItsLength) {
  const QMessageLogContext empty;
  struct Case {
    QString message;
    std::string start;
  };
  const Case cases[] = {
      {QString(QB::kMaxMessageBytes, QLatin1Char('a')),
       "Warning: " + std::string(QB::kMaxMessageBytes, 'a') + " (:0, )\n"},
      {QString(120 * 1024, QLatin1Char('a')),
       "Warning: " + std::string(QB::kMaxMessageBytes, 'a') + "... (cut, 122880 bytes) (:0, )\n"},
      // "é" is two bytes: the cut does not split one.
      {QStringLiteral("x") + QString(QB::kMaxMessageBytes, QChar(0xe9)),
       "Warning: x" +
           [] {
             // After the one-byte x only whole pairs fit: with a limit of 8, (8 - 1) / 2 = 3
             // characters would make 7 bytes and the eighth would stay unused.
             std::string s;
             for (int i = 0; i < (QB::kMaxMessageBytes - 1) / 2; ++i) s += "\xc3\xa9";
             return s;
           }() +
           "... (cut, " + std::to_string(1 + 2 * QB::kMaxMessageBytes) + " bytes) (:0, )\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QB::formatMessageLine(QtWarningMsg, empty, c.message).toStdString(), c.start)
        << c.message.size();
}

}  // namespace
}  // namespace velkor::test
