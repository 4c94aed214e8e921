// The data set's checklist for the data set's ready player against the stand-in: every step reads
// through the real actions and sources, and the opponent step completes once its link is asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/AssetReader.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/bootstrap/StandingsRegistrators.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/match/presentation/MatchPreparation.h"
#include "game/modes/data/MatchConstants.h"
#include "game/modes/tests/ModesTestSupport.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"

namespace VNT::Match {
namespace {

constexpr std::int64_t kNow = 1'790'000'000;

class MatchPreparationStandInTest : public Modes::Testing::ModesTest {
 protected:
  void SetUp() override {
    server.SetServerTime(kNow);
    ModesTest::SetUp();
    SetServerNow(kNow);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    Playbook::VNTPlaybookDependencyRegistrator().Register(container);
    Leagues::VNTModesLeagueDependencyRegistrator().Register(container);
    Leagues::VNTModesLeagueStandingsDependencyRegistrator().Register(container);
    container.Register<Leagues::IMatchInteractor, Leagues::MatchInteractor>(Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(std::make_shared<Orvex::Core::PlayerPrefWrapper>());
    auto settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
    for (const auto& entry : Result(client->GetAsync<nlohmann::ordered_json>("api/v1/configuration/settings"))) {
      auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
      setting->name = entry["name"].get<std::string>();
      setting->value = entry["value"].get<std::int64_t>();
      settings->Add(setting->name, setting);
    }
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    auto calculator = std::make_shared<Training::PlayerFitnessCalculator>(serverClock);
    calculator->_fitnessReplenishmentDuration.identifier = "FitnessReplenishmentDuration";
    container.RegisterSingleton<Training::IPlayerFitnessCalculator>(calculator);

    own = OwnFranchiseId();
    SetFranchise(own);
    const auto league = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/franchises/" + std::to_string(own) + "/league"));
    auto current = std::make_shared<Leagues::LeagueViewModel>();
    current->id = league["id"].get<std::int64_t>();
    current->week = league["week"].get<std::int32_t>();
    leagueVariable->SetCurrent(current);
    container.RegisterSingleton<Leagues::ILeague>(leagueVariable);
    // The roster's average focus, as the session keeps it.
    double focus = 0;
    int roster = 0;
    for (const auto& card : Result(client->GetAsync<nlohmann::ordered_json>("api/v3/user/players")))
      if (card.value("location", 0) == 1) focus += card.value("focus", 0), ++roster;
    strength->UpdateFocus(roster ? static_cast<float>(focus / roster) : 0.0f);
    container.RegisterSingleton<Account::IUserStrength>(strength);

    RegisterMatchPreparationAssetTypes();
    const std::string previous = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
    auto asset = Orvex::Core::ConfigAssetRegistry::Load("MatchPreparationDefinitionCollection");
    Engine::ConfigAssetFiles::SetContentPath(previous);
    collection = std::dynamic_pointer_cast<MatchPreparationDefinitionCollection>(asset);
    ASSERT_TRUE(collection);
    // As the start-up list registers it: under the interface the steps are handed.
    Orvex::Core::ConfigAssetRegistry::RegisterUnderInterfaces(container, asset);
    collection->onPreparationPercentageChanged.Add([this](std::int32_t percentage) { raised.push_back(percentage); });
  }

  std::int64_t own = 0;
  std::shared_ptr<Leagues::LeagueSessionVariable> leagueVariable = std::make_shared<Leagues::LeagueSessionVariable>();
  std::shared_ptr<Account::UserStrengthSessionVariable> strength = std::make_shared<Account::UserStrengthSessionVariable>();
  std::shared_ptr<MatchPreparationDefinitionCollection> collection;
  std::vector<std::int32_t> raised;
};

TEST_F(MatchPreparationStandInTest, TheReadyPlayersPercentageFollowsTheDataSet) {
  collection->Init();
  ASSERT_EQ(collection->definitions.size(), 6u);
  std::int32_t total = 0;
  for (const auto& step : collection->definitions) total += step->value;
  EXPECT_EQ(total, 100) << "the steps' points add up to a percentage";

  Result(collection->CalculateAsync());
  ASSERT_EQ(raised.size(), 1u);
  std::vector<std::int32_t> points;
  for (const auto& step : collection->definitions) points.push_back(step->currentValue);
  // Defence and offence: the active presets play four formations each (20 and 20). Fitness: four
  // roster cards rest below 80 (15 - 4). Focus: the roster's average 50 on the
  // five-step scale is 2.5 against 4 (floor(2.5 / 4 x 15) = 9). Opponent: never opened (0).
  // Starters: a collection card rated 77 outrates the weakest roster card of its position, 62 (0).
  EXPECT_EQ(points, (std::vector<std::int32_t>{20, 20, 11, 9, 0, 0}));
  EXPECT_EQ(raised[0], 60);
  std::vector<std::string> focusTexts;
  for (const auto& argument : *collection->definitions[3]->GetDescriptionData()) focusTexts.push_back(argument.AsText());
  EXPECT_EQ(focusTexts, (std::vector<std::string>{"2.5", "4"}));

  // Asking the opponent step's link marks the opponent as seen; the next calculation counts it.
  auto opponent = collection->definitions[4];
  const auto data = opponent->GetDeeplinkData();
  ASSERT_TRUE(data->ContainsKey("matchId")) << "the ready player has an upcoming league match";
  Result(collection->CalculateAsync());
  EXPECT_EQ(opponent->currentValue, 15);
  EXPECT_EQ(raised.back(), 75);
}

}  // namespace
}  // namespace VNT::Match
