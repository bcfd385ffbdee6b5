// The words in the pictures: reading a language's word table, finding the
// words of an SVG, and writing an SVG with a language's words.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "images_support.h"
#include "words.h"

namespace fs = std::filesystem;

namespace {

// The table's layout as this test feeds it: a byte-order mark, a comment line and a blank line are
// skipped; a bracketed heading names an SVG source; each line below it is "source | translation |
// attributes", with the attributes split on ";" and "=" and trimmed. A CRLF ending and leading
// spaces are stripped too.
TEST(WordTable, ReadsHeadingsTextsTranslationsAndAttributes) {
  const assetgen::WordTable t = assetgen::parseWordTable(
      "\xEF\xBB\xBF# the title\n"
      "\n"
      "[ui/title-back.svg]\n"
      "対戦相手を選んでください | Choose your opponent | font-size=18; letter-spacing = 0.5\r\n"
      "[chara/title-chara0.svg]\n"
      "  たかみや れいか |\n"
      "鷹宮 麗華 | Reika Takamiya\n",
      "pictures_en.txt", "en");
  EXPECT_EQ(t.language, "en");
  ASSERT_EQ(t.sources.size(), 2u);
  const auto& title = t.sources.at("ui/title-back.svg");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].source, "対戦相手を選んでください");
  EXPECT_EQ(title[0].translation, "Choose your opponent");
  EXPECT_EQ(title[0].line, 4);
  const std::vector<std::pair<std::string, std::string>> attributes{{"font-size", "18"}, {"letter-spacing", "0.5"}};
  EXPECT_EQ(title[0].attributes, attributes);
  const auto& plate = t.sources.at("chara/title-chara0.svg");
  ASSERT_EQ(plate.size(), 2u);
  EXPECT_EQ(plate[0].source, "たかみや れいか");
  EXPECT_EQ(plate[0].translation, "") << "a line may take words away";
  EXPECT_EQ(plate[1].translation, "Reika Takamiya");
}

// One line the parser must refuse, and a fragment its error message must contain.
struct BadTable {
  const char* text;
  const char* complaint;
};

// Makes gtest print the offending line in failure output instead of the struct's raw bytes.
void PrintTo(const BadTable& b, std::ostream* os) { *os << "'" << b.text << "'"; }

class WordTableRejects : public ::testing::TestWithParam<BadTable> {};

TEST_P(WordTableRejects, NamingTheLine) {
  const std::string text = std::string("[ui/a.svg]\nあ | a\n") + GetParam().text + "\n";
  try {
    assetgen::parseWordTable(text, "pictures_en.txt", "en");
    // Reached only when no exception was thrown; FAIL() ends the test here.
    FAIL() << "accepted: " << GetParam().text;
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("pictures_en.txt:3:"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().complaint), std::string::npos) << message;
  }
}

// The refusals: a line without "|", four fields, an empty source, a repeated source, a heading not
// ending in .svg or without a folder, an unclosed bracket, and an attribute with no "=" or an
// unusable name.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordTableRejects,
    ::testing::Values(BadTable{"just words", "expected"}, BadTable{"い | b | c | d", "expected"},
                      BadTable{" | b", "no text"}, BadTable{"あ | again", "translated twice"},
                      BadTable{"[ui/a.png]", "not a picture source"}, BadTable{"[a.svg]", "not a picture source"},
                      BadTable{"[ui/a.svg", "expected"}, BadTable{"い | b | font-size", "attribute"},
                      BadTable{"い | b | <x>=1", "attribute"}));

// An entry with no heading before it has no picture to belong to, so the parser throws.
TEST(WordTable, ATranslationNeedsAHeading) {
  EXPECT_THROW(assetgen::parseWordTable("あ | a\n", "t.txt", "en"), std::runtime_error);
}

struct Script {
  const char* text;
  bool japanese;
};

class JapaneseWords : public ::testing::TestWithParam<Script> {};

// Kana, kanji and full-width punctuation count as Japanese; Latin text, "×", "♥" and arrows do
// not, and neither does empty text.
TEST_P(JapaneseWords, AreFoundByTheirScript) { EXPECT_EQ(assetgen::isJapanese(GetParam().text), GetParam().japanese); }

INSTANTIATE_TEST_SUITE_P(Cases, JapaneseWords,
                         ::testing::Values(Script{"ゲーム終了", true}, Script{"ひらがな", true}, Script{"漢字", true},
                                           Script{"！", true}, Script{"・", true}, Script{"「」", true},
                                           Script{"Continue?", false}, Script{"GRID 19 × 9", false},
                                           Script{"♥", false}, Script{"← That one", false}, Script{"", false},
                                           Script{"\xE3\x81", false}));

// Mixes quote styles, an entity, a comment, an empty self-closing <text/> and a <textPath> whose
// name starts with "text" but is a different element.
const std::string kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='40'>\n"
    "  <!-- the prompt, with a shadow -->\n"
    "  <text x=\"10\" y=\"20\" font-size=\"17\" fill=\"#000\" transform=\"translate(1 1)\">選んで &amp; 戦う</text>\n"
    "  <text x='10' y='20' font-size='17' fill='#fff'>選んで &amp; 戦う</text>\n"
    "  <text x=\"10\" y=\"35\">SE OFF</text><text/>\n"
    "  <textPath href='#p'>not a text element</textPath>\n"
    "</svg>\n";

