/*
 * Turns received and sent friend requests into rows and keeps the shown lists in step with taps
 * and friend messages. A load runs from the presenter through OpenRequests and the mapper to the
 * view, which gives the collection view a new data source. A tap runs the other way, from cell
 * callback to collection view event, controller handler and presenter action, and the outcome
 * returns through the view as a removal or reload of the row with that id. Edits to the data
 * source build a new one from copied lists. Click and event handlers capture a bare this, so their
 * tokens must be removed before the owner goes.
 */
#include "game/friends/screens/presentation/FriendRequestList.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/modes/data/MatchMode.h"
#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// These definitions match the extern template declarations at the end of the header: the code for
// this section and row type is generated here, and files that include the header link against it.
// A change to the template arguments must be made in both places.
template class UICollectionView<VNT::Friends::IFriendRequestListView::Section, VNT::Friends::FriendRequestViewModelPtr>;
template class internal::StatusCollectionView<VNT::Friends::IFriendRequestListView::Section, VNT::Friends::FriendRequestViewModelPtr>;
template class BaseCollectionView<VNT::Friends::IFriendRequestListView::Section, VNT::Friends::FriendRequestViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Friends {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Section = IFriendRequestListView::Section;

std::int32_t FriendRequestViewModel::GetTimeRemaining() const {
  // The division drops the fraction of a second, so the result rounds up. With an expiry of 1000
  // and a clock at 940.9 seconds, now is 940 and the answer is 60, though 59.1 seconds are left.
  const std::int64_t now = Engine::DeviceClock::UtcNow().UnixMicroseconds() / Engine::DateTime::kMicrosecondsPerSecond;
  return static_cast<std::int32_t>(expirationTimestamp - now);
}

FriendRequestViewModelList FriendRequestViewModelMapper::MapMany(const std::vector<FriendRequestPtr>& friendRequests) {
  FriendRequestViewModelList models;
  // The result matches the input index for index, because a null request gives a null row instead
  // of being skipped. OpenRequests drops nulls before it calls this, so loaded lists have no such
  // rows.
  models.reserve(friendRequests.size());
  for (const auto& request : friendRequests) models.push_back(MapSingle(request));
  return models;
}

FriendRequestViewModelPtr FriendRequestViewModelMapper::MapSingle(const FriendRequestPtr& friendRequest) {
  if (!friendRequest) return nullptr;
  auto model = std::make_shared<FriendRequestViewModel>();
  // The id and expiry are copied into a new model on each call, so a row does not change when the
  // request object does. Two calls for the same request give two separate models, which is why
  // rows are matched by id and not by pointer.
  model->id = friendRequest->id;
  model->expirationTimestamp = friendRequest->expirationTimestamp;
  // The nested mappers run only when there is something to map; otherwise the field stays null and
  // readers of the row must check it.
  model->user = friendRequest->user ? _users->MapSingle(friendRequest->user) : nullptr;
  model->franchise = friendRequest->franchise ? _franchises->MapSingle(friendRequest->franchise) : nullptr;
  return model;
}

void PublishQuickGameCompare(Orvex::Core::IMessageBus& bus, std::int64_t ownFranchiseId, std::int64_t franchiseId) {
  // The dictionary is shared because the builder captures it by value: the parameters then stay
  // alive for as long as the message's builder does, even after this function has returned.
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("franchiseId", Orvex::Core::Value(ownFranchiseId));
  parameters->Set("otherFranchiseId", Orvex::Core::Value(franchiseId));
  parameters->Set("matchType", Orvex::Core::Value(Modes::MatchMode::QuickGame));
  Orvex::Presentation::RoutingRequestMessage message;
  // Publishing only hands over the builder. The route is taken when a receiver calls it with a
  // router, so nothing here depends on which router that is.
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<Leagues::IFranchiseCompareView>(parameters); };
  bus.Publish(message);
}


