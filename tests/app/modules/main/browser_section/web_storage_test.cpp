// Where each profile's web views keep what pages store.
#include "app/modules/main/browser_section/web_storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velkor::browser_section {
namespace {

namespace fs = std::filesystem;

// True when `path` lies strictly inside `folder`, read as written: no part
// climbs out, so no link or "..", resolved or not, can take it elsewhere.
bool strictlyInside(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_normal().lexically_relative(folder);
  if (relative.empty() || relative == ".") return false;
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

TEST(WebStorage, EachProfileHasItsOwnFolderInsideItsDataFolder) {
  struct Profile {
    const char* dataDir;
    const char* keyUid;
  };
  // Pairs of profiles that must not share a store: two on one data folder,
  // the same key uid on two data folders, and key uids that read as paths.
  const std::vector<std::pair<Profile, Profile>> pairs = {
      {{"/home/a/.local/share/Velkor/", "0xaaaa"}, {"/home/a/.local/share/Velkor/", "0xbbbb"}},
      {{"/tmp/one/", "0xaaaa"}, {"/tmp/two/", "0xaaaa"}},
      {{"/data/", "../0xaaaa"}, {"/data/", "0xaaaa"}},
      {{"/data/", "0xaaaa/../../.."}, {"/data/", "/etc"}},
      {{"/data/", "."}, {"/data/", ".."}},
      {{"/data/", "0xaa/bb"}, {"/data/", "0xaa%2Fbb"}},
  };
  for (const auto& [first, second] : pairs) {
    const std::string a = webStorageFolder(first.dataDir, first.keyUid);
    const std::string b = webStorageFolder(second.dataDir, second.keyUid);
    SCOPED_TRACE(std::string(first.dataDir) + first.keyUid + " / " + second.dataDir +
                 second.keyUid);
    EXPECT_NE(a, b);
    for (const auto& [folder, profile] : {std::pair{a, first}, std::pair{b, second}}) {
      EXPECT_TRUE(strictlyInside(folder, fs::path(profile.dataDir) / "browser")) << folder;
      // Nothing of one profile's folder lies in the other's.
      const std::string& other = folder == a ? b : a;
      EXPECT_FALSE(strictlyInside(folder, other)) << folder << " in " << other;
    }
  }
  // A plain key uid is its folder's name, so the folder is found by hand.
  EXPECT_EQ(webStorageFolder("/data/", "0x5fd1"), "/data/browser/0x5fd1");
}

TEST(WebStorage, NoProfileOrNoDataFolderKeepsNothingOnDisk) {
  EXPECT_EQ(webStorageFolder("/data/", ""), "");
  EXPECT_EQ(webStorageFolder("", "0xaaaa"), "");
}

}  // namespace
}  // namespace velkor::browser_section
