#pragma once

#include <string>
#include <utility>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event_emitter.h"

namespace velkor::chat_section {

// A bus handler that reads its payload as T and runs `body` with it; a
// payload of another type is ignored.
template <typename T, typename F>
core::Handler reading(F body) {
  return [body = std::move(body)](const core::ArgsPtr& payload) {
    if (const auto args = core::args_cast<T>(payload); args != nullptr) body(*args);
  };
}

// The same, kept only when the payload's community is the section's.
// `sectionId` must outlive the handler.
template <typename T, typename F>
core::Handler forSection(const std::string& sectionId, F body) {
  return reading<T>([&sectionId, body = std::move(body)](const T& args) {
    if (args.communityId == sectionId) body(args);
  });
}

}  // namespace velkor::chat_section
