/*
 * Fetches a page or picture from this computer and condenses it into a title, a description and a
 * thumbnail for a link preview. fetchLinkPreview drives it: loopbackTarget vets the link, follow
 * repeats get across redirects, readPage collects the words, and tidy trims them. Redirects and
 * the page's picture go through loopbackTarget again before anything is connected to. One
 * deadline, set at the start, covers all requests of a preview. Failures are thrown as ApiError,
 * except that a failing picture only leaves the thumbnail empty.
 */
#include "link_preview.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>

#include "rpc_params.h"
#include "rpc_router.h"

namespace velkor::standin {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Clock = std::chrono::steady_clock;

constexpr const char* kOnlyHere = "previews come only from pages on this computer";

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Where a link points, once it is known to be http on this computer.
struct Target {
  std::string address;  // numeric, to connect to
  unsigned short port = 80;
  std::string authority;  // host[:port] as the link writes it, lower-cased
  std::string path;       // path and query; never a fragment
};

// Only http to a loopback address: the stand-in reaches nothing else. A
// user part, a space or a control character anywhere refuses the link.
std::optional<Target> loopbackTarget(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (url.size() < kScheme.size() || lowered(url.substr(0, kScheme.size())) != kScheme)
    return std::nullopt;
  for (const char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;
  }
  std::string_view rest = url.substr(kScheme.size());
  const std::size_t end = rest.find_first_of("/?#");
  const std::string authority = lowered(rest.substr(0, end));
  std::string path(end == std::string_view::npos ? std::string_view("/") : rest.substr(end));
  if (const std::size_t hash = path.find('#'); hash != std::string::npos) path.resize(hash);
  if (path.empty() || path[0] == '?') path.insert(0, "/");
  if (authority.empty() || authority.find('@') != std::string::npos) return std::nullopt;

  std::string host;
  std::string port;
  // An IPv6 host needs brackets so that its colons are not taken for the port's: "[::1]:8080"
  // splits into "::1" and "8080".
  if (authority[0] == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    const std::string after = authority.substr(close + 1);
    if (!after.empty() && after[0] != ':') return std::nullopt;
    port = after.empty() ? "" : after.substr(1);
  } else {
    const std::size_t colon = authority.rfind(':');
    host = authority.substr(0, colon);
    port = colon == std::string::npos ? "" : authority.substr(colon + 1);
  }
  Target t;
  if (!port.empty()) {
    // At most five digits, so std::stoi cannot overflow; the range check below then drops 0 and
    // values such as 70000. An empty port, as in "localhost:", keeps the default 80.
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    const int number = std::stoi(port);
    if (number < 1 || number > 65535) return std::nullopt;
    t.port = static_cast<unsigned short>(number);
  }
  // The one name accepted, mapped here without a lookup. Any other name fails make_address, so no
  // resolver is asked and none can point a link elsewhere.
  if (host == "localhost") host = "127.0.0.1";
  boost::system::error_code ec;
  const auto address = asio::ip::make_address(host, ec);
  if (ec || !address.is_loopback()) return std::nullopt;
  t.address = address.to_string();
  // Kept as the link wrote it, since it becomes the Host header, the site shown and the root for
  // relative addresses.
  t.authority = authority;
  t.path = std::move(path);
  return t;
}

// The address a redirect's Location names, read against the page it came from.
std::string resolved(const Target& base, std::string_view location) {
  std::size_t i = 0;
  while (i < location.size() && (std::isalnum(static_cast<unsigned char>(location[i])) ||
                                 location[i] == '+' || location[i] == '-' || location[i] == '.'))
    ++i;
  // Text that opens with a scheme is already a full address. It is returned untouched, and
  // loopbackTarget refuses it if the scheme is not http.
  if (i > 0 && i < location.size() && location[i] == ':' &&
      std::isalpha(static_cast<unsigned char>(location[0])))
    return std::string(location);
  if (location.rfind("//", 0) == 0) return "http:" + std::string(location);
  const std::string root = "http://" + base.authority;
  if (!location.empty() && location[0] == '/') return root + std::string(location);
  // The query goes first because it may hold slashes of its own. From "/a/b?x=/y" the directory is
  // "/a/", so "c" resolves to "/a/c".
  std::string dir = base.path.substr(0, base.path.find('?'));
  dir.resize(dir.rfind('/') + 1);
  return root + dir + std::string(location);
}

// What one GET brought back. A header the server did not send leaves its field empty.
struct Answer {
  unsigned status = 0;
  std::string location;
  std::string contentType;  // lower-cased, without parameters
  std::string charset;
  std::string body;
};

void splitContentType(std::string_view header, Answer& a) {
  const std::string text = lowered(header);
  // "Text/HTML ; Charset=\"UTF-8\"" gives type "text/html" and charset "utf-8". For a blank type
  // find_last_not_of returns npos, and npos + 1 is 0, so the whole text is erased.
  a.contentType = text.substr(0, text.find(';'));
  a.contentType.erase(a.contentType.find_last_not_of(" \t") + 1);
  if (const std::size_t at = text.find("charset="); at != std::string::npos) {
    std::string value = text.substr(at + 8);
    value = value.substr(0, value.find_first_of("; \t"));
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    // A charset name is letters, digits and a few marks: anything else is dropped.
    if (std::all_of(value.begin(), value.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ||
                 c == ':';
        }))
      a.charset = value;
  }
}

