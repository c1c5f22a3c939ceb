/*
 * Shapes and places short texts in several scripts and checks the glyphs, then draws some and
 * checks the pixels. Texts works without a scene: Place runs a string through the layout with the
 * current style, and Lines turns the placed glyphs back into readable strings. The style is a
 * member, so a change to it holds for the later calls in the same test.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/text_field.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Texts : public CanvasTest {
 protected:
  const PlacedText& Place(std::string_view utf8, Vec2 area) {
    // Kept in UTF-16 because glyph clusters index UTF-16 units, not bytes of the given text.
    units = ToUtf16(utf8);
    layout.SetText(Service<Fonts>(), utf8, style.bold);
    return layout.Place(style, area);
  }

  /// The first character of each glyph, line by line as they stand from left to right.
  std::vector<std::string> Lines(std::string_view utf8, Vec2 area) {
    const PlacedText& placed = Place(utf8, area);
    const uint32_t ellipsis = Service<Fonts>().FaceFor(U'…', false)->GlyphOf(U'…');
    std::vector<std::string> lines;
    // No pen stands this high, so the first glyph opens a line and lines.back() is valid.
    float y = 1e9f;
    for (const auto& [glyph, pen] : placed.glyphs) {
      if (std::exchange(y, pen.y) != pen.y) lines.emplace_back();
      if (glyph.advance == 0) continue;
      // A glyph index means something only within its face, hence the check of the face as well.
      lines.back() += glyph.face->id() == 0 && glyph.index == ellipsis
                          ? "…"
                          : ToUtf8(units.substr(glyph.cluster, 1));
    }
    return lines;
  }

  TextStyle style{.size = 40};
  TextLayout layout;
  std::u16string units;
};

TEST_F(Texts, RightToLeftRunsAreReversedAndNumbersAreNot) {
  // The expected strings are stored in visual order from left to right, whatever an editor makes
  // of them. In the second one the text starts with Arabic, so the whole line runs right to left
  // and the final mark lands at the left.
  EXPECT_THAT(Lines("ab سمع 12 cd", {999, 99}), ElementsAre("ab 12 عمس cd"));
  EXPECT_THAT(Lines("سمع ab!", {999, 99}), ElementsAre("!ab عمس"));

  style.align = TextAlign::Start;
  EXPECT_EQ(Place("ab", {999, 99}).origin.x, 0);
  EXPECT_GT(Place("سمع", {999, 99}).origin.x, 900);
}

TEST_F(Texts, ArabicLettersTakeTheirJoinedForms) {
  const uint32_t alone = Place("م", {999, 99}).glyphs.at(0).glyph.index;
  std::set<uint32_t> forms{alone};
  for (const PlacedGlyph& placed : Place("ممم", {999, 99}).glyphs) forms.insert(placed.glyph.index);
  // The letter alone, then at the start, in the middle and at the end of a word.
  EXPECT_EQ(forms.size(), 4U);
}

TEST_F(Texts, WrapsAtWordsAndByTheRulesOfJapanese) {
  style.wrap = true;
  style.overflow = TextOverflow::Visible;
  EXPECT_THAT(Lines("one two ten\nsix", {160, 0}), ElementsAre("one two", "ten", "six"));
  // Four characters of 40 units fit into 165, but the full stop may not begin a line, so it takes
  // the character before it along.
  EXPECT_THAT(Lines("保存した。次", {165, 0}), ElementsAre("保存し", "た。次"));
  EXPECT_THAT(Lines("mmmmm", {120, 0}), ElementsAre("mmm", "mm"));
  // A line takes at least one glyph even when nothing fits, or wrapping would never end.
  EXPECT_THAT(Lines("mm", {-5, 0}), ElementsAre("m", "m"));
}

TEST_F(Texts, ShrinksBeforeItCutsAndCutsAtTheReadingEnd) {
  EXPECT_EQ(Place("Сохранить", {300, 10}).size, 40) << "one line ignores the height";
  EXPECT_THAT(Lines("Сохранить", {160, 99}), ElementsAre("Сохранить"));
  EXPECT_THAT(Lines("Сохранить", {90, 99}), ElementsAre("Сохра…"));
  // Shrinking stops at 24 for this style of 40; what is still too wide is then cut.
  EXPECT_EQ(Place("Сохранить", {90, 99}).size, 24);

  style.wrap = true;
  EXPECT_THAT(Lines("Сохранить", {160, 999}), ElementsAre("Сохранить")) << "no word is split";
  style.overflow = TextOverflow::Ellipsis;
  EXPECT_THAT(Lines("one two ten six one", {190, 110}), ElementsAre("one two", "ten six…"));
  // The reading end of Arabic is on the left, so the ellipsis comes first in visual order.
  EXPECT_THAT(Lines("سمع سمع سمع", {150, 60}), ElementsAre(testing::StartsWith("…")));
}

TEST_F(Texts, IllFormedAndEmptyTextIsSafe) {
  // ED A0 80 encodes a surrogate and gives one replacement per byte, while the cut off F0 9F gives
  // a single one: four after the bracket.
  EXPECT_THAT(Lines("a\xC3(\xED\xA0\x80\xF0\x9F", {999, 99}),
              ElementsAre("a\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD"));
  style.wrap = true;
  for (const char* text : {"", "\n\n", "   ", "\u0301", "\u202E\u2067"}) {
    EXPECT_LE(Place(text, {0, 0}).glyphs.size(), 3U);
  }
}

TEST_F(Texts, HanFormsFollowTheLanguageAndFontsOpenOnlyWhenNeeded) {
  const auto mapped = [] {
    return (std::stringstream() << std::ifstream("/proc/self/maps").rdbuf()).str();
  };
  // Open fonts are seen as files mapped into the process. This has to come before the Han text
  // below, which needs the larger font.
  Place("Latin и кириллица", {999, 99});
  EXPECT_THAT(mapped(), HasSubstr("NotoSans-Regular"));
  EXPECT_THAT(mapped(), testing::Not(HasSubstr("NotoSansCJK")));

  std::set<uint32_t> forms;
  for (const char* language : {"ja", "zh-Hans", "zh-Hant"}) {
    Service<Fonts>().SetLanguage(language);
    forms.insert(Place("骨", {999, 99}).glyphs.at(0).glyph.index);
  }
  EXPECT_EQ(forms.size(), 3U);
}

TEST_F(Texts, AMissingOrBrokenFontIsReportedOnce) {
  files.Write("Fonts/NotoSans-Regular.ttf", "not a font");
  Service<Fonts>().SetFolder(files.Path() / "Fonts");
  EXPECT_TRUE(Place("ab", {1, 1}).glyphs.empty());
  // Neither letter finds a glyph, so both fonts are tried: one is garbage, the other absent from
  // the new folder. Two letters still give one report per font.
  EXPECT_THAT(TakeProblems(),
              ElementsAre(HasSubstr("NotoSans-Regular.ttf"), HasSubstr("NotoSansCJK")));
}

using TextDrawing = CanvasDrawingTest;

TEST_F(TextDrawing, ArabicIsJoinedBesideJapaneseAndLatin) {
  Service<Fonts>().SetLanguage("ja");
  UiText& label =
      Show(R"({"components": {"Text": {"size": 120, "text": "سمع"}}})").Require<UiText>();
  const Image word = Shot();
  const Rect ink = Ink(word);
  // Joined letters leave no empty column between them. The outermost columns are left out because
  // smoothed edges may be faint there.
  for (int x = static_cast<int>(ink.x) + 1; x < static_cast<int>(ink.Max().x) - 1; ++x) {
    uint8_t brightest = 0;
    for (int y = 0; y < word.Height(); ++y) brightest = std::max(brightest, word.At(x, y).r);
    EXPECT_GT(brightest, 200) << "a gap in column " << x;
  }

  label.style = {.size = 44, .wrap = true, .align = TextAlign::Start};
  label.padding = {40, 0, 40, 0};
  label.text =
      "Save · 保存しました · تم حفظ الصورة\n"
      "مرحبًا بك في Corvane، لديك 1000 عملة ذهبية (هدية) لشراء الملابس الجديدة.\n"
      "アバターを保存しました。コインで新しい服を買いましょう！\n"
      "Сохранить образ · Configurações · ¿Añadir?";
  const Image page = Shot();
  KeepPicture(page, "scripts");
  // The padding of 40 units is 20 pixels, so ink belongs between 20 and 520, with one pixel to
  // spare.
  EXPECT_GE(Ink(page).x, 19);
  EXPECT_LE(Ink(page).Max().x, 521);
  EXPECT_EQ(Service<Graphics>().Stats().drawCalls, 1);
}

TEST_F(TextDrawing, AFieldShowsItsPlaceholderAndKeepsALongTextAndItsCaretInside) {
  TextField& field =
      Show(R"({"components": {"Rect": {"size": [400, 100]}, "Text": {"align": "left"},
    "TextField": {"placeholder": "Name", "placeholderColor": "#FF0000"}}})")
          .Require<TextField>();
  // Red text has no green, so this fails if the placeholder takes another colour. A blank picture
  // would pass too, hence the check of the width.
  EXPECT_THAT(Shot().Pixels(), testing::Each(testing::Field(&Pixel::g, 0)));
  EXPECT_GT(Ink(Shot()).width, 40);

  field.Focus();
  field.SetText("A name that is far longer than its field");
  const Rect withCaret = Ink(Shot());
  EXPECT_GE(withCaret.x, 165);
  // The field spans columns 170 to 370, and the caret after the last letter sits at its right
  // edge, so the text must have scrolled left.
  EXPECT_NEAR(withCaret.Max().x, 371, 1);
  Step(40);
  EXPECT_LT(Ink(Shot()).Max().x, withCaret.Max().x) << "the caret blinks";
}

TEST_F(TextDrawing, AFullAtlasStartsAgainWithoutLosingAGlyph) {
  UiText& label =
      Show(R"({"components": {"Text": {"size": 300, "text": "ABCD"}}})").Require<UiText>();
  const Image before = Shot();
  // Every size needs new glyphs, which fills the atlas. The text grows with each step, so narrower
  // ink means that a letter at an end was lost.
  for (label.style.size = 301; label.style.size < 330; ++label.style.size) {
    ASSERT_GE(Ink(Shot()).width, Ink(before).width - 1) << label.style.size;
  }
  label.style.size = 300;
  EXPECT_TRUE(Shot() == before);
}

}  // namespace
}  // namespace corvane
