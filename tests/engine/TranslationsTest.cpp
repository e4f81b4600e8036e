// The catalogue reader and the label text that looks itself up: GNU .mo files in either byte
// order, damaged files refused whole, and labels that show their text anew after a change of
// language.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ShownText.h"
#include "engine/core/Translations.h"

using engine::ComposedText;
using engine::ScopedLanguage;
using engine::ShownText;
using engine::Translations;

namespace {

// A .mo file as msgfmt writes it: header, the two string tables, then the strings.
std::string Mo(const std::vector<std::pair<std::string, std::string>>& entries, bool bigEndian = false) {
  std::string out;
  // Writes a 32-bit word byte by byte through shifts, so the result does not depend on the host's
  // own byte order. The value 28 becomes 1c 00 00 00, or 00 00 00 1c when bigEndian is set.
  auto word = [&out, bigEndian](uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      const int shift = bigEndian ? 24 - 8 * i : 8 * i;
      out += static_cast<char>((v >> shift) & 0xff);
    }
  };
  const uint32_t n = static_cast<uint32_t>(entries.size());
  // The header is seven words, 28 bytes, and each table entry is a length and an offset, 8 bytes.
  // With the four entries of kEntries the source table starts at 28, the translation table at 60
  // and the strings at 92.
  const uint32_t sources = 28, translations = sources + 8 * n;
  uint32_t at = translations + 8 * n;
  word(0x950412de);
  word(0);
  word(n);
  word(sources);
  word(translations);
  word(0);
  word(0);
  std::string strings;
  std::vector<uint32_t> table;
  // All sources come first, then all translations, so the one flat table vector holds both tables
  // back to back in the order the header announces.
  for (int side = 0; side < 2; ++side)
    for (const auto& e : entries) {
      const std::string& s = side == 0 ? e.first : e.second;
      table.push_back(static_cast<uint32_t>(s.size()));
      table.push_back(at);
      strings += s;
      strings += '\0';
      // The stored length leaves out the closing NUL, but the offset must step over it: "Close" is
      // listed as 5 bytes and moves the next string on by 6.
      at += static_cast<uint32_t>(s.size()) + 1;
    }
  for (uint32_t v : table) word(v);
  return out + strings;
}

const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"关闭", "Close"},
    {"第{}天", "Day {}"},
    {"未译", ""},
};

}  // namespace

TEST(Translations, ReadsACatalogueInEitherByteOrder) {
  for (bool big : {false, true}) {
    Translations::Entries e;
    std::string error;
    ASSERT_TRUE(Translations::ParseMo(Mo(kEntries, big), e, error)) << error;
    EXPECT_EQ(e.size(), 2u) << "the header and the empty translation are left out";
    EXPECT_EQ(e["关闭"], "Close");
    EXPECT_EQ(e["第{}天"], "Day {}");
  }
}