// One GET within the deadline, its body at most `limit` bytes.
Answer get(const Target& t, std::size_t limit, Clock::time_point deadline,
           std::string_view accept) {
  asio::io_context io;
  beast::tcp_stream stream(io);
  beast::error_code failure;
  // Runs one asynchronous step to its end, so the code below reads as if it were blocking while
  // the stream still enforces the deadline. The outcome lands in failure, which must be checked
  // before the next step.
  const auto run = [&](auto start) {
    failure = {};
    stream.expires_at(deadline);
    start([&](beast::error_code ec, auto&&...) { failure = ec; });
    // After run has returned for lack of work, the context counts as stopped and would do nothing
    // the next time without this.
    io.restart();
    io.run();
  };
  // Always throws. It reads failure, so set that first when the error is found here rather than by
  // the stream.
  const auto fail = [&](const char* doing) {
    if (failure == beast::error::timeout) throw ApiError("the page did not answer in time");
    if (failure == http::error::body_limit)
      throw ApiError("the page is larger than " + std::to_string(limit / 1024) + " KiB");
    throw ApiError(std::string("the page could not be ") + doing + " (" + failure.message() + ")");
  };

  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(t.address), t.port);
  run([&](auto done) { stream.async_connect(endpoint, done); });
  if (failure) fail("reached");

  http::request<http::empty_body> request{http::verb::get, t.path, 11};
  request.set(http::field::host, t.authority);
  request.set(http::field::user_agent, "velkor-desktop link preview");
  request.set(http::field::accept, std::string(accept));
  request.keep_alive(false);
  run([&](auto done) { http::async_write(stream, request, done); });
  if (failure) fail("asked");

  // Shared by both reads: the header read may already have taken in the start of the body, which
  // the body read then finds here.
  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  parser.header_limit(16 * 1024);
  parser.body_limit(limit);
  // The header first: a whole-message read checks the announced length only
  // after it has read the body.
  run([&](auto done) { http::async_read_header(stream, buffer, parser, done); });
  if (failure) fail("read");
  // Refuses an announced length over the limit before any more of the body is read. A chunked body
  // announces none and is held to the limit while it is read.
  if (parser.content_length() && *parser.content_length() > limit) {
    failure = http::error::body_limit;
    fail("read");
  }
  run([&](auto done) { http::async_read(stream, buffer, parser, done); });
  if (failure) fail("read");
  if (parser.get().body().size() > limit) {
    failure = http::error::body_limit;
    fail("read");
  }

  auto response = parser.release();
  Answer a;
  a.status = response.result_int();
  a.location = std::string(response[http::field::location]);
  const auto type = response[http::field::content_type];
  splitContentType(std::string_view(type.data(), type.size()), a);
  a.body = std::move(response.body());
  return a;
}

