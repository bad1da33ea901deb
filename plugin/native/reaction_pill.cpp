#include "native/reaction_pill.h"

#include <QBuffer>
#include <QByteArray>
#include <QCursor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QHoverEvent>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// The bytes behind a picture's URL and their format when the URL names it:
// data URLs (tinted icons come as those), the resource tree and local
// files. Nothing for any other scheme: a pill never fetches.
QByteArray pictureBytes(const QUrl& url, QByteArray* format) {
  const QString scheme = url.scheme();
  if (scheme == QLatin1String("data")) {
    const QByteArray encoded = url.toEncoded();
    const int comma = encoded.indexOf(',');
    if (comma < 0) return {};
    const QByteArray header = encoded.mid(5, comma - 5);
    const QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    const QByteArray mediaType = header.split(';').first();
    if (mediaType.startsWith("image/")) *format = mediaType.mid(6).split('+').first();
    return header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
  }
  QString path;
  if (scheme == QLatin1String("qrc")) {
    path = QLatin1Char(':') + url.path();
  } else if (url.isLocalFile()) {
    path = url.toLocalFile();
  } else {
    return {};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Pictures by URL and size, shared by every pill: a chat shows the same few
// reactions many times. Painting may run on a render thread, one per
// window, hence the lock.
QImage picture(const QUrl& url, int pixels) {
  static QMutex mutex;
  static QHash<QString, QImage> kept;
  const QString key = QString::number(pixels) + QLatin1Char('|') + url.toString();
  QMutexLocker lock(&mutex);
  auto found = kept.constFind(key);
  if (found != kept.constEnd()) return *found;
  QByteArray format;
  QByteArray bytes = pictureBytes(url, &format);
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(format.isEmpty());
  reader.setScaledSize(QSize(pixels, pixels));
  QImage image = bytes.isEmpty() ? QImage() : reader.read();
  if (kept.size() >= 64) kept.clear();
  kept.insert(key, image);
  return image;
}

}  // namespace

ReactionPill::ReactionPill(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptHoverEvents(true);
  setCursor(Qt::PointingHandCursor);
  setAntialiasing(true);
  setHeight(kHeight);
  setImplicitHeight(kHeight);
}

void ReactionPill::setEmojiId(int emojiId) {
  if (emojiId_ == emojiId) return;
  emojiId_ = emojiId;
  setObjectName(QStringLiteral("emojiReaction_") + QString::number(emojiId));
  emit emojiIdChanged();
}

void ReactionPill::setMine(bool mine) {
  if (mine_ == mine) return;
  mine_ = mine;
  update();
  emit mineChanged();
  emit colorChanged();
}

void ReactionPill::setCount(int count) {
  if (count_ == count) return;
  count_ = count;
  relayout();
  emit countChanged();
}

void ReactionPill::setNames(const QString& names) {
  if (names_ == names) return;
  names_ = names;
  emit namesChanged();
}

void ReactionPill::setSource(const QUrl& source) {
  if (source_ == source) return;
  source_ = source;
  relayout();
  emit sourceChanged();
}

void ReactionPill::setStyle(ReactionPillStyle* style) {
  if (style_ == style) return;
  disconnect(styleConnection_);
  style_ = style;
  if (style != nullptr) {
    styleConnection_ =
        connect(style, &ReactionPillStyle::changed, this, &ReactionPill::styleChangedByPalette);
  }
  styleChangedByPalette();
  emit styleChanged();
}

QColor ReactionPill::color() const {
  return style_ != nullptr ? style_->backgroundFor(mine_, containsMouse_) : QColor();
}

void ReactionPill::paint(QPainter* painter) {
  if (style_ == nullptr) return;
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  const qreal w = width();
  const qreal h = height();
  const qreal r = qMin(kRadius, qMin(w, h) / 2);
  // Rounded but for the top-left corner.
  QPainterPath shape;
  shape.moveTo(0, 0);
  shape.lineTo(w - r, 0);
  shape.arcTo(QRectF(w - 2 * r, 0, 2 * r, 2 * r), 90, -90);
  shape.lineTo(w, h - r);
  shape.arcTo(QRectF(w - 2 * r, h - 2 * r, 2 * r, 2 * r), 0, -90);
  shape.lineTo(r, h);
  shape.arcTo(QRectF(0, h - 2 * r, 2 * r, 2 * r), 270, -90);
  shape.closeSubpath();
  painter->fillPath(shape, color());

  if (!source_.isEmpty()) {
    // As sharp as the window shows it, and never below the size a plain
    // image of the kit loads.
    const qreal scale = painter->deviceTransform().m11();
    const int pixels = qMax(30, qCeil(kPictureSize * scale));
    const QImage image = picture(source_, pixels);
    if (!image.isNull()) {
      painter->drawImage(QRectF(kPictureX, kPictureY, kPictureSize, kPictureSize), image);
    }
  }

  painter->setFont(countFont());
  painter->setPen(style_->textColorFor(mine_));
  const qreal x = textX();
  painter->drawText(QRectF(x, 0, qMax<qreal>(0, w - x), h), Qt::AlignLeft | Qt::AlignVCenter,
                    text());
}

void ReactionPill::componentComplete() {
  QQuickPaintedItem::componentComplete();
  relayout();
}

void ReactionPill::hoverEnterEvent(QHoverEvent* event) {
  setContainsMouse(true);
  event->accept();
}

void ReactionPill::hoverLeaveEvent(QHoverEvent* event) {
  setContainsMouse(false);
  event->accept();
}

void ReactionPill::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = true;
  event->accept();
}

void ReactionPill::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  event->accept();
  if (wasPressed && event->button() == Qt::LeftButton && contains(event->localPos())) {
    emit clicked();
  }
}

void ReactionPill::mouseUngrabEvent() { pressed_ = false; }

void ReactionPill::itemChange(ItemChange change, const ItemChangeData& value) {
  // A hidden or disabled pill gets no leave event.
  if ((change == ItemVisibleHasChanged && !value.boolValue) ||
      (change == ItemEnabledHasChanged && !value.boolValue)) {
    pressed_ = false;
    setContainsMouse(false);
  }
  QQuickPaintedItem::itemChange(change, value);
}

QFont ReactionPill::countFont() const {
  QFont font(style_ != nullptr ? style_->fontFamily() : QString());
  font.setPixelSize(kFontPixelSize);
  return font;
}

qreal ReactionPill::textX() const { return source_.isEmpty() ? kPictureX : 25; }

void ReactionPill::setContainsMouse(bool containsMouse) {
  if (containsMouse_ == containsMouse) return;
  containsMouse_ = containsMouse;
  update();
  emit containsMouseChanged();
  emit colorChanged();
}

void ReactionPill::styleChangedByPalette() {
  relayout();
  emit colorChanged();
}

void ReactionPill::relayout() {
  if (!isComponentComplete()) return;
  // Padding 2 after the count, whose width is its advance, as a text item's.
  const qreal textWidth = QFontMetricsF(countFont()).horizontalAdvance(text());
  const qreal w = textX() + textWidth + 2;
  setImplicitWidth(w);
  setWidth(w);
  update();
}
