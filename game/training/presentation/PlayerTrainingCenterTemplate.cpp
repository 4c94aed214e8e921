#include "game/training/presentation/PlayerTrainingCenterTemplate.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "framework/ui/tweening/TrailTween.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/training/presentation/CellTouches.h"
#include "game/training/presentation/PlayerTrainingBindings.h"
#include "game/training/presentation/PlayerTrainingCenterScreen.h"
#include "game/training/presentation/PlayerTrainingCenterSequences.h"
#include "game/training/presentation/TimerItemBuyButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Training {

using namespace VNT::UI::Templates;

namespace {

// The data set's training items: timer reductions for gems, and the one a rewarded video pays
// for with a video ticket.
constexpr std::int64_t kGems = 2;
constexpr std::int64_t kTimerItems[] = {9100, 9102, 9104};
constexpr std::int64_t kVideoItem = 9106;
constexpr std::int64_t kVideoTickets = 4;

// A kit button with a title, as the cells' price buttons are.
template <class TButton>
TButton* TitledButton(const char* name, Engine::GameObject* parent) {
  auto* button = With<TButton>(name, parent);
  StyleButton(*button, name);
  button->_titleTextView = With<Orvex::UI::UITextView>("Title", button->GetGameObject());
  button->_hasTitle = true;
  button->_defaultColor = UI::BaseButton::ButtonColor::Green;
  return button;
}

template <class TCell>
std::shared_ptr<TCell> CellTemplate(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto cell = object->AddComponent<TCell>();
  // A touch on the slot lands on its cell; the grid above it finds the slot under the touch.
  object->AddComponent<Engine::Graphic>();
  cell->_playerTrainingBindableView = With<PlayerTrainingBindableView>("Training", object.get());
  auto* session = Bindable<PlayerTrainingSessionBindableView>("Session", object.get());
  cell->_playerTrainingSessionBindableView = session;
  // A running session shows the time it has left, ticking.
  if constexpr (std::is_same_v<TCell, PlayerTrainingCenterProgressCollectionViewCell>)
    BoundText<PlayerTrainingSessionTimerTextBindingWrapper, PlayerTrainingSessionTimeLeftTimerTextBinding>("TimeLeft", session->GetGameObject(),
                                                                                                          *session);
  cell->_playerTrainingCenterSlotBindableView = With<PlayerTrainingCenterSlotBindableView>("Slot", object.get());
  if constexpr (std::is_base_of_v<BasePlayerTrainingCenterPlayerCardCollectionViewCell, TCell>)
    cell->userPlayerBindableView = With<Players::UserPlayerBindableView>("Card", object.get());
  return cell;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeTrainingCenterTemplate() {
  auto object = MakeScreenObject(kTrainingCenterTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<PlayerTrainingCenterView>();

  auto scrollObject = Part("Slots", root);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  scroll->content = content;
  auto list = scrollObject->AddComponent<PlayerTrainingCenterCollectionView>();
  list->scrollView = scroll.get();
  list->_hasAutomaticReloadDataOnSetDataSource = false;
  list->_desiredAmountOfVisibleCells = 4;
  list->_maxAspectRatio = 1.5f;
  list->_foldInset = 60;
  // Every pool filled at once: the cached slots can arrive on the screen's first frame.
  list->_initialCellsPerFrameInstantiateLimit = 100;
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  layout->desiredElementsPerRow = 2;
  layout->itemSpacing = 20;

  auto trailObject = Part("FocusTrail", root);
  auto trail = trailObject->AddComponent<Orvex::UI::TrailTween>();
  trail->_container = Engine::RectTransform::Of(trailObject.get());
  // The screen's own parts take the touch set-up; the cells keep the rects the layout gives them.
  MakeTouchable(*root);
  // The grid takes the touches on its slots itself (it finds the cell under the touch), so its own
  // graphic catches them; the content starts at its top as a list's does.
  scrollObject->AddComponent<Engine::Graphic>();
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  auto templates = Part("Templates", root);
  templates->SetActive(false);
  auto icon = Part("Icon", trailObject.get());
  icon->SetActive(false);
  trail->_template = icon->AddComponent<Orvex::UI::UIImageView>().get();

  list->Register<PlayerTrainingCenterAvailableCollectionViewCell>(
      CellTemplate<PlayerTrainingCenterAvailableCollectionViewCell>("Available", templates.get()), 4);
  list->Register<PlayerTrainingCenterClaimCollectionViewCell>(CellTemplate<PlayerTrainingCenterClaimCollectionViewCell>("Claim", templates.get()),
                                                              2);
  auto progress = CellTemplate<PlayerTrainingCenterProgressCollectionViewCell>("Progress", templates.get());
  auto* instant = TitledButton<TimerItemBuyButton>("Instant", progress->GetGameObject());
  for (const std::int64_t item : kTimerItems) {
    Orvex::Economy::ProductIdentifier product;
    product.identifier = item;
    instant->_products.push_back(product);
  }
  instant->_currency.identifier = kGems;
  progress->_instantTrainingButton = instant;
  auto* video = TitledButton<Shop::BaseVideoButton>("Video", progress->GetGameObject());
  video->_product.identifier = kVideoItem;
  video->_currency.identifier = kVideoTickets;
  progress->_reduceTrainingButton = video;
  // The copies' buttons each in a band of their own cell, so neither covers another's.
  CellTakesTouches(*progress->GetGameObject());
  StackTouchable({instant->GetGameObject(), progress->_reduceTrainingButton->GetGameObject()});
  list->Register<PlayerTrainingCenterProgressCollectionViewCell>(progress, 2);
  auto result = CellTemplate<PlayerTrainingCenterResultCollectionViewCell>("Result", templates.get());
  result->updateableUserPlayerBindableView = With<Players::UserPlayerBindableView>("UpdatedCard", result->GetGameObject());
  result->_playerResultBindableView = With<PlayerTrainingResultBindableView>("Quality", result->GetGameObject());
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (container.IsRegistered(Engine::TypeOf<IPlayerFitnessCalculator>())) result->_fitnessCalculator = container.Resolve<IPlayerFitnessCalculator>();
  result->_focusTrailTweenOrigin = Engine::RectTransform::Of(result->GetGameObject());
  list->Register<PlayerTrainingCenterResultCollectionViewCell>(result, 2);

  scrollObject->AddComponent<PlayerTrainingCenterCollectionViewManagedSequenceComponent>()->_collectionView = list.get();

  view->collectionView = list.get();
  view->focusGainTrailTween = trail.get();
  auto controller = root->AddComponent<PlayerTrainingCenterViewController>();
  controller->view = view;
  controller->_slotAmountSettingIdentifier.identifier = "PlayerTrainingSlotAmount";
  // The back key closes it, as its definition in the editor says.
  controller->respondsToBackButton = true;
  root->SetActive(true);
  // The layout goes in once the list woke: its reload then waits for the cell pools it filled
  // first, where one asked before would run ahead of them with the slots the first frame loads.
  list->SetLayoutEngine(layout);
  return object;
}

}  // namespace VNT::Training