// GET that follows redirects while they stay on this computer.
Answer follow(Target& t, std::size_t limit, Clock::time_point deadline, std::string_view accept,
              int redirects) {
  for (int hop = 0;; ++hop) {
    Answer a = get(t, limit, deadline, accept);
    // 304 is no redirect. It is returned like any other status, as is a redirect without a
    // Location, and the caller judges the status.
    if (a.status < 300 || a.status >= 400 || a.status == 304) return a;
    if (a.location.empty()) return a;
    if (hop == redirects) throw ApiError("the page moved too many times");
    // Each new address is vetted before it is connected to; a page here cannot send the request to
    // another machine.
    auto next = loopbackTarget(resolved(t, a.location));
    if (!next) throw ApiError("the page moved off this computer");
    t = std::move(*next);
  }
}

// Runs of white space become one space; control characters go; at most
// `limit` characters (UTF-8 sequences kept whole).
std::string tidy(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t characters = 0;
  bool space = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
      // Only noted here and written before the next character, so leading and trailing white space
      // vanish: "  a \n b " becomes "a b".
      space = true;
      continue;
    }
    if (c < 0x20 || c == 0x7f) continue;
    // UTF-8 continuation bytes have 10 as their top bits and are not counted. The cut can thus
    // only fall before a first byte: with limit 3, "abcd" becomes "abc…" while "abc" stays whole.
    if ((c & 0xc0) != 0x80) {
      if (characters == limit) {
        // Cut: whatever was cut is shown as left out.
        out += "…";
        return out;
      }
      if (space && !out.empty()) out += ' ';
      space = false;
      ++characters;
    }
    out += static_cast<char>(c);
  }
  return out;
}

// An absent attribute and an empty one both give an empty text. libxml2 returns a copy that has to
// be released with xmlFree.
std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return {};
  std::string out(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return out;
}

