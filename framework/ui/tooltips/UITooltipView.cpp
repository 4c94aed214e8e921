/*
 * Fills, places and opens a tooltip bubble beside a target, and closes it on a press elsewhere.
 * Show waits for the end of the frame, rebuilds the layout, calls UpdatePosition and then Open.
 * The canvas group's interactable flag serves as the open state that Update checks before it
 * refreshes text or looks for input. _isOpening spans the time from Show to Open and makes
 * CheckForClosing ignore one close request.
 */
#include "framework/ui/tooltips/UITooltipView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace Orvex::UI {

UITooltipView& UITooltipView::SetText(const std::string& text) {
  if (auto* view = _textView.get()) view->SetText(text);
  return *this;
}

UITooltipView& UITooltipView::SetText(const Engine::LocalizedString& localizedString) {
  _localization = localizedString;
  // The string is resolved once, here, and then shown like plain text.
  return SetText(localizedString.GetLocalizedString());
}

UITooltipView& UITooltipView::SetTargetRectTransform(std::shared_ptr<Engine::RectTransform> target) {
  SetTarget(std::move(target));
  return *this;
}

void UITooltipView::SetTarget(std::shared_ptr<Engine::RectTransform> target) { _targetRectTransform = target; }

std::shared_ptr<Engine::RectTransform> UITooltipView::target() const {
  auto t = _targetRectTransform.lock();
  // A target that is destroyed or has no object counts as none, so callers need just a null check.
  if (!t || t->IsDestroyed() || !t->GetGameObject()) return nullptr;
  return t;
}

UITooltipView& UITooltipView::SetDynamicText(std::shared_ptr<Presentation::TooltipCallbackEvent> dynamicCallback,
                                             bool shouldUpdateEveryFrame) {
  _dynamicCallback = std::move(dynamicCallback);
  _shouldUpdateEveryFrame = shouldUpdateEveryFrame;
  // The first text is produced at once, since Update refreshes it only while the bubble is open
  // and every-frame updating is on.
  ProduceDynamicText();
  return *this;
}

void UITooltipView::ProduceDynamicText() {
  if (!_dynamicCallback) return;
  // Listeners receive this view's object; those made by TooltipTextProviders::Listener find the
  // view on it and write their text through SetText.
  Core::Extensions::SafeInvoke(_dynamicCallback.get(), GameObjectPtr());
}

void UITooltipView::Show() {
  _isOpening = true;
  std::weak_ptr<UITooltipView> weak = SharedAs<UITooltipView>();
  StartCoroutine(Core::Extensions::RunAtEndOfFrame(SharedAs<UITooltipView>(), [weak] {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    // UpdatePosition reads the bubble's size, which must already fit the new text, so the rebuild
    // can't wait for the regular layout pass.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(self->UIComponent::rectTransform());
    self->UpdatePosition();
    self->Open(true);
  }));
}

bool UITooltipView::isOpen() const {
  const auto* group = _canvasGroup.get();
  return group && group->interactable();
}

void UITooltipView::Open(bool animated) {
  auto* group = _canvasGroup.get();
  if (!group) return;
  // A group that is already interactable is closed instead of opened. UITooltipHandler closes its
  // bubbles before it shows one.
  if (group->interactable()) {
    CanvasGroupExtensions::DisableCanvasGroup(*group, true);
    return;
  }
  CanvasGroupExtensions::EnableCanvasGroup(*group, animated);
  _isOpening = false;
}

void UITooltipView::Close(bool animated) {
  if (auto* group = _canvasGroup.get()) CanvasGroupExtensions::DisableCanvasGroup(*group, animated);
}

void UITooltipView::Hide() { Close(true); }

std::pair<UITooltipView::ScreenAlignment, UITooltipView::ScreenAlignment> UITooltipView::GetScreenSections(
    const Engine::RectTransform& target) {
  const Engine::Vector2 p = Engine::RectTransformUtility::WorldToScreenPoint(target.position());
  const Engine::Rect rect = target.rect();
  const Engine::Vector3 scale = target.lossyScale();
  const float x = p.x - rect.width * scale.x / 2 + rect.width / 2;
  const auto w = static_cast<float>(Engine::Screen::width());
  const auto h = static_cast<float>(Engine::Screen::height());
  ScreenAlignment horizontal = ScreenAlignment::Right;
  // The screen is cut into vertical bands. With a width of 1200, a divider of 3 and 3 sections, x
  // below 400 is Left, below 800 is Middle and anything else is Right.
  if (x < w / _screenWidthDivider)
    horizontal = ScreenAlignment::Left;
  else if (x < (w / _screenSections) * 2)
    horizontal = ScreenAlignment::Middle;
  const ScreenAlignment vertical =
      p.y - rect.height * scale.y / 2 < h / _screenWidthDivider ? ScreenAlignment::Bottom : ScreenAlignment::Top;
  return {horizontal, vertical};
}

