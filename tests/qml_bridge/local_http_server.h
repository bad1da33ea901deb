#pragma once

// A small HTTP server on the loopback interface for download tests: each
// path answers a fixed status and body, or never answers. Nothing leaves
// the machine.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace velkor::test {

class LocalHttpServer {
 public:
  struct Response {
    int status = 200;
    QByteArray body;
    bool hang = false;  // accept the request and never answer
  };

  LocalHttpServer() {
    listening_ = server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
  }

  [[nodiscard]] bool listening() const { return listening_; }

  void route(const QByteArray& path, Response response) {
    routes_.insert(path, std::move(response));
  }

  [[nodiscard]] QString url(const char* path) const {
    return QStringLiteral("http://127.0.0.1:%1%2")
        .arg(server_.serverPort())
        .arg(QLatin1String(path));
  }

  [[nodiscard]] int requestsFor(const QByteArray& path) const { return requests_.value(path); }

 private:
  void accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      socket->setParent(&server_);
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
    requests_[path] += 1;
    const auto found = routes_.constFind(path);
    const Response response =
        found == routes_.constEnd() ? Response{404, "not found", false} : *found;
    if (response.hang) return;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) +
                       (response.status == 200 ? " OK" : " Error") +
                       "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                       "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" +
                       response.body;
    socket->write(reply);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  bool listening_ = false;
  QHash<QByteArray, Response> routes_;
  QHash<QByteArray, int> requests_;
  QHash<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace velkor::test
