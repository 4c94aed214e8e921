// The five-stage focus bar, the focus statistic view and the training centre's overall view with
// its focus cone, on engine objects; tween time runs on the harness, the cone's five animations
// are recording controllers of set lengths. en-US.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/training/presentation/PlayerTrainingFocusViews.h"

namespace VNT::Training {
namespace {

using Strings = std::vector<std::string>;

// Guarantees a RectTransform before a UI component is added. For a child, callers drop the
// returned pointer once they have its component, so the parent has to keep it alive; a root object
// is held by nothing until the caller stores it.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Stage k covers scaled focus k..k+1 with sprites "fill-k" and "outline-k" and a highlight whose red
// is k / 10; stage 1 has no fill sprite.
std::shared_ptr<PlayerTrainingConeVisualDefinitionCollection> Cones() {
  auto collection = std::make_shared<PlayerTrainingConeVisualDefinitionCollection>();
  // Runs to 5 inclusive, giving six definitions. The last one covers 5..6, so a focus of 100,
  // which scales to exactly 5, still finds a stage of its own.
  for (int stage = 0; stage <= 5; ++stage) {
    auto cone = std::make_shared<PlayerTrainingConeVisualDefinition>();
    cone->displayRange = Engine::Vector2(static_cast<float>(stage), static_cast<float>(stage + 1));
    if (stage != 1) cone->fillImage = Engine::Sprite::Create({.name = "fill-" + std::to_string(stage)});
    cone->outlineImage = Engine::Sprite::Create({.name = "outline-" + std::to_string(stage)});
    cone->highlightColor = Engine::Color(stage / 10.0f, 0, 0, 1);
    collection->GetAll().push_back(cone);
  }
  return collection;
}

// Each generated sequence logs its name when it starts and then lasts `duration` seconds.
class RecordingSequenceController final : public Engine::IAnimationSequenceController {
 public:
  // The log is held by reference, so it must outlive the controller; the fixture's log does,
  // because the fixture's destructor drops the objects before its members go.
  RecordingSequenceController(Strings& log, std::string name, float duration) : _log(log), _name(std::move(name)), _duration(duration) {}
  Engine::Sequence GenerateSequence() override {
    auto sequence = Engine::Tweening::Sequence();
    // Captures the log's address and a copy of the name instead of `this`, so a sequence that is
    // still running does not need its controller, only the log.
    sequence.AppendCallback([log = &_log, name = _name] { log->push_back(name); });
    sequence.AppendInterval(_duration);
    // Returned paused, so the start callback logs nothing until the cone plays the sequence or
    // embeds it in its own. The tests rely on this to show that nothing starts before the delay.
    sequence.Pause();
    return sequence;
  }
  // From here on the overrides do nothing. A cone is recorded only through the sequences it
  // generates; one that called Play directly would leave no trace in the log.
  void Play(Engine::TweenCallback = {}) override {}
  void PlayForward(bool = true, Engine::TweenCallback = {}) override {}
  void PlayBackwards(bool = true, Engine::TweenCallback = {}) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override {}
  void Kill(bool = false) override {}
  bool IsPlaying() const override { return false; }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return {}; }

