#pragma once
// The collection book's page engine: cuts the book's content into spreads (two facing pages) per
// section, keeps those spread models, and renders them into a small fixed set of pooled spread views
// (a front buffer, the spread in view, and a back buffer, the spread revealed under a turning page,
// per section), so a book of hundreds of pages needs a handful of page objects.
//
//   book->DidLoadData(groups, rewards, false);   // lay out: cover, foreword, index, special index,
//                                                // collection, rewards, back cover
//   book->FlipPage(FlipMode::RightToLeft, {});   // one page forward
//   book->MoveToPage(PageType::Collection, id);  // jump to a group's first spread
//
// Events, in the order of a single turn: onPageWillChange(false, false) when asked, then
// onPageWillChange(false, true) when the curl starts the turn (not on the cover), then
// onPageChanged twice when the flipper completes. A section jump raises onPageWillChange(false,
// false) and, when its turn completes, onPageChanged once. Claims and card taps on any page reach
// onClaimButtonPressed and onPlayerFilterButtonPressed.
//
// Configuration is checked when the book wakes: `_poolAblePages` needs one book per PageType in
// enumeration order, each with a front buffer, the index, special index, collection and rewards
// sections also a back buffer and a capacity (the range of their first spread view) of at least 1.
// A book that fails the check logs one configuration error and lays nothing out (a capacity of 0
// would never advance through a group's cards).
//
// Main thread only; turns are the curl's and the flipper's frame-driven animations.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/foundation/Value.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/progression/collection-book/presentation/ScrapbookAnimationView.h"
#include "game/progression/collection-book/presentation/ScrapbookViewModels.h"

namespace VNT::Progression {

// The sections, in book order.
enum class PageType : std::int32_t { Front = 0, Foreword = 1, Index = 2, SpecialIndex = 3, Collection = 4, Rewards = 5, Back = 6 };
inline constexpr std::size_t kPageTypeCount = 7;

// The model of one spread. A spread without content (cover, foreword, back cover) is no model.
struct Page {
  std::vector<ScrapbookViewModelPtr> models;
  std::vector<ScrapbookRewardViewModelPtr> rewardViewModels;
  // Collection: the position in the group's card list of the spread's first card.
  std::int32_t startIndex = 0;
  // Collection: the list position of the group's first spread; rewards: the spread's own; else 0.
  std::int32_t pageIndex = 0;
  // The number printed on the left page; the right page shows the next one.
  std::int32_t pageNumber = 0;
};
using PagePtr = std::shared_ptr<Page>;

using ClaimContext = std::shared_ptr<Orvex::Core::Dictionary>;
using JumpAction = std::function<void(PageType, std::int32_t)>;

// The base of every page view. Configure sets the page number: "{0}" with the spread's number on a
// left page (startIndex 0), with the next number on a right page; a page without number text or
// given no model shows nothing. `onClick` is the book's section jump, for index entries.
class BaseScrapbookPoolAblePageView : public Orvex::UI::UIView {
 public:
  Engine::Event<std::int64_t, ClaimContext> onClaimButtonClicked;
  Engine::Event<Players::PlayerFilterViewModelPtr> onPlayerFilterButtonPressed;
  Engine::ComponentRef<Orvex::UI::UITextView> _pageNumberTextView;

  virtual void Configure(const PagePtr& page, std::int32_t startIndex, const JumpAction& onClick);
};
using PageViewPtr = std::shared_ptr<BaseScrapbookPoolAblePageView>;

// One pooled spread view.
struct PoolAbleBookPage {
  PageViewPtr leftPage;
  PageViewPtr rightPage;
  std::int32_t leftPageRange = 0;
  std::int32_t rightPageRange = 0;
  std::int32_t range() const { return leftPageRange + rightPageRange; }
};

// The spread views of one section: element 0 the front buffer, element 1 the back buffer.
struct PoolAbleBook {
  PageType pageType = PageType::Front;
  std::vector<PoolAbleBookPage> view;
  std::int32_t maxAmount = 0;
};

class ScrapbookPoolAbleView : public Orvex::UI::UIView {
 public:
  static constexpr std::size_t _minPagesNeededForPooling = 2;
  static constexpr std::size_t _frontBufferIndex = 0;
  static constexpr std::size_t _backBufferIndex = 1;
  static constexpr std::int32_t _frontBufferPageIndex = 1;
  static constexpr std::int32_t _backBufferPageIndex = 2;
  static constexpr std::int32_t _nextPage = 2;
  // The index lists groups 0 to this one; the special index the rest.
  static constexpr std::int32_t kLastIndexGroup = 32;

