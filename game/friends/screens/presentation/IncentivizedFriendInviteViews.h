#pragma once
// The invite screen's views (the milestone track of one section, key 0, its cells and bindings),
// its screen, and the invited-reward panel.
//
//   Cell Configure     the reward and the milestone bound; the left line on except for the first
//                      row, the right line on except for the last; Highlighted while claimable,
//                      else Inactive once unlocked, else Default
//   DidSelectItem      the base's release; a claimable milestone raises onClaim with its cell's
//                      rectangle
//   Milestone text     claimable: the claim text; not unlocked: the default text with result + 1;
//                      else the claimed text
//   Screen             loads when its view has loaded; onClaim claims with {"origin": the cell's
//                      rectangle}; the share button turns busy, then shares; DidFetchFriendToken
//                      and DidFailToLoadData end the busy state
//   Panel              binds its own presenter when injected and loads; shown (alpha 1,
//                      interactive) once a load finds a reward; the claim button turns busy and
//                      claims every kept reward with {"origin": the panel's transform}; DidClaim
//                      hides it, DidFailToClaim ends the busy state. It unbinds its presenter when
//                      destroyed, so a later reload has no view to reach.
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/SharedCloneRemap.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/friends/screens/presentation/IncentivizedFriendInvite.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Friends {


// ---- Bindings -----------------------------------------------------------------------------------

class IncentivizedFriendInviteRewardBindableView : public Orvex::Presentation::BaseBindableView<IncentivizedFriendInviteRewardViewModel> {};

class IncentivizedFriendInviteCurrentCanvasBinding : public Orvex::Presentation::CanvasGroupBinding<IncentivizedFriendInviteRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, std::shared_ptr<IncentivizedFriendInviteRewardViewModel> model) override;
};

class IncentivizedFriendInviteRewardLocalizedTextBinding
    : public Orvex::Presentation::TextBinding<IncentivizedFriendInviteRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<IncentivizedFriendInviteRewardViewModel> model) override;
  // The text the milestone shows (see above).
  std::string TextFor(const IncentivizedFriendInviteRewardViewModel& model) const;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::LocalizedString _claimLocalizedString;
  Engine::LocalizedString _claimedLocalizedString;
  Engine::LocalizedString _defaultLocalizedString;  // {0}: the milestone's result + 1
};

class IncentivizedFriendInviteCanvasBindingWrapper
    : public Orvex::Presentation::CanvasGroupBindingWrapper<IncentivizedFriendInviteRewardViewModel> {};
class IncentivizedFriendInviteRewardLocalizedTextBindWrapper
    : public Orvex::Presentation::LocalizedTextBindingWrapper<IncentivizedFriendInviteRewardViewModel> {};
class IncentivizedFriendInviteTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<IncentivizedFriendInviteRewardViewModel> {};

// ---- Track --------------------------------------------------------------------------------------

class IncentivizedFriendInviteRewardCollectionViewCell
    : public Orvex::CollectionView::BaseCollectionViewCell<IncentivizedFriendInviteRewardViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;

  IncentivizedFriendInviteRewardCollectionViewCell() = default;
  // A row copied from its template shows and hides the lines of its own tree.
  IncentivizedFriendInviteRewardCollectionViewCell(const IncentivizedFriendInviteRewardCollectionViewCell& other)
      : BaseCollectionViewCell(other), _incentivizedFriendInviteRewardBindableView(other._incentivizedFriendInviteRewardBindableView),
        _rewardBindableView(other._rewardBindableView), _lineLeft(other._lineLeft), _lineRight(other._lineRight) {
    Engine::RepointSharedOnCopy(_lineLeft);
    Engine::RepointSharedOnCopy(_lineRight);
  }

  void Configure(IncentivizedFriendInviteRewardViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, std::int32_t count,
                 bool shouldAnimateAppear);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<IncentivizedFriendInviteRewardBindableView> _incentivizedFriendInviteRewardBindableView;
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _rewardBindableView;
  std::shared_ptr<Engine::GameObject> _lineLeft;
  std::shared_ptr<Engine::GameObject> _lineRight;
};

class IncentivizedFriendInviteRewardCollectionView
    : public Orvex::CollectionView::BaseCollectionView<std::int32_t, IncentivizedFriendInviteRewardViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, IncentivizedFriendInviteRewardViewModelPtr>;
  using Base::SetDataSource;

  Engine::Event<IncentivizedFriendInviteRewardViewModelPtr, std::shared_ptr<Engine::RectTransform>> onClaim;

  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  // The layout sizes the cells; this is asked only for headers, footers and Custom layouts.
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath&) override { return {0, 0}; }
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

// ---- Invite screen ------------------------------------------------------------------------------

class IncentivizedFriendInviteRewardView : public Orvex::Presentation::BaseViewControllerView, public IIncentivizedFriendInviteView {
 public:
  void DidLoadData(IncentivizedFriendInviteRewardViewModelList viewModels) override;
  void DidFetchFriendToken() override;
  void DidFailToLoadData() override;

  IncentivizedFriendInviteRewardCollectionView* collectionView() const { return _collectionView.get(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<IncentivizedFriendInviteRewardCollectionView> _collectionView;
  Engine::ComponentRef<UI::BaseButton> shareInviteButton;

 private:
  std::shared_ptr<std::vector<IncentivizedFriendInviteRewardViewModelPtr>> _rows;
};

class IncentivizedFriendInviteRewardViewController
    : public Orvex::Presentation::ViewController<IncentivizedFriendInviteRewardView, IIncentivizedFriendInviteView,
                                                 IIncentivizedFriendInvitePresenter> {
  using Base = Orvex::Presentation::ViewController<IncentivizedFriendInviteRewardView, IIncentivizedFriendInviteView,
                                                   IIncentivizedFriendInvitePresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void HandleOnClaim(const IncentivizedFriendInviteRewardViewModelPtr& model, const std::shared_ptr<Engine::RectTransform>& origin);
  void HandleOnShare();

 private:
  std::optional<std::uint64_t> _claimToken, _shareToken;
};

// ---- Invited-reward panel -----------------------------------------------------------------------

class FriendInvitedRewardView : public Orvex::Presentation::BaseViewControllerView,
                                public IFriendInvitedRewardView,
                                public Orvex::Core::IInjectable {
 public:
  void Constructor(std::shared_ptr<IFriendInvitedRewardPresenter> friendInvitedRewardPresenter);
  void DidLoadData(std::vector<Orvex::Content::UserRewardViewModelPtr> models) override;
  void DidClaim() override;
  void DidFailToClaim() override;
  void HandleOnClaim();
  const std::vector<Orvex::Content::UserRewardViewModelPtr>& rewardViewModels() const noexcept { return _rewardViewModels; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> _claimButton;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<IFriendInvitedRewardPresenter> _presenter;
  std::vector<Orvex::Content::UserRewardViewModelPtr> _rewardViewModels;
  std::optional<std::uint64_t> _claimToken;
};

}  // namespace VNT::Friends

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Friends::IncentivizedFriendInviteRewardViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Friends::IncentivizedFriendInviteRewardViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Friends::IncentivizedFriendInviteRewardViewModelPtr>;
}  // namespace Orvex::CollectionView
