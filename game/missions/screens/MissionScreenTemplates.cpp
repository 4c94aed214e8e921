#include "game/missions/screens/MissionScreenTemplates.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/tiles/TileStatusTextView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/images/UISlicedFilledImageView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "game/missions/community/presentation/CommunityMissionTemplates.h"
#include "game/missions/screens/MissionApplicationStateListener.h"
#include "game/missions/screens/MissionBindings.h"
#include "game/missions/screens/MissionCompletedToastView.h"
#include "game/missions/screens/MissionOverviewTileView.h"
#include "game/missions/screens/MissionOverviewView.h"
#include "game/missions/screens/UserMissionCollectionOverview.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Missions {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "Missions";
// Rows made ahead: a screenful of missions.
constexpr std::int32_t kPool = 8;
// The overview's bands, as fractions of its height from the bottom: the close button, the tab bar,
// then the list.
constexpr float kBarBottom = 0.82f, kBarTop = 0.9f;
// The mission toast's time on screen, and its canvas's place above the screens' canvases.
constexpr float kToastSeconds = 4.0f;
constexpr int kToastSortingOrder = 100;
// The collection overview's grid: rows of cards, each three wide for four high.
constexpr std::int32_t kCardRows = 3;
constexpr float kCardAspectRatio = 0.75f;

Engine::LocalizedString Entry(const char* key) { return Engine::LocalizedString(kTable, key); }

// A text that shows a localized string the binding sets.
template <class TView>
void BoundTitle(const char* name, MadeBindable<TView>& view) {
  auto* event = Bound<MissionLocalizedTextBindingWrapper, MissionNameLocalizedStringBinding, Orvex::UI::LocalizeStringEvent>(
      name, view.GetGameObject(), view);
  event->_target = event->GetGameObject()->template AddComponent<Orvex::UI::UITextView>().get();
}

// A user mission as the screens show it: its title and its progress towards the threshold.
MadeBindable<UserMissionBindableView>* MissionTexts(const char* name, Engine::GameObject* parent) {
  auto* view = Bindable<UserMissionBindableView>(name, parent);
  BoundTitle("Title", *view);
  BoundText<MissionTextBindingWrapper, MissionProgressTextBinding>("Progress", view->GetGameObject(), *view);
  return view;
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>& OverviewLink() {
  static std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  return link;
}

}  // namespace

UserMissionBindableView* MakeMissionTexts(const char* name, Engine::GameObject* parent) { return MissionTexts(name, parent); }

