/*
 * Estimates text size by walking UTF-8 characters at fixed widths, breaking lines at newlines and,
 * if wrapWidth is positive, before a character that would overflow.
 */
#include "engine/render/EstimateTextMeasurer.h"

#include <algorithm>

#include "engine/render/EstimateTextMeasurer.h"

namespace engine {

Vector2 EstimateTextMeasurer::Measure(const std::string& s, int fontSize, bool, float wrapWidth) {
  float lineH = static_cast<float>(fontSize) * 1.45f;
  float maxW = 0, w = 0;
  int lines = 1;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\n') {
      maxW = std::max(maxW, w);
      w = 0;
      ++lines;
      ++i;
      continue;
    }
    // The lead byte gives the sequence length; characters of three or more bytes, such as CJK,
    // count as a full fontSize wide.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    float cw = static_cast<float>(fontSize) * (len >= 3 ? 1.0f : 0.56f);
    // Requiring w > 0 avoids an empty line when one character is wider than wrapWidth.
    if (wrapWidth > 0 && w + cw > wrapWidth && w > 0) {
      maxW = std::max(maxW, w);
      w = 0;
      ++lines;
    }
    w += cw;
    i += len;
  }
  maxW = std::max(maxW, w);
  return {maxW, lineH * static_cast<float>(lines)};
}

}  // namespace engine
