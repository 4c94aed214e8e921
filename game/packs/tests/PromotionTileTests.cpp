// The promotion tile over a real carousel and page dots, a scripted ticker and a recording
// presenter: which promotions it shows at each second, how the dots follow, and which taps reach
// the presenter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/DeviceClock.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"
#include "framework/presentation/tests/OpenContentRestrictions.h"
#include "framework/ui/components/UIButton.h"
#include "game/packs/presentation/PromotionTile.h"
#include "startup/liveops/promotions/PromotionCollectionViewCell.h"

namespace VNT::Packs {
namespace {

using LiveOps::PromotionViewModel;
using LiveOps::PromotionViewModelList;
using LiveOps::PromotionViewModelPtr;
using Orvex::CollectionView::IndexPath;

// The device clock starts at this Unix second, and the promotion windows that are not left open
// are offsets from it, so no result depends on the real date.
constexpr std::int64_t kNow = 1'800'000'000;

// A page cell that builds its own bindable view, since the template object is created in code and
// has no child that could be assigned to it beforehand.
class PageCell : public LiveOps::PromotionCollectionViewCell {
 protected:
  void Awake() override {
    PromotionCollectionViewCell::Awake();
    auto child = Engine::GameObject::Create("Bindable", GetGameObject());
    Engine::RectTransform::GetOrAdd(*child);
    _bindableView = child->AddComponent<LiveOps::PromotionBindableView>().get();
  }
};

// Makes the layout assignable, so the fixture can give the carousel a horizontal one before it is
// activated.
class Carousel : public LiveOps::PromotionCollectionView {
 public:
  using PromotionCollectionView::_layout;
};

// Time stands still for the tile until a test calls Tick, because this ticker does nothing but
// keep its listeners.
class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode mode, std::shared_ptr<Orvex::Core::ITimestampTickListener> l) override {
    // A listener that registers for another update mode fails the test here, at registration.
    EXPECT_EQ(mode, Orvex::Core::TimestampTickerUpdateMode::MainMenu);
    listeners.push_back(std::move(l));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& l) override { std::erase(listeners, l); }
};

// Bind ignores the view and LoadData delivers nothing, so promotions reach the tile only when a
// test calls Load. Taps and loads go into one list, which keeps their order.
class Presenter final : public LiveOps::IPromotionTilePresenter {
 public:
  std::vector<std::string> calls;
  void Bind(std::shared_ptr<LiveOps::IPromotionTileView>) override {}
  void Unbind() override {}
  void LoadData() override { calls.push_back("load"); }
  // A null promotion is recorded as "tap none" and not dereferenced, so a tap without a selection
  // would show up as a failed comparison.
  void DidTapPromotion(PromotionViewModelPtr promotion) override { calls.push_back("tap " + (promotion ? promotion->tag : "none")); }
};

// A bound of 0 leaves that side of the window open: with both at 0 the promotion is visible at
// kNow and still visible at kNow + 101.
PromotionViewModelPtr Promotion(std::string tag, std::int64_t start = 0, std::int64_t end = 0, std::string deeplink = "vnt://shop") {
  auto promotion = std::make_shared<PromotionViewModel>();
  promotion->tag = std::move(tag);
  promotion->isEnabled = true;
  promotion->startTimestamp = start;
  promotion->endTimestamp = end;
  promotion->deeplink = std::move(deeplink);
  return promotion;
}

