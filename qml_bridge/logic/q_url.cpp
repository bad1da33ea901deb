/*
 * Owns a Qt URL as a bridge handle, which moves from one QUrl to another and leaves the source
 * null.
 */
#include "qml_bridge/logic/q_url.h"

#include <utility>

#include "flat_text.h"

namespace velkor::qml {

QUrl::QUrl(std::string_view text, UrlParsingMode mode)
    : vptr_(qb_qurl_create(detail::cText(text).c_str(), static_cast<std::int32_t>(mode))) {}

QUrl::QUrl(QUrl&& other) noexcept : vptr_(std::exchange(other.vptr_, nullptr)) {}

QUrl& QUrl::operator=(QUrl&& other) noexcept {
  // A self-move would otherwise delete the URL it is meant to keep.
  if (this != &other) {
    dispose();
    vptr_ = std::exchange(other.vptr_, nullptr);
  }
  return *this;
}

std::string QUrl::toString() const {
  if (vptr_ == nullptr) return {};
  return detail::takeText(qb_qurl_to_string(vptr_));
}

// A QUrl that was moved from counts as invalid, and its toString() gives an empty text.
bool QUrl::isValid() const { return vptr_ != nullptr && qb_qurl_isValid(vptr_); }

void QUrl::dispose() noexcept {
  qb_qurl_delete(vptr_);
  vptr_ = nullptr;
}

QUrl newQUrl(std::string_view text, UrlParsingMode mode) { return QUrl(text, mode); }

}  // namespace velkor::qml
