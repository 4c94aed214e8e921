/*
 * Exercises a ticker that rewrites its text view's string as several copies of a base text and
 * scrolls them by moving mesh vertices, sending a character that leaves on the left back in on the
 * right. The fixture puts a text view and a ticker on one object; the tests call Play, step frames
 * of a fixed length and read positions from the pushed mesh. Play has to come first, because a
 * pause before it is ignored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/text/Culture.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/text/UITextViewInfiniteScrollText.h"

namespace Orvex::UI {
namespace {

// Box 250 with margins 10 + 10 and paddings 5 + 5; base text "ABC" 60 wide (advance 20); gap 20.
class InfiniteScrollTest : public Testing::UiComponentFixture {
 protected:
  // The object is parented to the canvas here, so canvas must stay declared before object: members
  // are initialised in declaration order.
  InfiniteScrollTest() : canvas(MakeCanvas()), object(MakeUi("ticker", canvas.get())) {
    RT(*object).SetSizeDelta({250, 60});
    text = object->AddComponent<UITextView>();
    text->SetEnableWordWrapping(false);
    text->SetFontSize(40);
    text->SetMargin({10, 0, 10, 0});
    text->SetText("ABC");
    ticker = object->AddComponent<UITextViewInfiniteScrollText>();
    ticker->textView = text.get();
    ticker->_textSpacing = 20;
    ticker->_leftEdgePadding = 5;
    ticker->_rightEdgePadding = 5;
    ticker->_scrollSpeed = 40;
    ticker->onPlay().Add([this] { ++plays; });
    // One frame of zero length lets the new components run before a test starts, without any
    // scroll time passing.
    engine.RunFrames(1, 0);
  }
  // The pushed x of character i's bottom-left corner.
  float PushedX(int i) const {
    const auto& c = text->textInfo().characterInfo.at(static_cast<size_t>(i));
    return text->textInfo().meshInfo[0].mesh.vertices.at(static_cast<size_t>(c.vertexIndex)).position.x;
  }
  std::shared_ptr<Engine::GameObject> canvas, object;
  std::shared_ptr<UITextView> text;
  std::shared_ptr<UITextViewInfiniteScrollText> ticker;
  int plays = 0;
};

TEST_F(InfiniteScrollTest, RepeatsTheBaseTextToFillTheBoxPlusABuffer) {
  ticker->Play();
  EXPECT_EQ(plays, 1);
  // One repeat is the text plus its gap: 60 + 20 = 80.
  EXPECT_FLOAT_EQ(ticker->repeatDistance(), 80);
  EXPECT_EQ(text->text(), "ABC<space=20>ABC<space=20>ABC<space=20>ABC<space=20>") << "ceil((220 + 80) / 80) = 4";
  EXPECT_FLOAT_EQ(text->renderedWidth(), 300);
  EXPECT_FLOAT_EQ(ticker->textWidth(), 320) << "four repeat distances: the wrap is seamless";
  EXPECT_FLOAT_EQ(ticker->leftBound(), -125 + 15);
  EXPECT_FLOAT_EQ(ticker->rightBound(), 125 - 15);
}

TEST_F(InfiniteScrollTest, TheGapIsWrittenAsAPlainNumberInEveryCulture) {
  Engine::ScopedCulture german(Engine::Culture("de-DE"));
  // German writes this number as 12,5, so formatting the tag with the current culture would put a
  // comma into it.
  ticker->_textSpacing = 12.5f;
  ticker->_minimumRepetitions = 1;
  ticker->Play();
  EXPECT_NE(text->text().find("ABC<space=12.5>ABC"), std::string::npos) << text->text();
}

TEST_F(InfiniteScrollTest, MovesEveryFrameAndWrapsACharacterAWholeTextWidthAway) {
  ticker->Play();
  const float start = PushedX(0);
  engine.RunFrames(1, 0.1);
  EXPECT_EQ(PushedX(0), start) << "the first frame after Play moves nothing";
  // Speed 40 over 0.1 s moves the text 4 units a frame, so the next three frames bring it to 8, 12
  // and 16.
  engine.RunFrames(1, 0.1);
  EXPECT_NEAR(PushedX(0), start - 4, 1e-3);
  // "A" starts at the left margin (x −115) and is 20 wide: once its right edge passes the left
  // bound (−110) it re-enters 320 to the right.
  engine.RunFrames(2, 0.1);
  EXPECT_NEAR(PushedX(0), start - 12, 1e-3) << "right edge at −107: still inside";
  engine.RunFrames(1, 0.1);
  EXPECT_NEAR(PushedX(0), start - 16 + 320, 1e-3);
  EXPECT_NEAR(PushedX(1), start + 20 - 16, 1e-3) << "its neighbour is still on this side";
  engine.RunFrames(16, 0.1);  // 80 units in all: one repeat distance
  EXPECT_NEAR(ticker->scrollOffset(), 0, 1e-3);
}

TEST_F(InfiniteScrollTest, StopShowsTheBaseTextOnceAndPauseNeedsAPlay) {
  // Nothing is playing yet, so this pause is dropped and does not hold back the later Play.
  ticker->TogglePause(true);
  EXPECT_FALSE(ticker->isPaused());
  ticker->Play();
  engine.RunFrames(3, 0.1);
  ticker->TogglePause(true);
  const float held = PushedX(0);
  engine.RunFrames(3, 0.1);
  EXPECT_EQ(PushedX(0), held);
  ticker->Stop();
  EXPECT_EQ(text->text(), "ABC");
  EXPECT_FALSE(ticker->isPlaying());
  EXPECT_FLOAT_EQ(PushedX(0), -115) << "at rest";
}

TEST_F(InfiniteScrollTest, DisablingDropsOnPlaySubscribers) {
  // The fixture's counter was subscribed before this, so plays stays 0 although playback itself
  // starts again.
  ticker->SetEnabled(false);
  ticker->SetEnabled(true);
  ticker->Play();
  EXPECT_EQ(plays, 0);
  EXPECT_TRUE(ticker->isPlaying());
}

TEST_F(InfiniteScrollTest, SetBaseTextPlaysWithAutoPlayAndOwnWritesAreNoChange) {
  ticker->_enableAutoPlay = true;
  ticker->SetBaseText("XY");
  EXPECT_EQ(plays, 1);
  // Searching backwards from position 0 can only match at the start, which makes this a prefix
  // test.
  EXPECT_EQ(text->text().rfind("XY<space=20>XY", 0), 0u);
  engine.RunFrames(5, 0.05);
  EXPECT_EQ(plays, 1) << "the repeated text it wrote is not a change";
}

}  // namespace
}  // namespace Orvex::UI
