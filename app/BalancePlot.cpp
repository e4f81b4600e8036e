/*
 * Draws cash and net worth over the played days as two lines and saves the picture as a PNG. Write
 * paints through a software renderer onto a surface in memory, so no window is needed. It picks a
 * linear or logarithmic dollar axis from the spread of the data, fixes the axis limits, and maps
 * days and dollars to pixels through two small functions shared by the grid and the lines.
 * Painting runs from back to front, with later shapes covering earlier ones, so the order of the
 * steps matters.
 */
#include "app/BalancePlot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/backend/sdl/FontLibrary.h"
#include "game/core/AbbrevationUtility.h"

namespace {

struct Rgb {
  Uint8 r, g, b;
};
// The game's palette.
constexpr Rgb kBackground{0x1B, 0x22, 0x38};
constexpr Rgb kPanel{0x2A, 0x33, 0x50};
constexpr Rgb kGrid{0x3A, 0x45, 0x68};
constexpr Rgb kCash{0xF5, 0xB8, 0x41};
constexpr Rgb kNetWorth{0x2E, 0xCC, 0x71};
constexpr Rgb kText{0xFF, 0xFF, 0xFF};
constexpr Rgb kMuted{0xAA, 0xB3, 0xCF};

void SetColour(SDL_Renderer* r, Rgb c) { SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255); }

void FillRect(SDL_Renderer* r, int x, int y, int w, int h, Rgb c) {
  SetColour(r, c);
  SDL_Rect rect{x, y, w, h};
  SDL_RenderFillRect(r, &rect);
}

// A line `thickness` pixels wide, as a stack of offset one-pixel lines.
void ThickLine(SDL_Renderer* r, float x0, float y0, float x1, float y1, int thickness, Rgb c) {
  SetColour(r, c);
  // Copies are shifted across the line's main direction: sideways for a steep line, up and down
  // for a flat one. Shifting along it would lengthen the line instead of thickening it.
  const bool steep = std::fabs(y1 - y0) > std::fabs(x1 - x0);
  // Integer division drops the fraction, so 3 gives offsets -1, 0 and 1, and 1 gives 0 alone. Odd
  // widths come out exact.
  for (int i = -thickness / 2; i <= thickness / 2; ++i) {
    const float dx = steep ? static_cast<float>(i) : 0, dy = steep ? 0 : static_cast<float>(i);
    SDL_RenderDrawLineF(r, x0 + dx, y0 + dy, x1 + dx, y1 + dy);
  }
}

enum class Align { Left, Centre, Right };

// `y` is the middle of the text, and `x` is its left edge, centre or right edge according to
// `align`. With no font, or if the text cannot be rendered, the label is skipped and the rest of
// the plot still appears.
void Label(SDL_Renderer* r, engine::FontLibrary& fonts, const std::string& text, int px, bool bold, Rgb c, int x,
           int y, Align align, bool vertical = false) {
  TTF_Font* font = fonts.Get(px, bold);
  if (!font || text.empty()) return;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
  if (!s) return;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  if (t) {
    // Turned text swaps width and height for alignment only. The target rectangle keeps the
    // unturned size, because SDL rotates it about its centre. Text of 200 x 30 centred on x = 30
    // has left = 15 and a rectangle starting at -70, which covers 15 to 45 once turned.
    const int w = vertical ? s->h : s->w, h = vertical ? s->w : s->h;
    int left = align == Align::Left ? x : align == Align::Centre ? x - w / 2 : x - w;
    SDL_Rect dst{left, y - h / 2, s->w, s->h};
    if (vertical) {
      // Rotated about the centre of the text's box.
      dst = {left + w / 2 - s->w / 2, y - s->h / 2, s->w, s->h};
      SDL_RenderCopyEx(r, t, nullptr, &dst, -90, nullptr, SDL_FLIP_NONE);
    } else {
      SDL_RenderCopy(r, t, nullptr, &dst);
    }
    SDL_DestroyTexture(t);
  }
  SDL_FreeSurface(s);
}

std::string Dollars(double v) { return "$" + AbbrevationUtility::AbbreviateNumber(v); }

// Up to about `count` round steps covering [lo, hi].
std::vector<double> LinearTicks(double lo, double hi, int count) {
  // A span of at least 1 keeps the logarithm below away from zero.
  const double span = std::max(1.0, hi - lo);
  const double raw = span / count;
  const double mag = std::pow(10.0, std::floor(std::log10(raw)));
  double step = mag;
  // Takes the first of 1, 2, 5 or 10 times the power of ten that reaches the raw step. Days 1 to
  // 500 with a count of 8 give a raw step of 62.375, so the step is 100 and the ticks are 100 to
  // 500.
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * mag >= raw) {
      step = m * mag;
      break;
    }
  std::vector<double> ticks;
  // Starts at the first multiple of the step inside the range. The small allowance keeps a last
  // tick that repeated addition has pushed slightly past `hi`.
  for (double v = std::ceil(lo / step) * step; v <= hi + 1e-9; v += step) ticks.push_back(v);
  return ticks;
}

}  // namespace

// Zero and negative amounts are skipped because a logarithmic axis cannot show them. The ratio
// must exceed 1000: 10 to 10,000 stays linear, 10 to 10,010 does not.
bool BalancePlot::WantsLogScale(const std::vector<AutoplayDay>& days) {
  double lo = 0, hi = 0;
  for (const AutoplayDay& d : days)
    for (double v : {static_cast<double>(d.cash), static_cast<double>(d.netWorth)}) {
      if (v <= 0) continue;
      // Zero means no value seen yet, which works because only positive values get this far.
      lo = lo == 0 ? v : std::min(lo, v);
      hi = std::max(hi, v);
    }
  return lo > 0 && hi / lo > 1000.0;
}