// Wires a complete tile by hand. Load then plays the presenter's part by handing models to the
// view, and Tick plays the part of passing time.
class PromotionTileTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  PromotionTileTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one instance for the whole process, so registrations left by an earlier
    // test are dropped before these are made.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    container.RegisterSingleton<LiveOps::IPromotionTilePresenter>(presenter);
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(std::make_shared<Orvex::Presentation::Testing::OpenContentRestrictions>());
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->isPaginated = true;
    Engine::RectTransform::GetOrAdd(*scrollObject).SetSizeDelta({600, 300});

    auto templateObject = Engine::GameObject::Create("PageCell", templates.get());
    Engine::RectTransform::GetOrAdd(*templateObject);
    auto pageTemplate = templateObject->AddComponent<PageCell>();

    tile = Engine::GameObject::Create("PromotionTile", canvas.get());
    Engine::RectTransform::GetOrAdd(*tile);
    // The tile stays inactive while its parts are created and assigned. It is activated at the end
    // of the constructor, when view, carousel, dots, button and animator are all in place.
    tile->SetActive(false);
    auto carouselObject = Engine::GameObject::Create("Carousel", tile.get());
    Engine::RectTransform::GetOrAdd(*carouselObject);
    carousel = carouselObject->AddComponent<Carousel>();
    carousel->scrollView = scroll.get();
    carousel->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>();
    // No test loads more than three promotions, so a limit of 100 cells in a frame holds none of
    // them back.
    carousel->_initialCellsPerFrameInstantiateLimit = 100;
    // Registered under the base cell type, although the template is a PageCell.
    carousel->Register<LiveOps::PromotionCollectionViewCell>(pageTemplate, 4);
    auto dotsObject = Engine::GameObject::Create("Dots", tile.get());
    Engine::RectTransform::GetOrAdd(*dotsObject);
    dots = dotsObject->AddComponent<Orvex::CollectionView::UIPageIndicatorView>();
    auto dotsContainer = Engine::GameObject::Create("Container", dotsObject.get());
    Engine::RectTransform::GetOrAdd(*dotsContainer);
    dots->Container = dotsContainer;
    auto buttonObject = Engine::GameObject::Create("Button", tile.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    button = buttonObject->AddComponent<Orvex::UI::UIButton>();
    auto animatorObject = Engine::GameObject::Create("Pressed", tile.get());
    Engine::RectTransform::GetOrAdd(*animatorObject);
    animator = animatorObject->AddComponent<Orvex::UI::SelectableInteractionAnimation>();
    animator->_selectable = button.get();

    view = tile->AddComponent<PromotionTileView>();
    view->collectionView = carousel.get();
    view->_pageIndicatorView = dots.get();
    controller = tile->AddComponent<PromotionTileViewController>();
    controller->view = view;
    controller->_button = button.get();
    controller->_selectableAnimator = animator.get();
    tile->SetActive(true);
    // By the end of these frames the tile has asked its presenter for data and registered with the
    // ticker; the first test checks both before it loads anything.
    engine.RunFrames(2);
  }
  ~PromotionTileTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Goes straight to the view, past the presenter, then runs frames so that the carousel and the
  // dots can take up the new list.
  void Load(PromotionViewModelList models) {
    view->DidLoadData(std::move(models));
    engine.RunFrames(3);
  }
  void Tick(std::int64_t timestamp) {
    // The clock moves before the listeners are told, so code that reads the device time during a
    // tick sees the same second as the one passed in.
    clock.Set(Engine::DateTime::FromUnixSeconds(timestamp, Engine::DateTimeKind::Utc));
    // Iterates over a copy, because a listener that adds or removes itself during its tick would
    // change the vector and invalidate the loop's iterators.
    for (const auto& listener : std::vector(ticker->listeners)) listener->Tick(timestamp);
    engine.RunFrames(2);
  }
  // The tags in the view's order, joined by commas, such as "A,B"; an empty string means that no
  // promotion is visible.
  std::string Shown() const {
    std::string tags;
    for (const auto& promotion : view->visiblePromotions()) tags += (tags.empty() ? "" : ",") + promotion->tag;
    return tags;
  }
  bool DotsShown() const { return dots->GetGameObject()->ActiveSelf(); }
  float Scale() const { return Engine::RectTransform::Of(animator->GetGameObject())->localScale().x; }

  // These members are initialised before the constructor body runs, which is why the body can
  // already register the ticker and the presenter.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>();
  std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
  std::shared_ptr<Engine::GameObject> tile;
  std::shared_ptr<Carousel> carousel;
  std::shared_ptr<Orvex::CollectionView::UIPageIndicatorView> dots;
  std::shared_ptr<Orvex::UI::UIButton> button;
  std::shared_ptr<Orvex::UI::SelectableInteractionAnimation> animator;
  std::shared_ptr<PromotionTileView> view;
  std::shared_ptr<PromotionTileViewController> controller;
};

