/*
 * Maps each type text to the procedures registered under it, using a procedure's address as its
 * id. Starting a task adds the pair and gets the id for its text; the worker looks both up again
 * before running anything.
 */
#include "app/core/tasks/threadpool/task_registry.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace velkor::core {

namespace {

struct Registry {
  std::shared_mutex mutex;
  // The transparent comparator lets lookups take a string_view without building a string.
  std::map<std::string, std::vector<std::pair<std::int64_t, TaskProcedure>>, std::less<>>
      procedures;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

std::int64_t TaskRegistry::idOf(TaskProcedure procedure) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(procedure));
}

std::int64_t TaskRegistry::add(std::string_view typeText, TaskProcedure procedure) {
  const std::int64_t id = idOf(procedure);
  if (procedure == nullptr) {
    return 0;
  }
  Registry& r = registry();
  {
    // Repeated starts of a known task end here, under a lock that readers share.
    std::shared_lock lock(r.mutex);
    if (auto it = r.procedures.find(typeText); it != r.procedures.end()) {
      const auto& list = it->second;
      if (std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.first == id; })) {
        return id;
      }
    }
  }
  std::unique_lock lock(r.mutex);
  auto& list = r.procedures[std::string(typeText)];
  // Checked again because another thread may have added the same pair between the two locks.
  if (std::none_of(list.begin(), list.end(), [&](const auto& p) { return p.first == id; })) {
    list.emplace_back(id, procedure);
  }
  return id;
}

std::optional<TaskProcedure> TaskRegistry::find(std::string_view typeText, std::int64_t tptr) {
  // Zero is what `add` returns for a null procedure, so it matches nothing.
  if (tptr == 0) {
    return std::nullopt;
  }
  Registry& r = registry();
  std::shared_lock lock(r.mutex);
  auto it = r.procedures.find(typeText);
  if (it == r.procedures.end()) {
    return std::nullopt;
  }
  for (const auto& [id, procedure] : it->second) {
    if (id == tptr) {
      return procedure;
    }
  }
  return std::nullopt;
}

}  // namespace velkor::core
