/*
 * Turns the groups and rewards into one list of spread models per section, and keeps a position
 * (section plus spread index) that says which model is in view. DidLoadData builds the lists, and
 * SetBufferData renders a listed spread into one of a section's buffers. A turn has two halves: at
 * its start HandleOnStartFlip fills the buffers for the neighbouring spread, and at its end
 * HandleOnPageFlip moves the position and draws it into the front buffer. MoveToPage prepares its
 * own buffers and sets _isForwarding so that the first half leaves them alone. Awake has to run
 * first, since it checks the configuration and connects the curl.
 */
#include "game/progression/collection-book/presentation/ScrapbookPoolAbleView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Progression {

namespace {
// The sections that are turned spread by spread and so need two buffers. The covers and the
// foreword may have a single view, because the turn code just switches such a section on.
constexpr PageType kRenderedSections[] = {PageType::Index, PageType::SpecialIndex, PageType::Collection, PageType::Rewards};

// Neither helper checks its range: callers rule out Back before Next and Front before Previous, or
// the result would index past the section arrays.
PageType Next(PageType type) { return static_cast<PageType>(static_cast<std::int32_t>(type) + 1); }
PageType Previous(PageType type) { return static_cast<PageType>(static_cast<std::int32_t>(type) - 1); }

// Skips an empty slot and a page the engine has already destroyed, so a spread view may lack one
// of its sides.
void SetPageActive(const PageViewPtr& page, bool on) {
  if (!page || page->isNullOrDestroyed()) return;
  if (auto* object = page->GetGameObject()) object->SetActive(on);
}
}  // namespace

// ---- Page view base ---------------------------------------------------------------------------

void BaseScrapbookPoolAblePageView::Configure(const PagePtr& page, std::int32_t startIndex, const JumpAction&) {
  // The start index doubles as the side marker: a spread numbered 5 prints 5 where startIndex is 0
  // and 6 on the page that starts at the left range. Without a model the text is not touched.
  auto* text = _pageNumberTextView.get();
  if (!text || !page) return;
  text->SetText(std::to_string(startIndex == 0 ? page->pageNumber : page->pageNumber + 1));
}

// ---- Configuration ----------------------------------------------------------------------------

const std::vector<PoolAbleBookPage>* ScrapbookPoolAbleView::Views(PageType type) const {
  // The lookup goes by position in _poolAblePages; the pageType stored in a book is not consulted,
  // so the editor order must match the enumeration.
  const std::size_t slot = Slot(type);
  return slot < _poolAblePages.size() ? &_poolAblePages[slot].view : nullptr;
}

// Measured on the front buffer alone, yet the same spreads are also rendered into the back buffer,
// so both views of a section need equal ranges.
std::int32_t ScrapbookPoolAbleView::Capacity(PageType type) const {
  const auto* views = Views(type);
  return views && !views->empty() ? views->front().range() : 0;
}

std::string ScrapbookPoolAbleView::CheckConfiguration() const {
  // This check comes first because the ones below index _poolAblePages by slot without testing its
  // size.
  if (_poolAblePages.size() != kPageTypeCount)
    return "The collection book needs one page book per section (" + std::to_string(kPageTypeCount) + "), it has " +
           std::to_string(_poolAblePages.size()) + ".";
  for (std::size_t slot = 0; slot < kPageTypeCount; ++slot)
    if (_poolAblePages[slot].view.empty())
      return "The collection book's section " + std::to_string(slot) + " has no spread view.";
  for (PageType type : kRenderedSections) {
    if (_poolAblePages[Slot(type)].view.size() < _minPagesNeededForPooling)
      return "The collection book's section " + std::to_string(Slot(type)) + " has no back buffer.";
    // SetupCollection also divides by this capacity, so zero must be stopped here.
    if (Capacity(type) < 1)
      return "The collection book's section " + std::to_string(Slot(type)) + " has a capacity below 1.";
  }
  return {};
}