TEST_F(PromotionTileTest, APromotionWhoseWindowOpensJoinsAtTheNextTickWithTheDotsRebuilt) {
  EXPECT_EQ(presenter->calls, std::vector<std::string>{"load"}) << "the tile loads its presenter";
  ASSERT_EQ(ticker->listeners.size(), 1u);
  // B opens at kNow + 5, so at kNow only A is visible. The tick at kNow + 6 lies inside B's window
  // and raises the number from one to two.
  Load({Promotion("A"), Promotion("B", kNow + 5, kNow + 100)});
  EXPECT_EQ(Shown(), "A");
  EXPECT_FALSE(DotsShown()) << "one promotion: no dots";

  Tick(kNow + 6);
  EXPECT_EQ(Shown(), "A,B");
  EXPECT_TRUE(DotsShown());
  EXPECT_EQ(dots->_indicators.size(), 2u);
  EXPECT_EQ(dots->CurrentIndex(), 0);

  // Raised by hand in place of a swipe: the dots follow the carousel's event, and the page they
  // leave becomes the previous index.
  carousel->onPromoChanged.Raise(1);
  EXPECT_EQ(dots->CurrentIndex(), 1);
  EXPECT_EQ(dots->PreviousIndex(), 0);
}

TEST_F(PromotionTileTest, TheSameNumberOfVisiblePromotionsKeepsTheListAndPassesTheTimestamp) {
  // At kNow A and B are visible. At kNow + 10 A is over, its end second being outside the window,
  // and C has opened, so the number is still two and the list stays as it was. At kNow + 101 C is
  // over as well, and the drop to one refreshes the list.
  Load({Promotion("A", 0, kNow + 10), Promotion("B"), Promotion("C", kNow + 9, kNow + 100)});
  EXPECT_EQ(Shown(), "A,B");
  const auto before = carousel->GetValuesInSection(0);
  Tick(kNow + 10);  // A ends as C starts
  EXPECT_EQ(Shown(), "A,B") << "kept until the number changes";
  EXPECT_EQ(carousel->GetValuesInSection(0), before);
  EXPECT_EQ(carousel->currentIndex(), 1) << "the first tick after new data pages on";
  Tick(kNow + 101);
  EXPECT_EQ(Shown(), "B");
  EXPECT_FALSE(DotsShown());
  EXPECT_TRUE(dots->_indicators.empty());
}

// Will-select stands for the finger going down on a page and did-select for the completed tap.
// Without a deep link neither has an effect, while the tile's own button reports the promotion in
// both cases.
TEST_F(PromotionTileTest, ACarouselPressAnimatesAndTapsOnlyAPromotionThatCanDeeplinkTheButtonAlwaysTaps) {
  struct Case {
    const char* name;
    std::string deeplink;
    bool animated;
    std::vector<std::string> taps;
  };
  const Case cases[] = {{"deep link", "vnt://shop", true, {"tap only"}}, {"nothing to open", "", false, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load({Promotion("only", 0, 0, c.deeplink)});
    // Drops the "load" recorded during setup and whatever the previous case left, so the
    // comparisons see this case's taps alone.
    presenter->calls.clear();
    const IndexPath page{.section = 0, .row = 0, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
    carousel->onWillSelectItem->Raise(page);
    engine.Advance(0.5);
    // One comparison covers both cases: the scale must be below 1 while an animated press is held,
    // and must not be when there is nothing to open.
    EXPECT_EQ(Scale() < 1, c.animated);
    carousel->onDidSelectItem->Raise(page);
    engine.Advance(0.5);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(presenter->calls, c.taps);
    presenter->calls.clear();
    button->onClick.Raise();
    EXPECT_EQ(presenter->calls, std::vector<std::string>{"tap only"}) << "the tile button passes the selected one";
  }
}

}  // namespace
}  // namespace VNT::Packs
