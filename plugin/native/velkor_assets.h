#pragma once

#include <QObject>
#include <QString>

// What the kit's QML needs of the files beside the library (singleton
// `VelkorAssets` of module VelkorQ): the font folder's URL, ending in "/", and
// the family of a font file in it, registered with the font database, whose
// missing glyphs come from the colour emoji font first.
class VelkorAssets : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString fontFolder READ fontFolder CONSTANT)

 public:
  // `folderUrl` is the font folder's URL, `folderPath` the same folder as a
  // local or qrc path; both end in "/".
  VelkorAssets(QString folderUrl, QString folderPath, QObject* parent = nullptr);

  [[nodiscard]] QString fontFolder() const { return folderUrl_; }

  // The family of the face at `relativePath` in the font folder (e.g.
  // "Inter/Inter-Regular.otf"); empty when it cannot be loaded.
  Q_INVOKABLE QString fontFamily(const QString& relativePath) const;

 private:
  QString folderUrl_;
  QString folderPath_;
};
