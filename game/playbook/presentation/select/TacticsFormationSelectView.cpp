/*
 * Runs the picker's screen: the formation list, the zoomable preview of the line-up and the zoom
 * button. Data can arrive before the rects are final, so Bind holds the formation until the first
 * canvas render triggers PerformFirstLayout, which sizes the preview, derives the minimum zoom and
 * replays the held formation. From then on, a selection slides the preview back to its origin, and
 * a drag stops that slide. The subscriptions made in Awake are undone in OnDestroy.
 */
#include "game/playbook/presentation/select/TacticsFormationSelectView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace VNT::Playbook {

namespace {

bool NearlyEqual(float a, float b) {
  const float floor = 8 * std::numeric_limits<float>::denorm_min();
  // The tolerance grows with the values, and the floor covers those near zero. Around 2 it is
  // about 0.000002, so 2 and 2.000001 count as equal but 2 and 2.00001 do not.
  return std::fabs(a - b) <= std::max(floor, 1e-6f * std::max(std::fabs(a), std::fabs(b)));
}

}  // namespace

void TacticsFormationSelectView::Awake() {
  BaseViewControllerView::Awake();
  // Applies the icon that matches the initial zoom flag.
  SetZoomed(_isZoomed);
  // The handlers hold the view weakly, so a subscription neither keeps it alive nor uses it after
  // it is gone.
  auto weak = std::weak_ptr(SharedAs<TacticsFormationSelectView>());
  _renderToken = Engine::Canvas::willRenderCanvases().Add([weak] {
    auto view = weak.lock();
    // The callback stays subscribed until OnDestroy; _didLayout is what limits the layout to a
    // single run.
    if (!view || view->isNullOrDestroyed() || view->_didLayout) return;
    view->PerformFirstLayout();
  });
  if (_previewScrollView) _dragToken = _previewScrollView->onBeginDrag.Add([weak] {
    // Stops the slide where it is, so it does not pull the content against the finger.
    if (auto view = weak.lock()) view->_sequence.Kill(false);
  });
  if (collectionView) _selectionToken = collectionView->onFormationSelected.Add([weak](FormationViewModelPtr formation) {
    if (auto view = weak.lock()) view->OnFormationSelected(formation);
  });
  if (_zoomButton) _zoomToken = _zoomButton->onClick.Add([weak] {
    if (auto view = weak.lock()) view->ZoomButtonPressed();
  });
}

void TacticsFormationSelectView::OnDestroy() {
  // Each token is set only if its subscription was made, and the sources that are components are
  // checked again before use.
  if (_renderToken) Engine::Canvas::willRenderCanvases().Remove(*_renderToken);
  if (_dragToken && _previewScrollView) _previewScrollView->onBeginDrag.Remove(*_dragToken);
  if (_selectionToken && collectionView) collectionView->onFormationSelected.Remove(*_selectionToken);
  if (_zoomToken && _zoomButton) _zoomButton->onClick.Remove(*_zoomToken);
  _sequence.Kill(false);
  BaseViewControllerView::OnDestroy();
}

void TacticsFormationSelectView::DidLoadData(BaseTacticsViewModelPtr tactics, std::vector<FormationViewModelPtr> unusedFormations,
                                             FormationViewModelPtr selectedFormation, std::int32_t selectedSlotIndex) {
  _trackedViewModel = std::move(tactics);
  if (collectionView) {
    collectionView->SetSelectedSlotIndex(selectedSlotIndex);
    // The selection goes in before the data source, so cells configured from the new data are
    // marked at once.
    collectionView->SetSelectedFormation(selectedFormation);
    collectionView->SetDataSource(std::make_shared<std::vector<FormationViewModelPtr>>(std::move(unusedFormations)));
    collectionView->ScrollToFormation(selectedFormation);
  }
  Bind(selectedFormation);
}

