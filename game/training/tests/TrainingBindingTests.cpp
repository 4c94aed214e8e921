// The training bindings on engine components, one table per view model: owned players (fitness,
// focus rating, efficiency), training types, sessions, slots, results and training-select entries.
// The server clock is fixed at N; the calculators are read from their data-file form. en-US.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/training/presentation/PlayerTrainingBindings.h"

namespace VNT::Training {
namespace {

using Orvex::Core::ConfigAssetRegistry;
using Orvex::Core::DependencyContainer;
using Players::UserPlayer;
using Players::UserPlayerViewModelPtr;
// Timestamps in these tests are written as a distance from this second, so the expected numbers do
// not depend on the day the tests run.
constexpr std::int64_t N = 1'700'000'000;

// The RectTransform goes on before the component under test is added, so a UI component finds one
// on its object from the start.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name) {
  auto object = Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}
SpritePtr Sprite(const std::string& name) { return Engine::Sprite::Create({.name = name}); }
// A cleared image reads as "none", so an expectation can tell it from an image that still has its
// sprite, and a failure prints names instead of pointers.
std::string NameOf(const SpritePtr& sprite) { return sprite ? sprite->name() : "none"; }

// Each call builds a new model with its own content, so a change to one player never shows in
// another. The defaults matter to the efficiency test: age 26 at 80 percent comes out at 0.6.
UserPlayerViewModelPtr Owned(std::int32_t focus, std::int32_t age = 26, UserPlayer::Location location = UserPlayer::Location::Roster) {
  auto model = std::make_shared<Players::UserPlayerViewModel>(location, true);
  model->focus = focus;
  model->content = std::make_shared<Players::PlayerViewModel>();
  model->content->age = age;
  return model;
}

// Stands in for the age-based calculator where a test needs an exact efficiency, such as 0.62,
// which no whole age gives at 80 percent. The value may be changed between two binds; the
// projected rating is not used by the bindings under test here and stays 0.
class FixedEfficiency final : public IPlayerTrainingEfficiencyCalculator {
 public:
  float value = 0;
  float Calculate(const Players::UserPlayerViewModel&) const override { return value; }
  std::int32_t CalculateProjectedIncreasedRating(std::int32_t) const override { return 0; }
};

// Holds what the bindings look up outside themselves: text tables, the settings in the dependency
// container, and both calculators. The members below are built before the constructor body runs,
// so the clock already stands at N and the culture is set when the assets are read.
class TrainingBindingTest : public ::testing::Test {
 protected:
  TrainingBindingTest() {
    Engine::Application::SetPlaying(true);
    // The localisation settings are reached through static calls and outlive one test. They are
    // reset here and again in the destructor, so the entries added below stay within one test.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    // The entries go into a table that has to be loaded first. "{0}" is the place a binding fills,
    // so the expected texts depend on these entries and not on the wording of the shipped tables.
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
    table->AddEntry("Test_Hours", "{0} h");
    table->AddEntry("Test_Finished", "{0} finished");
    table->AddEntry("Test_Speed", "Speed");
    table->AddEntry("Test_Great", "Great!");
    table->AddEntry("Test_Gain", "+{0} steps");
    table->AddEntry("Test_NoStep", "none yet");
    // Has to run before the two Create calls below, which ask for their asset by type name.
    RegisterTrainingAssetTypes();
    // With an offset of 0 the server time equals the device clock, which the clock member holds at
    // N.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    auto& container = DependencyContainer::Instance();
    // The container and the fixture share this one collection, so a value changed later through
    // Setting reaches calculators that already exist.
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    // At 864 seconds a point, a rest from 0 to 100 takes 100 × 864 = 86,400 seconds, one day.
    Setting("FitnessReplenishmentDuration", 864);
    Setting("PlayerFitnessThreshold", 70);
    Setting("PlayerTrainingAgeMultiplierPercentage", 80);
    // The data names settings instead of holding numbers; the values come from the collection
    // registered above when a calculation needs them. Create returns a general asset, so the cast
    // gives null if the name leads to another type.
    fitness = std::dynamic_pointer_cast<PlayerFitnessCalculator>(ConfigAssetRegistry::Create(
        "PlayerFitnessCalculator",
        Engine::AssetReader::Parse(R"({"_fitnessReplenishmentDuration":"FitnessReplenishmentDuration","_fitnessThreshold":"PlayerFitnessThreshold"})",
                                   "PlayerFitnessCalculator"),
        "PlayerFitnessCalculator"));
    efficiency = std::dynamic_pointer_cast<PlayerTrainingEfficiencyCalculator>(ConfigAssetRegistry::Create(
        "PlayerTrainingEfficiencyCalculator",
        Engine::AssetReader::Parse(R"({"_playerTrainingAgeMultiplierPercentage":"PlayerTrainingAgeMultiplierPercentage"})",
                                   "PlayerTrainingEfficiencyCalculator"),
        "PlayerTrainingEfficiencyCalculator"));
  }
  ~TrainingBindingTest() override {
    // The components go first, while the container and the texts they were bound with still exist.
    // The engine, clock and culture members are destroyed only after this body, so they outlast
    // the components as well.
    objects.clear();
    DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  // Changes the model in place when the name is already there, so a test can set the same name
  // again for each of its cases without adding a second entry.
  void Setting(const std::string& name, std::int64_t value) {
    auto model = settings->GetByIdentifier(name);
    if (!model) {
      model = std::make_shared<Orvex::Content::SettingViewModel>();
      model->name = name;
      settings->Add(name, model);
    }
    model->value = value;
  }
  // Gives each component a game object of its own and keeps that object in the fixture until the
  // destructor. A test may therefore drop the returned pointer and go on using the component.
  template <class T>
  std::shared_ptr<T> Component() {
    auto object = Ui("Component");
    objects.push_back(object);
    return object->AddComponent<T>();
  }
  // The two segments have to exist before a bind, because the bindings write into them by index:
  // the fitness bar uses 0 for the forecast and 1 for the fitness, the session bar uses 0 for the
  // time run.
  std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> Bar() {
    auto bar = Component<Orvex::View::Elements::UIStackedProgressBar>();
    bar->_data.resize(2);
    return bar;
  }
  // Red covers 0 to 49 and green 50 to 100, both ends included. The two colours of a range are
  // equal, so an expected colour does not depend on which of them a binding takes. The forecast is
  // blue, so it cannot be mistaken for either range.
  static std::shared_ptr<Orvex::View::Elements::PlayerTrainingStackedProgressBarColorRanges> Ranges() {
    auto ranges = std::make_shared<Orvex::View::Elements::PlayerTrainingStackedProgressBarColorRanges>();
    ranges->_ranges = {{Engine::Color(1, 0, 0, 1), Engine::Color(1, 0, 0, 1), 0, 49}, {Engine::Color(0, 1, 0, 1), Engine::Color(0, 1, 0, 1), 50, 100}};
    ranges->_forecastColor = Engine::Color(0, 0, 1, 1);
    return ranges;
  }

  // Declared first, so the engine is built before the other members and destroyed after them,
  // including the game objects at the end of the list.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(N, Engine::DateTimeKind::Utc)};
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<PlayerFitnessCalculator> fitness;
  std::shared_ptr<PlayerTrainingEfficiencyCalculator> efficiency;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

// ---- Owned players --------------------------------------------------------------------------------

TEST_F(TrainingBindingTest, FitnessShowsOnTheBarWithItsForecastAndAsSpriteAndText) {
  // The bar binding holds its calculator as an asset reference, while the text and sprite bindings
  // further down hold the object itself. The calculator is therefore registered under a key, and
  // the reference names the same key.
  Engine::AssetRegistry::Register<PlayerFitnessCalculator>("Test.FitnessCalculator", [this] { return fitness; });
  PlayerFitnessStackedProgressBarBinding binding;
  binding._fitnessCalculator = PlayerFitnessCalculatorAssetReference("Test.FitnessCalculator");
  binding._ranges = Ranges();
  auto bar = Bar();
  auto tired = Owned(50);
  tired->fitnessReplenishedTimestamp = N + 30 * 864;  // 30 points to rest: fitness 70
  binding.Bind(bar, tired);
  EXPECT_EQ(bar->_minValue, 0.0f);
  EXPECT_EQ(bar->_maxValue, 100.0f);
  // Segment 1 carries the fitness and segment 0 the forecast. Both stand at 70, so only the
  // colours checked here tell the two segments apart.
  EXPECT_EQ(bar->GetValue(1), 70.0f);
  EXPECT_EQ(bar->_data[1].color, Engine::Color(0, 1, 0, 1)) << "the range of 70";
  EXPECT_EQ(bar->GetValue(0), 70.0f) << "the forecast at the fitness";
  EXPECT_EQ(bar->_data[0].color, Engine::Color(0, 0, 1, 1));

  PlayerFitnessValueTextBinding text;
  text._calculator = fitness;
  auto view = Component<Orvex::UI::UITextView>();
  text.Bind(view, tired);
  EXPECT_EQ(view->text(), "70");

  PlayerFitnessValueSpriteBinding sprite;
  sprite._calculator = fitness;
  sprite._playerFitnessVisualDefinition = std::make_shared<PlayerFitnessVisualDefinition>();
  // Each band is written as sprite, maximum, minimum. A fitness of 70 is exactly the lower bound
  // of the second band, so a lookup that left the bound out would not find "fit" by its range.
  sprite._playerFitnessVisualDefinition->visuals = {{Sprite("tired"), 69, 0}, {Sprite("fit"), 100, 70}};
  auto image = Component<Orvex::UI::UIImageView>();
  sprite.Bind(image, tired);
  EXPECT_EQ(NameOf(image->sprite()), "fit");
}

TEST_F(TrainingBindingTest, TheFocusRatingFillsByTheStageFractionAndCountsWholeSteps) {
  PlayerFocusIncreasedRatingSpriteBinding fill;
  fill._colorRanges = Ranges();
  // The two differ only in the fallback. With no whole step reached, one writes the fallback text
  // and the other writes "0"; from the first step on they agree.
  PlayerFocusIncreasedRatingTextBinding withFallback, plain;
  withFallback._fallbackLocalizedStringText = Engine::LocalizedString("Generic", "Test_NoStep");
  struct Case {
    std::int32_t focus;
    float fill;
    const char* steps;
    const char* stepsWithoutFallback;
  };
  // Twenty points of focus make one step. Focus 47 is 2.35 steps: the text shows 2 and the image
  // fills by 0.35. Focus 20 is exactly 1, so the fill starts again at 0. Focus 100 is exactly 5,
  // where the fraction would also be 0, but the last step is drawn full. Focus 12 is 0.6 of a
  // step, so no whole step is counted.
  for (const Case& c : {Case{47, 0.35f, "2", "2"}, Case{100, 1.0f, "5", "5"}, Case{99, 0.95f, "4", "4"}, Case{12, 0.6f, "none yet", "0"},
                        Case{39, 0.95f, "1", "1"}, Case{61, 0.05f, "3", "3"}, Case{20, 0.0f, "1", "1"}}) {
    auto image = Component<Orvex::UI::UIImageView>();
    fill.Bind(image, Owned(c.focus));
    EXPECT_NEAR(image->fillAmount(), c.fill, 1e-5f) << c.focus;
    // The colour follows the focus itself and not the filled fraction: 12 fills 0.6 and is still
    // red, while 61 fills only 0.05 and is green.
    EXPECT_EQ(image->color(), c.focus < 50 ? Engine::Color(1, 0, 0, 1) : Engine::Color(0, 1, 0, 1)) << c.focus;
    auto text = Component<Orvex::UI::UITextView>();
    withFallback.Bind(text, Owned(c.focus));
    EXPECT_EQ(text->text(), c.steps) << c.focus;
    // Binds the same view a second time, so this text replaces the one just checked.
    plain.Bind(text, Owned(c.focus));
    EXPECT_EQ(text->text(), c.stepsWithoutFallback) << c.focus;
  }
}

TEST_F(TrainingBindingTest, EfficiencyPicksTheNarrowestEntryThatHoldsItWhateverTheDesignersOrder) {
  PlayerTrainingEfficiencySpriteBinding sprite;
  sprite._calculator = efficiency;
  // Each entry is an upper bound, itself included, with its sprite. The list is out of order on
  // purpose for the lookup: 0.6 fits under both 1.0 and 0.6, and taking the first entry that fits
  // would show "high" instead of "middle".
  sprite._definitions = {{1.0f, Sprite("high")}, {0.3f, Sprite("low")}, {0.6f, Sprite("middle")}};
  struct Case {
    std::int32_t age;
    std::int64_t percentage;
    UserPlayer::Location location;
    const char* shown;
  };
  // The efficiency is the percentage times 1 − (age − 18) / 32. Age 26 gives 0.8 × (1 − 8/32) =
  // 0.6, age 44 gives 0.8 × (1 − 26/32) = 0.15, and age 16 at 100 percent gains two years: 1 +
  // 2/32 = 1.0625.
  for (const Case& c : {Case{26, 80, UserPlayer::Location::Roster, "middle"},   // 0.6
                        Case{44, 80, UserPlayer::Location::Roster, "low"},      // 0.15
                        Case{16, 100, UserPlayer::Location::Roster, "none"},    // 1.0625: above every entry, cleared
                        Case{26, 80, UserPlayer::Location::Unknown, "before"}}) {  // left alone
    // The calculator was created before this change and still has to use it, so the setting must
    // be looked up at each calculation and not kept from creation.
    Setting("PlayerTrainingAgeMultiplierPercentage", c.percentage);
    auto image = Component<Orvex::UI::UIImageView>();
    // A starting sprite tells the two empty outcomes apart: a cleared image reads "none", an image
    // the binding did not touch still reads "before".
    image->SetSprite(Sprite("before"));
    sprite.Bind(image, Owned(40, c.age, c.location));
    EXPECT_EQ(NameOf(image->sprite()), c.shown) << "age " << c.age << " at " << c.percentage;
  }

  auto fixed = std::make_shared<FixedEfficiency>();
  PlayerTrainingEfficiencyTextBinding text;
  text._calculator = fixed;
  auto view = Component<Orvex::UI::UITextView>();
  // The text is rounded to one decimal. 0.85 in single precision lies slightly above the half, so
  // it becomes 0.9; 1.0625 becomes 1.1, with no upper limit applied.
  for (auto [value, shown] : {std::pair<float, const char*>{0.6f, "0.6"}, {0.85f, "0.9"}, {1.0625f, "1.1"}}) {
    fixed->value = value;
    text.Bind(view, Owned(40));
    EXPECT_EQ(view->text(), shown) << value;
  }
}

// The training centre's count binds a card on every step: a text is written only when what it shows
// changes (a write marks it for a new layout), and each change still shows.
TEST_F(TrainingBindingTest, AnOwnedPlayersTextIsWrittenOnlyWhenWhatItShowsChanges) {
  PlayerFitnessValueTextBinding fitnessText;
  fitnessText._calculator = fitness;
  PlayerFocusIncreasedRatingTextBinding focusText;
  auto fixed = std::make_shared<FixedEfficiency>();
  PlayerTrainingEfficiencyTextBinding efficiencyText;
  efficiencyText._calculator = fixed;
  using Step = std::function<void(Players::UserPlayerViewModel&)>;
  // Each of these three builds a step that changes one input. The number is captured by value
  // because the step runs after the builder has returned. The efficiency step ignores the player
  // and changes the shared stub, which the text binding holds too.
  auto resting = [](std::int64_t seconds) { return [seconds](Players::UserPlayerViewModel& p) { p.fitnessReplenishedTimestamp = N + seconds; }; };
  auto focus = [](std::int32_t value) { return [value](Players::UserPlayerViewModel& p) { p.focus = value; }; };
  auto efficiencyOf = [fixed](float value) { return [fixed, value](Players::UserPlayerViewModel&) { fixed->value = value; }; };
  struct Case {
    const char* name;
    P::TextBinding<UserPlayerViewModel>* binding;
    // The second step changes the input but not the text. With 30 × 864 − 100 = 25,820 seconds
    // left, the 30th point has been started and still counts, so the fitness stays 70; 10 × 864
    // seconds leave 10 points and show 90. Focus 47 and 50 are 2.35 and 2.5 steps, both shown as
    // 2, and 61 is 3.05.
    Step first, same, changed;
    const char* shown;
    const char* shownAfterChange;
  } cases[] = {
      {"fitness: 30 points to rest, then a little less", &fitnessText, resting(30 * 864), resting(30 * 864 - 100), resting(10 * 864), "70", "90"},
      {"focus steps: 47 and 50 are stage 2", &focusText, focus(47), focus(50), focus(61), "2", "3"},
      {"efficiency: 0.6 and 0.62 show alike", &efficiencyText, efficiencyOf(0.6f), efficiencyOf(0.62f), efficiencyOf(0.85f), "0.6", "0.9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = Component<Orvex::UI::UITextView>();
    int marks = 0;
    // Added before the first bind, so the first write is counted as well. Each case has a new view
    // and a new counter, so no text or mark is carried over from the case before.
    view->dirtyVerticesCallback().Add([&marks] { ++marks; });
    auto player = Owned(40);
    c.first(*player);
    c.binding->Bind(view, player);
    EXPECT_EQ(view->text(), c.shown);
    EXPECT_EQ(marks, 1);
    // Two repeats are tried: a bind with nothing changed, then one after the input has moved
    // without changing the text. Neither may add a mark.
    c.binding->Bind(view, player);
    c.same(*player);
    c.binding->Bind(view, player);
    EXPECT_EQ(view->text(), c.shown);
    EXPECT_EQ(marks, 1) << "the same text again is not laid out again";
    c.changed(*player);
    c.binding->Bind(view, player);
    EXPECT_EQ(view->text(), c.shownAfterChange);
    EXPECT_EQ(marks, 2);
  }
}

// ---- Training types, sessions and slots ------------------------------------------------------------

TEST_F(TrainingBindingTest, ATrainingTypeShowsItsCostAndWholeHours) {
  PlayerTrainingCostTextBinding cost;
  PlayerTrainingDurationTextBinding duration;
  duration._durationLocalization = Engine::LocalizedString("Generic", "Test_Hours");
  auto text = Component<Orvex::UI::UITextView>();
  auto training = std::make_shared<PlayerTrainingViewModel>();
  training->cost = 12;
  cost.Bind(text, training);
  // The cost is stored as a positive number and shown with a minus, as an amount to be spent.
  EXPECT_EQ(text->text(), "-12");
  // Hours are cut, not rounded: 7,199 seconds is one second short of two hours and shows 1, and
  // 5,400 seconds is an hour and a half and also shows 1. A duration of 0 still writes its text.
  for (auto [seconds, shown] : {std::pair<std::int32_t, const char*>{7'199, "1 h"}, {28'800, "8 h"}, {5'400, "1 h"}, {0, "0 h"}}) {
    training->durationInSeconds = seconds;
    duration.Bind(text, training);
    EXPECT_EQ(text->text(), shown) << seconds;
  }
}

TEST_F(TrainingBindingTest, TheSessionBarFillsWhatHasRunOfTheTrainingAndHidesOnceEnded) {
  PlayerTrainingSessionTimerStackedProgressBarBinding binding;
  binding._color = Engine::Color(0, 0, 1, 1);
  struct Case {
    std::int32_t duration;
    std::int64_t left;
    bool shown;
    float value;
  };
  // The filled part is the duration minus the time left: 10,800 − 2,700 = 8,100. With 0 seconds
  // left the bar is still shown, and full; it hides one second later. The value of the hidden case
  // is listed but not compared.
  for (const Case& c : {Case{10'800, 2'700, true, 8'100}, Case{10'800, -1, false, 10'801}, Case{10'800, 0, true, 10'800},
                        Case{0, 30, true, 0}}) {  // a training without duration draws an empty bar
    auto session = std::make_shared<PlayerTrainingSessionViewModel>();
    session->training = std::make_shared<PlayerTrainingViewModel>();
    session->training->durationInSeconds = c.duration;
    session->timer = std::make_shared<TimerViewModel>();
    // The start lies 10,000 seconds back, which matches none of the expected values. The fill
    // therefore has to come from the duration and the end, not from the time since the start.
    session->timer->startTimestamp = N - 10'000;
    session->timer->endTimestamp = N + c.left;
    auto bar = Bar();
    binding.Bind(bar, session);
    EXPECT_EQ(bar->Enabled(), c.shown) << c.left;
    EXPECT_EQ(bar->_maxValue, static_cast<float>(c.duration)) << c.left;
    if (c.shown) {
      EXPECT_EQ(bar->GetValue(0), c.value) << c.left;
    }
    // Checked for hidden bars too. With a duration of 0 the maximum is 0, and a fraction worked
    // out from it would be 0 / 0.
    EXPECT_FALSE(std::isnan(bar->GetValue(0)));
    EXPECT_EQ(bar->_data[0].color, Engine::Color(0, 0, 1, 1));
  }
}

TEST_F(TrainingBindingTest, ASlotNamesItsFinishedTrainingAndShowsItsLockOnlyWhenLocked) {
  PlayerTrainingCenterSlotClaimTrainingNameLocalizedTextBinding name;
  name._finishedLocalizedString = Engine::LocalizedString("Generic", "Test_Finished");
  auto slot = std::make_shared<PlayerTrainingCenterSlotViewModel>();
  slot->trainingVisualDefinition = std::make_shared<PlayerTrainingVisualDefinition>();
  // The training's own name is a localised string placed inside another one: "Speed" is looked up
  // first and then fills the "{0}" of the finished text.
  slot->trainingVisualDefinition->nameLocalizedString = Engine::LocalizedString("Generic", "Test_Speed");
  auto text = Component<Orvex::UI::UITextView>();
  name.Bind(text, slot);
  EXPECT_EQ(text->text(), "Speed finished");

  // Both bindings drive the same canvas group and differ only in the animated flag, so the second
  // one starts from the state the first one left.
  PlayerTrainingCenterSlotLockedCanvasGroupEnabledBinding lockedAtOnce, lockedFaded;
  lockedFaded._animated = true;
  auto group = Component<Engine::CanvasGroup>();
  slot->isLocked = false;
  lockedAtOnce.Bind(group, slot);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->interactable());
  slot->isLocked = true;
  lockedAtOnce.Bind(group, slot);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable());

  // The group still has alpha 1 from the bind before, so there is something to fade out. Taking
  // the input away at once keeps the lock from answering touches while it can still be seen.
  slot->isLocked = false;
  lockedFaded.Bind(group, slot);
  EXPECT_FALSE(group->interactable()) << "the input switches at once";
  EXPECT_GT(group->alpha(), 0.0f) << "fading";
  // The fade moves on only as the engine is advanced; 0.3 seconds is enough to bring it to exactly
  // 0.
  engine.Advance(0.3);
  EXPECT_EQ(group->alpha(), 0.0f);
}

// ---- Results and training select -----------------------------------------------------------------

TEST_F(TrainingBindingTest, AResultShowsItsQualitysLookAndPlaysTheEffectOnlyForTheListedQualities) {
  auto look = std::make_shared<PlayerTrainingResultVisualDefinition>();
  look->nameBackground = Sprite("banner");
  look->arrowEffect = Sprite("arrow");
  look->glowColor = Engine::Color(1, 0.5f, 0, 1);
  look->nameLocalizedString = Engine::LocalizedString("Generic", "Test_Great");
  auto result = std::make_shared<PlayerTrainingResultViewModel>();
  result->visualDefinition = look;
  auto background = Component<Orvex::UI::UIImageView>(), arrow = Component<Orvex::UI::UIImageView>();
  // These bindings have no fields to fill before use, so a temporary is enough for one bind.
  PlayerTrainingResultTrainingQualityNameBackgroundImageViewBinding().Bind(background, result);
  PlayerTrainingResultTrainingQualityArrowEffectViewImageBinding().Bind(arrow, result);
  EXPECT_EQ(NameOf(background->sprite()) + " " + NameOf(arrow->sprite()), "banner arrow");
  auto glow = Component<Orvex::UI::UIImageView>();
  PlayerTrainingResultTrainingQualityGlowColorGraphicBinding().Bind(glow, result);
  EXPECT_EQ(glow->color(), Engine::Color(1, 0.5f, 0, 1));
  auto text = Component<Orvex::UI::UITextView>();
  PlayerTrainingResultTrainingQualityTextGroupBinding().Bind(text, result);
  EXPECT_EQ(text->text(), "Great!");

  PlayerTrainingResultTrainingQualityEffectTweenBinding effect;
  effect._enabledTrainingQualities = {PlayerTrainingResult::Quality::Great, PlayerTrainingResult::Quality::Super};
  using Q = PlayerTrainingResult::Quality;
  for (auto [quality, plays] : {std::pair<Q, bool>{Q::Great, true}, {Q::Good, false}, {Q::Super, true}}) {
    // The quality is set on the visual definition, which is where the effect binding reads it
    // from. Each pass has a new tweener, so one left playing by the pass before cannot hide a
    // wrong result.
    look->quality = quality;
    auto tweener = Component<Engine::UIEffectTweener>();
    effect.Bind(tweener, result);
    EXPECT_EQ(tweener->isPlaying(), plays) << static_cast<int>(quality);
    EXPECT_EQ(tweener->Enabled(), plays) << static_cast<int>(quality);
  }
}

TEST_F(TrainingBindingTest, ATrainingSelectEntryShowsItsTypesLookGainAndProjectedFocus) {
  auto entry = std::make_shared<PlayerTrainingTrainingSelectViewModel>();
  entry->visualDefinition = std::make_shared<PlayerTrainingVisualDefinition>();
  entry->visualDefinition->selectBackgroundSprite = Sprite("field");
  entry->visualDefinition->selectHeaderSprite = Sprite("whistle");
  // The gain is both a number in the text, "+1 steps", and an index into the efficiency sprites
  // below, where 0 is the sprite for no gain.
  entry->scaledFocusGainDifference = 1;
  entry->projectedMinimumFocus = 61;
  auto background = Component<Orvex::UI::UIImageView>(), header = Component<Orvex::UI::UIImageView>(),
       steps = Component<Orvex::UI::UIImageView>();
  PlayerTrainingTrainingSelectBackgroundSpriteBinding().Bind(background, entry);
  PlayerTrainingTrainingSelectHeaderSpriteBinding().Bind(header, entry);
  PlayerTrainingTrainingSelectTypeEfficiencySpriteBinding efficiencySprite;
  efficiencySprite.typeEfficiencyVisualDefinition = std::make_shared<PlayerTrainingTypeEfficiencyVisualDefinition>();
  efficiencySprite.typeEfficiencyVisualDefinition->sprites = {Sprite("same"), Sprite("one-up"), Sprite("two-up")};
  efficiencySprite.Bind(steps, entry);
  EXPECT_EQ(NameOf(background->sprite()) + " " + NameOf(header->sprite()) + " " + NameOf(steps->sprite()), "field whistle one-up");

  PlayerTrainingTrainingSelectScaledFocusGainTextBinding gain;
  gain._scaledFocusGainLocalization = Engine::LocalizedString("Generic", "Test_Gain");
  auto text = Component<Orvex::UI::UITextView>();
  gain.Bind(text, entry);
  EXPECT_EQ(text->text(), "+1 steps");

  auto bar = Component<PlayerTrainingStagedProgressBarView>();
  // The shared pointers returned here end with the statement, and the bar is given plain pointers.
  // The two views live on because the fixture keeps the game objects they belong to.
  bar->_focusTextView = Component<Orvex::UI::UITextView>().get();
  bar->_fillImage = Component<Orvex::UI::UIImageView>().get();
  // A projected focus of 61 is 61 / 20 = 3.05 steps: 3 goes into the text and the rest into the
  // fill. The staged bar cuts that rest to two decimals, while the focus image binding tested
  // earlier keeps it at 0.05 for the same focus.
  PlayerTrainingTrainingSelectFocusStagedProgressBarBinding().Bind(bar, entry);
  EXPECT_EQ(bar->_focusTextView.get()->text(), "3");
  // 61 × 0.05 is 3.0499999 in single precision: the fraction cut to two decimals is 0.04.
  EXPECT_NEAR(bar->_fillImage.get()->fillAmount(), 0.04f, 1e-6f) << "focus 61 on the staged bar";
}

// ---- Wrappers -------------------------------------------------------------------------------------

TEST_F(TrainingBindingTest, TheSessionTextFollowsEveryTickTheTimerBarOnlyMainMenuTicksAndThePlainBarNone) {
  // The recording ticker keeps each registered listener with its mode, so the test can look at
  // them and tick them by hand. It and the time formatter have to be in the container before the
  // wrappers bind.
  auto ticker = std::make_shared<Orvex::Economy::Testing::RecordingTicker>();
  DependencyContainer::Instance().RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
  DependencyContainer::Instance().RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Orvex::UI::TimeTextFormatter>());
  auto session = std::make_shared<PlayerTrainingSessionViewModel>();
  session->training = std::make_shared<PlayerTrainingViewModel>();
  session->training->durationInSeconds = 3'600;
  session->timer = std::make_shared<TimerViewModel>();
  // The session is halfway: 1,800 of its 3,600 seconds have run, so both bars start at 1,800.
  session->timer->startTimestamp = N - 1'800;
  session->timer->endTimestamp = N + 1'800;

  auto text = Component<PlayerTrainingSessionTimerTextBindingWrapper>();
  text->component = Component<Orvex::UI::UITextView>();
  text->binding = std::make_shared<PlayerTrainingSessionTimeLeftTimerTextBinding>();
  auto timed = Component<PlayerTrainingStackedProgressBarBindingWrapper>();
  timed->component = Bar();
  timed->binding = std::make_shared<PlayerTrainingSessionTimerStackedProgressBarBinding>();
  // Has the same kind of binding and the same session as the timed bar, so a difference after the
  // ticks can only come from the wrapper.
  auto plain = Component<PlayerTrainingSessionStackerProgressBarTimerWrapper>();
  plain->component = Bar();
  plain->binding = std::make_shared<PlayerTrainingSessionTimerStackedProgressBarBinding>();
  // The order of this list is the order in which the listeners register: the text becomes listener
  // 0 and the timed bar listener 1, and the checks below index them that way.
  for (auto* wrapper : std::initializer_list<Orvex::Presentation::BaseBindingWrapper<PlayerTrainingSessionViewModel>*>{text.get(), timed.get(), plain.get()})
    wrapper->Bind(session);
  const std::string shownFirst = text->component->text();
  ASSERT_EQ(timed->component->GetValue(0), 1'800.0f);

  // Asserted rather than expected, since the next two lines would read past the end of a shorter
  // list.
  ASSERT_EQ(ticker->listeners.size(), 2u) << "the plain bar never registers";
  EXPECT_EQ(ticker->listeners[0].first, Orvex::Core::TimestampTickerUpdateMode::Always);
  EXPECT_EQ(ticker->listeners[1].first, Orvex::Core::TimestampTickerUpdateMode::MainMenu);
  // The clock moves before the ticks, and both then say N + 600, so the result is the same whether
  // a binding reads the clock or the tick's timestamp.
  clock.AdvanceSeconds(600);
  // Every listener is ticked whatever its mode. That the timed bar follows only main-menu ticks is
  // therefore shown by the mode it registered with, not by this loop.
  for (const auto& [mode, listener] : ticker->listeners) listener->Tick(N + 600);
  EXPECT_NE(text->component->text(), shownFirst) << "re-bound on the tick";
  // 1,200 seconds are left, and 3,600 − 1,200 = 2,400. The plain bar keeps the 1,800 of its single
  // bind.
  EXPECT_EQ(timed->component->GetValue(0), 2'400.0f);
  EXPECT_EQ(plain->component->GetValue(0), 1'800.0f) << "bound once";
}

}  // namespace
}  // namespace VNT::Training
