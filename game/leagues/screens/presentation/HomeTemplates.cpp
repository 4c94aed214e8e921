/*
 * Builds the Home page's object tree in code. Each tile function creates its view and controller,
 * hangs bindables and localized texts under the tile's content, stores them in the view's fields
 * and returns the tile's object. Nothing here loads a match, standing or season: the functions
 * only wire the slots that the controllers and bindables work with. The page function adds the
 * grid view and controller, calls the tile functions in a fixed order, adds tiles placed by other
 * modules when they exist, and hands the collected list to the grid's animations. Registration
 * wraps that function in a factory under the prefab's name.
 */
#include "game/leagues/screens/presentation/HomeTemplates.h"

#include <vector>

#include "engine/content/AssetRegistry.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/UIViewControllerTransitionAnimator.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/ui/components/UITextView.h"
#include "game/account/UserBindings.h"
#include "game/leagues/presentation/CountDownTimerBindings.h"
#include "game/leagues/presentation/CountDownTimerPresenter.h"
#include "game/leagues/screens/presentation/FranchiseCompare.h"
#include "game/leagues/screens/presentation/GameRoundView.h"
#include "game/leagues/screens/presentation/LeagueDashboard.h"
#include "game/leagues/screens/presentation/MatchCalendarTile.h"
#include "game/leagues/screens/presentation/MatchTiles.h"
#include "game/leagues/screens/presentation/PlayOffTiles.h"
#include "game/leagues/screens/presentation/StandingBindings.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "game/leagues/screens/presentation/WeekendLeagueTemplates.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/quickgame/QuickGameTiles.h"
#include "game/modes/weekendleague/WeekendLeagueTile.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/ScreenLinks.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindingWrappers.h"

