/*
 * Declares the parts of the suggestion list and the contracts between them: view models, their
 * mapper, the presenter, the cells with their collection view, and the screen's view and
 * controller. The presenter reaches the view through an interface and speaks in user ids, while
 * the cells and the collection view pass whole view models. The controller joins the two
 * directions by turning list events into presenter calls. The friend and sent-request counts live
 * in the collection view, which copies them into a cell's add button when that cell is set up.
 */
#pragma once
// The friends screen's suggested list: one section per suggestion provider, in the providers'
// order, without anybody the player is connected to.
//
//   FriendSuggestedListPresenter::LoadDataAsync  the base friend data load, then friends, received
//       and sent requests and the providers' suggestions together; the user ids of the friends, the
//       sent and the received requests (expired ones too) are left out of every section; a section
//       left empty stays; ranks count from 1 after that.
//   AddFriendAsync(friendUserId)  one created request; the answer is the id whatever the result
//   Every friend, request and linked-account message reloads while bound.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/services/authentication/logic/ExternalConnectionMessages.h"
#include "framework/services/memory/presentation/RemoteSpriteBinding.h"
#include "game/content/presentation/Tiers.h"
#include "game/friends/logic/FriendSuggestions.h"
#include "game/friends/presentation/FriendRequestButton.h"
#include "game/friends/screens/presentation/FriendList.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Friends {

// One row of the list. It is shared by pointer between data source, cells and events, so a change
// to it would be seen by all of them.
struct FriendSuggestionViewModel : Orvex::Presentation::IBindable {
  // The suggestion's own id. Requests, filtering and row lookup use user->id instead; the two must
  // not be swapped.
  std::int64_t id = 0;
  // One-based place within its section, fixed when the row is mapped and not renumbered when other
  // rows are removed.
  std::int32_t rank = 0;
  bool isOwn = false;
  // May be null, and then the row cannot send a friend request or be found by user id.
  std::shared_ptr<Account::UserViewModel> user;
  // May be null; the cell then binds no franchise and no tier.
  std::shared_ptr<Account::FranchiseViewModel> franchise;
  Orvex::Core::Dictionary context;
};
using FriendSuggestionViewModelPtr = std::shared_ptr<FriendSuggestionViewModel>;
using FriendSuggestionViewModelList = std::vector<FriendSuggestionViewModelPtr>;
using FriendSuggestionSections = Orvex::Core::OrderedDictionary<FriendSuggestionViewModelList>;

// Turns provider suggestions into rows. MapSingle takes a zero-based index and the caller supplies
// it, so the rank is right only if the index is the row's place in the final, filtered list.
class IFriendSuggestionViewModelMapper {
 public:
  virtual ~IFriendSuggestionViewModelMapper() = default;
  virtual FriendSuggestionSections MapMany(const FriendSuggestionsByProvider& friendSuggestions) = 0;
  virtual FriendSuggestionViewModelPtr MapSingle(const FriendSuggestionPtr& friendSuggestion, int index) = 0;
};

// A suggestion without a user or franchise maps to none there and is not own; a null one to none.
class FriendSuggestionViewModelMapper final : public IFriendSuggestionViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUser, Account::IUserViewModelMapper, Account::IFranchiseViewModelMapper>;
  // The two account mappers are used without a null check and must be given; a null user object is
  // accepted and makes no row own.
  FriendSuggestionViewModelMapper(std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IUserViewModelMapper> users,
                                  std::shared_ptr<Account::IFranchiseViewModelMapper> franchises)
      : _user(std::move(user)), _users(std::move(users)), _franchises(std::move(franchises)) {}
  FriendSuggestionSections MapMany(const FriendSuggestionsByProvider& friendSuggestions) override;
  FriendSuggestionViewModelPtr MapSingle(const FriendSuggestionPtr& friendSuggestion, int index) override;

 private:
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IUserViewModelMapper> _users;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchises;
};