namespace {
// The requests still open at `now` (an expiry equal to now counts), soonest first, server order on ties.
FriendRequestViewModelList OpenRequests(const FriendRequestList& list, std::int64_t now, IFriendRequestViewModelMapper& mapper) {
  // A null list counts as an empty one, and null entries are dropped here, so the comparison below
  // can dereference both of its arguments.
  std::vector<FriendRequestPtr> open;
  if (list)
    for (const auto& request : *list)
      if (request && request->expirationTimestamp >= now) open.push_back(request);
  // With now at 100, expiries of 250, 100, 90 and 250 become 100, 250, 250: the 90 is already
  // gone, the 100 just counts, and the two 250s keep the order in which they came.
  std::stable_sort(open.begin(), open.end(),
                   [](const FriendRequestPtr& a, const FriendRequestPtr& b) { return a->expirationTimestamp < b->expirationTimestamp; });
  return mapper.MapMany(open);
}
}  // namespace

Engine::Task<void> FriendRequestListPresenter::LoadDataAsync() {
  // Held in the coroutine frame across the awaits. The callbacks below capture a bare this and
  // callers forget the returned task, so without it the presenter could be destroyed while a
  // request is still running.
  auto keepAlive = Self();
  // Awaited before the lists are requested, so the friend data step has finished by the time rows
  // reach the view.
  co_await LoadFriendDataAsync();
  // Both tasks are created before the one await that takes them, and a single success callback
  // gets both lists. The view is therefore never given one section without the other.
  auto received = _friendRequestGetReceivedAction->ProcessAsync();
  auto sent = _friendRequestGetSentAction->ProcessAsync();
  co_await ExecuteAsync(
      received, sent,
      [this](const FriendRequestList& receivedList, const FriendRequestList& sentList) {
        // Read once, after both lists have arrived, so Received and Sent are cut off at the same
        // instant.
        const std::int64_t now = _serverDateTime->GetCurrentTimestamp();
        IFriendRequestListView::Sections sections;
        // Both keys are set even when a list is empty. The collection view finds sections by
        // position, so an absent Received would move Sent to position 0.
        sections[Section::Received] = OpenRequests(receivedList, now, *_mapper);
        sections[Section::Sent] = OpenRequests(sentList, now, *_mapper);
        auto view = _view();
        // Leaving here when the view has gone also skips the setting lookup, so a missing setting
        // matters only while there is a view to fill.
        if (!view) return;
        const auto maxRequests = _settingViewModelCollection ? _settingViewModelCollection->GetByIdentifier(kMaxFriendRequestsSetting) : nullptr;
        // A null collection and an unknown setting end up the same way. The throw comes before
        // DidLoadData, so the view never gets rows without a limit to show beside them.
        if (!maxRequests) throw Engine::Exception(std::string("No setting \"") + kMaxFriendRequestsSetting + "\"");
        view->DidLoadData(std::move(sections), maxRequests->value);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

Engine::Task<void> FriendRequestListPresenter::AcceptRequestAsync(std::int64_t requestId) {
  auto keepAlive = Self();
  // Accepting needs the current user's id as well as the request's, while rejecting and cancelling
  // pass only the request id.
  FriendRequestAcceptInput input{CurrentUserId(), requestId};
  auto task = _friendRequestAcceptAction->ProcessAsync(input);
  co_await ExecuteAsync(
      task,
      [this, requestId](const FriendPtr&) {
        // The view is looked up when the answer arrives, not when the request starts, because it
        // may have gone in between. The friend in the result is ignored, since the row is found by
        // the captured request id.
        if (auto view = _view()) view->DidAcceptRequest(requestId);
      },
      [this, requestId](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToAcceptRequest(requestId);
      });
}

Engine::Task<void> FriendRequestListPresenter::RejectRequestAsync(std::int64_t requestId) {
  auto keepAlive = Self();
  auto task = _friendRequestRejectAction->ProcessAsync(requestId);
  co_await ExecuteAsync(
      task,
      [this, requestId](const FriendRequestPtr&) {
        if (auto view = _view()) view->DidRejectRequest(requestId);
      },
      [this, requestId](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToRejectRequest(requestId);
      });
}

Engine::Task<void> FriendRequestListPresenter::CancelRequestAsync(std::int64_t requestId) {
  auto keepAlive = Self();
  auto task = _friendRequestCancelAction->ProcessAsync(requestId);
  co_await ExecuteAsync(
      task,
      [this, requestId](const FriendRequestPtr&) {
        if (auto view = _view()) view->DidCancelRequest(requestId);
      },
      [this, requestId](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToCancelRequest(requestId);
      });
}

void FriendRequestListPresenter::OpenFranchiseCompare(std::int64_t franchiseId) {
  // With no franchise object or no current franchise, the comparison is still published, with 0 as
  // the player's own id.
  const auto& own = _franchise ? _franchise->current() : nullptr;
  PublishQuickGameCompare(*_messageBus, own ? own->id : 0, franchiseId);
}

// These three messages start a full load, friend data included, instead of editing rows. The task
// is forgotten because a message handler has nothing to await it with.
void FriendRequestListPresenter::OnMessage(const FriendCreatedMessage&) { LoadDataAsync().Forget(); }
void FriendRequestListPresenter::OnMessage(const FriendRequestAcceptedMessage&) { LoadDataAsync().Forget(); }
void FriendRequestListPresenter::OnMessage(const FriendDeletedMessage&) { LoadDataAsync().Forget(); }

void FriendRequestListPresenter::OnMessage(const FriendRequestCreatedMessage& message) {
  if (!message.request) return;
  // The new row goes to the end of Sent whatever its expiry; the next load puts it in expiry
  // order.
  if (auto view = _view()) view->DidCreateRequest(_mapper->MapSingle(message.request));
}

void FriendRequestListPresenter::OnMessage(const FriendRequestRejectedMessage& message) {
  if (!message.request) return;
  // This is the same view call as after the presenter's own reject. If both arrive for one
  // request, the second finds no row with that id and removes nothing.
  if (auto view = _view()) view->DidRejectRequest(message.request->id);
}

void FriendRequestListPresenter::OnMessage(const FriendRequestCancelledMessage& message) {
  if (!message.request) return;
  // Takes the row out of Sent, and like the reject above it can follow the presenter's own cancel
  // without removing anything more.
  if (auto view = _view()) view->DidCancelRequest(message.request->id);
}

// ---- Bindings -----------------------------------------------------------------------------------

void FriendRequestExpirationTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<FriendRequestViewModel> model) {
  // With either one null the text is left as it is. Otherwise the remaining time is worked out
  // anew at each call, so nothing has to be counted down between calls.
  if (!text || !model) return;
  FormatTimer(*text, model->GetTimeRemaining());
}

// ---- Cells --------------------------------------------------------------------------------------

void BaseFriendRequestCollectionViewCell::Configure(FriendRequestViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  // A null model is passed on as null to the bindable views instead of being skipped, so a reused
  // cell tells them that the previous row no longer applies. A reference that is not set is passed
  // over.
  if (auto* view = _userBindableView.get()) view->Bind(model ? model->user : nullptr);
  if (auto* view = _franchiseBindableView.get()) view->Bind(model ? model->franchise : nullptr);
  if (auto* view = _friendRequestBindableView.get()) view->Bind(model);
}

void FriendRequestReceivedCollectionViewCell::Awake() {
  BaseFriendRequestCollectionViewCell::Awake();
  if (auto* accept = acceptRequestButtonView.get()) {
    accept->SetState(IFriendRequestButtonView::State::AcceptRequest);
    // The token check keeps a second Awake from adding a second handler, which would make one tap
    // call the callback twice.
    if (auto* button = accept->button.get(); button && !_acceptToken) _acceptToken = button->onClick.Add([this] { Tapped(true); });
  }
  if (auto* reject = rejectRequestButtonView.get()) {
    reject->SetState(IFriendRequestButtonView::State::RejectRequest);
    if (auto* button = reject->button.get(); button && !_rejectToken) _rejectToken = button->onClick.Add([this] { Tapped(false); });
  }
}

void FriendRequestReceivedCollectionViewCell::OnDestroy() {
  // The handler is removed only if the button can still be reached, but both tokens are cleared in
  // either case, so a later Awake could register again. The base class is torn down last.
  if (auto* accept = acceptRequestButtonView.get(); accept && _acceptToken)
    if (auto* button = accept->button.get()) button->onClick.Remove(*_acceptToken);
  if (auto* reject = rejectRequestButtonView.get(); reject && _rejectToken)
    if (auto* button = reject->button.get()) button->onClick.Remove(*_rejectToken);
  _acceptToken.reset();
  _rejectToken.reset();
  BaseFriendRequestCollectionViewCell::OnDestroy();
}

void FriendRequestReceivedCollectionViewCell::Tapped(bool accept) {
  // Both buttons show the indicator whichever was tapped, as the row now waits for one answer. It
  // goes up before the callback runs, so anything the callback does to the row comes after it.
  for (auto* view : {acceptRequestButtonView.get(), rejectRequestButtonView.get()})
    if (auto* button = view ? view->button.get() : nullptr) button->ShowIndicator();
  const auto& callback = accept ? onFriendAcceptRequest : onFriendRejectRequest;
  // The model is read at the time of the tap. The click handler lives as long as the cell, which
  // shows different rows over time, so a model captured in Awake would be out of date.
  if (callback) callback(_model);
}

void FriendRequestReceivedCollectionViewCell::PrepareForReuse() {
  BaseFriendRequestCollectionViewCell::PrepareForReuse();
  // Undoes what Tapped did. Without it, a cell reused for another row would still show the
  // indicator of the request it stood for before.
  for (auto* view : {acceptRequestButtonView.get(), rejectRequestButtonView.get()})
    if (auto* button = view ? view->button.get() : nullptr) button->HideIndicator();
}

void FriendRequestSentCollectionViewCell::Awake() {
  BaseFriendRequestCollectionViewCell::Awake();
  if (auto* cancel = cancelRequestButtonView.get()) {
    cancel->SetState(IFriendRequestButtonView::State::CancelRequest);
    if (auto* button = cancel->button.get(); button && !_cancelToken)
      _cancelToken = button->onClick.Add([this] {
        // The button is looked up again at the tap instead of keeping the pointer from Awake, so a
        // reference that has become empty is passed over. The indicator comes first and the
        // callback second, as in the received cell.
        if (auto* b = cancelRequestButtonView.get() ? cancelRequestButtonView.get()->button.get() : nullptr) b->ShowIndicator();
        if (onFriendCancelRequest) onFriendCancelRequest(_model);
      });
  }
}

void FriendRequestSentCollectionViewCell::OnDestroy() {
  // Must take place before the cell is gone, because the click handler holds a bare pointer to it.
  if (auto* cancel = cancelRequestButtonView.get(); cancel && _cancelToken)
    if (auto* button = cancel->button.get()) button->onClick.Remove(*_cancelToken);
  _cancelToken.reset();
  BaseFriendRequestCollectionViewCell::OnDestroy();
}

void FriendRequestSentCollectionViewCell::PrepareForReuse() {
  BaseFriendRequestCollectionViewCell::PrepareForReuse();
  // Clears the indicator left by a cancel tap before the cell stands for another row.
  if (auto* view = cancelRequestButtonView.get())
    if (auto* button = view->button.get()) button->HideIndicator();
}

void FriendRequestSentCollectionViewHeader::SetCount(std::int64_t count, std::int64_t maxFriendsRequests) {
  // The argument order is part of the contract with the localized text: the count first, then the
  // limit. Three sent requests with a limit of 50 pass {3, 50}.
  if (auto* text = _countTextView.get()) text->SetText(_countLocalizedString.GetLocalizedString({count, maxFriendsRequests}));
}

// ---- Collection view ----------------------------------------------------------------------------

FriendRequestViewModelList FriendRequestListCollectionView::Rows(Section section) const {
  const auto* found = _dataSource->Find(section);
  // Covers both an absent section and one whose list pointer is null. The result is a copy of the
  // list, though the models in it are shared, so adding or removing entries in it does not change
  // the data source.
  return found && *found ? **found : FriendRequestViewModelList{};
}

std::int32_t FriendRequestListCollectionView::SentCount() const { return static_cast<std::int32_t>(Rows(Section::Sent).size()); }

std::shared_ptr<FriendRequestListCollectionView::Cell> FriendRequestListCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  // Relies on position 0 being Received, which holds because a load adds the sections in enum
  // order and sets both. Any other position is treated as Sent.
  return indexPath.section == 0 ? DequeueReceived(indexPath) : DequeueSent(indexPath);
}

std::shared_ptr<FriendRequestListCollectionView::Cell> FriendRequestListCollectionView::DequeueReceived(const IndexPath& indexPath) {
  // The received header shows no count, so it is returned without any set-up. Only row cells go on
  // to SetUpReceivedCell.
  if (indexPath.type == UICollectionViewCellType::Header) return Dequeue<FriendRequestReceivedCollectionViewHeader>(indexPath);
  auto cell = Dequeue<FriendRequestReceivedCollectionViewCell>(indexPath);
  if (cell) SetUpReceivedCell(*cell, indexPath);
  return cell;
}

void FriendRequestListCollectionView::SetUpReceivedCell(FriendRequestReceivedCollectionViewCell& cell, const IndexPath& indexPath) {
  cell.Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  // Read once for both buttons, because each call copies the whole Sent list to get its size.
  const std::int32_t sent = SentCount();
  if (auto* accept = cell.acceptRequestButtonView.get()) {
    accept->SetFriendCount(_currentFriendCount);
    accept->SetSentRequestCount(sent);
    accept->SetState(IFriendRequestButtonView::State::AcceptRequest);
  }
  if (auto* reject = cell.rejectRequestButtonView.get()) {
    reject->SetFriendCount(_currentFriendCount);
    reject->SetSentRequestCount(sent);
    reject->SetState(IFriendRequestButtonView::State::RejectRequest);
  }
  // Set only when empty, so a reused cell keeps the callback it has. That is correct for a new row
  // too, since the callback passes on the model it is given and captures none.
  if (!cell.onFriendAcceptRequest) cell.onFriendAcceptRequest = [this](FriendRequestViewModelPtr m) { onFriendAcceptRequest.Raise(m); };
  if (!cell.onFriendRejectRequest) cell.onFriendRejectRequest = [this](FriendRequestViewModelPtr m) { onFriendRejectRequest.Raise(m); };
}

std::shared_ptr<FriendRequestListCollectionView::Cell> FriendRequestListCollectionView::DequeueSent(const IndexPath& indexPath) {
  if (indexPath.type == UICollectionViewCellType::Header) {
    auto header = Dequeue<FriendRequestSentCollectionViewHeader>(indexPath);
    // The count is taken from the rows at the time of the dequeue, so it also reflects requests
    // added or removed since the last load.
    if (header) header->SetCount(SentCount(), _maxSentRequests);
    return header;
  }
  auto cell = Dequeue<FriendRequestSentCollectionViewCell>(indexPath);
  if (cell) SetUpSentCell(*cell, indexPath);
  return cell;
}

void FriendRequestListCollectionView::SetUpSentCell(FriendRequestSentCollectionViewCell& cell, const IndexPath& indexPath) {
  cell.Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  if (auto* cancel = cell.cancelRequestButtonView.get()) {
    cancel->SetFriendCount(_currentFriendCount);
    cancel->SetSentRequestCount(SentCount());
    cancel->SetState(IFriendRequestButtonView::State::CancelRequest);
  }
  if (!cell.onFriendCancelRequest) cell.onFriendCancelRequest = [this](FriendRequestViewModelPtr m) { onFriendCancelRequest.Raise(m); };
}

void FriendRequestListCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  // Headers are ignored, and the existence check must come before GetValue, which needs a path
  // that points to a row.
  if (indexPath.type != UICollectionViewCellType::Cell || !Exists(indexPath)) return;
  Base::DidSelectItem(cell, indexPath);
  onFriendSelected.Raise(GetValue(indexPath));
}

