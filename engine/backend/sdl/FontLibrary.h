#pragma once
// The game's typeface: "Noto Sans CJK SC" Regular and Bold found through fontconfig, or one file
// named in the settings, with a fallback chain for the characters it lacks (the rouble sign,
// say): fontconfig names, per character, the face that has it. Text is measured and drawn run by
// run, each run in the face that has its glyphs.
//
// Every open CJK face holds megabytes, and best-fit sizing asks for many sizes, so a font is
// opened per face (kPerFace) and set to the pixel size, outline and style of each use; at most
// kMaxOpen are open in all, the least recently used closed first. Setting a size is cheap next
// to rasterising the string that asked for it.
#include <SDL2/SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct _FcConfig;
typedef struct _FcConfig FcConfig;

namespace engine {

class FontLibrary {
 public:
  // Finds the fonts through fontconfig.
  FontLibrary();
  // Uses `overridePath` for both weights (bold is emboldened); empty means fontconfig.
  explicit FontLibrary(std::string overridePath);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False when no usable font was found; error() says why and how to fix it.
  bool ok() const { return error_.empty(); }
  std::string error() const { return error_; }
  std::string path(bool bold) const { return bold ? boldPath_ : regularPath_; }
  int faceIndex(bool bold) const { return bold ? boldIndex_ : regularIndex_; }
  // The family fontconfig matched, for logs ("" with an override).
  std::string family() const { return family_; }

  // A face fontconfig offers for simplified Chinese, `family` when installed (with its own bold
  // face when there is one). Empty path: nothing covers Chinese.
  struct Face {
    std::string path;
    int index = 0;       // face in a .ttc collection
    std::string family;  // what was found
    bool exactFamily = false;
    bool hasWeight = false;  // a face of the asked weight, not one to embolden
  };
  static Face Locate(const std::string& family, bool bold);

  // A font of `pixelSize` px (em size), with an `outline` stroke in pixels when > 0; null when
  // the library is not ok or the face cannot be opened at that size. Set to that size until
  // another size of the same face, or kMaxOpen other fonts, have been asked for (through any
  // call here): use it at once.
  TTF_Font* Get(int pixelSize, bool bold, int outline = 0);

  // A piece of text in one face.
  struct Run {
    TTF_Font* font;
    std::string text;
  };
  // `utf8` split into runs, each in the first face of the chain that has its characters (spaces
  // and marks stay with the run they are in); one run when the main face has them all.
  std::vector<Run> Runs(std::string_view utf8, int pixelSize, bool bold, int outline = 0);
  // Width in pixels of one line as Render draws it.
  int Width(std::string_view utf8, int pixelSize, bool bold);
  // One line, anti-aliased, in `color` (ARGB8888, runs on the main face's baseline); null for
  // nothing to draw.
  SDL_Surface* Render(std::string_view utf8, int pixelSize, bool bold, int outline, SDL_Color color);
  // Characters of `utf8` that no face of the chain has (they would draw as boxes).
  std::u32string Missing(std::string_view utf8);

  static constexpr size_t kPerFace = 1;
  static constexpr size_t kMaxOpen = 6;
  size_t openFonts() const { return open_.size(); }
  // Fonts opened from their files so far; asking for another size of an open face opens none.
  size_t opened() const { return opened_; }
  // Characters whose fallback face has been looked up (bounded by kMaxFallbacks).
  size_t fallbacksKnown() const { return fallback_.size(); }
  static constexpr size_t kMaxFallbacks = 8192;
  size_t faceCount() const { return faces_.size(); }

 private:
  struct FaceFile {
    std::string path;
    int index = 0;
    bool emboldenForBold = false;
  };
  struct Open {
    int face, size, outline;
    bool styled;  // emboldened
    TTF_Font* font;
  };
  void Discover();
  void UseOverride(const std::string& path);
  TTF_Font* OpenFace(int face, int pixelSize, bool bold, int outline);
  // Index in faces_ of the face for `c` after the main one, or -1.
  int FallbackFor(char32_t c, bool bold);
  TTF_Font* FontFor(char32_t c, int pixelSize, bool bold, int outline);

  std::string regularPath_, boldPath_, family_, error_;
  int regularIndex_ = 0, boldIndex_ = 0;
  bool syntheticBold_ = false;
  bool ttfReady_ = false;
  size_t opened_ = 0;
  FcConfig* fallbackConfig_ = nullptr;                      // loaded on the first character the main face lacks
  std::vector<FaceFile> faces_;                             // 0 regular, 1 bold, then fallbacks as found
  std::list<Open> open_;                                    // most recently used first
  std::unordered_map<uint64_t, int> fallback_;              // (code point, bold) -> face, -1 for none
  std::map<std::tuple<int, int, bool, int>, bool> failed_;  // fonts that would not open, logged once
};

}  // namespace engine
