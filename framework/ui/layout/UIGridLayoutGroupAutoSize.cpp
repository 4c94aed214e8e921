#include "framework/ui/layout/UIGridLayoutGroupAutoSize.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/layout/UIGridLayoutGroupAutoSizeConstraintFixedColumnCount.h"
#include "framework/ui/layout/UIGridLayoutGroupAutoSizeConstraintFixedRowCount.h"
#include "framework/ui/layout/UIGridLayoutGroupAutoSizeConstraintFlexible.h"

namespace Orvex::UI {

namespace {
bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}
}  // namespace

void UIGridLayoutGroupAutoSize::Awake() {
  UIView::Awake();
  MarkForReload();
}

void UIGridLayoutGroupAutoSize::MarkForReload() {
  if (_hasReloadScheduled) return;
  _hasReloadScheduled = true;
  if (_isListeningOnRenderCanvases) return;
  _isListeningOnRenderCanvases = true;
  std::weak_ptr<UIGridLayoutGroupAutoSize> weak = SharedAs<UIGridLayoutGroupAutoSize>();
  _renderSubscription = Engine::Canvas::willRenderCanvases().Add([weak] {
    if (auto self = weak.lock()) self->OnWillRenderCanvases();
  });
}

void UIGridLayoutGroupAutoSize::Unsubscribe() {
  if (_renderSubscription) Engine::Canvas::willRenderCanvases().Remove(_renderSubscription);
  _renderSubscription = 0;
  _isListeningOnRenderCanvases = false;
}

void UIGridLayoutGroupAutoSize::OnWillRenderCanvases() {
  Unsubscribe();
  _cachedChildCount = CountChildren(_shouldCountActiveChildren);
  ForceReload();
}

int UIGridLayoutGroupAutoSize::CountChildren(bool activeOnly) const {
  const auto* rect = UIBehaviour::rectTransform();
  if (!rect) return 0;
  int count = 0;
  for (size_t i = 0; i < rect->childCount(); ++i) {
    const auto* child = rect->GetChild(i);
    if (!activeOnly || (child && child->GetGameObject() && child->GetGameObject()->ActiveSelf())) ++count;
  }
  return count;
}

void UIGridLayoutGroupAutoSize::Update() {
  if (!_shouldCountActiveChildren) return;
  const int active = CountChildren(true);
  if (active == _cachedChildCount) return;
  _cachedChildCount = active;
  MarkForReload();
}

void UIGridLayoutGroupAutoSize::LateUpdate() {
  if (_hasReloadScheduled) ForceReload();
}

void UIGridLayoutGroupAutoSize::OnRectTransformDimensionsChange() { MarkForReload(); }

void UIGridLayoutGroupAutoSize::OnTransformChildrenChanged() {
  _cachedChildCount = CountChildren(false);
  MarkForReload();
}

void UIGridLayoutGroupAutoSize::OnDestroy() {
  UIView::OnDestroy();
  _tracker.Clear();
  Unsubscribe();
}

UIGridLayoutGroupConstraintAutoSizeConstraintBase* UIGridLayoutGroupAutoSize::Calculator() {
  auto* grid = gridLayoutGroup.get();
  const auto constraint = grid->constraint();
  if (_constraintAutoSize && _cachedGridLayoutGroupConstraint == constraint) return _constraintAutoSize.get();
  using Constraint = Engine::GridLayoutGroup::Constraint;
  switch (constraint) {
    case Constraint::Flexible: _constraintAutoSize = std::make_unique<UIGridLayoutGroupAutoSizeConstraintFlexible>(*grid); break;
    case Constraint::FixedColumnCount:
      _constraintAutoSize = std::make_unique<UIGridLayoutGroupAutoSizeConstraintFixedColumnCount>(*grid);
      break;
    case Constraint::FixedRowCount:
      _constraintAutoSize = std::make_unique<UIGridLayoutGroupAutoSizeConstraintFixedRowCount>(*grid);
      break;
    default: _constraintAutoSize.reset();
  }
  _cachedGridLayoutGroupConstraint = constraint;
  return _constraintAutoSize.get();
}

void UIGridLayoutGroupAutoSize::ForceReload() {
  _hasReloadScheduled = false;
  auto* grid = gridLayoutGroup.get();
  if (!grid || !GetGameObject() || !UIBehaviour::rectTransform() || !(_aspectRatio > 0)) return;
  auto* calculator = Calculator();
  if (!calculator) return;
  const Engine::Vector2 size = calculator->CalculateCellSize(_leadingMinSize, _aspectRatio);
  const Engine::Vector2 current = grid->cellSize();
  if (!(Approximately(size.x, current.x) && Approximately(size.y, current.y))) grid->SetCellSize(size);
  if (_shouldResizeRectTransformSize) {
    ResizeContainer(calculator->CalculateRowsAndColumns(_cachedChildCount));
  } else {
    _tracker.Clear();
  }
}

void UIGridLayoutGroupAutoSize::ResizeContainer(std::pair<int, int> rowsAndColumns) {
  const auto* grid = gridLayoutGroup.get();
  auto& rect = UIComponent::rectTransform();
  const auto padding = grid->padding();
  const Engine::Vector2 cell = grid->cellSize();
  const Engine::Vector2 spacing = grid->spacing();
  const auto [rows, columns] = rowsAndColumns;
  Engine::Vector2 sizeDelta = rect.sizeDelta();
  _tracker.Clear();
  switch (grid->startAxis()) {
    case Engine::GridLayoutGroup::Axis::Horizontal:
      sizeDelta.y = cell.y * static_cast<float>(rows) + spacing.y * static_cast<float>(std::max(rows - 1, 0)) +
                    static_cast<float>(padding.top + padding.bottom);
      _tracker.Add(this, &rect, Engine::DrivenTransformProperties::SizeDeltaY);
      break;
    case Engine::GridLayoutGroup::Axis::Vertical:
      sizeDelta.x = cell.x * static_cast<float>(columns) + spacing.x * static_cast<float>(std::max(columns - 1, 0)) +
                    static_cast<float>(padding.left + padding.right);
      _tracker.Add(this, &rect, Engine::DrivenTransformProperties::SizeDeltaX);
      break;
    default: throw Engine::ArgumentException("startAxis");
  }
  rect.SetSizeDelta(sizeDelta);
}

}  // namespace Orvex::UI
