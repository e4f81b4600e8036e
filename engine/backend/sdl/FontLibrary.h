#pragma once
// The game's typeface: "Noto Sans CJK SC" Regular and Bold found through fontconfig, or one file
// named in the settings. Fonts open lazily per pixel size, weight and outline width and stay
// cached for the library's lifetime.
#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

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
  // the library is not ok or the face cannot be opened at that size.
  TTF_Font* Get(int pixelSize, bool bold, int outline = 0);

 private:
  void Discover();
  void UseOverride(const std::string& path);

  std::string regularPath_, boldPath_, family_, error_;
  int regularIndex_ = 0, boldIndex_ = 0;
  bool syntheticBold_ = false;
  bool ttfReady_ = false;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

}  // namespace engine
