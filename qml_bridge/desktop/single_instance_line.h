#pragma once

#include <QIODevice>
#include <QString>
#include <optional>

// The event text of the one line a later instance wrote to the running one:
// nothing until a whole line has arrived; then everything up to its first NUL
// byte, read as UTF-8 (the line end stays; the deep-link manager drops it).
// The bytes come from another process.
[[nodiscard]] std::optional<QString> readSingleInstanceEvent(QIODevice& device);
