#pragma once

#include <QQmlAbstractUrlInterceptor>

namespace QB {

// Sits on the screens' engine beside its network guard: an image or other
// address the screens are given (a url property) that names a local path
// which is neither a regular file nor a folder (a named pipe, a device, a
// socket) is dropped, as Qt would open it on the screens' thread and wait
// there for as long as nobody writes to it. Logged once. Other addresses pass unchanged;
// the network guard judges those that go out.
class LocalFileGuard : public QQmlAbstractUrlInterceptor {
 public:
  QUrl intercept(const QUrl& url, DataType type) override;
};

// The one guard every engine of the screens takes.
[[nodiscard]] LocalFileGuard* localFileGuard();

}  // namespace QB
