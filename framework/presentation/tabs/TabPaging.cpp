/*
 * Sizes a paginated scroll view's content to one viewport per page and works out which pages its
 * window shows. ApplyFlowMode picks the axis and the anchors, under which the size delta that
 * AddPageLength grows is the content's real length. For visibility, ContentBounds and PageBounds
 * turn positions into whole-number edge pairs, which IsPageInView compares. Nothing is stored
 * here, so each of these calls must get the same flow mode.
 */
#include "framework/presentation/tabs/TabPaging.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/ui/layout/UIHorizontalLayoutGroup.h"

namespace Orvex::Presentation::internal {
namespace {

// Halves go to the even neighbour, as the page count of the scroll view does.
std::int32_t Nearest(float value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

Engine::Rect ViewportRect(const CollectionView::UIScrollView& scrollView) {
  Engine::RectTransform* viewport = scrollView.viewportRect();
  return viewport ? viewport->rect() : Engine::Rect{};
}

}  // namespace

void ApplyFlowMode(CollectionView::UIScrollView& scrollView, UITabViewControllerFlowMode flowMode, bool gesturesEnabled) {
  Engine::RectTransform* content = scrollView.content.get();
  Engine::GameObject* contentObject = content ? content->GetGameObject() : nullptr;
  if (contentObject) {
    // Destroyed immediately, so the old group is gone before the new one is added to the same
    // object below.
    if (auto group = contentObject->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>())
      Engine::DestroyImmediate(group.get());
  }
  // Both axes go off first, so a change of mode leaves just one of them on.
  scrollView.horizontal = false;
  scrollView.vertical = false;
  scrollView.interactable = gesturesEnabled;
  if (flowMode == UITabViewControllerFlowMode::Vertical) {
    if (contentObject) contentObject->AddComponent<Engine::VerticalLayoutGroup>();
    if (content) {
      // Anchors that meet on y and span x make sizeDelta.y the height itself, while a sizeDelta.x
      // of 0 means the parent's full width. The horizontal branch mirrors this.
      content->SetAnchorMin({0, 1});
      content->SetAnchorMax({1, 1});
    }
    scrollView.vertical = true;
  } else {
    if (contentObject) contentObject->AddComponent<UI::UIHorizontalLayoutGroup>();
    if (content) {
      content->SetAnchorMin({0, 0});
      content->SetAnchorMax({0, 1});
    }
    scrollView.horizontal = true;
  }
}

void AddPageLength(CollectionView::UIScrollView& scrollView, UITabViewControllerFlowMode flowMode) {
  Engine::RectTransform* content = scrollView.content.get();
  if (!content) return;
  const Engine::Rect viewport = ViewportRect(scrollView);
  const Engine::Vector2 previous = content->sizeDelta();
  // Grows from the present size, so three calls with a viewport 400 wide give 400, 800, 1200. The
  // 0 keeps the cross axis stretched to the parent.
  if (flowMode == UITabViewControllerFlowMode::Vertical) content->SetSizeDelta({0, previous.y + viewport.height});
  else content->SetSizeDelta({previous.x + viewport.width, 0});
}

void ResetContentSize(CollectionView::UIScrollView& scrollView) {
  if (Engine::RectTransform* content = scrollView.content.get()) content->SetSizeDelta({0, 0});
}

TabBounds ContentBounds(const CollectionView::UIScrollView& scrollView, UITabViewControllerFlowMode flowMode) {
  Engine::RectTransform* content = scrollView.content.get();
  const bool vertical = flowMode == UITabViewControllerFlowMode::Vertical;
  // Content moves to negative x as later pages come into view, so the absolute value gives the
  // distance scrolled: x = -400 with a 400 wide viewport gives the window {400, 800}.
  const float position = content ? std::fabs(vertical ? content->anchoredPosition().y : content->anchoredPosition().x) : 0;
  const Engine::Rect viewport = ViewportRect(scrollView);
  const float length = vertical ? viewport.height : viewport.width;
  return {Nearest(position), Nearest(position + length)};
}

TabBounds PageBounds(const Engine::RectTransform& page, UITabViewControllerFlowMode flowMode) {
  const Engine::Vector2 position = page.anchoredPosition();
  const Engine::Rect rect = page.rect();
  const Engine::Vector2 pivot = page.pivot();
  if (flowMode == UITabViewControllerFlowMode::Vertical)
    return {Nearest(std::fabs(position.y + rect.height * pivot.y)), Nearest(std::fabs(position.y - rect.height * pivot.y))};
  return {Nearest(position.x - rect.width * pivot.x), Nearest(position.x + rect.width * pivot.x)};
}

bool AnyPointInRange(std::int32_t contentMin, std::int32_t contentMax, std::span<const std::int32_t> points) {
  for (const std::int32_t point : points)
    if (point >= contentMin && point < contentMax) return true;
  return false;
}

// Neighbours share an edge value, so touching must not count as visible. With the window {400,
// 800}, page {0, 400} has its end inside the half-open range and is refused only by the second
// test; page {700, 1100} passes through its edge 700.
bool IsPageInView(TabBounds window, TabBounds page) {
  const std::int32_t points[] = {page.first, page.second};
  return page.first != window.second && page.second != window.first && AnyPointInRange(window.first, window.second, points);
}

}  // namespace Orvex::Presentation::internal
