#include "game/missions/challenges/screens/ChallengeScreenTemplates.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "engine/ui/Toggle.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "game/missions/challenges/presentation/ChallengeTrackers.h"
#include "game/missions/challenges/presentation/views/ChallengeGroupCollectionView.h"
#include "game/missions/challenges/presentation/views/UserChallengeBindings.h"
#include "game/missions/challenges/screens/ChallengeOverviewScreens.h"
#include "game/missions/challenges/screens/ChallengePlayerSelectScreen.h"
#include "game/missions/challenges/screens/ChallengeRequirementsScreen.h"
#include "game/missions/challenges/screens/ChallengeSolveScreen.h"
#include "game/missions/screens/MissionScreenTemplates.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/players/presentation/cells/PlayerCardCells.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Missions {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "Missions";
// The overview's bands, as fractions of its height from the bottom: the close button, the section
// tabs, then the sections.
constexpr float kTabsBottom = 0.82f, kTabsTop = 0.9f;
// A section's column: its width, its header's and each row's height.
constexpr float kSectionWidth = 300, kHeaderHeight = 60, kRowHeight = 120;
// The solve screen: its actions' band below the board, and the slots a board row holds (a
// challenge of up to six fills the top row; more split over both).
constexpr float kActionsTop = 0.12f;
constexpr std::int32_t kSlotsPerRow = 6;
// The requirements overlay lies above the board, where the picker over the solve screen leaves
// room for it; the picker's parts stay below kPickerTop.
constexpr float kRequirementsBottom = 0.62f, kPickerTop = 0.6f;

Engine::LayoutElement& Sized(Engine::GameObject& object) { return *object.AddComponent<Engine::LayoutElement>(); }

Engine::LocalizedString Entry(const char* key, const char* table = kTable) { return Engine::LocalizedString(table, key); }

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>& OverviewLink() {
  static std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  return link;
}

// The solve screen's and the picker's definitions (closed by the back key): the requirements
// overlay stays above the screens made with them.
const std::shared_ptr<Orvex::Presentation::ViewControllerDefinition>& SolveDefinition() {
  static const auto definition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  return definition;
}
const std::shared_ptr<Orvex::Presentation::ViewControllerDefinition>& PickerDefinition() {
  static const auto definition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  return definition;
}

