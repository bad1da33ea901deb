#include "local_file_guard.h"

#include <sys/stat.h>

#include <QFile>
#include <atomic>

#include "bridge_log.h"

namespace QB {

namespace {

// Whether `path` may be opened without waiting: a regular file, a folder (a
// dialog's starting place), or nothing (which fails at once).
bool opensWithoutWaiting(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return true;
  return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
}

}  // namespace

QUrl LocalFileGuard::intercept(const QUrl& url, DataType type) {
  if (type != UrlString || !url.isLocalFile() || opensWithoutWaiting(url.toLocalFile())) return url;
  static std::atomic<bool> noted{false};
  if (!noted.exchange(true))
    bridgeLog().warn("refused a local address of the screens: it names no file or folder", {});
  return {};
}

LocalFileGuard* localFileGuard() {
  static auto* guard = new LocalFileGuard();
  return guard;
}

}  // namespace QB
