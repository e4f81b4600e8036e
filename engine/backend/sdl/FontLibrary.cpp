/*
 * Finds font files that cover Chinese, keeps a small cache of open SDL_ttf fonts on them, and
 * measures and draws UTF-8 lines with it. The constructor fills faces_ with regular in slot 0 and
 * bold in slot 1; FallbackFor appends further faces and none is removed, so an index into faces_
 * stays valid. Width and Render split a line through Runs, which picks fonts through FontFor and
 * OpenFace. OpenFace resizes and restyles fonts in place, so a later request can change or close a
 * font already handed out. When construction fails, error_ is set and faces_ stays empty, which is
 * why ok() is tested before a face is touched.
 */
#include "engine/backend/sdl/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/sdl/TextLayout.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFamily = "Noto Sans CJK SC";
constexpr const char* kChinese = "zh-cn";

// Holds copies of the pattern's strings, so a result outlives the pattern and configuration it
// came from. An empty file means no match.
struct FontMatch {
  std::string file;
  int index = 0;
  std::string family;
  int weight = 0;
  bool chinese = false;  // the face covers simplified Chinese
  bool wantedFamily = false;
};

// Either `family` or `lang` may be null to leave that wish out. Fontconfig answers with the
// closest face it has, not necessarily the one asked for, so the result records what was really
// matched and callers must check it.
FontMatch MatchFont(FcConfig* config, const char* family, const char* lang, int weight) {
  FontMatch out;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return out;
  if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (lang) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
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
  // A face can carry several family names. The first is the one reported, but a match on any of
  // them counts as the wanted family.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    const char* n = reinterpret_cast<const char*>(name);
    if (i == 0) out.family = n;
    if (family && std::strcmp(n, family) == 0) out.wantedFamily = true;
  }
  FcLangSet* langs = nullptr;
  // Only FcLangDifferentLang is refused, so a face whose language differs just in territory passes
  // as well.
  if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch && langs)
    out.chinese = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(kChinese)) != FcLangDifferentLang;
  FcPatternDestroy(match);
  return out;
}

// The wanted family when installed; otherwise whichever face fontconfig offers for Chinese.
FontMatch FindChineseFont(FcConfig* config, const char* family, int weight) {
  FontMatch m = MatchFont(config, family, nullptr, weight);
  if (!m.file.empty() && m.chinese) return m;
  // The second query names the language and no family. Its answer is checked again, since the
  // closest face may still lack Chinese.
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
  // Set only after TTF_Init succeeded, so that the destructor's TTF_Quit pairs with it.
  ttfReady_ = true;
  if (overridePath.empty()) {
    Discover();
  } else {
    UseOverride(overridePath);
  }
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
  for (Open& o : open_) TTF_CloseFont(o.font);
  open_.clear();
  if (fallbackConfig_) FcConfigDestroy(fallbackConfig_);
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
  // Bold counts as present from demibold up. If the closest face to a bold request is of regular
  // weight, hasWeight is false and Discover has it emboldened.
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
  // Get and FontFor index this by weight, so the order regular, bold is fixed. Both slots may name
  // the same file, differing only in the embolden flag.
  faces_ = {{regularPath_, regularIndex_, false}, {boldPath_, boldIndex_, syntheticBold_}};
  if (!regular.exactFamily)
    Log::Warn(std::string("Font \"") + kFamily + "\" is not installed; using \"" + family_ + "\" (" + regularPath_ +
              ") for Chinese text");
}

void FontLibrary::UseOverride(const std::string& path) {
  // Opened once just to prove the file usable, so a bad path is reported at construction rather
  // than at the first draw. Chinese coverage is not tested here.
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
  faces_ = {{path, 0, false}, {path, 0, true}};
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, int outline) {
  if (!ok()) return nullptr;
  return OpenFace(bold ? 1 : 0, pixelSize, bold, outline);
}