 private:
  Strings& _log;
  std::string _name;
  float _duration;
};

class FocusViewTest : public ::testing::Test {
 protected:
  FocusViewTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    // Added once the tables are loaded, because the entry goes into the existing "Generic" table.
    // The pattern puts a plus sign before the number, so a bonus of 0.61 reads "+0.61".
    Engine::LocalizationSettings::StringDatabase().GetTable("Generic")->AddEntry("Test_FocusBonus", "+{0}");
  }
  ~FocusViewTest() override {
    // Must come first and cannot be left to member destruction: `log` is declared after `objects`
    // and would be destroyed before it, leaving the cone's controllers with a dangling reference.
    objects.clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // Each call builds a separate bar whose root is kept in `objects`; the bar's fields point at
  // images owned by the child objects. Without text `_focusTextView` stays unset, and the bar has
  // to draw all the same.
  std::shared_ptr<PlayerTrainingStagedProgressBarView> Bar(bool withText) {
    auto object = Ui("Bar");
    objects.push_back(object);
    auto bar = object->AddComponent<PlayerTrainingStagedProgressBarView>();
    bar->playerTrainingConeVisualDefinitionCollection = cones;
    bar->_fillImage = Ui("Fill", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
    bar->_outlineImage = Ui("Outline", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
    // Two highlights, so that a bar tinting only the first would be caught; this is why a drawn
    // line ends with the same red twice.
    for (const char* name : {"Glow", "Rim"}) bar->_highlights.emplace_back(Ui(name, object.get())->AddComponent<Orvex::UI::UIImageView>().get());
    if (withText) bar->_focusTextView = Ui("Text", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    return bar;
  }
  // "<text> <fill sprite or off> <outline> <fill amount> <highlight reds>".
  static std::string Drawn(const PlayerTrainingStagedProgressBarView& bar) {
    // A disabled fill image and one without a sprite both read "off". The outline's sprite is read
    // without a check, so call this only after the bar has been given a focus.
    auto* fill = bar._fillImage.get();
    std::string out = bar._focusTextView.get() ? bar._focusTextView.get()->text() : std::string("-");
    out += " " + (fill->Enabled() && fill->sprite() ? fill->sprite()->name() : std::string("off"));
    out += " " + bar._outlineImage.get()->sprite()->name();
    out += " " + Engine::Format("{0}", {fill->fillAmount()});
    for (const auto& highlight : bar._highlights) out += " " + Engine::Format("{0}", {highlight.get()->color().r});
    return out;
  }

  // The overall view over a cone whose animations log "rise", "appear", "shake", "vanish", "sink".
  std::shared_ptr<PlayerTrainingCenterOverallView> Overall() {
    auto object = Ui("Overall");
    objects.push_back(object);
    // Inactive while the parts are being attached, and activated at the end once each reference is
    // set, so that activation finds a complete view.
    object->SetActive(false);
    auto coneObject = Ui("Cone", object.get());
    cone = coneObject->AddComponent<PlayerTrainingCenterFocusConeAnimationView>();
    // The lengths differ from the one-second count of the focus, so the moment the cone sinks
    // cannot come from a rise, appear or shake that happens to last as long.
    cone->_scaleUpAnimation = std::make_shared<RecordingSequenceController>(log, "rise", 0.5f);
    cone->_effectAppearAnimation = std::make_shared<RecordingSequenceController>(log, "appear", 0.3f);
    cone->_effectShakeAnimation = std::make_shared<RecordingSequenceController>(log, "shake", 0.2f);
    cone->_effectDisappearAnimation = std::make_shared<RecordingSequenceController>(log, "vanish", 0.3f);
    cone->_scaleDownAnimation = std::make_shared<RecordingSequenceController>(log, "sink", 0.5f);
    auto view = object->AddComponent<PlayerTrainingCenterOverallView>();
    view->playerTrainingCenterFocusConeAnimationView = cone.get();
    auto statObject = Ui("Focus", object.get());
    auto stat = statObject->AddComponent<PlayerTrainingFocusStatView>();
    // This bar gets neither a text view nor highlights; the tests read its fill amount through
    // `focusBar`.
    focusBar = Ui("Bar", statObject.get())->AddComponent<PlayerTrainingStagedProgressBarView>();
    focusBar->playerTrainingConeVisualDefinitionCollection = cones;
    focusBar->_fillImage = Ui("Fill", statObject.get())->AddComponent<Orvex::UI::UIImageView>().get();
    focusBar->_outlineImage = Ui("Outline", statObject.get())->AddComponent<Orvex::UI::UIImageView>().get();
    stat->_progressBar = focusBar.get();
    view->_overallRosterFocusView = stat.get();
    view->_overallFocusBonusTextView = Ui("Bonus", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    view->_overallFocusBonusTextLocalizedString = Engine::LocalizedString("Generic", "Test_FocusBonus");
    object->SetActive(true);
    return view;
  }
  static std::string Bonus(const PlayerTrainingCenterOverallView& view) { return view._overallFocusBonusTextView.get()->text(); }

  // Declared first and therefore destroyed last, so the engine is still there when the culture,
  // the objects and the views below are released.
  Engine::Testing::EngineHarness engine;
  // Pins the decimal point: the expected strings such as "+2.5" would not match under a culture
  // that writes a comma.
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<PlayerTrainingConeVisualDefinitionCollection> cones = Cones();
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  Strings log;
  std::shared_ptr<PlayerTrainingCenterFocusConeAnimationView> cone;
  std::shared_ptr<PlayerTrainingStagedProgressBarView> focusBar;
};

// ---- Staged bar and statistic view ------------------------------------------------------------------

TEST_F(FocusViewTest, TheStagedBarDrawsTheStageOfTheScaledFocusAndFillsByTheFractionReached) {
  struct Case {
    float focus;
    bool withText;
    const char* drawn;
  };
  // The scaled focus is focus / 20: 65 gives 3.25, so stage 3 with a fill of 0.25. 120 is held at
  // 5, and at 5 the fill is 1, not the fraction 0. 99.9 gives 4.995 and must stay in stage 4
  // instead of rounding up to 5.
  for (const Case& c : {Case{65, true, "3 fill-3 outline-3 0.25 0.3 0.3"}, Case{83, true, "4 fill-4 outline-4 0.15 0.4 0.4"},
                        Case{120, true, "5 fill-5 outline-5 1 0.5 0.5"}, Case{100, true, "5 fill-5 outline-5 1 0.5 0.5"},
                        Case{99.9f, true, "4 fill-4 outline-4 0.99 0.4 0.4"}, Case{0, true, "0 fill-0 outline-0 0 0 0"},
                        Case{30, true, "1 off outline-1 0.5 0.1 0.1"},  // a stage without fill sprite
                        Case{47, false, "- fill-2 outline-2 0.35 0.2 0.2"}}) {
    // A new bar for each case, so a sprite or colour left from an earlier stage cannot make a
    // later case pass.
    auto bar = Bar(c.withText);
    bar->SetFocus(c.focus);
    EXPECT_EQ(Drawn(*bar), c.drawn) << c.focus;
  }
}

TEST_F(FocusViewTest, TheFocusGainTweenRedrawsTheBarAsItRuns) {
  auto bar = Bar(true);
  bar->SetFocus(40);
  auto tween = bar->GenerateFocusGainTween(40, 80, 1.0f);
  // Time passes before Play to show that generating the tween does not start it: the text still
  // reads "2", which is 40 / 20.
  engine.Advance(0.3);
  EXPECT_EQ(bar->_focusTextView.get()->text(), "2") << "the caller plays it";
  tween.Play();
  // Runs past the one-second length, so the tween has ended on its target: 80 / 20 is exactly 4,
  // the start of stage 4 with an empty fill.
  engine.Advance(1.1);
  EXPECT_EQ(Drawn(*bar), "4 fill-4 outline-4 0 0.4 0.4");
}

TEST_F(FocusViewTest, TheStatViewDrawsThePlayersAverageFocusAndNoneAsZero) {
  auto object = Ui("Stat");
  objects.push_back(object);
  auto stat = object->AddComponent<PlayerTrainingFocusStatView>();
  auto bar = Bar(true);
  stat->_progressBar = bar.get();
  UI::UserPlayerViewModels players;
  // The average is (40 + 60 + 80) / 3 = 60, scaled to 3, so stage 3 is drawn with a fill of 0.
  for (int focus : {40, 60, 80}) {
    players.push_back(std::make_shared<Players::UserPlayerViewModel>());
    players.back()->focus = focus;
  }
  stat->Configure(players);
  EXPECT_EQ(Drawn(*bar), "3 fill-3 outline-3 0 0.3 0.3") << "focus 60";
  // Configured again with an empty list after a filled one: the bar must go back to stage 0 rather
  // than keep the old drawing or divide by a count of zero.
  stat->Configure(UI::UserPlayerViewModels{});
  EXPECT_EQ(Drawn(*bar), "0 fill-0 outline-0 0 0 0");
}

// ---- Overall view and cone ----------------------------------------------------------------------

TEST_F(FocusViewTest, TheBonusIsTheScaledFocusTruncatedWithAFloorOfOneHundredth) {
  auto view = Overall();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float focus;
    const char* bonus;
  };
  // The bonus is focus / 20 cut, not rounded, to two decimals: 12.34 gives 0.617 and shows 0.61,
  // 99.99 gives 4.9995 and shows 4.99. Values outside the range are held at 0 and 5, and NaN
  // counts as 0.
  for (const Case& c : {Case{0, "+0"}, Case{0.3f, "+0.01"}, Case{12.34f, "+0.61"}, Case{61.3f, "+3.06"}, Case{99.99f, "+4.99"},
                        Case{250, "+5"}, Case{-12, "+0"}, Case{nan, "+0"}}) {
    // Without a second argument the change is not animated, which is why the text can be checked
    // without advancing time.
    view->SetRosterFocus(c.focus);
    EXPECT_EQ(Bonus(*view), c.bonus) << c.focus;
  }
  view->SetRosterFocus(nan, false);
  // NaN is equal to nothing, itself included, so this also fails if the view stored the NaN and
  // only displayed it as 0.
  EXPECT_EQ(view->currentTotalRosterFocus(), 0.0f) << "NaN shows as 0";
  EXPECT_EQ(focusBar->_fillImage.get()->fillAmount(), 0.0f);
}

TEST_F(FocusViewTest, AnAnimatedFocusChangePlaysTheConeAndAChangeBackShowsAtOnce) {
  auto view = Overall();
  view->SetRosterFocus(50, false);
  EXPECT_EQ(Bonus(*view), "+2.5") << "the first value always shows";
  view->SetRosterFocus(50, true);
  EXPECT_FALSE(cone->isAnimating()) << "the target again does nothing";

  // An animated change moves the target at once, while the current value stays at 50; the two
  // differ for as long as the cone has something to play.
  view->SetRosterFocus(62, true);
  EXPECT_TRUE(cone->isAnimating());
  EXPECT_EQ(view->currentTotalRosterFocus(), 50.0f);
  EXPECT_EQ(view->targetTotalRosterFocus(), 62.0f);
  // The start delay ends between 6.2 and 6.3 seconds. The two advances bracket it, so a changed
  // delay breaks one of the next two log checks.
  engine.Advance(6.2);
  EXPECT_TRUE(log.empty()) << "nothing before the start delay";
  EXPECT_EQ(Bonus(*view), "+2.5");
  engine.Advance(0.1);
  EXPECT_EQ(log, (Strings{"rise", "appear", "shake"}));
  engine.Advance(0.5);
  EXPECT_GT(cone->currentFocus(), 50.0f);
  EXPECT_LT(cone->currentFocus(), 62.0f) << "counting over a second";
  // 1.2 seconds after the first bracket, so the one-second count is over. Only now does the bonus
  // move, from 50 / 20 = 2.5 to 62 / 20 = 3.1.
  engine.Advance(0.6);
  EXPECT_EQ(log, (Strings{"rise", "appear", "shake", "sink", "vanish"}));
  EXPECT_FALSE(cone->isAnimating());
  EXPECT_EQ(Bonus(*view), "+3.1") << "the target on disappearance";
  EXPECT_EQ(view->currentTotalRosterFocus(), 50.0f) << "the value last shown without animation";

  view->SetRosterFocus(70, true);
  engine.Advance(1.0);
  // 50 is still the current value, since the animated change to 62 did not replace it. Asking for
  // it while 70 waits in its start delay empties the queue and skips the animation.
  view->SetRosterFocus(50, true);
  EXPECT_EQ(cone->queuedIncreases(), 0u) << "stopped";
  EXPECT_EQ(Bonus(*view), "+2.5") << "shown at once";
  EXPECT_EQ(view->targetTotalRosterFocus(), 50.0f);
  log.clear();
  // Longer than the start delay and the count together, so a change to 70 that was still pending
  // would have logged its appearance and shake by now.
  engine.Advance(8.0);
  // The dropped change never plays; the cone's own rise is left as it was.
  EXPECT_EQ(log, (Strings{"rise"}));
}

TEST_F(FocusViewTest, TwoQuickChangesQueueAndTheConeSinksAfterTheSecondWhichCountsFromTheShownValue) {
  auto view = Overall();
  view->SetRosterFocus(50, false);
  view->SetRosterFocus(62, true);
  engine.Advance(0.5);
  // Half a second after the first change, so its own delay ends half a second later, in the middle
  // of the first count. Both are still waiting, hence two in the queue.
  view->SetRosterFocus(70, true);
  EXPECT_EQ(cone->queuedIncreases(), 2u);
  engine.Advance(6.2);  // the first change has counted half a second
  const float shown = cone->currentFocus();
  EXPECT_GT(shown, 50.0f);
  EXPECT_LT(shown, 62.0f);
  engine.Advance(0.1);  // the second starts from there
  EXPECT_GE(cone->currentFocus(), shown);
  EXPECT_LT(cone->currentFocus(), 62.0f) << "no jump to the first target";
  // Now 7.3 seconds after the first change, when its count would be over. The cone must not sink
  // yet, because the second count runs until about 7.8.
  engine.Advance(0.5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "sink"), 0) << "the second change still plays";
  EXPECT_EQ(std::count(log.begin(), log.end(), "rise"), 1) << "the cone rose once";
  engine.Advance(0.6);
  EXPECT_EQ(std::count(log.begin(), log.end(), "sink"), 1);
  // The last target wins: 70 / 20 = 3.5.
  EXPECT_EQ(Bonus(*view), "+3.5");
  EXPECT_FALSE(cone->isAnimating());
}

}  // namespace
}  // namespace VNT::Training
