#include "engine/backend/sdl/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFamily = "Noto Sans CJK SC";
constexpr const char* kChinese = "zh-cn";

struct FontMatch {
  std::string file;
  int index = 0;
  std::string family;
  int weight = 0;
  bool chinese = false;  // the face covers simplified Chinese
  bool wantedFamily = false;
};

FontMatch MatchFont(FcConfig* config, const char* family, const char* lang, int weight) {
  FontMatch out;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return out;
  if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (lang) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return out;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
    out.file = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match, FC_INDEX, 0, &out.index);
  FcPatternGetInteger(match, FC_WEIGHT, 0, &out.weight);
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    const char* n = reinterpret_cast<const char*>(name);
    if (i == 0) out.family = n;
    if (family && std::strcmp(n, family) == 0) out.wantedFamily = true;
  }
  FcLangSet* langs = nullptr;
  if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch && langs)
    out.chinese = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(kChinese)) != FcLangDifferentLang;
  FcPatternDestroy(match);
  return out;
}

// The wanted family when installed; otherwise whichever face fontconfig offers for Chinese.
FontMatch FindChineseFont(FcConfig* config, const char* family, int weight) {
  FontMatch m = MatchFont(config, family, nullptr, weight);
  if (!m.file.empty() && m.chinese) return m;
  m = MatchFont(config, nullptr, kChinese, weight);
  if (!m.file.empty() && m.chinese) return m;
  return {};
}

}  // namespace

FontLibrary::FontLibrary() : FontLibrary(std::string{}) {}

FontLibrary::FontLibrary(std::string overridePath) {
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
    return;
  }
  ttfReady_ = true;
  if (overridePath.empty()) {
    Discover();
  } else {
    UseOverride(overridePath);
  }
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

FontLibrary::Face FontLibrary::Locate(const std::string& family, bool bold) {
  // A configuration of our own, released after the search (the process-wide one never is).
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  FontMatch m = FindChineseFont(config, family.c_str(), weight);
  FcConfigDestroy(config);
  if (m.file.empty()) return {};
  return {m.file, m.index, m.family, m.wantedFamily, !bold || m.weight >= FC_WEIGHT_DEMIBOLD};
}

void FontLibrary::Discover() {
  Face regular = Locate(kFamily, false);
  if (regular.path.empty()) {
    error_ = std::string("No font with Chinese glyphs found through fontconfig (wanted \"") + kFamily +
             "\"); install the fonts-noto-cjk package or set [font] path in settings.toml";
    return;
  }
  Face bold = Locate(kFamily, true);
  if (bold.path.empty()) {
    bold = regular;
    bold.hasWeight = false;
  }
  regularPath_ = regular.path;
  regularIndex_ = regular.index;
  boldPath_ = bold.path;
  boldIndex_ = bold.index;
  family_ = regular.family;
  // A family without a bold face: embolden the regular one instead of drawing bold as regular.
  syntheticBold_ = !bold.hasWeight;
  if (!regular.exactFamily)
    Log::Warn(std::string("Font \"") + kFamily + "\" is not installed; using \"" + family_ + "\" (" + regularPath_ +
              ") for Chinese text");
}

void FontLibrary::UseOverride(const std::string& path) {
  TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 16, 0);
  if (!probe) {
    error_ = "Cannot open the font file '" + path + "' named by [font] path in settings.toml (" + TTF_GetError() +
             "); point it at a .ttf, .otf or .ttc file, or leave it empty to use fontconfig";
    return;
  }
  TTF_CloseFont(probe);
  regularPath_ = boldPath_ = path;
  regularIndex_ = boldIndex_ = 0;
  syntheticBold_ = true;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, int outline) {
  if (!ok()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  outline = std::max(outline, 0);
  auto key = std::make_tuple(pixelSize, bold, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& file = bold ? boldPath_ : regularPath_;
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, bold ? boldIndex_ : regularIndex_);
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold && syntheticBold_) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
  } else {
    Log::Error("Cannot open font " + file + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  }
  // A failed size is remembered too, so a broken face logs once instead of every frame.
  fonts_[key] = font;
  return font;
}

}  // namespace engine
