// The replay field on a 1000-wide playing area: yard lines to positions, the lines and indicators,
// the landing zones, and the ball's animation per kind of play stepped by hand on a drive's timeline.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/match/presentation/MatchExperienceFieldView.h"

namespace VNT::Match {
namespace {

// Builds the replay field from bare objects, 1000 units wide so that a yard is 10 units, and
// checks where it puts lines, indicators and the ball. Ui makes each object, and the fixture wires
// them into the view before waking it. For the ball, PlayOf describes a play, Timeline lets the
// view build its animation on a manually updated sequence, and StepTo advances that sequence to a
// chosen moment. The landing zones' fades run on engine frames instead, so their checks have to
// advance both clocks.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent, float width = 0, float height = 0) {
  auto object = Engine::GameObject::Create(name, parent);
  auto& rect = Engine::RectTransform::GetOrAdd(*object);
  rect.SetSizeDelta({width, height});
  return object;
}

class MatchExperienceFieldTest : public ::testing::Test {
 protected:
  MatchExperienceFieldTest() {
    root = Ui("Field", nullptr, 1000, 300);
    // The root stays inactive while the view's references are filled in; activating it at the end
    // of the constructor wakes a view that is fully wired.
    root->SetActive(false);
    field = root->AddComponent<MatchExperienceFieldView>().get();
    // The view keeps raw pointers while the shared pointer returned by Ui is dropped at once, so
    // each part depends on its parent object to stay alive.
    field->_fieldContainer = &Engine::RectTransform::GetOrAdd(*Ui("Playing area", root.get(), 1000, 300));
    auto line = Ui("Line of scrimmage", root.get(), 4, 300);
    field->_lineOfScrimmageContainer = Engine::RectTransform::Of(line.get());
    field->_lineOfScrimmage = {Ui("Line", line.get())->AddComponent<Engine::Graphic>().get(),
                               Ui("Line top", line.get())->AddComponent<Engine::Graphic>().get()};
    field->_lineOfScrimmageShadow = Ui("Shadow", line.get())->AddComponent<Engine::Graphic>().get();
    auto yardLine = Ui("First down", root.get(), 4, 300);
    field->_yardLineContainer = Engine::RectTransform::Of(yardLine.get());
    field->_yardLine = {Ui("Line", yardLine.get())->AddComponent<Engine::Graphic>().get()};
    field->_yardLineShadow = Ui("Shadow", yardLine.get())->AddComponent<Engine::Graphic>().get();
    field->_awayIndicatorView = Indicator("Away indicator");
    field->_homeIndicatorView = Indicator("Home indicator");
    field->_awayLandingZoneView = LandingZone("Away landing zone");
    field->_homeLandingZoneView = LandingZone("Home landing zone");
    auto carrier = Ui("Ball carrier", root.get(), 20, 20);
    field->_dukeContainer = Engine::RectTransform::Of(carrier.get());
    field->_dukeContainerCanvasGroup = carrier->AddComponent<Engine::CanvasGroup>().get();
    field->_duke = Engine::RectTransform::Of(Ui("Ball", carrier.get(), 20, 12).get());
    // Green at 0.5 lets a check tell this colour from the ordinary line colour, whose green is 1.
    field->_fourthDownYardLineColor = Engine::Color(1, 0.5f, 0, 1);
    root->SetActive(true);
  }
  ~MatchExperienceFieldTest() override { Engine::DestroyImmediate(root.get()); }