void UITooltipView::UpdatePosition() {
  auto t = target();
  auto* container = _container.get();
  if (!t || !container) return;
  const auto [horizontal, vertical] = GetScreenSections(*t);
  Engine::Vector2 local;
  // The target may sit under another parent, so its position goes through screen space into the
  // container's coordinates.
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *container, Engine::RectTransformUtility::WorldToScreenPoint(t->position()), local);
  auto& bubble = UIComponent::rectTransform();
  const Engine::Rect bubbleRect = bubble.rect();
  const Engine::Rect targetRect = t->rect();
  const Engine::Vector2 bubblePivot = bubble.pivot();
  const Engine::Vector2 targetPivot = t->pivot();

  // In the Bottom case the bubble sits on the target's top edge. With heights 60 and 40 and both
  // pivots at 0.5, y is local.y + 30 + 20, which puts the bubble's lower edge 20 above the
  // target's centre.
  float y = vertical == ScreenAlignment::Bottom
                ? local.y + bubbleRect.height * bubblePivot.y + targetRect.height * (1 - targetPivot.y)
                : local.y - (bubblePivot.y + targetRect.height * targetPivot.y);
  // Lines up the outer edges, so the bubble grows towards the middle of the screen. For a target
  // 100 wide and a bubble 300 wide, a is -100: Left moves the bubble 100 to the right, Right moves
  // it 100 to the left.
  const float a = (targetRect.width - bubbleRect.width) / 2;
  float x = local.x;
  if (horizontal == ScreenAlignment::Left) x = local.x - a;
  if (horizontal == ScreenAlignment::Right) x = local.x + a;
  bubble.SetAnchoredPosition({x, y});

  auto* bottom = _pointerBottomRectTransform.get();
  auto* top = _pointerTopRectTransform.get();
  if (bottom && bottom->GetGameObject()) bottom->GetGameObject()->SetActive(vertical == ScreenAlignment::Bottom);
  if (top && top->GetGameObject()) top->GetGameObject()->SetActive(vertical == ScreenAlignment::Top);
  auto* shown = vertical == ScreenAlignment::Bottom ? bottom : top;
  if (!shown) return;
  // Moves the pointer back by the bubble's shift. In the same example s is 100, and at Left the
  // pointer goes to -100, over the target's centre, before _pointerOffset is added.
  const float s = std::fabs(bubbleRect.width / 2 - targetRect.width / 2);
  float pointerX = 0;
  if (horizontal == ScreenAlignment::Right) pointerX = s;
  if (horizontal == ScreenAlignment::Left) pointerX = -s;
  shown->SetAnchoredPosition({pointerX + static_cast<float>(_pointerOffset), shown->anchoredPosition().y});
}

void UITooltipView::OnEnable() {
  UIView::OnEnable();
  // Enabling starts without a dynamic text, so SetDynamicText has to be called after the view is
  // enabled.
  _dynamicCallback.reset();
  _shouldUpdateEveryFrame = false;
}

void UITooltipView::Update() {
  if (!isOpen()) return;
  if (_shouldUpdateEveryFrame && _dynamicCallback) ProduceDynamicText();
  if (Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0) ||
      Engine::Input::GetKey(Engine::KeyCode::Escape)) {
    // A press inside the bubble doesn't close it.
    if (Engine::RectTransformUtility::RectangleContainsScreenPoint(UIComponent::rectTransform(),
                                                                    Engine::Input::mousePosition()))
      return;
    CheckForClosing();
  }
}

void UITooltipView::CheckForClosing() {
  if (_isOpening) {
    _isOpening = false;
    return;
  }
  Close(true);
}

void UITooltipView::LateUpdate() {
  // Runs after the frame's Update calls, so the bubble follows a target that moved in them and
  // allows for text that changed its size.
  if (_shouldUpdateEveryFrame && target()) UpdatePosition();
}

}  // namespace Orvex::UI
