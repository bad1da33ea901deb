/*
 * Casts between opaque handle types and Qt pointers, in overloaded pairs where toHandle gives a
 * pointer out and toQt takes it back. The handle is the same address under another type: nothing
 * is allocated, counted or checked, and ownership does not move. Null stays null in both
 * directions. Forward declarations are enough here, since reinterpret_cast needs no complete type.
 */
#pragma once

// Conversions between the application family's opaque handles and the Qt
// objects behind them. Only the Qt side of the bridge includes this.

#include <QByteArray>
#include <QString>

#include "qml_bridge/qb.h"

class QNetworkAccessManager;
class QPixmap;
class QQmlApplicationEngine;
class QQmlContext;
class QQuickImageProvider;
class QQuickView;
class QUrl;

namespace QB {

class QMLNetworkAccessFactory;

// The cast does no pointer adjustment and no type check, so a handle may only come back as the
// type it was made from. Passing the handle of a base or derived class by way of another cast can
// give a wrong address.
inline QQmlApplicationEngine* toQt(QbQmlApplicationEngine* e) {
  return reinterpret_cast<QQmlApplicationEngine*>(e);
}
inline QbQmlApplicationEngine* toHandle(QQmlApplicationEngine* e) {
  return reinterpret_cast<QbQmlApplicationEngine*>(e);
}
inline QQmlContext* toQt(QbQmlContext* c) { return reinterpret_cast<QQmlContext*>(c); }
// The const overload keeps a read-only handle read-only; without it a const handle would not
// convert at all.
inline const QQmlContext* toQt(const QbQmlContext* c) {
  return reinterpret_cast<const QQmlContext*>(c);
}
inline QbQmlContext* toHandle(QQmlContext* c) { return reinterpret_cast<QbQmlContext*>(c); }
inline QUrl* toQt(QbUrl* u) { return reinterpret_cast<QUrl*>(u); }
inline const QUrl* toQt(const QbUrl* u) { return reinterpret_cast<const QUrl*>(u); }
inline QbUrl* toHandle(QUrl* u) { return reinterpret_cast<QbUrl*>(u); }
inline QMLNetworkAccessFactory* toQt(QbNetworkAccessManagerFactory* f) {
  return reinterpret_cast<QMLNetworkAccessFactory*>(f);
}
inline QbNetworkAccessManagerFactory* toHandle(QMLNetworkAccessFactory* f) {
  return reinterpret_cast<QbNetworkAccessManagerFactory*>(f);
}
inline QNetworkAccessManager* toQt(QbNetworkAccessManager* m) {
  return reinterpret_cast<QNetworkAccessManager*>(m);
}
inline QbNetworkAccessManager* toHandle(QNetworkAccessManager* m) {
  return reinterpret_cast<QbNetworkAccessManager*>(m);
}
inline QPixmap* toQt(QbPixmap* p) { return reinterpret_cast<QPixmap*>(p); }
inline const QPixmap* toQt(const QbPixmap* p) { return reinterpret_cast<const QPixmap*>(p); }
inline QbPixmap* toHandle(QPixmap* p) { return reinterpret_cast<QbPixmap*>(p); }
inline QQuickView* toQt(QbQuickView* v) { return reinterpret_cast<QQuickView*>(v); }
inline const QQuickView* toQt(const QbQuickView* v) {
  return reinterpret_cast<const QQuickView*>(v);
}
inline QbQuickView* toHandle(QQuickView* v) { return reinterpret_cast<QbQuickView*>(v); }
// A subclass pointer given to toHandle first converts implicitly to QQuickImageProvider*, which is
// the type this function restores.
inline QQuickImageProvider* toQt(QbImageProvider* p) {
  return reinterpret_cast<QQuickImageProvider*>(p);
}
inline QbImageProvider* toHandle(QQuickImageProvider* p) {
  return reinterpret_cast<QbImageProvider*>(p);
}

// A text argument: UTF-8, null reads as the empty text.
[[nodiscard]] inline QString textOf(const char* text) {
  // Null gives a null QString and "" an empty one that is not null; isEmpty() is true for both,
  // isNull() only for the first.
  return text == nullptr ? QString() : QString::fromUtf8(text);
}

}  // namespace QB