  MatchExperiencePossessionIndicatorView* Indicator(const char* name) {
    auto object = Ui(name, root.get(), 40, 40);
    auto* indicator = object->AddComponent<MatchExperiencePossessionIndicatorView>().get();
    indicator->_canvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
    return indicator;
  }
  // Starts transparent with a fade of 0.2 seconds, short enough to finish within the 30 frames of
  // 1/60 second that the kickoff check runs.
  MatchExperienceLandingZoneView* LandingZone(const char* name) {
    auto object = Ui(name, root.get(), 100, 300);
    auto* zone = object->AddComponent<MatchExperienceLandingZoneView>().get();
    zone->_canvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
    zone->_canvasGroup->SetAlpha(0);
    zone->_toggleTweenDuration = 0.2f;
    return zone;
  }
  // Fills the view model directly, without the mapper, so the span and its difference have to be
  // kept in agreement here.
  static MatchPlayViewModel PlayOf(StrategyType strategy, std::int32_t from, std::int32_t to, bool away,
                                   EventType event = EventType::Tackle) {
    MatchPlayViewModel play;
    play.playStrategyType = strategy;
    play.eventType = event;
    play.yardSpan = {from, to};
    play.yardSpanDifference = std::abs(to - from);
    play.isAwayPlay = away;
    return play;
  }
  // The play's ball animation at 0 on a manual timeline of length `duration`.
  Engine::Sequence Timeline(const MatchPlayViewModel& play, float duration) {
    // The manual update type keeps engine frames from advancing the sequence; it moves just when
    // StepTo calls it.
    Engine::Sequence timeline = Engine::Tweening::Sequence();
    timeline.SetUpdate(Engine::UpdateType::Manual);
    field->AnimateDuke(play, timeline, 0, duration);
    return timeline;
  }
  // Steps the timeline from where it is to `at` in small frames.
  void StepTo(Engine::Sequence& timeline, float& clock, float at) {
    // The last step is cut short to land on `at`, and the small tolerance ends the loop when
    // rounding leaves a sliver of time. An `at` behind the clock does nothing, so each new
    // timeline needs a clock starting from 0.
    while (clock + 1e-6f < at) {
      const float step = std::min(1.0f / 120.0f, at - clock);
      timeline.ManualUpdate(step);
      clock += step;
    }
  }
  float CarrierX() const { return field->_dukeContainer->anchoredPosition().x; }
  float IndicatorX(MatchExperiencePossessionIndicatorView* indicator) const {
    return Engine::RectTransform::Of(indicator->GetGameObject())->anchoredPosition().x;
  }

