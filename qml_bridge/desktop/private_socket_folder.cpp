/*
 * Picks a private folder for local sockets, trying the runtime folder first and then one in the
 * temp folder. Both must pass isPrivateFolder().
 */
#include "desktop/private_socket_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace Velkor {

bool isPrivateFolder(const QString& path) {
  struct stat info {};
  // lstat does not follow a link, so a link to a folder fails the S_ISDIR test below.
  if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0) {
    return false;
  }
  // Mode 0700 leaves 0 under the mask 077 and passes; 0750 leaves 050 and fails.
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString fallbackSocketFolder() {
  return QDir::tempPath() + QStringLiteral("/velkor-%1").arg(::geteuid());
}

std::optional<QString> privateSocketFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (isPrivateFolder(runtime)) {
    return QDir::cleanPath(runtime);
  }
  const QString fallback = fallbackSocketFolder();
  const QByteArray encoded = QFile::encodeName(fallback);
  // mkdir fails on an existing name, whoever made it; the check below decides.
  ::mkdir(encoded.constData(), 0700);
  if (isPrivateFolder(fallback)) {
    return fallback;
  }
  return std::nullopt;
}

}  // namespace Velkor
