#include "game/leagues/screens/presentation/LeagueScreenTemplates.h"

#include <exception>
#include <utility>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "framework/collection-view/controls/UIDropdownCurrenItem.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "game/account/UserBindings.h"
#include "game/friends/presentation/FriendRequestButtonTemplate.h"
#include "game/friends/presentation/FriendRequestButtonViewController.h"
#include "game/leagues/screens/presentation/FranchiseCompare.h"
#include "game/leagues/screens/presentation/FranchiseDropdown.h"
#include "game/leagues/presentation/LeagueTemplateParts.h"
#include "game/leagues/screens/presentation/LeagueJoinViewController.h"
#include "game/leagues/screens/presentation/MatchCalendar.h"
#include "game/leagues/screens/presentation/MatchExperienceOverlays.h"
#include "game/leagues/screens/presentation/MatchList.h"
#include "game/leagues/screens/presentation/MatchPlayOff.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/leagues/screens/presentation/MatchReportTabTemplates.h"
#include "game/leagues/screens/presentation/StandingBindings.h"
#include "game/leagues/screens/presentation/StandingList.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/quickgame/RecentMatchPlayedView.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindingWrappers.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Leagues {

// The report screen the comparison's report buttons open (made by the friends' templates, which
// sit above these).
inline constexpr const char* kReportUserTemplate = "ReportUser";

using namespace VNT::UI::Templates;

