#include <algorithm>
#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/layout/UIGridLayoutGroupAutoSizeConstraintFixedColumnCount.h"
#include "framework/ui/layout/UIGridLayoutGroupAutoSizeConstraintFixedRowCount.h"
#include "framework/ui/layout/UIGridLayoutGroupAutoSizeConstraintFlexible.h"

namespace Orvex::UI {

namespace {
using Axis = Engine::GridLayoutGroup::Axis;

int CeilDiv(int c, int m) { return static_cast<int>(std::ceil(static_cast<float>(c) / static_cast<float>(m))); }

// How many cells of `extent` fit with `spacing` between them: 1 when fewer than 2 or not finite.
int CellsThatFit(float available, float spacing, float extent) {
  const float k = std::floor((available + spacing) / (spacing + extent));
  if (!std::isfinite(k) || k < 2) return 1;
  return static_cast<int>(k);
}
}  // namespace

Engine::RectTransform& UIGridLayoutGroupConstraintAutoSizeConstraintBase::rectTransform() const {
  return *Engine::RectTransform::Of(_gridLayoutGroup->GetGameObject());
}

float UIGridLayoutGroupConstraintAutoSizeConstraintBase::GetSpacingForAxis() const {
  switch (_gridLayoutGroup->startAxis()) {
    case Axis::Horizontal: return _gridLayoutGroup->spacing().x;
    case Axis::Vertical: return _gridLayoutGroup->spacing().y;
  }
  return 0;
}

float UIGridLayoutGroupConstraintAutoSizeConstraintBase::GetAvailableWidth(int count) const {
  const auto padding = _gridLayoutGroup->padding();
  return std::floor(rectTransform().rect().width - _gridLayoutGroup->spacing().x * static_cast<float>(count - 1) -
                    static_cast<float>(padding.left + padding.right));
}

float UIGridLayoutGroupConstraintAutoSizeConstraintBase::GetAvailableHeight(int count) const {
  const auto padding = _gridLayoutGroup->padding();
  return std::floor(rectTransform().rect().height - _gridLayoutGroup->spacing().y * static_cast<float>(count - 1) -
                    static_cast<float>(padding.top + padding.bottom));
}

float UIGridLayoutGroupConstraintAutoSizeConstraintBase::GetAvailableSizeForAxis(int count) const {
  return _gridLayoutGroup->startAxis() == Axis::Vertical ? GetAvailableHeight(count) : GetAvailableWidth(count);
}

Engine::Vector2 UIGridLayoutGroupAutoSizeConstraintFixedColumnCount::CalculateCellSize(float, float aspectRatio) {
  const int n = _gridLayoutGroup->constraintCount();
  if (n < 1) return {0, 0};
  const float w = std::max(0.0f, GetAvailableWidth(n) / static_cast<float>(n));
  const float h = _gridLayoutGroup->startAxis() == Axis::Vertical ? w * aspectRatio : w / aspectRatio;
  return {w, h};
}

std::pair<int, int> UIGridLayoutGroupAutoSizeConstraintFixedColumnCount::CalculateRowsAndColumns(int childCount) {
  const int n = _gridLayoutGroup->constraintCount();
  if (n < 1) return {0, 0};
  return {CeilDiv(childCount, n), n};
}

Engine::Vector2 UIGridLayoutGroupAutoSizeConstraintFixedRowCount::CalculateCellSize(float, float aspectRatio) {
  const int n = _gridLayoutGroup->constraintCount();
  if (n < 1) return {0, 0};
  const float h = std::max(0.0f, GetAvailableHeight(n) / static_cast<float>(n));
  const float w = _gridLayoutGroup->startAxis() == Axis::Vertical ? h / aspectRatio : h * aspectRatio;
  return {w, h};
}

std::pair<int, int> UIGridLayoutGroupAutoSizeConstraintFixedRowCount::CalculateRowsAndColumns(int childCount) {
  const int n = _gridLayoutGroup->constraintCount();
  if (n < 1) return {0, 0};
  return {n, CeilDiv(childCount, n)};
}

Engine::Vector2 UIGridLayoutGroupAutoSizeConstraintFlexible::CalculateCellSize(float leadingMinSize, float aspectRatio) {
  const float available = GetAvailableSizeForAxis(1);
  const float s = GetSpacingForAxis();
  const int k = CellsThatFit(available, s, leadingMinSize);
  const float e = std::max(0.0f, (available - s * static_cast<float>(k - 1)) / static_cast<float>(k));
  _flexibleLeadingSize = e;
  switch (_gridLayoutGroup->startAxis()) {
    case Axis::Horizontal: return {e, e / aspectRatio};
    case Axis::Vertical: return {e / aspectRatio, e};
  }
  return _gridLayoutGroup->cellSize();
}

std::pair<int, int> UIGridLayoutGroupAutoSizeConstraintFlexible::CalculateRowsAndColumns(int childCount) {
  const float available = GetAvailableSizeForAxis(1);
  const float s = GetSpacingForAxis();
  const int m = CellsThatFit(available, s, _flexibleLeadingSize);
  switch (_gridLayoutGroup->startAxis()) {
    case Axis::Vertical: return {m, CeilDiv(childCount, m)};
    case Axis::Horizontal: return {CeilDiv(childCount, m), m};
  }
  throw Engine::ArgumentException("startAxis");
}

}  // namespace Orvex::UI