// What the presenter reports back. The request answers carry the id of the suggested user, not of
// the request, because one user can have rows in several sections and all of them are affected.
class IFriendSuggestedListView : public virtual IBaseFriendListView {
 public:
  virtual void DidLoadData(FriendSuggestionSections models) = 0;
  virtual void DidCreateRequest(std::int64_t friendUserId) = 0;
  virtual void DidFailToCreateRequest(std::int64_t friendUserId) = 0;
};

// What the controller may ask for. The two tasks report their outcome through the view interface,
// so a caller can forget them and needs no result.
class IFriendSuggestedListPresenter : public virtual Orvex::Presentation::IPresenter<IFriendSuggestedListView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> AddFriendAsync(std::int64_t friendUserId) = 0;
  virtual void OpenFranchiseCompare(std::int64_t franchiseId) = 0;
};

// Combines the base's friend and sent-request data with received requests and provider
// suggestions. The subscribed messages concern changes that can alter which people belong in the
// list, and they share one answer, a complete reload, so no handler has to patch the rows itself.
class FriendSuggestedListPresenter final : public BaseFriendListPresenter<IFriendSuggestedListView>,
                                           public IFriendSuggestedListPresenter,
                                           public Orvex::Core::ISubscriber<FriendCreatedMessage>,
                                           public Orvex::Core::ISubscriber<FriendDeletedMessage>,
                                           public Orvex::Core::ISubscriber<FriendRequestCreatedMessage>,
                                           public Orvex::Core::ISubscriber<FriendRequestRejectedMessage>,
                                           public Orvex::Core::ISubscriber<FriendRequestCancelledMessage>,
                                           public Orvex::Core::ISubscriber<Orvex::Authentication::ExternalConnectionCreatedMessage>,
                                           public Orvex::Core::ISubscriber<Orvex::Authentication::ExternalConnectionDeletedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IFriendGetAllAction, IFriendRequestGetSentAction, Account::IUser,
                                         Account::IFranchise, IFriendRequestGetReceivedAction, IFriendRequestCreateAction,
                                         IFriendSuggestionViewModelMapper, IFriendSuggestionProviderCollection>;
  // The parameters follow the order of Dependencies, so a new one has to be added to both. The
  // first five go to the base; the rest are kept here.
  FriendSuggestedListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IFriendGetAllAction> friendGetAllAction,
                               std::shared_ptr<IFriendRequestGetSentAction> friendRequestGetSentAction, std::shared_ptr<Account::IUser> user,
                               std::shared_ptr<Account::IFranchise> franchise,
                               std::shared_ptr<IFriendRequestGetReceivedAction> friendRequestGetReceivedAction,
                               std::shared_ptr<IFriendRequestCreateAction> friendRequestCreateAction,
                               std::shared_ptr<IFriendSuggestionViewModelMapper> friendSuggestionViewModelMapper,
                               std::shared_ptr<IFriendSuggestionProviderCollection> friendSuggestionProviderCollection)
      : BaseFriendListPresenter(std::move(messageBus), std::move(friendGetAllAction), std::move(friendRequestGetSentAction), std::move(user),
                                std::move(franchise)),
        _friendRequestGetReceivedAction(std::move(friendRequestGetReceivedAction)),
        _friendRequestCreateAction(std::move(friendRequestCreateAction)),
        _friendSuggestionViewModelMapper(std::move(friendSuggestionViewModelMapper)),
        _friendSuggestionProviderCollection(std::move(friendSuggestionProviderCollection)) {}

  // Also serves as the refresh: it rebuilds the sections from scratch and replaces the data
  // source, so it can be called again at a later time.
  Engine::Task<void> LoadDataAsync() override;
  // Takes the id of the user to invite, not the suggestion id; the sender is the current user.
  Engine::Task<void> AddFriendAsync(std::int64_t friendUserId) override;
  // Publishes a message instead of opening a screen itself; an id of 0 stands for a row without a
  // franchise.
  void OpenFranchiseCompare(std::int64_t franchiseId) override;
  void OnMessage(const FriendCreatedMessage&) override { Reload(); }
  // After a friend is deleted, the next filter no longer finds that user among the friends, so a
  // provider's suggestion of them can appear again unless a request still excludes them.
  void OnMessage(const FriendDeletedMessage&) override { Reload(); }
  void OnMessage(const FriendRequestCreatedMessage&) override { Reload(); }
  void OnMessage(const FriendRequestRejectedMessage&) override { Reload(); }
  void OnMessage(const FriendRequestCancelledMessage&) override { Reload(); }
  // A new linked account can change what the providers suggest, even though friends and requests
  // stay the same.
  void OnMessage(const Orvex::Authentication::ExternalConnectionCreatedMessage&) override { Reload(); }
  void OnMessage(const Orvex::Authentication::ExternalConnectionDeletedMessage&) override { Reload(); }

 private:
  void Reload();

  std::shared_ptr<IFriendRequestGetReceivedAction> _friendRequestGetReceivedAction;
  std::shared_ptr<IFriendRequestCreateAction> _friendRequestCreateAction;
  std::shared_ptr<IFriendSuggestionViewModelMapper> _friendSuggestionViewModelMapper;
  std::shared_ptr<IFriendSuggestionProviderCollection> _friendSuggestionProviderCollection;
};

