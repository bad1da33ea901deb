#pragma once

#include <QByteArray>
#include <functional>

namespace QB {

// The TLS trust store: the system's CA certificates plus the local image
// server's own certificate. Reading the system certificates takes a good part
// of a second, so it happens on a thread of its own while the app starts;
// everything that opens a TLS connection waits for it first.

// Starts building the trust store with `pem` added (after any earlier build).
void loadTrustStore(const QByteArray& pem);
// The same with the PEM text `pem()` answers on the building thread.
void loadTrustStore(std::function<QByteArray()> pem);

// Blocks until the trust store is in place; returns at once when none is
// being built.
void awaitTrustStore();

}  // namespace QB
