#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace QB {

// The Qt message handler the application installs before it exists: one
// line per message on standard error, "<Type>: <message> (<file>:<line>,
// <function>)". The category is not printed.
void myMessageOutput(QtMsgType type, const QMessageLogContext& context, const QString& message);

// A message's text is shown up to this many bytes: a warning may quote what a
// peer wrote (an image address, a name), of any length.
inline constexpr int kMaxMessageBytes = 4096;

// The line myMessageOutput writes for one message (local 8-bit encoding),
// its text cut to kMaxMessageBytes.
[[nodiscard]] QByteArray formatMessageLine(int type, const QMessageLogContext& context,
                                           const QString& message);

// The bridge's own messages go through Qt's message logging with an empty
// context (no file, line 0, no function).
void bridgeDebug(const QString& message);
void bridgeWarning(const QString& message);

}  // namespace QB
