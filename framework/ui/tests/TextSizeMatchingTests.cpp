/*
 * Checks two ways of fitting text: a matcher that gives a group of labels one common font size,
 * and a scaler that squeezes the drawn mesh horizontally to fit its box. A match is requested with
 * Refresh and completed at the end of the frame, so the tests run frames before reading sizes. The
 * scaler is either configured directly or left to react to text changes over a frame. The expected
 * numbers rest on characters half an em wide.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/text/UITextSizeMatcher.h"
#include "framework/ui/text/UITextViewAutoHorizontalScaleText.h"

namespace Orvex::UI {
namespace {

// Four auto-sized labels of four characters (advance 0.5 em): widths 72, 60, 60, 40 choose 36,
// 30, 30 and 20 alone.
class TextSizeMatcherTest : public Testing::UiComponentFixture {
 protected:
  TextSizeMatcherTest() : canvas(MakeCanvas()), object(MakeUi("row", canvas.get())) {
    for (float width : {72.f, 60.f, 60.f, 40.f}) {
      auto label = MakeUi("label", object.get());
      RT(*label).SetSizeDelta({width, 200});
      auto text = label->AddComponent<UITextView>();
      // Without wrapping the text stays on one line, so the width decides the size: four
      // characters take 2 em, and 72 / 2 = 36. The height of 200 is ample.
      text->SetEnableWordWrapping(false);
      text->SetEnableAutoSizing(true);
      text->SetFontSizeMin(10);
      text->SetFontSizeMax(100);
      text->SetText("ABCD");
      texts.push_back(text);
    }
    matcher = object->AddComponent<UITextSizeMatcher>();
    for (auto& text : texts) matcher->_textViews.emplace_back(text.get());
  }
  void Match(UITextSizeMatcher::FontSizeMatchMode mode) {
    matcher->_fontSizeMatchMode = mode;
    matcher->Refresh();
    engine.RunFrames(2);  // matched at the end of the first frame, regenerated in the next
  }
  std::shared_ptr<Engine::GameObject> canvas, object;
  std::vector<std::shared_ptr<UITextView>> texts;
  std::shared_ptr<UITextSizeMatcher> matcher;
};

TEST_F(TextSizeMatcherTest, GivesEveryLabelTheCommonSizeAndPinsIt) {
  using Mode = UITextSizeMatcher::FontSizeMatchMode;
  struct Case {
    Mode mode;
    // The four sizes 36, 30, 30 and 20 add up to 116, so the average is 29.
    float size;
  } cases[] = {{.mode = Mode::Max, .size = 36}, {.mode = Mode::Min, .size = 20}, {.mode = Mode::Average, .size = 29}};
  // Max runs first and Min second on purpose: with the limits still pinned at 36, no label could
  // report 20 any more.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Match(c.mode);  // each match restores the designer's limits 10..100 first
    for (auto& text : texts) {
      EXPECT_NEAR(text->fontSize(), c.size, 0.02);
      // Equal limits leave auto sizing a single size to choose, so the next regeneration cannot
      // drift from the common one.
      EXPECT_EQ(text->fontSizeMin(), text->fontSizeMax()) << "pinned";
      EXPECT_NEAR(text->textInfo().characterInfo[0].pointSize, c.size, 0.02) << "the regenerated text uses it";
    }
    EXPECT_FALSE(matcher->isRefreshing());
  }
}

TEST_F(TextSizeMatcherTest, AsecondRefreshInTheFrameIsIgnoredAndAShorterTextCanGrowAgain) {
  Match(UITextSizeMatcher::FontSizeMatchMode::Min);
  // Two characters take 1 em, so a width of 40 allows size 40. That is above the 20 the label is
  // pinned to, and so reachable only with the limits restored.
  texts[3]->SetText("AB");  // would choose 40 alone
  matcher->_fontSizeMatchMode = UITextSizeMatcher::FontSizeMatchMode::Max;
  matcher->Refresh();
  EXPECT_TRUE(matcher->isRefreshing());
  matcher->Refresh();  // ignored: one is pending
  // One frame is enough here, since only the size is read and not the regenerated characters.
  engine.RunFrames(1);
  EXPECT_FALSE(matcher->isRefreshing());
  EXPECT_NEAR(texts[0]->fontSize(), 40, 0.02) << "the designer's limits came back before the match";
}

TEST_F(TextSizeMatcherTest, AMatchAbandonedByDeactivationDoesNotBlockLaterOnes) {
  matcher->Refresh();
  // Deactivated while the match is pending. The pending mark has to be cleared even so, because
  // Refresh ignores calls as long as it is set.
  object->SetActive(false);
  engine.RunFrames(1);
  EXPECT_FALSE(matcher->isRefreshing());
  object->SetActive(true);
  Match(UITextSizeMatcher::FontSizeMatchMode::Min);
  EXPECT_NEAR(texts[0]->fontSize(), 20, 0.02);
}

TEST_F(TextSizeMatcherTest, DestroyedLabelsAreSkippedAndAnEmptyGroupChangesNothing) {
  // Takes the 36 out of the group, which leaves 30, 30 and 20.
  Engine::DestroyImmediate(texts[0]->GetGameObject());
  Match(UITextSizeMatcher::FontSizeMatchMode::Average);
  EXPECT_NEAR(texts[1]->fontSize(), (30 + 30 + 20) / 3.f, 0.02);
  // An average over no labels has no divisor. The match has to finish all the same and not stay
  // pending.
  matcher->_textViews.clear();
  Match(UITextSizeMatcher::FontSizeMatchMode::Average);
  EXPECT_FALSE(matcher->isRefreshing());
}

// A label whose text renders 200 wide (ten characters at size 40), laid out about its centre.
class HorizontalScaleTest : public Testing::UiComponentFixture {
 protected:
  HorizontalScaleTest() : canvas(MakeCanvas()), object(MakeUi("label", canvas.get())) {
    text = object->AddComponent<UITextView>();
    text->SetEnableWordWrapping(false);
    text->SetFontSize(40);
    text->SetText("ABCDEFGHIJ");
    scaler = object->AddComponent<UITextViewAutoHorizontalScaleText>();
    scaler->textView = text.get();
  }
  // The drawn x of the first character's bottom-left and the last one's bottom-right corner.
  std::pair<float, float> DrawnEnds() const {
    // The ends come from the mesh and not from the character data, because they have to show the
    // scaling done to the vertices.
    const auto& v = text->mesh().vertices;
    return {v.front().position.x, v.back().position.x};
  }
  std::shared_ptr<Engine::GameObject> canvas, object;
  std::shared_ptr<UITextView> text;
  std::shared_ptr<UITextViewAutoHorizontalScaleText> scaler;
};

TEST_F(HorizontalScaleTest, ScalesAboutThePivotOfItsAlignment) {
  using A = Engine::TextAlignmentOptions;
  struct Case {
    A alignment;
    float box, maximum, scale;
    float left, right;  // drawn ends relative to the unscaled ones' centre
  } cases[] = {
      {.alignment = A::Left, .box = 180, .maximum = 1, .scale = 0.9f, .left = -100, .right = 80},
      {.alignment = A::Right, .box = 180, .maximum = 1, .scale = 0.9f, .left = -80, .right = 100},
      {.alignment = A::TopLeft, .box = 180, .maximum = 1, .scale = 0.9f, .left = -90, .right = 90},
      {.alignment = A::Center, .box = 100, .maximum = 1, .scale = 0.8f, .left = -80, .right = 80},
      {.alignment = A::Center, .box = 250, .maximum = 1.2f, .scale = 1.2f, .left = -120, .right = 120},
      {.alignment = A::Center, .box = 250, .maximum = 1, .scale = 1, .left = -100, .right = 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    SCOPED_TRACE(c.box);
    text->SetAlignment(c.alignment);
    RT(*object).SetSizeDelta({c.box, 60});
    scaler->SetMaximumScale(c.maximum);
    // Lays the text out afresh, so the scaling of the previous case is not carried into this one.
    text->ForceMeshUpdate();
    // Read before Configure, so that the centre is the one of the unscaled layout.
    const auto bounds = text->textBounds();
    // The expected scales assume this width, so the test stops if it differs.
    ASSERT_FLOAT_EQ(text->renderedWidth(), 200);
    scaler->Configure();
    EXPECT_FLOAT_EQ(scaler->scale(), c.scale);
    const auto [left, right] = DrawnEnds();
    EXPECT_NEAR(left - bounds.center.x, c.left, 1e-3);
    EXPECT_NEAR(right - bounds.center.x, c.right, 1e-3);
  }
}

TEST_F(HorizontalScaleTest, EveryRealTextChangeIsMeasuredAgain) {
  RT(*object).SetSizeDelta({170, 60});
  text->SetAlignment(Engine::TextAlignmentOptions::Center);
  engine.RunFrames(1);
  // 170 / 200 = 0.85.
  EXPECT_FLOAT_EQ(scaler->scale(), 0.85f);
  text->SetText("JIHGFEDCBA");  // as wide: scaled the same
  engine.RunFrames(1);
  // A width of 170 shows that the scale is applied once to the new layout. Applied on top of the
  // old one it would give 144.5.
  EXPECT_NEAR(DrawnEnds().second - DrawnEnds().first, 170, 1e-3);
  text->SetText("ABC");
  engine.RunFrames(1);
  // Three characters are 60 wide and 170 / 60 is well above 1, but the scale stops at 1, as no
  // larger maximum was set.
  EXPECT_FLOAT_EQ(scaler->scale(), 1);
  EXPECT_NEAR(DrawnEnds().second - DrawnEnds().first, 60, 1e-3) << "a text that fits is left as laid out";
}

}  // namespace
}  // namespace Orvex::UI
