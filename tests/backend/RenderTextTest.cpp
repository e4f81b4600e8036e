// Fonts, line breaking, measuring and the text cache: what layout and drawing agree on.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Shares one FontLibrary among the tests of the suite, so its open fonts and counters carry over
// from test to test. A test that checks a counter must compare against a value it took itself, or
// use a library of its own.
class RenderTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = new FontLibrary(); }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  // A fatal failure in SetUp skips the test body, so the bodies can use fonts_ without checking it
  // again, and the library's own error says why.
  void SetUp() override { ASSERT_TRUE(fonts_->ok()) << fonts_->error(); }
  static FontLibrary* fonts_;
};

FontLibrary* RenderTextTest::fonts_ = nullptr;

TEST_F(RenderTextTest, FontconfigFindsAChineseFaceInBothWeights) {
  for (bool bold : {false, true}) {
    EXPECT_TRUE(std::filesystem::exists(fonts_->path(bold))) << fonts_->path(bold);
    TTF_Font* f = fonts_->Get(44, bold);
    ASSERT_NE(f, nullptr);
    for (char32_t c : {U'第', U'天', U'赚', U'益', U'$'}) EXPECT_TRUE(TTF_GlyphIsProvided32(f, c)) << bold;
  }
  // Ties the test to the machine: a CJK family must be installed and be the one chosen.
  EXPECT_NE(fonts_->family().find("CJK"), std::string::npos) << fonts_->family();
  // Bold is its own, wider face.
  EXPECT_GT(TextLayout::Width(fonts_->Get(44, true), "第12天 Bold"),
            TextLayout::Width(fonts_->Get(44, false), "第12天 Bold"));
  EXPECT_EQ(fonts_->Get(44, false), fonts_->Get(44, false));  // cached
}

// Best-fit sizing asks for many sizes; each face is opened a bounded number of times and set to
// the size of each use, not opened once per size.
TEST_F(RenderTextTest, OpenFontsStayBoundedWhateverTheSizesAskedFor) {
  // opened() is a running total that earlier tests have already raised, so only the difference
  // counts below.
  const size_t before = fonts_->opened();
  // Asks for 190 sizes, the even ones bold and the odd ones regular, so both faces get 95 requests
  // each.
  for (int size = 10; size < 200; ++size) ASSERT_NE(fonts_->Get(size, size % 2 == 0), nullptr) << size;
  EXPECT_LE(fonts_->openFonts(), FontLibrary::kMaxOpen);
  EXPECT_LE(fonts_->opened() - before, 2 * FontLibrary::kPerFace);
  // A font closed to make room opens again when asked for.
  TTF_Font* f = fonts_->Get(10, false);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(TTF_GlyphIsProvided32(f, U'赚'));
}

// A font set anew for another use has that use's size, outline and weight, as a fresh one would.
TEST_F(RenderTextTest, AFontSetAnewMeasuresAsAFreshOne) {
  FontLibrary fresh(fonts_->path(false));  // one face for both weights: bold is emboldened
  ASSERT_TRUE(fresh.ok()) << fresh.error();
  const std::string text = "第12天 Cash";
  // Returns width and height together, so a stale size, outline or weight shows in the comparison.
  // EXPECT is used because ASSERT cannot return from a lambda that yields a value; the zero pair
  // stands in for a null font.
  auto measure = [&](int size, bool bold, int outline) {
    TTF_Font* f = fresh.Get(size, bold, outline);
    EXPECT_NE(f, nullptr);
    return f ? std::make_pair(TextLayout::Width(f, text), TTF_FontHeight(f)) : std::make_pair(0, 0);
  };
  const auto small = measure(20, false, 0), outlined = measure(20, false, 3), bold = measure(20, true, 0);
  // The sizes also vary weight and outline: 60 and 90 are bold without outline, 33 is regular
  // without outline, and 47 is regular with outline 2.
  for (int size : {60, 90, 33, 47}) measure(size, size % 2 == 0, size % 3);  // every font set anew
  EXPECT_EQ(measure(20, false, 0), small);
  EXPECT_EQ(measure(20, false, 3), outlined);
  EXPECT_EQ(measure(20, true, 0), bold);
  EXPECT_GT(outlined.first, small.first);
  EXPECT_GT(bold.first, small.first);
  // Doubling the size should about double the width; asking for more than 1.5 times leaves room
  // for hinting and rounding.
  EXPECT_GT(measure(40, false, 0).first, small.first * 3 / 2);
  EXPECT_LE(fresh.opened(), 2 * FontLibrary::kPerFace);
}

