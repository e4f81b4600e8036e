#pragma once
// Line breaking shared by the text measurer and the renderer, so a measured size is exactly the
// drawn one. Lines split at '\n'; beyond `wrapWidth` (> 0) they break between CJK characters
// (never before closing or after opening punctuation) and at spaces between Latin words; a word
// wider than the line breaks between characters.
#include <functional>
#include <string_view>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextLayout {
 public:
  struct Line {
    size_t begin = 0;  // byte range in the source text, trailing spaces excluded
    size_t end = 0;
    int width = 0;  // pixels
  };
  // Width in pixels of a piece of text as it will be drawn.
  using WidthFn = std::function<int(std::string_view)>;

  static std::vector<Line> Break(std::string_view utf8, int wrapWidth, const WidthFn& width);
  // Same, measured with `font` (TTF_SizeUTF8).
  static std::vector<Line> Break(TTF_Font* font, std::string_view utf8, int wrapWidth);
  static int Width(TTF_Font* font, std::string_view utf8);
  // Distance between baselines of `font`, in pixels.
  static int LineHeight(TTF_Font* font);
  // Whole pixels available for a wrap width in layout units; 0 means no wrapping.
  static int WrapPixels(float wrapWidth);

  static bool CanBreakBetween(char32_t before, char32_t after);
  static bool IsCjk(char32_t c);
  // Decodes the code point at byte `i` and advances `i`; a malformed byte reads as U+FFFD.
  static char32_t Decode(std::string_view s, size_t& i);
};

}  // namespace engine