  // Declared before root, so it is destroyed after it and the engine outlives the objects.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  MatchExperienceFieldView* field = nullptr;
};

TEST_F(MatchExperienceFieldTest, YardsMapToPositionsFromEachSidesOwnGoalLine) {
  struct Case {
    float yards;
    bool away;
    float x;
  };
  // Away yards count from the left edge and home yards from the right: yard 30 is 300 for away and
  // 1000 - 300 = 700 for home.
  const Case cases[] = {{0, true, 0}, {100, true, 1000}, {50, true, 500}, {30, true, 300},
                        {0, false, 1000}, {100, false, 0}, {50, false, 500}, {30, false, 700}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(field->GetFieldPositionBasedOnYards(c.yards, c.away), c.x) << c.yards << (c.away ? " away" : " home");
  // A gain of 40 yards gives 0.8, which is 40 out of 50; 80 yards would give 1.6 on that scale and
  // is held at 1.
  EXPECT_FLOAT_EQ(MatchExperienceFieldView::CalculateNormalizedYardsGained(30, 70), 0.8f);
  EXPECT_FLOAT_EQ(MatchExperienceFieldView::CalculateNormalizedYardsGained(10, 90), 1.0f);
}

TEST_F(MatchExperienceFieldTest, TheLineOfScrimmageCarriesThePossessingSidesIndicatorBehindIt) {
  field->SetLineOfScrimmage(30, false);
  EXPECT_FLOAT_EQ(field->_lineOfScrimmageContainer->anchoredPosition().x, 700);
  // Measured from the right edge the line at 700 is at -300, and the indicator sits 40 units
  // nearer its own goal line, at -260. The away side mirrors this with 300 - 40 = 260.
  EXPECT_FLOAT_EQ(IndicatorX(field->_homeIndicatorView), -260) << "placed from the right edge";
  field->SetLineOfScrimmage(30, true);
  EXPECT_FLOAT_EQ(field->_lineOfScrimmageContainer->anchoredPosition().x, 300);
  EXPECT_FLOAT_EQ(IndicatorX(field->_awayIndicatorView), 260);
  EXPECT_FLOAT_EQ(IndicatorX(field->_homeIndicatorView), -260) << "the other side's indicator stays";
  field->SetFirstDownLine(40, true);
  EXPECT_FLOAT_EQ(field->_yardLineContainer->anchoredPosition().x, 400);
}

TEST_F(MatchExperienceFieldTest, AHiddenLineHasEveryGraphicAndItsShadowTransparent) {
  EXPECT_FLOAT_EQ(field->_lineOfScrimmage[0]->color().a, 0) << "hidden from the start";
  EXPECT_FLOAT_EQ(field->_yardLineShadow->color().a, 0);
  field->SetLineOfScrimmageVisible(true);
  // The first argument chooses the fourth-down colour and the second the visibility. The calls
  // below switch one at a time: (false, true) brings back green 1, and (true, false) hides the
  // line even on fourth down.
  field->SetFirstDownLineVisible(true, true);
  EXPECT_FLOAT_EQ(field->_lineOfScrimmage[1]->color().a, 1);
  EXPECT_FLOAT_EQ(field->_yardLine[0]->color().g, 0.5f) << "fourth down";
  field->SetFirstDownLineVisible(false, true);
  EXPECT_FLOAT_EQ(field->_yardLine[0]->color().g, 1);
  field->SetLineOfScrimmageVisible(false);
  field->SetFirstDownLineVisible(true, false);
  for (auto* graphic : {field->_lineOfScrimmage[0], field->_lineOfScrimmage[1], field->_lineOfScrimmageShadow, field->_yardLine[0],
                        field->_yardLineShadow})
    EXPECT_FLOAT_EQ(graphic->color().a, 0);
}

TEST_F(MatchExperienceFieldTest, AHomePassRisesTiltsAndCarriesTheBallInWholeUnits) {
  const float D = 1.3f;
  auto timeline = Timeline(PlayOf(StrategyType::MediumPass, 30, 70, false), D);
  float clock = 0;
  StepTo(timeline, clock, 0.01f);
  EXPECT_FLOAT_EQ(CarrierX(), std::round(CarrierX()));
  StepTo(timeline, clock, D / 2);
  // Home yards 30 to 70 run from x 700 down to 300, so half way the ball is near 500 and at its
  // full height of 160. The tilt changes sign between there and the landing, from -36 to 36.
  EXPECT_NEAR(field->DukeHeight() - field->GroundLevel(), 160, 0.01);
  EXPECT_NEAR(field->dukeRotation(), -36, 0.01);
  const float mid = CarrierX();
  EXPECT_FLOAT_EQ(mid, std::round(mid));
  EXPECT_NEAR(mid, 500, 1);
  StepTo(timeline, clock, D);
  EXPECT_FLOAT_EQ(CarrierX(), 300);
  EXPECT_NEAR(field->DukeHeight(), field->GroundLevel(), 0.01);
  EXPECT_NEAR(field->dukeRotation(), 36, 0.01) << "tilted away on the way down";
}

TEST_F(MatchExperienceFieldTest, APuntSpinsBeyondAFullTurnThenRestsAtZero) {
  const float D = 1.0f;
  field->SetDukeRotation(true);  // the field set-up lays the ball down before the kick is built
  auto timeline = Timeline(PlayOf(StrategyType::Punt, 30, 70, true), D);
  float clock = 0;
  StepTo(timeline, clock, D / 2);
  // 6.4 turns are 6.4 * 360 = 2304 degrees. Half way from 90 that makes 90 + 1107 = 1197, so the
  // spin is even and starts from the angle the ball had when the animation was built.
  EXPECT_NEAR(field->dukeRotation(), 90 + (2304 - 90) / 2.0, 0.5) << "from lying (90) towards 6.4 turns";
  EXPECT_NEAR(field->DukeHeight() - field->GroundLevel(), 160, 0.01) << "lying, it rises by the throw height";
  StepTo(timeline, clock, D - 0.001f);
  // With 2214 degrees in one second, the last millisecond is worth about 2.2 degrees, which the
  // tolerance of 3 covers.
  EXPECT_NEAR(field->dukeRotation(), 2304, 3);
  StepTo(timeline, clock, D + 0.01f);
  EXPECT_FLOAT_EQ(field->dukeRotation(), 0);
  EXPECT_FLOAT_EQ(CarrierX(), 700);
}

TEST_F(MatchExperienceFieldTest, RunsBounceOncePerTenthOfTheirNormalizedGain) {
  struct Case {
    const char* name;
    std::int32_t to;
    int runs;
    float top;  // above the ground level
  };
  // The count of runs is the normalized gain in tenths, rounded up: 12 yards are 0.24 and make 3
  // runs, 4 yards are 0.08 and make 1. With three runs of 0.2 seconds the ball ends them at 10, 0
  // and 10 before it settles on the ground; the single run stays flat.
  const Case cases[] = {{"a run of 12", 42, 3, 10}, {"a run of 4", 34, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const float D = 0.6f;
    auto timeline = Timeline(PlayOf(StrategyType::Run, 30, c.to, true), D);
    float clock = 0;
    const float run = D / static_cast<float>(c.runs);
    for (int i = 0; i < c.runs; ++i) {
      StepTo(timeline, clock, run * static_cast<float>(i) + run / 2);
      EXPECT_NEAR(field->DukeHeight() - field->GroundLevel(), c.top / 2, 0.5) << "half way through run " << i;
      StepTo(timeline, clock, run * static_cast<float>(i + 1) - 0.001f);
      EXPECT_NEAR(field->DukeHeight() - field->GroundLevel(), i % 2 == 0 ? c.top : 0, 0.5) << "up and down in turn: end of run " << i;
    }
    StepTo(timeline, clock, D + 0.01f);
    EXPECT_NEAR(field->DukeHeight(), field->GroundLevel(), 0.01);
    EXPECT_FLOAT_EQ(CarrierX(), field->GetFieldPositionBasedOnYards(static_cast<float>(c.to), true));
    // Both cases move the same ball, so the old sequence is removed before the next one is built.
    timeline.Kill(false);
  }
}

TEST_F(MatchExperienceFieldTest, AFieldGoalFadesTheBallFromTheMomentItPassesTheGoalLine) {
  // The ball flies at double speed, covering its 55 yards in 0.89 seconds. The goal line is 40
  // yards away, so it is passed at 1.7875 * 40 / 110 = 0.65 seconds. The alpha is therefore still
  // 1 at 0.64, falling at 0.75 and 0 at 0.91.
  const float D = 55 * 0.0325f;  // from yard 60 through the posts at 115: 1.7875 s
  auto timeline = Timeline(PlayOf(StrategyType::FieldGoal, 60, 115, true, EventType::FieldGoalScored), D);
  float clock = 0;
  StepTo(timeline, clock, 0.64f);
  EXPECT_FLOAT_EQ(field->_dukeContainerCanvasGroup->alpha(), 1);
  StepTo(timeline, clock, 0.75f);
  EXPECT_LT(field->_dukeContainerCanvasGroup->alpha(), 1);
  StepTo(timeline, clock, 0.91f);
  EXPECT_FLOAT_EQ(field->_dukeContainerCanvasGroup->alpha(), 0);
  timeline.Kill(false);
  auto again = Timeline(PlayOf(StrategyType::FieldGoal, 60, 115, true, EventType::FieldGoalScored), D);
  // A fresh sequence starts at 0; with the clock left at 0.91 StepTo would not move it.
  clock = 0;
  StepTo(again, clock, 0.65f);
  EXPECT_NEAR(CarrierX(), 1000, 2) << "twice as fast: the goal line is passed 40 / 110 of the way";
}

TEST_F(MatchExperienceFieldTest, AnAwayKickoffFadesTheHomeLandingZoneInAndOut) {
  const float D = 1.0f;
  auto timeline = Timeline(PlayOf(StrategyType::Kickoff, 35, 95, true, EventType::BallDowned), D);
  float clock = 0;
  // A small step is enough to reach the start of the kick, which sets off the zone's own fade; the
  // 30 engine frames, half a second, then let it finish. The step past D does the same for fading
  // out. The kick ends at x 950, on the home side, so the away zone stays transparent.
  StepTo(timeline, clock, 0.01f);
  engine.RunFrames(30, 1.0f / 60);
  EXPECT_FLOAT_EQ(field->_homeLandingZoneView->_canvasGroup->alpha(), 1);
  EXPECT_FLOAT_EQ(field->_awayLandingZoneView->_canvasGroup->alpha(), 0);
  StepTo(timeline, clock, D + 0.01f);
  engine.RunFrames(30, 1.0f / 60);
  EXPECT_FLOAT_EQ(field->_homeLandingZoneView->_canvasGroup->alpha(), 0);
  EXPECT_FLOAT_EQ(field->_awayLandingZoneView->_canvasGroup->alpha(), 0);
}

}  // namespace
}  // namespace VNT::Match
