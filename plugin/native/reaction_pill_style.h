#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QObject>
#include <QString>
#include <optional>

// The palette's colours and font of the reaction pills (type
// `ReactionPillStyle` of module VelkorQ.Internal), bound once and shared by
// the pills of every message (`ReactionPills.style`). GUI thread only.
class ReactionPillStyle : public QObject {
  Q_OBJECT
  Q_PROPERTY(QColor background MEMBER background_ NOTIFY changed)
  Q_PROPERTY(QColor backgroundHovered MEMBER backgroundHovered_ NOTIFY changed)
  Q_PROPERTY(QColor activeBackground MEMBER activeBackground_ NOTIFY changed)
  Q_PROPERTY(QColor activeBackgroundHovered MEMBER activeBackgroundHovered_ NOTIFY changed)
  Q_PROPERTY(QColor textColor MEMBER textColor_ NOTIFY changed)
  Q_PROPERTY(QColor activeTextColor MEMBER activeTextColor_ NOTIFY changed)
  Q_PROPERTY(QString fontFamily MEMBER fontFamily_ NOTIFY changed)

 public:
  using QObject::QObject;

  // The pill's background: "active" is the user's own reaction.
  [[nodiscard]] QColor backgroundFor(bool active, bool hovered) const;
  [[nodiscard]] QColor textColorFor(bool active) const {
    return active ? activeTextColor_ : textColor_;
  }
  [[nodiscard]] const QString& fontFamily() const { return fontFamily_; }
  // The advance of `text` in `font`. The metrics are kept while the font
  // stays: every pill of a row measures its count with them, and making them
  // is most of a pill's layout.
  [[nodiscard]] qreal advance(const QFont& font, const QString& text) const;

 signals:
  void changed();

 private:
  QColor background_;
  QColor backgroundHovered_;
  QColor activeBackground_;
  QColor activeBackgroundHovered_;
  QColor textColor_;
  QColor activeTextColor_;
  QString fontFamily_;
  mutable std::optional<QFontMetricsF> metrics_;
  mutable QFont metricsFont_;
};
