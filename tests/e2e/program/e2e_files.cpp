#include "e2e_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace velkor::e2e {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "file:///a/b%20c" and "/a/b c" name the same file.
std::string localPath(std::string_view path) {
  constexpr std::string_view kScheme = "file://";
  // A plain path returns undecoded, so a literal "%20" in a file name survives.
  if (path.substr(0, kScheme.size()) != kScheme) return std::string(path);
  path.remove_prefix(kScheme.size());
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A "%" without two hex digits after it is copied as it stands.
    if (path[i] == '%' && i + 2 < path.size() && hexValue(path[i + 1]) >= 0 &&
        hexValue(path[i + 2]) >= 0) {
      // For "%20" this gives 2 * 16 + 0 = 32, a space.
      out.push_back(static_cast<char>(hexValue(path[i + 1]) * 16 + hexValue(path[i + 2])));
      i += 2;
    } else {
      out.push_back(path[i]);
    }
  }
  return out;
}

}  // namespace

const qml::BridgedType<E2eFiles>& E2eFiles::bridgedType() {
  using B = qml::BridgedType<E2eFiles>;
  static const B type{"E2eFiles",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("read", &E2eFiles::read, {"path"}),
                       B::slot("write", &E2eFiles::write, {"path", "text"}),
                       B::slot("readFolder", &E2eFiles::readFolder, {"path"})},
                      {}};
  return type;
}

std::string E2eFiles::read(std::string_view path) const {
  std::ifstream in(localPath(path), std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool E2eFiles::write(std::string_view path, std::string_view text) const {
  const std::filesystem::path target(localPath(path));
  std::filesystem::path written = target;
  written.replace_filename("." + target.filename().string() + ".new");
  {
    // The inner block closes the stream before the rename; a file that failed to open also fails
    // the flush.
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(written, target, error);
  return !error;
}

std::string E2eFiles::readFolder(std::string_view path) const {
  nlohmann::json files = nlohmann::json::object();
  std::error_code error;
  for (std::filesystem::directory_iterator it(localPath(path), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Skipping dot names also passes over the temporary files that write() makes.
    if (name.starts_with(".") || !name.ends_with(".json")) continue;
    // A file that vanishes after being listed appears with empty text.
    files[name] = read(it->path().string());
  }
  return files.dump();
}

}  // namespace velkor::e2e
