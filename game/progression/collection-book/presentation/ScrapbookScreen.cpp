/*
 * Runs the book screen from first load to teardown. The controller asks its presenter for data,
 * which comes back through ScrapbookView::DidLoadData; the first data makes the view instantiate
 * the book object, and later data reconfigures it in place. Claims, filter presses and closing
 * travel the other way, from the book through the view's events to the controller and its
 * presenter. Inside the book, ScrapbookRemoteView turns button presses into page moves and sets
 * the buttons and swipe zones from the current page. Since loads and animations finish later,
 * callbacks hold weak references and check for destruction before acting.
 */
#include "game/progression/collection-book/presentation/ScrapbookScreen.h"

#include <exception>
#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/async/WeakGuard.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "framework/core/foundation/Log.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Progression {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;
using ButtonColor = UI::BaseButton::ButtonColor;

namespace {
constexpr float kOpenDelay = 0.2f;
constexpr float kIndicatorDelay = 0.2f;

void SetZoneActive(const Engine::ComponentRef<Orvex::UI::UIView>& zone, bool on) {
  if (auto* view = zone.get())
    if (auto* object = view->GetGameObject()) object->SetActive(on);
}

void SetButtonInteractable(ScrapbookNavigationButtonView* view, bool on) {
  if (!view) return;
  if (auto* button = view->button.get()) button->SetInteractable(on);
}

// A shared pointer can still be locked after the engine has destroyed the object, so both
// conditions are tested and a destroyed object comes back as null.
template <class T>
std::shared_ptr<T> Live(const Engine::WeakGuard<T>& guard) {
  auto self = guard.Lock();
  return self && !self->isNullOrDestroyed() ? self : nullptr;
}
}  // namespace

// ---- Navigation button ------------------------------------------------------------------------

void ScrapbookNavigationButtonView::SetButtonEnabled(bool enabled) {
  // Sets the clickable state and the canvas group together and without a fade, since Show and Hide
  // run their own sequences around it.
  auto* target = button.get();
  if (!target) return;
  target->SetInteractable(enabled);
  if (auto* group = target->rootCanvasGroup()) {
    if (enabled) CanvasGroups::EnableCanvasGroup(*group, false);
    else CanvasGroups::DisableCanvasGroup(*group, false);
  }
}

void ScrapbookNavigationButtonView::Drop(Engine::Sequence& sequence) {
  // A running sequence is brought to its end before it is killed, so the button is not left
  // halfway through an animation.
  if (sequence.IsActive()) sequence.Complete();
  sequence.Kill();
  sequence = Engine::Sequence();
}

// Without a configured animation a plain sequence is returned, so Show and Hide can attach
// callbacks and play it in the same way.
Engine::Sequence ScrapbookNavigationButtonView::Build(const std::shared_ptr<Engine::IAnimationSequenceController>& animation) const {
  return animation ? animation->GenerateSequence() : Engine::Tweening::Sequence();
}

void ScrapbookNavigationButtonView::Show(bool animated) {
  _isShowing = true;
  Drop(_appearSequence);
  _appearSequence = Build(_appearAnimation);
  // The sequence is a member of this view, so a strong capture in its callback would make the view
  // keep itself alive.
  std::weak_ptr<ScrapbookNavigationButtonView> weak = SharedAs<ScrapbookNavigationButtonView>();
  // Enabled when the animation starts, whereas Hide disables when it completes; the button is
  // therefore usable for as long as it can be seen moving.
  _appearSequence.OnStart([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->SetButtonEnabled(true);
  });
  _appearSequence.Play();
  // Enabled directly as well, so an immediate show does not depend on the start callback having
  // run.
  if (!animated) {
    SetButtonEnabled(true);
    _appearSequence.Complete();
  }
}

void ScrapbookNavigationButtonView::Hide(bool animated) {
  _isShowing = false;
  Drop(_disappearSequence);
  _disappearSequence = Build(_disappearAnimation);
  std::weak_ptr<ScrapbookNavigationButtonView> weak = SharedAs<ScrapbookNavigationButtonView>();
  _disappearSequence.OnComplete([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->SetButtonEnabled(false);
  });
  _disappearSequence.Play();
  // The disabling sits in the completion callback, so an immediate hide forces completion instead
  // of waiting for the animation.
  if (!animated) _disappearSequence.Complete();
}

