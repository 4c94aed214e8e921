/*
 * Builds in code the object trees for the four tab pages of the match report, and the tab bar that
 * leads to them. RegisterMatchReportTabTemplates stores a factory for each page under a name, and
 * AddMatchReportTabs gives the controller tab definitions carrying the same names, so the two must
 * agree. Each factory makes a screen object, adds a view, fills the view's references with parts
 * it has just created, hands the view to a view controller and activates the object last.
 * Formation and feedback data come from a cache shared between reports, and a page is still built
 * when that data cannot be read.
 */
#include "game/leagues/screens/presentation/MatchReportTabTemplates.h"

#include <exception>
#include <map>
#include <string>
#include <utility>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/TabDefinition.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "game/leagues/screens/presentation/MatchLineupTab.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/leagues/screens/presentation/MatchStatisticsTab.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "game/match/presentation/MatchDriveList.h"
#include "game/match/presentation/MatchFeedback.h"
#include "game/match/presentation/MatchPlayBindings.h"
#include "game/navigation/MainTabBarView.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"
#include "game/playbook/presentation/formations/FormationViews.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Leagues {

using namespace VNT::UI::Templates;

namespace {

// The string table that Entry looks in; the keys passed to Entry in this code are resolved against
// it.
constexpr const char* kTable = "Match";
// Each of these four names is used three times: for the page's screen object, for its registered
// factory and for the tab definition that points to it. Using the constant in all three places
// keeps them equal; a name changed in only one of them would leave a tab pointing at nothing.
constexpr const char* kStatisticsTemplate = "MatchReportStatistics";
constexpr const char* kDriveListTemplate = "MatchReportDrives";
constexpr const char* kLineupTemplate = "MatchReportLineup";
constexpr const char* kFeedbackTemplate = "MatchReportFeedback";
// Eleven on the field: the cards a formation picture holds.
constexpr int kFormationSpots = 11;

Engine::LocalizedString Entry(const char* key) { return Engine::LocalizedString(kTable, key); }

// An owned player's card `name` under `parent`: the content card's name.
Players::UserPlayerBindableView* PlayerCard(const char* name, Engine::GameObject* parent) {
  // Two nested views are made: the outer one for the owned player, and inside it "Card" for the
  // player as such. The name text is bound to the inner view, and the outer view reaches it
  // through _playerBindableView, so that link must be set for the name to follow the owned player.
  auto* card = With<Players::UserPlayerBindableView>(name, parent);
  auto* player = With<Players::PlayerBindableView>("Card", card->GetGameObject());
  TileParts::BoundText<Players::PlayerTextBindingWrapper, Players::PlayerFullNameTextBinding>(*player, "Name", player->GetGameObject());
  card->_playerBindableView = player;
  return card;
}

// A stacked bar on `object`: its fill and, when `texts`, the two value texts "Away" and "Home".
MatchStatisticsStackedBarView* Bar(Engine::GameObject& object, bool texts) {
  // The bar component goes on the given object itself, and only the progress bar and the texts
  // become children. A caller can therefore put a bar on a row that already has other parts.
  auto* bar = object.AddComponent<MatchStatisticsStackedBarView>().get();
  bar->_progressBar = With<Orvex::UI::UIProgressBar>("Bar", &object);
  // Without texts, _awayValue and _homeValue stay unset, so code that uses the bar has to allow
  // for that. FigureRow passes false because it has already made its own "Away" and "Home" texts
  // on the same row.
  if (texts) {
    bar->_awayValue = With<Orvex::UI::UITextView>("Away", &object);
    bar->_homeValue = With<Orvex::UI::UITextView>("Home", &object);
  }
  return bar;
}

// A figure's row `name`: the away and the home side's text, by their bindings, and its bar (none
// for the yards, which the Part shows as texts only).
template <class TAway, class THome>
MatchStatisticsStackedBarView* FigureRow(const char* name, Engine::GameObject* parent, MatchStatisticsBindableView& figures, bool bar) {
  // Both texts are bound to the one `figures` view passed in, so a single bind of that view fills
  // every row made with it. The template arguments choose which figure a row shows; `name` only
  // names the object.
  auto row = Part(name, parent);
  TileParts::BoundText<MatchStatisticsTextBindingWrapper, TAway>(figures, "Away", row.get());
  TileParts::BoundText<MatchStatisticsTextBindingWrapper, THome>(figures, "Home", row.get());
  // Null for a row without a bar; callers that pass false ignore the result.
  return bar ? Bar(*row, false) : nullptr;
}

// A leader's bar `name` under `parent`, with its two value texts.
MatchStatisticsStackedBarView* LeaderBar(const char* name, Engine::GameObject* parent) { return Bar(*Part(name, parent), true); }

// `key` must be one of the template names registered at the end, since the definition holds only
// the string and not the page itself. `titleKey` is looked up in the report's string table.
std::shared_ptr<Orvex::Presentation::TabDefinition> Tab(const char* key, const char* titleKey) {
  auto tab = std::make_shared<Orvex::Presentation::TabDefinition>();
  tab->viewControllerTemplate = key;
  tab->title = Entry(titleKey);
  return tab;
}

// Drive texts of a row's drive: the score after it (away, home).
void DriveScores(Match::MatchDriveBindableView& drive) {
  // The texts are added to the drive view's own object, so the quarter header and the drive row
  // can share this helper although their drive views sit under different parents.
  auto* object = drive.GetGameObject();
  TileParts::BoundText<Match::MatchDriveTextBindingWrapper, Match::MatchDriveAwayScoreTextBinding>(drive, "AwayScore", object);
  TileParts::BoundText<Match::MatchDriveTextBindingWrapper, Match::MatchDriveHomeScoreTextBinding>(drive, "HomeScore", object);
}

// A formation picture `name` under `parent`: a card per spot, each in the holder that is placed.
Playbook::FormationPlayerCardView* Picture(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto* picture = object->AddComponent<Playbook::FormationPlayerCardView>().get();
  // All holders have the same name, so a card is told apart only by its index in _positions, which
  // is the order of creation. The loop leaves exactly kFormationSpots entries, indices 0 to 10,
  // whatever the formation later shown.
  for (int i = 0; i < kFormationSpots; ++i) {
    auto holder = Part("Spot", object.get());
    picture->_positions.push_back(PlayerCard("Player", holder.get()));
  }
  return picture;
}

// Designer data the report's pages point at, read once per content folder, as a prefab refers to
// the one asset: reading the files again each time a report is made cost most of the report's
// push. Main thread (templates are made there). A file that cannot be read is tried again next time.
template <class T>
std::shared_ptr<T> SharedAsset(const std::string& key) {
  // A static in a template exists once per T, so the same key asked for as two types is held
  // twice. The content path is part of the map's key: after a switch to another content folder the
  // lookup misses and loads from there, while the entries of the earlier folder stay held. There
  // is no lock, hence the single thread.
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<T>> loaded;
  // operator[] puts a null entry in the map before anything is loaded. If Load throws, or the
  // asset is not a T and the cast gives null, the entry stays null and the next call loads again.
  auto& held = loaded[{Engine::ConfigAssetFiles::ContentPath(), key}];
  // A failed cast returns null without throwing, so callers must handle both an exception and a
  // null result.
  if (!held) held = std::dynamic_pointer_cast<T>(Orvex::Core::ConfigAssetRegistry::Load(key));
  return held;
}

// The first formation of a platoon in the data set's collection, as the editor's pick.
Playbook::FormationDefinitionPtr FirstFormation(Playbook::Platoon platoon) {
  std::shared_ptr<Playbook::FormationCollection> formations;
  // A load that throws must not stop the line-up page from being built, so it counts as having no
  // formation. The null check after the block covers the other failure, an asset of the wrong
  // type.
  try {
    formations = SharedAsset<Playbook::FormationCollection>("FormationCollection");
  } catch (const std::exception&) {
    return nullptr;
  }
  if (!formations) return nullptr;
  // An empty platoon list also gives null, so a null result can mean an unreadable collection, a
  // wrong type or no formation for this platoon. The view is given that null as its definition.
  const auto& list = formations->GetByPlatoon(platoon);
  return list.empty() ? nullptr : list.front();
}

// A side switch of a picture: its button (titled by the side), the franchise's group and the
// franchise's own button; the user's name shown on it.
struct Switch {
  // Plain pointers into the object tree: the struct owns nothing and is valid only as long as the
  // parts it was made from. It serves to carry them from SideSwitch to the view's fields.
  VNT::UI::BaseButton* button;
  Engine::CanvasGroup* group;
  Orvex::UI::UIButton* franchiseButton;
  Account::UserBindableView* user;
};
Switch SideSwitch(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  Switch made{};
  made.button = MakeButton("Show", object.get());
  // The franchise's button and owner name sit under their own object with a canvas group, apart
  // from the "Show" button, so the view can fade or block them together without touching that
  // button.
  auto franchise = Part("Franchise", object.get());
  made.group = franchise->AddComponent<Engine::CanvasGroup>().get();
  made.franchiseButton = With<Orvex::UI::UIButton>("Open", franchise.get());
  made.user = TileParts::UserName("Owner", franchise.get());
  return made;
}

}  // namespace