void TacticsFormationSelectView::Bind(const FormationViewModelPtr& formation) {
  // Only the latest formation is held: after two calls before the layout, just the second one is
  // bound.
  if (!_didLayout) {
    _markedFormationForRebind = formation;
    return;
  }
  if (_formationPreviewInformationBindableView) _formationPreviewInformationBindableView->Bind(formation);
  if (_formationPlayerCardView && formation) {
    // Stands in for the line-up when no view model is tracked.
    static const TacticsLineup kNoLineup;
    _formationPlayerCardView->Configure(formation->definition, _trackedViewModel ? _trackedViewModel->lineup : kNoLineup, false);
  }
}

float TacticsFormationSelectView::MinimumZoom(Engine::Vector2 scaleReference, Engine::Vector2 cardArea) {
  // The smaller ratio makes the whole card area fit. A 900 by 600 reference and a 1000 by 1200
  // area give min(0.9, 0.5) = 0.5, which shrinks the area to 500 by 600.
  return std::min(scaleReference.x / cardArea.x, scaleReference.y / cardArea.y);
}

Engine::RectTransform* TacticsFormationSelectView::PreviewContent() const {
  return _previewScrollView ? _previewScrollView->content.get() : nullptr;
}

void TacticsFormationSelectView::PerformFirstLayout() {
  // Set before anything else because Bind, called at the end, would otherwise put the formation
  // back on hold.
  _didLayout = true;
  if (_formationPlayerCardView && _sizeReference) {
    auto& area = _formationPlayerCardView->rectTransform();
    auto* parentObject = area.GetGameObject() ? area.GetGameObject()->Parent() : nullptr;
    auto* parent = parentObject ? Engine::RectTransform::Of(parentObject) : nullptr;
    if (parent) {
      const Engine::Rect parentRect = parent->rect();
      const Engine::Rect reference = _sizeReference->rect();
      area.SetPosition(_sizeReference->position());
      // With the anchors stretched over the parent, the size delta is the difference from the
      // parent's size: a parent 1000 wide and a reference 800 wide give -200, hence a width of
      // 800.
      area.SetSizeDelta({reference.width - parentRect.width, reference.height - parentRect.height});
      area.SetAnchorMin({0, 0});
      area.SetAnchorMax({1, 1});
      const float listHeight = collectionView ? collectionView->rectTransform().rect().height : 0.0f;
      const auto offsetMin = area.offsetMin();
      const auto offsetMax = area.offsetMax();
      // The fields of _margin serve as edges: width is left, height bottom, x right and y top. The
      // bottom offset is replaced by the list's height plus its margin, while the other three
      // edges move inwards from where they were.
      area.SetOffsetMin({offsetMin.x + _margin.width, listHeight + _margin.height});
      area.SetOffsetMax({offsetMax.x - _margin.x, offsetMax.y - _margin.y});
      // At most four cards high.
      if (_playerCardSizeReference) {
        const float card = _playerCardSizeReference->rect().height * _playerCardSizeReference->localScale().x;
        // For a scaled card height of 80 the limit is 320. An area 400 high has an excess of 80,
        // which is taken off by raising the bottom edge; the top stays put.
        const float excess = std::max(0.0f, area.rect().height - 4 * card);
        area.SetOffsetMin({area.offsetMin().x, area.offsetMin().y + excess});
      }
      // Zoom about the area's centre.
      if (auto* content = PreviewContent(); content && parentRect.width > 0 && parentRect.height > 0) {
        // The offsets are relative to the parent's edges, so right is negative when the area ends
        // short of the parent. With W 1000, left 100 and right -300 the area runs from 100 to 700;
        // its centre, 400, gives a pivot x of 0.4.
        const float W = parentRect.width, H = parentRect.height;
        const float left = area.offsetMin().x, bottom = area.offsetMin().y;
        const float right = area.offsetMax().x, top = area.offsetMax().y;
        content->SetPivot({((W - left + right) / 2 + left) / W, 1 - ((H - bottom + top) / 2 + bottom) / H});
      }
    }
    if (_scaleReference) {
      const Engine::Rect scale = _scaleReference->rect();
      const Engine::Rect cards = area.rect();
      // Uses the area's final rect, so it has to follow the margin and height steps above.
      _minZoomValue = MinimumZoom({scale.width, scale.height}, {cards.width, cards.height});
    }
  }
  if (_zoomHandler) {
    // The limits go in before the level, which then starts at the minimum without animation.
    _zoomHandler->SetMinZoom(_minZoomValue);
    _zoomHandler->SetMaxZoom(_maxZoomValue);
    _zoomHandler->SetZoomLevel(_minZoomValue, false);
  }
  if (_markedFormationForRebind) {
    // Moved to a local and cleared before Bind runs, so the held formation is used once.
    auto formation = std::move(_markedFormationForRebind);
    _markedFormationForRebind.reset();
    Bind(formation);
  }
}

