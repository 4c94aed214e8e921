/*
 * Plays a single toast through entry, wait, exit, drag, tap and highlight, and checks positions,
 * transparency and the order of its events. The fixture copies the view from a template and lets
 * each callback append a line to a log. Enter() chains the exit to the entry's completion, so the
 * log tells the two ways out apart: "exit done" comes from that chain, "out complete" from an exit
 * the view started itself. Steps of 1/64 s let the tests stop exactly on a boundary or one frame
 * before it. Tests that play several rounds reuse the view, so each round has to leave it in a
 * state from which Enter() can start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "startup/tests/OverlayTestSupport.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/StringTable.h"
#include "engine/ui/PointerEventData.h"
#include "engine/content/Texture2D.h"

namespace VNT::Startup {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;

// One live toast view, copied from the template as the listener does, placed in the container.
class ToastViewTest : public ToastFixture {
 protected:
  ToastViewTest() {
    auto object = Engine::Instantiate(*toastTemplate->object, container.get());
    object->SetActive(true);
    view = object->GetComponent<ToastView>();
    view->rectTransform().SetAnchoredPosition({400, 0});  // where it waits, right of the screen
    view->onToastWillAppear.Add([this] { log.push_back("will appear"); });
    view->onToastDidAppear.Add([this] { log.push_back("did appear"); });
    view->AnimateOutComplete.Add([this](ToastView*, const std::string& id) { log.push_back("out complete " + id); });
    // AnimateOutComplete reports this id, which is where the "toast" in "out complete toast" comes
    // from.
    view->messageId = "toast";
  }
  // Starts the entry the way the listener does: its completion starts the exit.
  void Enter() {
    // The completion runs when the wait is over or a tap cuts it short. The exit it starts carries
    // its own callback, so "exit done" can appear only after "complete".
    view->AnimateIn(0, [this] {
      log.push_back("complete");
      view->AnimateOut([this] { log.push_back("exit done"); });
    });
  }
  float X() const { return view->rectTransform().anchoredPosition().x; }
  float Alpha() const { return view->_canvasGroup->alpha(); }
  // The first step is given to OnBeginDrag, which judges the direction, and again to OnDrag, which
  // moves the toast. Drag({{320, 1}}) therefore moves it by 320, not 640.
  void Drag(std::vector<Engine::Vector2> steps) {
    Engine::PointerEventData data;
    data.delta = steps.front();
    view->OnBeginDrag(data);
    for (auto step : steps) {
      data.delta = step;
      view->OnDrag(data);
    }
    view->OnEndDrag(data);
  }

  std::shared_ptr<ToastView> view;
  Lines log;
};

TEST_F(ToastViewTest, AWokenCopyOwnsItsPartsAndStartsEmpty) {
  EXPECT_EQ(view->_title->GetGameObject()->Parent(), view->GetGameObject()) << "parts point at the copy";
  EXPECT_FALSE(view->_iconContainer->GetGameObject()->ActiveSelf());
  // 64 bytes are 4 × 4 pixels of 4 bytes each.
  view->SetRawTitle("Saved").SetRawText("Your line-up").SetRawIcon(std::make_shared<Engine::Texture2D>(4, 4, std::vector<std::uint8_t>(64)));
  EXPECT_TRUE(view->_iconContainer->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view->_icon->color(), Engine::Color(0, 0, 0, 0)) << "the sprite icon is hidden by transparency";
  // Reuse must bring back the state of a fresh copy, or the next message would show this one's
  // texts and icon.
  view->PrepareForReuse();
  EXPECT_EQ(view->_title->text(), "");
  EXPECT_EQ(view->_text->text(), "");
  EXPECT_FALSE(view->_iconContainer->GetGameObject()->ActiveSelf());

  // Localization is global state: it is reset before use to drop what others left, and again at
  // the end so nothing leaks out.
  Engine::LocalizationSettings::Reset();
  auto en = Engine::Locale::CreateLocale("en");
  Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
  // The locale is selected before SetText, because the text is looked up in the table of the
  // selected locale.
  Engine::LocalizationSettings::SetSelectedLocale(en);
  auto table = std::make_shared<Engine::StringTable>("Shop", "en");
  table->AddEntry("short", "You need {0} more");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);
  view->SetText(Engine::LocalizedString("Shop", "short"), {Engine::FormatArg(25)});
  EXPECT_EQ(view->_text->text(), "You need 25 more");
  Engine::LocalizationSettings::Reset();
}

// Frames of 1/64 s keep every time of the sequences exact.
constexpr double kStep = 1.0 / 64;
// Rounds to the nearest whole frame: 0.25 s is 16 frames, and 0.2 s is 12.8, so 13.
int Frames(double seconds) { return static_cast<int>(seconds / kStep + 0.5); }

TEST_F(ToastViewTest, EntryWaitAndExitFollowTheirTimings) {
  struct Case {
    float autoDismissAfter;
    // Measured from the start of the entry: 0.5 s of entry plus the wait. 3 gives 3.5, while 0 and
    // −1 both mean no wait and give 0.5.
    double exitStarts;
  } cases[] = {{3, 3.5}, {0, 0.5}, {-1, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.autoDismissAfter);
    // The cases share one view, so the log, transparency and position go back to where a new toast
    // waits.
    log.clear();
    view->_canvasGroup->SetAlpha(0);
    view->rectTransform().SetAnchoredPosition({400, 0});
    view->SetAutoDismissAfter(c.autoDismissAfter);
    Enter();
    // Checked before any frame has run: the height is set at once and only x is animated.
    EXPECT_EQ(view->rectTransform().anchoredPosition().y, -90) << "0 − height × pivot";
    engine.RunFrames(Frames(0.25), kStep);
    EXPECT_FLOAT_EQ(X(), 40) << "half way from 400 to −320, linear";
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    engine.RunFrames(Frames(0.25), kStep);
    EXPECT_FLOAT_EQ(X(), -320) << "fully in at 0.5 s: −(640 × 0.5)";
    EXPECT_FLOAT_EQ(Alpha(), 1);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "will appear");
    EXPECT_EQ(log[1], "did appear");
    if (c.exitStarts > 0.5) {
      // For a wait of 3 s this is 192 − 1 = 191 frames; the single frame after it must start the
      // exit.
      engine.RunFrames(Frames(c.exitStarts - 0.5) - 1, kStep);
      EXPECT_EQ(log.size(), 2u) << "still waiting one frame before the exit";
      engine.RunFrames(1, kStep);
    }
    EXPECT_EQ(log.back(), "complete") << "the exit starts at " << c.exitStarts << " s";
    // The exit also takes 0.5 s. The move uses all of it, the fade only the second half, so alpha
    // is still 1 at 0.25 s, 0.5 at 0.375 s and 0 at the end.
    engine.RunFrames(Frames(0.25), kStep);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "the fade starts 0.25 s into the exit";
    EXPECT_FLOAT_EQ(X(), 40);
    engine.RunFrames(Frames(0.125), kStep);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    engine.RunFrames(Frames(0.125), kStep);
    EXPECT_FLOAT_EQ(X(), 400) << "back where the entry began";
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(log.back(), "exit done");
  }
}

TEST_F(ToastViewTest, ASidewaysDragOfHalfTheWidthDismissesAndLessSlidesBack) {
  struct Case {
    float distance;
    // The toast is 640 wide, so 320 in either direction is just enough and 319 is just too little.
    bool dismissed;
  } cases[] = {{320, true}, {-320, true}, {319, false}, {-100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    log.clear();
    // A wait of 100 s keeps the automatic exit out of the test, so any exit seen comes from the
    // drag.
    view->SetAutoDismissAfter(100);
    Enter();
    engine.RunFrames(Frames(0.5), kStep);
    const Engine::Vector2 in = view->rectTransform().anchoredPosition();
    Drag({{c.distance, 1}});
    EXPECT_FLOAT_EQ(X(), in.x + c.distance) << "the toast follows the finger";
    if (c.dismissed) {
      engine.RunFrames(Frames(0.5), kStep);
      EXPECT_EQ(log.back(), "out complete toast") << "its own exit ends in AnimateOutComplete with the id";
      // The exit ends at the waiting place on the right, even after a drag to the left.
      EXPECT_FLOAT_EQ(X(), 400);
      EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), 0) << "the listener's completion never runs";
    } else {
      // The slide back takes 16 frames. After 15 the toast must still be on its way, which rules
      // out a jump or a shorter slide.
      engine.RunFrames(Frames(0.25) - 1, kStep);
      EXPECT_NE(X(), in.x);
      engine.RunFrames(1, kStep);
      EXPECT_FLOAT_EQ(X(), in.x) << "back in 0.25 s";
      EXPECT_EQ(log.size(), 2u);
    }
    // The next case calls Enter() on the same view, so whatever sequence this one left running is
    // ended first.
    view->_sequence.Kill();
  }
}

TEST_F(ToastViewTest, ADragThatStartsMostlyVerticallyNeverMovesTheToast) {
  view->SetAutoDismissAfter(100);
  Enter();
  engine.RunFrames(Frames(0.5), kStep);
  const Engine::Vector2 in = view->rectTransform().anchoredPosition();
  // The first step is 5 sideways against 20 vertically, which settles the whole drag. The 700 that
  // follow would be far beyond the 320 limit but are ignored.
  Drag({{5, 20}, {400, 0}, {300, 0}});
  EXPECT_EQ(view->rectTransform().anchoredPosition(), in);
  engine.RunFrames(Frames(1), kStep);
  EXPECT_EQ(view->rectTransform().anchoredPosition(), in);
  EXPECT_EQ(log.size(), 2u) << "no exit";
}

TEST_F(ToastViewTest, TwoTapsOrATapDuringADragOutStartOneExit) {
  view->SetAutoDismissAfter(100);
  Enter();
  engine.RunFrames(Frames(0.5), kStep);
  view->_button->onClick.Raise();
  // Keeps the handle of the running exit; a second exit would put another sequence in its place
  // and fail the comparison.
  const Engine::Sequence exit = view->GetSequence();
  view->_button->onClick.Raise();
  EXPECT_TRUE(view->GetSequence() == exit) << "the second tap starts no second exit";
  engine.RunFrames(Frames(1), kStep);
  // "exit done" is logged only by the callback given in Enter(), so the tap must have gone through
  // the entry's completion.
  EXPECT_EQ(std::count(log.begin(), log.end(), "exit done"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "out complete toast"), 0) << "the tap route ends in the listener's callback";

  log.clear();
  // The exit before it ended at 400 with alpha 0, so the entry can start again without a reset.
  Enter();
  engine.RunFrames(Frames(0.5), kStep);
  Drag({{400, 0}});
  // The drag has already started the view's own exit, so this tap must neither run the completion
  // nor start another exit.
  view->_button->onClick.Raise();
  engine.RunFrames(Frames(1), kStep);
  EXPECT_EQ(std::count(log.begin(), log.end(), "out complete toast"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "exit done"), 0) << "the drag's exit was the only one";
}

TEST_F(ToastViewTest, ASecondHighlightCompletesTheRunningPunchFirst) {
  view->PlayHighlightAnimation();
  engine.RunFrames(3, kStep);
  // The view overwrites its field at the next highlight, so a copy of the handle is needed to ask
  // about the first punch afterwards.
  const Engine::Tween first = view->_scaleUpAnimation;
  EXPECT_NE(view->rectTransform().localScale().x, 1.0f);
  EXPECT_EQ(view->rectTransform().localScale().z, 1.0f) << "no punch in depth";
  view->PlayHighlightAnimation();
  EXPECT_FALSE(first.IsActive()) << "completed and gone";
  // No frame has run since the second call, so the scale is still the one the second punch starts
  // from. Starting from a half-finished punch would make the toast drift in size with each repeat.
  EXPECT_EQ(view->rectTransform().localScale(), Engine::Vector3(1, 1, 1)) << "completed at its end: the scale it began at";
  EXPECT_FALSE(view->_scaleUpAnimation == first);
  engine.RunFrames(3, kStep);
  EXPECT_NE(view->rectTransform().localScale().x, 1.0f);
  // 3 + 13 frames are 0.25 s since the second highlight, enough for the punch to end at scale 1.
  engine.RunFrames(Frames(0.2), kStep);
  EXPECT_EQ(view->rectTransform().localScale(), Engine::Vector3(1, 1, 1));
}

}  // namespace
}  // namespace VNT::Startup
