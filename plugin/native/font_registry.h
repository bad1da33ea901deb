#pragma once

#include <QString>
#include <QStringList>

// The kit's font files, registered with the application's font database.
// The faces a first screen shows are registered by a worker thread started
// when the library loads, while the engine loads and compiles the screens, so
// the GUI thread does not wait for each file's read, fontconfig's query of it
// and the database's rebuild. The font database serialises every use with its
// own lock; the GUI thread asks for a face's family only after its turn.
namespace font_registry {

// Starts registering `relativePaths` under `folder` (a local or qrc path
// ending in "/") on a worker thread; once per process, later calls are
// ignored.
void registerEarly(const QString& folder, const QStringList& relativePaths);

// The family of the face in `folder` + `relativePath`: waits for an early
// face's registration, registers any other face now. Empty when the file is
// missing or is not a font.
QString familyOf(const QString& folder, const QString& relativePath);

// Waits until the worker is done; for the engine's end, before the
// application and its font database go.
void waitForEarly();

}  // namespace font_registry
