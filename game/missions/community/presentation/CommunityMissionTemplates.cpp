/*
 * Builds the mission screen and its tile as object trees in code and links their parts to the
 * fields of the views and controllers. Both place bound texts under a mission bindable view, then
 * fetch each binding that has localized texts and fill in its entries from one string table. For
 * the screen the order counts: parts and fields first, then the stretching, the bands and anchors
 * that refine it, then activation, and last the strip's layout engine. The screen is built on
 * demand by a registered prefab factory, while the tile is built directly under a parent the
 * caller passes in.
 */
#include "game/missions/community/presentation/CommunityMissionTemplates.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/missions/community/presentation/CommunityMissionViews.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Missions::Community {

using namespace VNT::UI::Templates;

namespace {

// Entry() looks its keys up in this one table.
constexpr const char* kTable = "Missions";
constexpr const char* kTileName = "CommunityMission";
// Tier cells made ahead: the data set's tracks have four tiers.
constexpr std::int32_t kPool = 4;
// The screen's bands, as fractions of its height from the bottom.
constexpr float kFooterTop = 0.12f, kStripTop = 0.55f, kHeaderTop = 0.9f;

Engine::LocalizedString Entry(const char* key) { return Engine::LocalizedString(kTable, key); }

// The binding of the wrapper on `text`'s object, to set its localized texts.
template <class TBinding, class TWrapper>
std::shared_ptr<TBinding> BindingOf(Orvex::UI::UITextView* text) {
  // The cast is unchecked: TBinding has to be the binding type the text was built with, and
  // TWrapper has to sit on the text's own object, or the pointer used here is wrong or null.
  return std::static_pointer_cast<TBinding>(text->GetGameObject()->GetComponent<TWrapper>()->binding);
}

// The mission's status line (not started, in progress, claimable, completed), under `parent`.
void StatusText(MadeBindable<CommunityMissionBindableView>& mission, Engine::GameObject* parent) {
  // The place in the tree and the source of the data are separate arguments. The screen passes the
  // mission's own object as parent, while the tile passes a canvas group beside it; the text is
  // bound to the mission either way.
  auto* text = BoundText<CommunityMissionTimerTextBindingWrapper, CommunityMissionStatusTimerTextBinding>("Status", parent, mission);
  auto status = BindingOf<CommunityMissionStatusTimerTextBinding, CommunityMissionTimerTextBindingWrapper>(text);
  status->_notStartedLocalizedString = Entry("Community_NotStarted");
  status->_inProgressLocalizedString = Entry("Community_InProgress");
  status->_claimableLocalizedString = Entry("Community_Claimable");
  status->_completedLocalizedString = Entry("Community_Completed");
}

// The time to the claim period, or to the end while it is open, under `parent`.
void DurationText(MadeBindable<CommunityMissionBindableView>& mission, Engine::GameObject* parent) {
  auto* text = BoundText<CommunityMissionTimerTextBindingWrapper, CommunityMissionDurationTimerTextBinding>("Duration", parent, mission);
  auto duration = BindingOf<CommunityMissionDurationTimerTextBinding, CommunityMissionTimerTextBindingWrapper>(text);
  // `_timerOnly` keeps its default of false, so both texts are needed: the time is written inside
  // one of them, never bare.
  duration->_claimPeriodLocalizedString = Entry("Community_ClaimPeriod");
  duration->_runningPeriodLocalizedString = Entry("Community_RunningPeriod");
}

// A tier's cell: what the tier stands for (claim, claimed, current, the goal), its expired look,
// the product it grants and the busy indicator of a claim.
std::shared_ptr<CommunityMissionCollectionViewCell> TierCell(Engine::GameObject* templates) {
  // Made once as the pattern for the strip's cells, so whatever a cell needs has to be on it
  // before the strip wakes and fills its pool.
  auto object = Part("Tier", templates);
  auto cell = object->AddComponent<CommunityMissionCollectionViewCell>();
  // The field is a raw pointer. The object keeps the component alive after the returned pointer is
  // gone, so the field is good for as long as the object lives.
  cell->_styleBootstrap = object->AddComponent<Orvex::UI::StyleBootstrap>().get();
  auto* tier = Bindable<CommunityMissionProductBindableView>("Tier", object.get());
  auto* goal = BoundText<CommunityMissionProductTextBindingWrapper, CommunityMissionGoalTextBinding>("Goal", tier->GetGameObject(), *tier);
  auto goalBinding = BindingOf<CommunityMissionGoalTextBinding, CommunityMissionProductTextBindingWrapper>(goal);
  // A cell may show any tier in any state, so all five texts are set and the binding picks one at
  // bind time.
  goalBinding->_communityMissionClaimLocalizedString = Entry("Community_Claim");
  goalBinding->_communityMissionClaimedLocalizedString = Entry("Community_Claimed");
  goalBinding->_communityMissionCurrentLocalizedString = Entry("Community_Current");
  goalBinding->_communityMissionCurrentRewardLocalizedString = Entry("Community_CurrentReward");
  goalBinding->_communityMissionGoalLocalizedString = Entry("Community_Goal");
  auto* expired = Bound<CommunityMissionProductCanvasGroupBindingWrapper, CommunityMissionExpiredCanvasGroupBinding, Engine::CanvasGroup>(
      "Expired", tier->GetGameObject(), *tier);
  // A child of the expired group, so the label appears and disappears with the group that the
  // binding controls.
  Label("Text", expired->GetGameObject(), Entry("Community_Expired"));
  cell->_communityMissionProductBindableView = tier;
  // The granted product has a bindable view of its own beside the tier's, because it shows a
  // different model.
  cell->_productBindableView = With<Orvex::Economy::ProductBindableView>("Product", object.get());
  cell->_activityIndicator = With<UI::ActivityIndicator>("Busy", object.get());
  return cell;
}

}  // namespace

