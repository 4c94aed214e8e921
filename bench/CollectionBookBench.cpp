// The collection book's page engine: laying out 400 groups of 30 cards and 200 rewards into spreads,
// then 2,000 page turns (forward to the last reward spread, back to the cover, and so on) through a
// flipper that completes at once, rendering into the pooled spread views. Baseline: a plain loop
// building the same spread models and stepping through them. The page views stay the same 22
// (11 spread views) whatever the book's size (counter "pageViews"). Run: scripts/bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/collection-book/presentation/ScrapbookPoolAbleView.h"

namespace {

using namespace VNT::Progression;

constexpr int kGroups = 400;
constexpr int kCards = 30;
constexpr int kRewards = 200;
constexpr int kTurns = 2000;

// Finishes a turn inside the call: it raises the curl's start event, then runs the completion, and
// ignores the duration. The turn loop can therefore ask for the next turn straight away, without
// running engine frames.
class ImmediateFlipper final : public ScrapbookAnimationPageFlipper {
 public:
  void FlipPage(float, FlipMode mode, std::function<void()> onComplete) override {
    // Without a curl the start event is skipped, but the turn still completes.
    if (auto* curl = book.get()) curl->onStartFlip.Raise(mode);
    if (onComplete) onComplete();
  }
};

// Counts what it is given, so the rendering is not optimised away.
class CountingPage final : public BaseScrapbookPoolAblePageView {
 public:
  std::int64_t sum = 0;
  void Configure(const PagePtr& page, std::int32_t startIndex, const JumpAction&) override {
    // A spread without a page model, such as a cover, adds nothing.
    if (page) sum += page->pageNumber + startIndex;
  }
};

struct Content {
  std::vector<ScrapbookViewModelPtr> groups;
  std::vector<ScrapbookRewardViewModelPtr> rewards;
};

Content MakeContent() {
  Content content;
  for (int g = 0; g < kGroups; ++g) {
    auto group = std::make_shared<ScrapbookViewModel>();
    group->definition = std::make_shared<ScrapbookGroupDefinition>();
    group->definition->id = 100 + g;
    // Position of the group's first card across the whole book: group 2 starts at 60.
    group->collectionIndex = g * kCards;
    // Cards 0, 3, 6 and so on up to 27 are collected, 10 of each 30.
    for (int c = 0; c < kCards; ++c)
      group->playerViewModels.push_back(ScrapbookPlayerEntry{.player = std::make_shared<VNT::Players::UserPlayerViewModel>(),
                                                             .collected = c % 3 == 0,
                                                             .collectiblePoints = c});
    content.groups.push_back(group);
  }
  for (int r = 0; r < kRewards; ++r) content.rewards.push_back(std::make_shared<ScrapbookRewardViewModel>());
  return content;
}

// Shape: index and special index 6 + 6, collection 4 + 4, rewards 2 + 2.
constexpr std::int32_t kSides[7] = {0, 0, 6, 6, 4, 2, 0};
// Spread views per section, indexed like kSides by the PageType value. They add up to 11, and with
// a left and a right page each that makes the 22 page views.
constexpr std::size_t kViews[7] = {1, 1, 2, 2, 2, 2, 1};

void BookLayoutAndTurns(benchmark::State& state) {
  Engine::Testing::EngineHarness engine;
  const Content content = MakeContent();
  auto root = Engine::GameObject::Create("Book");
  Engine::RectTransform::GetOrAdd(*root);
  // The root stays inactive until the curl, the flipper and the page pools are assigned, so the
  // book is never active half assembled.
  root->SetActive(false);
  auto curl = Engine::GameObject::Create("Curl", root.get())->AddComponent<ScrapbookAnimationView>();
  auto flipper = Engine::GameObject::Create("Flipper", root.get())->AddComponent<ImmediateFlipper>();
  flipper->book = curl.get();
  auto book = root->AddComponent<ScrapbookPoolAbleView>();
  book->_scrapbookAnimation = curl.get();
  book->_scrapbookAnimationPageFlipper = flipper.get();
  std::vector<std::shared_ptr<CountingPage>> pages;
  for (std::size_t s = 0; s < 7; ++s) {
    PoolAbleBook section;
    // The loop index is cast straight to PageType, so the entries of kSides and kViews must stay
    // in the order of that enum.
    section.pageType = static_cast<PageType>(s);
    for (std::size_t b = 0; b < kViews[s]; ++b) {
      auto left = Engine::GameObject::Create("Left", root.get())->AddComponent<CountingPage>();
      auto right = Engine::GameObject::Create("Right", root.get())->AddComponent<CountingPage>();
      pages.push_back(left);
      pages.push_back(right);
      section.view.push_back(PoolAbleBookPage{.leftPage = left, .rightPage = right, .leftPageRange = kSides[s], .rightPageRange = kSides[s]});
    }
    book->_poolAblePages.push_back(std::move(section));
  }
  root->SetActive(true);
  // A layout keeps the reader's place: each round goes on turning from where the last one stopped.
  bool forward = true;
  for (auto _ : state) {
    book->DidLoadData(content.groups, content.rewards, true);
    for (int t = 0; t < kTurns; ++t) {
      // The direction is settled before each turn. At the last reward spread it changes to
      // backward and at the front cover to forward, so no turn is asked for beyond either end.
      if (forward && book->IsLastPage(PageType::Rewards)) forward = false;
      if (!forward && book->pageType() == PageType::Front) forward = true;
      book->FlipPage(forward ? FlipMode::RightToLeft : FlipMode::LeftToRight, {});
    }
    // The page sums are never reset, so this total grows from round to round; it only serves to
    // keep the rendering work alive.
    std::int64_t sum = 0;
    for (const auto& page : pages) sum += page->sum;
    benchmark::DoNotOptimize(sum);
  }
  state.counters["pageViews"] = static_cast<double>(pages.size());
  // The harness was declared first and so is still alive while the objects are destroyed here.
  Engine::DestroyImmediate(root.get());
}

void PlainSpreadLoop(benchmark::State& state) {
  const Content content = MakeContent();
  std::int64_t sink = 0;
  // Declared outside the timed loop, so the position carries over between rounds as the reader's
  // place does in the book. It stays valid because each round builds sections of the same sizes.
  std::size_t section = 0;
  std::size_t index = 0;
  bool forward = true;
  for (auto _ : state) {
    std::vector<std::vector<PagePtr>> sections(7);
    // Sections 0, 1 and 6 hold one null entry each: a spread that can be stepped onto but has no
    // model.
    sections[0].push_back(nullptr);
    sections[1].push_back(nullptr);
    int number = 1;
    for (int s = 2; s <= 3; ++s) {
      // Section 2 takes groups 0 to 32 and section 3 takes 33 to 399. At 12 groups a spread that
      // is 3 spreads (12, 12 and 9 groups) numbered 1, 3 and 5, then 31 spreads numbered 7 to 67.
      const int from = s == 2 ? 0 : 33, to = s == 2 ? 33 : kGroups;
      auto page = std::make_shared<Page>();
      page->pageNumber = number;
      sections[s].push_back(page);
      for (int g = from, i = 0; g < to; ++g, ++i) {
        // A new spread is opened only when a thirteenth group turns up, so a section never ends
        // with an empty one. That group becomes number 0 of the new spread, hence the reset of i
        // below.
        if (i == 12) {
          page = std::make_shared<Page>();
          number += 2;
          page->pageNumber = number;
          sections[s].push_back(page);
          i = 0;
        }
        page->models.push_back(content.groups[static_cast<std::size_t>(g)]);
      }
      number += 2;
    }
    int first = 0;
    for (int g = 0; g < kGroups; ++g) {
      // 30 cards at 8 a spread start at offsets 0, 8, 16 and 24, so each group takes 4 spreads and
      // the section 1,600.
      for (int offset = 0; offset < kCards; offset += 8) {
        auto page = std::make_shared<Page>();
        page->startIndex = offset;
        page->pageIndex = first;
        page->pageNumber = number += 2;
        page->models.push_back(content.groups[static_cast<std::size_t>(g)]);
        sections[4].push_back(std::move(page));
      }
      // Rounds up: (30 + 7) / 8 is 4. All spreads of a group share the index of the group's first
      // one, so the groups get 0, 4, 8 and so on.
      first += (kCards + 7) / 8;
    }
    // 200 rewards make 50 spreads of 4. The second bound on k below would cut the last spread
    // short if the count were not a multiple of 4.
    for (int r = 0; r < kRewards; r += 4) {
      auto page = std::make_shared<Page>();
      page->pageIndex = r / 4;
      page->pageNumber = number += 2;
      for (int k = r; k < r + 4 && k < kRewards; ++k) page->rewardViewModels.push_back(content.rewards[static_cast<std::size_t>(k)]);
      sections[5].push_back(std::move(page));
    }
    sections[6].push_back(nullptr);
    if (const PagePtr& page = sections[section][index]) sink += 4 * page->pageNumber + 12;  // the reload
    for (int t = 0; t < kTurns; ++t) {
      // The spreads up to the last reward number 1 + 1 + 3 + 31 + 1,600 + 50 = 1,686. The first
      // round therefore goes 1,685 steps forward and then 315 back.
      if (forward && section == 5 && index + 1 == sections[5].size()) forward = false;
      if (!forward && section == 0) forward = true;
      if (forward) {
        if (++index >= sections[section].size()) index = 0, ++section;
      } else if (index == 0) {
        // Going back from a section's first spread lands on the last spread of the section before.
        // Section 0 can't get here, because the direction was just set to forward there.
        --section;
        index = sections[section].size() - 1;
      } else {
        --index;
      }
      // The sum of two page sides that start at 0 and 6, n + (n + 6): page number 7 adds 20.
      if (const PagePtr& page = sections[section][index]) sink += 2 * page->pageNumber + 6;
    }
    benchmark::DoNotOptimize(sink);
  }
}

}  // namespace

BENCHMARK(BookLayoutAndTurns)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSpreadLoop)->Unit(benchmark::kMillisecond);

VNT_BENCH_RATIOS({{"BookLayoutAndTurns", "PlainSpreadLoop"}})
