// The league tab's templates: every part their views read is made, the league tile has a panel and
// a status text for each league state, every text they name is in the "League" table, each phase of
// the league opens its own tiles of the grid, and both reward-overview buttons lead to the reward
// overview.
#include <gtest/gtest.h>

#include <fstream>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/json/OrderedJson.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "game/leagues/screens/presentation/LeagueDashboard.h"
#include "game/leagues/screens/presentation/LeagueTabTemplates.h"
#include "game/leagues/screens/presentation/PlayOffTiles.h"
#include "game/leagues/screens/presentation/SeasonEndTemplates.h"
#include "game/leagues/screens/presentation/StandingList.h"
#include "game/leagues/screens/tests/LeagueScreenTestDoubles.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {
namespace {

// The "League" table's English entries.
nlohmann::ordered_json LeagueTable() {
  // If the file can't be opened, the parser gets no input and throws, so a wrong directory ends
  // the test with an error instead of passing as an empty table.
  std::ifstream file(std::string(VNT_LOCALIZATION_DIR) + "/League/en.json");
  auto table = nlohmann::ordered_json::parse(file);
  // Takes either layout of the file: keys wrapped in an "entries" object, or keys at the top
  // level.
  return table.contains("entries") ? table["entries"] : table;
}

// Both the table name and the key have to match, so a right key that points at another table fails
// too. The entry's text is not looked at, only that its key exists.
bool HasEntry(const nlohmann::ordered_json& table, const Engine::LocalizedString& text) {
  return text.TableReference() == "League" && table.contains(text.TableEntryReference());
}

// Holds the engine for one test and owns each template root passed through Made, so a test that
// stops early at a failed ASSERT still has its objects destroyed.
class LeagueTabTemplatesTest : public ::testing::Test {
 protected:
  // The body of a destructor runs before the members are destroyed, so the harness is still alive
  // while the objects are taken down.
  ~LeagueTabTemplatesTest() override {
    for (auto& object : made) Engine::DestroyImmediate(object.get());
  }
  // Returns the pointer it was given, so a call can wrap the factory directly. Pass the root of a
  // template here, once only.
  std::shared_ptr<Engine::GameObject> Made(std::shared_ptr<Engine::GameObject> object) {
    made.push_back(object);
    return object;
  }
  // Declared before the object list on purpose: members are destroyed in reverse order, so the
  // last references to the objects go before the harness does.
  Engine::Testing::EngineHarness engine;
  std::vector<std::shared_ptr<Engine::GameObject>> made;
};

TEST_F(LeagueTabTemplatesTest, TheGridsTilesHaveEveryPartTheirViewsRead) {
  auto grid = Made(MakeLeagueGridTemplate());
  auto join = grid->GetComponentInChildren<LeagueJoinTileView>(true);
  auto matchmaking = grid->GetComponentInChildren<LeagueMatchmakingTileView>(true);
  auto league = grid->GetComponentInChildren<LeagueTileView>(true);
  auto ended = grid->GetComponentInChildren<LeagueEndedTileView>(true);
  auto standing = grid->GetComponentInChildren<StandingTileView>(true);
  auto seedOne = grid->GetComponentInChildren<MatchPlayOffsSeedOneTileView>(true);
  // Has to be an ASSERT, because the table below dereferences all six pointers while it is being
  // built.
  ASSERT_TRUE(join && matchmaking && league && ended && standing && seedOne) << "a tile is missing from the grid";
  // Each part is tested for null while the array is filled, and its label is kept beside the
  // result. One run can then report every missing part by name instead of stopping at the first.
  const struct {
    const char* part;
    bool made;
  } parts[] = {
      {"join: tier", join->_tierBindableView.get() != nullptr},
      {"matchmaking: league", matchmaking->_leagueBindableView.get() != nullptr},
      {"league: status timer", league->_statusTimerCanvasGroup.get() != nullptr},
      {"league: status timer text", league->_statusTimerLocalizeStringEvent.get() != nullptr},
      {"league: round", league->_gameRoundView.get() != nullptr},
      {"league: seed one", league->_seedOneCanvasGroup.get() != nullptr},
      {"league: opponent's owner", league->_userBindableView.get() != nullptr},
      {"league: opponent's franchise", league->_franchiseBindableView.get() != nullptr},
      {"league: opponent's standing", league->_standingBindableView.get() != nullptr},
      {"league: play-off stage", league->_matchPlayOffBindableView.get() != nullptr},
      {"league: opponent's strength", league->_userStrengthViewController.get() != nullptr},
      {"ended: title", ended->_titleLocalizeStringEvent.get() != nullptr},
      {"ended: description", ended->_descriptionLocalizeStringEvent.get() != nullptr},
      {"ended: round", ended->_gameRoundView.get() != nullptr},
      {"standing: rank", standing->_rankTextView.get() != nullptr},
      {"standing: franchise", standing->_franchiseBindableView.get() != nullptr},
      {"standing: standing", standing->_standingBindableView.get() != nullptr},
      {"seed one: match", seedOne->_matchBindableView.get() != nullptr},
      {"seed one: home franchise", seedOne->_homeFranchiseBindableView.get() != nullptr},
      {"seed one: home standing", seedOne->_homeStandingBindableView.get() != nullptr},
      {"seed one: home owner", seedOne->_homeUserBindableView.get() != nullptr},
      {"seed one: home strength", seedOne->_homeStrengthViewController.get() != nullptr},
      {"seed one: play-off stage", seedOne->_matchPlayOffBindableView.get() != nullptr},
  };
  for (const auto& part : parts) EXPECT_TRUE(part.made) << part.part;
  // The status texts the views' own code chooses name the table's entries.
  const auto table = LeagueTable();
  EXPECT_TRUE(HasEntry(table, standing->_rankLocalization));
  const Engine::LocalizedString* endings[] = {
      &ended->_regularSeasonFinishedLocalizedString, &ended->_divisionFinishedLocalizedString, &ended->_wildcardFinishedLocalizedString,
      &ended->_championshipFinishedLocalizedString,  &ended->_runnerUpLocalizedString,        &ended->_worldChampionshipLocalizedString,
      &ended->_youAreLocalizedString,                &ended->_eliminatedInLocalizedString};
  // The set drops repeated keys, so its size shows whether two endings name the same entry. With
  // eight strings, one shared key would leave a size of 7.
  std::set<std::string> keys;
  for (const auto* text : endings) {
    EXPECT_TRUE(HasEntry(table, *text)) << text->TableEntryReference();
    keys.insert(text->TableEntryReference());
  }
  EXPECT_EQ(keys.size(), 8u) << "each ending has its own text";
}

TEST_F(LeagueTabTemplatesTest, TheLeagueTileHasItsOwnPanelAndStatusTextForEveryLeagueState) {
  auto grid = Made(MakeLeagueGridTemplate());
  auto league = grid->GetComponentInChildren<LeagueTileView>(true);
  ASSERT_TRUE(league);
  const auto table = LeagueTable();
  // Lives outside the loop so that it gathers the panels of all the states; inside the loop it
  // could only find a repeat within one state. The raw pointers stay valid because the fixture
  // keeps the grid alive.
  std::set<Engine::CanvasGroup*> panels;
  // The states are listed by hand, so a state added to the enum is not covered until it is added
  // here as well.
  for (LeagueState state : {LeagueState::RegularSeason, LeagueState::PlayOffs, LeagueState::WorldChampionship, LeagueState::PostSeason,
                            LeagueState::PreSeason}) {
    SCOPED_TRACE(static_cast<int>(state));
    std::vector<const LeagueStateData*> entries;
    for (const auto& entry : league->_leagueStateData)
      if (entry.state == state) entries.push_back(&entry);
    // A missing state gives 0 entries and a duplicated one gives 2, and both fail. The test must
    // stop here, since front() on an empty vector is undefined.
    ASSERT_EQ(entries.size(), 1u) << "the tile shows the first entry of a state; a state without one shows nothing";
    EXPECT_TRUE(HasEntry(table, entries.front()->timerDescriptionLocalizedString)) << entries.front()->timerDescriptionLocalizedString.TableEntryReference();
    // Without this check a state with no panels would pass, because the loop below would have
    // nothing to look at.
    ASSERT_FALSE(entries.front()->canvasGroups.empty());
    for (const auto& group : entries.front()->canvasGroups) {
      ASSERT_TRUE(group.get());
      EXPECT_NE(group.get(), league->_seedOneCanvasGroup.get()) << "the seed-one panel is hidden with every state";
      EXPECT_NE(group.get(), league->_statusTimerCanvasGroup.get());
      // insert reports false when the pointer is already in the set, which happens if an earlier
      // state used the panel or if this state lists it twice.
      EXPECT_TRUE(panels.insert(group.get()).second) << "two states share a panel";
    }
  }
}

using StandingGet = Testing::Scripted<IStandingGetAllInLeagueByFranchiseAction, LeagueFranchiseInput, StandingPtr>;
using FormatGet = Testing::Scripted<IFranchiseFormatGetAllInLeagueByFranchiseAction, LeagueFranchiseInput, FranchiseFormatPtr>;

// The grid's tiles are its child screens (so each opens its link on the stack showing the grid), and
// which of them are open follows the league's phase: the others show a reason of the "League"
// table on their overlay. The history tile is always open.
TEST_F(LeagueTabTemplatesTest, EachPhaseOfTheLeagueOpensItsOwnTilesOfTheGrid) {
  // The container is one shared instance, so it is emptied before use as well as at the end;
  // registrations left by an earlier test can't answer for the ones made here.
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  auto league = std::make_shared<LeagueSessionVariable>();
  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  auto own = std::make_shared<Account::FranchiseViewModel>();
  own->id = 7001;
  franchise->SetCurrent(own);
  // The scripted gets are registered once, and each case below only swaps their answer. Those
  // answers ignore their input, so the franchise id above has no effect on them.
  auto formats = std::make_shared<FormatGet>();
  auto standings = std::make_shared<StandingGet>();
  container.RegisterSingleton<ILeague>(league);
  container.RegisterSingleton<Account::IFranchise>(franchise);
  container.RegisterSingleton<IFranchiseFormatGetAllInLeagueByFranchiseAction>(formats);
  container.RegisterSingleton<IStandingGetAllInLeagueByFranchiseAction>(standings);
  RegisterSeasonEndTemplates();
  const auto table = LeagueTable();
  Orvex::Presentation::ContentRestrictionHandler handler;

  using Names = std::set<std::string>;
  // Each row sets the league's state and the exact set of tiles that should be open. Week 19 with
  // 32 franchises appears twice: seed 20 and eliminated opens "Ended", while seed 1 and still in
  // opens "League" and "SeedOne". "Standing" is open in every row that has a league.
  const struct {
    const char* phase;
    bool inLeague;
    std::int32_t week, franchises, seed;
    bool eliminated;
    Names open;
  } cases[] = {
      {"no league", false, 0, 0, 0, false, {"Join", "LeagueResult"}},
      {"filling up", true, 0, 5, 0, false, {"Matchmaking", "Standing", "LeagueResult"}},
      {"regular season", true, 9, 32, 2, false, {"League", "Standing", "LeagueResult"}},
      {"out after the regular season", true, 19, 32, 20, true, {"Ended", "Standing", "LeagueResult"}},
      {"wild-card week as the top seed", true, 19, 32, 1, false, {"League", "Standing", "SeedOne", "LeagueResult"}},
      {"after the final", true, 23, 32, 1, false, {"Ended", "Standing", "LeagueResult"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    // Stays null in the row without a league, and that null is what the session variable is given.
    std::shared_ptr<LeagueViewModel> current;
    if (c.inLeague) {
      current = std::make_shared<LeagueViewModel>();
      current->id = 12;
      current->week = c.week;
      current->franchiseCount = c.franchises;
    }
    // The league and both answers are in place before the grid is made and its restrictions are
    // asked, so nothing from the previous row is left to be read.
    league->SetCurrent(current);
    // Capturing by reference works because c is an element of the cases array, which outlives the
    // loop; the next row replaces the answer.
    formats->answer = [&c](const LeagueFranchiseInput&) {
      auto format = std::make_shared<FranchiseFormat>();
      format->isEliminated = c.eliminated;
      return format;
    };
    standings->answer = [&c](const LeagueFranchiseInput&) {
      auto standing = std::make_shared<Standing>();
      standing->seed = c.seed;
      return standing;
    };
    auto gridObject = Made(MakeLeagueGridTemplate());
    auto grid = gridObject->GetComponent<LeagueGridViewController>();
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->tileViewControllers().size(), 7u) << "the six tiles and the history tile are the grid's child screens";
    Names open;
    for (const auto& tile : grid->tileViewControllers()) {
      // Tiles are matched by the name of their game object, so renaming one in the template means
      // changing the rows above.
      const std::string name = tile->GetGameObject()->Name();
      auto definition = std::dynamic_pointer_cast<Orvex::Presentation::TileViewControllerDefinition>(tile->baseDefinition());
      // The cast gives null for a tile without a tile definition. Such a tile has no restrictions
      // to ask about and counts as open.
      if (!definition) {
        open.insert(name);
        continue;
      }
      std::optional<Orvex::Presentation::ContentRestrictionList> restrictions = definition->restrictions;
      if (handler.IsContentAvailableAsync(definition->isAlwaysAvailable, restrictions, nullptr).Result()) {
        open.insert(name);
        continue;
      }
      // Asked with the same arguments as the availability check, so the reason belongs to the
      // refusal just received.
      const auto reason = handler.GetUnavailableReasonAsync(definition->isAlwaysAvailable, restrictions, nullptr).Result();
      ASSERT_TRUE(reason) << name << " is closed without a reason";
      EXPECT_TRUE(HasEntry(table, *reason)) << name << ": " << reason->TableEntryReference();
      auto* tileView = dynamic_cast<Orvex::Presentation::TileViewControllerView*>(tile->baseView().get());
      EXPECT_TRUE(tileView && tileView->unavailableOverlayView.get()) << name << " has no overlay to show its reason on";
    }
    // Comparing whole sets catches both mistakes: a tile open that should be closed, and one
    // closed that should be open.
    EXPECT_EQ(open, c.open);
  }
  Engine::AssetRegistry::Clear();
  container.ClearAll();
}

TEST_F(LeagueTabTemplatesTest, BothRewardOverviewButtonsLeadToTheRewardOverviewTheGridsWithTheLeagueMode) {
  auto gridObject = Made(MakeLeagueGridTemplate());
  auto grid = gridObject->GetComponent<LeagueGridViewController>();
  ASSERT_TRUE(grid && grid->_rewardOverviewDeeplinkButton.get());
  // Called by hand because the test makes the grid without presenting it. The button's data is
  // read only afterwards.
  grid->ViewDidLoad();
  auto* button = grid->_rewardOverviewDeeplinkButton.get();
  ASSERT_TRUE(button->data() && button->data()->ContainsKey("MatchMode"));
  EXPECT_EQ(button->data()->At("MatchMode").As<std::int32_t>(), 1);
  // The cast fails with null for any other kind of link, so this checks the type as well as that a
  // link is set.
  auto buttonLink = std::dynamic_pointer_cast<Orvex::Presentation::DeeplinkDefinition>(button->_deeplinkDefinition);
  ASSERT_TRUE(buttonLink);
  EXPECT_EQ(buttonLink->viewControllerTemplate, "RewardOverview");

  // ViewDidLoad is not called on this screen, so its link and button have to be in place as soon
  // as the template is made.
  auto screen = Made(MakeLeagueMatchMakingTemplate());
  auto controller = screen->GetComponent<LeagueMatchMakingViewController>();
  ASSERT_TRUE(controller && controller->_rewardOverviewDeeplinkDefinition);
  auto link = std::dynamic_pointer_cast<Orvex::Presentation::DeeplinkDefinition>(controller->_rewardOverviewDeeplinkDefinition);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->viewControllerTemplate, "RewardOverview");
  ASSERT_TRUE(controller->view && controller->view->rewardOverviewButton.get()) << "the screen has no button to open it";
}

}  // namespace
}  // namespace VNT::Leagues