void ScrapbookPoolAbleView::Awake() {
  UIView::Awake();
  for (auto& list : _pagePool) list.clear();
  // One null spread stands for each section without content, so its list has size 1 and the
  // position arithmetic works on it as on any other. The remaining sections stay empty until
  // DidLoadData, and MoveToPage refuses to enter them.
  _pagePool[Slot(PageType::Front)].push_back(nullptr);
  _pagePool[Slot(PageType::Foreword)].push_back(nullptr);
  _pagePool[Slot(PageType::Back)].push_back(nullptr);

  const std::string fault = CheckConfiguration();
  _isConfigurationValid = fault.empty();
  if (!_isConfigurationValid) Orvex::Core::Log::Error(Orvex::Core::LogChannel::General, fault, this);

  // The handlers hold the book weakly: it owns its pages, and _onForward is its own member, so a
  // strong capture would form a cycle. FlipPage reuses _self for its completions, which do nothing
  // while it is empty.
  _self = SharedAs<ScrapbookPoolAbleView>();
  std::weak_ptr<ScrapbookPoolAbleView> weak = _self;
  if (auto* curl = _scrapbookAnimation.get()) {
    // Remembers the very curl that was subscribed to, so OnDestroy removes the tokens from that
    // object even if the component reference no longer leads to it.
    _subscribedCurl = curl->SharedAs<ScrapbookAnimationView>();
    _startFlipToken = curl->onStartFlip.Add([weak](FlipMode mode) {
      if (auto self = weak.lock()) self->HandleOnStartFlip(mode);
    });
    _flipToken = curl->onFlip.Add([weak](FlipMode mode) {
      if (auto self = weak.lock()) self->HandleOnPageFlip(mode);
    });
    _tweenBackToken = curl->onTweenBack.Add([weak] {
      if (auto self = weak.lock()) self->HandleOnTweenBack();
    });
  }
  _onForward = [weak](PageType type, std::int32_t groupId) {
    if (auto self = weak.lock()) self->MoveToPage(type, groupId);
  };
}

void ScrapbookPoolAbleView::OnDestroy() {
  RemoveRewardListeners();
  if (auto curl = _subscribedCurl.lock(); curl && !curl->IsDestroyed()) {
    curl->onStartFlip.Remove(_startFlipToken);
    curl->onFlip.Remove(_flipToken);
    curl->onTweenBack.Remove(_tweenBackToken);
  }
  _subscribedCurl.reset();
  UIView::OnDestroy();
}

// ---- Layout -----------------------------------------------------------------------------------

void ScrapbookPoolAbleView::DidLoadData(const std::vector<ScrapbookViewModelPtr>& models,
                                        const std::vector<ScrapbookRewardViewModelPtr>& rewards, bool reload) {
  if (!_isConfigurationValid) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::General, "The collection book is not configured; nothing is laid out.", this);
    return;
  }
  // The lists are rebuilt in book order because each step hands its page number to the next. With
  // 40 groups and an index capacity of 20, the index spreads are numbered 1 and 3, the special
  // index gets 5 and the collection begins at 7.
  for (auto& list : _pagePool) list.clear();
  // Must precede AddRewardListeners below; otherwise a reload would subscribe every page a second
  // time and a single claim would be raised twice.
  RemoveRewardListeners();
  _pagePool[Slot(PageType::Front)].push_back(nullptr);
  _pagePool[Slot(PageType::Foreword)].push_back(nullptr);
  std::int32_t next = SetupIndexes(models, 1, PageType::Index, 0, kLastIndexGroup);
  next = SetupIndexes(models, next, PageType::SpecialIndex, kLastIndexGroup + 1, 0);
  next = SetupCollection(models, next);
  SetupRewards(rewards, next);
  _pagePool[Slot(PageType::Back)].push_back(nullptr);
  _lastPageIndices = GetLastPageIndices();
  AddRewardListeners();
  if (reload) ReloadData();
}

std::int32_t ScrapbookPoolAbleView::SetupIndexes(const std::vector<ScrapbookViewModelPtr>& models, std::int32_t startPage,
                                                 PageType section, std::int32_t startIndex, std::int32_t max) {
  auto& list = _pagePool[Slot(section)];
  const std::int32_t capacity = Capacity(section);
  // The first spread is made before any group is seen, so the section has one spread even when no
  // group falls into it. With 10 groups the special index is a single spread without entries.
  auto page = std::make_shared<Page>();
  page->pageNumber = startPage;
  list.push_back(page);
  std::int32_t i = 0;
  while (startIndex < static_cast<std::int32_t>(models.size())) {
    // A new spread is opened just when another group is waiting, so a list that exactly fills its
    // last spread gets no blank one after it.
    if (i >= capacity) {
      page = std::make_shared<Page>();
      startPage += _nextPage;
      page->pageNumber = startPage;
      list.push_back(page);
      i = 0;
    }
    page->models.push_back(models[static_cast<std::size_t>(startIndex)]);
    // Reaching the index's last group, the special index begins on the next spread; with fewer
    // groups it shares the index's last number.
    if (max != 0 && startIndex >= max) return startPage + _nextPage;
    ++i;
    ++startIndex;
  }
  return startPage;
}

