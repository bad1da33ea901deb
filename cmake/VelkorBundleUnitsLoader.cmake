# Writes OUT: the registration of compiled units (see velkor_qml_units).
# qmlcachegen names the unit of each path of QRC; beside each unit goes the
# MD5 of the source it was compiled from, so that a unit serves only a file
# holding that same source: a resource of the registered bundles (SCHEME
# "qrc") or a file on disk at that path (SCHEME "file").
cmake_policy(SET CMP0054 NEW)
# qmlcachegen writes a loader only to a file named "*qmlcache_loader.cpp".
get_filename_component(dir ${OUT} DIRECTORY)
set(generated ${dir}/generated_qmlcache_loader.cpp)
execute_process(COMMAND ${QMLCACHEGEN} ${QRC} -o ${generated} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "qmlcachegen could not list the units of ${QRC}")
endif()
file(READ ${generated} listing)
file(REMOVE ${generated})
file(READ ${QRC} qrc)

string(REGEX MATCHALL "insert\\(QStringLiteral\\(\"[^\"]+\"\\), &QmlCacheGeneratedCode::[A-Za-z0-9_]+::unit\\)"
       inserts "${listing}")
set(declarations "")
set(entries "")
foreach(insert IN LISTS inserts)
  string(REGEX REPLACE "^insert\\(QStringLiteral\\(\"([^\"]+)\"\\).*$" "\\1" path "${insert}")
  string(REGEX REPLACE "^.*QmlCacheGeneratedCode::([A-Za-z0-9_]+)::unit\\)$" "\\1" space "${insert}")
  string(REGEX REPLACE "^/" "" alias "${path}")
  string(REGEX MATCH "<file alias=\"${alias}\">[^<]+</file>" file_entry "${qrc}")
  string(REGEX REPLACE "^<file alias=\"[^\"]+\">([^<]+)</file>$" "\\1" source "${file_entry}")
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "no source for ${path} in ${QRC}")
  endif()
  file(MD5 ${source} md5)
  string(APPEND declarations "namespace ${space} {\nextern const unsigned char qmlData[];\n}\n")
  string(APPEND entries "    {\"${path}\", QmlCacheGeneratedCode::${space}::qmlData, \"${md5}\"},\n")
endforeach()

if(SCHEME STREQUAL "qrc")
  set(source_prefix "QLatin1Char(':') + ")
else()
  set(source_prefix "")
endif()
file(WRITE ${OUT} "// Generated from ${QRC}.
#include <QtQml/qqmlprivate.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QUrl>
#include <vector>

namespace QmlCacheGeneratedCode {
${declarations}}

namespace {

struct CompiledFile {
  const char* path;
  const unsigned char* data;
  const char* md5;
};

// Ends with an empty entry: the list may be empty.
const CompiledFile kFiles[] = {
${entries}    {nullptr, nullptr, nullptr}};

struct Units {
  QHash<QString, int> byPath;
  std::vector<QQmlPrivate::CachedQmlUnit> units;
  Units() {
    for (int i = 0; kFiles[i].path != nullptr; ++i) {
      byPath.insert(QString::fromLatin1(kFiles[i].path), i);
      units.push_back({reinterpret_cast<const QV4::CompiledData::Unit*>(kFiles[i].data), nullptr,
                       nullptr});
    }
  }
};

const Units& compiledUnits() {
  static const Units units;
  return units;
}

// The unit of a file, when the file holds the source it was compiled from.
const QQmlPrivate::CachedQmlUnit* lookup(const QUrl& url) {
  if (url.scheme() != QLatin1String(\"${SCHEME}\")) return nullptr;
  QString path = QDir::cleanPath(url.path());
  if (!path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
  const Units& units = compiledUnits();
  const auto found = units.byPath.constFind(path);
  if (found == units.byPath.cend()) return nullptr;
  QFile source(${source_prefix}path);
  if (!source.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray md5 = QCryptographicHash::hash(source.readAll(), QCryptographicHash::Md5).toHex();
  if (md5 != QByteArray(kFiles[*found].md5)) return nullptr;
  return &units.units[*found];
}

const bool registered = [] {
  QQmlPrivate::RegisterQmlUnitCacheHook registration;
  registration.version = 0;
  registration.lookupCachedQmlUnit = &lookup;
  QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &registration);
  return true;
}();

}  // namespace
")