bool BalancePlot::Write(const std::vector<AutoplayDay>& days, const std::string& title, engine::FontLibrary& fonts,
                        const std::string& path, std::string& error, int width, int height) {
  // The axis code below reads the first and last day, so there must be at least one.
  if (days.empty()) {
    error = "no day was played, so there is nothing to plot";
    return false;
  }
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  if (!surface) {
    error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
            " picture: " + SDL_GetError();
    return false;
  }
  // Declared after the surface so that it is destroyed first, since it draws into that surface.
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                         SDL_DestroyRenderer);
  if (!renderer) {
    error = std::string("cannot draw: ") + SDL_GetError();
    return false;
  }
  SDL_Renderer* r = renderer.get();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  FillRect(r, 0, 0, width, height, kBackground);

  // The margins are fixed, with the wide left one holding the dollar labels. The picture must be
  // wider than 170 and taller than 180 pixels for any plot area to remain.
  const int left = 130, right = width - 40, top = 90, bottom = height - 90;
  FillRect(r, left, top, right - left, bottom - top, kPanel);

  const bool logScale = WantsLogScale(days);
  // Starting `hi` at 1 keeps the linear range above zero even if no amount is positive.
  double lo = 0, hi = 1;
  for (const AutoplayDay& d : days) hi = std::max({hi, static_cast<double>(d.cash), static_cast<double>(d.netWorth)});
  if (logScale) {
    lo = hi;
    for (const AutoplayDay& d : days)
      for (double v : {static_cast<double>(d.cash), static_cast<double>(d.netWorth)})
        if (v > 0) lo = std::min(lo, v);
    // Widening to whole powers of ten puts ticks on both edges: 250 to 3,400,000 becomes 100 to
    // 10,000,000.
    lo = std::pow(10.0, std::floor(std::log10(lo)));
    hi = std::pow(10.0, std::ceil(std::log10(hi)));
  } else {
    // Leaves 5 percent of headroom so the highest point stays off the top edge.
    hi *= 1.05;
  }
  // A single day would make the range zero and X would divide by it, so the axis spans at least
  // one day. The days must be in ascending order.
  const double firstDay = days.front().day, lastDay = std::max(firstDay + 1, static_cast<double>(days.back().day));
  auto X = [&](double day) {
    return static_cast<float>(left + (day - firstDay) / (lastDay - firstDay) * (right - left));
  };
  auto Y = [&](double v) {
    // Raising `v` to `lo` first keeps zero or negative amounts out of the logarithm. From 100 to
    // 10,000,000, a value of 10,000 gives (4 - 2) / (7 - 2) = 0.4 of the height.
    double t = logScale ? (std::log10(std::max(v, lo)) - std::log10(lo)) / (std::log10(hi) - std::log10(lo))
                        : (v - lo) / (hi - lo);
    // Pixel rows count downwards, hence the subtraction. The clamp pins values below the axis,
    // such as a negative net worth, to the bottom edge.
    return static_cast<float>(bottom - std::clamp(t, 0.0, 1.0) * (bottom - top));
  };

  // Grid and axis labels.
  std::vector<double> yTicks;
  if (logScale)
    for (double v = lo; v <= hi * 1.0001; v *= 10) yTicks.push_back(v);
  else
    yTicks = LinearTicks(lo, hi, 6);
  for (double v : yTicks) {
    const float y = Y(v);
    ThickLine(r, left, y, right, y, 1, kGrid);
    Label(r, fonts, Dollars(v), 22, false, kMuted, left - 12, static_cast<int>(y), Align::Right);
  }
  for (double d : LinearTicks(firstDay, lastDay, 8)) {
    const float x = X(d);
    ThickLine(r, x, top, x, bottom, 1, kGrid);
    Label(r, fonts, std::to_string(static_cast<int64_t>(d)), 22, false, kMuted, static_cast<int>(x), bottom + 22,
          Align::Centre);
  }
  Label(r, fonts, "天数 day", 26, false, kText, (left + right) / 2, height - 30, Align::Centre);
  Label(r, fonts, logScale ? "美元 dollars (log)" : "美元 dollars", 26, false, kText, 30, (top + bottom) / 2,
        Align::Centre, true);
  Label(r, fonts, title, 34, true, kText, (left + right) / 2, 44, Align::Centre);

  // The two lines: net worth under cash, so cash shows where they meet.
  for (int series = 0; series < 2; ++series) {
    const Rgb c = series == 0 ? kNetWorth : kCash;
    // Each segment joins a day to the one before it, so a single day draws no line but still
    // yields a picture with axes and legend.
    for (size_t i = 1; i < days.size(); ++i) {
      const double a = series == 0 ? days[i - 1].netWorth : days[i - 1].cash;
      const double b = series == 0 ? days[i].netWorth : days[i].cash;
      ThickLine(r, X(days[i - 1].day), Y(a), X(days[i].day), Y(b), 3, c);
    }
  }

  // Legend, top left inside the plot.
  FillRect(r, left + 20, top + 20, 300, 96, kBackground);
  FillRect(r, left + 36, top + 44, 40, 6, kCash);
  Label(r, fonts, "现金 cash", 24, false, kText, left + 90, top + 47, Align::Left);
  FillRect(r, left + 36, top + 84, 40, 6, kNetWorth);
  Label(r, fonts, "资产净值 net worth", 24, false, kText, left + 90, top + 87, Align::Left);

  // SDL may hold drawing commands in a queue; presenting carries them out on the surface, so this
  // must come before saving.
  SDL_RenderPresent(r);
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}