// Gives every group its own run of spreads, so two groups do not share one. Returns the number one
// step past the last spread, which SetupRewards relies on.
std::int32_t ScrapbookPoolAbleView::SetupCollection(const std::vector<ScrapbookViewModelPtr>& models, std::int32_t startPage) {
  auto& list = _pagePool[Slot(PageType::Collection)];
  const std::int32_t capacity = Capacity(PageType::Collection);
  const std::size_t count = models.size();
  auto cards = [&](std::size_t group) {
    // A null group counts as having no cards and is passed over like an empty one.
    return models[group] ? static_cast<std::int32_t>(models[group]->playerViewModels.size()) : 0;
  };
  std::size_t group = 0;
  std::int32_t offset = 0;
  std::int32_t firstSpread = 0;
  for (;;) {
    startPage += _nextPage;
    // A loop rather than a single test, so several empty groups in a row are skipped without using
    // up a page number.
    while (group < count && offset >= cards(group)) {
      // The offset has grown in whole capacities, so the division gives the number of spreads the
      // group took. With capacity 8 and 20 cards, spreads start at 0, 8 and 16, the offset ends at
      // 24, and the next group begins 3 spreads later. An empty group adds 0.
      firstSpread += offset / capacity;
      ++group;
      offset = 0;
    }
    if (group == count) return startPage;
    auto page = std::make_shared<Page>();
    page->startIndex = offset;
    page->models.push_back(models[group]);
    // The same value for all spreads of a group, which lets MoveToPage land on the group's first
    // spread from whichever one it matches.
    page->pageIndex = firstSpread;
    page->pageNumber = startPage;
    list.push_back(std::move(page));
    offset += capacity;
  }
}

void ScrapbookPoolAbleView::SetupRewards(const std::vector<ScrapbookRewardViewModelPtr>& rewards, std::int32_t startPage) {
  auto& list = _pagePool[Slot(PageType::Rewards)];
  const std::int32_t capacity = Capacity(PageType::Rewards);
  // Made up front so that the section can be entered even without rewards. If the last collection
  // spread is 21, startPage arrives as 23 and this spread prints 21.
  auto page = std::make_shared<Page>();
  // Repeats the number of the spread before it, as the printed book does.
  page->pageNumber = startPage - _nextPage;
  page->pageIndex = 0;
  list.push_back(page);
  std::int32_t i = 0;
  for (const auto& reward : rewards) {
    if (i >= capacity) {
      const std::int32_t previous = page->pageIndex;
      page = std::make_shared<Page>();
      // Here pageIndex equals the list position, so a result of GetRewardIndex can be passed to
      // MoveToPage as its second argument.
      page->pageIndex = previous + 1;
      startPage += _nextPage;
      page->pageNumber = startPage;
      list.push_back(page);
      i = 0;
    }
    page->rewardViewModels.push_back(reward);
    ++i;
  }
}

std::vector<std::int32_t> ScrapbookPoolAbleView::GetLastPageIndices() const {
  std::vector<std::int32_t> last(kPageTypeCount, 0);
  for (std::size_t slot = 0; slot < kPageTypeCount; ++slot) {
    const auto& list = _pagePool[slot];
    if (list.empty()) continue;
    // The covers and the foreword hold a null spread, so they keep 0 and the null is not
    // dereferenced.
    bool allContent = true;
    for (const auto& page : list) allContent = allContent && page != nullptr;
    if (allContent) last[slot] = list.back()->pageIndex;
  }
  return last;
}

std::int32_t ScrapbookPoolAbleView::GetRewardIndex() const {
  const auto& list = _pagePool[Slot(PageType::Rewards)];
  // Two separate passes, so a claimable reward on spread 4 wins over a current one on spread 1.
  for (const auto& page : list)
    if (page)
      for (const auto& reward : page->rewardViewModels)
        if (reward && reward->isClaimAble) return page->pageIndex;
  for (const auto& page : list)
    if (page)
      for (const auto& reward : page->rewardViewModels)
        if (reward && reward->isCurrent) return page->pageIndex;
  return list.empty() ? 0 : static_cast<std::int32_t>(list.size()) - 1;
}

bool ScrapbookPoolAbleView::IsLastPage(PageType type) const {
  return _pageType == type && _index == _lastPageIndices[Slot(type)];
}

// ---- Rendering --------------------------------------------------------------------------------

