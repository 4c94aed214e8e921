#pragma once
// A status collection view that asks its owner for more data (onRefresh) when the user scrolls
// close to the end of the content; the leaderboard loads its next page so. The owner appends the
// page, sets the data source again and calls EndRefreshing, telling whether the data has ended.
//
// States:
//   waking        the view woke; at the end of that frame Setup adds the scroll listener, takes the
//                 viewport length along the flow (rounded half to even) and enters
//   waiting       `_isRefreshing` set: scroll changes are ignored until the owner's first
//                 EndRefreshing(false) has taken effect, 0.2 s after the call
//   watching      every scroll change tests the content left beyond the visible area: at most
//                 (multiplier × viewport length + viewport length) left raises onRefresh once
//   refreshing    as waiting, until the next EndRefreshing
//   finished      EndRefreshing(true) switches the view off, which removes the scroll listener for
//                 good (switching it on again does not add it back; only Setup adds it, once)
// Vertical lists measure below the visible area (content pivot y, anchored y); horizontal lists
// measure to the right of it the same way, mirrored (content pivot x, anchored x).
//
// Main thread only.
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/base/Event.h"
#include "engine/core/Waits.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace Orvex::CollectionView {

template <class TKey, class TModel>
class BaseCollectionViewScrollRefresh : public BaseCollectionView<TKey, TModel> {
 public:
  using Base = BaseCollectionView<TKey, TModel>;

  static constexpr float kEndRefreshingDelay = 0.2f;

  Engine::Event<> onRefresh;

  // Editor data (range 1 to 2 offered; unset it is 0).
  float _thresholdMultiplier = 0;

 protected:
  // Switches the view off at the end of the data; the end-of-content test resumes 0.2 s later.
  void EndRefreshing(bool isAtEndOfDataSource) {
    this->SetEnabled(!isAtEndOfDataSource);
    std::weak_ptr<BaseCollectionViewScrollRefresh> weak = Self();
    this->StartCoroutine(EndRefreshingLater(weak));
  }

  void Awake() override {
    Base::Awake();
    std::weak_ptr<BaseCollectionViewScrollRefresh> weak = Self();
    this->StartCoroutine(Core::Extensions::RunAtEndOfFrame(Self(), [weak] {
      if (auto self = weak.lock()) self->Setup();
    }));
  }

  void OnDisable() override {
    Base::OnDisable();
    if (UIScrollView* scroll = this->scrollView.get(); scroll && _scrollListener) scroll->onValueChanged.Remove(_scrollListener);
    _scrollListener = 0;
  }

 private:
  std::shared_ptr<BaseCollectionViewScrollRefresh> Self() { return this->template SharedAs<BaseCollectionViewScrollRefresh>(); }

  static Engine::Routine EndRefreshingLater(std::weak_ptr<BaseCollectionViewScrollRefresh> weak) {
    co_await Engine::Delay(kEndRefreshingDelay);
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->EndRefreshingInternal();
  }

  void Setup() {
    UIScrollView* scroll = this->scrollView.get();
    if (scroll != nullptr) {
      std::weak_ptr<BaseCollectionViewScrollRefresh> weak = Self();
      _scrollListener = scroll->onValueChanged.Add([weak](Engine::Vector2 normalizedPosition) {
        if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->OnScrollChanged(normalizedPosition);
      });
    }
    _isRefreshing = true;
    const Engine::RectTransform* viewport = scroll ? scroll->viewportRect() : nullptr;
    if (viewport != nullptr && this->_layout) {
      const Engine::Rect rect = viewport->rect();
      const float length = this->_layout->flowMode() == UICollectionViewFlowMode::Vertical ? rect.height : rect.width;
      _threshHold = static_cast<std::int32_t>(std::nearbyint(length));
    }
  }

  void OnScrollChanged(Engine::Vector2) {
    if (_isRefreshing || !this->Enabled()) return;
    UIScrollView* scroll = this->scrollView.get();
    const Engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    const Engine::RectTransform* viewport = scroll ? scroll->viewportRect() : nullptr;
    if (content == nullptr || viewport == nullptr || !this->_layout) return;
    const Engine::Rect contentRect = content->rect();
    const Engine::Rect viewRect = viewport->rect();
    const Engine::Vector2 anchored = content->anchoredPosition();
    const Engine::Vector2 pivot = content->pivot();
    float left = 0;
    float limit = 0;
    if (this->_layout->flowMode() == UICollectionViewFlowMode::Vertical) {
      left = std::fabs(contentRect.height - (std::fabs(anchored.y) + viewRect.height * pivot.y));
      limit = _thresholdMultiplier * static_cast<float>(_threshHold) + viewRect.height;
    } else {
      // The mirror of the vertical test: content that starts at the left edge (pivot x 0) moves to
      // negative x as it scrolls, so the length right of the visible area is the width less
      // |x| and the viewport width.
      left = std::fabs(contentRect.width - (std::fabs(anchored.x) + viewRect.width * (1 - pivot.x)));
      limit = _thresholdMultiplier * static_cast<float>(_threshHold) + viewRect.width;
    }
    if (left > limit) return;
    StartRefreshing();
  }

  void StartRefreshing() {
    _isRefreshing = true;
    onRefresh.Raise();
  }

  void EndRefreshingInternal() { _isRefreshing = false; }

  std::int32_t _threshHold = 0;
  bool _isRefreshing = false;
  Engine::Event<Engine::Vector2>::Token _scrollListener = 0;
};

}  // namespace Orvex::CollectionView