template <class T>
std::shared_ptr<T> LoadConfig(const char* key) {
  try {
    return std::dynamic_pointer_cast<T>(Orvex::Core::ConfigAssetRegistry::Load(key));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// An owned card that shows its player's full name.
Players::UserPlayerBindableView* NamedCard(const char* name, Engine::GameObject* parent) {
  auto* card = With<Players::UserPlayerBindableView>(name, parent);
  auto* content = Bindable<Players::PlayerBindableView>("Player", card->GetGameObject());
  BoundText<Players::PlayerTextBindingWrapper, Players::PlayerFullNameTextBinding>("Name", content->GetGameObject(), *content);
  card->_playerBindableView = content;
  return card;
}

// A button with its localized label.
VNT::UI::BaseButton* LabelledButton(const char* name, Engine::GameObject* parent, const char* key, const char* table = kTable) {
  auto* button = MakeButton(name, parent);
  Label("Label", button->GetGameObject(), Entry(key, table));
  return button;
}

// A challenge as the challenge screens show it: its status ("Status").
UserChallengeBindableView* ChallengeStatus(const char* name, Engine::GameObject* parent) {
  auto* challenge = Bindable<UserChallengeBindableView>(name, parent);
  auto status = std::make_shared<UserChallengeProgressStatusTextBinding>();
  status->_todoLocalizedString = Entry("Challenge_Todo");
  status->_lockedLocalizedString = Entry("Challenge_Locked");
  status->_inProgressLocalizedString = Entry("Challenge_InProgress");
  status->_claimLocalizedString = Entry("Challenge_Claim");
  status->_completedLocalizedString = Entry("Challenge_Completed");
  status->_groupProgressLocalizedString = Entry("Challenge_GroupProgress");
  auto statusObject = Part("Status", challenge->GetGameObject());
  auto wrapper = statusObject->AddComponent<UserChallengeTextBindingWrapper>();
  wrapper->component = statusObject->AddComponent<Orvex::UI::UITextView>();
  wrapper->binding = status;
  challenge->_bindings.push_back(wrapper);
  return challenge;
}

// A section of the overview: its header and the row template its pool copies (a row: the
// challenge's status and the button that opens it).
ChallengeOverviewSection* Section(const char* name, Engine::GameObject* templates) {
  auto* section = With<ChallengeOverviewSection>(name, templates);
  auto* object = section->GetGameObject();
  Engine::RectTransform::Of(object)->SetPivot({0, 0.5f});
  section->_headerText = With<Orvex::UI::UITextView>("Header", object);
  Sized(*section->_headerText->GetGameObject()).SetPreferredHeight(kHeaderHeight);
  auto rowObject = Part("Row", object);
  rowObject->SetActive(false);
  Sized(*rowObject).SetPreferredHeight(kRowHeight);
  auto row = rowObject->AddComponent<ChallengeOverviewChallengeView>();
  row->_challengeBindableView = ChallengeStatus("Challenge", rowObject.get());
  row->_openChallengeButton = MakeButton("Open", rowObject.get());
  // A column of rows under the header, as wide as the section.
  Sized(*object).SetPreferredWidth(kSectionWidth);
  auto column = object->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  column->SetChildForceExpandHeight(false);
  TakeTouches(*rowObject);
  section->_challengeOverviewChallengeView = row.get();
  return section;
}

// After MakeTouchable stretched it: a list's content runs down from its viewport's top edge.
void ContentFromTop(Engine::RectTransform& content) {
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0, 1});
  content.SetOffsetMin({0, 0});
  content.SetOffsetMax({0, 0});
}

// A cell a list lays out itself takes the touches on its whole rect: its parts fill it and let
// touches through.
void CellTakesTouches(Engine::GameObject& cell) {
  cell.VisitDepthFirst(true, [&cell](Engine::GameObject& part) {
    if (&part == &cell) return false;
    Stretch(Engine::RectTransform::GetOrAdd(part));
    for (const auto& graphic : part.GetComponents<Engine::Graphic>()) graphic->SetRaycastTarget(false);
    return false;
  });
  TakeTouches(cell);
}

// A rule cell of the requirements list: the rule's sentence and its progress.
template <class TCell>
TCell* RuleCell(const char* name, Engine::GameObject* templates, ChallengeRequirementsCollectionView& list,
                const std::shared_ptr<ChallengeLocalizedRulesDefinition>& rules) {
  auto cell = Part(name, templates)->AddComponent<TCell>();
  cell->localizedRulesDefinition = rules;
  cell->_titleTextView = With<Orvex::UI::UITextView>("Title", cell->GetGameObject());
  cell->_valueTextView = With<Orvex::UI::UITextView>("Value", cell->GetGameObject());
  MakeRow(*cell->GetGameObject(), true);
  list.Register<TCell>(cell, 4);
  return cell.get();
}

// The requirements overlay embedded in the solve screen: its own canvas and group (the controller
// sorts it above the listed screens and fades it out over the others), every rule of the challenge
// in a list, a row each, measured in two hidden texts.
struct RequirementsParts {
  ChallengeRequirementsViewController* controller;
  ChallengeRequirementsCollectionView* list;
  Engine::GameObject *object, *title, *listObject;
  Engine::RectTransform* content;
};

