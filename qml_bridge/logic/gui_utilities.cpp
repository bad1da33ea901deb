/*
 * Wraps the flat clipboard, image and text helpers for callers that hold string views. Arguments
 * are copied into NUL-terminated temporaries that live until the flat call returns, and answered
 * texts go through takeText, which frees the array.
 */
#include "qml_bridge/logic/gui_utilities.h"

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "flat_text.h"

namespace velkor::qml {

void setClipboardText(std::string_view text) {
  qb_qguiapplication_clipboard_setText(detail::cText(text).c_str());
}

std::string getClipboardText() { return detail::takeText(qb_qguiapplication_clipboard_getText()); }

void setClipboardImage(std::string_view dataUrlImage) {
  qb_qguiapplication_clipboard_setImage(detail::cText(dataUrlImage).c_str());
}

void setClipboardImageByUrl(std::string_view url) {
  qb_qguiapplication_clipboard_setImageByUrl(detail::cText(url).c_str());
}

void downloadImage(std::string_view dataUrlImage, std::string_view folder) {
  qb_qguiapplication_download_image(detail::cText(dataUrlImage).c_str(),
                                    detail::cText(folder).c_str());
}

void downloadImageByUrl(std::string_view url, std::string_view folder) {
  qb_qguiapplication_download_imageByUrl(detail::cText(url).c_str(), detail::cText(folder).c_str());
}

std::string image_resizer(std::string_view source, std::int64_t maxSide, std::string_view folder) {
  // Checked before the narrowing cast below: 3000000000 would otherwise arrive as -1294967296
  // instead of being reported.
  if (maxSide < std::numeric_limits<std::int32_t>::min() ||
      maxSide > std::numeric_limits<std::int32_t>::max()) {
    throw std::overflow_error("image_resizer: maximum side does not fit 32 bits");
  }
  const std::filesystem::path directory{std::string(folder)};
  // The error_code overloads keep exists and create_directories from throwing on a file system
  // error.
  std::error_code error;
  if (!directory.empty() && !std::filesystem::exists(directory, error)) {
    // A folder that cannot be made shows up as a failed save below.
    std::filesystem::create_directories(directory, error);
  }
  // A null answer, meaning the image could not be had or saved, reaches the caller as an empty
  // string. The new file's name is appended directly to `folder`, so a folder text needs its
  // trailing slash for the file to land inside it.
  return detail::takeText(qb_image_resizer(detail::cText(source).c_str(),
                                           static_cast<std::int32_t>(maxSide),
                                           detail::cText(folder).c_str()));
}

std::string plain_text(std::string_view html) {
  return detail::takeText(qb_plain_text(detail::cText(html).c_str()));
}

std::string escape_html(std::string_view text) {
  return detail::takeText(qb_escape_html(detail::cText(text).c_str()));
}

}  // namespace velkor::qml