  // (navigation stays interactive, swipe zones stay on)
  Engine::Event<bool, bool> onPageWillChange;
  Engine::Event<> onPageChanged;
  Engine::Event<std::int64_t, ClaimContext> onClaimButtonPressed;
  Engine::Event<Players::PlayerFilterViewModelPtr> onPlayerFilterButtonPressed;

  // Lays the book out anew; with reload also renders the current spread again (section and spread
  // kept).
  void DidLoadData(const std::vector<ScrapbookViewModelPtr>& models, const std::vector<ScrapbookRewardViewModelPtr>& rewards,
                   bool reload);
  // The current spread into the back and then the front buffer of the current section.
  void ReloadData();
  // One page forward (RightToLeft) or backward (LeftToRight). Forward on the last reward spread does
  // nothing.
  void FlipPage(FlipMode mode, std::function<void()> onComplete);
  // Jumps to a section: to the spread of the group `groupId` (collection) or to the spread whose
  // position is `groupId` (other sections, when not 0). A section without spreads is not entered.
  void MoveToPage(PageType nextPageType, std::int32_t groupId);
  // The first reward spread with a claimable reward, else with the current one, else the last.
  std::int32_t GetRewardIndex() const;
  bool IsLastPage(PageType type) const;

  PageType pageType() const noexcept { return _pageType; }
  void SetPageType(PageType type) { _pageType = type; }
  std::int32_t index() const noexcept { return _index; }
  bool isForwarding() const noexcept { return _isForwarding; }
  bool isConfigurationValid() const noexcept { return _isConfigurationValid; }
  const std::vector<PagePtr>& Pages(PageType type) const { return _pagePool[Slot(type)]; }
  // The capacity of a section: the range of its first spread view (0 without one).
  std::int32_t Capacity(PageType type) const;

  // ---- Editor data ----------------------------------------------------------------------------
  float _animationDuration = 0.5f;
  std::vector<PoolAbleBook> _poolAblePages;
  Engine::ComponentRef<ScrapbookAnimationView> _scrapbookAnimation;
  Engine::ComponentRef<ScrapbookAnimationPageFlipper> _scrapbookAnimationPageFlipper;

 protected:
  void Awake() override;
  void OnDestroy() override;

  void HandleOnStartFlip(FlipMode mode);
  void HandleOnPageFlip(FlipMode mode);
  void HandleOnTweenBack();

 private:
  static void CompleteTurn(const std::weak_ptr<ScrapbookPoolAbleView>& weak, FlipMode mode, const std::function<void()>* onComplete);
  static std::size_t Slot(PageType type) { return static_cast<std::size_t>(type); }
  const std::vector<PoolAbleBookPage>* Views(PageType type) const;
  std::string CheckConfiguration() const;

  std::int32_t SetupIndexes(const std::vector<ScrapbookViewModelPtr>& models, std::int32_t startPage, PageType section,
                            std::int32_t startIndex, std::int32_t max);
  std::int32_t SetupCollection(const std::vector<ScrapbookViewModelPtr>& models, std::int32_t startPage);
  void SetupRewards(const std::vector<ScrapbookRewardViewModelPtr>& rewards, std::int32_t startPage);
  std::vector<std::int32_t> GetLastPageIndices() const;

  void SetBufferData(std::size_t bufferIndex, PageType section, std::int32_t spread);
  void ToggleView(bool on, PageType section);
  void ChangeViews(std::size_t bufferIndex, PageType current, PageType next);
  void UpdateBackBuffer();
  void SwapFrontBackBuffer();
  void SetCurrentPaper(std::int32_t paper);
  void AddRewardListeners();
  void RemoveRewardListeners();

  struct Subscription {
    std::weak_ptr<BaseScrapbookPoolAblePageView> page;
    Engine::Event<std::int64_t, ClaimContext>::Token claim = 0;
    Engine::Event<Players::PlayerFilterViewModelPtr>::Token filter = 0;
  };

  std::weak_ptr<ScrapbookPoolAbleView> _self;
  bool _isForwarding = false;
  bool _isConfigurationValid = false;
  std::array<std::vector<PagePtr>, kPageTypeCount> _pagePool;
  JumpAction _onForward;
  PageType _pageType = PageType::Front;
  std::int32_t _index = 0;
  std::vector<std::int32_t> _lastPageIndices = std::vector<std::int32_t>(kPageTypeCount, 0);
  std::vector<Subscription> _pageSubscriptions;
  Engine::Event<FlipMode>::Token _startFlipToken = 0, _flipToken = 0;
  Engine::Event<>::Token _tweenBackToken = 0;
  std::weak_ptr<ScrapbookAnimationView> _subscribedCurl;
};

}  // namespace VNT::Progression