void ScrapbookPoolAbleView::SetBufferData(std::size_t bufferIndex, PageType section, std::int32_t spread) {
  const auto* views = Views(section);
  if (!views || bufferIndex >= views->size()) return;
  const auto& list = _pagePool[Slot(section)];
  // An index outside the list leaves the buffer as it was. Callers depend on this when the
  // neighbouring section is empty and they compute -1 as its last spread.
  if (spread < 0 || spread >= static_cast<std::int32_t>(list.size())) return;
  const PoolAbleBookPage& view = (*views)[bufferIndex];
  const PagePtr& page = list[static_cast<std::size_t>(spread)];
  // Both sides get the same model and differ in their start: with a left range of 4, a collection
  // spread starting at card 8 shows cards 8 to 11 on the left and 12 onward on the right. For a
  // cover the model is null.
  if (view.leftPage && !view.leftPage->isNullOrDestroyed()) view.leftPage->Configure(page, 0, _onForward);
  if (view.rightPage && !view.rightPage->isNullOrDestroyed()) view.rightPage->Configure(page, view.leftPageRange, _onForward);
}

void ScrapbookPoolAbleView::ReloadData() {
  SetBufferData(_backBufferIndex, _pageType, _index);
  SetBufferData(_frontBufferIndex, _pageType, _index);
}

void ScrapbookPoolAbleView::ToggleView(bool on, PageType section) {
  const auto* views = Views(section);
  if (!views) return;
  for (const auto& view : *views) {
    SetPageActive(view.leftPage, on);
    SetPageActive(view.rightPage, on);
  }
}

// Exchanges sections in one buffer only. The other buffer keeps the old section visible while the
// paper is still turning.
void ScrapbookPoolAbleView::ChangeViews(std::size_t bufferIndex, PageType current, PageType next) {
  if (const auto* views = Views(current); views && bufferIndex < views->size()) {
    SetPageActive((*views)[bufferIndex].leftPage, false);
    SetPageActive((*views)[bufferIndex].rightPage, false);
  }
  if (const auto* views = Views(next); views && bufferIndex < views->size()) {
    SetPageActive((*views)[bufferIndex].leftPage, true);
    SetPageActive((*views)[bufferIndex].rightPage, true);
  }
}

void ScrapbookPoolAbleView::SetCurrentPaper(std::int32_t paper) {
  if (auto* curl = _scrapbookAnimation.get()) curl->SetCurrentPaper(paper);
}

// ---- Turns ------------------------------------------------------------------------------------

void ScrapbookPoolAbleView::FlipPage(FlipMode mode, std::function<void()> onComplete) {
  // Stops before any event is raised, so listeners are not told of a turn that will not happen.
  // The back cover is therefore not reached through this method.
  if (mode == FlipMode::RightToLeft && _pageType == PageType::Rewards &&
      _index + 1 >= static_cast<std::int32_t>(_pagePool[Slot(PageType::Rewards)].size()))
    return;
  onPageWillChange.Raise(false, false);
  auto* flipper = _scrapbookAnimationPageFlipper.get();
  if (!flipper) return;
  // The usual turn (no completion of the caller's) hands the flipper a completion of one weak
  // reference, which std::function keeps without allocating; the mode is in the lambda's type.
  if (!onComplete) {
    if (mode == FlipMode::RightToLeft)
      flipper->FlipPage(_animationDuration, mode, [weak = _self] { CompleteTurn(weak, FlipMode::RightToLeft, nullptr); });
    else
      flipper->FlipPage(_animationDuration, mode, [weak = _self] { CompleteTurn(weak, FlipMode::LeftToRight, nullptr); });
    return;
  }
  flipper->FlipPage(_animationDuration, mode, [weak = _self, mode, onComplete = std::move(onComplete)] {
    CompleteTurn(weak, mode, &onComplete);
  });
}

void ScrapbookPoolAbleView::CompleteTurn(const std::weak_ptr<ScrapbookPoolAbleView>& weak, FlipMode mode,
                                         const std::function<void()>* onComplete) {
  // The lock keeps the book alive while the handlers run. The destroyed test is separate because
  // an object the engine has destroyed may still be referenced.
  auto self = weak.lock();
  if (!self || self->IsDestroyed()) return;
  // HandleOnPageFlip raises onPageChanged itself, so the raise below is the second one of the
  // turn. The caller's completion comes last and sees the new position.
  self->HandleOnPageFlip(mode);
  self->onPageChanged.Raise();
  if (onComplete && *onComplete) (*onComplete)();
}