void ScrapbookNavigationButtonView::Toggle(bool toggle, bool animated) {
  // Already in the wanted state, so no animation is replayed and only the clickable flag is set.
  // This is what restores a visible button that SetInteraction(false, ...) switched off:
  // Toggle(true) finds _isShowing true and makes it clickable again.
  if (toggle == _isShowing) {
    if (auto* target = button.get()) target->SetInteractable(toggle);
    return;
  }
  // Both sequences are settled before the new one starts, so the end state of an unfinished hide
  // cannot land after the show that replaces it.
  Drop(_appearSequence);
  Drop(_disappearSequence);
  if (toggle) Show(animated);
  else Hide(animated);
}

// Leaves _isShowing and the sequences alone, so a later Toggle still decides by the last Show or
// Hide.
void ScrapbookNavigationButtonView::ToggleButton(bool toggle, bool animated) {
  auto* target = button.get();
  if (!target) return;
  target->SetInteractable(toggle);
  if (auto* group = target->rootCanvasGroup()) {
    if (toggle) CanvasGroups::EnableCanvasGroup(*group, animated);
    else CanvasGroups::DisableCanvasGroup(*group, animated);
  }
}

// ---- Book template root -----------------------------------------------------------------------

std::vector<ScrapbookNavigationButtonView*> ScrapbookRemoteView::Buttons() const {
  // The close button is not in this list: it is shown and wired separately, and SetInteraction
  // does not lock it. Entries can be null, so callers check each one.
  return {forewordNavigationButtonView.get(), indexNavigationButtonView.get(), indexSpecialNavigationButtonView.get(),
          rewardNavigationButtonView.get(),   nextNavigationButtonView.get(),  previousNavigationButtonView.get()};
}

void ScrapbookRemoteView::OnButton(ScrapbookNavigationButtonView* pressed) {
  auto* book = scrapbookPoolAbleView.get();
  // The null test on pressed matters because an unassigned button field is null too and would
  // match it in the comparisons below.
  if (!book || !pressed) return;
  if (pressed == forewordNavigationButtonView.get()) book->MoveToPage(PageType::Foreword, 0);
  else if (pressed == indexNavigationButtonView.get()) book->MoveToPage(PageType::Index, 0);
  else if (pressed == indexSpecialNavigationButtonView.get()) book->MoveToPage(PageType::SpecialIndex, 0);
  else if (pressed == rewardNavigationButtonView.get()) book->MoveToPage(PageType::Rewards, book->GetRewardIndex());
  else if (pressed == nextNavigationButtonView.get()) book->FlipPage(FlipMode::RightToLeft, {});
  else if (pressed == previousNavigationButtonView.get()) book->FlipPage(FlipMode::LeftToRight, {});
}

void ScrapbookRemoteView::Awake() {
  UIView::Awake();
  std::weak_ptr<ScrapbookRemoteView> weak = SharedAs<ScrapbookRemoteView>();
  for (ScrapbookNavigationButtonView* view : Buttons()) {
    if (!view || !view->button.get()) continue;
    // The handler is stored on the button itself, so it holds both the book root and the button
    // weakly to avoid an ownership cycle.
    std::weak_ptr<ScrapbookNavigationButtonView> pressed = view->SharedAs<ScrapbookNavigationButtonView>();
    view->button->onClick.Add([weak, pressed] {
      auto self = weak.lock();
      auto button = pressed.lock();
      if (self && button && !self->IsDestroyed()) self->OnButton(button.get());
    });
  }
  // The two events frame a page change: SetInteraction sets what may be used as it begins, and
  // SetViewState works out the buttons again for the page reached.
  if (auto* book = scrapbookPoolAbleView.get()) {
    book->onPageChanged.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->SetViewState();
    });
    book->onPageWillChange.Add([weak](bool active, bool swipe) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->SetInteraction(active, swipe);
    });
  }
  // Hiding without animation also sets _isShowing to false, so the first Toggle(true) from
  // SetViewState plays the appear animation.
  for (ScrapbookNavigationButtonView* view : Buttons())
    if (view) view->Hide(false);
  if (auto* close = closeNavigationButtonView.get()) close->Hide(false);
  if (auto* group = _canvasGroup.get()) group->SetAlpha(0);
}

