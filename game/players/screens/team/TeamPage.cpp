/*
 * Builds the Team page: a grid controller on the root and six tiles under it, each a controller
 * and view pair that opens its own screen. MakeTile lays the parts the tiles have in common, then
 * the page function adds what is special to each one, gives its controller a link and puts its
 * canvas group in a list. That list feeds the grid's appear and disappear fades, so it must be
 * complete before they are made. Touch set-up and activation follow, in that order, once the whole
 * tree stands.
 */
#include "game/players/screens/team/TeamPage.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/presentation/tiles/TileTitleView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/bindings/TacticsBindings.h"
#include "game/playbook/presentation/buttons/TacticsButtons.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/playbook/presentation/lineup/LineupView.h"
#include "game/playbook/presentation/preset/TacticsPresetSelect.h"
#include "game/playbook/presentation/preset/TacticsPresetSelectTemplates.h"
#include "game/playbook/presentation/tile/LineupTile.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/screens/team/PlayerListTemplate.h"
#include "game/players/screens/tile/UserPlayerCollectionTile.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/training/playerselect/presentation/PlayerTrainingReplenishmentScreen.h"
#include "game/training/playerselect/presentation/PlayerTrainingReplenishmentTemplate.h"
#include "game/training/presentation/PlayerTrainingBindings.h"
#include "game/training/presentation/PlayerTrainingCenterScreen.h"
#include "game/training/presentation/PlayerTrainingCenterTemplate.h"
#include "game/training/presentation/PlayerTrainingReplenishmentTile.h"
#include "game/training/presentation/PlayerTrainingTile.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

using namespace VNT::UI::Templates;

namespace {

// Used for both fades, so the page comes and goes at the same speed.
constexpr float kFadeSeconds = 0.2f;

// What MakeTile hands back so that the page can finish a tile. The pointers borrow from the tile's
// object, which the grid's tree owns, and are good only while that tree lives.
template <class TController, class TView>
struct Tile {
  TController* controller = nullptr;
  TView* view = nullptr;
  // The tile's button: the tile's texts are in it, so a tap on a text opens the tile.
  Engine::GameObject* face = nullptr;
  // Sits on the tile's outer object, apart from the view's content group on the button, so a page
  // fade and a change of the tile's content work on different groups.
  Engine::CanvasGroup* group = nullptr;
};

// A tile under `grid`: its own canvas group (the grid's fades move it), the content group, the
// button with the title from `table`/`titleKey`, and the controller over its view.
template <class TController, class TView>
Tile<TController, TView> MakeTile(const char* name, Engine::GameObject* grid, const char* table, const char* titleKey) {
  Tile<TController, TView> tile;
  auto object = Part(name, grid);
  tile.group = object->AddComponent<Engine::CanvasGroup>().get();
  auto view = object->template AddComponent<TView>();
  tile.view = view.get();
  auto* button = With<Orvex::UI::UIButton>("Open", object.get());
  tile.face = button->GetGameObject();
  // The inner group, on the button's object. The title and the other contents are placed under it,
  // so they follow it together.
  view->_contentCanvasGroup = tile.face->template AddComponent<Engine::CanvasGroup>().get();
  auto* title = With<Orvex::Presentation::TileTitleView>("Title", tile.face);
  auto* titleText = LocalizedText("Text", title->GetGameObject(), table, titleKey);
  // LocalizedText answers the text component, but the title view wants the component that
  // localizes it, so that is looked up on the same object.
  title->_titleLocalizedText = titleText->GetGameObject()->template GetComponent<Orvex::UI::LocalizeStringEvent>().get();
  view->titleView = title;
  auto controller = object->template AddComponent<TController>();
  controller->view = view;
  // The same button whose object is `face`, so the controller hears taps on anything laid inside
  // it.
  controller->_button = button;
  tile.controller = controller.get();
  return tile;
}

// Makes a new "Status" part on each call; it doesn't look up an existing one, so call it once per
// tile and store the result.
Orvex::UI::UITextView* StatusText(Engine::GameObject* face) { return With<Orvex::UI::UITextView>("Status", face); }

// The link a tile opens: the screen's template by key, shown full screen.
template <class TView>
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> Link(const char* key, const char* url) {
  // A new definition for each call, unlike the filter screens' links, which are made once and
  // shared. No presentation mode is set, so the definition's default applies.
  auto link = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  link->viewControllerTemplate = key;
  link->url = url;
  // The type is kept by its full name, not as a pointer. `TView` has to be the view that the
  // template under `key` carries.
  link->type = Orvex::Core::SerializableSystemType(Engine::TypeOf<TView>()->FullName());
  return link;
}

// Answers the registered service, or null when there is none. It looks only at the moment of the
// call, so a service registered later isn't picked up.
template <class T>
std::shared_ptr<T> Resolved() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  return container.IsRegistered(Engine::TypeOf<T>()) ? container.Resolve<T>() : nullptr;
}

}  // namespace