Engine::Vector2 FriendRequestListCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  float width = 0;
  // Without a content transform or a layout the width stays 0. Any type other than Cell gets the
  // header height.
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  const bool item = indexPath.type == UICollectionViewCellType::Cell;
  return {width, item ? Startup::OrvexSettings::defaultCellHeight : Startup::OrvexSettings::defaultHeaderHeight};
}

void FriendRequestListCollectionView::AddSentRequest(FriendRequestViewModelPtr model) {
  auto sections = std::make_shared<DataSource>();
  // Copies the lists but shares the models in them. The current source is left untouched until
  // UpdateDataSource gets the new one.
  for (const auto& [key, rows] : *_dataSource) sections->Add(key, std::make_shared<ItemList>(rows ? *rows : ItemList{}));
  // Makes sure that At finds a list to append to, even when no Sent section has been set yet.
  if (!sections->ContainsKey(Section::Sent)) sections->Add(Section::Sent, std::make_shared<ItemList>());
  sections->At(Section::Sent)->push_back(std::move(model));
  UpdateDataSource(sections);
}

void FriendRequestListCollectionView::RemoveRequest(Section section, std::int64_t requestId) {
  auto sections = std::make_shared<DataSource>();
  for (const auto& [key, rows] : *_dataSource) {
    auto copy = std::make_shared<ItemList>(rows ? *rows : ItemList{});
    // Null rows are kept and an unknown id removes nothing. A section that loses its last row
    // stays in place with an empty list, so the positions of the sections do not shift.
    if (key == section) std::erase_if(*copy, [&](const FriendRequestViewModelPtr& row) { return row && row->id == requestId; });
    sections->Add(key, copy);
  }
  UpdateDataSource(sections);
}