// Returns the finished screen already active. Children are held by the tree, so the raw pointers
// taken along the way stay usable while the returned object lives.
std::shared_ptr<Engine::GameObject> MakeCommunityMissionTemplate() {
  auto screen = MakeScreenObject(kCommunityMissionTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<CommunityMissionView>();
  auto* close = MakeButton("Close", root);
  auto loader = Part("Loader", root);
  // Loader, content and footer each get their own canvas group, which lets the view show or hide
  // one without touching the others.
  view->_loaderCanvasGroup = loader->AddComponent<Engine::CanvasGroup>().get();
  view->_activityIndicator = With<UI::ActivityIndicator>("Busy", loader.get());

  // The mission above its tiers: name, description, progress towards the current tier, its status
  // and the period's timer.
  auto content = Part("Content", root);
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  auto* mission = Bindable<CommunityMissionBindableView>("Mission", content.get());
  BoundText<CommunityMissionTextBindingWrapper, CommunityMissionNameTextBinding>("Name", mission->GetGameObject(), *mission);
  auto* description =
      BoundText<CommunityMissionTextBindingWrapper, CommunityMissionDescriptionTextBinding>("Description", mission->GetGameObject(), *mission);
  // Only the claimed wording is set here; it is the one localized text this binding has.
  BindingOf<CommunityMissionDescriptionTextBinding, CommunityMissionTextBindingWrapper>(description)->_claimedDescriptionText =
      Entry("Community_ClaimedDescription");
  BoundText<CommunityMissionTextBindingWrapper, CommunityMissionProgressTextBinding>("Progress", mission->GetGameObject(), *mission);
  Bound<CommunityMissionProgressBarBindingWrapper, CommunityMissionProgressBarBinding, Orvex::UI::UIProgressBar>(
      "ProgressBar", mission->GetGameObject(), *mission);
  StatusText(*mission, mission->GetGameObject());
  DurationText(*mission, mission->GetGameObject());
  view->_communityMissionBindableView = mission;

  // The tiers side by side, each cell the strip's height (the others scaled down).
  auto stripObject = Part("Tiers", content.get());
  auto scroll = stripObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  scroll->vertical = false;
  // Part's returned pointer is dropped at the end of this line; the parent keeps the object alive,
  // which the anchor code further down relies on.
  auto* stripContent = &Engine::RectTransform::GetOrAdd(*Part("Content", stripObject.get()));
  scroll->content = stripContent;
  auto strip = stripObject->AddComponent<CommunityMissionCollectionView>();
  strip->scrollView = scroll.get();
  // Far above the pool of four, so a track of the usual size is not spread over several frames.
  strip->_initialCellsPerFrameInstantiateLimit = 100;
  // The empty state a failed load shows.
  auto empty = Part("Empty", stripObject.get());
  strip->_statusCanvasGroup = empty->AddComponent<Engine::CanvasGroup>().get();
  Label("Text", empty.get(), Entry("Community_Empty"));
  auto templates = Part("CellTemplates", stripObject.get());
  // The holder is switched off, not the cell, so the pattern stays hidden while its own active
  // flag is left on.
  templates->SetActive(false);
  auto cell = TierCell(templates.get());
  // Has to come before the screen is activated, because the wake fills the pool from what is
  // registered.
  strip->Register<CommunityMissionCollectionViewCell>(cell, kPool);
  view->_communityMissionCollectionView = strip.get();

  // The product of the tier claimed, under the strip.
  auto footer = Part("Footer", root);
  view->_footerCanvasGroup = footer->AddComponent<Engine::CanvasGroup>().get();
  Label("Claimed", footer.get(), Entry("Community_ClaimedTier"));
  view->_claimedProductBindableView = With<Orvex::Economy::ProductBindableView>("Product", footer.get());

  auto controller = root->AddComponent<CommunityMissionViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  // Stretches rects, so it comes before the bands and anchors below; run after them it would undo
  // the placement.
  MakeTouchable(*root);
  // Neighbouring bands share an edge and together fill the height. On a height of 1000 the footer
  // takes 0 to 120, the strip 120 to 550, the mission 550 to 900 and the close button 900 to 1000.
  Band(*Engine::RectTransform::Of(close->GetGameObject()), kHeaderTop, 1);
  Band(*Engine::RectTransform::Of(mission->GetGameObject()), kStripTop, kHeaderTop);
  Band(*Engine::RectTransform::Of(stripObject.get()), kFooterTop, kStripTop);
  Band(*Engine::RectTransform::Of(footer.get()), 0, kFooterTop);
  // After MakeTouchable stretched it: the tiers run right from the content's left edge, and a tier
  // takes the touches on the rect the strip gives it.
  stripContent->SetAnchorMin({0, 0});
  // Both anchors have x 0 and span y from 0 to 1, so with zero offsets the content starts with no
  // width and the strip's full height. In a strip 430 high it is 0 by 430 at the left edge, and
  // the pivot at x 0 makes added width grow to the right.
  stripContent->SetAnchorMax({0, 1});
  stripContent->SetPivot({0, 0.5f});
  stripContent->SetOffsetMin({0, 0});
  stripContent->SetOffsetMax({0, 0});
  // Set on the pattern cell before activation, so that the pooled cells made from it take touches
  // as well.
  TakeTouches(*cell->GetGameObject());
  // The button belongs to the same tree as the controller. A shared pointer in its click handler
  // would form a cycle and keep the controller alive after the screen is removed.
  std::weak_ptr<CommunityMissionViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    // The stack is held weakly too; a controller that is on no stack ignores the click.
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  // Waking comes after the wiring, so the components find their fields, templates and controller
  // in place.
  screen->SetActive(true);
  // After the wake, so the pool is filled before the reload the layout asks for.
  strip->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>());
  return screen;
}

