#pragma once
// Parts the season reset's closable list screens (its history and its reward progress) make alike.
#include <memory>

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Orvex::CollectionView {
class UIScrollView;
}
namespace Orvex::Presentation {
class UIViewController;
}
namespace Orvex::UI {
class UITextView;
}
namespace VNT::UI {
class BaseButton;
}

namespace VNT::SeasonReset {

// `name` under `parent` with a scroll view that stops when let go, over its "Content".
struct ScrolledPart {
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  Engine::RectTransform* content = nullptr;
};
ScrolledPart MakeScrolledPart(const char* name, Engine::GameObject* parent);

// The screen made touchable, with its close button and title in the top bands (0.9–1 and
// 0.82–0.9 of its height).
void PlaceCloseAndTitle(Engine::GameObject& screen, VNT::UI::BaseButton& close, Orvex::UI::UITextView& title);

// A tap on `close` removes the controller from its stack, animated.
void CloseOnClick(VNT::UI::BaseButton& close, std::weak_ptr<Orvex::Presentation::UIViewController> controller);

}  // namespace VNT::SeasonReset