void FriendRequestListCollectionView::ReloadRequest(Section section, std::int64_t requestId) {
  std::int32_t position = 0;
  for (const auto& [key, rows] : *_dataSource) {
    if (key == section && rows) {
      for (std::size_t i = 0; i < rows->size(); ++i)
        if ((*rows)[i] && (*rows)[i]->id == requestId) {
          // The path needs the section's position, not its key. For a request in the third row of
          // Sent, Received has moved position from 0 to 1 and i is 2, so section 1, row 2 is
          // reloaded. An id that is not found reloads nothing.
          ReloadItem(IndexPath{.section = position, .row = static_cast<std::int32_t>(i), .index = 0, .type = UICollectionViewCellType::Cell});
          return;
        }
      return;
    }
    ++position;
  }
}

// ---- View and controller ------------------------------------------------------------------------

void FriendRequestListView::DidLoadData(Sections models, std::int64_t maxFriendsRequests) {
  auto* list = collectionView.get();
  if (!list) return;
  auto sections = std::make_shared<FriendRequestListCollectionView::DataSource>();
  // The rows are moved out of models, which is this method's own copy, so the lists are not copied
  // again.
  for (auto& [key, rows] : models) sections->Add(key, std::make_shared<FriendRequestViewModelList>(std::move(rows)));
  list->SetDataSource(sections);
  list->SetMaxSentRequestCount(maxFriendsRequests);
}