std::shared_ptr<Engine::GameObject> MakeMissionOverviewTemplate() {
  auto screen = MakeScreenObject(kMissionOverviewTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<MissionOverviewView>();
  Label("Title", root, Entry("Overview_Title"));
  auto* close = MakeButton("Close", root);

  // The tab bar: a copy of the tab button per collection, side by side.
  auto barObject = Part("Tabs", root);
  view->_tabBarViewCanvasGroup = barObject->AddComponent<Engine::CanvasGroup>().get();
  auto bar = barObject->AddComponent<Orvex::UI::UITabBar>();
  bar->_tabsContainerRectTransform = &Engine::RectTransform::GetOrAdd(*barObject);
  view->_tabBarView = bar.get();
  auto buttonTemplates = Part("TabTemplates", root);
  buttonTemplates->SetActive(false);
  auto buttonObject = Part("Tab", buttonTemplates.get());
  auto button = buttonObject->AddComponent<MissionTabBarButton>();
  auto titleObject = Part("Title", buttonObject.get());
  auto titleEvent = titleObject->AddComponent<Orvex::UI::LocalizeStringEvent>();
  titleEvent->_target = titleObject->AddComponent<Orvex::UI::UITextView>().get();
  button->_titleLocalizeStringEvent = titleEvent.get();
  button->_hasTitle = true;
  view->_tabBarButton = button.get();

  // The chosen collection's missions, top down.
  auto listObject = Part("List", root);
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  scroll->content = content;
  auto list = listObject->AddComponent<MissionOverviewCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  auto* empty = Label("Empty", listObject.get(), Entry("Overview_Empty"));
  auto color = empty->color();
  color.a = 0;
  empty->SetColor(color);
  list->_statusTextView = empty;
  view->collectionView = list.get();
  auto cellTemplates = Part("CellTemplates", listObject.get());
  cellTemplates->SetActive(false);
  auto cellObject = Part("MissionCell", cellTemplates.get());
  auto cell = cellObject->AddComponent<MissionOverviewCollectionViewCell>();
  auto cellContent = Part("Content", cellObject.get());
  cell->_contentRectTransform = &Engine::RectTransform::GetOrAdd(*cellContent);
  auto* mission = MissionTexts("Mission", cellContent.get());
  cell->_missionBindableView = mission;
  // Shown only while the mission waits for its claim, and once it is claimed.
  auto* claimable = Bound<MissionCanvasGroupBindingWrapper, MissionClaimableCanvasGroupBinding, Engine::CanvasGroup>(
      "Claimable", mission->GetGameObject(), *mission);
  cell->_claimableViewCanvasGroup = claimable;
  Label("Claim", claimable->GetGameObject(), Entry("Overview_Claim"));
  auto* claimed = Bound<MissionCanvasGroupBindingWrapper, MissionCompletedCanvasGroupBinding, Engine::CanvasGroup>(
      "Claimed", mission->GetGameObject(), *mission);
  Label("Done", claimed->GetGameObject(), Entry("Overview_Claimed"));
  cell->_indicator = With<UI::ActivityIndicator>("Busy", cellObject.get());
  list->Register<MissionOverviewCollectionViewCell>(cell, kPool);

  auto controller = root->AddComponent<MissionViewModelOverviewViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  Band(*Engine::RectTransform::Of(close->GetGameObject()), kBarTop, 1);
  Band(*Engine::RectTransform::Of(barObject.get()), kBarBottom, kBarTop);
  Band(*Engine::RectTransform::Of(listObject.get()), 0, kBarBottom);
  MakeRow(*barObject, true);
  // After MakeTouchable stretched it: the rows run down from the content's top edge, and each row
  // takes the touches on the rect the list gives it.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  content->SetOffsetMin({0, 0});
  content->SetOffsetMax({0, 0});
  TakeTouches(*cellObject);
  TakeTouches(*buttonObject);
  std::weak_ptr<MissionViewModelOverviewViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  screen->SetActive(true);
  // After the wake, so the pool is filled before the reload the layout asks for.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeMissionOverviewTileTemplate() {
  // Inactive until the page that places it has parented it (as the editor's tiles wake with their page).
  auto object = Part("Missions", nullptr);
  object->SetActive(false);
  // Its own canvas, group and raycaster: the tile's button is read inside the page's canvas.
  object->AddComponent<Engine::Canvas>();
  object->AddComponent<Engine::CanvasGroup>();
  object->AddComponent<Engine::GraphicRaycaster>();
  auto view = object->AddComponent<MissionOverviewTileView>();
  auto content = Part("Content", object.get());
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  view->_titleDescriptionTextView = With<Orvex::UI::UITextView>("Title", content.get());
  auto status = Part("Status", content.get());
  auto statusView = status->AddComponent<Orvex::Presentation::TileStatusTextView>();
  statusView->_statusTextView = status->AddComponent<Orvex::UI::UITextView>().get();
  view->_tileStatusView = statusView.get();
  auto claim = Part("Claim", content.get());
  view->_claimCanvasGroup = claim->AddComponent<Engine::CanvasGroup>().get();
  view->_claimBindableView = MissionTexts("Mission", claim.get());
  auto running = Part("Running", content.get());
  view->_defaultCanvasGroup = running->AddComponent<Engine::CanvasGroup>().get();
  view->_defaultBindableView = MissionTexts("Mission", running.get());
  auto none = Part("NoMissions", content.get());
  view->_noMissionsCanvasGroup = none->AddComponent<Engine::CanvasGroup>().get();
  auto description = none->AddComponent<Orvex::UI::LocalizeStringEvent>();
  description->_target = none->AddComponent<Orvex::UI::UITextView>().get();
  view->_noMissionsDescriptionLocalizeStringEvent = description.get();
  view->_defaultTitleLocalizedString = Entry("Tile_Running");
  view->_claimTitleLocalizedString = Entry("Tile_Claimable");
  view->_noMissionsAvailableLocalizedString = Entry("Tile_NoMissions");
  view->_allMissionsCompletedLocalizedString = Entry("Tile_AllCompleted");
  auto controller = object->AddComponent<MissionOverviewTileViewController>();
  controller->view = view;
  controller->_button = MakeButton("Open", object.get());
  controller->_deepLinkDefinition = OverviewLink();
  return object;
}

std::shared_ptr<Engine::GameObject> MakeMissionCollectionOverviewTemplate() {
  auto screen = MakeScreenObject(kMissionCollectionOverviewTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<UserMissionCollectionOverviewView>();
  auto header = Part("Header", root);
  Label("Title", header.get(), Entry("Collections_Title"));
  auto* close = MakeButton("Close", root);
  view->_activityIndicator = With<UI::ActivityIndicator>("Busy", root);

  // The cards fill the grid's rows top down, then the next column.
  auto gridObject = Part("Cards", root);
  view->_scrollViewCanvasGroup = gridObject->AddComponent<Engine::CanvasGroup>().get();
  auto grid = gridObject->AddComponent<Engine::GridLayoutGroup>();
  grid->SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(kCardRows);
  view->_gridLayoutGroup = grid.get();
  view->_cellAspectRatio = kCardAspectRatio;

  // The card: its collection's name, the mission it shows, its status line and looks; a tap
  // anywhere on it opens the collection.
  auto templates = Part("CardTemplates", root);
  templates->SetActive(false);
  auto cardObject = Part("Card", templates.get());
  auto card = cardObject->AddComponent<UserMissionCollectionOverviewCell>();
  card->_backgroundImageView = With<Orvex::UI::UIImageView>("Background", cardObject.get());
  card->_backgroudShiny = &Engine::RectTransform::GetOrAdd(*Part("Shine", cardObject.get()));
  card->_completedCanvasGroup = Part("Completed", cardObject.get())->AddComponent<Engine::CanvasGroup>().get();
  card->_styleBootstrap = cardObject->AddComponent<Orvex::UI::StyleBootstrap>().get();
  auto* collection = Bindable<MissionCollectionBindableView>("Collection", cardObject.get());
  auto* name = Bound<MissionCollectionLocalizedTextBindingWrapper, MissionCollectionNameLocalizedTextBinding, Orvex::UI::LocalizeStringEvent>(
      "Name", collection->GetGameObject(), *collection);
  name->_target = name->GetGameObject()->AddComponent<Orvex::UI::UITextView>().get();
  card->_missionCollectionBindableView = collection;
  card->_userMissionBindableView = MissionTexts("Mission", cardObject.get());
  card->_statusTextView = With<Orvex::UI::UITextView>("Status", cardObject.get());
  card->_taskIndicator = &Engine::RectTransform::GetOrAdd(*Part("ToClaim", cardObject.get()));
  card->_availableMissionsLocalizedString = Entry("Collections_Available");
  card->_claimableMissionsLocalizedString = Entry("Collections_Claimable");
  card->_completedAllMissionsLocalizedString = Entry("Collections_AllCompleted");
  card->button = MakeButton("Open", cardObject.get());
  card->_appearAnimationController = TimedSequence(cardObject.get(), "Appear", 0.2f);
  view->_cellTemplate = card.get();
  // A running community mission's tile, copied after the cards; its tap opens the mission's screen.
  view->_communityMissionTileViewController = Community::MakeCommunityMissionTile(templates.get(), Community::CommunityMissionLink());

  auto controller = root->AddComponent<UserMissionCollectionOverviewViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  Band(*Engine::RectTransform::Of(close->GetGameObject()), kBarTop, 1);
  Band(*Engine::RectTransform::Of(header.get()), kBarBottom, kBarTop);
  Band(*Engine::RectTransform::Of(gridObject.get()), 0, kBarBottom);
  // After MakeTouchable stretched them: the grid sizes and places the cards, and the whole card is
  // its button.
  auto& cardRect = Engine::RectTransform::GetOrAdd(*cardObject);
  cardRect.SetAnchorMin({0, 1});
  cardRect.SetAnchorMax({0, 1});
  Stretch(Engine::RectTransform::GetOrAdd(*card->button->GetGameObject()));
  TakeTouches(*card->button->GetGameObject());
  // The community tile likewise, which the grid places after the cards.
  auto* tile = view->_communityMissionTileViewController.get();
  auto& tileRect = Engine::RectTransform::GetOrAdd(*tile->GetGameObject());
  tileRect.SetAnchorMin({0, 1});
  tileRect.SetAnchorMax({0, 1});
  auto* tileButton = tile->_button.get()->GetGameObject();
  Stretch(Engine::RectTransform::GetOrAdd(*tileButton));
  TakeTouches(*tileButton);
  std::weak_ptr<UserMissionCollectionOverviewViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  screen->SetActive(true);
  return screen;
}

void GiveMissionToastTemplate(MissionApplicationStateListener& listener) {
  auto* root = listener.GetGameObject();
  // The toasts' own canvas over the screens' (they show above whatever screen is up) takes their taps.
  auto parent = Part("MissionToasts", root);
  auto canvas = parent->AddComponent<Engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kToastSortingOrder);
  parent->AddComponent<Engine::GraphicRaycaster>();
  auto toast = Part("MissionToast", root);
  toast->SetActive(false);
  // A banner along the top of the screen.
  Band(Engine::RectTransform::GetOrAdd(*toast), 0.85f, 0.97f);
  auto view = toast->AddComponent<MissionCompletedToastView>();
  view->_missionBindableView = MissionTexts("Mission", toast.get());
  auto* collection = Bindable<MissionCollectionBindableView>("Collection", toast.get());
  auto* name = Bound<MissionCollectionLocalizedTextBindingWrapper, MissionCollectionNameLocalizedTextBinding, Orvex::UI::LocalizeStringEvent>(
      "Name", collection->GetGameObject(), *collection);
  name->_target = name->GetGameObject()->AddComponent<Orvex::UI::UITextView>().get();
  view->_missionCollectionBindableView = collection;
  // The count the progress runs up through, and its bar.
  auto count = Part("Count", toast.get());
  auto countWrapper = count->AddComponent<MissionTextBindingWrapper>();
  countWrapper->component = count->AddComponent<Orvex::UI::UITextView>();
  countWrapper->binding = std::make_shared<MissionProgressTextBinding>();
  view->_progressTextBinding = countWrapper.get();
  view->_uiSlicedFilledImage = With<Orvex::UI::UISlicedFilledImageView>("Fill", toast.get());
  view->_styleBootstrap = toast->AddComponent<Orvex::UI::StyleBootstrap>().get();
  view->_button = MakeButton("Open", toast.get());
  // The whole banner is the button: a tap anywhere on it opens the mission.
  Stretch(Engine::RectTransform::GetOrAdd(*view->_button->GetGameObject()));
  TakeTouches(*view->_button->GetGameObject());
  // In, the count, a while to read and tap, out: the toast leaves when its appear ends.
  auto appear = TimedSequence(toast.get(), "Appear", kToastSeconds, "UpdateProgression");
  // The appear's event starts the count-up of the toast on screen (every copy plays this one
  // controller's sequences).
  std::weak_ptr<MissionApplicationStateListener> weak = listener.SharedAs<MissionApplicationStateListener>();
  appear->onStepEvent().Add([weak](const std::string&) {
    auto self = weak.lock();
    if (self && !self->IsDestroyed() && self->currentToast()) self->currentToast()->UpdateProgression();
  });
  view->_appearAnimationController = appear;
  listener._toastTemplate = view.get();
  listener._toastParent = &Engine::RectTransform::GetOrAdd(*parent);
}

void RegisterMissionScreenTemplates() {
  // Routes ask for the view's interface (the tile's link, the toast's tap, a Default card's tap).
  Orvex::Presentation::ViewTypeRegistry::Register<MissionOverviewView, IMissionOverviewView>();
  OverviewLink() = MakeLink(kMissionOverviewTemplate, "vnt://missions", Engine::TypeOf<MissionOverviewView>());
  AddMainLink(OverviewLink());
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kMissionOverviewTemplate, [] { return MakeMissionOverviewTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kMissionOverviewTileTemplate, [] { return MakeMissionOverviewTileTemplate(); });
  Orvex::Presentation::ViewTypeRegistry::Register<UserMissionCollectionOverviewView, IUserMissionCollectionOverviewView>();
  AddMainLink(MakeLink(kMissionCollectionOverviewTemplate, "vnt://missions/collections", Engine::TypeOf<UserMissionCollectionOverviewView>()));
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kMissionCollectionOverviewTemplate,
                                                            [] { return MakeMissionCollectionOverviewTemplate(); });
  // The screen the overview's community tiles open.
  Community::RegisterCommunityMissionTemplates();
}

}  // namespace VNT::Missions