namespace VNT::Leagues {

using namespace VNT::UI::Templates;
using namespace TileParts;

namespace {

// The config asset key of the grid's animator, resolved when the page is built.
constexpr const char* kGridAnimator = "Transition.Grid";
// The string table behind the tiles' localized texts; the keys passed along with it must exist
// there.
constexpr const char* kTable = "League";

// Shorthand for fields and labels that take a LocalizedString rather than a table and a key.
Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }

// Tile children go under the content canvas group instead of the tile's root, so they follow that
// group. The group is dereferenced unchecked, so call this only once MakeTile has filled in the
// view.
Engine::GameObject* ContentOf(const Orvex::Presentation::TileViewControllerView& view) {
  return view._contentCanvasGroup->GetGameObject();
}

// The league: this week's opponent, its owner and record; a tap opens the league's own grid.
Engine::GameObject* LeagueTile(Engine::GameObject* grid) {
  // The view is an out parameter: it starts null and MakeTile sets it, so no field of it may be
  // touched before the next call returns.
  std::shared_ptr<LeagueTileView> view;
  MakeTile<LeagueTileViewController>("League", grid, LinkTo("LeagueGrid", "vnt://leaguegrid"), view);
  auto* content = ContentOf(*view);
  view->_franchiseBindableView = FranchiseName("Opponent", content);
  view->_userBindableView = UserName("Owner", content);
  // The bindable is both the source the record text binds to and, through its object, the place
  // where that text lives. Handing the view this one bindable is therefore enough to reach the
  // text.
  auto* standing = Bindable<StandingBindableView>("Standing", content);
  BoundText<StandingTextBindingWrapper, StandingWinLoseTieRatioTextBinding>(*standing, "Record", standing->GetGameObject());
  view->_standingBindableView = standing;
  return view->GetGameObject();
}

// A side of the upcoming match under `parent`: its franchise, owner, record and strength.
Engine::GameObject* FixtureSide(const char* name, Engine::GameObject* parent, std::vector<Engine::ComponentRef<Account::FranchiseBindableView>>& franchises,
                                Engine::ComponentRef<Account::UserBindableView>& owner, Engine::ComponentRef<StandingBindableView>& standing,
                                Engine::ComponentRef<UI::UserStrengthViewController>& strength) {
  // The view's fields come in by reference so that one body serves both sides. The franchise list
  // is appended to while owner, standing and strength are overwritten, so a second call with the
  // same fields would leave two franchises but only the later owner, standing and strength.
  auto side = Part(name, parent);
  franchises.push_back(FranchiseName("Franchise", side.get()));
  owner = UserName("Owner", side.get());
  auto* record = Bindable<StandingBindableView>("Standing", side.get());
  BoundText<StandingTextBindingWrapper, StandingWinLoseTieRatioTextBinding>(*record, "Record", record->GetGameObject());
  standing = record;
  // Strength has a controller of its own, so the view keeps that controller here and not a
  // bindable.
  strength = Strength(side.get());
  return side.get();
}

// The franchise's upcoming league match: the round, both sides with owner, record and strength, or
// the top seed's wait or the bye week; a tap opens the head-to-head comparison (which the
// preparation checklist counts as having looked at the opponent), "Prepare" opens that checklist.
Engine::GameObject* FixtureTile(Engine::GameObject* grid) {
  std::shared_ptr<MatchFixtureTileView> view;
  // The link is spelled out with MakeLink because it also names the target view type and a
  // presentation mode: the comparison is laid over the current context. The returned controller is
  // kept, unlike in the other tiles, because the view needs its button.
  auto controller = MakeTile<MatchFixtureTileViewController>(
      "Fixture", grid,
      MakeLink("FranchiseLeagueCompare", "vnt://franchiseleaguecompare", Engine::TypeOf<FranchiseLeagueCompareView>(),
               Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext),
      view);
  // The tile's own tap button, distinct from the "Prepare" button made further down.
  view->_tileButton = controller->_button.get();
  auto* content = ContentOf(*view);
  // No text is bound to this match here; the bindable only gives the view a place for it.
  auto* match = Bindable<Match::MatchBindableView>("Match", content);
  view->_matchBindableView = match;
  view->_gameRoundView = RoundBadge(content);
  // The opponent's seed beside the round.
  auto* opponent = Bindable<StandingBindableView>("OpponentStanding", content);
  BoundText<StandingTextBindingWrapper, StandingSeedTextBinding>(*opponent, "Seed", opponent->GetGameObject());
  view->_standingBindableView = opponent;
  // The home side's object is not needed again, so the result is dropped; the away side's is kept
  // for its canvas group.
  FixtureSide("Home", content, view->_homeFranchiseBindableViews, view->_homeUserBindableView, view->_homeStandingBindableView,
              view->_homeStrengthViewController);
  auto* away = FixtureSide("Away", content, view->_awayFranchiseBindableViews, view->_awayUserBindableView,
                           view->_awayStandingBindableView, view->_awayStrengthViewController);
  // The away side gets a canvas group of its own so that it can be faded apart from the rest. The
  // home side has none and changes only together with the whole content.
  view->_awayCanvasGroup = away->AddComponent<Engine::CanvasGroup>().get();
  // This group and the two after it each wrap a single text, so that the view can switch a message
  // by its group. No alpha is set on them here, which leaves the choice of what shows to the view
  // and its controller.
  auto* versus = With<Engine::CanvasGroup>("Versus", content);
  LocalizedText("Text", versus->GetGameObject(), kTable, "League_Tile_Fixture_Versus");
  // Look for the "Versus" group under this field name, which does not mention versus.
  view->_statusAwayCanvasGroup = versus;
  auto* seedOne = With<Engine::CanvasGroup>("TopSeed", content);
  LocalizedText("Text", seedOne->GetGameObject(), kTable, "League_Tile_Fixture_TopSeed");
  view->_seedOneCanvasGroup = seedOne;
  auto* bye = With<Engine::CanvasGroup>("ByeWeek", content);
  LocalizedText("Text", bye->GetGameObject(), kTable, "League_Tile_Fixture_ByeWeek");
  view->_byeWeekCanvasGroup = bye;
  view->_indicator = With<VNT::UI::ActivityIndicator>("Busy", content);
  // The checklist, over the page.
  auto* prepare = MakeButton("Prepare", content);
  // The label goes under the button's own content group, not the tile's.
  Label("Title", prepare->_contentCanvasGroup->GetGameObject(), Text("League_Tile_Fixture_Prepare"));
  // The tile's tap is already taken by the comparison, so the checklist link sits in a separate
  // component on the "Prepare" button's object and is tied to that button explicitly.
  auto link = prepare->GetGameObject()->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  link->_button = prepare;
  link->SetDeeplink(LinkTo("MatchPreparation", "vnt://matchpreparation"));
  return view->GetGameObject();
}

// The calendar: a title; a tap opens the own franchise's weeks.
Engine::GameObject* CalendarTile(Engine::GameObject* grid) {
  std::shared_ptr<MatchCalendarTileView> view;
  MakeTile<MatchCalendarTileViewController>("Calendar", grid, LinkTo("MatchCalendar", "vnt://matchcalendar"), view);
  // The title is fixed text and the template fills no view field, so this tile needs no bindable.
  LocalizedText("Title", ContentOf(*view), kTable, "League_Tile_Calendar_Title");
  return view->GetGameObject();
}

// The play-offs: the own franchise, its seed and where it stands; a tap opens the bracket.
Engine::GameObject* PlayOffTile(Engine::GameObject* grid) {
  std::shared_ptr<MatchPlayOffTileView> view;
  MakeTile<MatchPlayOffTileViewController>("PlayOff", grid, LinkTo("MatchPlayOff", "vnt://matchplayoff"), view);
  auto* content = ContentOf(*view);
  LocalizedText("Title", content, kTable, "League_Tile_PlayOff_Title");
  view->_franchiseBindableView = FranchiseName("Franchise", content);
  auto* standing = Bindable<StandingBindableView>("Standing", content);
  BoundText<StandingTextBindingWrapper, StandingSeedTextBinding>(*standing, "Seed", standing->GetGameObject());
  view->_standingBindableView = standing;
  // Like the fixture's match, this bindable has no text bound to it in the template; the visible
  // wording comes from the status line below.
  view->_matchPlayOffBindableView = Bindable<MatchPlayOffBindableView>("Stage", content);
  auto status = Part("Status", content);
  // Text and localizer share one object, and the localizer is pointed at the text so that a string
  // given to it ends up there. Without the target the status would have nowhere to be written.
  view->_statusTextView = status->AddComponent<Orvex::UI::UITextView>().get();
  auto localize = status->AddComponent<Orvex::UI::LocalizeStringEvent>();
  localize->_target = view->_statusTextView.get();
  view->_statusLocalizeStringEvent = localize.get();
  // The seven status strings are handed over up front, one field per case. None is put into the
  // localizer here, so the status line gets its wording only once one of them is chosen. A new
  // case needs a field in the view, a key in the table and a line here.
  view->_competingLocalizedString = Text("League_Tile_PlayOff_Competing");
  view->_eliminatedLocalizedString = Text("League_Tile_PlayOff_Eliminated");
  view->_winnerLocalizedString = Text("League_Tile_PlayOff_Winner");
  view->_playOffEligibleLocalizedString = Text("League_Tile_PlayOff_Eligible");
  view->_dangerZoneLocalizedString = Text("League_Tile_PlayOff_DangerZone");
  view->_playoffIneligibleLocalizedString = Text("League_Tile_PlayOff_Ineligible");
  view->_weekZeroLocalizedString = Text("League_Tile_PlayOff_WeekZero");
  return view->GetGameObject();
}

// The own franchise's last played league match: the scores, the opponent and its owner, or the
// no-match text; a tap opens the match list on that week's results.
Engine::GameObject* ResultTile(Engine::GameObject* grid) {
  std::shared_ptr<MatchResultTileView> view;
  MakeTile<MatchResultTileViewController>("Result", grid, LinkTo("MatchList", "vnt://matchlist"), view);
  // The link names just the match list; this mode, stored on the view, is what makes the tap land
  // on the results.
  view->_matchListInitialMode = MatchListInitialMode::Results;
  auto* content = ContentOf(*view);
  LocalizedText("Title", content, kTable, "League_Tile_Result_Title");
  // Everything that needs a played match sits under this one group, with the no-match text in a
  // sibling group, so the two can be swapped without touching single texts.
  auto* played = With<Engine::CanvasGroup>("Played", content);
  // Both scores bind to the same match, so they cannot show two different games.
  auto* match = Bindable<Match::MatchBindableView>("Match", played->GetGameObject());
  BoundText<Match::MatchTextBindingWrapper, Match::MatchAwayScoreTextBinding>(*match, "AwayScore", match->GetGameObject());
  BoundText<Match::MatchTextBindingWrapper, Match::MatchHomeScoreTextBinding>(*match, "HomeScore", match->GetGameObject());
  view->_matchBindableView = match;
  view->_franchiseBindableView = FranchiseName("Opponent", played->GetGameObject());
  view->_userBindableView = UserName("Owner", played->GetGameObject());
  view->_matchCanvasGroup = played;
  auto* none = With<Engine::CanvasGroup>("NoMatch", content);
  LocalizedText("Text", none->GetGameObject(), kTable, "League_Tile_Result_NoMatch");
  // Shown by a load that finds no played match only.
  none->SetAlpha(0);
  view->_noMatchCanvasGroup = none;
  return view->GetGameObject();
}

// The quick game's next opponent beside the own franchise; a tap opens the quick game.
Engine::GameObject* QuickGameTile(Engine::GameObject* grid) {
  std::shared_ptr<Modes::QuickGameNextOpponentTileView> view;
  MakeTile<Modes::QuickGameNextOpponentTileViewController>("QuickGame", grid, LinkTo("QuickGame", "vnt://quickgame"), view);
  auto* content = ContentOf(*view);
  // Only the away side gets an owner name; the home side is the user's own franchise and shows the
  // franchise alone.
  view->_homeFranchiseBindableView = FranchiseName("Home", content);
  view->_awayFranchiseBindableView = FranchiseName("Away", content);
  view->_awayUserBindableView = UserName("AwayOwner", content);
  return view->GetGameObject();
}

// The quick-game season's reward track: the season's wins and losses.
Engine::GameObject* RewardTrackTile(Engine::GameObject* grid) {
  std::shared_ptr<Modes::QuickGameRewardTileView> view;
  // A null link: the template gives this tile no screen to open.
  MakeTile<Modes::QuickMatchRewardTileViewController>("RewardTrack", grid, nullptr, view);
  auto* season = Bindable<Modes::SeasonBindableView>("Season", ContentOf(*view));
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonWinsTextBinding>(*season, "Wins", season->GetGameObject());
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonLossesTextBinding>(*season, "Losses", season->GetGameObject());
  view->_seasonBindableView = season;
  return view->GetGameObject();
}

// The weekend league's phase, a text for each; its tap opens the phase's screen (the tile's own
// choice). The registration product is what the qualification points are measured against.
Engine::GameObject* WeekendLeagueTile(Engine::GameObject* grid) {
  using State = Modes::IWeekendLeagueTileView::ViewState;
  std::shared_ptr<Modes::WeekendLeagueTileView> view;
  MakeTile<Modes::WeekendLeagueTileViewController>("WeekendLeague", grid, nullptr, view);
  // Only the identifier of the product is filled in here.
  view->_product.identifier = kWeekendLeagueRegistrationProduct;
  auto* content = ContentOf(*view);
  const struct {
    const char* name;
    const char* key;
    std::vector<State> states;
  } phases[] = {
      {"Unavailable", "League_Tile_WeekendLeague_Unavailable", {State::Unavailable, State::Open}},
      {"Registerable", "League_Tile_WeekendLeague_Registerable", {State::Registerable}},
      {"Registered", "League_Tile_WeekendLeague_Registered", {State::Registered}},
      {"Active", "League_Tile_WeekendLeague_Active", {State::Active}},
      {"Claim", "League_Tile_WeekendLeague_Claim", {State::Claim}},
      {"Locked", "League_Tile_WeekendLeague_Locked", {State::Locked}},
      {"ComingSoon", "League_Tile_WeekendLeague_ComingSoon", {State::ComingSoon}},
  };
  // Registers each row's text with the states it stands for. For example, Open has no text of its
  // own and shares the "Unavailable" row, so seven texts cover eight states. A state listed in no
  // row would have no element, so a new ViewState needs a row or a place in an existing one.
  for (const auto& phase : phases)
    view->_viewStateElements.push_back({phase.states, LocalizedText(phase.name, content, kTable, phase.key)->GetGameObject()});
  auto* season = Bindable<Modes::SeasonBindableView>("Season", content);
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonPointsTextBinding>(*season, "Points", season->GetGameObject());
  view->_seasonBindableView = season;
  return view->GetGameObject();
}

// The time until the league's next simulation run.
Engine::GameObject* CountdownTile(Engine::GameObject* grid) {
  // Assembled by hand instead of through MakeTile, so it has no link and no content group from
  // there; the tile canvas is added explicitly.
  auto object = Part("Countdown", grid);
  AddTileCanvas(*object);
  auto view = object->AddComponent<CountDownTimerView>();
  auto* bindable = Bindable<CountDownTimerBindableView>("Timer", object.get());
  BoundText<CountDownTimerTextBindingWrapper, CountDownTimerTextBinding>(*bindable, "Time", bindable->GetGameObject());
  view->_bindableView = bindable;
  auto controller = object->AddComponent<CountDownTimerViewController>();
  // The view is made and given its bindable first, because the controller is handed the finished
  // view.
  controller->view = view;
  controller->_trackedType = CountDownTimerType::NextSimulation;
  return object.get();
}

}  // namespace

