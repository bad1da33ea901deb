#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Makes the program run once per data folder. The first process listens on a
// user-only local socket named by the unique name; a later one hands over its
// event text (the link it was started with) as one UTF-8 line and reports that
// it is not the first. Created by the entry right after the GUI application
// and deleted at shutdown.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  SingleInstance(const QString& uniqueName, const QString& eventStr, QObject* parent = nullptr);
  ~SingleInstance() override;

  [[nodiscard]] bool isFirstInstance() const;
  // Why this process could neither reach a first instance nor become one
  // (no private folder, the socket could not listen); empty otherwise. Such a
  // process is not a second instance.
  [[nodiscard]] const QString& failure() const { return failure_; }

  // Where the socket for a unique name lives; empty when no private folder
  // can be had. A name that is not a plain file name is replaced by its MD5
  // digest, so it can never point elsewhere.
  [[nodiscard]] static QString socketPath(const QString& uniqueName);

 signals:
  void secondInstanceDetected();
  void eventReceived(const QString& eventStr);

 private slots:
  void handleNewConnection();

 private:
  QLocalServer* server_;
  QString failure_;
};