void FriendRequestListView::DidCreateRequest(FriendRequestViewModelPtr model) {
  if (auto* list = collectionView.get()) list->AddSentRequest(std::move(model));
}
void FriendRequestListView::DidCancelRequest(std::int64_t requestId) {
  if (auto* list = collectionView.get()) list->RemoveRequest(Section::Sent, requestId);
}
void FriendRequestListView::DidFailToCancelRequest(std::int64_t requestId) {
  // The row stays, since the request still stands; it is reloaded because the tap left an
  // indicator on its button.
  if (auto* list = collectionView.get()) list->ReloadRequest(Section::Sent, requestId);
}
void FriendRequestListView::DidAcceptRequest(std::int64_t requestId) {
  // Only the row goes. The friend count stays as it is until the next friend data load reports a
  // new one.
  if (auto* list = collectionView.get()) list->RemoveRequest(Section::Received, requestId);
}
void FriendRequestListView::DidFailToAcceptRequest(std::int64_t requestId) {
  if (auto* list = collectionView.get()) list->ReloadRequest(Section::Received, requestId);
}
void FriendRequestListView::DidRejectRequest(std::int64_t requestId) {
  if (auto* list = collectionView.get()) list->RemoveRequest(Section::Received, requestId);
}
void FriendRequestListView::DidFailToRejectRequest(std::int64_t requestId) {
  if (auto* list = collectionView.get()) list->ReloadRequest(Section::Received, requestId);
}
void FriendRequestListView::DidLoadFriendData(std::int32_t friendCount, std::int32_t) {
  // The sent count in the second parameter is not used, because the collection view counts its own
  // Sent rows.
  if (auto* list = collectionView.get()) list->SetCurrentFriendCount(friendCount);
}
void FriendRequestListView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}
void FriendRequestListView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void FriendRequestListViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (!_presenter) return;
  // Nothing awaits this task: a failed fetch reaches the screen through DidFailToLoadData. Without
  // a presenter no load starts.
  _loading = _presenter->LoadDataAsync();
  _loading.Forget();
}