// Keeps the files that include this header from instantiating the base presenter for this view
// themselves.
extern template class BaseFriendListPresenter<IFriendSuggestedListView>;

// ---- Bindings and views -------------------------------------------------------------------------

class FriendSuggestionBindableView : public Orvex::Presentation::BaseBindableView<FriendSuggestionViewModel> {};
// The suggestion's binding components: a text view or a remote image with a binding asset of a
// suggestion; they only fix the view model.
class FriendSuggestionTextBindingWrapper final : public Orvex::Presentation::TextBindingWrapper<FriendSuggestionViewModel> {};
class FriendSuggestionRemoteBindingWrapper final : public Orvex::Services::RemoteSpriteBindingWrapper<FriendSuggestionViewModel> {};

// A suggestion row whose parts are optional: each reference is checked before use, so a template
// may leave out the tier, franchise or button. The click subscription spans Awake to OnDestroy,
// longer than a single row, which is why row data is read from the model at click time.
class BaseFriendSuggestedListCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<FriendSuggestionViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  // Accepts a null model, which clears the bindings by binding null to them.
  void Configure(FriendSuggestionViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void Awake() override;
  void OnDestroy() override;
  void PrepareForReuse() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Orvex::Content::TierDefinitionBindableView> _tierDefinitionBindableView;
  // Given as a plain pointer rather than a component reference; while it is null the tier view is
  // not bound.
  std::shared_ptr<Orvex::Content::ITierCollection> _tierDefinitionCollection;
  Engine::ComponentRef<FriendSuggestionBindableView> _friendSuggestionBindableView;
  Engine::ComponentRef<FriendRequestButtonView> createRequestButtonView;

  // A single callback, not an event: assigning it replaces the earlier one. The collection view
  // fills it only when empty, so a callback set beforehand is kept and the list's own event is
  // then not raised.
  std::function<void(FriendSuggestionViewModelPtr)> onFriendCreateRequest;

 private:
  // Holds a value exactly while the click handler is subscribed, which makes it both the guard in
  // Awake and the key for removal.
  std::optional<std::uint64_t> _clickToken;
};

// Adds nothing to its base; the separate cell and header types are what Dequeue is asked for, one
// per kind of path.
class LeaderboardFriendSuggestedListCollectionViewCell : public BaseFriendSuggestedListCollectionViewCell {};
class LeaderboardFriendSuggestedListCollectionViewHeader : public Orvex::CollectionView::BaseCollectionViewCell<FriendSuggestionViewModelPtr> {};

