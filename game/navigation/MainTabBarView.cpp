/*
 * Moves a vertical tab bar in and out with two prepared sequences, and its selector with a tween
 * built for each move. Show and Hide each stop the other's sequence first, so the two do not pull
 * the bar in opposite directions. The render hook lives until its first run or until OnDestroy,
 * whichever comes first.
 */
#include "game/navigation/MainTabBarView.h"

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace VNT::Startup {

void MainTabBarView::Awake() {
  BaseTabBarView::Awake();
  std::weak_ptr<MainTabBarView> weak = SharedAs<MainTabBarView>();
  _renderHook = Engine::Canvas::willRenderCanvases().Add([weak] {
    auto self = weak.lock();
    // The hook removes itself by its token, so an empty token means there is nothing left to do.
    if (!self || !self->_renderHook) return;
    Engine::Canvas::willRenderCanvases().Remove(*self->_renderHook);
    self->_renderHook.reset();
    // The width is read here, not in Awake, because layout may not have sized the rectangle by
    // then; a width of 120 gives x = -120.
    if (auto* hide = self->_hideRectTransform.get())
      hide->SetAnchoredPosition({-hide->rect().width, hide->anchoredPosition().y});
  });
}

void MainTabBarView::OnDestroy() {
  BaseTabBarView::OnDestroy();
  if (_renderHook) Engine::Canvas::willRenderCanvases().Remove(*_renderHook);
  _renderHook.reset();
}

void MainTabBarView::SetVisible(bool visible, bool animated) {
  if (visible) Show(animated);
  else Hide(animated);
}

void MainTabBarView::Show(bool animated) {
  if (_hideSequence) _hideSequence->Kill(false);
  // The opposite sequence has been stopped by now, even when there is none to play.
  if (!_showSequence) return;
  _showSequence->Play();
  if (!animated) _showSequence->Complete();
}

void MainTabBarView::Hide(bool animated) {
  if (_showSequence) _showSequence->Kill(false);
  if (!_hideSequence) return;
  _hideSequence->Play();
  if (!animated) _hideSequence->Complete();
}

void MainTabBarView::MoveSelectorToIndex(int index) {
  const int n = tabCount();
  if (n < 2) {
    BaseTabBarView::MoveSelectorToIndex(index);
    return;
  }
  Engine::RectTransform* selector = _selector.get();
  if (selector == nullptr) return;
  const Engine::RectTransform* container = _tabsContainerRectTransform.get();
  const float H = container ? container->rect().height : 0;
  const float h = selector->rect().height;
  // With H = 400 and h = 100, index 0 gives 300 and index 3 gives 0, so y is measured upwards from
  // the container's bottom.
  const float target = H - h * static_cast<float>(index + 1);
  // Stopping the old tween where it stands lets the new one start from the selector's present
  // height without a jump.
  if (_tween) _tween->Kill(false);
  auto handle = selector->SharedAs<Engine::RectTransform>();
  std::weak_ptr<Engine::RectTransform> weak = handle;
  Engine::Tween tween = Engine::Tweening::To<float>(
      [weak] {
        auto rect = weak.lock();
        return rect ? rect->anchoredPosition().y : 0.0f;
      },
      [weak](float y) {
        if (auto rect = weak.lock()) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
      },
      target, _moveSelectorAnimationDuration);
  tween.SetEase(_moveSelectorCustomEase);
  if (auto* object = selector->GetGameObject()) tween.SetLink(*object);
  _tween = tween;
}

}  // namespace VNT::Startup