TEST(Translations, RefusesWhatIsNoCatalogue) {
  const std::string good = Mo(kEntries);
  std::string badMagic = good;
  badMagic[0] = 'X';
  std::string badOffset = good;
  // Skips the first entry (8) and the second's length (4) to reach the low byte of its offset.
  // That offset goes from 93 to 255, while the file is 171 bytes long.
  badOffset[28 + 8 + 4] = static_cast<char>(0xff);  // the second source's offset, far past the end
  std::string unterminated = good;
  unterminated[28 + 16 * kEntries.size()] = 'X';  // the first string (the header's empty source) loses its NUL
  struct Case {
    const char* name;
    std::string bytes;
  };
  // 20 bytes end inside the 28-byte header. Cutting 8 bytes removes exactly the last two strings,
  // "Day {}" and the empty one with their NULs, while the tables still point at them.
  for (const Case& c : {Case{"empty", ""}, Case{"short", good.substr(0, 20)}, Case{"bad magic", badMagic},
                        Case{"cut strings", good.substr(0, good.size() - 8)}, Case{"bad offset", badOffset},
                        Case{"unterminated string", unterminated}}) {
    // The entry put in beforehand shows both kinds of damage: a reader that clears its output
    // first would leave 0 entries, one that stores as it goes could leave more than 1.
    Translations::Entries e{{"kept", "as it was"}};
    std::string error;
    EXPECT_FALSE(Translations::ParseMo(c.bytes, e, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(e.size(), 1u) << c.name << ": nothing is taken from a damaged file";
  }
  Translations::Entries e;
  std::string error;
  EXPECT_FALSE(Translations::ReadMo("/nonexistent/fortune-desk.mo", e, error));
  EXPECT_NE(error.find("/nonexistent/fortune-desk.mo"), std::string::npos) << error;
}

TEST(Translations, LooksUpInTheLanguageInUseAndFallsBackToTheSource) {
  EXPECT_EQ(Translations::Language(), "zh_CN");
  EXPECT_EQ(Translations::Lookup("关闭"), "关闭");
  {
    // The language lasts as long as this object; when the block ends, the former one is back.
    ScopedLanguage en("en", {{"关闭", "Close"}});
    EXPECT_EQ(Translations::Language(), "en");
    EXPECT_EQ(Translations::Lookup("关闭"), "Close");
    EXPECT_EQ(Translations::Lookup("没有的"), "没有的");
  }
  EXPECT_EQ(Translations::Language(), "zh_CN");
  EXPECT_EQ(Translations::Lookup("关闭"), "关闭");
}

TEST(Translations, ComposedTextsFillTheirPlacesInOrder) {
  struct Case {
    const char* pattern;
    std::vector<std::string> values;
    const char* want;
  };
  // A place without a value is filled with nothing, so "a{}b{}" with one value gives "a1b". Only
  // an empty pair of braces is a place: "{x}" stays as written, and so does the $ before a {}.
  for (const Case& c : {Case{"第{}天", {"3"}, "第3天"}, Case{"目标:{}${}/{}", {"+", "5K", "9K"}, "目标:+$5K/9K"},
                        Case{"{}", {}, ""}, Case{"a{}b{}", {"1"}, "a1b"}, Case{"{x}", {"1"}, "{x}"}})
    EXPECT_EQ(ComposedText(c.pattern, c.values).str(), c.want) << c.pattern;
  ScopedLanguage en("en", {{"第{}天", "Day {}"}});
  // The pattern is looked up before its places are filled, since the catalogue knows "第{}天" and
  // not "第3天".
  EXPECT_EQ(ComposedText("第{}天", {"3"}).str(), "Day 3");
}

TEST(ShownText, ShowsWhatIsAssignedInTheLanguageInUseAndAnewAfterAChange) {
  ShownText literal, composed, edited, other;
  literal = "关闭";
  composed = ComposedText("第{}天", {"3"});
  edited = "关闭";
  edited += "!";  // changed through std::string: no longer what was assigned
  other = "没有的";
  EXPECT_EQ(literal, "关闭");
  EXPECT_EQ(composed, "第3天");
  for (ShownText* t : {&literal, &composed, &other}) EXPECT_TRUE(t->ShowsAssigned()) << *t;
  EXPECT_FALSE(edited.ShowsAssigned());

  ScopedLanguage en("en", {{"关闭", "Close"}, {"第{}天", "Day {}"}});
  // Texts assigned before keep their language until shown anew.
  EXPECT_EQ(literal, "关闭");
  // ShowAnew looks the kept source up again, which is why source() must stay the Chinese text even
  // while "Close" is shown.
  literal.ShowAnew();
  composed.ShowAnew();
  other.ShowAnew();
  EXPECT_EQ(literal, "Close");
  EXPECT_EQ(composed, "Day 3");
  EXPECT_EQ(other, "没有的");
  EXPECT_EQ(literal.source(), "关闭");

  ShownText fresh;
  // A plain std::string is looked up on assignment as well, with no ShowAnew needed.
  fresh = std::string("关闭");
  EXPECT_EQ(fresh, "Close");
  EXPECT_TRUE(fresh.ShowsAssigned());
}
