#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace QB {

// The process-wide registry of live bridged objects and the queued delivery
// that leans on it. A queued call names its receiver by address and the
// generation the address had when the call was posted, so a call to an
// object deleted meanwhile is dropped, also when a new object got the same
// address. Only the registry's own dispatcher, never the receiver, is touched
// on the posting thread.
namespace registry {

// Called by every bridged object and model on its own thread when it is
// created and before it goes.
void add(QObject* object);
void remove(QObject* object);
[[nodiscard]] bool contains(const QObject* object);

// Posts a call of `slot` (one QString parameter) with `value` to a live
// receiver; answers false (and posts nothing) when the receiver is not live.
// Any thread may call it.
bool post(QObject* receiver, QString value, QByteArray slot);

}  // namespace registry
}  // namespace QB
