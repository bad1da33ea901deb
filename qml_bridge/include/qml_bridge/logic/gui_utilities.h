#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velkor::qml {

// Clipboard, image and text helpers on the GUI thread.

void setClipboardText(std::string_view text);
[[nodiscard]] std::string getClipboardText();
// The image in a data-URL text (the base64 data after "base64,").
void setClipboardImage(std::string_view dataUrlImage);
// Downloads the image and puts it on the clipboard once it has arrived.
void setClipboardImageByUrl(std::string_view url);

// Saves a data-URL image as "<folder>/image_<dd-MM-yyyy_hh-mm-ss>.png".
void downloadImage(std::string_view dataUrlImage, std::string_view folder);
// Downloads the URL and saves the body as "<folder>/image_<time stamp>.<suffix>",
// the suffix being the detected image type's ("jpg" for anything that is no
// image). Returns at once; an empty folder means the home folder.
void downloadImageByUrl(std::string_view url, std::string_view folder);
// Scales the image at `source` (a JPEG data URL, a local path or a URL,
// fetched for at most 30 s while the event loop keeps running) to fit
// `maxSide` by `maxSide` and saves it as a new JPEG file in `folder`, which
// is created when missing and must end with a separator. Answers the file's
// path, or an empty string when the image could not be had or saved. Throws
// std::overflow_error when `maxSide` does not fit a signed 32-bit integer.
[[nodiscard]] std::string image_resizer(std::string_view source, std::int64_t maxSide,
                                        std::string_view folder);

// The plain text of an HTML fragment.
[[nodiscard]] std::string plain_text(std::string_view html);
// The text with <, >, & and " as HTML entities.
[[nodiscard]] std::string escape_html(std::string_view text);

}  // namespace velkor::qml
