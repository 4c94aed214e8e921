/*
 * Fills the book's collection and reward pages from a page model and carries taps back out. Each
 * page runs its base Configure, then spreads the page's entries over its fixed set of cells,
 * emptying those left over. A cell answers a tap through an action its page gave it, and the page
 * raises its own event from there; the collection page's claim button raises the same kind of
 * event directly. Handlers hold weak pointers, so a tap that arrives after its view is gone does
 * nothing.
 */
#include "game/progression/collection-book/presentation/ScrapbookPages.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/content/GameContent.h"

namespace VNT::Progression {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;

namespace {
// An unset reference, or a component without a game object, is skipped, so editor fields may stay
// empty.
template <class T>
void SetObjectActive(const Engine::ComponentRef<T>& ref, bool on) {
  if (auto* component = ref.get())
    if (auto* object = component->GetGameObject()) object->SetActive(on);
}

void SetGroupEnabled(const Engine::ComponentRef<Engine::CanvasGroup>& ref, bool on) {
  if (auto* group = ref.get()) {
    if (on) CanvasGroups::EnableCanvasGroup(*group, false);
    else CanvasGroups::DisableCanvasGroup(*group, false);
  }
}
}  // namespace

// Packs the tapped view's rectangle under "origin" for the listener of a claim. The key is set
// even when the object has no RectTransform; the pointer is then null, so a reader has to check
// it.
ClaimContext MakeOriginContext(const Engine::Component& origin) {
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  std::shared_ptr<Engine::RectTransform> rect;
  if (auto* transform = Engine::RectTransform::Of(origin.GetGameObject())) rect = transform->SharedAs<Engine::RectTransform>();
  context->Set("origin", Orvex::Core::Value(rect));
  return context;
}

// ---- Collection cell --------------------------------------------------------------------------

void ScrapbookCollectionCell::Awake() {
  // Taps are attached here and not in Configure, because Awake belongs to the cell's setup while
  // Configure runs on each reuse and would stack up handlers.
  UIView::Awake();
  std::weak_ptr<ScrapbookCollectionCell> weak = SharedAs<ScrapbookCollectionCell>();
  auto tap = [weak] {
    if (auto self = weak.lock()) self->OnCardPressed();
  };
  if (auto* button = _placeholderCardButton.get()) button->onClick.Add(tap);
  if (auto* button = _playerCardButton.get()) button->onClick.Add(tap);
}

void ScrapbookCollectionCell::Configure(Players::UserPlayerViewModelPtr player, bool collected, std::int64_t collectiblePoints,
                                        std::int32_t collectionIndex) {
  // Stored before the null test, so an emptied cell also drops its former player and cannot pass
  // it on in a filter.
  _userPlayer = player;
  if (!player) {
    SetObjectActive(_placeholderCardButton, false);
    SetObjectActive(_playerCardButton, false);
    if (auto* group = _placeholderCardCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*group, false);
    if (auto* group = _playerCardCanvasGroup.get()) CanvasGroups::HideCanvasGroup(*group, false);
    return;
  }
  // Exactly one of the two cards is active: the player card when collected, the placeholder
  // otherwise. Object and canvas group are switched together, and only the visible card's view is
  // bound below.
  SetObjectActive(_placeholderCardButton, !collected);
  SetObjectActive(_playerCardButton, collected);
  SetGroupEnabled(_placeholderCardCanvasGroup, !collected);
  SetGroupEnabled(_playerCardCanvasGroup, collected);
  if (auto* text = _collectionIndexTextView.get()) text->SetText("#" + std::to_string(collectionIndex));
  if (auto* text = _collectiblePointsValueTextView.get()) text->SetText("<sprite name=CP> " + std::to_string(collectiblePoints));
  if (collected) {
    if (auto* view = userPlayerBindableView.get()) view->Bind(player);
  } else if (auto* view = placeholderUserPlayerBindableView.get()) {
    view->Bind(player);
  }
}

// Both cards' buttons lead here, so a collected card sends its player too, despite the name of the
// action. A fresh filter is made for each tap, so listeners do not share one between taps.
void ScrapbookCollectionCell::OnCardPressed() {
  if (!onSelectUncollected) return;
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  filter->userPlayer = _userPlayer;
  filter->isPriceAvailable = true;
  onSelectUncollected(std::move(filter));
}

// ---- Collection page --------------------------------------------------------------------------

void ScrapbookCollectionPoolAblePageView::Configure(const PagePtr& page, std::int32_t startIndex, const JumpAction& onClick) {
  BaseScrapbookPoolAblePageView::Configure(page, startIndex, onClick);
  // A collection page shows a single group, the first of its models; further ones are not read.
  if (!page || page->models.empty() || !page->models.front()) return;
  const ScrapbookViewModelPtr& group = page->models.front();

  const ScrapbookRewardViewModelPtr& reward = group->reward;
  // A held user reward takes precedence over the plain reward. The plain one is also the fallback
  // when the view for user rewards is not set.
  if (reward && reward->userReward && _userRewardBindableView.get()) {
    _userRewardBindableView->Bind(reward->userReward);
  } else if (reward && _rewardBindableView.get()) {
    _rewardBindableView->Bind(reward->reward);
  }

  if (auto* bindings = _scrapbookBindableView.get()) bindings->Bind(group);

  const Players::UserPlayerViewModelPtr first = group->playerViewModels.empty() ? nullptr : group->playerViewModels.front().player;
  // The first player stands for the whole group: a group without players, or whose first player
  // has no content, counts as not special.
  const bool special = first && first->content && first->content->rarity != Orvex::Content::Rarity::Normal;
  if (!special) {
    if (auto* text = _pageNumberTextView.get()) text->SetColor(_pageNumberDefaultColor);
  } else if (auto* footer = footerUserPlayerBindableView.get()) {
    footer->Bind(first);
  }

  if (auto* button = _claimRewardButton.get()) {
    _scrapbookViewModel = group;
    // The old handler goes before the held-reward test, so a page reused for a group with nothing
    // to claim keeps no handler from its previous group.
    if (_claimAttached) button->onClick.Remove(_claimToken);
    _claimAttached = false;
    const bool granted = reward && reward->userReward;
    if (auto* object = button->GetGameObject()) object->SetActive(granted);
    button->SetInteractable(granted);
    if (granted) {
      std::weak_ptr<ScrapbookCollectionPoolAblePageView> weak = SharedAs<ScrapbookCollectionPoolAblePageView>();
      _claimToken = button->onClick.Add([weak] {
        if (auto self = weak.lock()) self->OnClaimButtonPressed();
      });
      _claimAttached = true;
    }
  }

  std::weak_ptr<ScrapbookCollectionPoolAblePageView> weak = SharedAs<ScrapbookCollectionPoolAblePageView>();
  const auto count = static_cast<std::int32_t>(group->playerViewModels.size());
  for (std::size_t k = 0; k < _scrapbookCollectionCells.size(); ++k) {
    const auto& cell = _scrapbookCollectionCells[k];
    if (!cell || cell->isNullOrDestroyed()) continue;
    // Two offsets add up: where the page begins in the group's player list and where this view
    // begins in the page. With a page start of 18, a view start of 9 and cell 2, the index is 29.
    const std::int32_t idx = page->startIndex + startIndex + static_cast<std::int32_t>(k);
    // Set once and kept on reuse, since it reads the page's event at tap time and depends on
    // nothing from the current group.
    if (!cell->onSelectUncollected) {
      cell->onSelectUncollected = [weak](Players::PlayerFilterViewModelPtr filter) {
        if (auto self = weak.lock()) self->onPlayerFilterButtonPressed.Raise(std::move(filter));
      };
    }
    if (idx < count) {
      const ScrapbookPlayerEntry& entry = group->playerViewModels[static_cast<std::size_t>(idx)];
      // The shown number counts from 1 and runs on across groups by the group's offset: index 29
      // with a collectionIndex of 40 shows "#70".
      cell->Configure(entry.player, entry.collected, entry.collectiblePoints, idx + group->collectionIndex + 1);
    } else {
      cell->Configure(nullptr, false, 0, 0);
    }
  }
}

// The button is switched off before anything else, so a quick second tap cannot raise the same
// claim twice. Configure switches it on again when the group holds a user reward.
void ScrapbookCollectionPoolAblePageView::OnClaimButtonPressed() {
  if (auto* button = _claimRewardButton.get()) button->SetInteractable(false);
  if (onClaimButtonClicked.Count() == 0) return;
  if (!_scrapbookViewModel || !_scrapbookViewModel->reward || !_scrapbookViewModel->reward->userReward) return;
  onClaimButtonClicked.Raise(_scrapbookViewModel->reward->userReward->id, MakeOriginContext(*this));
}

// ---- Reward cell and page ---------------------------------------------------------------------

void ScrapbookRewardCellView::Awake() {
  UIView::Awake();
  std::weak_ptr<ScrapbookRewardCellView> weak = SharedAs<ScrapbookRewardCellView>();
  if (auto* button = _claimButton.get()) button->onClick.Add([weak] {
      if (auto self = weak.lock()) self->OnClaimButtonPressed();
    });
}

// An empty reward clears both bound views and stops there; style and button are worked out only
// for a real one.
void ScrapbookRewardCellView::Configure(ScrapbookRewardViewModelPtr reward, ClaimAction onClaim) {
  if (!reward) {
    if (auto* view = _rewardBindableView.get()) view->Bind(nullptr);
    if (auto* view = _scrapbookRewardBindableView.get()) view->Bind(nullptr);
    return;
  }
  if (auto* view = _rewardBindableView.get()) view->Bind(reward->reward);
  if (auto* view = _scrapbookRewardBindableView.get()) view->Bind(reward);
  _onClaimAction = std::move(onClaim);
  _scrapbookRewardViewModel = reward;
  using State = Orvex::UI::StyleBootstrap::State;
  const bool granted = reward->userReward != nullptr;
  State state = State::Default;
  // Claimable alone is not enough: with a held user reward the cell is Highlighted, without one
  // Inactive. A step that is not claimable stays Default even when a user reward is held, and its
  // button is off.
  if (reward->isClaimAble) state = granted ? State::Highlighted : State::Inactive;
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(state);
  if (auto* button = _claimButton.get()) button->SetInteractable(granted && reward->isClaimAble);
}

// Same order as on the collection page: button off first, then the checks, then the claim with
// this cell as its origin.
void ScrapbookRewardCellView::OnClaimButtonPressed() {
  if (auto* button = _claimButton.get()) button->SetInteractable(false);
  if (!_onClaimAction || !_scrapbookRewardViewModel || !_scrapbookRewardViewModel->userReward) return;
  _onClaimAction(_scrapbookRewardViewModel->userReward->id, MakeOriginContext(*this));
}

void ScrapbookRewardPoolAblePageView::Configure(const PagePtr& page, std::int32_t startIndex, const JumpAction& onClick) {
  BaseScrapbookPoolAblePageView::Configure(page, startIndex, onClick);
  std::weak_ptr<ScrapbookRewardPoolAblePageView> weak = SharedAs<ScrapbookRewardPoolAblePageView>();
  // One relay shared by the page's cells: it forwards the cell's reward id and origin to the
  // page's event, so listeners subscribe to the page and not to each cell.
  ClaimAction onClaim = [weak](std::int64_t id, ClaimContext context) {
    if (auto self = weak.lock()) self->onClaimButtonClicked.Raise(id, std::move(context));
  };
  for (std::size_t k = 0; k < _scrapbookRewardCellViews.size(); ++k) {
    const auto& cell = _scrapbookRewardCellViews[k];
    if (!cell || cell->isNullOrDestroyed()) continue;
    const std::size_t at = static_cast<std::size_t>(startIndex) + k;
    // Without a page, or past its last reward, the cell gets null and clears itself. For example,
    // start 4 and cell 2 read reward 6, which a list of 6 does not have.
    ScrapbookRewardViewModelPtr reward = page && at < page->rewardViewModels.size() ? page->rewardViewModels[at] : nullptr;
    cell->Configure(std::move(reward), onClaim);
  }
}

}  // namespace VNT::Progression
