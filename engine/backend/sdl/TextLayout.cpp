/*
 * Breaks UTF-8 text into lines, each a byte range of the source plus its width in pixels. The core
 * Break splits at newlines, keeps a remainder that fits whole, and otherwise walks the code
 * points, asking CanBreakBetween where a cut is allowed and the width function whether the piece
 * fits. The font overload supplies SDL_ttf as that width function. No state is kept between calls.
 */
#include "engine/backend/sdl/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Punctuation that must not begin a line.
bool IsClosing(char32_t c) {
  switch (c) {
    case U'!':
    case U'?':
    case U',':
    case U'.':
    case U':':
    case U';':
    case U')':
    case U']':
    case U'}':
    case U'%':
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF09:
    case 0x300D:
    case 0x300F:
    case 0x300B:
    case 0x3011:
    case 0x201D:
    case 0x2019:
    case 0x2026:
    case 0xFF05:
    case 0x30FC:
      return true;
    default:
      return false;
  }
}

// Punctuation that must not end a line.
bool IsOpening(char32_t c) {
  switch (c) {
    case U'(':
    case U'[':
    case U'{':
    case U'$':
    case 0xFF08:
    case 0x300C:
    case 0x300E:
    case 0x300A:
    case 0x3010:
    case 0x201C:
    case 0x2018:
    case 0xFFE5:
    case 0xFF04:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The lead byte's high bits give the length and each continuation byte adds six bits: E3 80 81
// starts as 3, becomes 0xC0, then 0x3001. `i` must be below the size on entry; it moves on by at
// least one byte, which is what ends the loops in Break.
char32_t TextLayout::Decode(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = byte(i + static_cast<size_t>(k));
    if ((cc & 0xC0) != 0x80) {
      // Steps over the lead byte alone, since the byte that broke the sequence may itself start a
      // valid character.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += static_cast<size_t>(len);
  return cp;
}

bool TextLayout::IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool TextLayout::CanBreakBetween(char32_t before, char32_t after) {
  // Tested first, so a space ahead allows a break even after an opening bracket.
  if (IsSpace(after)) return true;
  if (IsSpace(before)) return !IsClosing(after);
  if (IsClosing(after) || IsOpening(before)) return false;
  return IsCjk(before) || IsCjk(after);
}

std::vector<TextLayout::Line> TextLayout::Break(std::string_view text, int wrapWidth, const WidthFn& width) {
  std::vector<Line> lines;
  auto trimmed = [&](size_t b, size_t e) {
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    return e;
  };
  auto measure = [&](size_t b, size_t e) { return e > b ? width(text.substr(b, e - b)) : 0; };
  auto emit = [&](size_t b, size_t e) {
    e = trimmed(b, e);
    lines.push_back({b, e, measure(b, e)});
  };
  size_t paraStart = 0;
  while (true) {
    size_t paraEnd = text.find('\n', paraStart);
    if (paraEnd == std::string_view::npos) paraEnd = text.size();
    size_t lineStart = paraStart;
    while (true) {
      // An empty paragraph measures 0 and still gives a line, so an empty text makes one line and
      // a trailing newline adds one.
      if (wrapWidth <= 0 || measure(lineStart, trimmed(lineStart, paraEnd)) <= wrapWidth) {
        emit(lineStart, paraEnd);
        break;
      }
      // The last break opportunity that still fits; widths only grow along the line.
      size_t cut = std::string_view::npos;
      char32_t prev = 0;
      for (size_t i = lineStart; i < paraEnd;) {
        size_t at = i;
        char32_t c = Decode(text, i);
        if (at > lineStart && CanBreakBetween(prev, c)) {
          if (measure(lineStart, trimmed(lineStart, at)) > wrapWidth) break;
          cut = at;
        }
        prev = c;
      }
      // A cut with only blanks before it, as after a paragraph's leading spaces, would emit an
      // empty line, so it counts as none.
      if (cut == std::string_view::npos || trimmed(lineStart, cut) == lineStart) {
        // A word wider than the line: as many characters as fit, at least one.
        cut = std::string_view::npos;
        for (size_t i = lineStart; i < paraEnd;) {
          Decode(text, i);
          // The first character is taken without measuring, so a wrap width narrower than one
          // glyph still moves lineStart forward and the loop ends.
          if (cut != std::string_view::npos && measure(lineStart, i) > wrapWidth) break;
          cut = std::min(i, paraEnd);
        }
      }
      emit(lineStart, cut);
      // Blanks at the break belong to neither line: at one pixel a character, "aaa bbb" wrapped at
      // 3 is cut at byte 4, emits bytes 0 to 3 and goes on at 4.
      lineStart = cut;
      while (lineStart < paraEnd && (text[lineStart] == ' ' || text[lineStart] == '\t')) ++lineStart;
      if (lineStart >= paraEnd) break;
    }
    if (paraEnd >= text.size()) break;
    paraStart = paraEnd + 1;
  }
  return lines;
}

int TextLayout::Width(TTF_Font* font, std::string_view utf8) {
  if (!font || utf8.empty()) return 0;
  // SDL_ttf reads a null-terminated string, which a slice of a longer text need not be.
  std::string s(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

int TextLayout::LineHeight(TTF_Font* font) { return font ? TTF_FontLineSkip(font) : 0; }

// The lower limit of 1 keeps a positive width such as 0.4 from becoming 0, which Break takes as no
// wrapping.
int TextLayout::WrapPixels(float wrapWidth) {
  // A hair of slack so a width measured from this very text still fits after float round trips.
  return wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth + 0.01f))) : 0;
}

std::vector<TextLayout::Line> TextLayout::Break(TTF_Font* font, std::string_view utf8, int wrapWidth) {
  return Break(utf8, wrapWidth, [font](std::string_view s) { return Width(font, s); });
}

}  // namespace engine
