/*
 * Reads members of callers' JSON, either leniently with a default or strictly with an ApiError,
 * and overwrites the texts of documents that held secrets.
 */
#include "json_util.h"

#include <openssl/crypto.h>

#include <vector>

namespace velkor::standin {

Json parseArgument(const char* text, std::string_view what) {
  if (text == nullptr) throw ApiError(std::string(what) + " is missing");
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::exception&) {
    // The parser's own message can quote the input, so only the argument's name is passed on.
    throw ApiError(std::string(what) + " is not valid JSON");
  }
}

std::string textMember(const Json& obj, std::string_view key) {
  if (!obj.is_object()) return {};
  const auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

std::int64_t intMember(const Json& obj, std::string_view key, std::int64_t fallback) {
  if (!obj.is_object()) return fallback;
  const auto it = obj.find(key);
  // A value written as 1.0 is a floating-point number and "1" is a text; both give the fallback.
  if (it == obj.end() || !it->is_number_integer()) return fallback;
  return it->get<std::int64_t>();
}

std::string requireText(const Json& obj, std::string_view key) {
  if (!obj.is_object()) throw ApiError("expected a JSON object");
  const auto it = obj.find(key);
  // Stricter than textMember: an absent or non-text member is an error, though an empty text
  // passes.
  if (it == obj.end() || !it->is_string())
    throw ApiError("\"" + std::string(key) + "\" must be a text");
  return it->get<std::string>();
}

void wipeJson(Json& value) {
  // An explicit stack: documents from callers may nest deeply.
  std::vector<Json*> pending{&value};
  while (!pending.empty()) {
    Json* node = pending.back();
    pending.pop_back();
    if (node->is_string()) {
      auto& text = node->get_ref<std::string&>();
      if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    } else if (node->is_structured()) {
      // These pointers stay valid because the walk adds and removes no elements.
      for (auto& element : *node) pending.push_back(&element);
    }
  }
  // Must come last: it frees the texts, which have to be overwritten before that.
  value = nullptr;
}

}  // namespace velkor::standin
