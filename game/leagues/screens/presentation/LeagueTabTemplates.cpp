/*
 * Builds the league tab's screens in code: the tile grid, the invite and matchmaking screens and
 * the play-off progression overlay. Small helpers create child objects with their components and
 * hand back raw pointers, which the builders assign to view fields. Each Make function creates a
 * root object, joins view, controller and definition, and activates the object last.
 * RegisterLeagueTabTemplates gives these functions to the asset registry as factories and adds the
 * router links under the same keys, which is how a tile's link finds its screen.
 */
#include "game/leagues/screens/presentation/LeagueTabTemplates.h"

#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/UIViewControllerTransitionAnimator.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "game/content/presentation/Tiers.h"
#include "game/leagues/presentation/LeagueTimerBindings.h"
#include "game/leagues/screens/presentation/GameRoundView.h"
#include "game/leagues/screens/presentation/LeagueContentRestrictions.h"
#include "game/leagues/screens/presentation/LeagueDashboard.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/leagues/screens/presentation/PlayOffProgression.h"
#include "game/leagues/screens/presentation/PlayOffTiles.h"
#include "game/leagues/screens/presentation/StandingBindings.h"
#include "game/leagues/screens/presentation/StandingList.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/ui/templates/ScreenLinks.h"

namespace VNT::Leagues {

using namespace VNT::UI::Templates;
using namespace TileParts;

namespace {

using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

// Config asset key of the grid's transition animator, loaded in MakeLeagueGridTemplate.
constexpr const char* kGridAnimator = "Transition.Grid";
// The string table for every key passed to Text or LocalizedText in these builders.
constexpr const char* kTable = "League";

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }

// Call this only after MakeTile has filled the view, because it dereferences the content group.
// Tile parts are parented here rather than to the tile's root, so they follow the group's alpha.
Engine::GameObject* ContentOf(const Orvex::Presentation::TileViewControllerView& view) { return view._contentCanvasGroup->GetGameObject(); }

// Used by the grid's button and by the matchmaking screen, so both lead to the same place.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> RewardOverviewLink() { return LinkTo("RewardOverview", "vnt://rewardoverview"); }

// A league restriction whose refusal reads `reasonKey`.
template <class TRestriction>
std::shared_ptr<TRestriction> Unless(const char* reasonKey) {
  // The concrete type is returned, not the base, so a caller can set further fields before handing
  // the restriction on, as MatchmakingTile does with value. TRestriction needs a default
  // constructor and an unavailableLocalization field.
  auto restriction = std::make_shared<TRestriction>();
  restriction->unavailableLocalization = Text(reasonKey);
  return restriction;
}

// Every tile built here except Join takes this restriction; Join takes
// NotInLeagueContentRestriction instead.
std::shared_ptr<Orvex::Presentation::ContentRestrictionBase> InALeague() {
  return Unless<InLeagueContentRestriction>("League_Tab_Closed_NoLeague");
}

// Used by the League tile, while the Matchmaking tile asks for the PreSeason state, so the two
// tiles cover opposite parts of the season.
std::shared_ptr<Orvex::Presentation::ContentRestrictionBase> PastPreSeason() {
  return Unless<LeagueStateNotPreSeasonContentRestriction>("League_Tab_Closed_PreSeason");
}

// A text `name` under `parent` whose string a LocalizeStringEvent sets (the view picks the string).
Orvex::UI::LocalizeStringEvent* SwitchedText(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto event = object->AddComponent<Orvex::UI::LocalizeStringEvent>();
  // The event and the text view share one object, and _target joins them: a string set on the
  // event is written to this text view.
  event->_target = object->AddComponent<Orvex::UI::UITextView>().get();
  // The local shared pointer ends here, so the returned raw pointer is valid only as long as the
  // parent keeps the new object.
  return event.get();
}

// A standing's record ("(2 • 6)") and seed under `parent`.
StandingBindableView* Record(const char* name, Engine::GameObject* parent) {
  // Both texts are added to one bindable view, so binding a single standing there updates the
  // record and the seed together.
  auto* standing = Bindable<StandingBindableView>(name, parent);
  BoundText<StandingTextBindingWrapper, StandingWinLoseTieRatioTextBinding>(*standing, "Record", standing->GetGameObject());
  BoundText<StandingTextBindingWrapper, StandingSeedTextBinding>(*standing, "Seed", standing->GetGameObject());
  return standing;
}

// The league's countdowns: to the start and to the first match.
LeagueBindableView* LeagueCountdowns(Engine::GameObject* parent) {
  // Both timers use the same wrapper type and differ only in their binding, so one bound league
  // drives the two countdowns. The Matchmaking tile and the matchmaking screen share this block.
  auto* league = Bindable<LeagueBindableView>("League", parent);
  BoundText<LeagueStartTimerTextBindingWrapper, LeagueStartTimerTextBinding>(*league, "StartsIn", league->GetGameObject());
  BoundText<LeagueStartTimerTextBindingWrapper, LeagueFirstMatchTimerTextBinding>(*league, "FirstMatchIn", league->GetGameObject());
  return league;
}

// The tier: its emblem, name and level.
Orvex::Content::TierBindableView* Tier(Engine::GameObject* parent) {
  using namespace Orvex::Content;
  auto* tier = Bindable<TierBindableView>("Tier", parent);
  auto emblem = Part("Emblem", tier->GetGameObject());
  auto sprite = emblem->AddComponent<TierSpriteBindingWrapper>();
  // The wrapper needs both its component, the place to write to, and its binding, the value to
  // write. They are filled in before AddBinding, so the tier view never holds a half-made wrapper.
  sprite->component = emblem->AddComponent<Orvex::UI::UIImageView>();
  sprite->binding = std::make_shared<TierSmallSpriteBinding>();
  tier->AddBinding(sprite);
  auto nameObject = Part("Name", tier->GetGameObject());
  auto name = nameObject->AddComponent<TierLocalizedTextBindingWrapper>();
  auto event = nameObject->AddComponent<Orvex::UI::LocalizeStringEvent>();
  event->_target = nameObject->AddComponent<Orvex::UI::UITextView>().get();
  // Here the wrapper's component is the string event, not the text view as with a plain bound
  // text: the localized name goes to the event, which writes it to its target.
  name->component = event;
  name->binding = std::make_shared<TierLocalizedNameBinding>();
  tier->AddBinding(name);
  BoundText<TierTextBindingWrapper, TierLevelTextBinding>(*tier, "Level", tier->GetGameObject());
  return tier;
}

// All six tile builders follow this pattern. MakeTile returns the tile that Restrict works on and
// fills view through its last argument; texts and bindings then go into the view's content. The
// returned object lets MakeLeagueGridTemplate list the tile for the grid's animations.
Engine::GameObject* JoinTile(Engine::GameObject* grid) {
  std::shared_ptr<LeagueJoinTileView> view;
  auto tile = MakeTile<LeagueJoinTileViewController>("Join", grid, LinkTo("LeagueJoin", "vnt://leaguejoin"), view);
  Restrict(*tile, {Unless<NotInLeagueContentRestriction>("League_Tab_Closed_InLeague")});
  auto* content = ContentOf(*view);
  LocalizedText("Title", content, kTable, "League_Tab_Join_Title");
  view->_tierBindableView = Tier(content);
  return view->GetGameObject();
}

Engine::GameObject* MatchmakingTile(Engine::GameObject* grid) {
  std::shared_ptr<LeagueMatchmakingTileView> view;
  // The link's key is LeagueMatchMaking, spelled as in RegisterLeagueTabTemplates, while the
  // tile's own name is Matchmaking. Changing the key here means changing it there too.
  auto tile = MakeTile<LeagueMatchmakingTileViewController>("Matchmaking", grid, LinkTo("LeagueMatchMaking", "vnt://leaguematchmaking"), view);
  auto preSeason = Unless<LeagueStateContentRestriction>("League_Tab_Closed_SeasonUnderWay");
  // This restriction names the one state in which the tile is open, so its refusal text speaks of
  // a season under way. It is kept in a variable because value has to be set before Restrict.
  preSeason->value = LeagueState::PreSeason;
  Restrict(*tile, {InALeague(), preSeason});
  auto* content = ContentOf(*view);
  LocalizedText("Title", content, kTable, "League_Tab_Matchmaking_Title");
  view->_leagueBindableView = LeagueCountdowns(content);
  return view->GetGameObject();
}

// The league tile: a panel per state (each with its text), the status timer's text by state, the
// seed-one panel, the opponent and the round.
Engine::GameObject* LeagueTile(Engine::GameObject* grid) {
  std::shared_ptr<LeagueTileView> view;
  auto tile = MakeTile<LeagueTileViewController>("League", grid, LinkTo("LeagueStandings", "vnt://leaguestandings"), view);
  // Each condition brings its own refusal text: no league, still in pre-season, or out of the
  // competition. The last one has its counterpart in the Ended tile, which opens the same
  // standings link.
  Restrict(*tile, {InALeague(), PastPreSeason(), Unless<LeagueCompetingContentRestriction>("League_Tab_Closed_Out")});
  auto* content = ContentOf(*view);
  // One row per league state: key is the fixed text of the state's panel, timerKey the text for
  // the shared status timer. The three competing states share the next-match string, while
  // PostSeason and PreSeason have their own. A state without a row would have neither panel nor
  // timer text in the view.
  const struct {
    LeagueState state;
    const char* name;
    const char* key;
    const char* timerKey;
  } states[] = {
      {LeagueState::RegularSeason, "RegularSeason", "League_Tab_State_RegularSeason", "League_Tab_Timer_NextMatch"},
      {LeagueState::PlayOffs, "PlayOffs", "League_Tab_State_PlayOffs", "League_Tab_Timer_NextMatch"},
      {LeagueState::WorldChampionship, "WorldChampionship", "League_Tab_State_WorldChampionship", "League_Tab_Timer_NextMatch"},
      {LeagueState::PostSeason, "PostSeason", "League_Tab_State_PostSeason", "League_Tab_Timer_NextSeason"},
      {LeagueState::PreSeason, "PreSeason", "League_Tab_State_PreSeason", "League_Tab_Timer_LeagueStart"},
  };
  for (const auto& state : states) {
    auto* panel = With<Engine::CanvasGroup>(state.name, content);
    LocalizedText("Text", panel->GetGameObject(), kTable, state.key);
    // Ties a state to what belongs to it. The PostSeason row, for example, stores
    // LeagueState::PostSeason, the panel named "PostSeason" and the text
    // League_Tab_Timer_NextSeason.
    view->_leagueStateData.push_back({state.state, {panel}, Text(state.timerKey)});
  }
  auto* timer = With<Engine::CanvasGroup>("StatusTimer", content);
  view->_statusTimerCanvasGroup = timer;
  // One timer serves all states, so its text is switchable, unlike the panels' fixed texts; the
  // strings to choose from are those stored in _leagueStateData above.
  view->_statusTimerLocalizeStringEvent = SwitchedText("Text", timer->GetGameObject());
  // Kept out of _leagueStateData because it depends on the seed and not on a league state, so it
  // can be shown or hidden independently of the state panels.
  auto* seedOne = With<Engine::CanvasGroup>("SeedOne", content);
  LocalizedText("Text", seedOne->GetGameObject(), kTable, "League_Tab_SeedOne");
  view->_seedOneCanvasGroup = seedOne;
  view->_gameRoundView = RoundBadge(content);
  view->_matchPlayOffBindableView = Bindable<MatchPlayOffBindableView>("Stage", content);
  // The same part names, Franchise, Owner and Standing, are used under Home in SeedOneTile, where
  // they describe the own side; here they describe the opponent.
  auto opponent = Part("Opponent", content);
  view->_franchiseBindableView = FranchiseName("Franchise", opponent.get());
  view->_userBindableView = UserName("Owner", opponent.get());
  view->_standingBindableView = Record("Standing", opponent.get());
  view->_userStrengthViewController = Strength(opponent.get());
  return view->GetGameObject();
}

Engine::GameObject* EndedTile(Engine::GameObject* grid) {
  std::shared_ptr<LeagueEndedTileView> view;
  auto tile = MakeTile<LeagueEndedTileViewController>("Ended", grid, LinkTo("LeagueStandings", "vnt://leaguestandings"), view);
  // Also covers a league that has ended, not just a franchise that has dropped out.
  Restrict(*tile, {InALeague(), Unless<LeagueNotCompetingOrEndedContentRestriction>("League_Tab_Closed_Competing")});
  auto* content = ContentOf(*view);
  // Title and description get no string here; the candidates are the eight localized strings set
  // below.
  view->_titleLocalizeStringEvent = SwitchedText("Title", content);
  view->_descriptionLocalizeStringEvent = SwitchedText("Description", content);
  view->_gameRoundView = RoundBadge(content);
  // All eight strings are handed over up front, so the view can choose a text without knowing any
  // table key. A new kind of ending needs a field in the view and a string here.
  view->_regularSeasonFinishedLocalizedString = Text("League_Tab_Ended_RegularSeasonFinished");
  view->_wildcardFinishedLocalizedString = Text("League_Tab_Ended_WildcardFinished");
  view->_divisionFinishedLocalizedString = Text("League_Tab_Ended_DivisionFinished");
  view->_championshipFinishedLocalizedString = Text("League_Tab_Ended_ChampionshipFinished");
  view->_runnerUpLocalizedString = Text("League_Tab_Ended_RunnerUp");
  view->_worldChampionshipLocalizedString = Text("League_Tab_Ended_WorldChampionship");
  view->_youAreLocalizedString = Text("League_Tab_Ended_YouAre");
  view->_eliminatedInLocalizedString = Text("League_Tab_Ended_EliminatedIn");
  return view->GetGameObject();
}

Engine::GameObject* StandingTile(Engine::GameObject* grid) {
  std::shared_ptr<StandingTileView> view;
  auto tile = MakeTile<StandingTileViewController>("Standing", grid, LinkTo("LeagueStandings", "vnt://leaguestandings"), view);
  // Membership is the only condition, so unlike the League tile this one stays open in pre-season
  // and after elimination.
  Restrict(*tile, {InALeague()});
  auto* content = ContentOf(*view);
  view->_franchiseBindableView = FranchiseName("Franchise", content);
  view->_standingBindableView = Record("Standing", content);
  // The rank is a plain text view with a separate localized string, not a bound text like the
  // record and seed, so filling it is left to the tile's view.
  view->_rankTextView = With<Orvex::UI::UITextView>("Rank", content);
  view->_rankLocalization = Text("League_Tab_Standing_Rank");
  return view->GetGameObject();
}

// The top seed's projected divisional match: the home side (the own franchise) with its strength.
Engine::GameObject* SeedOneTile(Engine::GameObject* grid) {
  std::shared_ptr<MatchPlayOffsSeedOneTileView> view;
  // This tile leads to the play-off bracket, where the League, Ended and Standing tiles lead to
  // the standings.
  auto tile = MakeTile<MatchPlayOffsSeedOneTileViewController>("SeedOne", grid, LinkTo("MatchPlayOff", "vnt://matchplayoff"), view);
  Restrict(*tile, {InALeague(), Unless<LeagueStateInPlayOffSeedOneContentRestriction>("League_Tab_Closed_NotSeedOne")});
  auto* content = ContentOf(*view);
  LocalizedText("Title", content, kTable, "League_Tab_SeedOne");
  view->_matchBindableView = Bindable<Match::MatchBindableView>("Match", content);
  view->_matchPlayOffBindableView = Bindable<MatchPlayOffBindableView>("Stage", content);
  // Only this side gets name, owner, standing and strength parts; the match and the stage are
  // bound separately, directly under the content.
  auto home = Part("Home", content);
  view->_homeFranchiseBindableView = FranchiseName("Franchise", home.get());
  view->_homeUserBindableView = UserName("Owner", home.get());
  view->_homeStandingBindableView = Record("Standing", home.get());
  view->_homeStrengthViewController = Strength(home.get());
  return view->GetGameObject();
}

// A titled button `name` under `parent`.
VNT::UI::BaseButton* TitledButton(const char* name, Engine::GameObject* parent, const char* key) {
  auto* button = MakeButton(name, parent);
  // The title goes into the button's content group rather than onto its root, so it follows
  // whatever is done to that group. The group must exist by now, which is up to MakeButton.
  Label("Title", button->_contentCanvasGroup->GetGameObject(), Text(key));
  return button;
}

// A modal screen's or an overlay's definition: the back key closes it.
std::shared_ptr<Orvex::Presentation::ModalViewControllerDefinition> BackClosableModal() {
  // Each call makes a new definition, so changing one screen's settings does not touch another's.
  // The grid does not use it; it has a GridViewControllerDefinition of its own.
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  return definition;
}

// A sequence `name` under `parent` lasting `seconds`; with `onEnd`, the step at its end (also
// reached when the sequence is completed early) calls it.
Engine::AnimationSequenceController* Step(Engine::GameObject* parent, const char* name, float seconds,
                                          std::function<void()> onEnd = {}) {
  auto controller = Part(name, parent)->AddComponent<Engine::AnimationSequenceController>();
  // The sequence animates nothing: a single interval gives it its length, which is enough for code
  // that waits for it to run or end.
  Engine::AnimationSequenceDefinition definition;
  Engine::AnimationStep interval;
  interval.kind = Engine::AnimationStep::Kind::Interval;
  interval.duration = seconds;
  definition.steps.push_back(interval);
  // Adds a callback step behind the interval. Step(parent, "PlayAll", 0.4f, f) becomes an interval
  // of 0.4 seconds followed by a callback with the target "end", and f runs when that step is
  // reached. Without onEnd the sequence simply ends after its interval.
  if (onEnd) {
    Engine::AnimationStep end;
    end.kind = Engine::AnimationStep::Kind::Callback;
    end.target = "end";
    definition.steps.push_back(end);
    // The step event passes a string, which has to equal the target set above; an event with
    // another name is ignored.
    controller->onStepEvent().Add([onEnd = std::move(onEnd)](const std::string& event) {
      if (event == "end") onEnd();
    });
  }
  // Handed over only after the optional callback step has been added, so the controller gets the
  // complete list.
  controller->SetDefinition(definition);
  return controller.get();
}

// A play-off stage of the progression: its background, icon and group.
MatchPlayOffProgressionStageView* ProgressionStage(const char* name, Engine::GameObject* parent) {
  auto* stage = With<MatchPlayOffProgressionStageView>(name, parent);
  stage->backgroundImageView = With<Orvex::UI::UIImageView>("Background", stage->GetGameObject());
  stage->iconImageView = With<Orvex::UI::UIImageView>("Icon", stage->GetGameObject());
  // The group sits on the stage's own object, so its alpha covers the background and the icon
  // together.
  stage->canvasGroup = stage->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  return stage;
}

// The upcoming match's box: both sides' names and scores.
MatchResultView* UpcomingMatch(Engine::GameObject* parent) {
  auto* box = With<MatchResultView>("Match", parent);
  auto* object = box->GetGameObject();
  box->_awayFranchiseBindableView = FranchiseName("Away", object);
  box->_homeFranchiseBindableView = FranchiseName("Home", object);
  // Names and scores are bound separately: the two franchise views take a franchise each, while
  // this view takes the match and fills both scores from it.
  auto* match = Bindable<Match::MatchBindableView>("Scores", object);
  BoundText<Match::MatchTextBindingWrapper, Match::MatchAwayScoreTextBinding>(*match, "AwayScore", match->GetGameObject());
  BoundText<Match::MatchTextBindingWrapper, Match::MatchHomeScoreTextBinding>(*match, "HomeScore", match->GetGameObject());
  box->_matchBindableView = match;
  return box;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeMatchPlayOffProgressionTemplate() {
  auto object = MakeScreenObject("MatchPlayOffProgression");
  auto view = object->AddComponent<MatchPlayOffProgressionView>();
  auto controller = object->AddComponent<MatchPlayOffProgressionViewController>();
  controller->view = view;
  controller->definition = BackClosableModal();
  auto* root = object.get();
  auto stages = Part("Stages", root);
  view->_wildcardStageView = ProgressionStage("WildCard", stages.get());
  view->_divisionalStageView = ProgressionStage("Divisional", stages.get());
  view->_championshipStageView = ProgressionStage("Championship", stages.get());
  view->_worldChampionStageView = ProgressionStage("WorldChampion", stages.get());
  auto* marker = With<Engine::CanvasGroup>("Marker", root);
  // The marker starts invisible, so it does not show before the view's transition brings it in.
  marker->SetAlpha(0);
  view->_transitionCanvasGroup = marker;
  view->_transitionBackgroundImageView = With<Orvex::UI::UIImageView>("Background", marker->GetGameObject());
  view->_transitionIconImageView = With<Orvex::UI::UIImageView>("Icon", marker->GetGameObject());
  // The view keeps a pointer into the IconTarget object, so that object has to live as long as the
  // view. It is an empty part that only provides a position for the icon.
  view->_transitionIconTargetRectTransform = &Engine::RectTransform::GetOrAdd(*Part("IconTarget", marker->GetGameObject()));
  view->_matchResult = UpcomingMatch(root);
  // Separate from the match view inside the box above, which serves the two scores only.
  view->_matchBindableView = Bindable<Match::MatchBindableView>("MatchBindings", root);
  LocalizedText("TapToContinue", root, kTable, "League_Tab_Progression_TapToContinue");
  // The whole overlay takes the taps that move the sequence on.
  auto* skip = MakeButton("Skip", root);
  Stretch(*Engine::RectTransform::Of(skip->GetGameObject()));
  view->_skipButton = skip;
  view->_startTimeDelay = 0.3f;
  // The sequences, chained as the view's states follow one another: the stages shown lead to the
  // opponent, the opponent shown to the tap prompt, the overlay gone to its removal.
  std::weak_ptr<MatchPlayOffProgressionView> weakView = view;
  // The callbacks live in sequence controllers under this same root. Shared captures would let the
  // view and the controller be kept alive by their own sequences; weak ones turn a late callback
  // into a no-op.
  std::weak_ptr<MatchPlayOffProgressionViewController> weakController = controller;
  auto* sequences = Part("Sequences", root).get();
  // Step returns a raw pointer, and SharedAs turns it into the shared one the view stores. Having
  // no end callback, this sequence leads to nothing by itself.
  view->_initialSequence = Step(sequences, "Initial", 0.2f)->SharedAs<Engine::AnimationSequenceController>();
  // The first link of the chain: after 0.4 seconds, or as soon as a tap completes the sequence,
  // the view moves on to the opponent. Dropping the callback would leave the overlay at the
  // stages.
  view->_playAllSequence = Step(sequences, "PlayAll", 0.4f, [weakView] {
                             if (auto self = weakView.lock()) self->TransitionFromStagesToOpponent();
                           })->SharedAs<Engine::AnimationSequenceController>();
  // The four stage sequences share one length of 0.3 seconds and have no callback, so moving on
  // does not depend on which stage is played.
  view->_wildcardSequence = Step(sequences, "WildCard", 0.3f)->SharedAs<Engine::AnimationSequenceController>();
  view->_divisionalSequence = Step(sequences, "Divisional", 0.3f)->SharedAs<Engine::AnimationSequenceController>();
  view->_championshipSequence = Step(sequences, "Championship", 0.3f)->SharedAs<Engine::AnimationSequenceController>();
  view->_worldChampionSequence = Step(sequences, "WorldChampion", 0.3f)->SharedAs<Engine::AnimationSequenceController>();
  // The second link: its end calls AnimationFinished on the view, again 0.4 seconds after the
  // start unless completed early.
  view->_opponentSequence = Step(sequences, "Opponent", 0.4f, [weakView] {
                              if (auto self = weakView.lock()) self->AnimationFinished();
                            })->SharedAs<Engine::AnimationSequenceController>();
  // The prompt's own animation is short: once it has ended the overlay is complete and waits, idle,
  // for the tap that closes it.
  view->_tapToContinueSequence = Step(sequences, "TapToContinue", 0.4f)->SharedAs<Engine::AnimationSequenceController>();
  // Removal waits for this sequence, so the overlay stays for the 0.2 seconds of its
  // disappearance. Dismiss belongs to the controller, hence the second weak pointer.
  view->_disappearSequence = Step(sequences, "Disappear", 0.2f, [weakController] {
                               if (auto self = weakController.lock()) self->Dismiss();
                             })->SharedAs<Engine::AnimationSequenceController>();
  MakeTouchable(*object);
  // Activated last, so whatever runs on activation finds the view, the controller and the
  // sequences wired. The other Make functions keep the same order.
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeLeagueGridTemplate() {
  auto object = MakeScreenObject("LeagueGrid");
  auto view = object->AddComponent<LeagueGridView>();
  auto grid = object->AddComponent<LeagueGridViewController>();
  grid->view = view;
  auto definition = std::make_shared<Orvex::Presentation::GridViewControllerDefinition>();
  // The cast yields null if the loaded asset is null or of another type; the definition then
  // carries no transition animator.
  definition->transitionAnimator =
      std::dynamic_pointer_cast<Orvex::Presentation::UIViewControllerTransitionAnimator>(Orvex::Core::ConfigAssetRegistry::Load(kGridAnimator));
  grid->definition = definition;
  auto* tiles = Part("Tiles", object.get()).get();
  // A braced list is evaluated from left to right, so the tiles are created in the order written,
  // Join first and SeedOne last. With function arguments in parentheses that order would not be
  // guaranteed.
  std::vector<Engine::GameObject*> made = {JoinTile(tiles),  MatchmakingTile(tiles), LeagueTile(tiles),
                                          EndedTile(tiles), StandingTile(tiles),    SeedOneTile(tiles)};
  // The past seasons' counters, whose tap opens the results list.
  if (auto* results = PlacedTile("LeagueResultTile", tiles)) made.push_back(results);
  // The grid's own button; its controller gives it {"MatchMode": 1} when the grid loads.
  auto* rewards = TitledButton("RewardOverview", object.get(), "League_Tab_RewardOverview");
  // The link component sits on the button's own object and is told which button it serves; the
  // button itself knows nothing of the link.
  auto link = rewards->GetGameObject()->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  link->_button = rewards;
  link->SetDeeplink(RewardOverviewLink());
  // The grid keeps the link component rather than the button, because the parameters are set on
  // the link.
  grid->_rewardOverviewDeeplinkButton = link.get();
  // The tiles are the grid's child screens, as the editor links them: the stack that shows the grid
  // reaches them through it, and each opens its link on that stack.
  grid->LinkChildViewControllers();
  // The list holds the six tiles built above and the result tile only if PlacedTile returned one,
  // so a missing result tile adds no null entry.
  GiveGridAnimations(*grid, made);
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeLeagueInviteTemplate() {
  auto object = MakeScreenObject("LeagueInvite");
  auto view = object->AddComponent<LeagueInviteView>();
  LocalizedText("Title", object.get(), kTable, "League_Tab_Invite_Title");
  // No link component is attached, unlike the grid's reward button, so the press has to be handled
  // through the view's inviteButton.
  view->inviteButton = TitledButton("Invite", object.get(), "League_Tab_Invite_Button");
  auto controller = object->AddComponent<LeagueInviteViewController>();
  controller->view = view;
  // Fits the OverCurrentContext mode this screen's link is registered with: it opens above another
  // screen, and back closes it.
  controller->definition = BackClosableModal();
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeLeagueMatchMakingTemplate() {
  auto object = MakeScreenObject("LeagueMatchMaking");
  auto view = object->AddComponent<LeagueMatchMakingView>();
  LocalizedText("Title", object.get(), kTable, "League_Tab_MatchMaking_Title");
  // The same countdown and tier blocks as on the Matchmaking and Join tiles, here placed directly
  // under the screen's root because there is no tile content group.
  view->_leagueBindableView = LeagueCountdowns(object.get());
  view->_tierBindableView = Tier(object.get());
  view->rewardOverviewButton = TitledButton("RewardOverview", object.get(), "League_Tab_RewardOverview");
  auto controller = object->AddComponent<LeagueMatchMakingViewController>();
  controller->view = view;
  controller->definition = BackClosableModal();
  // The controller gets the link itself and the view a plain button, where the grid joins the two
  // in a BaseDeeplinkButton.
  controller->_rewardOverviewDeeplinkDefinition = RewardOverviewLink();
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

void RegisterLeagueTabTemplates() {
  // The invite and progression views are registered together with their interfaces, the other two
  // by their class alone.
  Orvex::Presentation::ViewTypeRegistry::Register<LeagueInviteView, ILeagueInviteView>();
  Orvex::Presentation::ViewTypeRegistry::Register<LeagueMatchMakingView>();
  Orvex::Presentation::ViewTypeRegistry::Register<LeagueGridView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MatchPlayOffProgressionView, IMatchPlayOffProgressionView>();
  // The key has to match the one given to MakeLink below and, where a tile opens the screen, the
  // one in its LinkTo. What is registered is a factory, so each call builds a separate object.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("LeagueGrid", [] { return MakeLeagueGridTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("LeagueInvite", [] { return MakeLeagueInviteTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("LeagueMatchMaking", [] { return MakeLeagueMatchMakingTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MatchPlayOffProgression",
                                                            [] { return MakeMatchPlayOffProgressionTemplate(); });
  // The grid is linked without a mode and takes MakeLink's default, while the other three screens
  // are shown over the current context.
  AddMainLink(MakeLink("LeagueGrid", "vnt://leaguegrid", Engine::TypeOf<LeagueGridView>()));
  AddMainLink(MakeLink("LeagueInvite", "vnt://leagueinvite", Engine::TypeOf<LeagueInviteView>(), Mode::OverCurrentContext));
  AddMainLink(MakeLink("MatchPlayOffProgression", "vnt://matchplayoffprogression", Engine::TypeOf<MatchPlayOffProgressionView>(),
                       Mode::OverCurrentContext));
  AddMainLink(MakeLink("LeagueMatchMaking", "vnt://leaguematchmaking", Engine::TypeOf<LeagueMatchMakingView>(), Mode::OverCurrentContext));
}

}  // namespace VNT::Leagues
