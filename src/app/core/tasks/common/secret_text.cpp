#include "app/core/tasks/common/secret_text.h"

#include <openssl/crypto.h>

namespace velkor::core {

void wipeText(std::string& text) noexcept {
  // Growing to the capacity never reallocates; it makes the bytes past the
  // current end part of the text so that they are cleansed too.
  text.resize(text.capacity());
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace velkor::core