// Characters the Chinese face lacks come from another face, on the same line, with ink.
TEST_F(RenderTextTest, ACharacterTheMainFaceLacksIsDrawnFromAFallbackFace) {
  TTF_Font* main = fonts_->Get(48, false);
  ASSERT_NE(main, nullptr);
  ASSERT_FALSE(TTF_GlyphIsProvided32(main, U'₽'));  // else this checks nothing
  EXPECT_TRUE(fonts_->Missing("₽100 ₹ ₩ 赚").empty());
  // Splits wherever the face changes: 赚 from the main face, ₽ from another, then 100, which makes
  // three runs.
  auto runs = fonts_->Runs("赚₽100", 48, false);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "₽");
  EXPECT_NE(runs[1].font, runs[0].font);
  EXPECT_GT(fonts_->Width("₽100", 48, false), fonts_->Width("100", 48, false) + 10);
  SDL_Surface* s = fonts_->Render("₽", 48, false, 0, {255, 255, 255, 255});
  ASSERT_NE(s, nullptr);
  // The loop below reads 32-bit pixels with alpha in the top byte, which holds only for this
  // format.
  ASSERT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
  int ink = 0;
  // Counts pixels more than half opaque. Rows are stepped by pitch, in bytes, because SDL may pad
  // them beyond the width.
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      ink += (reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24) > 128;
  SDL_FreeSurface(s);
  EXPECT_GT(ink, 60);
  // A character no face has is reported.
  EXPECT_EQ(fonts_->Missing(std::string("a\xF3\xB0\x80\x80"
                                        "b")),
            std::u32string(1, U'\U000F0000'));
}

TEST_F(RenderTextTest, AMissingFamilyFallsBackToAnyChineseFace) {
  // Needs this family installed; it is the control for the made-up name below.
  FontLibrary::Face wanted = FontLibrary::Locate("Noto Sans CJK SC", false);
  EXPECT_TRUE(wanted.exactFamily);
  FontLibrary::Face other = FontLibrary::Locate("No Such Family 4711", false);
  ASSERT_FALSE(other.path.empty());
  EXPECT_FALSE(other.exactFamily);
  // Whatever was found draws Chinese.
  TTF_Font* f = TTF_OpenFontIndex(other.path.c_str(), 20, other.index);
  // Opened by path and index, because a collection file holds several faces and the path alone
  // would not pick the one found.
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(TTF_GlyphIsProvided32(f, U'赚'));
  // This font was opened here and not by a FontLibrary, so the test has to close it.
  TTF_CloseFont(f);
  EXPECT_TRUE(FontLibrary::Locate("Noto Sans CJK SC", true).hasWeight);
}

TEST_F(RenderTextTest, AnOverridePathIsUsedOrNamedInTheError) {
  // A bad path does not throw: the object exists, reports its error, and hands out null fonts.
  FontLibrary missing("/no/such/font.ttc");
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("/no/such/font.ttc"), std::string::npos) << missing.error();
  // The message must also name the setting to change, not just the path that failed.
  EXPECT_NE(missing.error().find("[font] path"), std::string::npos) << missing.error();
  EXPECT_EQ(missing.Get(44, false), nullptr);

  // One override file serves both weights, so the bold path equals the regular one and bold
  // requests still get a font.
  FontLibrary chosen(fonts_->path(false));
  ASSERT_TRUE(chosen.ok()) << chosen.error();
  EXPECT_EQ(chosen.path(true), fonts_->path(false));
  EXPECT_NE(chosen.Get(32, true), nullptr);
}

