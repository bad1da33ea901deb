#pragma once

#include <QString>
#include <QUrl>

// The http(s) origins the screens' QML engine may reach: only services on
// this machine that the app knows of (the backend's local image server, the
// project's own loopback services). What a peer writes never adds one.
// Any thread.
namespace QB {

// Adds the origin (scheme, host, port) of `url` when it is http(s) on a
// loopback host; answers whether it was added.
bool allowLoopbackOrigin(const QUrl& url);
[[nodiscard]] bool originAllowed(const QUrl& url);
// Forgets every origin (tests).
void forgetAllowedOrigins();

}  // namespace QB
