/*
 * Unlocks the default collection of the Secret Service and reports one outcome through `finished`.
 * The steps are chained by replies: look up the default collection, ask to unlock it, and show a
 * prompt if the service returns one. The collection and prompt paths are kept between the steps.
 * Errors, a dismissed prompt and a vanished service all end in finish(), where the first outcome
 * wins.
 */
#include "secret_service_unlock.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDebug>

#include "keychain_errors.h"

namespace Velkor {
namespace {

const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
// The Secret Service uses the path "/" to say "none", both for a missing default collection and
// for a prompt that is not needed.
const QString kNoObject = QStringLiteral("/");
// The calls themselves answer at once; only the prompt waits for a person.
constexpr int kCallTimeoutMs = 10000;

}  // namespace

SecretServiceUnlock::SecretServiceUnlock(DBusEndpoint endpoint, QObject* parent)
    : QObject(parent), endpoint_(std::move(endpoint)) {}

SecretServiceUnlock::~SecretServiceUnlock() { dropPromptSubscription(); }

void SecretServiceUnlock::start() {
  if (!endpoint_.connection.isConnected()) {
    // Queued, so that start() returns before `finished` is emitted, as it does when the answer
    // comes over the bus. The false marks a check that could not be carried out.
    finishLater({AuthenticationResult::NotAvailable, false});
    return;
  }
  auto* call = callService(kServicePath, kServiceInterface, QStringLiteral("ReadAlias"),
                           {QStringLiteral("default")});
  connect(call, &QDBusPendingCallWatcher::finished, this,
          &SecretServiceUnlock::onDefaultCollection);
}

QDBusPendingCallWatcher* SecretServiceUnlock::callService(const QString& path,
                                                          const QString& interface,
                                                          const QString& method,
                                                          const QVariantList& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(endpoint_.service, path, interface, method);
  message.setArguments(arguments);
  // The watcher is a child of this object, so deleting the run also drops its outstanding calls.
  return new QDBusPendingCallWatcher(endpoint_.connection.asyncCall(message, kCallTimeoutMs), this);
}

void SecretServiceUnlock::onDefaultCollection(QDBusPendingCallWatcher* call) {
  call->deleteLater();
  QDBusPendingReply<QDBusObjectPath> reply = *call;
  if (reply.isError()) {
    qWarning().noquote() << "Secret Service not reachable:" << reply.error().name()
                         << reply.error().message();
    finish({AuthenticationResult::NotAvailable, false});
    return;
  }
  // Kept because the later answers list unlocked collections, and success means that this one is
  // among them.
  collection_ = reply.value();
  if (collection_.path() == kNoObject) {
    // No keyring yet: nothing holds a secret to protect. The service asks the
    // person to create one when the first item is stored.
    finish({});
    return;
  }
  auto* unlock = callService(kServicePath, kServiceInterface, QStringLiteral("Unlock"),
                             {QVariant::fromValue(QList<QDBusObjectPath>{collection_})});
  connect(unlock, &QDBusPendingCallWatcher::finished, this, &SecretServiceUnlock::onUnlockAnswered);
}

void SecretServiceUnlock::onUnlockAnswered(QDBusPendingCallWatcher* call) {
  call->deleteLater();
  // The reply holds two values: the collections that are unlocked already and the path of a prompt
  // for the rest.
  QDBusPendingReply<QList<QDBusObjectPath>, QDBusObjectPath> reply = *call;
  if (reply.isError()) {
    qWarning().noquote() << "Secret Service unlock failed:" << reply.error().name()
                         << reply.error().message();
    finish({AuthenticationResult::SystemCancel});
    return;
  }
  const QDBusObjectPath prompt = reply.argumentAt<1>();
  // No prompt means the answer is final. A collection that was already unlocked is in the list and
  // gives 0; one that is not in the list gives -1.
  if (prompt.path() == kNoObject) {
    const bool unlocked = reply.argumentAt<0>().contains(collection_);
    finish({unlocked ? 0 : AuthenticationResult::AuthenticationFailed});
    return;
  }
  showPrompt(prompt);
}

void SecretServiceUnlock::showPrompt(const QDBusObjectPath& prompt) {
  // Stored before subscribing, since dropPromptSubscription uses this path to undo the
  // subscription.
  prompt_ = prompt;
  // Listen before asking, so that a prompt that completes at once is heard.
  const bool subscribed = endpoint_.connection.connect(
      endpoint_.service, prompt_.path(), kPromptInterface, QStringLiteral("Completed"), this,
      SLOT(onPromptCompleted(bool, QDBusVariant)));
  if (!subscribed) {
    finish({AuthenticationResult::NotInteractive});
    return;
  }
  // Waiting for the person has no time limit, so if the service exits while the prompt is open,
  // only this watcher can end the run.
  auto* watcher = new QDBusServiceWatcher(endpoint_.service, endpoint_.connection,
                                          QDBusServiceWatcher::WatchForUnregistration, this);
  connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
          &SecretServiceUnlock::onServiceUnregistered);
  auto* call = callService(prompt_.path(), kPromptInterface, QStringLiteral("Prompt"), {QString()});
  connect(call, &QDBusPendingCallWatcher::finished, this, &SecretServiceUnlock::onPromptAnswered);
}

void SecretServiceUnlock::onPromptAnswered(QDBusPendingCallWatcher* call) {
  call->deleteLater();
  // The reply to Prompt only tells whether the prompt could be shown, not what the person chose.
  if (call->isError()) {
    qWarning().noquote() << "Secret Service prompt could not be shown:" << call->error().name()
                         << call->error().message();
    finish({AuthenticationResult::NotInteractive});
  }
  // Otherwise the answer comes with the prompt's Completed signal.
}

void SecretServiceUnlock::onPromptCompleted(bool dismissed, const QDBusVariant& result) {
  if (dismissed) {
    finish({AuthenticationResult::UserCancel});
    return;
  }
  // The variant carries the list of unlocked paths in D-Bus form, so it needs qdbus_cast to unpack
  // it. A prompt that completed without our collection in the list counts as a failed
  // authentication.
  const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(result.variant());
  finish({unlocked.contains(collection_) ? 0 : AuthenticationResult::AuthenticationFailed});
}

void SecretServiceUnlock::onServiceUnregistered() { finish({AuthenticationResult::SystemCancel}); }

void SecretServiceUnlock::dropPromptSubscription() {
  // An empty path means that no prompt is subscribed. It is cleared below, so the destructor's
  // call after finish() does nothing.
  if (prompt_.path().isEmpty()) {
    return;
  }
  endpoint_.connection.disconnect(endpoint_.service, prompt_.path(), kPromptInterface,
                                  QStringLiteral("Completed"), this,
                                  SLOT(onPromptCompleted(bool, QDBusVariant)));
  prompt_ = QDBusObjectPath();
}

void SecretServiceUnlock::finishLater(Outcome outcome) {
  QMetaObject::invokeMethod(
      this, [this, outcome] { finish(outcome); }, Qt::QueuedConnection);
}

// Several sources can report for one run, such as a failed Prompt call and then the service going
// away. `done_` is set before emitting, so later or nested reports are ignored.
void SecretServiceUnlock::finish(Outcome outcome) {
  if (done_) {
    return;
  }
  done_ = true;
  // Unsubscribed before emitting, so a late Completed signal no longer reaches a run that has
  // answered.
  dropPromptSubscription();
  emit finished(outcome.platformCode, outcome.evaluated);
}

}  // namespace Velkor
