/*
 * Builds the training select screen in code and registers it under one template name.
 * MakeTrainingSelectTemplate puts together a single object tree: a title, the chosen player's
 * card, a scroll view with the training list, and an inactive branch with the cell the list works
 * from. The references between view, list and cell are set while the tree is put together, then
 * the root is activated and the list gets its layout last. RegisterTrainingSelectScreen hands the
 * builder over as a callback, so no tree exists until the registry calls it.
 */
#include "game/training/presentation/PlayerTrainingSelectTemplates.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/training/presentation/CellTouches.h"
#include "game/training/presentation/PlayerTrainingBindings.h"
#include "game/training/presentation/PlayerTrainingTrainingSelectScreen.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Training {

using namespace VNT::UI::Templates;

namespace {

// An owned card under `parent` that shows its player's full name (the playbook's
// MakeNamedPlayerCard, which this module stands below).
Players::UserPlayerBindableView* NamedCard(const char* name, Engine::GameObject* parent) {
  auto* card = With<Players::UserPlayerBindableView>(name, parent);
  auto* content = Bindable<Players::PlayerBindableView>("Player", card->GetGameObject());
  BoundText<Players::PlayerTextBindingWrapper, Players::PlayerFullNameTextBinding>("Name", content->GetGameObject(), *content);
  // The name text is bound to the inner content view, not to the card, so the card needs this
  // pointer to reach it.
  card->_playerBindableView = content;
  return card;
}

// A bound text; its binding is returned so the caller can give it the format it writes with.
template <class TWrapper, class TBinding, class TView>
TBinding* FormattedText(const char* name, Engine::GameObject* parent, MadeBindable<TView>& view) {
  auto* text = BoundText<TWrapper, TBinding>(name, parent, view);
  // The wrapper sits on the same object as the text. The `template` keyword is required because
  // the type of `text` depends on the template parameters; without it the `<` would parse as a
  // comparison.
  auto wrapper = text->GetGameObject()->template GetComponent<TWrapper>();
  // The wrapper's binding is cast down without a runtime check. This holds because TBinding is the
  // very type given to BoundText above; keep the two the same.
  return static_cast<TBinding*>(wrapper->binding.get());
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeTrainingSelectTemplate() {
  auto object = MakeScreenObject(kTrainingSelectTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<PlayerTrainingTrainingSelectView>();
  LocalizedText("Title", root, "Training", "TrainingSelect_Title");
  view->userPlayerBindableView = NamedCard("Card", root);

  auto scrollObject = Part("Trainings", root);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  // The pointer from Part is a temporary here, so `content` stays valid through the scroll object,
  // which holds its child.
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  scroll->content = content;
  auto list = scrollObject->AddComponent<PlayerTrainingTrainingSelectCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  view->collectionView = list.get();
  // The screen's own parts take the touch set-up; the list finds the cell under a touch itself.
  MakeTouchable(*root);
  // Added after MakeTouchable has run, as is the cell template below, so neither is there when
  // that call sets up the root. The cell gets its own set-up from CellTakesTouches.
  scrollObject->AddComponent<Engine::Graphic>();
  // Anchored across the full width at the parent's top edge with the pivot in the top left corner,
  // so the content grows downwards as rows are added and its top stays put.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});

  auto templates = Part("Templates", root);
  // Switched off before the cell is put under it, so the template cell is not active as part of
  // the visible screen.
  templates->SetActive(false);
  auto cellObject = Part("Training", templates.get());
  auto cell = cellObject->AddComponent<PlayerTrainingTrainingSelectCollectionViewCell>();
  auto* training = Bindable<PlayerTrainingBindableView>("Kind", cellObject.get());
  // The localized format is set on the binding itself, which is why FormattedText returns it. The
  // cost below takes no format and uses BoundText directly.
  FormattedText<PlayerTrainingTextBindingWrapper, PlayerTrainingDurationTextBinding>("Duration", training->GetGameObject(), *training)
      ->_durationLocalization = Engine::LocalizedString("Training", "TrainingSelect_Duration");
  BoundText<PlayerTrainingTextBindingWrapper, PlayerTrainingCostTextBinding>("Cost", training->GetGameObject(), *training);
  cell->playerTrainingBindableView = training;
  // The focus gain has a view type of its own, apart from the one for duration and cost, so the
  // cell carries both next to its player view.
  auto* whole = Bindable<PlayerTrainingTrainingSelectBindableView>("Gain", cellObject.get());
  FormattedText<PlayerTrainingTrainingSelectTextBindingWrapper, PlayerTrainingTrainingSelectScaledFocusGainTextBinding>(
      "Focus", whole->GetGameObject(), *whole)
      ->_scaledFocusGainLocalization = Engine::LocalizedString("Training", "TrainingSelect_FocusGain");
  cell->playerTrainingTrainingSelectBindableView = whole;
  cell->userPlayerBindableView = With<Players::UserPlayerBindableView>("Player", cellObject.get());
  CellTakesTouches(*cellObject);
  // Registered only once its views and touch handling are in place, so the list receives a
  // complete cell.
  list->Register<PlayerTrainingTrainingSelectCollectionViewCell>(cell, 3);

  auto controller = root->AddComponent<PlayerTrainingTrainingSelectViewController>();
  controller->view = view;
  // The link in RegisterTrainingSelectScreen names the same mode; change the two together.
  controller->presentationMode = Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext;
  controller->respondsToBackButton = true;
  // Activation wakes the components, so the references they use have to be set before this line.
  root->SetActive(true);
  // One wide row per training. The layout goes in once the list woke, so its first reload waits
  // for the cell pool.
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  layout->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  layout->desiredElementsPerRow = 1;
  // A row 1000 wide becomes 300 high, and with the spacing of 20 the next one starts 320 below its
  // top.
  layout->desiredAspectRatio = 0.3f;  // height to width
  layout->itemSpacing = 20;
  list->SetLayoutEngine(layout);
  return object;
}

void RegisterTrainingSelectScreen() {
  Orvex::Presentation::ViewTypeRegistry::Register<PlayerTrainingTrainingSelectView, IPlayerTrainingTrainingSelectView>();
  // Each call of the lambda builds a fresh tree. The name has to match the one the link below
  // carries.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kTrainingSelectTemplate, [] { return MakeTrainingSelectTemplate(); });
  AddMainLink(MakeLink(kTrainingSelectTemplate, "vnt://playertrainingtrainingselect", Engine::TypeOf<PlayerTrainingTrainingSelectView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
}

}  // namespace VNT::Training
