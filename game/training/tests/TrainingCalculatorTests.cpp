// The training calculators on a fixed server clock and designer settings, read as the start-up reads
// their data files, and the visual definitions' lookups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/time/DeviceClock.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/training/logic/PlayerTrainingEfficiencyCalculator.h"
#include "game/training/logic/PlayerTrainingFocusConversionCalculator.h"
#include "game/training/presentation/PlayerTrainingVisualDefinitions.h"

namespace VNT::Training {
namespace {

using Orvex::Core::ConfigAssetRegistry;
using Orvex::Core::DependencyContainer;
// The fitness timestamps below are offsets from this second, so an offset reads directly as
// seconds of rest still ahead.
constexpr std::int64_t N = 1'700'000'000;

// Gives the calculators their settings through the container and reads assets from text in
// data-file form. The destructor empties the container, so an asset registered by one test cannot
// be resolved in the next.
class TrainingCalculatorTest : public ::testing::Test {
 protected:
  TrainingCalculatorTest() {
    RegisterTrainingAssetTypes();
    // The collection is shared, not handed away, so a test can fill or clear it after a calculator
    // has been created and the calculator sees the change.
    DependencyContainer::Instance().RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
  }
  ~TrainingCalculatorTest() override { DependencyContainer::Instance().ClearAll(); }
  // Adds a new model without looking for one of the same name, which is why the test that changes
  // a duration clears the collection first.
  void Setting(const std::string& name, std::int64_t value) {
    auto model = std::make_shared<Orvex::Content::SettingViewModel>();
    model->name = name;
    model->value = value;
    settings->Add(name, model);
  }
  // An asset as the start-up reads its data file, registered under its interfaces.
  template <class T>
  std::shared_ptr<T> Read(const std::string& type, const std::string& fields) {
    // The type name serves three times: to choose what is built, to label the parsed data, and as
    // the asset's name. An asset of another type comes back from the cast below as null, so
    // callers assert the result before using it.
    auto asset = ConfigAssetRegistry::Create(type, Engine::AssetReader::Parse(fields, type), type);
    ConfigAssetRegistry::RegisterUnderInterfaces(DependencyContainer::Instance(), asset);
    return std::dynamic_pointer_cast<T>(asset);
  }
  // Drops the concrete pointer and asks the container for the interface, so the fitness test also
  // shows that the registration works. The container keeps the calculator alive.
  std::shared_ptr<IPlayerFitnessCalculator> Fitness() {
    Read<PlayerFitnessCalculator>("PlayerFitnessCalculator",
                                  R"({"_fitnessReplenishmentDuration":"FitnessReplenishmentDuration","_fitnessThreshold":"PlayerFitnessThreshold"})");
    return DependencyContainer::Instance().Resolve<IPlayerFitnessCalculator>();
  }
  // Only the age is filled in, as that is what the efficiency tests vary.
  static Players::UserPlayerViewModel AgedPlayer(std::int32_t age) {
    Players::UserPlayerViewModel model;
    model.content = std::make_shared<Players::PlayerViewModel>();
    model.content->age = age;
    return model;
  }

  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(N, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
};

// ---- Fitness ---------------------------------------------------------------------------------------

TEST_F(TrainingCalculatorTest, FitnessCountsTheStartedPointsOfRestStillAheadUnclamped) {
  Setting("FitnessReplenishmentDuration", 600);
  Setting("PlayerFitnessThreshold", 70);
  auto fitness = Fitness();
  ASSERT_TRUE(fitness) << "resolvable under its interface";
  struct Case {
    std::int64_t timestamp;
    std::int32_t fitness;
  };
  // At 600 seconds a point, each started point counts in full: 1 second and 600 seconds both cost
  // one point, 601 seconds cost two. 59,400 / 600 = 99 points leave 1. At 60,001 seconds the 101st
  // point has started, so the result is 100 − 101 = −1 and is not raised to 0.
  for (const Case& c : {Case{N - 5, 100}, Case{N + 1, 99}, Case{N + 600, 99}, Case{N + 601, 98}, Case{N + 59'400, 1},
                        Case{N + 60'001, -1}})
    EXPECT_EQ(fitness->Calculate(c.timestamp), c.fitness) << c.timestamp - N << " s ahead";
  // The threshold itself counts as fit: 18,000 / 600 = 30 points leave exactly 70. One second more
  // starts the 31st point and leaves 69.
  EXPECT_TRUE(fitness->CalculateIsFit(N + 18'000)) << "70";
  EXPECT_FALSE(fitness->CalculateIsFit(N + 18'001)) << "69";
  // Losing fitness moves the timestamp further ahead: 7 points × 600 seconds = 4,200.
  EXPECT_EQ(fitness->DecreaseFitness(N, 7), N + 4'200);

  // The calculator resolved earlier is kept and must pick up the new value. A duration of 0 cannot
  // be divided by, so the player counts as fully rested however far ahead the timestamp lies.
  settings->Clear();
  Setting("FitnessReplenishmentDuration", 0);
  EXPECT_EQ(fitness->Calculate(N + 60'001), 100) << "no duration a point";
}

TEST_F(TrainingCalculatorTest, TheDataFilesNameTheSettingsTheServerSends) {
  auto fitness = Read<PlayerFitnessCalculator>(
      "PlayerFitnessCalculator", R"({"_fitnessReplenishmentDuration":"FitnessReplenishmentDuration","_fitnessThreshold":"PlayerFitnessThreshold"})");
  ASSERT_TRUE(fitness);
  // The fields hold the names of settings and not their values, so the asset can be read while the
  // collection is still empty, as it is here.
  EXPECT_EQ(fitness->_fitnessReplenishmentDuration.identifier, "FitnessReplenishmentDuration");
  EXPECT_EQ(fitness->_fitnessThreshold.identifier, "PlayerFitnessThreshold");
  auto efficiency = Read<PlayerTrainingEfficiencyCalculator>(
      "PlayerTrainingEfficiencyCalculator", R"({"_playerTrainingAgeMultiplierPercentage":"PlayerTrainingAgeMultiplierPercentage"})");
  ASSERT_TRUE(efficiency);
  // The container must return the very object that was read, not a second one of the same type.
  EXPECT_EQ(DependencyContainer::Instance().Resolve<IPlayerTrainingEfficiencyCalculator>(), efficiency);
}

// ---- Efficiency and focus --------------------------------------------------------------------------

TEST_F(TrainingCalculatorTest, EfficiencyFallsAThirtySecondAYearFromEighteenUnclamped) {
  Setting("PlayerTrainingAgeMultiplierPercentage", 80);
  auto efficiency = Read<PlayerTrainingEfficiencyCalculator>(
      "PlayerTrainingEfficiencyCalculator", R"({"_playerTrainingAgeMultiplierPercentage":"PlayerTrainingAgeMultiplierPercentage"})");
  struct Case {
    std::int32_t age;
    float efficiency;
  };
  // The result is 0.8 × (1 − (age − 18) / 32), so a year costs 0.025. Age 16 lies two years before
  // the start and gains 0.05; age 58 is 40 years past it and gives 0.8 × (1 − 1.25) = −0.2.
  // Neither end is limited.
  for (const Case& c : {Case{16, 0.85f}, Case{18, 0.8f}, Case{26, 0.6f}, Case{42, 0.2f}, Case{58, -0.2f}})
    EXPECT_FLOAT_EQ(efficiency->Calculate(AgedPlayer(c.age)), c.efficiency) << "age " << c.age;
  struct Rating {
    std::int32_t focus;
    std::int32_t steps;
  };
  // Unlike the efficiency, the steps are limited to 0 through 5. Focus 140 would be 7 steps and
  // gives 5, and −10 gives 0. Within the range they are cut down: 99 / 20 = 4.95 gives 4.
  for (const Rating& r : {Rating{61, 3}, Rating{140, 5}, Rating{-10, 0}, Rating{100, 5}, Rating{99, 4}})
    EXPECT_EQ(efficiency->CalculateProjectedIncreasedRating(r.focus), r.steps) << "focus " << r.focus;
}

// These are static functions of their arguments, so no fixture, clock or setting is needed.
TEST(PlayerTrainingFocusConversionCalculatorTest, FocusScalesToFiveStepsAndAveragesWithoutDividingByNothing) {
  using F = PlayerTrainingFocusConversionCalculator;
  EXPECT_FLOAT_EQ(F::GetScaledFocus(45.0f), 2.25f);
  // 140 / 20 would be 7, and the scale ends at 5; the negative focus below is held at 0 in the
  // same way.
  EXPECT_FLOAT_EQ(F::GetScaledFocus(140.0f), 5.0f);
  EXPECT_FLOAT_EQ(F::GetScaledFocus(-10.0f), 0.0f);
  EXPECT_EQ(F::GetFlooredScaledFocus(59.0f), 2);
  EXPECT_EQ(F::GetFlooredScaledFocus(19.0f), 0);

  auto owned = [](std::int32_t focus) {
    auto card = std::make_shared<Players::UserPlayer>();
    card->focus = focus;
    return card;
  };
  // The average is (55 + 70 + 82) / 3 = 69, and scaled it is 69 / 20 = 3.45. The scaling is
  // applied to the average of the list, not to its sum.
  const std::vector<Players::UserPlayerPtr> three = {owned(55), owned(70), owned(82)};
  EXPECT_FLOAT_EQ(F::GetAverageFocus(&three), 69.0f);
  EXPECT_FLOAT_EQ(F::GetScaledFocus(&three), 3.45f);
  auto model = std::make_shared<Players::UserPlayerViewModel>();
  model->focus = 40;
  // The null entry adds nothing to the sum but still counts in the number of players: 80 / 3,
  // about 26.7, where leaving it out would give 40.
  const std::vector<Players::UserPlayerViewModelPtr> views = {model, model, nullptr};
  EXPECT_FLOAT_EQ(F::GetAverageFocus(&views), 80.0f / 3.0f) << "a missing entry counts as 0";

  const std::vector<Players::UserPlayerPtr> none;
  // The cast picks the overload for player cards, since a bare nullptr would fit the one for view
  // models just as well. No list and an empty list both give 0.
  EXPECT_EQ(F::GetAverageFocus(static_cast<const std::vector<Players::UserPlayerPtr>*>(nullptr)), 0.0f);
  EXPECT_EQ(F::GetAverageFocus(&none), 0.0f) << "no NaN for an empty roster";
  EXPECT_EQ(F::GetScaledFocus(&none), 0.0f);
}

// ---- Visual definitions ----------------------------------------------------------------------------

SpritePtr Named(const std::string& name) { return Engine::Sprite::Create({.name = name}); }

TEST(PlayerTrainingVisualDefinitionsTest, TheConeTakesTheRangeHoldingTheFocusAndNeverMatchesItsFallback) {
  PlayerTrainingConeVisualDefinitionCollection cones;
  auto cone = [](float from, float to) {
    auto entry = std::make_shared<PlayerTrainingConeVisualDefinition>();
    entry->displayRange = {from, to};
    return entry;
  };
  auto fallback = cone(0, 10);
  // The fallback is in the list too, and its range of 0 to 10 overlaps all the others. A focus
  // such as 4.99 must still get the narrower cone.
  cones.GetAll() = {cone(0, 1.5f), cone(1.5f, 3), cone(3, 5), fallback};
  cones._fallback = fallback;
  struct Case {
    float focus;
    PlayerTrainingConeVisualDefinitionPtr expected;
  };
  // A range includes its start and leaves out its end, so 1.5 belongs to the second cone and
  // 1.4999 to the first. 5 is the open end of the last proper range and −0.1 lies before the
  // first, so both get the fallback.
  for (const Case& c : {Case{1.5f, cones.GetAll()[1]}, Case{1.4999f, cones.GetAll()[0]}, Case{0, cones.GetAll()[0]},
                        Case{4.99f, cones.GetAll()[2]}, Case{5, fallback}, Case{-0.1f, fallback}})
    EXPECT_EQ(cones.GetByFocus(c.focus), c.expected) << c.focus;
}

TEST(PlayerTrainingVisualDefinitionsTest, FitnessBandsAreInclusiveAndFallBackOnTheLastBandsSprite) {
  PlayerFitnessVisualDefinition fitness;
  EXPECT_EQ(fitness.GetByFitness(50), nullptr) << "no bands, no sprite";
  auto low = Named("low"), mid = Named("mid"), high = Named("high");
  // Each band is written as sprite, maximum, minimum, and both ends belong to it: 39 is still
  // "low" and 40 is already "mid". Values outside all bands, such as −3 and 101, take the sprite
  // of the last band.
  fitness.visuals = {{low, 39, 0}, {mid, 79, 40}, {high, 100, 80}};
  struct Case {
    std::int32_t fitness;
    SpritePtr sprite;
  };
  for (const Case& c : {Case{0, low}, Case{39, low}, Case{40, mid}, Case{79, mid}, Case{80, high}, Case{-3, high}, Case{101, high}})
    EXPECT_EQ(fitness.GetByFitness(c.fitness), c.sprite) << c.fitness;
  // 50 still falls in this band, but the band has nothing to show, so the lookup goes on to the
  // last band's sprite instead of returning null.
  fitness.visuals[1].sprite = nullptr;
  EXPECT_EQ(fitness.GetByFitness(50), high) << "a band without a sprite";
}

TEST(PlayerTrainingVisualDefinitionsTest, EfficiencyStepsIndexTheSpritesWithinTheList) {
  PlayerTrainingTypeEfficiencyVisualDefinition efficiency;
  // Asked before any sprite is added. A step is otherwise moved to the nearest index in the list,
  // and an empty list has none, so the answer is null.
  EXPECT_EQ(efficiency.GetByScaledFocus(0), nullptr) << "no sprites";
  EXPECT_EQ(efficiency.GetByScaledFocus(-1), nullptr);
  for (int i = 0; i < 6; ++i) efficiency.sprites.push_back(Named("step" + std::to_string(i)));
  struct Case {
    std::int32_t step;
    std::size_t index;
  };
  // Six sprites give indexes 0 to 5. Steps above that stay on the last sprite and steps below 0 on
  // the first, so no step reads outside the list.
  for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{5, 5}, Case{6, 5}, Case{9, 5}, Case{-2, 0}})
    EXPECT_EQ(efficiency.GetByScaledFocus(c.step), efficiency.sprites[c.index]) << c.step;
}

TEST(PlayerTrainingVisualDefinitionsTest, ResultsByQualityAndTypesByIdOrDurationKeepTheirFallbacks) {
  PlayerTrainingResultVisualDefinitionCollection results;
  auto result = [](PlayerTrainingResult::Quality quality) {
    auto entry = std::make_shared<PlayerTrainingResultVisualDefinition>();
    entry->quality = quality;
    return entry;
  };
  auto fallback = result(PlayerTrainingResult::Quality::Super);
  auto good = result(PlayerTrainingResult::Quality::Good), great = result(PlayerTrainingResult::Quality::Great);
  // The fallback stands first in the list and has a quality of its own, so the Good and Great
  // lookups have to get past it to their own entries.
  results.GetAll() = {fallback, good, great};
  results._fallback = fallback;
  EXPECT_EQ(results.GetByQuality(PlayerTrainingResult::Quality::Great), great);
  EXPECT_EQ(results.GetByQuality(PlayerTrainingResult::Quality::Good), good);
  EXPECT_EQ(results.GetByQuality(PlayerTrainingResult::Quality::Super), fallback) << "only the fallback has it: no entry";
  EXPECT_EQ(results.GetByQuality(static_cast<PlayerTrainingResult::Quality>(7)), fallback);

  PlayerTrainingVisualDefinitionCollection visuals;
  auto lasting = [](std::int32_t seconds) {
    auto entry = std::make_shared<PlayerTrainingVisualDefinition>();
    entry->durationInSeconds = seconds;
    return entry;
  };
  // Two entries last 3,600 seconds, and the first in list order is the one returned. The fallback
  // set below is not in the list.
  visuals.GetAll() = {lasting(3600), lasting(7200), lasting(3600)};
  visuals._fallback = lasting(0);
  EXPECT_EQ(visuals.GetByTrainingDuration(3600), visuals.GetAll()[0]);
  // An unknown duration gives null and not the fallback, unlike the lookup by quality above; a
  // caller that wants the fallback asks for it with GetFallback.
  EXPECT_EQ(visuals.GetByTrainingDuration(60), nullptr);
  EXPECT_EQ(visuals.GetFallback(), visuals._fallback);
}

TEST_F(TrainingCalculatorTest, DefinitionsReadFromDataFilesAnswerByIdOrFallBack) {
  auto collection = Read<PlayerTrainingDefinitionCollection>(
      "PlayerTrainingDefinitionCollection",
      R"({"items":[{"id":1,"visualDefinition":"Training.Visual.Speed"},{"id":2,"visualDefinition":"Training.Visual.Power"}]})");
  ASSERT_TRUE(collection);
  auto definitions = DependencyContainer::Instance().Resolve<IPlayerTrainingDefinitionCollection>();
  ASSERT_EQ(definitions, collection);
  ASSERT_EQ(definitions->GetAll().size(), 2u);
  // The visual definition is kept as a key, and the test compares only that key, so no such asset
  // needs to be registered here.
  EXPECT_EQ(definitions->GetById(2)->visualDefinition.AssetGUID(), "Training.Visual.Power");
  EXPECT_EQ(definitions->GetByIdOrFallback(3), nullptr) << "no fallback named";

  // The fields are matched by name, so the minimum can come before the maximum here, although the
  // bands written in code above put the maximum first. 49 and 50 check the border between the two
  // bands.
  auto fitness = Read<PlayerFitnessVisualDefinition>(
      "PlayerFitnessVisualDefinition",
      R"({"visuals":[{"sprite":"FitnessLow","minimumThreshold":0,"maximumThreshold":49},{"sprite":"FitnessHigh","minimumThreshold":50,"maximumThreshold":100}]})");
  ASSERT_TRUE(fitness);
  EXPECT_EQ(fitness->GetByFitness(50)->name(), "FitnessHigh");
  EXPECT_EQ(fitness->GetByFitness(49)->name(), "FitnessLow");

  // The range's x is its start and y its end. The second item has no highlight colour and is still
  // read. Focus 1 belongs to the second cone, as the first one ends just before it.
  auto cones = Read<PlayerTrainingConeVisualDefinitionCollection>(
      "PlayerTrainingConeVisualDefinitionCollection", R"({"items":[{"displayRange":{"x":0,"y":1},"highlightColor":{"r":1,"g":0,"b":0,"a":1}},
                                                                   {"displayRange":{"x":1,"y":2}}]})");
  ASSERT_TRUE(cones);
  EXPECT_EQ(cones->GetByFocus(1), cones->GetAll()[1]);
  EXPECT_EQ(cones->GetByFocus(0.99f), cones->GetAll()[0]);
  EXPECT_EQ(cones->GetByFocus(2), nullptr) << "no fallback named";
}

}  // namespace
}  // namespace VNT::Training