TTF_Font* FontLibrary::OpenFace(int face, int pixelSize, bool bold, int outline) {
  // Clamped before the search and before the failure key is built, so out-of-range requests share
  // one entry: 0 becomes 1, and 5000 becomes 1024.
  pixelSize = std::clamp(pixelSize, 1, 1024);
  outline = std::max(outline, 0);
  const FaceFile& file = faces_[static_cast<size_t>(face)];
  // A real bold face is used as it is; SDL_ttf's bold style is added only to a face marked for
  // emboldening.
  const bool styled = bold && file.emboldenForBold;
  // One that is already set this way; else the least recently used of this face, when it has
  // its share, set anew.
  auto reuse = open_.end();
  size_t ofFace = 0;
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->face != face) continue;
    if (it->size == pixelSize && it->outline == outline && it->styled == styled) {
      open_.splice(open_.begin(), open_, it);
      return it->font;
    }
    ++ofFace;
    // The list runs from most to least recently used, so the last hit is this face's oldest font.
    reuse = it;
  }
  auto key = std::make_tuple(face, pixelSize, bold, outline);
  if (failed_.count(key)) return nullptr;
  if (reuse != open_.end() && ofFace >= kPerFace) {
    // The size is set first because it is the step whose failure is handled. The fields of the
    // entry must follow each setter, as the search above trusts them to describe the font.
    if (reuse->size != pixelSize && TTF_SetFontSize(reuse->font, pixelSize) != 0) {
      Log::Error("Cannot set font " + file.path + " to " + std::to_string(pixelSize) + " px: " + TTF_GetError());
      failed_[key] = true;
      // The call may have left the font half set; close it rather than hand it out again.
      TTF_CloseFont(reuse->font);
      open_.erase(reuse);
      return nullptr;
    }
    reuse->size = pixelSize;
    if (reuse->outline != outline) TTF_SetFontOutline(reuse->font, outline);
    reuse->outline = outline;
    if (reuse->styled != styled) TTF_SetFontStyle(reuse->font, styled ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    reuse->styled = styled;
    open_.splice(open_.begin(), open_, reuse);
    return reuse->font;
  }
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  if (!font) {
    // Remembered, so a broken face logs once instead of every frame.
    Log::Error("Cannot open font " + file.path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    failed_[key] = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (styled) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  ++opened_;
  open_.push_front({face, pixelSize, outline, styled, font});
  // The new font is at the front and the oldest is closed from the back, so the font about to be
  // returned survives.
  while (open_.size() > kMaxOpen) {
    TTF_CloseFont(open_.back().font);
    open_.pop_back();
  }
  return font;
}

int FontLibrary::FallbackFor(char32_t c, bool bold) {
  // The low bit holds the weight: U+20BD gives 0x417A for regular and 0x417B for bold.
  uint64_t key = (static_cast<uint64_t>(c) << 1) | (bold ? 1u : 0u);
  if (auto it = fallback_.find(key); it != fallback_.end()) return it->second;
  int found = -1;
  // Kept for later lookups and freed by the destructor, since loading the configuration for each
  // character would be costly.
  if (!fallbackConfig_) fallbackConfig_ = FcInitLoadConfigAndFonts();
  FcConfig* config = fallbackConfig_;
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* set = FcCharSetCreate();
  if (config && pattern && set && FcCharSetAddChar(set, static_cast<FcChar32>(c))) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Sorted by closeness: the first face that really has the character.
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    for (int i = 0; sorted && i < sorted->nfont && found < 0; ++i) {
      FcPattern* p = sorted->fonts[i];
      FcCharSet* has = nullptr;
      FcChar8* file = nullptr;
      if (FcPatternGetCharSet(p, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, c)) continue;
      if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
      int index = 0, weight = FC_WEIGHT_REGULAR;
      FcPatternGetInteger(p, FC_INDEX, 0, &index);
      FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
      FaceFile face{reinterpret_cast<const char*>(file), index, bold && weight < FC_WEIGHT_DEMIBOLD};
      // Reuses an equal entry so that faces_ does not grow per character. The embolden flag is
      // part of the comparison, so one file may hold two slots, plain and emboldened.
      for (size_t k = 0; k < faces_.size() && found < 0; ++k)
        if (faces_[k].path == face.path && faces_[k].index == face.index &&
            faces_[k].emboldenForBold == face.emboldenForBold)
          found = static_cast<int>(k);
      if (found < 0) {
        faces_.push_back(face);
        found = static_cast<int>(faces_.size()) - 1;
      }
    }
    if (sorted) FcFontSetDestroy(sorted);
  }
  if (set) FcCharSetDestroy(set);
  if (pattern) FcPatternDestroy(pattern);
  // Bounded: the game shows a few hundred distinct characters.
  if (fallback_.size() >= kMaxFallbacks) fallback_.clear();
  fallback_[key] = found;
  return found;
}

TTF_Font* FontLibrary::FontFor(char32_t c, int pixelSize, bool bold, int outline) {
  TTF_Font* main = OpenFace(bold ? 1 : 0, pixelSize, bold, outline);
  // ASCII and newlines stay with the main face without a glyph check.
  if (!main || c < 0x80 || c == U'\n' || TTF_GlyphIsProvided32(main, c)) return main;
  int face = FallbackFor(c, bold);
  if (face < 0) return main;
  TTF_Font* other = OpenFace(face, pixelSize, bold, outline);
  // Fontconfig's coverage is confirmed against the opened font. Falling back to `main` works
  // because it was used just before, so opening one more font does not evict it.
  return other && TTF_GlyphIsProvided32(other, c) ? other : main;
}

std::vector<FontLibrary::Run> FontLibrary::Runs(std::string_view utf8, int pixelSize, bool bold, int outline) {
  std::vector<Run> runs;
  if (!ok()) return runs;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t start = i;
    // Decode moves `i` past the character; the loop relies on that to end.
    char32_t c = TextLayout::Decode(utf8, i);
    // Spaces and combining marks go with the run before them.
    bool neutral = c == U' ' || (c >= 0x300 && c < 0x370) || c == 0xFE0F;
    TTF_Font* font = neutral && !runs.empty() ? runs.back().font : FontFor(c, pixelSize, bold, outline);
    // One character without a font drops the whole line: Width then gives 0 and Render null.
    if (!font) return {};
    // Comparing pointers is enough, since the same face with the same settings yields the same
    // open font. With a main face lacking the rouble sign, "5 ₽" becomes "5 " and "₽".
    if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
    runs.back().text.append(utf8.substr(start, i - start));
  }
  return runs;
}

