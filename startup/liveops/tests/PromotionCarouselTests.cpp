// The promotion carousel, driven as the promotion tile drives it: new data, one tick per second,
// swipes through its scroll view, the selected promotion on a tap. Horizontal pages of a
// 600 × 300 viewport.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "startup/liveops/promotions/PromotionCollectionView.h"
#include "startup/liveops/promotions/PromotionCollectionViewCell.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"

namespace VNT::LiveOps::Testing {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

IndexPath Page(int row) { return IndexPath{.section = 0, .row = row, .index = 0, .type = UICollectionViewCellType::Cell}; }

// A page cell whose bindable view is its own child (copies do not share it).
class PageCell : public PromotionCollectionViewCell {
 protected:
  void Awake() override {
    PromotionCollectionViewCell::Awake();
    auto child = Engine::GameObject::Create("Bindable", GetGameObject());
    Engine::RectTransform::GetOrAdd(*child);
    _bindableView = child->AddComponent<PromotionBindableView>().get();
  }
};

class Carousel : public PromotionCollectionView {
 public:
  using PromotionCollectionView::_layout;
};

class PromotionCarousel : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  PromotionCarousel() {
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->isPaginated = true;
    // A strip lower than the screen, so a pressed page would visibly dip.
    Engine::RectTransform::GetOrAdd(*scrollObject).SetSizeDelta({600, 300});
  }

