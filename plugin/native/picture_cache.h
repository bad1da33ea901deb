#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>

// A picture by URL, read at `pixels` square and kept for every item that
// draws it: a chat shows the same few reactions and icons many times. Reads
// data URLs (tinted icons come as those), the resource tree and local
// files, never the network; a null image when unreadable. With a `tint`,
// an SVG's "currentColor" is drawn in it. Any thread.
QImage cachedPicture(const QUrl& url, int pixels, const QColor& tint = QColor());