int FontLibrary::Width(std::string_view utf8, int pixelSize, bool bold) {
  int total = 0;
  for (const Run& r : Runs(utf8, pixelSize, bold)) {
    int w = 0, h = 0;
    // A run that cannot be measured adds nothing. Runs is called without an outline here, so an
    // outline's extra width is not counted.
    if (TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

// The caller owns the returned surface and must free it.
SDL_Surface* FontLibrary::Render(std::string_view utf8, int pixelSize, bool bold, int outline, SDL_Color color) {
  std::vector<Run> runs = Runs(utf8, pixelSize, bold, outline);
  if (runs.empty()) return nullptr;
  if (runs.size() == 1) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(runs[0].font, runs[0].text.c_str(), color);
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
  }
  // Each run on the main face's baseline: a fallback face's ascent differs.
  TTF_Font* main = runs[0].font;
  // The largest ascent sets the baseline, so no piece gets a negative y. With ascents 28 and 30,
  // the first is placed at y 2 and the second at 0.
  for (const Run& r : runs)
    if (TTF_FontAscent(r.font) > TTF_FontAscent(main)) main = r.font;
  int ascent = TTF_FontAscent(main), height = 0, width = 0;
  std::vector<SDL_Surface*> pieces;
  for (const Run& r : runs) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), color);
    // Failed pieces are stored as null too, keeping pieces[k] in step with runs[k].
    pieces.push_back(s);
    if (!s) continue;
    width += s->w;
    height = std::max(height, ascent - TTF_FontAscent(r.font) + s->h);
  }
  SDL_Surface* out = width > 0 && height > 0
                         ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                         : nullptr;
  if (out) SDL_FillRect(out, nullptr, 0);
  int x = 0;
  for (size_t k = 0; k < pieces.size(); ++k) {
    SDL_Surface* s = pieces[k];
    if (!s) continue;
    if (out) {
      SDL_Rect dst{x, ascent - TTF_FontAscent(runs[k].font), s->w, s->h};
      // Copies colour and alpha unchanged. Blending onto the transparent surface would multiply
      // the colour by its alpha and darken the soft edges.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(s, nullptr, out, &dst);
    }
    // Runs even when `out` could not be made, so that each piece is still freed.
    x += s->w;
    SDL_FreeSurface(s);
  }
  return out;
}

// A character that occurs twice is listed twice. An empty result also comes back when the library
// is not ok.
std::u32string FontLibrary::Missing(std::string_view utf8) {
  std::u32string missing;
  if (!ok()) return missing;
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = TextLayout::Decode(utf8, i);
    if (c < 0x20 || c == U' ') continue;
    TTF_Font* f = FontFor(c, 32, false, 0);
    // Checked again because FontFor returns the main face when nothing better is found.
    if (!f || !TTF_GlyphIsProvided32(f, c)) missing.push_back(c);
  }
  return missing;
}

}  // namespace engine
