/*
 * Offers Qt's URL helpers on plain strings: inputs go to the bridge as C strings, and
 * detail::takeText() turns the returned text into a std::string.
 */
#include "qml_bridge/logic/url_helpers.h"

#include "flat_text.h"

namespace velkor::qml {

std::string url_fromUserInput(std::string_view text) {
  return detail::takeText(qb_qurl_fromUserInput(detail::cText(text).c_str()));
}

std::string url_host(std::string_view url) {
  return detail::takeText(qb_qurl_host(detail::cText(url).c_str()));
}

std::string url_origin(std::string_view url) {
  return detail::takeText(qb_qurl_origin(detail::cText(url).c_str()));
}

std::string url_replaceHostAndAddPath(std::string_view url, std::string_view newHost,
                                      std::string_view newScheme, std::string_view pathPrefix) {
  // The bridge takes the scheme before the host, the reverse of this function's parameters; both
  // are text, so a swap would compile unnoticed.
  return detail::takeText(qb_qurl_replaceHostAndAddPath(
      detail::cText(url).c_str(), detail::cText(newScheme).c_str(), detail::cText(newHost).c_str(),
      detail::cText(pathPrefix).c_str()));
}

std::string url_toLocalFile(std::string_view url) {
  return detail::takeText(qb_to_local_file(detail::cText(url).c_str()));
}

std::string url_fromLocalFile(std::string_view path) {
  return detail::takeText(qb_from_local_file(detail::cText(path).c_str()));
}

}  // namespace velkor::qml