// Each tile goes through the same steps: make it, fill its view, set its link, add its group to
// the list. A new tile needs all of them.
std::shared_ptr<Engine::GameObject> MakeTeamPageTemplate() {
  using namespace VNT::Playbook;
  using namespace VNT::Training;
  auto object = MakeScreenObject(kTeamPageTemplate);
  auto* root = object.get();
  auto grid = root->AddComponent<Orvex::Presentation::GridViewController>();
  grid->view = root->AddComponent<Orvex::Presentation::GridView>();
  // Collects the tiles' outer groups in the order they are made; it is read once, when the fades
  // are built.
  std::vector<Engine::CanvasGroup*> tiles;

  auto lineup = MakeTile<LineupTileViewController, LineupTileView>("Lineup", root, "Playbook", "Tile_Lineup_Title");
  // StatusText gives a raw pointer, while this field is handed a shared one, hence the conversion.
  // The training and fitness tiles take the raw pointer as it is.
  lineup.view->_tileStatusTextView = StatusText(lineup.face)->SharedAs<Orvex::UI::UITextView>();
  lineup.view->_upgradesAvailableLocalizedString = Engine::LocalizedString("Playbook", "Lineup_UpgradesAvailable");
  // Upgrades and injuries get a group each, so that one can be shown without the other.
  lineup.view->_upgradeIndicatorCanvasGroup = Part("Upgrades", lineup.face)->AddComponent<Engine::CanvasGroup>().get();
  lineup.view->_injuryContainerCanvasGroup = Part("Injuries", lineup.face)->AddComponent<Engine::CanvasGroup>().get();
  lineup.view->_rosterUpgradeTaskNotificationIdentifier = std::make_shared<Orvex::UI::UITaskNotificationIdentifier>("RosterUpgradeAvailable");
  // The key picks the template to build and the type argument names its view; change them as a
  // pair.
  lineup.controller->_deepLinkDefinition = Link<LineupView>(kLineupTemplate, "vnt://lineup");
  tiles.push_back(lineup.group);

  auto offense = MakeTile<OffenseTacticsTileViewController, OffenseTacticsTileView>("Offense", root, "Playbook", "Tile_Offense_Title");
  // This tile has no status text. It shows the name of the chosen tactics through a view bound to
  // them, which BoundText is given twice: its object as the parent, and itself as the view that
  // feeds the text.
  auto* offenseBound = Bindable<OffensiveTacticsBindableView>("Playbook", offense.face);
  BoundText<OffensiveTacticsTextBindingWrapper, OffensiveTacticsNameTextBinding>("Name", offenseBound->GetGameObject(), *offenseBound);
  offense.view->_bindableView = offenseBound;
  offense.controller->_deepLinkDefinition = Link<OffenseTacticsPresetSelectView>(kOffensePresetSelectTemplate, "vnt://offensetacticspresetselect");
  tiles.push_back(offense.group);

  // Mirrors the offense tile part for part, with the defensive bindings and the defense screen's
  // key and view.
  auto defense = MakeTile<DefenseTacticsTileViewController, DefenseTacticsTileView>("Defense", root, "Playbook", "Tile_Defense_Title");
  auto* defenseBound = Bindable<DefensiveTacticsBindableView>("Playbook", defense.face);
  BoundText<DefensiveTacticsTextBindingWrapper, DefensiveTacticsNameTextBinding>("Name", defenseBound->GetGameObject(), *defenseBound);
  defense.view->_bindableView = defenseBound;
  defense.controller->_deepLinkDefinition = Link<DefenseTacticsPresetSelectView>(kDefensePresetSelectTemplate, "vnt://defensetacticspresetselect");
  tiles.push_back(defense.group);

  auto training = MakeTile<PlayerTrainingTileViewController, PlayerTrainingTileView>("Training", root, "Training", "Tile_Training_Title");
  auto* trainingView = training.view;
  // The available and in-progress parts lie side by side under the button, so the view can switch
  // from one to the other as a whole.
  trainingView->_availableState = Part("Available", training.face);
  auto inProgress = Part("InProgress", training.face);
  trainingView->_inProgressState = inProgress;
  // The timer part within the running or finished session's content: the tile shows it only while
  // a session runs.
  auto timer = Part("Timer", inProgress.get());
  trainingView->_timerCanvasGroup = timer->AddComponent<Engine::CanvasGroup>().get();
  // Gets no bindings of its own here, and neither does "Kind" below; they only give the view
  // something to bind the player and the training to.
  trainingView->_userPlayerBindableView = With<UserPlayerBindableView>("Player", training.face);
  // Lies beside the in-progress part, not in it. The time-left text below has the timer part as
  // its parent but this view as its source, so it hides with the timer and still follows the
  // session.
  auto* session = Bindable<PlayerTrainingSessionBindableView>("Session", training.face);
  trainingView->_playerTrainingSessionBindableView = session;
  // The running session's time left.
  BoundText<PlayerTrainingSessionTimerTextBindingWrapper, PlayerTrainingSessionTimeLeftTimerTextBinding>("TimeLeft", timer.get(), *session);
  trainingView->_playerTrainingBindableView = With<PlayerTrainingBindableView>("Kind", training.face);
  trainingView->_statusTextView = StatusText(training.face);
  // The three texts share the one status view above: slots still free, every slot in use, or a
  // finished training to claim.
  trainingView->_availableStatusLocalizedString = Engine::LocalizedString("Training", "Tile_SlotsFree");
  trainingView->_allTrainingsSelectedLocalizedString = Engine::LocalizedString("Training", "Tile_AllSlotsTraining");
  trainingView->_claimTrainingLocalizedString = Engine::LocalizedString("Training", "Tile_TrainingFinished");
  training.controller->_deepLinkDefinition = Link<PlayerTrainingCenterView>(kTrainingCenterTemplate, "vnt://playertrainingcenter");
  tiles.push_back(training.group);

  auto fitness = MakeTile<PlayerTrainingReplenishmentTileViewController, PlayerTrainingReplenishmentTileView>("Fitness", root, "Training",
                                                                                                             "Tile_Fitness_Title");
  fitness.view->_statusTextView = StatusText(fitness.face);
  // Null if no calculator is registered when the page is built, so the container has to be set up
  // before this runs.
  fitness.view->_fitnessCalculator = Resolved<IPlayerFitnessCalculator>();
  fitness.view->_tilePlayerCountTitleLocalizedString = Engine::LocalizedString("Training", "Tile_UnfitPlayers");
  fitness.controller->_deepLinkDefinition = Link<PlayerTrainingReplenishmentView>(kReplenishmentTemplate, "vnt://playertrainingreplenishment");
  tiles.push_back(fitness.group);

  auto collection = MakeTile<UserPlayerCollectionTileViewController, Progression::UserPlayerCollectionTileView>("Collection", root, "Players",
                                                                                                              "Tile_Collection_Title");
  collection.view->_playerCountAmountTextView = StatusText(collection.face)->SharedAs<Orvex::UI::UITextView>();
  collection.view->_playerCountAmountLocalizedString = Engine::LocalizedString("Players", "Tile_Collection_Players");
  // Opens the screen that MakePlayerListTemplate builds, with that screen's key and view type.
  collection.controller->_deepLinkDefinition = Link<UI::PlayerListView>(kPlayerListTemplate, "vnt://playerlist");
  tiles.push_back(collection.group);

  // Both fades run over the same groups, the first towards 1 and the second towards 0. A tile
  // whose group was not added to `tiles` would stay as it is while the others fade.
  grid->SetAnimations(FadeSequence(root, "Appear", tiles, 1, kFadeSeconds), FadeSequence(root, "Disappear", tiles, 0, kFadeSeconds));
  // Comes after the last part is made, as it works on the tree under the root as it stands now.
  MakeTouchable(*root);
  // Kept for last, so the controllers and views wake with their links, texts and animations
  // already set.
  root->SetActive(true);
  return object;
}

}  // namespace VNT::Players