void ScrapbookRemoteView::Start() {
  UIView::Start();
  // Shown without waiting for Configure, so closing does not depend on data having arrived.
  if (auto* close = closeNavigationButtonView.get()) close->Show(true);
}

// Used for the first data and for reloads. The book content and button colours are refreshed each
// time; the foreword flag and the appear animation belong to the first call only.
void ScrapbookRemoteView::Configure(const std::vector<ScrapbookViewModelPtr>& models,
                                    const std::vector<ScrapbookRewardViewModelPtr>& rewards, bool reload, bool hasSeenForeword) {
  if (auto* book = scrapbookPoolAbleView.get()) book->DidLoadData(models, rewards, reload);
  bool groupClaimable = false;
  for (const auto& model : models) groupClaimable = groupClaimable || (model && model->reward && model->reward->isClaimAble);
  bool rewardClaimable = false;
  for (const auto& reward : rewards) rewardClaimable = rewardClaimable || (reward && reward->isClaimAble);
  // One claimable group is enough to turn both index buttons orange; the rewards button is
  // coloured separately from the points track.
  const ButtonColor groupColor = groupClaimable ? ButtonColor::Orange : ButtonColor::LightBlue;
  for (auto* view : {indexNavigationButtonView.get(), indexSpecialNavigationButtonView.get()})
    if (view && view->button.get()) view->button->SetStyle(groupColor);
  if (auto* view = rewardNavigationButtonView.get(); view && view->button.get())
    view->button->SetStyle(rewardClaimable ? ButtonColor::Orange : ButtonColor::LightBlue);
  // Stopping here keeps _hasSeenForeword as it was on the first load. The presenter stores the
  // preference during that load, so a reload would already report true.
  if (reload) return;
  _hasSeenForeword = hasSeenForeword;
  if (_appearAnimation) _appearAnimation->Play();
}

namespace {
Engine::Routine OpenAfterDelay(std::weak_ptr<ScrapbookRemoteView> weak) {
  co_await Engine::Delay(kOpenDelay);
  // The book may have been destroyed during the delay, so it is locked and checked only now.
  auto self = weak.lock();
  if (!self || self->IsDestroyed()) co_return;
  auto* book = self->scrapbookPoolAbleView.get();
  if (!book) co_return;
  // The first flip opens the book, and its callback flips once more if the foreword was seen
  // before. A first-time user therefore stops one flip earlier than a returning one.
  book->FlipPage(FlipMode::RightToLeft, [weak] {
    auto view = weak.lock();
    if (!view || view->IsDestroyed() || !view->_hasSeenForeword) return;
    if (auto* pages = view->scrapbookPoolAbleView.get()) pages->FlipPage(FlipMode::RightToLeft, {});
  });
}
}  // namespace

void ScrapbookRemoteView::OpenBook() { StartCoroutine(OpenAfterDelay(SharedAs<ScrapbookRemoteView>())); }

// The page buttons follow active while the swipe zones follow swipe, so one kind of input can be
// blocked without the other.
void ScrapbookRemoteView::SetInteraction(bool active, bool swipe) {
  for (ScrapbookNavigationButtonView* view : Buttons()) SetButtonInteractable(view, active);
  SetZoneActive(_leftSwipeZone, swipe);
  SetZoneActive(_rightSwipeZone, swipe);
}

// Derives all navigation from the current page, so it can be called again at any time. On the
// foreword page, for instance, open is true and pastForeword is false: the index and rewards
// buttons show, while the foreword and previous buttons hide.
void ScrapbookRemoteView::SetViewState() {
  auto* book = scrapbookPoolAbleView.get();
  if (!book) return;
  const PageType s = book->pageType();
  const bool open = s != PageType::Front;
  // This comparison and the range below rely on the declared order of PageType; reordering the
  // enumerators changes which buttons appear.
  const bool pastForeword = s > PageType::Foreword;
  const bool next = s >= PageType::Foreword && s <= PageType::Rewards && !book->IsLastPage(PageType::Rewards);
  if (auto* background = _scrapbookStackedBackground.get()) {
    if (open) CanvasGroups::EnableCanvasGroup(*background, true);
    else CanvasGroups::DisableCanvasGroup(*background, true);
  }
  if (auto* view = closeNavigationButtonView.get()) view->Toggle(true, true);
  if (auto* view = forewordNavigationButtonView.get()) view->Toggle(pastForeword, true);
  for (auto* view : {indexNavigationButtonView.get(), indexSpecialNavigationButtonView.get(), rewardNavigationButtonView.get()})
    if (view) view->Toggle(open, true);
  if (auto* view = nextNavigationButtonView.get()) view->Toggle(next, true);
  if (auto* view = previousNavigationButtonView.get()) view->Toggle(pastForeword, true);
  // The zones use the same conditions as the previous and next buttons, so swiping is offered only
  // where the matching button is.
  SetZoneActive(_leftSwipeZone, pastForeword);
  SetZoneActive(_rightSwipeZone, next);
}

