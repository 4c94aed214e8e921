/*
 * Builds the replenishment screen's object tree in code and registers it under its view type,
 * prefab name and link. MakeReplenishmentTemplate wires the view, list, cell prototypes and
 * controller first, then activates the root and sets the layout last. That order matters because
 * the components read their fields when they wake. RegisterReplenishmentScreen stores a factory
 * that builds the tree on request.
 */
#include "game/training/playerselect/presentation/PlayerTrainingReplenishmentTemplate.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/training/playerselect/presentation/PlayerTrainingReplenishmentScreen.h"
#include "game/training/presentation/CellTouches.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Training {

using namespace VNT::UI::Templates;

namespace {

// The keys used in this file are looked up in the "Training" table.
Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString("Training", key); }

}  // namespace

std::shared_ptr<Engine::GameObject> MakeReplenishmentTemplate(std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> playerInformation) {
  auto object = MakeScreenObject(kReplenishmentTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<PlayerTrainingReplenishmentView>();
  view->_speechBubbleTextView = With<Orvex::UI::UITextView>("Coach", root);
  view->_characterDialogUnfitPlayers = Text("Fitness_Coach_Unfit");
  view->_characterDialogFitPlayers = Text("Fitness_Coach_Fit");
  view->_characterDialogAllPlayersFit = Text("Fitness_Coach_AllFit");
  auto scrollObject = Part("Players", root);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  scroll->content = content;
  auto list = scrollObject->AddComponent<PlayerTrainingReplenishmentCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  list->fitnessCalculator = PlayerFitnessCalculatorAssetReference("PlayerFitnessCalculator");
  // This has to be set before the root is activated: the list resolves the threshold once, in
  // Awake, and a later change would not reach the header.
  list->fitnessThreshold.identifier = "PlayerFitnessThreshold";
  list->lowMatchPreparationFitnessThresholdLocalizedString = Text("Fitness_Section_Unfit");
  list->highMatchPreparationFitnessThresholdLocalizedString = Text("Fitness_Section_Fit");
  // The controller finds the list through the view, so AddListeners would subscribe to nothing if
  // this were left unset.
  view->_collectionView = list.get();
  // The screen's own parts take the touch set-up: the coach above the list.
  MakeTouchable(*root);
  // The list takes the span from 0 to 0.85 and leaves the remaining 0.15 to the coach.
  Band(*Engine::RectTransform::Of(scrollObject.get()), 0, 0.85f);
  scrollObject->AddComponent<Engine::Graphic>();
  // Both anchors sit on the top edge and span the full width, with the pivot in the top left
  // corner, so the content hangs from the top and grows downwards. Its width is also what
  // SizeForItemAtIndexPath gives the headers.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});

  auto templates = Part("Templates", root);
  // The prototypes sit under an inactive parent, so they are not shown themselves and serve only
  // as the sources registered with the list.
  templates->SetActive(false);
  auto rowObject = Part("Player", templates.get());
  auto row = rowObject->AddComponent<PlayerTrainingReplenishmentCollectionViewCell>();
  row->userPlayerBindableView = Playbook::MakeNamedPlayerCard("Card", rowObject.get());
  row->rankTextView = With<Orvex::UI::UITextView>("Rank", rowObject.get());
  row->rankLocalization = Text("Fitness_Rank");
  CellTakesTouches(*rowObject);
  list->Register<PlayerTrainingReplenishmentCollectionViewCell>(row, 8);
  auto header = Part("Header", templates.get())->AddComponent<PlayerTrainingReplenishmentCollectionViewHeader>();
  header->titleView = With<Orvex::UI::UITextView>("Title", header->GetGameObject());
  // The header's Configure writes to segment 0, so the bar needs the one entry added below before
  // a header is shown.
  auto* bar = With<Orvex::View::Elements::UIStackedProgressBar>("Fitness", header->GetGameObject());
  // One segment: the section's fitness.
  bar->_data.push_back({.fill = With<Orvex::UI::UIImageView>("Fill", bar->GetGameObject())});
  header->stackedProgressBar = bar;
  // Two matches the number of sections Process can produce, unfit and fit.
  list->Register<PlayerTrainingReplenishmentCollectionViewHeader>(header, 2);

  auto controller = root->AddComponent<PlayerTrainingReplenishmentViewController>();
  controller->view = view;
  controller->playerInformationDeeplinkDefinition = std::move(playerInformation);
  controller->respondsToBackButton = true;
  // Activation comes after the wiring: the view's Awake looks at its dropdown field and the list's
  // Awake at its threshold and sort dropdown.
  root->SetActive(true);
  // One row a player. The layout goes in once the list woke, so its first reload waits for the
  // cell pools.
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  layout->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  layout->desiredElementsPerRow = 1;
  // A row 400 wide becomes 60 high.
  layout->desiredAspectRatio = 0.15f;  // height to width
  list->SetLayoutEngine(layout);
  return object;
}

void RegisterReplenishmentScreen(std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> playerInformation) {
  Orvex::Presentation::ViewTypeRegistry::Register<PlayerTrainingReplenishmentView, IPlayerTrainingReplenishmentView>();
  // The factory keeps its own shared copy of the definition and passes a copy on, so it can run
  // repeatedly and the screens it makes share one definition.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kReplenishmentTemplate, [playerInformation] { return MakeReplenishmentTemplate(playerInformation); });
  // The link names the same view type as registered above, which is how a route to that type
  // reaches this template.
  AddMainLink(MakeLink(kReplenishmentTemplate, "vnt://playertrainingreplenishment", Engine::TypeOf<PlayerTrainingReplenishmentView>()));
}

}  // namespace VNT::Training