  std::shared_ptr<Carousel> Make() {
    auto templateObject = Engine::GameObject::Create("PageCell", templates.get());
    Engine::RectTransform::GetOrAdd(*templateObject);
    auto cellTemplate = templateObject->AddComponent<PageCell>();
    viewObject = Engine::GameObject::Create("Carousel", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    viewObject->SetActive(false);
    auto carousel = viewObject->AddComponent<Carousel>();
    carousel->scrollView = scroll.get();
    carousel->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>();
    carousel->_initialCellsPerFrameInstantiateLimit = 100;
    carousel->Register<PromotionCollectionViewCell>(cellTemplate, 4);
    viewObject->SetActive(true);
    carousel->onPromoChanged.Add([this](std::int32_t index) { changes.push_back(index); });
    return carousel;
  }

  static std::shared_ptr<std::vector<std::shared_ptr<PromotionViewModel>>> Promotions(int count) {
    auto list = std::make_shared<std::vector<std::shared_ptr<PromotionViewModel>>>();
    for (int i = 0; i < count; ++i) {
      auto promotion = std::make_shared<PromotionViewModel>();
      promotion->tag = "promo" + std::to_string(i);
      promotion->messageId = std::to_string(100 + i);
      list->push_back(promotion);
    }
    return list;
  }

  // New data, and the frames until it is laid out.
  void Show(Carousel& carousel, int count) {
    int reloads = 0;
    auto token = carousel.OnDidReloadData.Add([&] { ++reloads; });
    carousel.SetDataSource(Promotions(count));
    ASSERT_TRUE(engine.RunUntil([&] { return reloads > 0 && !CollectionViewTestPeer::Busy(carousel); }, 100));
    carousel.OnDidReloadData.Remove(token);
    changes.clear();
  }
  // One tick, then the second until the next (any scroll it asked for ends within it).
  void Tick(Carousel& carousel, std::int64_t timestamp) {
    carousel.SetTimestamp(timestamp);
    engine.Advance(1.0);
  }
  std::string Selected(Carousel& carousel) {
    auto selected = carousel.GetSelected();
    return selected ? selected->tag : "none";
  }

  std::vector<std::int32_t> changes;
};

TEST_F(PromotionCarousel, TicksTurnThePagesEveryTenSecondsAndWrapToTheFirst) {
  auto carousel = Make();
  Show(*carousel, 3);
  EXPECT_EQ(Selected(*carousel), "promo0");

  // The first tick after new data moves on at once: the last tick time starts at 0.
  Tick(*carousel, 5000);
  EXPECT_EQ(carousel->currentIndex(), 1);
  EXPECT_EQ(carousel->visibleDuration(), 10.0f);
  EXPECT_EQ(changes, (std::vector<std::int32_t>{1}));  // raised when the scroll ended
  Tick(*carousel, 5000);                                // the same second again: nothing
  EXPECT_EQ(carousel->visibleDuration(), 10.0f);
  for (std::int64_t t = 5001; t < 5010; ++t) Tick(*carousel, t);
  EXPECT_EQ(carousel->currentIndex(), 1);
  EXPECT_EQ(carousel->visibleDuration(), 1.0f);
  Tick(*carousel, 5010);
  EXPECT_EQ(Selected(*carousel), "promo2");
  for (std::int64_t t = 5011; t <= 5020; ++t) Tick(*carousel, t);
  EXPECT_EQ(Selected(*carousel), "promo0");
  EXPECT_EQ(changes, (std::vector<std::int32_t>{1, 2, 0}));
  // The page shown is the one the carousel names.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(PromotionCarousel, ASwipeSetsThePageButNotTheTimeLeftAndTheNextMoveFromTheLastShowsTheFirst) {
  auto carousel = Make();
  Show(*carousel, 3);
  Tick(*carousel, 100);
  for (std::int64_t t = 101; t <= 104; ++t) Tick(*carousel, t);
  ASSERT_EQ(carousel->currentIndex(), 1);
  ASSERT_EQ(carousel->visibleDuration(), 6.0f);
  changes.clear();

  scroll->ScrollToPage(2, true);  // what a swipe to the last page ends in
  engine.RunUntil([&] { return !changes.empty(); }, 200);
  EXPECT_EQ(changes, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(Selected(*carousel), "promo2");
  EXPECT_EQ(carousel->visibleDuration(), 6.0f);

  for (std::int64_t t = 105; t <= 109; ++t) Tick(*carousel, t);
  EXPECT_EQ(carousel->currentIndex(), 2);
  Tick(*carousel, 110);
  EXPECT_EQ(Selected(*carousel), "promo0");
  EXPECT_EQ(changes, (std::vector<std::int32_t>{2, 0}));
}

TEST_F(PromotionCarousel, OnePromotionNeverMovesAndAnEmptyCarouselSelectsNothing) {
  auto carousel = Make();
  Show(*carousel, 1);
  for (std::int64_t t = 1; t <= 30; ++t) Tick(*carousel, t);
  EXPECT_EQ(carousel->currentIndex(), 0);
  EXPECT_EQ(carousel->visibleDuration(), 0.0f);  // the tick leaves the fields alone
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(Selected(*carousel), "promo0");

  Show(*carousel, 0);
  Tick(*carousel, 31);
  EXPECT_EQ(carousel->GetSelected(), nullptr);
  // A tap on the empty carousel finds no page to select.
  int selections = 0;
  carousel->onDidSelectItem = std::make_shared<Engine::Event<IndexPath>>();
  carousel->onDidSelectItem->Add([&](IndexPath) { ++selections; });
  Engine::PointerEventData tap;
  tap.pointerPressRaycast.gameObject = viewObject;
  tap.pointerCurrentRaycast.gameObject = viewObject;
  carousel->OnPointerDown(tap);
  carousel->OnPointerClick(tap);
  EXPECT_EQ(selections, 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PromotionCarousel, EachPageFillsTheViewportIsBoundWithItsPromotionAndDoesNotDipWhenPressed) {
  auto carousel = Make();
  Show(*carousel, 2);
  const auto cell = std::dynamic_pointer_cast<PageCell>(CollectionViewTestPeer::Bound(*carousel, Page(0)));
  ASSERT_NE(cell, nullptr);
  const Engine::Rect rect = CollectionViewTestPeer::RectOf(*carousel, Page(1));
  EXPECT_EQ(rect.width, 600.0f);
  EXPECT_EQ(rect.height, 300.0f);
  auto* bindable = cell->_bindableView.get();
  ASSERT_NE(bindable, nullptr);
  ASSERT_NE(bindable->model, nullptr);
  EXPECT_EQ(bindable->model->tag, "promo0");

  engine.Advance(1.0);  // the pages' appear animation is over
  ASSERT_EQ(cell->rectTransform().localScale().x, 1.0f);
  Engine::PointerEventData press;
  press.pointerPressRaycast.gameObject = cell->GameObjectPtr();
  press.pointerCurrentRaycast.gameObject = cell->GameObjectPtr();
  carousel->OnPointerDown(press);
  engine.Advance(0.1);
  EXPECT_EQ(cell->rectTransform().localScale().x, 1.0f);
  carousel->OnPointerClick(press);
  engine.Advance(0.3);
  EXPECT_EQ(cell->rectTransform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace VNT::LiveOps::Testing
