#pragma once

// A screen test's stand-in for a view: a QtObject whose own properties,
// functions and signals must each be one the real view offers (a property,
// slot or signal of that name), so a view's renamed or dropped member fails
// the screens' tests instead of leaving a fake that no longer matches.
#include <QJsonObject>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>

class FakeView : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  // The real view's folder under src/app/modules, or global/<file>.
  Q_PROPERTY(QString of MEMBER of_)
  // The fake's own members for the test (what it records), not on the view.
  Q_PROPERTY(QStringList notOnView MEMBER notOnView_)

 public:
  explicit FakeView(QObject* parent = nullptr) : QObject(parent) {}

  void classBegin() override {}
  void componentComplete() override;

  // Loads the tables written at build time; false when they cannot be read.
  static bool loadTables(const QString& path);
  // Every mismatch found so far, one line each.
  static const QStringList& mismatches();

 private:
  QString of_;
  QStringList notOnView_;
};