namespace {

using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

// A match's two scores under `parent`, bound to `view`.
void Scores(Match::MatchBindableView& view, Engine::GameObject* parent) {
  TileParts::BoundText<Match::MatchTextBindingWrapper, Match::MatchAwayScoreTextBinding>(view, "AwayScore", parent);
  TileParts::BoundText<Match::MatchTextBindingWrapper, Match::MatchHomeScoreTextBinding>(view, "HomeScore", parent);
}

// A result view on `object`: both sides' names ("Away", "Home") and the match's scores ("Match").
MatchResultView* ResultSides(Engine::GameObject* object) {
  using namespace TileParts;
  auto* result = object->AddComponent<MatchResultView>().get();
  result->_awayFranchiseBindableView = FranchiseName("Away", object);
  result->_homeFranchiseBindableView = FranchiseName("Home", object);
  auto* match = Bindable<Match::MatchBindableView>("Match", object);
  Scores(*match, match->GetGameObject());
  result->_matchBindableView = match;
  return result;
}

// A match box: both sides' names and scores, and the button a played match takes taps on (the
// bracket's boxes; the report's header is the same view).
MatchResultView* MatchBox(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto* box = ResultSides(object.get());
  box->_button = With<Orvex::UI::UIButton>("Open", object.get());
  auto highlight = Part("Highlight", object.get());
  highlight->SetActive(false);
  box->_highlight = highlight;
  return box;
}

// A calendar week's cell: the match (its scores), the opponent and its owner.
template <class TCell>
std::shared_ptr<TCell> CalendarCell(const char* name, Engine::GameObject* templates) {
  using namespace TileParts;
  auto cell = Part(name, templates)->AddComponent<TCell>();
  auto* object = cell->GetGameObject();
  auto* match = Bindable<Match::MatchBindableView>("Match", object);
  Scores(*match, match->GetGameObject());
  cell->_matchBindableView = match;
  cell->_franchiseBindableView = FranchiseName("Opponent", object);
  cell->_userBindableView = UserName("Owner", object);
  return cell;
}

// A bracket stage: its two conference backgrounds and `count` match boxes in a holder (the
// bracket scrolls a box's stage, the holder's parent, into view).
void Stage(const char* name, Engine::GameObject* content, int count, std::vector<Engine::ComponentRef<MatchResultView>>& boxes,
           std::vector<Engine::ComponentRef<MatchPlayOffBindableView>>& backgrounds) {
  auto stage = Part(name, content);
  for (const char* conference : {"Conference1", "Conference2"})
    backgrounds.push_back(With<MatchPlayOffBindableView>(conference, stage.get()));
  auto holder = Part("Matches", stage.get());
  for (int i = 0; i < count; ++i) boxes.push_back(MatchBox("Match", holder.get()));
}

// The kit's busy indicator `name` under `parent`.
VNT::UI::ActivityIndicator* Busy(Engine::GameObject* parent) {
  auto* busy = With<VNT::UI::ActivityIndicator>("Busy", parent);
  busy->_canvasGroup = busy->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  return busy;
}

// The players and recent matches a side of the comparison shows (the editor's slots).
constexpr int kComparedPlayers = 3;
constexpr int kComparedMatches = 3;

// A side of the comparison: its owner and franchise, its best players (name and rating each) and
// its recent matches (each a played week's cell: the scores, the opponent and its owner).
void CompareSide(const char* name, Engine::GameObject* parent, FranchiseLeagueCompareView::Side& side) {
  auto object = Part(name, parent);
  side.franchiseBindableView = TileParts::FranchiseName("Franchise", object.get());
  side.userBindableView = TileParts::UserName("Owner", object.get());
  // The franchise's tier: the emblem of the tier its points fall in.
  side.tierDefinitionBindableView = TileParts::TierEmblem("Tier", object.get());
  auto players = Part("Players", object.get());
  for (int i = 0; i < kComparedPlayers; ++i) {
    auto* card = With<Players::UserPlayerBindableView>("Player", players.get());
    auto* player = With<Players::PlayerBindableView>("Card", card->GetGameObject());
    TileParts::BoundText<Players::PlayerTextBindingWrapper, Players::PlayerFullNameTextBinding>(*player, "Name", player->GetGameObject());
    TileParts::BoundText<Players::PlayerTextBindingWrapper, Players::PlayerPrimaryRatingTextBinding>(*player, "Rating",
                                                                                                     player->GetGameObject());
    card->_playerBindableView = player;
    side.playerViews.push_back(card);
  }
  auto matches = Part("RecentMatches", object.get());
  for (int i = 0; i < kComparedMatches; ++i) {
    auto* recent = With<Modes::RecentMatchPlayedView>("Match", matches.get());
    auto* shown = With<Engine::CanvasGroup>("Played", recent->GetGameObject());
    recent->_matchCanvasGroup = shown;
    recent->_pastMatchCell = CalendarCell<Modes::MatchCalendarPastCell>("Week", shown->GetGameObject()).get();
    recent->_noMatchCanvasGroup = With<Engine::CanvasGroup>("None", recent->GetGameObject());
    recent->button = With<Orvex::UI::UIButton>("Open", recent->GetGameObject());
    side.recentMatchViews.push_back(recent);
  }
  // Reports the side's owner: the report screen of the friends' templates, over the comparison.
  auto* report = MakeButton("Report", object.get());
  Label("Title", report->_contentCanvasGroup->GetGameObject(), Engine::LocalizedString("League", "Compare_ReportUser"));
  auto reportLink = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  reportLink->viewControllerTemplate = kReportUserTemplate;
  reportLink->url = "vnt://reportuser";
  reportLink->presentationMode = Mode::OverCurrentContext;
  auto deeplink = report->GetGameObject()->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  deeplink->_button = report;
  deeplink->SetDeeplink(std::move(reportLink));
  side.reportUserButton = deeplink.get();
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeLeagueJoinTemplate() {
  auto object = MakeScreenObject("LeagueJoin");
  auto view = object->AddComponent<LeagueJoinView>();
  MakeLeagueJoinParts(*view, *object);
  object->AddComponent<LeagueJoinViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeMatchExperienceVersusTemplate() {
  auto object = MakeScreenObject("MatchExperienceVersus");
  auto view = object->AddComponent<MatchExperienceVersusView>();
  view->_skipButton = With<Orvex::UI::UIButton>("Skip", object.get());
  view->_canvasGroup = object->GetComponent<Engine::CanvasGroup>().get();
  object->AddComponent<MatchExperienceVersusViewController>()->view = view;
  // The skip takes a player's touch, so a journey goes on past last week's replay.
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

namespace {

// The report routed to (TController the report's controller) or run by a match queue (its overlay
// form): the same screen.
template <class TController>
std::shared_ptr<Engine::GameObject> MakeReport() {
  auto object = MakeScreenObject("MatchReport");
  auto view = object->AddComponent<MatchReportView>();
  auto resultObject = Part("Result", object.get());
  auto* result = resultObject->AddComponent<MatchResultView>().get();
  // The header: both sides' names and the final score.
  result->_awayFranchiseBindableView = TileParts::FranchiseName("Away", resultObject.get());
  result->_homeFranchiseBindableView = TileParts::FranchiseName("Home", resultObject.get());
  auto* match = TileParts::Bindable<Match::MatchBindableView>("Match", resultObject.get());
  Scores(*match, match->GetGameObject());
  result->_matchBindableView = match;
  // Four quarters and overtime.
  for (int i = 0; i < 5; ++i) {
    auto column = Part("Quarter", resultObject.get());
    auto* quarter = column->AddComponent<MatchResultScorePerQuarterView>().get();
    quarter->_AwayScoreTextView = With<Orvex::UI::UITextView>("Away", column.get());
    quarter->_HomeScoreTextView = With<Orvex::UI::UITextView>("Home", column.get());
    result->_matchResultScorePerQuarterViews.push_back(quarter);
  }
  view->_resultView = result;
  auto controller = object->AddComponent<TController>();
  controller->view = view;
  controller->_watchReplayButton = MakeButton("WatchReplay", object.get());
  const auto tabs = AddMatchReportTabs(*object, *controller);
  // Its close is the back key, as a full-screen screen's (the report has no definition of its own).
  controller->respondsToBackButton = true;
  MakeTouchable(*object);
  // The header over the watch-replay button, the tab bar and the tabs' pages below.
  Band(*Engine::RectTransform::Of(resultObject.get()), 0.78f, 1);
  Band(*Engine::RectTransform::Of(controller->_watchReplayButton->GetGameObject()), 0.72f, 0.78f);
  Band(*Engine::RectTransform::Of(tabs.tabs), 0.64f, 0.72f);
  Band(*Engine::RectTransform::Of(tabs.pages), 0, 0.64f);
  if (auto* tab = controller->_tabBarButton.get()) TakeTouches(*tab->GetGameObject());
  object->SetActive(true);
  return object;
}

}  // namespace

namespace {

// A picker `name` under `parent` (the calendar's franchises, the match list's weeks): its current
// entry on the button that opens it, the entries in their own scrolled rect shown while open, a
// cell each (its title) from a pool of `pool`.
template <class TDropdown>
std::pair<TDropdown*, Engine::GameObject*> Picker(const char* name, Engine::GameObject* parent, int pool) {
  auto object = Part(name, parent);
  auto dropdown = object->AddComponent<TDropdown>();
  auto cell = MakeDropdownParts(*dropdown, *object, "Entries", "EntryCell");
  dropdown->template Register<Orvex::CollectionView::UIDropdownCell>(cell, pool);
  return {dropdown.get(), cell->GetGameObject()};
}

// After MakeTouchable, which stretched every part: the list's content runs down from its top
// again and each of its cell templates takes the touch on the rect the list gives it; the picker
// is a band above the list, its entries running down from their top, each taking its touch.
void PickerOverList(Orvex::CollectionView::UIScrollView& scroll, std::initializer_list<Engine::GameObject*> cells,
                    Engine::GameObject& picker, Orvex::CollectionView::UIScrollView& entries, Engine::GameObject& entryCell) {
  if (auto* content = scroll.content.get()) TileParts::FromTheTop(*content);
  for (auto* cell : cells) TakeTouches(*cell);
  Band(*Engine::RectTransform::Of(&picker), 0.9f, 1);
  Band(*Engine::RectTransform::Of(scroll.GetGameObject()), 0, 0.9f);
  if (auto* content = entries.content.get()) TopDown(*content);
  TakeTouches(entryCell);
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeMatchReportTemplate() { return MakeReport<MatchReportTabViewController>(); }
std::shared_ptr<Engine::GameObject> MakeMatchReportOverlayTemplate() { return MakeReport<MatchReportOverlayViewController>(); }

std::shared_ptr<Engine::GameObject> MakeMatchCalendarTemplate() {
  using namespace TileParts;
  auto object = MakeScreenObject("MatchCalendar");
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<MatchCalendarView>();
  auto* templates = CellTemplates(object.get());
  auto past = CalendarCell<Modes::MatchCalendarPastCell>("Past", templates);
  auto current = CalendarCell<Modes::MatchCalendarCurrentCell>("Current", templates);
  auto future = CalendarCell<Modes::MatchCalendarFutureCell>("Future", templates);
  auto playOff = CalendarCell<Modes::MatchCalendarPlayOffCell>("PlayOff", templates);
  auto bye = CalendarCell<Modes::MatchCalendarByeWeekCell>("ByeWeek", templates);
  bye->_currentBorderCanvasGroup = With<Engine::CanvasGroup>("CurrentBorder", bye->GetGameObject());
  auto list = VerticalList<MatchCalendarCollectionView>("List", object.get());
  // Weeks 1 to 22.
  list->Register<Modes::MatchCalendarPastCell>(past, 22);
  list->Register<Modes::MatchCalendarCurrentCell>(current, 2);
  list->Register<Modes::MatchCalendarFutureCell>(future, 22);
  list->Register<Modes::MatchCalendarPlayOffCell>(playOff, 4);
  list->Register<Modes::MatchCalendarByeWeekCell>(bye, 4);
  view->_collectionView = list.get();
  // A league's franchises.
  auto [franchises, franchiseCell] = Picker<FranchiseDropdown>("Franchises", object.get(), 12);
  view->_dropdown = franchises;
  auto controller = object->AddComponent<MatchCalendarViewController>();
  controller->view = view;
  controller->definition = BackClosable();
  // A played week opens its report over the calendar.
  controller->_matchReportDeeplink =
      MakeLink("MatchReport", "vnt://matchreport", Engine::TypeOf<MatchReportView>(), Mode::OverCurrentContext);
  MakeTouchable(*object);
  PickerOverList(*list->scrollView.get(),
                 {past->GetGameObject(), current->GetGameObject(), future->GetGameObject(), playOff->GetGameObject(), bye->GetGameObject()},
                 *franchises->GetGameObject(), *franchises->scrollView.get(), *franchiseCell);
  object->SetActive(true);
  return object;
}

namespace {

// The match list's row height: both sides with their owners and records, the scores between.
constexpr float kMatchRowHeight = 160;
// The week rows a screen shows at once, with the rows a scroll brings in; the picker's weeks 1
// to 22.
constexpr int kMatchRows = 20;
constexpr int kWeeks = 22;

// A side's record under `parent`, bound to the side's standing.
StandingBindableView* Record(const char* name, Engine::GameObject* parent) {
  auto* standing = TileParts::Bindable<StandingBindableView>(name, parent);
  TileParts::BoundText<StandingTextBindingWrapper, StandingWinLoseTieRatioTextBinding>(*standing, "Record", standing->GetGameObject());
  return standing;
}

// A match list's row: the result view with both sides (names, owners and records) and the scores.
std::shared_ptr<MatchListCell> MatchRow(Engine::GameObject* templates) {
  using namespace TileParts;
  auto object = Part("Match", templates);
  auto cell = object->AddComponent<MatchListCell>();
  auto resultObject = Part("Result", object.get());
  auto* result = ResultSides(resultObject.get());
  result->_awayUserBindableView = UserName("AwayOwner", resultObject.get());
  result->_homeUserBindableView = UserName("HomeOwner", resultObject.get());
  result->_awayStandingBindableView = Record("AwayStanding", resultObject.get());
  result->_homeStandingBindableView = Record("HomeStanding", resultObject.get());
  cell->_matchResultView = result;
  return cell;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeMatchListTemplate() {
  using namespace TileParts;
  auto object = MakeScreenObject("MatchList");
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<MatchListView>();
  auto row = MatchRow(CellTemplates(object.get()));
  auto list = VerticalList<MatchListCollectionView>("List", object.get());
  list->_cellHeight = kMatchRowHeight;
  list->Register<MatchListCell>(row, kMatchRows);
  // A week without matches (week 0, before the first one was played).
  list->_statusTextView = Label("Status", list->GetGameObject(), Engine::LocalizedString("League", "League_MatchList_Empty"));
  view->_collectionView = list.get();
  auto [weeks, weekCell] = Picker<MatchDropdown>("Weeks", object.get(), kWeeks);
  view->_dropdown = weeks;
  auto controller = object->AddComponent<MatchListViewController>();
  controller->view = view;
  controller->definition = BackClosable();
  MakeTouchable(*object);
  PickerOverList(*list->scrollView.get(), {row->GetGameObject()}, *weeks->GetGameObject(), *weeks->scrollView.get(), *weekCell);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeMatchPlayOffTemplate() {
  auto object = MakeScreenObject("MatchPlayOff");
  auto view = object->AddComponent<MatchPlayOffView>();
  view->_activityIndicator = Busy(object.get());
  auto scrollObject = Part("Bracket", object.get());
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->vertical = false;
  scroll->inertia = false;
  auto content = Part("Content", scrollObject.get());
  scroll->content = &Engine::RectTransform::GetOrAdd(*content);
  view->_scrollView = scroll.get();
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  // Wild card (six matches), divisional (four), the conference championships (two), the final.
  Stage("WildCard", content.get(), 6, view->_wildcardMatchViews, view->_wildcardConferenceBackgroundView);
  Stage("Divisional", content.get(), 4, view->_divisionalMatchViews, view->_divisionalConferenceBackgroundView);
  Stage("Championship", content.get(), 2, view->_championshipMatchViews, view->_championshipConferenceBackgroundView);
  std::vector<Engine::ComponentRef<MatchResultView>> final;
  Stage("Final", content.get(), 1, final, view->_superBowlConferenceBackgroundView);
  view->_superBowlMatchView = final.front();
  view->_rewardOverviewButton = With<Orvex::Presentation::BaseDeeplinkButton>("Rewards", object.get());
  auto controller = object->AddComponent<MatchPlayOffViewController>();
  controller->view = view;
  controller->definition = TileParts::BackClosable();
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeFranchiseLeagueCompareTemplate() {
  auto object = MakeScreenObject("FranchiseLeagueCompare");
  auto view = object->AddComponent<FranchiseLeagueCompareView>();
  auto content = Part("Content", object.get());
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  CompareSide("Left", content.get(), view->_left);
  CompareSide("Right", content.get(), view->_right);
  // The friend request to the other side's owner: hidden until the load names that user, which it
  // does only when the own franchise is one of the two.
  auto* friendButton = Friends::MakeFriendRequestButton("FriendRequest", content.get());
  auto* friendObject = friendButton->GetGameObject();
  auto friendController = friendObject->AddComponent<Friends::FriendRequestButtonViewController>();
  friendController->view = friendButton->SharedAs<Friends::FriendRequestButtonView>();
  friendController->_canvasGroup = friendObject->AddComponent<Engine::CanvasGroup>().get();
  view->_friendRequestButtonViewController = friendController.get();
  try {
    view->_tierDefinitionCollection =
        std::dynamic_pointer_cast<Orvex::Content::TierDefinitionCollection>(Orvex::Core::ConfigAssetRegistry::Load("TierDefinitionCollection"));
  } catch (const std::exception&) {
    view->_tierDefinitionCollection = nullptr;  // no tiers to show: the emblems stay empty
  }
  view->_indicator = Busy(object.get());
  // Shown in place of the content when a step of the load fails or finds nothing.
  auto status = Part("Status", object.get());
  view->_statusTextCanvasGroup = status->AddComponent<Engine::CanvasGroup>().get();
  Label("Text", status.get(), Engine::LocalizedString("League", "Compare_Status"));
  auto controller = object->AddComponent<FranchiseCompareViewController>();
  controller->view = view;
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  controller->definition = definition;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeLeagueStandingsTemplate() {
  using namespace TileParts;
  auto object = MakeScreenObject("LeagueStandings");
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<StandingListView>();
  auto* templates = CellTemplates(object.get());
  auto row = Part("Row", templates)->AddComponent<StandingCollectionViewCell>();
  auto* rowObject = row->GetGameObject();
  auto* franchise = Bindable<Account::FranchiseBindableView>("Franchise", rowObject);
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>(*franchise, "Name", franchise->GetGameObject());
  row->_franchiseBindableView = franchise;
  auto* user = Bindable<Account::UserBindableView>("Owner", rowObject);
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>(*user, "Name", user->GetGameObject());
  row->_userBindableView = user;
  auto* standing = Bindable<StandingBindableView>("Standing", rowObject);
  BoundText<StandingTextBindingWrapper, StandingSeedTextBinding>(*standing, "Seed", standing->GetGameObject());
  BoundText<StandingTextBindingWrapper, StandingWinLoseTieRatioTextBinding>(*standing, "Record", standing->GetGameObject());
  row->_standingBindableView = standing;
  auto header = Part("Header", templates)->AddComponent<StandingCollectionViewHeaderCell>();
  auto list = VerticalList<StandingCollectionView>("List", object.get());
  // The headers' pool first: the table asks for a header before its first row.
  list->Register<StandingCollectionViewHeaderCell>(header, 8);
  list->Register<StandingCollectionViewCell>(row, 32);
  view->_collectionView = list.get();
  auto controller = object->AddComponent<StandingListViewController>();
  controller->view = view;
  controller->definition = BackClosable();
  object->SetActive(true);
  return object;
}

void RegisterLeagueScreenTemplates() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("LeagueStandings", [] { return MakeLeagueStandingsTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("LeagueJoin", [] { return MakeLeagueJoinTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MatchExperienceVersus", [] { return MakeMatchExperienceVersusTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MatchReport", [] { return MakeMatchReportTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MatchReportOverlay", [] { return MakeMatchReportOverlayTemplate(); });
  RegisterMatchReportTabTemplates();
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MatchCalendar", [] { return MakeMatchCalendarTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MatchList", [] { return MakeMatchListTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MatchPlayOff", [] { return MakeMatchPlayOffTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("FranchiseLeagueCompare", [] { return MakeFranchiseLeagueCompareTemplate(); });
  // The main router's links to them, by the view types the league, match and mode screens route to.
  AddMainLink(MakeLink("MatchExperienceVersus", "vnt://matchexperienceversus", Engine::TypeOf<MatchExperienceVersusView>(),
                       Mode::OverCurrentContext));
  AddMainLink(MakeLink("MatchReport", "vnt://matchreport", Engine::TypeOf<MatchReportView>(), Mode::OverCurrentContext));
  AddMainLink(MakeLink("LeagueJoin", "vnt://leaguejoin", Engine::TypeOf<LeagueJoinView>(), Mode::FullScreen));
  AddMainLink(MakeLink("LeagueStandings", "vnt://leaguestandings", Engine::TypeOf<StandingListView>()));
  AddMainLink(MakeLink("MatchCalendar", "vnt://matchcalendar", Engine::TypeOf<MatchCalendarView>()));
  AddMainLink(MakeLink("MatchList", "vnt://matchlist", Engine::TypeOf<MatchListView>()));
  AddMainLink(MakeLink("MatchPlayOff", "vnt://matchplayoff", Engine::TypeOf<MatchPlayOffView>()));
  AddMainLink(MakeLink("FranchiseLeagueCompare", "vnt://franchiseleaguecompare", Engine::TypeOf<FranchiseLeagueCompareView>(),
                       Mode::OverCurrentContext));
}

}  // namespace VNT::Leagues