void ScrapbookPoolAbleView::HandleOnStartFlip(FlipMode mode) {
  // During a jump the buffers already hold the target, and filling them with a neighbouring spread
  // would overwrite it.
  if (_pageType == PageType::Front || _isForwarding) return;
  onPageWillChange.Raise(false, true);
  if (mode == FlipMode::RightToLeft) UpdateBackBuffer();
  else SwapFrontBackBuffer();
}

void ScrapbookPoolAbleView::UpdateBackBuffer() {
  PageType nextType = _pageType;
  std::int32_t nextIndex = _index + 1;
  // Past the section's end the spread to reveal is the first of the next section. The position
  // itself stays put, since the turn may still be abandoned.
  if (nextIndex >= static_cast<std::int32_t>(_pagePool[Slot(_pageType)].size())) {
    if (_pageType == PageType::Back) return;  // nothing lies behind the back cover
    nextType = Next(_pageType);
    nextIndex = 0;
  }
  SetCurrentPaper(_frontBufferPageIndex);
  const auto* views = Views(nextType);
  // Without a back buffer there is nothing to prepare for the next section, so its pages are
  // simply switched on.
  if (!views || views->size() < _minPagesNeededForPooling) {
    ToggleView(true, nextType);
    return;
  }
  if (nextType != _pageType) ChangeViews(_backBufferIndex, _pageType, nextType);
  SetBufferData(_backBufferIndex, nextType, nextIndex);
}

void ScrapbookPoolAbleView::SwapFrontBackBuffer() {
  // Going back, the spread in view moves to the back buffer and the one before it takes the front.
  // _index still names the spread in view here, because it changes when the turn completes.
  SetBufferData(_backBufferIndex, _pageType, _index);
  PageType previousType = _pageType;
  std::int32_t previousIndex = _index - 1;
  if (_index <= 0) {
    if (_pageType == PageType::Front) return;  // nothing lies before the cover
    previousType = Previous(_pageType);
    // Going back over a section border lands on the last spread of the previous section: with 3
    // spreads there, index 2.
    previousIndex = static_cast<std::int32_t>(_pagePool[Slot(previousType)].size()) - 1;
    ChangeViews(_frontBufferIndex, _pageType, previousType);
  }
  SetBufferData(_frontBufferIndex, previousType, previousIndex);
  SetCurrentPaper(_backBufferPageIndex);
}

void ScrapbookPoolAbleView::HandleOnPageFlip(FlipMode mode) {
  if (mode == FlipMode::LeftToRight) {
    _index -= 1;
  } else {
    _index += 1;
    SetCurrentPaper(_frontBufferPageIndex);
  }
  // Moves the position over a section border, for example from index 0 to -1 and on to the last
  // spread of the section before. On the front cover it is held at 0.
  if (_index < 0) {
    if (_pageType == PageType::Front) {
      _index = 0;
    } else {
      ToggleView(false, _pageType);
      _pageType = Previous(_pageType);
      _index = static_cast<std::int32_t>(_pagePool[Slot(_pageType)].size()) - 1;
      if (_index < 0) _index = 0;
      ToggleView(true, _pageType);
    }
  }
  // The forward counterpart: in a section of 3 spreads, index 2 becomes 3 and turns into index 0
  // of the next section. On the back cover it stays on the last spread.
  if (_index >= static_cast<std::int32_t>(_pagePool[Slot(_pageType)].size())) {
    if (_pageType == PageType::Back) {
      _index = static_cast<std::int32_t>(_pagePool[Slot(_pageType)].size()) - 1;
    } else {
      _index = 0;
      ToggleView(false, _pageType);
      _pageType = Next(_pageType);
      ToggleView(true, _pageType);
    }
  }
  const auto* views = Views(_pageType);
  // After a forward turn the front buffer still holds the spread just left, so it is drawn again
  // at the new position.
  if (!views || views->size() < _minPagesNeededForPooling) ToggleView(true, _pageType);
  else SetBufferData(_frontBufferIndex, _pageType, _index);
  onPageChanged.Raise();
}

// An abandoned turn has not changed _index, so rendering the current spread again replaces the
// neighbour that the start of the turn put into a buffer.
void ScrapbookPoolAbleView::HandleOnTweenBack() { ReloadData(); }