void TacticsFormationSelectView::SetZoomed(bool flag) {
  _isZoomed = flag;
  // The icon shows what the next press will do: zoom out while zoomed, zoom in otherwise.
  if (_zoomButton) _zoomButton->SetIcon(flag ? _zoomOutSprite : _zoomInSprite);
}

void TacticsFormationSelectView::ZoomButtonPressed() {
  // The target depends on the old flag, so the flag is flipped only afterwards.
  if (_zoomHandler) _zoomHandler->SetZoomLevel(_isZoomed ? _minZoomValue : _maxZoomValue, true);
  SetZoomed(!_isZoomed);
}

void TacticsFormationSelectView::OnFormationSelected(const FormationViewModelPtr& formation) {
  const float scale = _zoomHandler ? _zoomHandler->zoomScaleFactor().x : _minZoomValue;
  Engine::Sequence sequence = MoveToOrigin();
  // Checks the handler's actual scale rather than the _isZoomed flag. The callback sits at time 0,
  // so the zoom change starts together with the slide.
  if (!NearlyEqual(scale, _minZoomValue)) {
    auto weak = std::weak_ptr(SharedAs<TacticsFormationSelectView>());
    sequence.InsertCallback(0, [weak] {
      if (auto view = weak.lock(); view && !view->isNullOrDestroyed()) view->ZoomButtonPressed();
    });
  }
  (void)formation;  // the controller binds the preview
}

Engine::Sequence TacticsFormationSelectView::MoveToOrigin() {
  // Ending the previous sequence first means two slides never move the content at once. The new
  // one is returned even when empty, so the caller can still add its callback.
  _sequence.Kill(false);
  _sequence = Engine::Tweening::Sequence();
  auto* content = PreviewContent();
  if (!content) return _sequence;
  const auto at = content->anchoredPosition();
  // The tolerance is one part of the screen width, 0.001 at 1000 pixels; max keeps a width of 0
  // from dividing by zero.
  const float tolerance = 1.0f / static_cast<float>(std::max(1, Engine::Screen::width()));
  if (std::fabs(at.x) <= tolerance && std::fabs(at.y) <= tolerance) return _sequence;
  auto* scroll = _previewScrollView.get();
  // The content dies with the screen, and the tween with the view (linked below).
  auto move = Engine::Tweening::To<Engine::Vector2>([content] { return content->anchoredPosition(); },
                                                    [content](Engine::Vector2 v) { content->SetAnchoredPosition(v); },
                                                    Engine::Vector2{0, 0}, _moveToOriginAnimationDuration);
  // Stopping the scroll view at the end keeps leftover velocity from carrying the content away
  // from the origin.
  move.SetEase(_moveToOriginAnimationEase).SetLink(*this).OnComplete([scroll] {
    if (!Engine::IsNullOrDestroyed(scroll)) scroll->StopMovement();
  });
  _sequence.Append(move);
  return _sequence;
}

}  // namespace VNT::Playbook