// Shows one section per provider key and turns taps into events. Lookup, removal and reload work
// by user id across sections, so callers need not know which providers suggested somebody.
class FriendSuggestedListCollectionView : public Orvex::CollectionView::BaseCollectionView<std::string, FriendSuggestionViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::string, FriendSuggestionViewModelPtr>;
  using Base::SetDataSource;

  // The first is raised by a tap on a row, the second by its add button; both carry the row's
  // model, and a listener has to allow for a null one.
  Engine::Event<FriendSuggestionViewModelPtr> onFriendSelected, onFriendCreateRequest;

  // The section number does not matter: a section without rows shows its header as well.
  bool SectionHasHeader(std::int32_t) override { return true; }
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

  // Stores the number and touches no cell, so rows already on screen keep their old count until
  // they are set up again. Set both counts before the data source.
  void SetCurrentFriendCount(std::int32_t count) { _currentFriendCount = count; }
  void SetCurrentSentRequestCount(std::int32_t count) { _currentSentRequestCount = count; }
  std::int32_t currentFriendCount() const noexcept { return _currentFriendCount; }
  std::int32_t currentSentRequestCount() const noexcept { return _currentSentRequestCount; }

  // Drops all rows of that user, including repeats within a section, where RowsOfUser stops at the
  // first.
  void RemoveSuggestion(std::int64_t friendUserId);
  // Reloads every row of that user in every section, so each add button is usable again.
  void ReloadSuggestion(std::int64_t friendUserId);
  // The first row of that user in each section that holds one.
  std::vector<Orvex::CollectionView::IndexPath> RowsOfUser(std::int64_t friendUserId) const;
  // What a dequeue does to a row's cell: its model, the add button's counts and state, the callback.
  void SetUpSuggestedCell(BaseFriendSuggestedListCollectionViewCell& cell, const Orvex::CollectionView::IndexPath& indexPath);
  // The body is in the source file, so new cell and header types can be used only from code there.
  template <class TCell, class THeader>
  std::shared_ptr<Cell> DequeueSuggested(const Orvex::CollectionView::IndexPath& indexPath);

 private:
  std::int32_t _currentFriendCount = 0, _currentSentRequestCount = 0;
};

// Passes the presenter's answers on to the collection view. Without a collection view these calls
// do nothing beyond their base part.
class FriendSuggestedListView : public Orvex::Presentation::BaseViewControllerView, public IFriendSuggestedListView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<FriendSuggestedListCollectionView> collectionView;

  void DidLoadData(FriendSuggestionSections models) override;
  void DidCreateRequest(std::int64_t friendUserId) override;
  void DidFailToCreateRequest(std::int64_t friendUserId) override;
  // Sent-request and friend counts arrive apart from the rows, and are kept in the list for the
  // cells that are set up afterwards.
  void DidLoadFriendData(std::int32_t friendCount, std::int32_t sentRequestCount) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
};

// Starts the first load and connects list events to the presenter. AddListeners and
// RemoveListeners work as a pair and can be repeated, because the tokens record whether a
// subscription exists.
class FriendSuggestedListViewController
    : public Orvex::Presentation::ViewController<FriendSuggestedListView, IFriendSuggestedListView, IFriendSuggestedListPresenter> {
  using Base = Orvex::Presentation::ViewController<FriendSuggestedListView, IFriendSuggestedListView, IFriendSuggestedListPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  // Both are set and cleared together, so checking the first is enough to know the state of the
  // two.
  std::optional<std::uint64_t> _selectedToken, _createToken;
  // Holds the first load's task; reloads caused by messages do not pass through it.
  Engine::Task<void> _loading;
};

}  // namespace VNT::Friends

namespace Orvex::CollectionView {
// Stops including files from compiling these templates again; the matching instantiations are in
// the source file, and the two lists must name the same types.
extern template class UICollectionView<std::string, VNT::Friends::FriendSuggestionViewModelPtr>;
extern template class internal::StatusCollectionView<std::string, VNT::Friends::FriendSuggestionViewModelPtr>;
extern template class BaseCollectionView<std::string, VNT::Friends::FriendSuggestionViewModelPtr>;
}  // namespace Orvex::CollectionView
