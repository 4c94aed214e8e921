/*
 * Builds a book whose turns end only when a test says so, together with view models whose numbers
 * are predictable. AddBook hangs the curl, the flipper and the page views under a host and fills
 * in the book's fields, and BookFixture wraps that for tests which need just the book. A turn
 * asked of the book arrives at RecordingFlipper, which keeps the completion callback until
 * Complete() runs it. What the book then lays out can be read from the calls each RecordingPage
 * has stored. The host should be inactive while AddBook runs and be activated afterwards, because
 * the fields are set after the components are added.
 */
#pragma once
// A collection book built in code for the tests: recording page views on their own objects, the
// real curl, and a flipper that records each turn and completes it when the test says so.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameContent.h"
#include "game/progression/collection-book/presentation/ScrapbookPoolAbleView.h"

namespace VNT::Progression::Testing {

// A null parent makes a root object, which the caller has to destroy. The rect transform is added
// at once, so the object can take part in a UI layout.
inline std::shared_ptr<Engine::GameObject> MakeUi(const char* name, Engine::GameObject* parent) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Records every turn; the test completes the pending one with Complete().
class RecordingFlipper : public ScrapbookAnimationPageFlipper {
 public:
  struct Turn {
    float duration;
    FlipMode mode;
  };
  std::vector<Turn> turns;
  std::function<void()> pending;

  // Only one completion is kept: a second turn before Complete() replaces the first callback,
  // although both turns stay in the list. The start event is raised before the new callback is
  // stored, so its handlers run while the old one is still in place.
  void FlipPage(float duration, FlipMode mode, std::function<void()> onComplete) override {
    turns.push_back({duration, mode});
    // The field named book holds the curl view that AddBook assigns. Without one the turn is
    // recorded but no start event is raised.
    if (auto* curl = book.get()) curl->onStartFlip.Raise(mode);
    pending = std::move(onComplete);
  }
  void Complete() {
    // The callback is taken out and the field cleared before the call, because the callback may
    // start the next turn and store a new one. Clearing afterwards would lose that turn. With
    // nothing pending, this does nothing.
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done();
  }
};

class RecordingPage : public BaseScrapbookPoolAblePageView {
 public:
  struct Call {
    PagePtr page;
    std::int32_t startIndex;
  };
  std::vector<Call> calls;
  void Configure(const PagePtr& page, std::int32_t startIndex, const JumpAction& onClick) override {
    // Noted first and then passed on to the base class, so the page still does its real work.
    calls.push_back({page, startIndex});
    BaseScrapbookPoolAblePageView::Configure(page, startIndex, onClick);
  }
  bool Active() const { return GetGameObject()->ActiveSelf(); }
};

// `views` is the number of page pairs the section can alternate between, and `left` and `right`
// are the ranges given to the two pages of each pair.
struct SectionShape {
  std::size_t views = 2;
  std::int32_t left = 0;
  std::int32_t right = 0;
};

// Default shape: index 6 + 6, special index 6 + 6, collection 4 + 4, rewards 2 + 2; one view for the
// cover, the foreword and the back cover.
inline std::vector<SectionShape> DefaultShape() {
  // The position in the list is the section's PageType value. Rewards stand at position 5, so
  // tests find their pages under pages[5].
  return {{1, 0, 0}, {1, 0, 0}, {2, 6, 6}, {2, 6, 6}, {2, 4, 4}, {2, 2, 2}, {1, 0, 0}};
}

using PagePairs = std::vector<std::vector<std::pair<std::shared_ptr<RecordingPage>, std::shared_ptr<RecordingPage>>>>;

struct BookParts {
  std::shared_ptr<ScrapbookPoolAbleView> book;
  std::shared_ptr<ScrapbookAnimationView> curl;
  std::shared_ptr<RecordingFlipper> flipper;
  // pages[section][buffer] = {left, right}
  PagePairs pages;
};

// The engine on `host` (not yet awake when the host is inactive), with its curl, flipper and pages
// as children.
inline BookParts AddBook(Engine::GameObject* host, const std::vector<SectionShape>& shape) {
  BookParts parts;
  parts.curl = MakeUi("Curl", host)->AddComponent<ScrapbookAnimationView>();
  parts.flipper = MakeUi("Flipper", host)->AddComponent<RecordingFlipper>();
  parts.flipper->book = parts.curl.get();
  parts.book = host->AddComponent<ScrapbookPoolAbleView>();
  parts.book->_animationDuration = 0.75f;
  parts.book->_scrapbookAnimation = parts.curl.get();
  parts.book->_scrapbookAnimationPageFlipper = parts.flipper.get();
  for (std::size_t s = 0; s < shape.size(); ++s) {
    PoolAbleBook section;
    // The loop counter becomes the page type, so a shape must list its sections in the order of
    // the enum and leave none out in between.
    section.pageType = static_cast<PageType>(s);
    parts.pages.emplace_back();
    for (std::size_t b = 0; b < shape[s].views; ++b) {
      auto left = MakeUi("Left", host)->AddComponent<RecordingPage>();
      auto right = MakeUi("Right", host)->AddComponent<RecordingPage>();
      // The book and `parts` get the same page objects, so what the book configures is what a test
      // reads.
      section.view.push_back(PoolAbleBookPage{.leftPage = left, .rightPage = right, .leftPageRange = shape[s].left, .rightPageRange = shape[s].right});
      parts.pages.back().emplace_back(left, right);
    }
    parts.book->_poolAblePages.push_back(std::move(section));
  }
  return parts;
}

// The event handlers capture `this`, so the fixture has to stay where it was built. They are added
// after activation, so events raised while the book wakes up are not counted.
struct BookFixture {
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<ScrapbookPoolAbleView> book;
  std::shared_ptr<ScrapbookAnimationView> curl;
  std::shared_ptr<RecordingFlipper> flipper;
  PagePairs pages;
  std::vector<std::pair<bool, bool>> willChange;
  int changed = 0;

