/*
 * Loads font files once and remembers the family each path gave. A worker thread registers the
 * early batch, gathers its results in a local table and merges them under the mutex; familyOf
 * waits for that worker before it looks in the table, and registers an unknown path itself.
 */
#include "native/font_registry.h"

#include <pthread.h>

#include <QFontDatabase>
#include <QHash>
#include <QtDebug>
#include <future>
#include <mutex>

namespace font_registry {
namespace {

// The mutex guards the other three members; file loading happens outside it.
struct Registry {
  std::mutex mutex;
  // Full path -> family ("" when the face did not load).
  QHash<QString, QString> families;
  std::shared_future<void> early;
  bool started = false;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

QString registerFace(const QString& path) {
  const int id = QFontDatabase::addApplicationFont(path);
  // value(0) gives an empty string for an empty list, so both kinds of failure end in the same
  // warning and result.
  const QString family = id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
  if (family.isEmpty()) qWarning("cannot load the font %s", qPrintable(path));
  return family;
}

}  // namespace

void registerEarly(const QString& folder, const QStringList& relativePaths) {
  Registry& r = registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  if (r.started) return;
  r.started = true;
  // The lambda copies its arguments, as the worker outlives this call. share() also moves the
  // state out of the temporary future, whose destructor would otherwise block here until the
  // worker finished.
  r.early = std::async(std::launch::async, [folder, relativePaths] {
              pthread_setname_np(pthread_self(), "kit fonts");
              QHash<QString, QString> made;
              for (const QString& relative : relativePaths) {
                made.insert(folder + relative, registerFace(folder + relative));
              }
              // Every registration empties the database; building it again
              // here keeps the GUI thread's first text from doing it.
              QFontDatabase().families();
              Registry& done = registry();
              const std::lock_guard<std::mutex> doneLock(done.mutex);
              done.families.insert(made);
            }).share();
}

QString familyOf(const QString& folder, const QString& relativePath) {
  const QString path = folder + relativePath;
  // Must come before the lock: the worker needs the same mutex to store its results, so waiting
  // while holding it would deadlock.
  waitForEarly();
  Registry& r = registry();
  {
    const std::lock_guard<std::mutex> lock(r.mutex);
    const auto known = r.families.constFind(path);
    // A failed face is found here as an empty family, so it is not tried again.
    if (known != r.families.constEnd()) return *known;
  }
  const QString family = registerFace(path);
  const std::lock_guard<std::mutex> lock(r.mutex);
  r.families.insert(path, family);
  return family;
}

void waitForEarly() {
  std::shared_future<void> early;
  {
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    // Copied under the lock and waited on after its release, for the worker's sake. It is invalid
    // if no early batch was started, and then there is no wait.
    early = r.early;
  }
  if (early.valid()) early.wait();
}

}  // namespace font_registry
