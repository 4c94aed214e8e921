#include "game/packs/presentation/PackScreenTemplates.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/ui/components/UIButton.h"
#include "game/packs/presentation/EntityReferenceClaimViewController.h"
#include "game/packs/presentation/PackAssignScreen.h"
#include "game/packs/presentation/PackOpenScreen.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Packs {

using VNT::UI::Templates::MakeButton;
using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::Part;
using VNT::UI::Templates::TouchableAtBottom;
using VNT::UI::Templates::TimedSequence;


std::shared_ptr<Engine::GameObject> MakePackOpenTemplate() {
  auto screen = MakeScreenObject("PackOpen");
  auto* root = screen.get();
  auto view = root->AddComponent<PackOpenView>();
  auto walkOutObject = Part("WalkOut", root);
  auto walkOut = walkOutObject->AddComponent<PackOpenWalkOutView>();
  walkOut->_skipButton = Part("Skip", walkOutObject.get())->AddComponent<Orvex::UI::UIButton>();
  TouchableAtBottom(*root, *walkOut->_skipButton->GetGameObject());
  walkOut->_bindableViews = {Part("Card", walkOutObject.get())->AddComponent<Players::UserPlayerBindableView>()};
  walkOut->_walkOutAnimation = TimedSequence(walkOutObject.get(), "WalkOutSequence", 1.0f);
  auto revealSequence = TimedSequence(walkOutObject.get(), "RevealSequence", 0.6f, "cardShown");
  std::weak_ptr<PackOpenWalkOutView> weak = walkOut;
  revealSequence->onStepEvent().Add([weak](const std::string&) {
    if (auto shown = weak.lock()) shown->HandleOnCardAnimatingCompleted();
  });
  walkOut->_revealAnimation = revealSequence;
  walkOut->_pulseContinueAnimation = TimedSequence(walkOutObject.get(), "PulseSequence", 1.0f);
  view->_walkOutView = walkOut;
  root->AddComponent<PackOpenViewController>()->view = view;
  return screen;
}

namespace {

template <class TCell>
std::shared_ptr<TCell> AssignCell(const char* name, Engine::GameObject* templates) {
  auto object = Part(name, templates);
  auto cell = object->AddComponent<TCell>();
  if constexpr (std::is_same_v<TCell, PackAssignPlayerCollectionViewCell>) {
    cell->userPlayerCardBindableView = Part("Card", object.get())->AddComponent<Players::UserPlayerBindableView>().get();
  } else if constexpr (!std::is_same_v<TCell, PackAssignGenericCollectionViewCell>) {
    cell->_entityReferenceBindableView =
        Part("Item", object.get())->AddComponent<Orvex::Content::EntityReferenceBindableView>().get();
  }
  return cell;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakePackAssignTemplate() {
  auto screen = MakeScreenObject("PackAssign");
  auto* root = screen.get();
  auto view = root->AddComponent<PackAssignView>();
  view->_continueButton = MakeButton("Continue", root)->SharedAs<VNT::UI::BaseButton>();
  TouchableAtBottom(*root, *view->_continueButton->GetGameObject());
  view->_toolBarCanvasGroup = Part("ToolBar", root)->AddComponent<Engine::CanvasGroup>().get();
  auto templates = Part("CellTemplates", root);
  templates->SetActive(false);
  auto listObject = Part("List", root);
  auto& viewport = *Engine::RectTransform::Of(listObject.get());
  viewport.SetSizeDelta({1000, 1800});
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  scroll->content = content;
  auto list = listObject->AddComponent<PackAssignCollectionView>();
  list->scrollView = scroll.get();
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  list->Register<PackAssignPlayerCollectionViewCell>(AssignCell<PackAssignPlayerCollectionViewCell>("Player", templates.get()), 4);
  list->Register<PackAssignCurrencyCollectionViewCell>(AssignCell<PackAssignCurrencyCollectionViewCell>("Currency", templates.get()), 2);
  list->Register<PackAssignItemCollectionViewCell>(AssignCell<PackAssignItemCollectionViewCell>("Item", templates.get()), 4);
  list->Register<PackAssignGenericCollectionViewCell>(AssignCell<PackAssignGenericCollectionViewCell>("Generic", templates.get()), 4);
  view->_collectionView = list;
  root->AddComponent<PackAssignViewController>()->view = view;
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeEntityReferenceClaimTemplate() {
  auto screen = MakeScreenObject("EntityReferenceClaim");
  auto* root = screen.get();
  auto view = root->AddComponent<VNT::Shop::EntityReferenceClaimView>();
  auto items = Part("Items", root);
  view->_entityReferencesBindableView = items->AddComponent<Orvex::Content::EntityReferencesBindableView>();
  for (int i = 0; i < 4; ++i)
    view->_entityReferencesBindableView->_bindableViews.push_back(
        Part("Item", items.get())->AddComponent<Orvex::Content::EntityReferenceBindableView>());
  view->_closeButton = Part("Close", root)->AddComponent<Orvex::UI::UIButton>().get();
  TouchableAtBottom(*root, *view->_closeButton->GetGameObject());
  root->AddComponent<EntityReferenceClaimViewController>()->view = view;
  return screen;
}

void RegisterPackScreenTemplates() {
  for (const auto& [key, maker] : {std::pair{"PackOpen", &MakePackOpenTemplate}, std::pair{"PackAssign", &MakePackAssignTemplate},
                                   std::pair{"EntityReferenceClaim", &MakeEntityReferenceClaimTemplate}})
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [make = maker] {
      auto screen = make();
      screen->SetActive(true);
      return screen;
    });
}

}  // namespace VNT::Packs