TEST_F(RenderTextTest, MeasuresWithTheRealFont) {
  SdlTextMeasurer m(*fonts_);
  // The last argument is the wrap width, and 0 means no wrapping. An extra digit may widen the
  // text but must not change its height.
  Vector2 one = m.Measure("第1天", 44, false, 0), twelve = m.Measure("第12天", 44, false, 0);
  EXPECT_GT(twelve.x, one.x);
  EXPECT_EQ(twelve.y, one.y);
  int line = TextLayout::LineHeight(fonts_->Get(44, false));
  EXPECT_EQ(one.y, static_cast<float>(line));
  // Wrapping at a width narrower than the text gives more lines, none wider than the width.
  Vector2 wrapped = m.Measure("第12天 赚取 $1.23K 收益!", 44, false, 200);
  EXPECT_GE(wrapped.y, 2.0f * static_cast<float>(line));
  EXPECT_LE(wrapped.x, 200);
  // A newline starts a new line even with wrapping off.
  EXPECT_EQ(m.Measure("a\nb", 44, false, 0).y, 2.0f * static_cast<float>(line));
  // Without a font the measurer still answers, with the estimate.
  FontLibrary none("/no/such/font.ttc");
  SdlTextMeasurer fallback(none);
  EXPECT_GT(fallback.Measure("第12天", 44, false, 0).x, 0);
}