// The page has three layers: a busy indicator, a content group beside it, and inside the content
// the bound figures and the three leader groups. Indicator and content have separate canvas
// groups, so one can be hidden while the other shows.
std::shared_ptr<Engine::GameObject> MakeMatchStatisticsTemplate() {
  auto object = MakeScreenObject(kStatisticsTemplate);
  auto view = object->AddComponent<MatchStatisticsView>();
  auto* busy = With<VNT::UI::ActivityIndicator>("Busy", object.get());
  busy->_canvasGroup = busy->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  view->_indicator = busy;
  auto content = Part("Content", object.get());
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  view->_awayFranchiseBindableView = TileParts::FranchiseName("Away", content.get());
  view->_awayUserBindableView = TileParts::UserName("AwayOwner", content.get());
  view->_homeFranchiseBindableView = TileParts::FranchiseName("Home", content.get());
  view->_homeUserBindableView = TileParts::UserName("HomeOwner", content.get());
  // One bindable view serves all the figure rows below; the rows are its children and their texts
  // are bound to it.
  auto* figures = With<MatchStatisticsBindableView>("Figures", content.get());
  auto* rows = figures->GetGameObject();
  view->_statisticsBindableView = figures;
  // The two yards rows have no bar, so the returned null is dropped and the view keeps no
  // reference to them; they are filled by their bindings alone.
  FigureRow<MatchStatisticsAwayPassYardsTextBinding, MatchStatisticsHomePassYardsTextBinding>("PassYards", rows, *figures, false);
  FigureRow<MatchStatisticsAwayRushYardsTextBinding, MatchStatisticsHomeRushYardsTextBinding>("RushYards", rows, *figures, false);
  // From here on the returned bar is stored in the view, because the bindings fill only the texts
  // and the bar's fill has to be set through the view's own reference.
  view->_possessionsInSecondsStackedBarView =
      FigureRow<MatchStatisticsAwayPossessionsInSecondsTextBinding, MatchStatisticsHomePossessionsInSecondsTextBinding>("Possession", rows,
                                                                                                                        *figures, true);
  view->_penaltiesStackedView =
      FigureRow<MatchStatisticsAwayPenaltiesTextBinding, MatchStatisticsHomePenaltiesTextBinding>("Penalties", rows, *figures, true);
  view->_thirdDownEfficiencyStackedBarView =
      FigureRow<MatchStatisticsAwayThirdDownEfficiencyTextBinding, MatchStatisticsHomeThirdDownEfficiencyTextBinding>("ThirdDowns", rows,
                                                                                                                      *figures, true);
  view->_averageYardsPerPlayStackedBarView =
      FigureRow<MatchStatisticsAwayAverageYardsPerPlayTextBinding, MatchStatisticsHomeAverageYardsPerPlayTextBinding>("YardsPerPlay", rows,
                                                                                                                      *figures, true);
  view->_touchdownsStackedBarView =
      FigureRow<MatchStatisticsAwayTouchdownsTextBinding, MatchStatisticsHomeTouchdownsTextBinding>("Touchdowns", rows, *figures, true);
  view->_fieldGoalsStackedBarView =
      FigureRow<MatchStatisticsAwayFieldGoalsTextBinding, MatchStatisticsHomeFieldGoalsTextBinding>("FieldGoals", rows, *figures, true);
  view->_sacksStackedBarView = FigureRow<MatchStatisticsAwaySacksTextBinding, MatchStatisticsHomeSacksTextBinding>("Sacks", rows, *figures, true);
  view->_interceptionsStackedBarView =
      FigureRow<MatchStatisticsAwayInterceptionsTextBinding, MatchStatisticsHomeInterceptionsTextBinding>("Interceptions", rows, *figures, true);

  // Leader parts are not bound to the figures: each leader bar carries its own two value texts,
  // reached through the bar. Names such as "Away", "Yards" and "Touchdowns" recur in the three
  // groups and are distinct only by their parent, so a search by name has to start from the group.
  auto passing = Part("PassingLeaders", content.get());
  view->_awayPassingLeader = PlayerCard("Away", passing.get());
  view->_homePassingLeader = PlayerCard("Home", passing.get());
  view->_passLeaderAttemptsStackBarView = LeaderBar("Completions", passing.get());
  view->_passLeaderYardsStackBarView = LeaderBar("Yards", passing.get());
  view->_passLeaderTouchdownStackBarView = LeaderBar("Touchdowns", passing.get());
  view->_passLeaderInterceptionsStackBarView = LeaderBar("Interceptions", passing.get());
  auto rushing = Part("RushingLeaders", content.get());
  view->_awayRushingLeader = PlayerCard("Away", rushing.get());
  view->_homeRushingLeader = PlayerCard("Home", rushing.get());
  view->_rushLeaderAttemptsStackBarView = LeaderBar("Carries", rushing.get());
  view->_rushLeaderYardsStackBarView = LeaderBar("Yards", rushing.get());
  view->_rushLeaderTouchdownStackBarView = LeaderBar("Touchdowns", rushing.get());
  auto receiving = Part("ReceivingLeaders", content.get());
  view->_awayReceivingLeader = PlayerCard("Away", receiving.get());
  view->_homeReceivingLeader = PlayerCard("Home", receiving.get());
  view->_receiveLeaderAttemptsStackBarView = LeaderBar("Receptions", receiving.get());
  view->_receiveLeaderYardsStackBarView = LeaderBar("Yards", receiving.get());
  view->_receiveLeaderTouchdownStackBarView = LeaderBar("Touchdowns", receiving.get());
  view->_yardsAbbreviationLocalizedString = Entry("Report_Yards");
  view->_touchdownsAbbreviationLocalizedString = Entry("Report_Touchdowns");
  view->_interceptionsAbbreviationLocalizedString = Entry("Report_Interceptions");
  view->_carriesAbbreviationLocalizedString = Entry("Report_Carries");
  view->_receivesAbbreviationLocalizedString = Entry("Report_Receptions");
  // The whole match (0: no quarter limit).
  object->AddComponent<MatchStatisticsViewController>()->view = view;
  // Activated last, when the view's references and the controller's view are set, so that code run
  // on activation finds them in place.
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeMatchDriveListTemplate() {
  using namespace TileParts;
  auto object = MakeScreenObject(kDriveListTemplate);
  auto view = object->AddComponent<Match::MatchDriveListView>();
  // The three row kinds are built under this holder as patterns for the list, not as rows of the
  // page. Each is fully wired before it is registered further down.
  auto* templates = CellTemplates(object.get());

  auto header = Part("QuarterRow", templates)->AddComponent<Match::MatchDriveListHeader>();
  header->_titleTextView = With<Orvex::UI::UITextView>("Title", header->GetGameObject());
  auto* quarterDrive = Bindable<Match::MatchDriveBindableView>("Score", header->GetGameObject());
  DriveScores(*quarterDrive);
  header->_matchDriveBindableView = quarterDrive;
  // The order matters, since the texts are told apart only by index: 0 to 3 are the four quarters
  // and 4 is overtime.
  for (const char* key : {"Report_Quarter_1", "Report_Quarter_2", "Report_Quarter_3", "Report_Quarter_4", "Report_Overtime"})
    header->_quarterTexts.push_back(Entry(key));

  auto drive = Part("DriveRow", templates)->AddComponent<Match::MatchDriveListCell>();
  auto* driveView = Bindable<Match::MatchDriveBindableView>("Drive", drive->GetGameObject());
  DriveScores(*driveView);
  auto* driveObject = driveView->GetGameObject();
  BoundText<Match::MatchDriveTextBindingWrapper, Match::MatchDrivePlaysTextBinding>(*driveView, "Plays", driveObject);
  BoundText<Match::MatchDriveTextBindingWrapper, Match::MatchDriveYardsGainedTextBinding>(*driveView, "Yards", driveObject);
  BoundText<Match::MatchDriveTextBindingWrapper, Match::MatchDriveTotalTimeTextBinding>(*driveView, "Time", driveObject);
  drive->_matchDriveBindableView = driveView;
  // The franchise view is a sibling of the drive view, not its child, because it is bound to a
  // franchise and not to the drive.
  drive->_franchiseDriveBindableView = FranchiseName("Possession", drive->GetGameObject());

  auto play = Part("PlayRow", templates)->AddComponent<Match::MatchDrivePlayListCell>();
  auto* playView = Bindable<Match::MatchPlayBindableView>("Play", play->GetGameObject());
  auto* playObject = playView->GetGameObject();
  BoundText<Match::MatchPlayTextBindingWrapper, Match::MatchPlayQuarterAndTimeTextBinding>(*playView, "Clock", playObject);
  BoundText<Match::MatchPlayTextBindingWrapper, Match::MatchPlayYardsGainedTextBinding>(*playView, "Yards", playObject);
  play->_matchPlayBindableView = playView;

  // The list is made after the row patterns, and each pattern is registered under its own
  // component type, so the type is what selects the row for an item.
  auto list = VerticalList<Match::MatchDriveListCollectionView>("List", object.get());
  // Five quarters' headers, a quarter's drives and a drive's plays at a time.
  list->Register<Match::MatchDriveListHeader>(header, 5);
  list->Register<Match::MatchDriveListCell>(drive, 8);
  list->Register<Match::MatchDrivePlayListCell>(play, 12);
  view->collectionView = list.get();
  object->AddComponent<Match::MatchDriveListViewController>()->view = view;
  // Has to run after the whole tree is built and before the layout steps below: it stretches the
  // parts, so a layout set earlier would be lost.
  MakeTouchable(*object);
  // MakeTouchable stretched every part: the rows run down from the list's top, each taking its tap.
  if (auto* content = list->scrollView->content.get()) TopDown(*content);
  for (auto* cell : {header->GetGameObject(), drive->GetGameObject(), play->GetGameObject()}) TakeTouches(*cell);
  object->SetActive(true);
  return object;
}

// Builds two halves of the same shape, offense and defense. In each half the creation order is
// fixed as away switch, home switch, picture, because the layout at the end finds these parts by
// child index and not by name.
std::shared_ptr<Engine::GameObject> MakeMatchLineupTemplate() {
  auto object = MakeScreenObject(kLineupTemplate);
  auto view = object->AddComponent<MatchLineupView>();
  auto offense = Part("Offense", object.get());
  auto offenseAway = SideSwitch("Away", offense.get());
  auto offenseHome = SideSwitch("Home", offense.get());
  view->_offensivePlayers = Picture("Players", offense.get());
  // The group is put on the picture's own object, so it covers the eleven cards but not the
  // switches, which are siblings of the picture and stay usable when the cards are faded.
  view->_offensivePlayersCanvasGroup = view->_offensivePlayers->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  // May be null when the collection cannot be read or has no formation for the platoon; the page
  // is built all the same.
  view->_offensiveFormationDefinition = FirstFormation(Playbook::Platoon::Offense);
  auto defense = Part("Defense", object.get());
  auto defenseAway = SideSwitch("Away", defense.get());
  auto defenseHome = SideSwitch("Home", defense.get());
  view->_defensivePlayers = Picture("Players", defense.get());
  view->_defensivePlayersCanvasGroup = view->_defensivePlayers->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  view->_defensiveFormationDefinition = FirstFormation(Playbook::Platoon::Defense);
  // The switches were only local carriers; from here the view holds their parts. The four blocks
  // differ only in side and platoon, so a swapped line would still compile and wire a button to
  // the wrong half.
  view->_offenseAwayUserBindableView = offenseAway.user;
  view->_offenseHomeUserBindableView = offenseHome.user;
  view->_defenseAwayUserBindableView = defenseAway.user;
  view->_defenseHomeUserBindableView = defenseHome.user;
  view->_offenseAwayButton = offenseAway.button;
  view->_offenseFranchiseAwayCanvasGroup = offenseAway.group;
  view->_offenseFranchiseAwayButton = offenseAway.franchiseButton;
  view->_offenseHomeButton = offenseHome.button;
  view->_offenseFranchiseHomeCanvasGroup = offenseHome.group;
  view->_offenseFranchiseHomeButton = offenseHome.franchiseButton;
  view->_defenseAwayButton = defenseAway.button;
  view->_defenseFranchiseAwayCanvasGroup = defenseAway.group;
  view->_defenseFranchiseAwayButton = defenseAway.franchiseButton;
  view->_defenseHomeButton = defenseHome.button;
  view->_defenseFranchiseHomeCanvasGroup = defenseHome.group;
  view->_defenseFranchiseHomeButton = defenseHome.franchiseButton;
  object->AddComponent<MatchLineupViewController>()->view = view;
  // Comes before the bands below for the same reason as on the drive page: the stretch would undo
  // anchors set earlier.
  MakeTouchable(*object);
  // Each picture's half, its two switches side by side above its cards.
  Band(*Engine::RectTransform::Of(offense.get()), 0.5f, 1);
  // Defense takes the lower half of the page, 0 to 0.5, and offense the upper one, 0.5 to 1. The
  // bands set inside each half are fractions of that half, not of the page.
  Band(*Engine::RectTransform::Of(defense.get()), 0, 0.5f);
  for (auto* picture : {offense.get(), defense.get()}) {
    auto children = picture->Children();
    // Children 0 and 1 are the away and home switches. The size check keeps the loop within bounds
    // if a half ever has fewer parts.
    for (std::size_t i = 0; i < children.size() && i < 2; ++i) {
      auto* rect = Engine::RectTransform::Of(children[i].get());
      Band(*rect, 0.8f, 1);
      // Narrows the full-width band to half the width while repeating its heights. Away (i = 0)
      // spans 0 to 0.5 across and home (i = 1) 0.5 to 1, both from 0.8 to 1 in height; in the
      // offense half that is 0.9 to 1 of the page.
      rect->SetAnchorMin({i == 0 ? 0.0f : 0.5f, 0.8f});
      rect->SetAnchorMax({i == 0 ? 0.5f : 1.0f, 1});
    }
    // The picture gets the rest of the half, up to where the switches begin. For offense, 0 to 0.8
    // of the half is 0.5 to 0.9 of the page; for defense it is 0 to 0.4.
    if (children.size() > 2) Band(*Engine::RectTransform::Of(children[2].get()), 0, 0.8f);
  }
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeMatchFeedbackTemplate() {
  auto object = MakeScreenObject(kFeedbackTemplate);
  auto view = object->AddComponent<Match::MatchFeedbackView>();
  // Only the tips depend on the file, so a load that throws is caught here and the page is still
  // made. An asset of another type does not throw but also leaves the collection null.
  try {
    view->_matchFeedbackDefinitionCollection = SharedAsset<Match::MatchFeedbackDefinitionCollection>("MatchFeedback");
  } catch (const std::exception&) {
    view->_matchFeedbackDefinitionCollection = nullptr;  // no tips to pick from: the texts stay hidden
  }
  // Each text has a parent with its own canvas group, so the top text and the tip can be shown or
  // hidden independently.
  auto top = Part("Top", object.get());
  view->_topFeedbackTextViewCanvasGroup = top->AddComponent<Engine::CanvasGroup>().get();
  view->_topFeedbackTextView = With<Orvex::UI::UITextView>("Text", top.get());
  auto bottom = Part("Tip", object.get());
  view->_bottomFeedbackTextViewCanvasGroup = bottom->AddComponent<Engine::CanvasGroup>().get();
  view->_bottomFeedbackTextView = With<Orvex::UI::UITextView>("Text", bottom.get());
  object->AddComponent<Match::MatchFeedbackEmbeddedViewController>()->view = view;
  object->SetActive(true);
  return object;
}

// Adds the page area and the tab bar to an existing report object and sets the controller's fields
// for them. The controller must already be owned by a shared pointer, since a weak reference to it
// is taken here.
MatchReportTabParts AddMatchReportTabs(Engine::GameObject& report, MatchReportTabViewController& controller) {
  auto pages = Part("Pages", &report);
  auto scroll = pages->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->content = &Engine::RectTransform::GetOrAdd(*Part("Content", pages.get()));
  controller.scrollView = scroll.get();
  // The callback below is kept with the scroll view, so it holds the controller weakly: a strong
  // reference would let the report's own parts keep the controller alive. Once the controller is
  // gone, lock() gives null and the callback does nothing.
  std::weak_ptr<MatchReportTabViewController> screen = controller.SharedAs<MatchReportTabViewController>();
  SizePages(*scroll, [screen] {
    if (auto shown = screen.lock()) shown->EnableVisibleTabs({});
  });
  auto barObject = Part("Tabs", &report);
  auto bar = barObject->AddComponent<Startup::TabBarView>();
  auto buttons = Part("Buttons", barObject.get());
  bar->_tabsContainerRectTransform = Engine::RectTransform::Of(buttons.get());
  // The flag and the pointer go together: both are set here so that the controller knows it has a
  // bar and which one. The same holds for _hasTitle and the title event below.
  controller._hasTabBar = true;
  controller._tabBar = bar.get();
  auto templates = Part("Templates", &report);
  // Inactive, so the pattern tab button under it is not shown itself; the buttons of the bar
  // belong under "Buttons".
  templates->SetActive(false);
  auto tabButton = Part("Tab", templates.get())->AddComponent<Orvex::UI::BaseTabBarButton>();
  tabButton->GetGameObject()->AddComponent<Engine::Graphic>();
  auto title = Part("Title", tabButton->GetGameObject());
  auto titleEvent = title->AddComponent<Orvex::UI::LocalizeStringEvent>();
  // The text sits on the same object as the event and is its target, so the localized title is
  // written straight into it.
  titleEvent->_target = title->AddComponent<Orvex::UI::UITextView>().get();
  tabButton->_titleLocalizeStringEvent = titleEvent.get();
  tabButton->_hasTitle = true;
  controller._tabBarButton = tabButton.get();
  // In the order of MatchReportTabTypes; the statistics first.
  controller._tabDefinitions = {Tab(kStatisticsTemplate, "Report_Tab_Statistics"), Tab(kDriveListTemplate, "Report_Tab_Events"),
                                Tab(kLineupTemplate, "Report_Tab_LineUp"), Tab(kFeedbackTemplate, "Report_Tab_Feedback")};
  // The group controls the size of its children and makes them expand, so the tab buttons share
  // out the full width and height of the bar and need no size of their own.
  auto row = buttons->AddComponent<Engine::HorizontalLayoutGroup>();
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(true);
  row->SetChildForceExpandHeight(true);
  // Plain pointers, the bar first and the pages second. The local shared pointers end here, so the
  // objects live on through the report they were added to, and the result must not be used after
  // the report is gone.
  return {barObject.get(), pages.get()};
}

// Has to run before a report opens a tab, because the tab definitions hold only these names. Each
// factory builds a new tree on every call; only the formation and feedback data are shared between
// them.
void RegisterMatchReportTabTemplates() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kStatisticsTemplate, [] { return MakeMatchStatisticsTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kDriveListTemplate, [] { return MakeMatchDriveListTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kLineupTemplate, [] { return MakeMatchLineupTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kFeedbackTemplate, [] { return MakeMatchFeedbackTemplate(); });
}

}  // namespace VNT::Leagues
