/*
 * Builds and wires the pieces shared by the closable list screens. One function creates new
 * objects, while the other two work on a button, title and screen the caller already has.
 */
#include "game/progression/season-reset/presentation/SeasonResetTemplateParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/UITextView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::SeasonReset {

using namespace VNT::UI::Templates;

ScrolledPart MakeScrolledPart(const char* name, Engine::GameObject* parent) {
  ScrolledPart part;
  part.object = Part(name, parent);
  part.scroll = part.object->AddComponent<Orvex::CollectionView::UIScrollView>();
  part.scroll->inertia = false;
  // The part keeps a plain pointer to the child's transform, which does not keep that child alive.
  part.content = &Engine::RectTransform::GetOrAdd(*Part("Content", part.object.get()));
  part.scroll->content = part.content;
  return part;
}

void PlaceCloseAndTitle(Engine::GameObject& screen, VNT::UI::BaseButton& close, Orvex::UI::UITextView& title) {
  MakeTouchable(screen);
  Band(*Engine::RectTransform::Of(close.GetGameObject()), 0.9f, 1);
  Band(*Engine::RectTransform::Of(title.GetGameObject()), 0.82f, 0.9f);
}

void CloseOnClick(VNT::UI::BaseButton& close, std::weak_ptr<Orvex::Presentation::UIViewController> controller) {
  // Holding the controller weakly keeps the button from prolonging its screen's life. The stack is
  // looked up at the tap, so a controller that has none yet can be wired.
  close.onClick.Add([weak = std::move(controller)] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
}

}  // namespace VNT::SeasonReset