void FriendRequestListViewController::AddListeners() {
  Base::AddListeners();
  auto* list = view ? view->collectionView.get() : nullptr;
  // Tokens still in the list mean that the handlers are registered, so a repeated call adds none.
  // Without this check one tap could send its request twice.
  if (!list || !_tokens.empty()) return;
  _tokens.emplace_back(&list->onFriendSelected, list->onFriendSelected.Add([this](FriendRequestViewModelPtr row) {
    // A row without a franchise still opens the comparison, with 0 as the other franchise's id.
    if (_presenter && row) _presenter->OpenFranchiseCompare(row->franchise ? row->franchise->id : 0);
  }));
  _tokens.emplace_back(&list->onFriendAcceptRequest, list->onFriendAcceptRequest.Add([this](FriendRequestViewModelPtr row) {
    if (_presenter && row) _presenter->AcceptRequestAsync(row->id).Forget();
  }));
  _tokens.emplace_back(&list->onFriendRejectRequest, list->onFriendRejectRequest.Add([this](FriendRequestViewModelPtr row) {
    if (_presenter && row) _presenter->RejectRequestAsync(row->id).Forget();
  }));
  _tokens.emplace_back(&list->onFriendCancelRequest, list->onFriendCancelRequest.Add([this](FriendRequestViewModelPtr row) {
    if (_presenter && row) _presenter->CancelRequestAsync(row->id).Forget();
  }));
}

void FriendRequestListViewController::RemoveListeners() {
  Base::RemoveListeners();
  for (auto& [event, token] : _tokens) event->Remove(token);
  // Emptying the list is what lets a later AddListeners register again, and it keeps a second
  // RemoveListeners from using old tokens.
  _tokens.clear();
}

}  // namespace VNT::Friends
