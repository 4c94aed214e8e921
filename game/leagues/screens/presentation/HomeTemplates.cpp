#include "game/leagues/screens/presentation/HomeTemplates.h"

#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/UIViewControllerTransitionAnimator.h"
#include "game/account/UserBindings.h"
#include "game/leagues/presentation/CountDownTimerBindings.h"
#include "game/leagues/presentation/CountDownTimerPresenter.h"
#include "game/leagues/screens/presentation/LeagueDashboard.h"
#include "game/leagues/screens/presentation/MatchTiles.h"
#include "game/leagues/screens/presentation/StandingBindings.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/quickgame/QuickGameTiles.h"
#include "game/modes/weekendleague/WeekendLeagueTile.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindingWrappers.h"

namespace VNT::Leagues {

using namespace VNT::UI::Templates;
using namespace TileParts;

namespace {

constexpr const char* kGridAnimator = "Transition.Grid";

Engine::GameObject* ContentOf(const Orvex::Presentation::TileViewControllerView& view) {
  return view._contentCanvasGroup->GetGameObject();
}

Account::FranchiseBindableView* FranchiseName(const char* name, Engine::GameObject* parent) {
  auto* view = Bindable<Account::FranchiseBindableView>(name, parent);
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>(*view, "Name", view->GetGameObject());
  return view;
}

Account::UserBindableView* UserName(const char* name, Engine::GameObject* parent) {
  auto* view = Bindable<Account::UserBindableView>(name, parent);
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>(*view, "Name", view->GetGameObject());
  return view;
}

// The league: this week's opponent, its owner and record; the standings open on a tap.
Engine::GameObject* LeagueTile(Engine::GameObject* grid) {
  std::shared_ptr<LeagueTileView> view;
  MakeTile<LeagueTileViewController>("League", grid, LinkTo("LeagueStandings", "vnt://leaguestandings"), view);
  auto* content = ContentOf(*view);
  view->_franchiseBindableView = FranchiseName("Opponent", content);
  view->_userBindableView = UserName("Owner", content);
  auto* standing = Bindable<StandingBindableView>("Standing", content);
  BoundText<StandingTextBindingWrapper, StandingWinLoseTieRatioTextBinding>(*standing, "Record", standing->GetGameObject());
  view->_standingBindableView = standing;
  return view->GetGameObject();
}

// The quick game's next opponent beside the own franchise.
Engine::GameObject* QuickGameTile(Engine::GameObject* grid) {
  std::shared_ptr<Modes::QuickGameNextOpponentTileView> view;
  MakeTile<Modes::QuickGameNextOpponentTileViewController>("QuickGame", grid, nullptr, view);
  auto* content = ContentOf(*view);
  view->_homeFranchiseBindableView = FranchiseName("Home", content);
  view->_awayFranchiseBindableView = FranchiseName("Away", content);
  view->_awayUserBindableView = UserName("AwayOwner", content);
  return view->GetGameObject();
}

// The quick-game season's reward track: the season's wins and losses.
Engine::GameObject* RewardTrackTile(Engine::GameObject* grid) {
  std::shared_ptr<Modes::QuickGameRewardTileView> view;
  MakeTile<Modes::QuickMatchRewardTileViewController>("RewardTrack", grid, nullptr, view);
  auto* season = Bindable<Modes::SeasonBindableView>("Season", ContentOf(*view));
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonWinsTextBinding>(*season, "Wins", season->GetGameObject());
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonLossesTextBinding>(*season, "Losses", season->GetGameObject());
  view->_seasonBindableView = season;
  return view->GetGameObject();
}

// The weekend league's phase; its tap opens the phase's screen (the tile's own choice).
Engine::GameObject* WeekendLeagueTile(Engine::GameObject* grid) {
  std::shared_ptr<Modes::WeekendLeagueTileView> view;
  MakeTile<Modes::WeekendLeagueTileViewController>("WeekendLeague", grid, nullptr, view);
  auto* season = Bindable<Modes::SeasonBindableView>("Season", ContentOf(*view));
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonPointsTextBinding>(*season, "Points", season->GetGameObject());
  view->_seasonBindableView = season;
  return view->GetGameObject();
}

// The time until the league's next simulation run.
Engine::GameObject* CountdownTile(Engine::GameObject* grid) {
  auto object = Part("Countdown", grid);
  AddTileCanvas(*object);
  auto view = object->AddComponent<CountDownTimerView>();
  auto* bindable = Bindable<CountDownTimerBindableView>("Timer", object.get());
  BoundText<CountDownTimerTextBindingWrapper, CountDownTimerTextBinding>(*bindable, "Time", bindable->GetGameObject());
  view->_bindableView = bindable;
  auto controller = object->AddComponent<CountDownTimerViewController>();
  controller->view = view;
  controller->_trackedType = CountDownTimerType::NextSimulation;
  return object.get();
}

// A tile another module makes, by its template key (inactive until placed): nothing when the key
// is not registered.
Engine::GameObject* PlacedTile(const char* key, Engine::GameObject* grid) {
  if (!Engine::AssetRegistry::Find(key)) return nullptr;
  auto tile = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(key).WaitForCompletion();
  if (!tile) return nullptr;
  tile->SetParent(grid);
  tile->SetActive(true);
  return tile.get();
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeMainTabHomeTemplate() {
  auto object = MakeScreenObject("MainTabHome");
  auto view = object->AddComponent<Orvex::Presentation::GridView>();
  auto grid = object->AddComponent<DashboardGridViewController>();
  grid->view = view;
  // The editor's definition names the grid's animator: the tab screen's animator plays it after
  // its own, so the tiles hidden for the first appear come in.
  auto definition = std::make_shared<Orvex::Presentation::GridViewControllerDefinition>();
  definition->transitionAnimator =
      std::dynamic_pointer_cast<Orvex::Presentation::UIViewControllerTransitionAnimator>(Orvex::Core::ConfigAssetRegistry::Load(kGridAnimator));
  grid->definition = definition;
  auto* tiles = Part("Tiles", object.get()).get();
  std::vector<Engine::GameObject*> made = {LeagueTile(tiles), QuickGameTile(tiles), RewardTrackTile(tiles), WeekendLeagueTile(tiles),
                                           CountdownTile(tiles)};
  // The missions and challenge tiles: the missions modules' templates.
  for (const char* key : {"MissionOverviewTile", "ChallengeTile"})
    if (auto* tile = PlacedTile(key, tiles)) made.push_back(tile);
  GiveGridAnimations(*grid, made);
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

void RegisterHomeTemplates() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MainTabHome", [] { return MakeMainTabHomeTemplate(); });
}

}  // namespace VNT::Leagues
