// Font numbers for the installed families, from fontconfig.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <future>
#include <map>
#include <set>

#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/PortImpl.h"

namespace {

constexpr short kFirstDerivedNumber = 1024;

// The installed families by number, UTF-8 names; the system and application fonts are not in it.
using FontTable = std::map<short, std::string>;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// FNV-1a of the lower-case name: the same number for the same family on every machine.
uint32_t NameHash(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : Lower(name)) h = (h ^ c) * 16777619u;
  return h;
}

std::string MatchFamily(const char* request) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(request));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  std::string family = "DejaVu Sans";
  FcChar8* name = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
    family = reinterpret_cast<char*>(name);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pat);
  return family;
}

std::set<std::string> ListFamilies() {
  std::set<std::string> families;
  FcPattern* pat = FcPatternCreate();
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pat, os);
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch)
      families.insert(reinterpret_cast<char*>(name));
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  return families;
}

FontTable BuildTable(const std::set<std::string>& families) {
  FontTable table = {
      {kFontDejaVuSans, "DejaVu Sans"},           {kFontDejaVuSansMono, "DejaVu Sans Mono"},
      {kFontLiberationSerif, "Liberation Serif"}, {kFontLiberationSans, "Liberation Sans"},
      {kFontLiberationMono, "Liberation Mono"}};
  std::set<std::string> fixed;
  for (const auto& [number, name] : table) fixed.insert(Lower(name));
  constexpr uint32_t span = 32767 - kFirstDerivedNumber + 1;
  for (const std::string& family : families) {  // sorted, so collisions resolve the same way
    if (fixed.count(Lower(family))) continue;
    uint32_t slot = NameHash(family) % span;
    while (table.count(short(kFirstDerivedNumber + slot))) slot = (slot + 1) % span;
    table[short(kFirstDerivedNumber + slot)] = family;
  }
  return table;
}

// What the program takes from the installed fonts: the families (for the font menu), their
// numbers, and the desktop's sans-serif family (the system and application fonts', and that of
// a number no family has).
struct FontCatalogue {
  std::set<std::string> families;
  FontTable table;
  std::string interfaceFamily;
};

FontCatalogue LoadCatalogue() {
  FontCatalogue catalogue{ListFamilies(), {}, MatchFamily("sans-serif")};
  catalogue.table = BuildTable(catalogue.families);
  return catalogue;
}

// Made once on a thread of its own: fontconfig's first load takes milliseconds, which another
// core spends while the main window is built.
const std::shared_future<FontCatalogue>& Loading() {
  static const std::shared_future<FontCatalogue> loading =
      std::async(std::launch::async, LoadCatalogue).share();
  return loading;
}

const FontCatalogue& Catalogue() { return Loading().get(); }
const FontTable& Table() { return Catalogue().table; }
const std::string& InterfaceFamily() { return Catalogue().interfaceFamily; }

}  // namespace

void StartListingFonts() { Loading(); }

std::string FontFamilyUtf8(short font) {
  const FontTable& table = Table();
  auto it = table.find(font);
  return it != table.end() ? it->second : InterfaceFamily();
}

void GetFNum(ConstStr255Param name, short* familyID) {
  std::string wanted = Lower(MacRomanToUtf8(PToStd(name)));
  *familyID = 0;
  for (const auto& [number, family] : Table()) {
    if (Lower(family) == wanted) {
      *familyID = number;
      return;
    }
  }
}

void GetFontName(short familyID, Str255 name) {
  const FontTable& table = Table();
  auto it = table.find(familyID);
  std::string family;
  if (it != table.end()) {
    family = it->second;
  } else if (familyID == systemFont || familyID == applFont) {
    family = InterfaceFamily();
  }
  StdToP(Utf8ToMacRoman(family), name);
}

std::vector<std::string> InstalledFontFamilies() {
  std::vector<std::string> names;
  for (const std::string& family : Catalogue().families) names.push_back(Utf8ToMacRoman(family));
  return names;
}
