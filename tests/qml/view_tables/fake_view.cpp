/*
 * Compares the members a QML fake declares with the JSON table of the view it stands for. The
 * tables must be loaded before a fake completes, since each fake looks up its view at that moment.
 * Tables and mismatches are shared by all fakes in the process, so a runner can read the whole
 * list after its tests.
 */
#include "fake_view.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QSet>

namespace {

QJsonObject& tables() {
  static QJsonObject value;
  return value;
}

QStringList& found() {
  static QStringList value;
  return value;
}

QSet<QString> namesOf(const QJsonObject& table, const char* kind) {
  QSet<QString> names;
  for (const QJsonValue& name : table.value(QLatin1String(kind)).toArray())
    names.insert(name.toString());
  return names;
}

}  // namespace

bool FakeView::loadTables(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  tables() = document.object();
  // Text that is not JSON, or whose root is not an object, gives an empty object and so counts as
  // a failure too.
  return !tables().isEmpty();
}

const QStringList& FakeView::mismatches() { return found(); }

void FakeView::componentComplete() {
  QStringList wrong;
  const auto table = tables().constFind(of_);
  if (table == tables().constEnd()) {
    wrong << QStringLiteral("no view \"%1\" to stand for").arg(of_);
  } else {
    const QJsonObject real = table->toObject();
    const QSet<QString> properties = namesOf(real, "properties");
    const QSet<QString> slotNames = namesOf(real, "slots");
    const QSet<QString> signalNames = namesOf(real, "signals");
    const QSet<QString> own(notOnView_.cbegin(), notOnView_.cend());
    const QMetaObject* meta = metaObject();
    QSet<QString> notifiers;
    // Starts after FakeView's own properties, so only those added in QML are checked, not "of" or
    // "notOnView".
    for (int i = staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
      const QMetaProperty property = meta->property(i);
      const QString name = QString::fromLatin1(property.name());
      // QML gives a declared property "count" the signal "countChanged". Such signals are gathered
      // before the method loop, which must not report them as missing from the view.
      if (property.hasNotifySignal())
        notifiers.insert(QString::fromLatin1(property.notifySignal().name()));
      if (!own.contains(name) && !properties.contains(name))
        wrong << QStringLiteral("property \"%1\" is not on %2").arg(name, of_);
    }
    for (int i = staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
      const QMetaMethod method = meta->method(i);
      const QString name = QString::fromLatin1(method.name());
      if (own.contains(name)) continue;
      if (method.methodType() == QMetaMethod::Signal) {
        if (!notifiers.contains(name) && !signalNames.contains(name))
          wrong << QStringLiteral("signal \"%1\" is not on %2").arg(name, of_);
      } else if (!slotNames.contains(name)) {
        wrong << QStringLiteral("function \"%1\" is not a slot of %2").arg(name, of_);
      }
    }
  }
  for (const QString& line : qAsConst(wrong)) {
    qmlWarning(this) << "fake view: " << line;
    // The file name tells which test's fake is wrong; an object made outside QML has no context
    // and gets "?".
    const QQmlContext* context = qmlContext(this);
    found() << QStringLiteral("%1: %2").arg(
        context != nullptr ? context->baseUrl().fileName() : QStringLiteral("?"), line);
  }
}