// ---- Screen view ------------------------------------------------------------------------------

void ScrapbookView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* indicator = _activityIndicator.get()) indicator->SetEnabledWithDelay(kIndicatorDelay, true);
}

void ScrapbookView::DidLoadData(std::vector<ScrapbookViewModelPtr> models, std::vector<ScrapbookRewardViewModelPtr> rewards,
                                bool reload, bool hasSeenForeword) {
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled(true);
  // With the book present, a reload is applied in place and the user keeps the open book.
  if (reload && _scrapbookRemoteView) {
    _scrapbookRemoteView->Configure(models, rewards, true, hasSeenForeword);
    return;
  }
  // There is a single slot, so of two reloads arriving during loading only the second is kept.
  if (reload && _isOpening) {
    // The book is still loading: it takes the newest data once it exists.
    _pendingReload = std::make_unique<PendingReload>(PendingReload{std::move(models), std::move(rewards), hasSeenForeword});
    return;
  }
  // Also reached by a reload when no book exists and none is loading, for example after a failed
  // open; it then opens the book as a first load would.
  OpenView(std::move(models), std::move(rewards), reload, hasSeenForeword).Forget();
}

Engine::Task<void> ScrapbookView::OpenView(std::vector<ScrapbookViewModelPtr> models, std::vector<ScrapbookRewardViewModelPtr> rewards,
                                           bool reload, bool hasSeenForeword) {
  (void)reload;  // the first configuration is never a reload
  // The view can be destroyed during the await below, so after it the code goes through the guard
  // and never through this.
  Engine::WeakGuard guard(this);
  _isOpening = true;
  auto handle = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(_scrapbookRemoteViewAssetReference.RuntimeKey());
  // Stored before the await so that OnDestroy can release a load that is still pending.
  _handle = handle;
  std::shared_ptr<Engine::GameObject> object;
  std::string failure;
  // Exceptions are reduced to text, so a failed load and an object without the expected component
  // end in the same error branch.
  try {
    object = co_await handle.Task();
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown error";
  }
  auto self = Live(guard);
  if (!self) co_return;  // destroyed meanwhile: its handle went with it
  // Cleared on success and failure alike; otherwise later reloads would keep being parked in
  // _pendingReload.
  self->_isOpening = false;
  std::shared_ptr<ScrapbookRemoteView> remote;
  if (object) {
    if (auto* container = self->_container.get()) object->SetParent(container->GetGameObject());
    remote = object->GetComponent<ScrapbookRemoteView>();
  }
  if (!remote) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::General,
                            "The collection book could not be loaded" + (failure.empty() ? std::string(".") : ": " + failure), self.get());
    // The parked data has no book to go to. A later reload can try to open the book again, because
    // _isOpening is already false.
    self->_pendingReload.reset();
    if (auto* indicator = self->_activityIndicator.get()) indicator->SetDisabled(true);
    if (self->_handle.IsValid()) self->_handle.Release();
    co_return;
  }
  self->_instance = object;
  self->_scrapbookRemoteView = remote;
  // Wired before the first Configure, so the book's events are forwarded from its first data on.
  self->Wire();
  remote->Configure(models, rewards, false, hasSeenForeword);
  // Applied second and as a reload, so the appear animation plays once and the foreword flag from
  // the first load stands. Moving the pointer out leaves the slot empty.
  if (auto pending = std::move(self->_pendingReload)) remote->Configure(pending->models, pending->rewards, true, pending->hasSeenForeword);
}