// The tile lives under `parent`, and the returned pointer does not own it: it is valid only while
// the slot exists. The controller sits on the slot and the view on the tile below it, so the two
// are on separate objects.
CommunityMissionTileViewController* MakeCommunityMissionTile(Engine::GameObject* parent,
                                                             std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> screen) {
  auto slot = Part(kTileName, parent);
  auto tile = Part("Tile", slot.get());
  auto view = tile->AddComponent<CommunityMissionTileView>();
  view->_styleBootstrap = tile->AddComponent<Orvex::UI::StyleBootstrap>().get();
  view->_activityIndicator = With<UI::ActivityIndicator>("Busy", tile.get());
  auto* mission = Bindable<CommunityMissionBindableView>("Mission", tile.get());
  BoundText<CommunityMissionTextBindingWrapper, CommunityMissionNameTextBinding>("Name", mission->GetGameObject(), *mission);
  BoundText<CommunityMissionTextBindingWrapper, CommunityMissionProgressTextBinding>("Progress", mission->GetGameObject(), *mission);
  auto status = Part("Status", tile.get());
  view->_statusCanvasGroup = status->AddComponent<Engine::CanvasGroup>().get();
  // Status and timer sit in groups of their own outside the mission's object, so the view can
  // switch each one separately while both stay bound to the mission.
  StatusText(*mission, status.get());
  auto timer = Part("Timer", tile.get());
  view->_timerCanvasGroup = timer->AddComponent<Engine::CanvasGroup>().get();
  DurationText(*mission, timer.get());
  view->_bindableView = mission;
  // Not part of the mission's bindable view: the presenter delivers the reward by its own call,
  // and the product may be null.
  view->_productBindableView = With<Orvex::Economy::ProductBindableView>("Reward", tile.get());

  auto controller = slot->AddComponent<CommunityMissionTileViewController>();
  controller->view = view;
  auto* open = MakeButton("Open", slot.get());
  controller->_button = open;
  // `screen` is moved from here, so it must not be used further down.
  controller->_deepLinkDefinition = std::move(screen);
  // The whole tile is its button.
  Stretch(Engine::RectTransform::GetOrAdd(*open->GetGameObject()));
  TakeTouches(*open->GetGameObject());
  return controller.get();
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> CommunityMissionLink() {
  // Built on the first call and then shared, so callers get the same definition object each time.
  static const auto link = MakeLink(kCommunityMissionTemplate, "", Engine::TypeOf<CommunityMissionView>());
  return link;
}

void RegisterCommunityMissionTemplates() {
  // The screen's presenter closes it by its view's interface.
  Orvex::Presentation::ViewTypeRegistry::Register<CommunityMissionView, ICommunityMissionView>();
  // Registers a factory, so no screen is built yet. This has to run before anything opens the
  // screen, as the link refers to it by template name.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kCommunityMissionTemplate, [] { return MakeCommunityMissionTemplate(); });
}

}  // namespace VNT::Missions::Community