  explicit BookFixture(const std::vector<SectionShape>& shape = DefaultShape()) {
    root = MakeUi("Book", nullptr);
    root->SetActive(false);
    BookParts parts = AddBook(root.get(), shape);
    book = parts.book;
    curl = parts.curl;
    flipper = parts.flipper;
    pages = std::move(parts.pages);
    root->SetActive(true);
    book->onPageWillChange.Add([this](bool a, bool b) { willChange.emplace_back(a, b); });
    book->onPageChanged.Add([this] { ++changed; });
  }
  ~BookFixture() {
    // The fixture gives up its own references to the pages before the objects are destroyed.
    pages.clear();
    Engine::DestroyImmediate(root.get());
  }
  // The buffer must be below the section's `views`. The cover has one pair in the default shape,
  // so only 0 is valid there, and nothing checks it.
  RecordingPage& Left(PageType type, std::size_t buffer = 0) { return *pages[static_cast<std::size_t>(type)][buffer].first; }
  RecordingPage& Right(PageType type, std::size_t buffer = 0) { return *pages[static_cast<std::size_t>(type)][buffer].second; }
  // One full turn through the flipper.
  void Flip(FlipMode mode) {
    book->FlipPage(mode, {});
    flipper->Complete();
  }
  // Completes one turn. If the move started none, Complete() has nothing to run and the book stays
  // as it is.
  void Jump(PageType type, std::int32_t id) {
    book->MoveToPage(type, id);
    flipper->Complete();
  }
};

// Player ids are the group id times 1000 plus the position, so group 10 with 8 players holds 10000
// to 10007. Even positions are collected, which makes 4 of those 8, and the points rise 10, 20, 30
// and so on. Only the first player takes the given rarity. Zero players leave the list empty.
inline ScrapbookViewModelPtr MakeGroup(std::int64_t id, std::int32_t players, std::int32_t collectionIndex = 0,
                                       Orvex::Content::Rarity rarity = Orvex::Content::Rarity::Normal) {
  auto group = std::make_shared<ScrapbookViewModel>();
  group->definition = std::make_shared<ScrapbookGroupDefinition>();
  group->definition->id = id;
  group->collectionIndex = collectionIndex;
  for (std::int32_t i = 0; i < players; ++i) {
    auto player = std::make_shared<Players::UserPlayerViewModel>();
    player->id = id * 1000 + i;
    player->content = std::make_shared<Players::PlayerViewModel>();
    player->content->rarity = i == 0 ? rarity : Orvex::Content::Rarity::Normal;
    group->playerViewModels.push_back(ScrapbookPlayerEntry{.player = player, .collected = i % 2 == 0, .collectiblePoints = 10 * (i + 1)});
  }
  return group;
}

inline ScrapbookRewardViewModelPtr MakeReward(std::int64_t userRewardId = 0, bool claimable = false, bool current = false) {
  auto reward = std::make_shared<ScrapbookRewardViewModel>();
  reward->reward = std::make_shared<Orvex::Content::RewardViewModel>();
  reward->isClaimAble = claimable;
  reward->isCurrent = current;
  // An id of 0 means there is no user reward, and the pointer stays empty. The claimable flag is
  // independent of it, so a reward can be claimable without one.
  if (userRewardId != 0) {
    reward->userReward = std::make_shared<Orvex::Content::UserRewardViewModel>();
    reward->userReward->id = userRewardId;
  }
  return reward;
}

inline std::vector<ScrapbookRewardViewModelPtr> MakeRewards(std::size_t count) {
  std::vector<ScrapbookRewardViewModelPtr> rewards;
  // Each entry is its own object, so a test can mark one step without changing the others.
  for (std::size_t i = 0; i < count; ++i) rewards.push_back(MakeReward());
  return rewards;
}

}  // namespace VNT::Progression::Testing