// Each <text> with content gives its unescaped words in document order; the empty <text/> and the
// <textPath> give nothing.
TEST(SvgWords, AreTheTextOfEveryTextElement) {
  EXPECT_EQ(assetgen::svgTexts(kSvg), (std::vector<std::string>{"選んで & 戦う", "選んで & 戦う", "SE OFF"}));
}

// Nested markup inside <text> makes svgTexts throw instead of returning flattened words.
TEST(SvgWords, ATextElementWithElementsInsideIsRefused) {
  EXPECT_THROW(assetgen::svgTexts("<svg><text>あ<tspan>い</tspan></text></svg>"), std::runtime_error);
}

// An entry matches by unescaped source text. Its translation is escaped on the way out. An
// attribute already present is rewritten in place in its own quote style, and a missing one is
// appended in double quotes. `used` collects the entry's line number once per replaced element.
TEST(SvgWords, TranslatingReplacesTheWordsAndSetsTheAttributesKeepingEverythingElse) {
  std::vector<int> used;
  const std::vector<assetgen::WordEntry> entries{
      {"選んで & 戦う", "Choose <& fight>", {{"font-size", "15"}, {"letter-spacing", "1"}}, 7},
      {"not in the picture", "x", {}, 8}};
  const std::string out = assetgen::translateSvg(kSvg, entries, used);
  EXPECT_EQ(out,
            "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='40'>\n"
            "  <!-- the prompt, with a shadow -->\n"
            "  <text x=\"10\" y=\"20\" font-size=\"15\" fill=\"#000\" transform=\"translate(1 1)\" "
            "letter-spacing=\"1\">Choose &lt;&amp; fight&gt;</text>\n"
            "  <text x='10' y='20' font-size='15' fill='#fff' letter-spacing=\"1\">Choose &lt;&amp; fight&gt;</text>\n"
            "  <text x=\"10\" y=\"35\">SE OFF</text><text/>\n"
            "  <textPath href='#p'>not a text element</textPath>\n"
            "</svg>\n");
  EXPECT_EQ(used, (std::vector<int>{7, 7})) << "both copies, and nothing for the line that matched nothing";
}

// Both href and xlink:href are followed and "#dot" is dropped. A bare fragment, a data: URI and a
// non-SVG file are skipped, and a repeated file appears once, in first-seen order.
TEST(SvgWords, EmbeddedFilesAreFoundThroughEveryReference) {
  EXPECT_EQ(assetgen::embeddedSvgFiles("<svg><image href='a.svg' width='3'/><use xlink:href=\"parts/b.svg#dot\"/>"
                                       "<use href='#local'/><image href='data:image/svg+xml;base64,AA'/>"
                                       "<image href='photo.png'/><image href='a.svg'/></svg>"),
            (std::vector<std::string>{"a.svg", "parts/b.svg"}));
}

// References resolve against the referring file, so "../part.svg" in parts/deep.svg is part.svg.
// The host/part cycle is visited once, and the file outside the folder and the missing one are
// left out.
TEST(SvgWords, AClosureHoldsEachDrawnFileOnceAndNothingOutsideTheFolder) {
  QTemporaryDir temp;
  const fs::path dir(temp.path().toStdString());
  fs::create_directories(dir / "g" / "parts");
  imagetest::writeText(dir / "g" / "host.svg", "<svg><image href='part.svg'/><image href='parts/deep.svg'/>"
                                               "<image href='../outside.svg'/><image href='missing.svg'/></svg>");
  imagetest::writeText(dir / "g" / "part.svg", "<svg><image href='parts/deep.svg'/><image href='host.svg'/></svg>");
  imagetest::writeText(dir / "g" / "parts" / "deep.svg", "<svg><image href='../part.svg'/></svg>");
  imagetest::writeText(dir / "outside.svg", "<svg/>");
  EXPECT_EQ(assetgen::svgClosure(dir / "g", "host.svg"),
            (std::vector<fs::path>{"host.svg", "part.svg", "parts/deep.svg"}));
  // The same, compressed as the game installs them under their own names.
  for (const char* file : {"host.svg", "part.svg", "parts/deep.svg"}) {
    const fs::path path = dir / "g" / file;
    const std::string text = assetgen::readSource(path);
    // gzip -n writes path.gz and removes the original, so the rename puts the compressed bytes
    // back under the .svg name; readSource must still return the same text.
    ASSERT_EQ(QProcess::execute("gzip", {"-n", imagetest::toQString(path)}), 0);
    fs::rename(fs::path(path.string() + ".gz"), path);
    EXPECT_EQ(assetgen::readSource(path), text) << file;
  }
  // The closure must not change when every file in it is compressed.
  EXPECT_EQ(assetgen::svgClosure(dir / "g", "host.svg"),
            (std::vector<fs::path>{"host.svg", "part.svg", "parts/deep.svg"}));
}

}  // namespace
