#pragma once

// A small HTTP server on the loopback interface for download tests: each
// path answers a fixed status and body, or never answers. Nothing leaves
// the machine. It runs on a thread of its own, so that it answers while the
// test's thread waits for a download without running its events. While one
// exists the bridge fetches images over plain http from loopback (in the app
// only https is fetched).

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "image_download.h"

namespace velkor::test {

class LocalHttpServer {
 public:
  struct Response {
    int status = 200;
    QByteArray body;
    bool hang = false;  // accept the request and never answer
  };

  LocalHttpServer() {
    QB::allowLoopbackHttpForTests(true);
    thread_.start();
    server_ = new QTcpServer();
    server_->moveToThread(&thread_);
    QMetaObject::invokeMethod(
        server_,
        [this] {
          listening_ = server_->listen(QHostAddress::LocalHost, 0);
          port_ = server_->serverPort();
          QObject::connect(server_, &QTcpServer::newConnection, server_, [this] { accept(); });
        },
        Qt::BlockingQueuedConnection);
  }

  ~LocalHttpServer() {
    QMetaObject::invokeMethod(
        server_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    QB::allowLoopbackHttpForTests(false);
  }

  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  [[nodiscard]] bool listening() const { return listening_; }

  void route(const QByteArray& path, Response response) {
    QMutexLocker lock(&mutex_);
    routes_.insert(path, std::move(response));
  }

  [[nodiscard]] QString url(const char* path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QLatin1String(path));
  }

  [[nodiscard]] int requestsFor(const QByteArray& path) const {
    QMutexLocker lock(&mutex_);
    return requests_.value(path);
  }

 private:
  void accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
      socket->setParent(server_);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
    }
  }

  void read(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    const QByteArray path = requestLine.size() > 1 ? requestLine.at(1) : QByteArray("/");
    Response response;
    {
      QMutexLocker lock(&mutex_);
      requests_[path] += 1;
      const auto found = routes_.constFind(path);
      response = found == routes_.constEnd() ? Response{404, "not found", false} : *found;
    }
    if (response.hang) return;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) +
                       (response.status == 200 ? " OK" : " Error") +
                       "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                       "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" +
                       response.body;
    socket->write(reply);
    socket->disconnectFromHost();
  }

  QThread thread_;
  QTcpServer* server_ = nullptr;  // lives on thread_
  bool listening_ = false;
  quint16 port_ = 0;
  mutable QMutex mutex_;
  QHash<QByteArray, Response> routes_;
  QHash<QByteArray, int> requests_;
  QHash<QTcpSocket*, QByteArray> buffers_;  // thread_ only
};

}  // namespace velkor::test