// One line-breaking case. The wrap width is in pixels at 10 per character, with 0 for no wrapping,
// and lines holds the expected pieces without the spaces dropped at breaks.
struct BreakCase {
  // Used as the test name suffix, so it must be unique and hold only letters and digits.
  const char* name;
  const char* text;
  int wrap;
  std::vector<std::string> lines;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class RenderTextBreakTest : public ::testing::TestWithParam<BreakCase> {};

// Every character 10 px wide: the cases read in characters.
int Monospace(std::string_view s) {
  int n = 0;
  // Decode moves i past one UTF-8 character, so the loop needs no step of its own and counts
  // characters, not bytes.
  for (size_t i = 0; i < s.size();) {
    TextLayout::Decode(s, i);
    ++n;
  }
  return n * 10;
}

TEST_P(RenderTextBreakTest, BreaksWhereTheRulesAllow) {
  const BreakCase& c = GetParam();
  std::string text = c.text;
  auto lines = TextLayout::Break(text, c.wrap, Monospace);
  std::vector<std::string> got;
  for (const auto& l : lines) {
    // begin and end are byte offsets into text, end exclusive, so text has to stay unchanged while
    // the lines are read.
    got.push_back(text.substr(l.begin, l.end - l.begin));
    // The reported width must cover just the kept text: "ab" cut from "ab    cd" counts 20,
    // without the dropped spaces.
    EXPECT_EQ(l.width, Monospace(got.back()));
  }
  EXPECT_EQ(got, c.lines);
}

// Some cases break earlier than the width demands. At 40, 赚取收益 would fit, but ！ may not start a
// line, so 益 moves down with it. At 30, 赚取$ would fit, but the dollar sign stays with its 5. At
// 60, four digits would fit after 赚取, yet 123456 moves whole and fills its line exactly. Empty
// text still gives one empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderTextBreakTest,
    ::testing::Values(BreakCase{"NoWrap", "第12天 赚取 $1.23K", 0, {"第12天 赚取 $1.23K"}},
                      BreakCase{"Fits", "abc def", 70, {"abc def"}},
                      BreakCase{"LatinAtSpaces", "abc def ghi", 70, {"abc def", "ghi"}},
                      BreakCase{"CjkAnywhere", "第十二天赚取收益", 30, {"第十二", "天赚取", "收益"}},
                      BreakCase{"NumbersStayWhole", "赚取123456", 60, {"赚取", "123456"}},
                      BreakCase{"NoLineStartsWithClosingMark", "赚取收益！", 40, {"赚取收", "益！"}},
                      BreakCase{"NoLineEndsWithDollar", "赚取$5", 30, {"赚取", "$5"}},
                      BreakCase{"LongWordByCharacters", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
                      BreakCase{"NewlinesSplit", "ab\n\ncd", 0, {"ab", "", "cd"}},
                      BreakCase{"SpacesAtBreaksDropped", "ab    cd", 30, {"ab", "cd"}},
                      BreakCase{"Empty", "", 50, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTextTest, RealLinesNeverPassTheWrapWidth) {
  TTF_Font* f = fonts_->Get(44, false);
  const std::string texts[] = {"第12天 赚取 $1.23K 收益!", "Buy low, sell high, and keep the change.",
                               "恭喜！你的交易机升级到了第三级，每秒收益增加了百分之五十。"};
  for (const auto& t : texts)
    for (int wrap : {120, 260, 500}) {
      auto lines = TextLayout::Break(f, t, wrap);
      std::string joined;
      for (const auto& l : lines) {
        EXPECT_LE(l.width, wrap) << t;
        joined += t.substr(l.begin, l.end - l.begin);
      }
      // Spaces are removed from both sides because breaks drop them; the rest must match byte for
      // byte.
      std::string compact = t;
      std::erase(compact, ' ');
      std::erase(joined, ' ');
      EXPECT_EQ(joined, compact) << "nothing lost or doubled at " << wrap;
    }
}

TEST_F(RenderTextTest, DrawnWidthMatchesTheMeasuredWidth) {
  Engine engine;
  // Set before the step so that layout and preferredWidth use the same font library as the
  // drawing.
  engine.SetTextMeasurer(std::make_unique<SdlTextMeasurer>(*fonts_));
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* go = GameObject::CreateUI("Label", canvas->transform());
  RectTransform* rt = go->transform()->AsRect();
  // Centred on the 1080 wide canvas, 1000 leaves 40 on each side; with left alignment the text
  // starts there.
  rt->sizeDelta = {1000, 200};
  auto* text = go->AddComponent<Text>();
  text->text = "第12天 赚取 $1.23K";
  text->fontSize = 64;
  text->alignment = TextAnchor::MiddleLeft;
  engine.Step(1.0f / 60.0f);
  Offscreen off(1080, 1920);
  off.Render(engine, *fonts_);
  // Start values are inverted so the first pixel found replaces both; if nothing is drawn, left
  // stays 1080 and the check fails.
  int left = 1080, right = -1;
  // These rows are the 200 high rect centred on 960, half of 1920.
  for (int y = 860; y < 1060; ++y)
    for (int x = 0; x < 1080; ++x)
      if (off.Pixel(x, y) != 0x1B2238) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  float measured = text->preferredWidth();
  EXPECT_NEAR(left, 40, 6);  // the rect starts at 40
  // Both ends are inclusive, hence the + 1. The tolerance is needed because ink does not fill a
  // glyph's full advance.
  EXPECT_NEAR(right - left + 1, measured, 8);
}

TEST_F(RenderTextTest, CacheKeepsStringsUntilTheBoundAndTintsWithoutRerendering) {
  Offscreen off(64, 64);
  // Declared after off, so it is destroyed first, while the renderer its textures come from still
  // exists. The bound is 3 entries.
  TextCache cache(off.renderer(), *fonts_, 3);
  const SDL_Color white{255, 255, 255, 255}, gold{245, 184, 65, 255};
  cache.BeginFrame();
  for (const char* s : {"一", "二", "三", "四", "五"})
    ASSERT_NE(cache.Get(s, 32, false, 0, 32, 0, white).texture, nullptr);
  // Nothing drawn this frame is dropped, even past the bound.
  EXPECT_EQ(cache.size(), 5u);
  EXPECT_EQ(cache.rasterised(), 5);
  // The new frame lets the cache shrink from 5 entries to 3. 五, the last one used, survives, so
  // fetching it rasterises nothing.
  cache.BeginFrame();
  auto a = cache.Get("五", 32, false, 0, 32, 0, white);
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.rasterised(), 5);
  // Colour alone must not cost a new rasterisation, so the count stays at 5.
  auto b = cache.Get("五", 32, false, 0, 32, 0, gold);
  EXPECT_EQ(cache.rasterised(), 5);
  ASSERT_NE(b.texture, nullptr);
  if (cache.softwareTint()) {
    EXPECT_NE(a.texture, b.texture);  // both tints live this frame
  }
  cache.Get("一", 32, false, 0, 32, 0, white);  // evicted before: rendered anew
  EXPECT_EQ(cache.rasterised(), 6);
  // Empty text gets no entry at all, while spaces get an entry without a texture, so callers must
  // check the two separately.
  EXPECT_EQ(cache.Get("", 32, false, 0, 32, 0, white).entry, nullptr);
  auto spaces = cache.Get("   ", 32, false, 0, 32, 0, white);
  ASSERT_NE(spaces.entry, nullptr);
  EXPECT_EQ(spaces.texture, nullptr);
}

}  // namespace
}  // namespace engine
