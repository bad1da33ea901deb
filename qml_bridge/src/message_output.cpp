/*
 * Formats Qt log messages as single records and writes them to standard error. The bridge's
 * helpers enter through QMessageLogger, so their text reaches myMessageOutput only once that is
 * installed as Qt's handler.
 */
#include "message_output.h"

#include <QDebug>
#include <QMessageLogger>
#include <cstdio>

namespace QB {
namespace {

const char* prefixOf(int type) {
  switch (type) {
    case QtDebugMsg:
      return "Debug";
    case QtWarningMsg:
      return "Warning";
    case QtCriticalMsg:
      return "Critical";
    case QtFatalMsg:
      return "Fatal";
    case QtInfoMsg:
      return "Info";
    default:
      return "Default";
  }
}

}  // namespace

QByteArray formatMessageLine(int type, const QMessageLogContext& context, const QString& message) {
  QByteArray line(prefixOf(type));
  line += ": ";
  QByteArray text = message.toLocal8Bit();
  // If a two-byte UTF-8 character occupies bytes 4095 and 4096, the cut moves back from 4096 to
  // 4095 and leaves the character out whole.
  if (text.size() > kMaxMessageBytes) {
    // Cut on a character's first byte, with the length it had.
    int end = kMaxMessageBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    text = text.left(end) + "... (cut, " + QByteArray::number(text.size()) + " bytes)";
  }
  line += text;
  line += " (";
  // Qt may pass null for file and function; a bridge warning "x" therefore reads "Warning: x (:0,
  // )".
  line += context.file == nullptr ? "" : context.file;
  line += ':';
  line += QByteArray::number(static_cast<unsigned int>(context.line));
  line += ", ";
  line += context.function == nullptr ? "" : context.function;
  line += ")\n";
  return line;
}

void myMessageOutput(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QByteArray line = formatMessageLine(type, context, message);
  // The finished line goes out in one call, so that messages from several threads do not mix
  // within it. Qt aborts after a fatal message's handler returns, hence the flush.
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
  std::fflush(stderr);
}

void bridgeDebug(const QString& message) {
  // Without noquote() QDebug would put the text in quotes and escape characters in it.
  QMessageLogger(nullptr, 0, nullptr).debug().noquote() << message;
}

void bridgeWarning(const QString& message) {
  QMessageLogger(nullptr, 0, nullptr).warning().noquote() << message;
}

}  // namespace QB