// Each call builds a fresh tree and keeps nothing between calls, so two pages made from it share
// no tile objects.
std::shared_ptr<Engine::GameObject> MakeMainTabHomeTemplate() {
  auto object = MakeScreenObject("MainTabHome");
  auto view = object->AddComponent<Orvex::Presentation::GridView>();
  auto grid = object->AddComponent<DashboardGridViewController>();
  grid->view = view;
  // The editor's definition names the grid's animator: the tab screen's animator plays it after
  // its own, so the tiles hidden for the first appear come in.
  auto definition = std::make_shared<Orvex::Presentation::GridViewControllerDefinition>();
  // The cast yields null when the asset is absent or is not a transition animator, and the grid
  // then has a definition without an animator. Check the key and the asset's type first if the
  // tiles do not come in.
  definition->transitionAnimator =
      std::dynamic_pointer_cast<Orvex::Presentation::UIViewControllerTransitionAnimator>(Orvex::Core::ConfigAssetRegistry::Load(kGridAnimator));
  grid->definition = definition;
  // The handle returned by Part ends with this statement, so the raw pointer counts on the object
  // being held by the hierarchy.
  auto* tiles = Part("Tiles", object.get()).get();
  // A braced list is evaluated left to right, so the tiles are created in the order written, which
  // is also their order in the list. Moving an entry therefore changes both.
  std::vector<Engine::GameObject*> made = {LeagueTile(tiles),        FixtureTile(tiles),  ResultTile(tiles),
                                           RewardTrackTile(tiles),   QuickGameTile(tiles), CalendarTile(tiles),
                                           PlayOffTile(tiles),       WeekendLeagueTile(tiles), CountdownTile(tiles)};
  // The missions and challenge tiles: the missions modules' templates.
  for (const char* key : {"MissionOverviewTile", "ChallengeTile"})
    if (auto* tile = PlacedTile(key, tiles)) made.push_back(tile);
  // Only tiles in the list take part. A placed tile that came back null was skipped above, so the
  // list holds nine entries with neither module tile present and eleven with both.
  GiveGridAnimations(*grid, made);
  MakeTouchable(*object);
  // Activation comes last, after views, definition, tiles and animations are in place, so nothing
  // it sets off meets a half-built grid.
  object->SetActive(true);
  return object;
}

void RegisterHomeTemplates() {
  // The page is built when the factory is called, not at registration, so registering costs no
  // objects.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MainTabHome", [] { return MakeMainTabHomeTemplate(); });
}

}  // namespace VNT::Leagues
