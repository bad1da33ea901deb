/*
 * Passes style names from C callers to QQuickStyle, with a null name becoming an empty string
 * through textOf.
 */
#include "velkor_style.h"

#include <QQuickStyle>
#include <QString>

namespace {

QString textOf(const char* text) { return text == nullptr ? QString() : QString::fromUtf8(text); }

}  // namespace

extern "C" {

void velkor_style_set(const char* style) { QQuickStyle::setStyle(textOf(style)); }

void velkor_style_set_fallback(const char* style) { QQuickStyle::setFallbackStyle(textOf(style)); }

}  // extern "C"
