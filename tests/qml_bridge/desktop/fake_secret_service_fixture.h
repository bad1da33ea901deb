#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QString>
#include <QStringList>

#include "dbus_endpoint.h"

namespace velkor::test {

// A stand-in Secret Service on its own bus connection, for the unlock step
// of the owner authentication: its default collection, the unlock answer and
// the prompt are chosen by the test. Items are never stored here (the real
// keyring keeps them).
class FakeSecretService : public QDBusVirtualObject {
 public:
  enum class Collection { Present, Missing, Broken };
  enum class Unlock { AlreadyUnlocked, StaysLocked, NeedsPrompt, Fails };
  enum class Prompt { Accept, Dismiss, Refuse, Vanish, Hold };

  FakeSecretService();
  ~FakeSecretService() override;

  // Where the code under test reaches this service.
  [[nodiscard]] Velkor::DBusEndpoint endpoint() const;

  Collection collection = Collection::Present;
  Unlock unlock = Unlock::NeedsPrompt;
  Prompt prompt = Prompt::Accept;

  [[nodiscard]] int unlockCalls() const { return unlockCalls_; }
  [[nodiscard]] QStringList heldPrompts() const { return heldPrompts_; }
  // Completes a held prompt.
  void complete(const QString& promptPath, bool dismissed);

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
  [[nodiscard]] QString introspect(const QString& path) const override;

 private:
  void sendCompleted(const QString& promptPath, bool dismissed);
  void vanish();

  QString connectionName_;
  QDBusConnection connection_;
  QDBusObjectPath collectionPath_{QStringLiteral("/org/freedesktop/secrets/collection/fake")};
  int unlockCalls_ = 0;
  int nextPrompt_ = 1;
  QStringList heldPrompts_;
  bool connected_ = true;
};

}  // namespace velkor::test