// Gathers the text of all descendants, not just the node's own.
std::string content(xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  if (value == nullptr) return {};
  std::string out(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return out;
}

// Each field keeps the first non-empty value in document order; later ones are ignored.
struct PageWords {
  std::string title;
  std::string ogTitle;
  std::string description;
  std::string ogDescription;
  std::string image;
};

// The title, the descriptions and the picture a page names, read by a parser
// that reaches for nothing (no network, no entities from outside) and
// forgives broken markup; the walk is bounded whatever the page holds.
PageWords readPage(const Answer& page) {
  static std::once_flag initialised;
  // libxml2 wants its global set-up done before several threads parse; call_once makes concurrent
  // first previews wait for it.
  std::call_once(initialised, [] { xmlInitParser(); });
  PageWords words;
  // htmlReadMemory takes the length as an int, so a larger body would not fit the cast.
  if (page.body.size() > static_cast<std::size_t>(INT32_MAX)) return words;
  htmlDocPtr doc = htmlReadMemory(
      page.body.data(), static_cast<int>(page.body.size()), nullptr,
      page.charset.empty() ? nullptr : page.charset.c_str(),
      HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_RECOVER);
  if (doc == nullptr) return words;
  constexpr int kMostNodes = 200000;
  int visited = 0;
  xmlNode* node = xmlDocGetRootElement(doc);
  while (node != nullptr && ++visited < kMostNodes) {
    if (node->type == XML_ELEMENT_NODE) {
      const std::string name = lowered(reinterpret_cast<const char*>(node->name));
      if (name == "title" && words.title.empty()) {
        words.title = content(node);
      } else if (name == "meta") {
        // property wins over name when both are present. The key is lower-cased, so "OG:Title"
        // matches too.
        const std::string key =
            lowered(!attribute(node, "property").empty() ? attribute(node, "property")
                                                         : attribute(node, "name"));
        const std::string value = attribute(node, "content");
        if (key == "og:title" && words.ogTitle.empty()) words.ogTitle = value;
        if (key == "og:description" && words.ogDescription.empty()) words.ogDescription = value;
        if (key == "description" && words.description.empty()) words.description = value;
        if (key == "og:image" && words.image.empty()) words.image = value;
      }
      // Scripts and styles hold no words of the page.
      if (name != "script" && name != "style" && node->children != nullptr) {
        node = node->children;
        continue;
      }
    }
    while (node != nullptr && node->next == nullptr) node = node->parent;
    if (node != nullptr) node = node->next;
  }
  // Frees every node, so words holds copies and no pointers into the tree.
  xmlFreeDoc(doc);
  return words;
}

// The picture types a preview shows, each told by its first bytes as well.
bool isPicture(const Answer& a) {
  const std::string_view b = a.body;
  if (a.contentType == "image/png") return b.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
  if (a.contentType == "image/jpeg") return b.rfind("\xff\xd8\xff", 0) == 0;
  if (a.contentType == "image/gif") return b.rfind("GIF87a", 0) == 0 || b.rfind("GIF89a", 0) == 0;
  if (a.contentType == "image/webp")
    return b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WEBP";
  return false;
}

std::string dataUrl(const Answer& picture) {
  // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock writes.
  // Five bytes need 8 + 1; the returned length, 8, leaves the NUL out and resize drops it.
  std::string encoded(4 * ((picture.body.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                     reinterpret_cast<const unsigned char*>(picture.body.data()),
                                     static_cast<int>(picture.body.size()));
  encoded.resize(static_cast<std::size_t>(length));
  // The type goes into the URL as it is, so call this only after isPicture has accepted the
  // answer.
  return "data:" + picture.contentType + ";base64," + encoded;
}

std::string siteOf(const Target& t) { return t.authority; }

}  // namespace

PreviewLimits previewLimits() {
  PreviewLimits limits;
  if (const char* ms = std::getenv("VELKOR_PREVIEW_TIMEOUT_MS"); ms != nullptr && *ms != '\0') {
    char* end = nullptr;
    const long value = std::strtol(ms, &end, 10);
    // The whole text must be a number from 1 to 60000. "250" sets 250 ms, while "250ms", "0" or an
    // overflowing number leaves the default.
    if (end != ms && *end == '\0' && value > 0 && value <= 60000)
      limits.time = std::chrono::milliseconds(value);
  }
  return limits;
}

Json fetchLinkPreview(const std::string& link, const PreviewLimits& limits) {
  auto target = loopbackTarget(link);
  if (!target) throw ApiError(kOnlyHere);
  const auto deadline = Clock::now() + limits.time;
  // Whether the link is a page or a picture is unknown until it answers, so the page limit applies
  // here and a picture is measured again below.
  const Answer page =
      follow(*target, limits.pageBytes, deadline, "text/html, image/*;q=0.8", limits.redirects);
  if (page.status != 200) throw ApiError("the page answered HTTP " + std::to_string(page.status));
  // target now names the last hop, so the site shown is where the content came from, not where the
  // link pointed.
  Json preview{{"site", siteOf(*target)},
               {"title", ""},
               {"description", ""},
               {"thumbnailUrl", ""},
               {"contentType", page.contentType}};
  if (page.contentType.rfind("image/", 0) == 0) {
    if (!isPicture(page)) throw ApiError("the picture is of no type a preview shows");
    if (page.body.size() > limits.pictureBytes)
      throw ApiError("the picture is larger than " + std::to_string(limits.pictureBytes / 1024) +
                     " KiB");
    preview["thumbnailUrl"] = dataUrl(page);
    return preview;
  }
  if (page.contentType != "text/html" && page.contentType != "application/xhtml+xml")
    throw ApiError("the page is neither a web page nor a picture");

  const PageWords words = readPage(page);
  // The og: texts are preferred, with the plain title and description as fallback; both stay empty
  // if the page has neither.
  preview["title"] = tidy(!words.ogTitle.empty() ? words.ogTitle : words.title, 200);
  preview["description"] =
      tidy(!words.ogDescription.empty() ? words.ogDescription : words.description, 500);
  // A picture elsewhere is left out, as is one that fails: the words stay.
  if (auto at = words.image.empty() ? std::nullopt
                                    : loopbackTarget(resolved(*target, tidy(words.image, 2048)))) {
    try {
      // Shares the page's deadline, so a slow picture can use only the time that is left; running
      // out is caught below.
      const Answer picture =
          follow(*at, limits.pictureBytes, deadline, "image/*", limits.redirects);
      if (picture.status == 200 && isPicture(picture)) preview["thumbnailUrl"] = dataUrl(picture);
    } catch (const ApiError&) {
      // Only the picture is lost: the page's words are the preview still.
    }
  }
  return preview;
}

void addLinkPreviewMethods(RpcTable& t) {
  t["zuvoext_getLinkPreviewData"] = [](Backend&, const Json& params) {
    // Limits are read on each call, so a changed environment variable applies from the next
    // preview on.
    return fetchLinkPreview(rpc::textParam(params, 0), previewLimits());
  };
}

}  // namespace velkor::standin
