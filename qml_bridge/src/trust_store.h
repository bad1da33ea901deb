#pragma once

#include <QByteArray>
#include <functional>

namespace QB {

// The TLS trust store: the system's CA certificates plus the local image
// server's own certificate. Reading the system certificates takes a good part
// of a second of a core, so it runs on a thread of its own once the app shows
// its first frame (startTrustStore), not while the app starts; everything
// that opens a TLS connection waits for it first, and a wait before then
// starts the build at once.

// Adds `pem` to the trust store: queued until the build starts, built at once
// (after any earlier build) from then on.
void loadTrustStore(const QByteArray& pem);
// The same with the PEM text `pem()` answers on the building thread.
void loadTrustStore(std::function<QByteArray()> pem);

// Starts building what is queued; what is added later builds at once.
void startTrustStore();

// Starts the build when it has not started and blocks until the trust store
// is in place; returns at once when nothing was added.
void awaitTrustStore();

// At the end of the application: waits for a build that runs and drops what
// has not started.
void finishTrustStore();

}  // namespace QB
