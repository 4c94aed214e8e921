/*
 * Declares the chain from the presenter's reports to the cells on screen, and back from a tap to
 * the presenter. The screen's view owns the rows and shares them with the collection view, which
 * creates header and row cells from them on demand. The limit takes a separate path: it is stored
 * in the collection view and read when the header is filled. The controller connects the two ends
 * by starting the load and by holding the subscription to the tap event between AddListeners and
 * RemoveListeners.
 */
#pragma once
// The friend list's views: one section (key 0) with a header that counts the friends (the own row
// left out) against the limit, and a row per friend ranked from 1 with the own row highlighted.
// Rows are the settings' default cell height (96), the header the default header height (70); a tap
// on a row raises onFriendSelected, a tap on the header nothing. The controller loads when the
// screen has loaded and opens the comparison of the tapped row's franchise. Main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UITextView.h"
#include "game/content/presentation/Tiers.h"
#include "game/friends/screens/presentation/FriendList.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Friends {

// One friend's row. It is filled anew for each index path, so Configure has to set whatever can
// differ between two rows.
class FriendListCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<FriendViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(FriendViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Orvex::Content::TierDefinitionBindableView> _tierDefinitionBindableView;
  Engine::ComponentRef<Orvex::UI::UITextView> _rankTextView;
  // Turns a franchise's tier points into the tier to bind; while it is null the tier view is left
  // alone.
  std::shared_ptr<Orvex::Content::ITierCollection> _tierDefinitionCollection;
};

// Shares the rows' base class so that GetCellForIndexPath can return either kind as a Cell. It has
// no model of its own and is filled through SetCount.
class FriendListCollectionViewHeader : public Orvex::CollectionView::BaseCollectionViewCell<FriendViewModelPtr> {
 public:
  // Shows the count as given; the caller has already left out the own row.
  void SetCount(std::int64_t count, std::int64_t maxFriends);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _countTextView;
  // {0}: the friends, {1}: the limit
  Engine::LocalizedString _countLocalizedString;
};

// Supplies cells and sizes for the list and turns a tap on a row into an event. It knows nothing
// of the presenter, so the limit and the rows have to be handed to it.
class FriendListCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, FriendViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, FriendViewModelPtr>;
  using Base::SetDataSource;

  // Carries the tapped row's model as GetValue returned it; the controller's handler checks it for
  // null.
  Engine::Event<FriendViewModelPtr> onFriendSelected;

  // Only stores the value and redraws nothing. Call it before SetDataSource, or the header may be
  // filled with the old limit.
  void SetMaxFriends(std::int64_t maxFriends) { _maxFriends = maxFriends; }
  // Separate from the number in the header, which is counted from the rows.
  void SetCurrentFriendCount(std::int32_t count) { _currentFriendCount = count; }
  std::int32_t currentFriendCount() const noexcept { return _currentFriendCount; }
  std::int64_t maxFriends() const noexcept { return _maxFriends; }

  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  // The header counts the rows of section 0 whichever section asks for it, which fits a list with
  // a single section.
  bool SectionHasHeader(std::int32_t) override { return true; }
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  std::int32_t _currentFriendCount = 0;
  // 0 until the first successful load has passed the limit on.
  std::int64_t _maxFriends = 0;
};

// Receives the presenter's reports. Each change is made to the rows first and then passed to the
// collection view, and each method copes with that view being unassigned.
class FriendListView : public Orvex::Presentation::BaseViewControllerView, public IFriendListView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<FriendListCollectionView> collectionView;

  void DidLoadData(FriendViewModelList models, std::int64_t maxFriends) override;
  void DidAddFriend(FriendViewModelPtr model) override;
  void DidRemoveFriend(std::int64_t friendId) override;
  // The row is still in the list at this point and is only drawn again.
  void DidFailToRemoveFriend(std::int64_t friendId) override;
  void DidLoadFriendData(std::int32_t friendCount, std::int32_t sentRequestCount) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

 private:
  // Never null: it starts out empty and a load replaces it with another vector, so adding and
  // removing need no check. The collection view is given this same pointer, so a change made here
  // is a change to its data as well.
  std::shared_ptr<std::vector<FriendViewModelPtr>> _rows = std::make_shared<std::vector<FriendViewModelPtr>>();
};

// Starts the load once the view is there, and keeps at most one handler on the tap event.
class FriendListViewController : public Orvex::Presentation::ViewController<FriendListView, IFriendListView, IFriendListPresenter> {
  using Base = Orvex::Presentation::ViewController<FriendListView, IFriendListView, IFriendListPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  // Empty while no handler is registered; the value is what Remove needs to take the handler off
  // again.
  std::optional<std::uint64_t> _selectedToken;
  Engine::Task<void> _loading;
};

}  // namespace VNT::Friends

namespace Orvex::CollectionView {
// Keeps files that include this header from instantiating these classes themselves; the matching
// definitions are in FriendListViews.cpp. The two lists have to stay the same, including the
// template arguments.
extern template class UICollectionView<std::int32_t, VNT::Friends::FriendViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Friends::FriendViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Friends::FriendViewModelPtr>;
}  // namespace Orvex::CollectionView
