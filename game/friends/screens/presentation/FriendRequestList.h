/*
 * Declares the parts of the request list screen, from row model to controller. Requests become
 * FriendRequestViewModel rows in the mapper, the presenter passes them on through
 * IFriendRequestListView, and the collection view keeps them and fills cells from them. Taps climb
 * back from cell to collection view to controller, which calls the presenter with plain ids.
 * Presenter and view know each other only through their interfaces, and the request id is what
 * ties an answer to its row.
 */
#pragma once
// The friends screen's request list: the requests sent to the player (section Received, first) and
// those the player sent (Sent), each with a countdown to its expiry.
//
//   FriendRequestViewModel::GetTimeRemaining  expiry minus the device clock's whole Unix seconds,
//       truncated to 32 bits and never clamped (negative once expired)
//   FriendRequestListPresenter::LoadDataAsync  the base friend data load (a failure does not stop
//       it), then received and sent together; each list keeps requests expiring at or after the
//       server clock's now, sorted by expiry (stable), and DidLoadData with "MaxFriendRequests"
//   Accept / Reject / Cancel  one action each; the answer is the given id whatever the result
//   OpenFranchiseCompare  {"franchiseId": own, "otherFranchiseId": franchiseId, "matchType": QuickGame}
//   Messages while bound: created friend, accepted request and deleted friend reload; a created
//       request is appended to Sent; a rejected or cancelled one is removed. A request message
//       without a request changes nothing.
// Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UITextView.h"
#include "game/friends/presentation/FriendRequestButton.h"
#include "game/friends/screens/presentation/FriendList.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Friends {

// One row of either section. Lists hold it by shared pointer, so copying a list copies the
// pointers and leaves the model shared between the old and the new data source.
struct FriendRequestViewModel : Orvex::Presentation::IBindable {
  // The key by which rows are removed and reloaded, within one section at a time.
  std::int64_t id = 0;
  // Unix time in seconds. A load compares it with the server clock, while the countdown subtracts
  // the device clock.
  std::int64_t expirationTimestamp = 0;
  // Null when the request came without a user; the franchise below follows the same rule.
  std::shared_ptr<Account::UserViewModel> user;
  std::shared_ptr<Account::FranchiseViewModel> franchise;

  // Worked out at each call and not stored. With an expiry of 1000, a server clock at 940 and a
  // device clock at 935, the request counts as open and this gives 65, not 60.
  std::int32_t GetTimeRemaining() const;
};
using FriendRequestViewModelPtr = std::shared_ptr<FriendRequestViewModel>;
using FriendRequestViewModelList = std::vector<FriendRequestViewModelPtr>;

// The seam between request data and rows: the presenter uses it for whole lists on a load and for
// a single request when a created message arrives.
class IFriendRequestViewModelMapper {
 public:
  virtual ~IFriendRequestViewModelMapper() = default;
  // Keeps order and length, so callers must sort and filter before they map.
  virtual FriendRequestViewModelList MapMany(const std::vector<FriendRequestPtr>& friendRequests) = 0;
  virtual FriendRequestViewModelPtr MapSingle(const FriendRequestPtr& friendRequest) = 0;
};

// A request without a user or franchise maps to none there; a null request maps to none.
class FriendRequestViewModelMapper final : public IFriendRequestViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUserViewModelMapper, Account::IFranchiseViewModelMapper>;
  // Takes shared ownership of both mappers. Each is called only for a request that has the
  // matching part.
  FriendRequestViewModelMapper(std::shared_ptr<Account::IUserViewModelMapper> users, std::shared_ptr<Account::IFranchiseViewModelMapper> franchises)
      : _users(std::move(users)), _franchises(std::move(franchises)) {}
  FriendRequestViewModelList MapMany(const std::vector<FriendRequestPtr>& friendRequests) override;
  FriendRequestViewModelPtr MapSingle(const FriendRequestPtr& friendRequest) override;

 private:
  std::shared_ptr<Account::IUserViewModelMapper> _users;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchises;
};