// Forwards the book's events as the view's own and keeps the tokens for Unwire. OpenView sets
// _scrapbookRemoteView before calling this, which the close button lookup relies on.
void ScrapbookView::Wire() {
  auto* book = _scrapbookRemoteView ? _scrapbookRemoteView->scrapbookPoolAbleView.get() : nullptr;
  std::weak_ptr<ScrapbookView> weak = SharedAs<ScrapbookView>();
  if (book) {
    _claimToken = book->onClaimButtonPressed.Add([weak](std::int64_t id, ClaimContext context) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onClaim.Raise(id, std::move(context));
    });
    _filterToken = book->onPlayerFilterButtonPressed.Add([weak](Players::PlayerFilterViewModelPtr filter) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onOpenPage.Raise(std::move(filter));
    });
  }
  if (auto* close = _scrapbookRemoteView->closeNavigationButtonView.get(); close && close->button.get()) {
    _closeToken = close->button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onClose.Raise();
    });
  }
  _wired = true;
}

void ScrapbookView::Unwire() {
  // The flag makes a repeated call do nothing, so each set of tokens is removed once.
  if (!_wired || !_scrapbookRemoteView) return;
  _wired = false;
  if (auto* book = _scrapbookRemoteView->scrapbookPoolAbleView.get()) {
    book->onClaimButtonPressed.Remove(_claimToken);
    book->onPlayerFilterButtonPressed.Remove(_filterToken);
  }
  if (auto* close = _scrapbookRemoteView->closeNavigationButtonView.get(); close && close->button.get())
    close->button->onClick.Remove(_closeToken);
}

void ScrapbookView::OnDestroy() {
  // Must come before the reset below, because Unwire reaches the events through
  // _scrapbookRemoteView.
  Unwire();
  _scrapbookRemoteView.reset();
  _instance.reset();
  // Taken out first: releasing a pending load resumes its waiting coroutine at once.
  auto handle = std::move(_handle);
  // Emptied before the release, so a coroutine resumed by it finds no valid handle here to release
  // a second time.
  _handle = {};
  if (handle.IsValid()) handle.Release();
  BaseViewControllerView::OnDestroy();
}

// ---- Screen -----------------------------------------------------------------------------------

void ScrapbookViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Passing false marks this as the first load; the result arrives through the view, so the task
  // is not awaited.
  if (auto presenter = this->presenter()) presenter->LoadDataAsync(false).Forget();
}

void ScrapbookViewController::AddListeners() {
  Base::AddListeners();
  // The _listening flag prevents a second registration, which would raise each claim twice and
  // overwrite the tokens needed for removal.
  if (!view || _listening) return;
  std::weak_ptr<ScrapbookViewController> weak = SharedAs<ScrapbookViewController>();
  _closeToken = view->onClose.Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->OnClose();
  });
  _claimToken = view->onClaim.Add([weak](std::int64_t id, ClaimContext context) {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->ClaimAsync(id, std::move(context)).Forget();
  });
  _openToken = view->onOpenPage.Add([weak](Players::PlayerFilterViewModelPtr filter) {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->OpenPlayerFilterPage(std::move(filter));
  });
  _listening = true;
}

void ScrapbookViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (!view || !_listening) return;
  view->onClose.Remove(_closeToken);
  view->onClaim.Remove(_claimToken);
  view->onOpenPage.Remove(_openToken);
  // Reset so that a later AddListeners can register again.
  _listening = false;
}

Engine::Task<void> ScrapbookViewController::ClaimAsync(std::int64_t id, ClaimContext context) {
  auto presenter = this->presenter();
  // Without a presenter the claim is dropped without a message.
  if (!presenter) co_return;
  co_await presenter->ClaimAsync(id, std::move(context));
}

void ScrapbookViewController::OnClose() {
  if (auto presenter = this->presenter()) presenter->Close();
}

void ScrapbookViewController::OpenPlayerFilterPage(Players::PlayerFilterViewModelPtr filter) {
  // The view supplies only the filter; the deep link target comes from the controller's own
  // definition.
  if (auto presenter = this->presenter()) presenter->OpenPlayerFilter(std::move(filter), _marketFilterDeeplinkDefinition);
}

}  // namespace VNT::Progression
