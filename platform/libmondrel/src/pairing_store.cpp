/*
 * Keeps the pairings in memory and mirrors them to the file chosen by open(). Lookups and changes
 * reload that file first, so edits made outside this object are picked up. A change is then saved,
 * and the earlier entries come back if saving throws, which keeps memory in step with the last
 * good write.
 */
#include "pairing_store.h"

#include "json_file.h"

namespace velkor::mondrel {

std::string PairingStore::open(const std::filesystem::path& path) {
  if (path.empty()) return "empty pairings file path";
  path_ = path;
  entries_ = nlohmann::ordered_json::object();
  const JsonFile file = readJsonFile(path);
  if (file.state == FileState::Read) {
    entries_ = file.value;
    return {};
  }
  if (file.state == FileState::Damaged) setDamagedFileAside(path);
  try {
    // No pairings yet: losing this file in a crash loses nothing.
    writeJsonFile(path, entries_, Flush::Unsynced);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

std::optional<PairingStore::Pairing> PairingStore::find(const std::string& instanceUid) {
  reload();
  // Tested first because operator[] on a non-const object would insert a null member for an
  // unknown uid.
  if (!entries_.contains(instanceUid)) return std::nullopt;
  const auto& entry = entries_[instanceUid];
  // The file can be edited from outside, so an entry of the wrong shape counts as no pairing
  // instead of throwing.
  if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() ||
      !entry.contains("index") || !entry["index"].is_number_integer()) {
    return std::nullopt;
  }
  auto key = keys::fromHex(entry["key"].get<std::string>());
  if (!key || key->empty()) return std::nullopt;
  return Pairing{std::move(*key), entry["index"].get<int>()};
}

void PairingStore::put(const std::string& instanceUid, const Pairing& pairing) {
  reload();
  auto updated = entries_;
  // An ordered object keeps a member's place when it is assigned again, so the old entry is erased
  // to let the new one go last.
  updated.erase(instanceUid);
  updated[instanceUid] = {{"key", keys::toHex(pairing.key)}, {"index", pairing.index}};
  // After the swap, updated holds the earlier entries, which the catch block swaps back.
  std::swap(entries_, updated);
  try {
    save();
  } catch (...) {
    std::swap(entries_, updated);
    throw;
  }
}

void PairingStore::remove(const std::string& instanceUid) {
  reload();
  // An unknown uid causes no write.
  if (!entries_.contains(instanceUid)) return;
  auto updated = entries_;
  updated.erase(instanceUid);
  std::swap(entries_, updated);
  try {
    save();
  } catch (...) {
    std::swap(entries_, updated);
    throw;
  }
}

void PairingStore::reload() {
  if (!path_) return;
  JsonFile file = readJsonFile(*path_);
  // A damaged or vanished file keeps the last known pairings; the next write
  // puts them back (a damaged one is kept aside first).
  if (file.state == FileState::Read) entries_ = std::move(file.value);
  if (file.state == FileState::Damaged) setDamagedFileAside(*path_);
}

void PairingStore::save() const {
  if (path_) writeJsonFile(*path_, entries_);
}

}  // namespace velkor::mondrel