// What the presenter can tell the screen. Apart from the load and the created row, the calls carry
// only a request id, and the view works out the section from which call it was: cancel means Sent,
// accept and reject mean Received.
class IFriendRequestListView : public virtual IBaseFriendListView {
 public:
  // The values set the order on screen, because Sections is a map sorted by key. The collection
  // view takes position 0 for Received, so changing the values would put the wrong kind of cell in
  // each section.
  enum class Section : std::int32_t { Received = 0, Sent = 1 };
  using Sections = std::map<Section, FriendRequestViewModelList>;

  // Replaces both sections at once. The limit is the one shown in the Sent header next to the
  // count.
  virtual void DidLoadData(Sections models, std::int64_t maxFriendsRequests) = 0;
  // Adds one row to Sent without a new load.
  virtual void DidCreateRequest(FriendRequestViewModelPtr model) = 0;
  virtual void DidCancelRequest(std::int64_t requestId) = 0;
  // The request still stands, so the row must stay and become usable again; the same goes for the
  // other two failure calls.
  virtual void DidFailToCancelRequest(std::int64_t requestId) = 0;
  virtual void DidAcceptRequest(std::int64_t requestId) = 0;
  virtual void DidFailToAcceptRequest(std::int64_t requestId) = 0;
  virtual void DidRejectRequest(std::int64_t requestId) = 0;
  virtual void DidFailToRejectRequest(std::int64_t requestId) = 0;
};

// What the controller can ask for. The request methods return tasks, but their outcome is reported
// through the view, so a caller may forget the task and still see the result.
class IFriendRequestListPresenter : public virtual Orvex::Presentation::IPresenter<IFriendRequestListView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> CancelRequestAsync(std::int64_t requestId) = 0;
  virtual Engine::Task<void> AcceptRequestAsync(std::int64_t requestId) = 0;
  virtual Engine::Task<void> RejectRequestAsync(std::int64_t requestId) = 0;
  // Returns nothing and reports nothing to the view: it publishes a routing message. The
  // controller passes 0 for a row without a franchise.
  virtual void OpenFranchiseCompare(std::int64_t franchiseId) = 0;
};

// The comparison against another franchise in its quick-game form, with no completion.
void PublishQuickGameCompare(Orvex::Core::IMessageBus& bus, std::int64_t ownFranchiseId, std::int64_t franchiseId);

