// Flat functions of settings files and timers.
#include <QSettings>
#include <QTimer>

#include "bridge_log.h"
#include "deferred_release.h"
#include "handles.h"

namespace {

// Hands QSettings and QTimer objects to C callers as opaque QbObject handles. A call casts its
// handle back with qobject_cast first, so a null handle or one of another class makes a setter do
// nothing and a getter return a fallback such as null, -1 or false. The objects have no parent, so
// they live until the matching delete call, which first brings them to rest by syncing or stopping
// and then passes them to releaseWhenIdle.
QSettings* settingsOf(QbObject* handle) {
  return handle == nullptr ? nullptr : qobject_cast<QSettings*>(QB::toQt(handle));
}

QTimer* timerOf(QbObject* handle) {
  return handle == nullptr ? nullptr : qobject_cast<QTimer*>(QB::toQt(handle));
}

QString textOf(const char* text) { return text == nullptr ? QString() : QString::fromUtf8(text); }

}  // namespace

extern "C" {

// Only 1 selects the INI format; 0, 2 or a negative number all give the platform's native format.
QbObject* qb_qsettings_create(const char* fileName, int32_t format) {
  return QB::toHandle(new QSettings(textOf(fileName),
                                    format == 1 ? QSettings::IniFormat : QSettings::NativeFormat));
}

QbVariant* qb_qsettings_value(QbObject* settings, const char* key, const QbVariant* defaultValue) {
  QSettings* file = settingsOf(settings);
  if (file == nullptr || defaultValue == nullptr) return nullptr;
  // The answer is a fresh variant on the heap, which the caller frees with qb_qvariant_delete.
  // Null comes back only for a bad handle or a null default, as a missing key answers the default.
  return QB::toHandle(new QVariant(file->value(textOf(key), *QB::toQt(defaultValue))));
}

void qb_qsettings_set_value(QbObject* settings, const char* key, const QbVariant* value) {
  QSettings* file = settingsOf(settings);
  if (file == nullptr || value == nullptr) return;
  file->setValue(textOf(key), *QB::toQt(value));
}

void qb_qsettings_remove(QbObject* settings, const char* key) {
  if (QSettings* file = settingsOf(settings)) file->remove(textOf(key));
}

// The group stays open inside the QSettings object: after "window", the key "width" means
// "window/width" until qb_qsettings_end_group, so the two calls must be paired.
void qb_qsettings_begin_group(QbObject* settings, const char* group) {
  if (QSettings* file = settingsOf(settings)) file->beginGroup(textOf(group));
}

void qb_qsettings_end_group(QbObject* settings) {
  if (QSettings* file = settingsOf(settings)) file->endGroup();
}

void qb_qsettings_delete(QbObject* settings) {
  QSettings* file = settingsOf(settings);
  if (file == nullptr) return;
  // Written now: the last changes must not depend on the object's deletion
  // ever running.
  file->sync();
  if (file->status() != QSettings::NoError) {
    QB::bridgeLog().warn("settings file could not be written",
                         {{"file", file->fileName().toStdString()}});
  }
  QB::releaseWhenIdle(file);
}

QbObject* qb_qtimer_create(void) { return QB::toHandle(new QTimer()); }

void qb_qtimer_set_interval(QbObject* timer, int32_t milliseconds) {
  if (QTimer* t = timerOf(timer)) t->setInterval(milliseconds);
}

// Zero is a valid interval, so a bad handle answers -1 instead.
int32_t qb_qtimer_interval(QbObject* timer) {
  QTimer* t = timerOf(timer);
  return t == nullptr ? -1 : t->interval();
}

void qb_qtimer_set_single_shot(QbObject* timer, bool singleShot) {
  if (QTimer* t = timerOf(timer)) t->setSingleShot(singleShot);
}

bool qb_qtimer_is_single_shot(QbObject* timer) {
  QTimer* t = timerOf(timer);
  return t != nullptr && t->isSingleShot();
}

void qb_qtimer_start(QbObject* timer) {
  if (QTimer* t = timerOf(timer)) t->start();
}

void qb_qtimer_stop(QbObject* timer) {
  if (QTimer* t = timerOf(timer)) t->stop();
}

bool qb_qtimer_is_active(QbObject* timer) {
  QTimer* t = timerOf(timer);
  return t != nullptr && t->isActive();
}

void qb_qtimer_delete(QbObject* timer) {
  QTimer* t = timerOf(timer);
  if (t == nullptr) return;
  // A timer let go of fires no more, also while its deletion waits.
  t->stop();
  QB::releaseWhenIdle(t);
}

}  // extern "C"
