# Writes OUT: the registration of a bundle's compiled units (see
# velkor_qml_bundle_units). qmlcachegen names the unit of each resource path;
# beside each unit goes the MD5 of the source it was compiled from, so that a
# unit serves only a bundle holding that same source.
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

file(WRITE ${OUT} "// Generated from ${QRC}.
#include <QtQml/qqmlprivate.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QUrl>
#include <iterator>

namespace QmlCacheGeneratedCode {
${declarations}}

namespace {

struct CompiledFile {
  const char* path;
  const unsigned char* data;
  const char* md5;
};

const CompiledFile kFiles[] = {
${entries}};

struct Units {
  QHash<QString, int> byPath;
  QQmlPrivate::CachedQmlUnit units[std::size(kFiles)];
  Units() {
    for (int i = 0; i < int(std::size(kFiles)); ++i) {
      byPath.insert(QString::fromLatin1(kFiles[i].path), i);
      units[i] = {reinterpret_cast<const QV4::CompiledData::Unit*>(kFiles[i].data), nullptr,
                  nullptr};
    }
  }
};

const Units& compiledUnits() {
  static const Units units;
  return units;
}

// The unit of a bundle file, when the registered bundle holds the source it
// was compiled from.
const QQmlPrivate::CachedQmlUnit* lookup(const QUrl& url) {
  if (url.scheme() != QLatin1String(\"qrc\")) return nullptr;
  QString path = QDir::cleanPath(url.path());
  if (!path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
  const Units& units = compiledUnits();
  const auto found = units.byPath.constFind(path);
  if (found == units.byPath.cend()) return nullptr;
  QFile source(QLatin1Char(':') + path);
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