// Each ISubscriber base goes with one OnMessage overload below, so reacting to a further message
// takes both a new base and a new overload. The bus, the friend and sent-request actions, the user
// and the franchise are handed to the base presenter, and the members here are what this screen
// needs beyond them.
class FriendRequestListPresenter final : public BaseFriendListPresenter<IFriendRequestListView>,
                                         public IFriendRequestListPresenter,
                                         public Orvex::Core::ISubscriber<FriendCreatedMessage>,
                                         public Orvex::Core::ISubscriber<FriendRequestCreatedMessage>,
                                         public Orvex::Core::ISubscriber<FriendRequestRejectedMessage>,
                                         public Orvex::Core::ISubscriber<FriendRequestCancelledMessage>,
                                         public Orvex::Core::ISubscriber<FriendRequestAcceptedMessage>,
                                         public Orvex::Core::ISubscriber<FriendDeletedMessage> {
 public:
  // Used both to look up the setting and in the text of the exception thrown when it is absent.
  static constexpr const char* kMaxFriendRequestsSetting = "MaxFriendRequests";

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IFriendGetAllAction, IFriendRequestGetSentAction, Account::IUser, Account::IFranchise,
                        IFriendRequestGetReceivedAction, IFriendRequestAcceptAction, IFriendRequestRejectAction, IFriendRequestCancelAction,
                        Orvex::Content::ISettingViewModelCollection, IFriendRequestViewModelMapper, Orvex::Core::IServerDateTime>;
  // The parameters follow the order of the Dependencies list above, so a change to one needs the
  // same change in the other. The first five go to the base class, the rest into the members
  // below.
  FriendRequestListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IFriendGetAllAction> friendGetAllAction,
                             std::shared_ptr<IFriendRequestGetSentAction> friendRequestGetSentAction, std::shared_ptr<Account::IUser> user,
                             std::shared_ptr<Account::IFranchise> franchise,
                             std::shared_ptr<IFriendRequestGetReceivedAction> friendRequestGetReceivedAction,
                             std::shared_ptr<IFriendRequestAcceptAction> friendRequestAcceptAction,
                             std::shared_ptr<IFriendRequestRejectAction> friendRequestRejectAction,
                             std::shared_ptr<IFriendRequestCancelAction> friendRequestCancelAction,
                             std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settingViewModelCollection,
                             std::shared_ptr<IFriendRequestViewModelMapper> mapper, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
      : BaseFriendListPresenter(std::move(messageBus), std::move(friendGetAllAction), std::move(friendRequestGetSentAction), std::move(user),
                                std::move(franchise)),
        _friendRequestGetReceivedAction(std::move(friendRequestGetReceivedAction)),
        _friendRequestAcceptAction(std::move(friendRequestAcceptAction)),
        _friendRequestRejectAction(std::move(friendRequestRejectAction)),
        _friendRequestCancelAction(std::move(friendRequestCancelAction)),
        _settingViewModelCollection(std::move(settingViewModelCollection)),
        _mapper(std::move(mapper)),
        _serverDateTime(std::move(serverDateTime)) {}

  // Also run again by three of the message handlers, so it must work with rows already on screen;
  // it replaces them as a whole.
  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> CancelRequestAsync(std::int64_t requestId) override;
  // On success the row leaves Received. The new friend is not shown by this call, as the friend
  // data changes only with a load.
  Engine::Task<void> AcceptRequestAsync(std::int64_t requestId) override;
  Engine::Task<void> RejectRequestAsync(std::int64_t requestId) override;
  void OpenFranchiseCompare(std::int64_t franchiseId) override;
  void OnMessage(const FriendCreatedMessage& message) override;
  // Edits the shown rows directly, as do the rejected and cancelled overloads; the remaining three
  // start a load.
  void OnMessage(const FriendRequestCreatedMessage& message) override;
  void OnMessage(const FriendRequestRejectedMessage& message) override;
  void OnMessage(const FriendRequestCancelledMessage& message) override;
  void OnMessage(const FriendRequestAcceptedMessage& message) override;
  void OnMessage(const FriendDeletedMessage& message) override;

 private:
  std::shared_ptr<IFriendRequestGetReceivedAction> _friendRequestGetReceivedAction;
  std::shared_ptr<IFriendRequestAcceptAction> _friendRequestAcceptAction;
  std::shared_ptr<IFriendRequestRejectAction> _friendRequestRejectAction;
  std::shared_ptr<IFriendRequestCancelAction> _friendRequestCancelAction;
  // May be null, which a load treats like a missing setting.
  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> _settingViewModelCollection;
  std::shared_ptr<IFriendRequestViewModelMapper> _mapper;
  // Decides which requests are still open. Rows use the device clock for their countdown instead.
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

// Stops files that include this header from instantiating the base presenter for this view on
// their own; they link against one explicit instantiation.
extern template class BaseFriendListPresenter<IFriendRequestListView>;

// ---- Bindings -----------------------------------------------------------------------------------

class FriendRequestBindableView : public Orvex::Presentation::BaseBindableView<FriendRequestViewModel> {};

class FriendRequestExpirationTimerTextBinding : public UI::VNTTimerTextBinding<FriendRequestViewModel> {
 public:
  using VNTTimerTextBinding::Bind;
  // Writes the remaining time of the model into the text, or does nothing if either is null. The
  // using declaration above keeps the inherited Bind overloads visible, which this override would
  // otherwise hide.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<FriendRequestViewModel> model) override;
};

class FriendRequestTimerTextBindingWrapper final : public UI::VNTTimerTextBindingWrapper<FriendRequestViewModel> {};

// ---- Views --------------------------------------------------------------------------------------
// Both sections have headers (70); rows are 96. A received row's accept and reject buttons and a sent
// row's cancel button get the friend count of the last friend data load and the Sent section's size.

class BaseFriendRequestCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<FriendRequestViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  // Passes the model on to the base cell and then to the three bindable views below. It runs each
  // time the cell is set up for a row, so whatever it shows must be replaced here.
  void Configure(FriendRequestViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  // Gets the model's franchise, which may be null even when the model is not.
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  // Gets the whole row model, where the two references above get only a part of it.
  Engine::ComponentRef<FriendRequestBindableView> _friendRequestBindableView;
};

// A cell outlives the row it shows. Click handlers are therefore registered once, from Awake to
// OnDestroy, while the model, counts and states are set for each row and PrepareForReuse clears
// the indicators in between.
class FriendRequestReceivedCollectionViewCell : public BaseFriendRequestCollectionViewCell {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<FriendRequestButtonView> acceptRequestButtonView;
  Engine::ComponentRef<FriendRequestButtonView> rejectRequestButtonView;

  // Empty until the collection view first sets the cell up, and a tap before that only shows the
  // indicators. Later set-ups leave a callback that is already there alone.
  std::function<void(FriendRequestViewModelPtr)> onFriendAcceptRequest;
  std::function<void(FriendRequestViewModelPtr)> onFriendRejectRequest;

  void Awake() override;
  void OnDestroy() override;
  void PrepareForReuse() override;

 private:
  // Shared by both buttons; accept picks which of the two callbacks gets the row.
  void Tapped(bool accept);
  // A token is present only while its click handler is registered. It both guards against
  // registering twice and identifies the handler to remove.
  std::optional<std::uint64_t> _acceptToken, _rejectToken;
};

// The counterpart for Sent, with one button and so one token and one callback; it follows the same
// order of registration, set-up and reuse as the received cell.
class FriendRequestSentCollectionViewCell : public BaseFriendRequestCollectionViewCell {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<FriendRequestButtonView> cancelRequestButtonView;

  // Gets the model that the cell shows at the time of the tap.
  std::function<void(FriendRequestViewModelPtr)> onFriendCancelRequest;

  void Awake() override;
  void OnDestroy() override;
  void PrepareForReuse() override;

 private:
  std::optional<std::uint64_t> _cancelToken;
};

// Has nothing to fill in. It shares the cell base type with the rows, so one dequeue path can
// return either.
class FriendRequestReceivedCollectionViewHeader : public Orvex::CollectionView::BaseCollectionViewCell<FriendRequestViewModelPtr> {};

class FriendRequestSentCollectionViewHeader : public Orvex::CollectionView::BaseCollectionViewCell<FriendRequestViewModelPtr> {
 public:
  // Called each time the header is dequeued. It does nothing when the text view is not set.
  void SetCount(std::int64_t count, std::int64_t maxFriendsRequests);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _countTextView;
  // Gets two arguments, the number of sent requests and then the limit.
  Engine::LocalizedString _countLocalizedString;
};

// Owns the rows on screen and the two numbers that go with them. Single changes are made by
// section and request id, so callers need no index paths, and the cells' callbacks are gathered
// into four events, so listeners need not know about cells.
class FriendRequestListCollectionView
    : public Orvex::CollectionView::BaseCollectionView<IFriendRequestListView::Section, FriendRequestViewModelPtr> {
 public:
  using Section = IFriendRequestListView::Section;
  using Base = Orvex::CollectionView::BaseCollectionView<Section, FriendRequestViewModelPtr>;
  using Base::SetDataSource;

  // Each passes the row concerned. Selection comes from DidSelectItem and the other three from the
  // cells' buttons; a listener should check for null, as the controller does.
  Engine::Event<FriendRequestViewModelPtr> onFriendSelected, onFriendAcceptRequest, onFriendRejectRequest, onFriendCancelRequest;

  // True whatever the section holds, so an empty one still has its header and the Sent count can
  // show zero.
  bool SectionHasHeader(std::int32_t) override { return true; }
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  // Raises onFriendSelected for rows only, after the base class has handled the selection.
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

  // Only stores the number. Cells get it when they are next set up, so those already on screen are
  // not changed by this call; the limit below works the same way for the Sent header.
  void SetCurrentFriendCount(std::int32_t count) { _currentFriendCount = count; }
  void SetMaxSentRequestCount(std::int64_t count) { _maxSentRequests = count; }
  std::int32_t currentFriendCount() const noexcept { return _currentFriendCount; }
  std::int64_t maxSentRequests() const noexcept { return _maxSentRequests; }

  std::shared_ptr<Cell> DequeueReceived(const Orvex::CollectionView::IndexPath& indexPath);
  // What a dequeue does to a row's cell: its model, both buttons' counts and states, the callbacks.
  void SetUpReceivedCell(FriendRequestReceivedCollectionViewCell& cell, const Orvex::CollectionView::IndexPath& indexPath);
  // The same for a sent row, which has only the cancel button and one callback.
  void SetUpSentCell(FriendRequestSentCollectionViewCell& cell, const Orvex::CollectionView::IndexPath& indexPath);
  std::shared_ptr<Cell> DequeueSent(const Orvex::CollectionView::IndexPath& indexPath);
  // Appends without sorting and creates the Sent section if there is none.
  void AddSentRequest(FriendRequestViewModelPtr model);
  // Leaves the data as it is and reloads the first row with this id; an id that is not in the
  // section does nothing.
  void ReloadRequest(Section section, std::int64_t requestId);
  // Takes out the rows with this id from the given section only and keeps that section even when
  // it ends up empty.
  void RemoveRequest(Section section, std::int64_t requestId);
  // The rows of a section as last set or changed (empty when the section is absent).
  FriendRequestViewModelList Rows(Section section) const;

 private:
  std::int32_t SentCount() const;
  // Stays 0 until the first friend data arrives. The limit below stays 0 until the first list
  // load.
  std::int32_t _currentFriendCount = 0;
  std::int64_t _maxSentRequests = 0;
};

// Passes the presenter's calls on to the collection view and keeps no rows of its own. Without a
// collection view the list calls do nothing, while the no-data and failure calls still reach the
// base view.
class FriendRequestListView : public Orvex::Presentation::BaseViewControllerView, public IFriendRequestListView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<FriendRequestListCollectionView> collectionView;

  void DidLoadData(Sections models, std::int64_t maxFriendsRequests) override;
  void DidCreateRequest(FriendRequestViewModelPtr model) override;
  void DidCancelRequest(std::int64_t requestId) override;
  void DidFailToCancelRequest(std::int64_t requestId) override;
  void DidAcceptRequest(std::int64_t requestId) override;
  void DidFailToAcceptRequest(std::int64_t requestId) override;
  void DidRejectRequest(std::int64_t requestId) override;
  void DidFailToRejectRequest(std::int64_t requestId) override;
  // Only the friend count is used; the second number is ignored in favour of the rows that the
  // collection view holds.
  void DidLoadFriendData(std::int32_t friendCount, std::int32_t sentRequestCount) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
};

