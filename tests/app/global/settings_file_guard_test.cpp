/*
 * Checks the guard that finds settings values Qt would decode with its stream reader and takes
 * them out of the text. One test feeds text straight to the finder and the remover; the other puts
 * a file on disk, opens the settings over it and looks at both the getters and the file that is
 * left.
 */
#include "app/global/settings_file_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/global/local_app_settings.h"
#include "app/global/settings_fixture.h"

namespace velkor::global {
namespace {

struct GuardCase {
  const char* name;
  std::string text;
  // Number of streamed values the finder must report; 0 also means the remover must return the
  // text untouched.
  std::size_t found;
};

TEST(SettingsFileGuardTest, FindsValuesQtWouldDecodeWithItsStreamReader) {
  // The reader undoes escapes, quotes and line continuations before it looks at the @, so a plain
  // search for "@Variant" would miss some of these: \x40 and octal \100 both spell '@'. A doubled
  // @@ is an escaped literal and must stay.
  const GuardCase cases[] = {
      {"plain values", "[global]\nlanguage=de\ntheme=1\nlist=a, b\n", 0},
      {"a string the app wrote", "[a]\nname=@@Variant(x)\n", 0},
      {"rect, byte array", "[a]\ng=@Rect(1 2 3 4)\nb=@ByteArray(x)\n", 0},
      {"variant", "[a]\nv=@Variant(\\0\\0\\0\\t)\n", 1},
      {"date time", "k=@DateTime(\\0)\n", 1},
      {"in a list", "[a]\nv=x, @Variant(\\0)\n", 1},
      {"hex-escaped at", "[a]\nv=\\x40Variant(\\0)\n", 1},
      {"octal-escaped at", "[a]\nv=\\100Variant(\\0)\n", 1},
      {"quoted in pieces", "[a]\nv=\"@Var\"iant(x)\n", 1},
      {"after spaces", "[a]\nv=   @Variant(x)\n", 1},
      {"continued line", "[a]\nv=@Vari\\\nant(x)\n", 1},
      {"comment", "; v=@Variant(x)\n[a]\nw=1\n", 0},
      {"section line", "[@Variant(x)]\nw=1\n", 0},
      {"two", "a=@Variant(1)\nb=2\nc=@DateTime(3)\n", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(findStreamedSettingsValues(c.text).size(), c.found) << c.name;
    const std::string cleaned = withoutStreamedSettingsValues(c.text);
    EXPECT_TRUE(findStreamedSettingsValues(cleaned).empty()) << c.name;
    if (c.found == 0) {
      EXPECT_EQ(cleaned, c.text) << c.name;
    }
  }
  // The line is emptied but its line break stays, so c=3 is still on the third line.
  EXPECT_EQ(withoutStreamedSettingsValues("a=1\nb=@Variant(x)\nc=3\n"), "a=1\n\nc=3\n");
}

class SettingsFileGuardFileTest : public test::DataFolderTest {};

// Found by fuzzing: a crafted list value (a count of 2^31 - 1 entries) made
// Qt's stream reader ask for memory without bound while the app read its
// settings file. The value is dropped with a warning; the rest is read.
TEST_F(SettingsFileGuardFileTest, ACraftedVariantIsDroppedAndTheRestStillReads) {
  // The file must exist before the settings object does, so the test creates the folder itself.
  std::filesystem::create_directories(settingsFolder());
  const auto file = settingsFolder() / "global";
  {
    std::ofstream out(file, std::ios::binary);
    out << "[global]\nlanguage=de\nscroll_velocity=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n";
  }
  auto settings = LocalAppSettings::newLocalAppSettings("global");
  EXPECT_EQ(settings->getLanguage(), "de");
  EXPECT_EQ(settings->getScrollVelocity(), 0);
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  // The value is gone from the file too, not only from what the object read.
  EXPECT_EQ(text.str().find("@Variant"), std::string::npos);
  EXPECT_NE(text.str().find("language=de"), std::string::npos);
}

}  // namespace
}  // namespace velkor::global
