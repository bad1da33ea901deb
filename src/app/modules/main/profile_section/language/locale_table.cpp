/*
 * Holds a fixed table from locale code to English name, native name, flag and maturity, and looks
 * codes up in it. The table is built at compile time and never changes, so lookups need no set-up
 * and share no mutable state. The language module calls the lookup for each installed code and
 * leaves out those that are not found, so a new translation needs a row here before the page can
 * list it.
 */
#include "app/modules/main/profile_section/language/locale_table.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velkor::profile_section {

namespace {

using S = LocaleState;

// Flags are the two regional-indicator letters of the country; England's is
// the black flag with its subdivision tag sequence.
constexpr std::array<std::pair<std::string_view, LocaleDetails>, 34> kLocaleTable{{
    {"ar", {"Arabic", "العربية", "", S::Alpha}},
    {"bn", {"Bengali", "বাংলা", "X", S::Alpha}},
    {"de", {"German", "Deutsch", "\U0001F1E9\U0001F1EA", S::Alpha}},
    {"el", {"Greek", "Ελληνικά", "\U0001F1EC\U0001F1F7", S::Alpha}},
    {"en",
     {"English", "English",
      "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", S::Stable}},
    {"en_US",
     {"English (United States)", "English (United States)", "\U0001F1FA\U0001F1F8", S::Alpha}},
    {"es", {"Spanish", "Español", "\U0001F1EA\U0001F1F8", S::Alpha}},
    {"es_419", {"Spanish (Latin America)", "Español (Latinoamerica)", "", S::Alpha}},
    {"es_AR", {"Spanish (Argentina)", "Español (Argentina)", "\U0001F1E6\U0001F1F7", S::Alpha}},
    {"fa", {"Persian", "فارسی", "\U0001F1EE\U0001F1F7", S::Alpha}},
    {"fr", {"French", "Français", "\U0001F1EB\U0001F1F7", S::Alpha}},
    {"he", {"Hebrew", "עברית'", "\U0001F1EE\U0001F1F1", S::Alpha}},
    {"hi", {"Hindi", "हिन्दी", "\U0001F1EE\U0001F1F3", S::Alpha}},
    {"hu", {"Hungarian", "Magyar", "\U0001F1ED\U0001F1FA", S::Alpha}},
    {"id", {"Indonesian", "Bahasa Indonesia", "\U0001F1EE\U0001F1E9", S::Alpha}},
    {"it", {"Italian", "Italiano", "\U0001F1EE\U0001F1F9", S::Alpha}},
    {"ja", {"Japanese", "日本語", "\U0001F1EF\U0001F1F5", S::Alpha}},
    {"ko", {"Korean", "한국어", "\U0001F1F0\U0001F1F7", S::Alpha}},
    {"ms", {"Malay", "Bahasa Melayu", "\U0001F1F2\U0001F1FE", S::Alpha}},
    {"ne", {"Nepali", "नेपाली", "\U0001F1F3\U0001F1F5", S::Alpha}},
    {"nl", {"Dutch", "Nederlands", "\U0001F1F3\U0001F1F1", S::Alpha}},
    {"pl", {"Polish", "Polski", "\U0001F1F5\U0001F1F1", S::Alpha}},
    {"pt", {"Portuguese", "Português", "\U0001F1F5\U0001F1F9", S::Alpha}},
    {"pt_BR", {"Portuguese (Brazil)", "Português (Brasil)", "\U0001F1E7\U0001F1F7", S::Alpha}},
    {"ru", {"Russian", "Русский", "\U0001F1F7\U0001F1FA", S::Alpha}},
    {"sv", {"Swedish", "Svenska", "\U0001F1F8\U0001F1EA", S::Alpha}},
    {"th", {"Thai", "ไทย / Phasa Thai", "\U0001F1F9\U0001F1ED", S::Alpha}},
    {"tl", {"Tagalog", "Tagalog", "\U0001F1F5\U0001F1ED", S::Alpha}},
    {"tr", {"Turkish", "Türkçe", "\U0001F1F9\U0001F1F7", S::Alpha}},
    {"ug", {"Uyghur", "Uyƣurqə / ئۇيغۇرچە", "X", S::Alpha}},
    {"uk", {"Ukrainian", "Українська", "\U0001F1FA\U0001F1E6", S::Alpha}},
    {"vi", {"Vietnamese", "Việtnam", "\U0001F1FB\U0001F1F3", S::Alpha}},
    {"zh_CN", {"Chinese (China)", "中文\uFF08中國\uFF09", "\U0001F1E8\U0001F1F3", S::Alpha}},
    {"zh_TW", {"Chinese (Taiwan)", "中文\uFF08台灣\uFF09", "\U0001F1F9\U0001F1FC", S::Alpha}},
}};

}  // namespace

// There is no fallback from a regional code to its base language: "pt_BR" finds its own row, but
// "pt_PT" gives nullptr even though "pt" is present. A hyphen instead of the underscore, as in
// "en-US", is not found either.
const LocaleDetails* findLocaleDetails(std::string_view code) {
  // A linear scan from the top, so the rows need not be sorted, and of two rows with the same code
  // the first would win. The array size has to match the number of rows: spare entries would have
  // an empty code, and an empty argument would then match one.
  const auto found = std::find_if(kLocaleTable.begin(), kLocaleTable.end(),
                                  [code](const auto& entry) { return entry.first == code; });
  // The pointer leads into the static table, so it stays valid for the whole run and the caller
  // must not delete it. For "de" it is the third row's details, with native name "Deutsch" and
  // state Alpha.
  return found == kLocaleTable.end() ? nullptr : &found->second;
}

}  // namespace velkor::profile_section