RequirementsParts MakeRequirementsOverlay(Engine::GameObject* parent) {
  auto object = Part("Requirements", parent);
  auto canvas = object->AddComponent<Engine::Canvas>();
  canvas->SetOverrideSorting(true);
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto view = object->AddComponent<ChallengeRequirementsView>();
  auto* title = Label("Title", object.get(), Entry("Requirements_Title", "Challenges"));
  auto listObject = Part("List", object.get());
  view->_collectionViewCanvasGroup = listObject->AddComponent<Engine::CanvasGroup>().get();
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  scroll->content = content;
  auto list = listObject->AddComponent<ChallengeRequirementsCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  const auto rules = LoadConfig<ChallengeLocalizedRulesDefinition>("ChallengeLocalizedRulesDefinition");
  list->localizedRulesDefinition = rules;
  view->_collectionView = list.get();
  auto templates = Part("CellTemplates", listObject.get());
  templates->SetActive(false);
  list->_defaultRuleCellSizeCalculatorTitleTextView = With<Orvex::UI::UITextView>("DefaultMeasure", templates.get());
  list->_groupSubRuleCellSizeCalculatorTitleTextView = With<Orvex::UI::UITextView>("SubRuleMeasure", templates.get());
  RuleCell<ChallengeRequirementsPlayerCountRuleCollectionViewCell>("PlayerCount", templates.get(), *list, rules);
  RuleCell<ChallengeRequirementsArithmeticRuleCollectionViewCell>("Arithmetic", templates.get(), *list, rules);
  RuleCell<ChallengeRequirementsSingleGroupRuleCollectionViewCell>("SingleGroup", templates.get(), *list, rules);
  RuleCell<ChallengeRequirementsGroupRuleCollectionViewCell>("Group", templates.get(), *list, rules);
  auto* rule = RuleCell<ChallengeRequirementsRuleCollectionViewCell>("Rule", templates.get(), *list, rules);
  rule->_backgroundCanvasGroup = Part("Background", rule->GetGameObject())->AddComponent<Engine::CanvasGroup>().get();
  rule->_backgroundLastCanvasGroup = Part("LastBackground", rule->GetGameObject())->AddComponent<Engine::CanvasGroup>().get();

  auto controller = object->AddComponent<ChallengeRequirementsViewController>();
  controller->view = view;
  controller->SupplyRoot(canvas, group);
  controller->SetAnimations(FadeSequence(object.get(), "Appear", {group.get()}, 1, 0.2f),
                            FadeSequence(object.get(), "Disappear", {group.get()}, 0, 0.2f));
  controller->_foregroundableDeeplinkDefinitions = {SolveDefinition(), PickerDefinition()};
  return {controller.get(), list.get(), object.get(), title->GetGameObject(), listObject.get(), content};
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeChallengeOverviewTemplate() {
  auto screen = MakeScreenObject(kChallengeOverviewTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<ChallengeOverViewView>();
  Label("Title", root, Entry("Challenges_Title"));
  auto* close = MakeButton("Close", root);

  // The sections side by side in a horizontal page, a tab each.
  auto page = Part("Page", root);
  view->_contentCanvasGroup = page->AddComponent<Engine::CanvasGroup>().get();
  auto scroll = page->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto content = Part("Content", page.get());
  auto* contentRect = &Engine::RectTransform::GetOrAdd(*content);
  scroll->content = contentRect;
  MakeRow(*content, false);
  content->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
  auto tabs = Part("Tabs", root);
  MakeRow(*tabs, true);
  auto templates = Part("Templates", root);
  templates->SetActive(false);
  auto bar = With<VNT::UI::SectionTabBarView>("SectionTabBar", root);
  auto tab = With<Orvex::UI::BaseTabBarButton>("Tab", templates.get());
  auto tabTitle = Part("Title", tab->GetGameObject());
  auto tabEvent = tabTitle->AddComponent<Orvex::UI::LocalizeStringEvent>();
  tabEvent->_target = tabTitle->AddComponent<Orvex::UI::UITextView>().get();
  tab->_titleLocalizeStringEvent = tabEvent.get();
  tab->_hasTitle = true;
  TakeTouches(*tab->GetGameObject());
  bar->_newSectionButton = tab;
  bar->_scrollView = scroll.get();
  bar->_horizontalLayout = content->GetComponent<Engine::HorizontalLayoutGroup>().get();
  bar->_tabsContainerRectTransform = Engine::RectTransform::Of(tabs.get());
  view->_sectionTabBarView = bar;
  view->_challengeBaseOverviewSectionTemplate = Section("Section", templates.get());
  view->_challengeRepeatableOverviewSectionTemplate = Section("RepeatableSection", templates.get());

  // Nothing to show, or the load failed: one text says which.
  auto failed = Part("NoChallenges", root);
  view->_failedLoadDataCanvasgroup = failed->AddComponent<Engine::CanvasGroup>().get();
  view->_statusTextView = With<Orvex::UI::UITextView>("Text", failed.get());
  view->_emptyStateLocalizedString = Entry("Challenges_Empty");
  view->_failedToLoadDataLocalizedString = Entry("Challenges_Failed");
  view->_eventGroupIndexLocalization = Entry("Challenges_Event");
  view->_dailyGroupIndexLocalization = Entry("Challenges_Daily");
  view->_weeklyGroupIndexLocalization = Entry("Challenges_Weekly");
  view->_repeatableGroupIndexLocalization = Entry("Challenges_Repeatable");
  view->_careerGroupIndexLocalization = Entry("Challenges_Career");
  view->_tierGroupIndexLocalization = Entry("Challenges_Tier");

  auto controller = root->AddComponent<ChallengeOverViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  Band(*Engine::RectTransform::Of(close->GetGameObject()), kTabsTop, 1);
  Band(*Engine::RectTransform::Of(tabs.get()), kTabsBottom, kTabsTop);
  Band(*Engine::RectTransform::Of(page.get()), 0, kTabsBottom);
  Band(*Engine::RectTransform::Of(failed.get()), 0, kTabsBottom);
  // After MakeTouchable stretched it: the page's content grows rightwards from its left edge.
  contentRect->SetAnchorMin({0, 0});
  contentRect->SetAnchorMax({0, 1});
  contentRect->SetPivot({0, 0.5f});
  std::weak_ptr<ChallengeOverViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  screen->SetActive(true);
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeChallengeGroupTemplate() {
  auto screen = MakeScreenObject(kChallengeGroupTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<ChallengeGroupView>();
  auto* close = MakeButton("Close", root);
  auto header = Part("Header", root);
  Label("Title", header.get(), Entry("ChallengeGroup_Title"));
  view->_challengeBindableView = ChallengeStatus("Group", header.get());
  auto* claim = MakeTitledButton("Claim", header.get());
  view->claimButton = claim;

  // The members, top down, each its mission's title, progress and status; a member's tap opens it.
  auto listObject = Part("List", root);
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  scroll->content = content;
  auto list = listObject->AddComponent<ChallengeGroupCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  view->collectionView = list.get();
  auto cellTemplates = Part("CellTemplates", listObject.get());
  cellTemplates->SetActive(false);
  auto cellObject = Part("MemberCell", cellTemplates.get());
  auto cell = cellObject->AddComponent<ChallengeCollectionViewCell>();
  auto* member = ChallengeStatus("Challenge", cellObject.get());
  member->_userMissionBindableView = MakeMissionTexts("Mission", member->GetGameObject());
  cell->_challengeBindableView = member;
  list->Register<ChallengeCollectionViewCell>(cell, 4);

  auto controller = root->AddComponent<ChallengeGroupViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  Band(*Engine::RectTransform::Of(close->GetGameObject()), kTabsTop, 1);
  Band(*Engine::RectTransform::Of(header.get()), kTabsBottom, kTabsTop);
  Band(*Engine::RectTransform::Of(listObject.get()), 0, kTabsBottom);
  // After MakeTouchable stretched it: the rows run down from the content's top edge, each taking
  // the touches on the rect the list gives it.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  content->SetOffsetMin({0, 0});
  content->SetOffsetMax({0, 0});
  CellTakesTouches(*cellObject);
  std::weak_ptr<ChallengeGroupViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  screen->SetActive(true);
  // After the wake, so the pool is filled before the reload the layout asks for. The list asks its
  // layout for the rows' sizes: one a row, a fifth as high as wide.
  auto rows = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  rows->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  rows->desiredElementsPerRow = 1;
  rows->desiredAspectRatio = 0.2f;
  list->SetLayoutEngine(rows);
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeChallengeSolveTemplate() {
  auto screen = MakeScreenObject(kChallengeSolveTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<ChallengeSolveView>();
  auto* close = MakeButton("Close", root);
  auto header = Part("Header", root);
  Label("Title", header.get(), Entry("ChallengeSolve_Title"));
  view->rewardChallengeBindableView = ChallengeStatus("Challenge", header.get());
  view->viewRewardButton = LabelledButton("Reward", header.get(), "ChallengeSolve_Reward");

  // The board: a top row of slots and, for a challenge of more than six, a bottom row; each slot
  // its card once a player is in it, else the empty look, and its button that picks a player.
  auto board = Part("Board", root);
  view->slotContainerCanvasGroup = board->AddComponent<Engine::CanvasGroup>().get();
  view->_slotContainerRectTransform = &Engine::RectTransform::GetOrAdd(*board);
  std::vector<Engine::GameObject*> slotButtons;
  const auto row = [&](const char* name, std::vector<Engine::ComponentRef<ChallengeSlotView>>& slots) {
    auto rowObject = Part(name, board.get());
    for (std::int32_t i = 0; i < kSlotsPerRow; ++i) {
      auto slotObject = Part(("Slot" + std::to_string(i)).c_str(), rowObject.get());
      auto slot = slotObject->AddComponent<ChallengeSlotView>();
      slot->_emptySlotCanvasGroup = Part("Empty", slotObject.get())->AddComponent<Engine::CanvasGroup>().get();
      auto card = Part("Card", slotObject.get());
      slot->_playerCardCanvasGroup = card->AddComponent<Engine::CanvasGroup>().get();
      slot->userPlayerBindableView = NamedCard("Player", card.get());
      slot->selectButton = MakeButton("Select", slotObject.get());
      slotButtons.push_back(slot->selectButton->GetGameObject());
      slots.push_back(slot.get());
    }
    return rowObject;
  };
  auto top = row("Top", view->_topSlots);
  auto bottom = row("Bottom", view->_bottomSlots);
  view->_topChallengeSlotsRectTransform = &Engine::RectTransform::GetOrAdd(*top);
  view->_bottomChallengeSlotsRow = &Engine::RectTransform::GetOrAdd(*bottom);

  const auto requirements = MakeRequirementsOverlay(root);

  auto actions = Part("Actions", root);
  view->autoFillButton = LabelledButton("AutoFill", actions.get(), "ChallengeSolve_AutoFill");
  view->clearAllButton = LabelledButton("ClearAll", actions.get(), "ChallengeSolve_ClearAll");
  view->claimButton = LabelledButton("Claim", actions.get(), "ChallengeSolve_Claim");

  auto controller = root->AddComponent<ChallengeSolveViewController>();
  controller->view = view;
  controller->_challengeRequirementsViewController = requirements.controller;
  controller->definition = SolveDefinition();
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  Band(*Engine::RectTransform::Of(close->GetGameObject()), kTabsTop, 1);
  Band(*Engine::RectTransform::Of(header.get()), kTabsBottom, kTabsTop);
  Band(*Engine::RectTransform::Of(board.get()), kActionsTop, kRequirementsBottom);
  Band(*Engine::RectTransform::Of(requirements.object), kRequirementsBottom, kTabsBottom);
  Band(*Engine::RectTransform::Of(actions.get()), 0, kActionsTop);
  // After MakeTouchable stretched them: the rows halve the board, their slots side by side, each
  // slot's button its whole slot; the actions side by side.
  Band(*Engine::RectTransform::Of(top.get()), 0.5f, 1);
  Band(*Engine::RectTransform::Of(bottom.get()), 0, 0.5f);
  for (auto* rowObject : {top.get(), bottom.get()}) MakeRow(*rowObject, true);
  for (auto* button : slotButtons) {
    Stretch(*Engine::RectTransform::Of(button));
    TakeTouches(*button);
  }
  MakeRow(*actions, true);
  // The title over the rules, the rows running down from the list content's top edge.
  Band(*Engine::RectTransform::Of(requirements.title), 0.8f, 1);
  Band(*Engine::RectTransform::Of(requirements.listObject), 0, 0.8f);
  ContentFromTop(*requirements.content);
  std::weak_ptr<ChallengeSolveViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  screen->SetActive(true);
  // After the wake, so the cell pools are filled before the reload the layout asks for; a rule a
  // row, as high as the list measures it.
  requirements.list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeChallengePlayerSelectTemplate() {
  auto screen = MakeScreenObject(kChallengePlayerSelectTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<ChallengePlayerSelectView>();
  auto* close = MakeButton("Close", root);
  auto* title = Label("Title", root, Entry("PlayerSelect_Title", "Challenges"));
  auto toggleObject = Part("NonSellable", root);
  view->showOnlyNonSellableToggle = toggleObject->AddComponent<Engine::Toggle>().get();
  Label("Label", toggleObject.get(), Entry("PlayerSelect_NonSellable", "Challenges"));

  // The candidates: the owned cards in sections by position, a card a cell.
  auto cardsObject = Part("Cards", root);
  auto scroll = cardsObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", cardsObject.get()));
  scroll->content = content;
  auto list = cardsObject->AddComponent<ChallengePlayerSelectCollectionView>();
  list->scrollView = scroll.get();
  // Every pool filled at once: the cached collection can arrive on the screen's first frame.
  list->_initialCellsPerFrameInstantiateLimit = 100;
  view->_collectionView = list.get();

  // The chosen player, or the empty look before one is tapped.
  auto chosen = Part("Chosen", root);
  auto selected = Part("Player", chosen.get());
  view->_selectedPlayerCanvasGroup = selected->AddComponent<Engine::CanvasGroup>().get();
  view->selectedUserPlayerBindableView = NamedCard("Card", selected.get());
  view->selectedUserPlayerPropertiesBindableView = With<Players::UserPlayerBindableView>("Properties", selected.get());
  auto* empty = Label("Empty", chosen.get(), Entry("PlayerSelect_Empty", "Challenges"));
  view->_emptyPlayerCanvasGroup = empty->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  view->selectPlayerButton = LabelledButton("Select", root, "PlayerSelect_Select", "Challenges");

  auto templates = Part("Templates", root);
  templates->SetActive(false);
  auto cell = Part("Card", templates.get())->AddComponent<ChallengePlayerSelectCollectionViewCell>();
  cell->userPlayerBindableView = NamedCard("Player", cell->GetGameObject());
  list->Register<ChallengePlayerSelectCollectionViewCell>(cell, 4);
  auto header = Part("Header", templates.get())->AddComponent<VNT::UI::PlayerCardCollectionViewHeader>();
  header->_positionTextView = With<Orvex::UI::UITextView>("Position", header->GetGameObject());
  header->_positionCollection = LoadConfig<Players::PlayerLocalizedPositionCollection>("PlayerLocalizedPositionCollection");
  list->Register<VNT::UI::PlayerCardCollectionViewHeader>(header, 4);

  auto controller = root->AddComponent<ChallengePlayerSelectViewController>();
  controller->view = view;
  controller->definition = PickerDefinition();
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  // Everything below the band the solve screen's requirements show in: the close button and the
  // title, the toggle, the cards, the chosen player and the select button, top down.
  Band(*Engine::RectTransform::Of(close->GetGameObject()), 0.56f, kPickerTop);
  Band(*Engine::RectTransform::Of(title->GetGameObject()), 0.52f, 0.56f);
  Band(*Engine::RectTransform::Of(toggleObject.get()), 0.48f, 0.52f);
  Band(*Engine::RectTransform::Of(cardsObject.get()), 0.16f, 0.48f);
  Band(*Engine::RectTransform::Of(chosen.get()), 0.08f, 0.16f);
  Band(*Engine::RectTransform::Of(view->selectPlayerButton->GetGameObject()), 0, 0.08f);
  // After MakeTouchable let every graphic's touches through: the list's area and its cards take them.
  cardsObject->AddComponent<Engine::Graphic>();
  CellTakesTouches(*cell->GetGameObject());
  ContentFromTop(*content);
  std::weak_ptr<ChallengePlayerSelectViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  screen->SetActive(true);
  // Three cards a row; the layout goes in once the list woke, so its first reload waits for the
  // cell pools.
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  layout->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  layout->desiredElementsPerRow = 3;
  layout->desiredAspectRatio = 0.3f;  // height to width
  list->SetLayoutEngine(layout);
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeChallengeTileTemplate() {
  // Inactive until the page that places it has parented it (as the editor's tiles wake with their page).
  auto object = Part("Challenges", nullptr);
  object->SetActive(false);
  // Its own canvas, group and raycaster: the tile's button is read inside the page's canvas.
  object->AddComponent<Engine::Canvas>();
  object->AddComponent<Engine::CanvasGroup>();
  object->AddComponent<Engine::GraphicRaycaster>();
  auto view = object->AddComponent<ChallengeTileView>();
  auto content = Part("Content", object.get());
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  view->_titleDescriptionTextView = With<Orvex::UI::UITextView>("Title", content.get());
  view->_defaultTitleLocalizedString = Entry("ChallengeTile_Default");
  view->_temporaryTitleLocalizedString = Entry("ChallengeTile_Temporary");
  view->_claimTitleLocalizedString = Entry("ChallengeTile_Claim");
  view->_emptyTitleLocalizedString = Entry("ChallengeTile_Empty");
  auto controller = object->AddComponent<ChallengeTileViewController>();
  controller->view = view;
  controller->_button = MakeButton("Open", object.get());
  controller->_deepLinkDefinition = OverviewLink();
  return object;
}

void RegisterChallengeScreenTemplates() {
  OverviewLink() = MakeLink(kChallengeOverviewTemplate, "vnt://challenges", Engine::TypeOf<ChallengeOverViewView>());
  AddMainLink(OverviewLink());
  AddMainLink(MakeLink(kChallengeGroupTemplate, "vnt://challengegroup", Engine::TypeOf<ChallengeGroupView>()));
  AddMainLink(MakeLink(kChallengeSolveTemplate, "vnt://challenge", Engine::TypeOf<ChallengeSolveView>()));
  // Over the solve screen, which stays in view beneath with its requirements.
  AddMainLink(MakeLink(kChallengePlayerSelectTemplate, "vnt://challengeplayerselect", Engine::TypeOf<ChallengePlayerSelectView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kChallengeGroupTemplate, [] { return MakeChallengeGroupTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kChallengeSolveTemplate, [] { return MakeChallengeSolveTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kChallengePlayerSelectTemplate, [] { return MakeChallengePlayerSelectTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kChallengeOverviewTemplate, [] { return MakeChallengeOverviewTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kChallengeTileTemplate, [] { return MakeChallengeTileTemplate(); });
}

}  // namespace VNT::Missions