void ScrapbookPoolAbleView::MoveToPage(PageType nextPageType, std::int32_t groupId) {
  // A jump within the current section does nothing, even when the group differs.
  if (nextPageType == _pageType) return;
  const auto& target = _pagePool[Slot(nextPageType)];
  if (target.empty()) return;
  std::int32_t targetIndex = 0;
  bool matched = false;
  // A null first spread marks a cover or the foreword, which has no groups to search.
  if (target.front()) {
    for (const auto& page : target) {
      if (!page || page->models.empty() || !page->models.front() || !page->models.front()->definition) continue;
      if (page->models.front()->definition->id == groupId) {
        targetIndex = page->pageIndex;
        matched = true;
        break;
      }
    }
  }
  // Reward spreads carry no groups, so they are found by position: 3 opens the fourth spread. A
  // collection group that is not found falls back to the first spread.
  if (!matched && nextPageType != PageType::Collection && groupId != 0) {
    for (const auto& page : target) {
      if (page && page->pageIndex == groupId) {
        targetIndex = page->pageIndex;
        break;
      }
    }
  }

  const PageType current = _pageType;
  const bool forward = nextPageType > current;
  std::size_t working = _backBufferIndex;
  if (forward) {
    // From here until the flipper completes, _index counts in the target section while _pageType
    // still names the old one.
    _index = targetIndex;
    SetCurrentPaper(_frontBufferPageIndex);
    _isForwarding = true;
  } else {
    SetCurrentPaper(_backBufferPageIndex);
    // Has to run before _index is replaced: it puts the current spread into the back buffer, which
    // stays visible while the front buffer takes the target.
    ReloadData();
    _isForwarding = true;
    _index = targetIndex;
    // The section right before this one would show through the turning page.
    if (nextPageType != Previous(current)) ToggleView(false, Previous(current));
    working = _frontBufferIndex;
  }
  // Going forward, the target goes into the back buffer and is revealed; going backward, it goes
  // into the front one.
  ChangeViews(working, current, nextPageType);
  SetBufferData(working, nextPageType, _index);
  onPageWillChange.Raise(false, false);

  auto* flipper = _scrapbookAnimationPageFlipper.get();
  if (!flipper) return;
  std::weak_ptr<ScrapbookPoolAbleView> weak = SharedAs<ScrapbookPoolAbleView>();
  flipper->FlipPage(_animationDuration, forward ? FlipMode::RightToLeft : FlipMode::LeftToRight, [weak, current, nextPageType] {
    auto self = weak.lock();
    if (!self || self->IsDestroyed()) return;
    // Switches on both buffers of the target, as the jump had changed just one of them, and then
    // hides the section that was left.
    self->ToggleView(true, nextPageType);
    self->ToggleView(false, current);
    self->_pageType = nextPageType;
    // Needs the new _pageType set above, so that both buffers show the target spread.
    self->ReloadData();
    // Cleared before the event, so a listener that checks isForwarding sees the jump as finished.
    self->_isForwarding = false;
    self->onPageChanged.Raise();
  });
}

// ---- Page handlers ----------------------------------------------------------------------------

void ScrapbookPoolAbleView::AddRewardListeners() {
  std::weak_ptr<ScrapbookPoolAbleView> weak = SharedAs<ScrapbookPoolAbleView>();
  auto subscribe = [&](const PageViewPtr& page) {
    if (!page) return;
    Subscription subscription;
    // The page is held weakly, so a subscription does not prolong its life; RemoveRewardListeners
    // skips pages that are gone.
    subscription.page = page;
    subscription.claim = page->onClaimButtonClicked.Add([weak](std::int64_t id, ClaimContext context) {
      if (auto self = weak.lock()) self->onClaimButtonPressed.Raise(id, std::move(context));
    });
    subscription.filter = page->onPlayerFilterButtonPressed.Add([weak](Players::PlayerFilterViewModelPtr filter) {
      if (auto self = weak.lock()) self->onPlayerFilterButtonPressed.Raise(std::move(filter));
    });
    _pageSubscriptions.push_back(std::move(subscription));
  };
  for (const auto& book : _poolAblePages)
    for (const auto& view : book.view) {
      subscribe(view.leftPage);
      subscribe(view.rightPage);
    }
}

void ScrapbookPoolAbleView::RemoveRewardListeners() {
  for (auto& subscription : _pageSubscriptions) {
    if (auto page = subscription.page.lock()) {
      page->onClaimButtonClicked.Remove(subscription.claim);
      page->onPlayerFilterButtonPressed.Remove(subscription.filter);
    }
  }
  _pageSubscriptions.clear();
}

}  // namespace VNT::Progression