// Joins the two sides: it starts the first load and turns the collection view's events into
// presenter calls. Its handlers skip null rows and do nothing without a presenter.
class FriendRequestListViewController
    : public Orvex::Presentation::ViewController<FriendRequestListView, IFriendRequestListView, IFriendRequestListPresenter> {
  using Base = Orvex::Presentation::ViewController<FriendRequestListView, IFriendRequestListView, IFriendRequestListPresenter>;

 public:
  void ViewDidLoad() override;
  // Does nothing of its own while earlier handlers are still registered, so it has to be paired
  // with RemoveListeners before it can register again.
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  // Each entry pairs an event with the token for this controller's handler on it. The pointers
  // lead into the collection view, so it must still exist when RemoveListeners goes through them.
  std::vector<std::pair<Engine::Event<FriendRequestViewModelPtr>*, std::uint64_t>> _tokens;
  // Holds the task of the load started by ViewDidLoad. Loads started by messages are not kept
  // here.
  Engine::Task<void> _loading;
};

}  // namespace VNT::Friends

namespace Orvex::CollectionView {
// Keeps the including files from generating these templates again; the matching definitions are at
// the top of the source file.
extern template class UICollectionView<VNT::Friends::IFriendRequestListView::Section, VNT::Friends::FriendRequestViewModelPtr>;
extern template class internal::StatusCollectionView<VNT::Friends::IFriendRequestListView::Section, VNT::Friends::FriendRequestViewModelPtr>;
extern template class BaseCollectionView<VNT::Friends::IFriendRequestListView::Section, VNT::Friends::FriendRequestViewModelPtr>;
}  // namespace Orvex::CollectionView
