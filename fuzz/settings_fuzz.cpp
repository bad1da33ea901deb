// Settings files (the per-profile ones and the app's own) as the app opens
// them: the guard takes out the values that Qt would decode with its binary
// stream reader, then Qt's own INI reader reads every key of what is left.
// Checks: after the guard nothing of that kind is left (by the guard's own
// reading), Qt reads the file without crashing or asking for memory without
// bound, and every value it gives is one of the plain kinds a text file holds
// (text, list, byte array, rectangle, size, point) - never a streamed one.
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "app/global/settings_file_guard.h"
#include "quiet_logger.h"

namespace {

bool isPlain(const QVariant& value) {
  switch (static_cast<int>(value.type())) {
    case QMetaType::UnknownType:  // "@Invalid()"
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
    case QMetaType::QRect:
    case QMetaType::QSize:
    case QMetaType::QPoint:
      return true;
    case QMetaType::QVariantList:
      for (const QVariant& element : value.toList()) {
        if (!isPlain(element) || element.type() == QVariant::List) return false;
      }
      return true;
    default:
      return false;
  }
}

std::string scratchFile() {
  static int counter = 0;
  return "/tmp/settings_fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velkor::fuzz::silenceLoggerOnce();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string path = scratchFile();
  {
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  const std::size_t dropped = velkor::global::dropStreamedSettingsValues(path);
  std::string guarded;
  {
    std::ifstream in(path, std::ios::binary);
    guarded.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!velkor::global::findStreamedSettingsValues(guarded).empty()) __builtin_trap();
  if (dropped == 0 && guarded != text) __builtin_trap();
  {
    QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
    for (const QString& key : settings.allKeys()) {
      if (!isPlain(settings.value(key))) __builtin_trap();
    }
  }
  std::remove(path.c_str());
  return 0;
}
