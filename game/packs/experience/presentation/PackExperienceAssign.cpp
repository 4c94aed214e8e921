/*
 * Drives the assign step of the pack experience, from the received entities to the player's saved
 * choices. Entities are joined with the owned players and prices into sorted entries for the view;
 * the view's choices come back through ProcessAsync, which asks for confirmation when something is
 * to be sold. A video entry takes a side path: buy the product by video, open the granted pack,
 * then hand its first entity to the view as a new entry. State changes are requested over the
 * message bus, and the view is looked up anew at each use because it may be gone.
 */
#include "game/packs/experience/presentation/PackExperienceAssign.h"

#include <algorithm>

#include "game/players/data/PlayerCollection.h"

namespace VNT::Packs {

PackExperienceAssignViewModelPtr PackExperienceAssignViewModelMapper::MapSingle(
    const Orvex::Content::UserEntityReferenceViewModelPtr& entity, const Players::UserPlayerList& userPlayers,
    const Players::UserPlayersByPosition& allPlayers, const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) {
  // The fields are built by a shared helper, then copied into this set's own entry type. The
  // destination is not set here, so a new entry keeps the default of its type.
  auto fields = BuildPackAssignFields(entity, userPlayers, allPlayers, baseQuickSellPrices, *_userPlayerViewModelMapper);
  auto entry = std::make_shared<PackExperienceAssignViewModel>();
  entry->entityType = fields.entityType;
  entry->viewModel = entity;
  entry->userPlayerViewModel = std::move(fields.userPlayerViewModel);
  entry->quickSellPrice = fields.quickSellPrice;
  return entry;
}

// Gives one entry for each model in the same order; sorting is left to the caller.
PackExperienceAssignViewModelList PackExperienceAssignViewModelMapper::MapMany(
    const std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>& models, const Players::UserPlayerList& userPlayers,
    const Players::UserPlayersByPosition& allPlayers, const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) {
  PackExperienceAssignViewModelList entries;
  entries.reserve(models.size());
  for (const auto& model : models) entries.push_back(MapSingle(model, userPlayers, allPlayers, baseQuickSellPrices));
  return entries;
}

// The bus goes to the base class. The actions and mappers are used later without a null check, so
// they must be supplied, while a null product or coin stack collection just makes the video path
// fail.
PackExperienceAssignPresenter::PackExperienceAssignPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Content::IUserPackOpenAction> userPackOpenAction,
    std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> baseQuickSellPriceGetAllAction,
    std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAllAction,
    std::shared_ptr<Players::IQuickSellPlayerAction> quickSellPlayerAction,
    std::shared_ptr<Players::IUserPlayerSetLocationAction> userPlayerSetLocationAction,
    std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
    std::shared_ptr<Players::IUserPlayerSubstituteAction> userPlayerSubstituteAction,
    std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> productVideoPurchaseAction,
    std::shared_ptr<IPackExperienceAssignViewModelMapper> mapper,
    std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> entityReferenceViewModelMapper,
    std::shared_ptr<Orvex::Economy::IProductViewModelCollection> productViewModelCollection,
    std::shared_ptr<Orvex::Content::ICoinStackViewModelCollection> coinStackViewModelCollection,
    std::shared_ptr<Account::IFranchise> franchise)
    : Presenter(std::move(messageBus)),
      _userPackOpenAction(std::move(userPackOpenAction)),
      _baseQuickSellPriceGetAllAction(std::move(baseQuickSellPriceGetAllAction)),
      _userPlayerGetAllAction(std::move(userPlayerGetAllAction)),
      _quickSellPlayerAction(std::move(quickSellPlayerAction)),
      _userPlayerSetLocationAction(std::move(userPlayerSetLocationAction)),
      _userPlayerGetAllWithContentAction(std::move(userPlayerGetAllWithContentAction)),
      _userPlayerSubstituteAction(std::move(userPlayerSubstituteAction)),
      _productVideoPurchaseAction(std::move(productVideoPurchaseAction)),
      _mapper(std::move(mapper)),
      _entityReferenceViewModelMapper(std::move(entityReferenceViewModelMapper)),
      _productViewModelCollection(std::move(productViewModelCollection)),
      _coinStackViewModelCollection(std::move(coinStackViewModelCollection)),
      _franchise(std::move(franchise)) {}

void PackExperienceAssignPresenter::OnMessage(const PackExperienceEntitiesReceivedMessage& message) {
  // Nobody awaits this load, so its outcome reaches the view through the handlers in
  // LoadDataAsync. The entities are passed by value because the coroutine can outlive the message.
  LoadDataAsync(message.entities).Forget();
}

void PackExperienceAssignPresenter::OnMessage(const PackExperienceStateUpdateMessage& message) {
  if (message.state == PackExperienceState::RevealCompleted) {
    // The view is prepared before the next state is requested, so listeners to that state find it
    // ready.
    if (auto view = _view()) view->WillAppear();
    RequestState(PackExperienceState::AssignWillAppear);
  } else if (message.state == PackExperienceState::AssignDidAppear) {
    if (auto view = _view()) view->DidAppear();
  }
}

// Only asks for the state. The view's own DidAppear runs when the matching state update arrives in
// OnMessage.
void PackExperienceAssignPresenter::DidAppear() { RequestState(PackExperienceState::AssignDidAppear); }

void PackExperienceAssignPresenter::RequestState(PackExperienceState state) {
  PackExperienceStateChangeMessage request;
  request.requestedState = state;
  _messageBus->Publish(request);
}

// The common failure exit of the video path, used for a missing product, a failed purchase, a
// failed opening and a failed reload.
void PackExperienceAssignPresenter::FailVideo() {
  if (auto view = _view()) view->DidFailToWatchVideo();
}

Engine::Task<void> PackExperienceAssignPresenter::LoadDataAsync(std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> entities) {
  // The handlers below capture a raw this, so the presenter must stay alive until the wait ends.
  auto keepAlive = Self();
  auto withContent = _userPlayerGetAllWithContentAction->ProcessAsync();
  auto owned = _userPlayerGetAllAction->ProcessAsync();
  auto prices = _baseQuickSellPriceGetAllAction->ProcessAsync();
  // The success handler needs all three results together: the mapper matches entities to owned
  // players, compares by position and looks up prices.
  auto settled = ExecuteAsync(
      withContent, owned, prices,
      [this, entities](const Players::UserPlayerWithContentList& pairs, const Players::UserPlayerList& players,
                       const Orvex::Content::BaseQuickSellPriceList& rows) {
        auto view = _view();
        if (!view) return;
        const auto byPosition = Players::PlayerCollection::ToPositionDictionary(pairs);
        auto entries = _mapper->MapMany(entities, players, byPosition, rows);
        // Sorted before the view gets the list, because the view addresses entries by their index
        // path.
        SortPackAssignEntries(entries);
        view->DidLoadData(std::move(entries));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await settled;
}

// With a quick sale among the models the returned task is already complete while the dialog is
// still open, so its completion does not mean the choices were saved. Without one, the task covers
// the whole processing.
Engine::Task<void> PackExperienceAssignPresenter::ProcessAsync(PackExperienceAssignViewModelList models,
                                                               std::shared_ptr<Orvex::Core::Dictionary> context) {
  if (!HasQuickSale(models)) return HandleProcessAsync(std::move(models), std::move(context));
  // The dialog callbacks hold the presenter, since they may run long after this call has returned.
  auto self = std::static_pointer_cast<PackExperienceAssignPresenter>(Self());
  PublishQuickSellAlert(
      *_messageBus,
      [self] {
        if (!self) return;
        if (auto view = self->_view()) view->DidNotConfirmQuickSellDialog();
      },
      [self, models, context] {
        // The models and context are copied into the callback, so the confirmed choices are those
        // passed in when the dialog was raised.
        if (self) self->HandleProcessAsync(models, context).Forget();
      });
  return Engine::CompletedTask();
}

Engine::Task<void> PackExperienceAssignPresenter::HandleProcessAsync(PackExperienceAssignViewModelList models,
                                                                     std::shared_ptr<Orvex::Core::Dictionary> context) {
  auto keepAlive = Self();
  // Each group then goes to its own request: roster entries to the lineup, quick sales to the sale
  // and the unassigned to the location action.
  auto choices = SplitPackAssignChoices(models, false);
  const auto franchiseId = CurrentFranchiseId(_franchise);
  auto roster = ProcessRosterLineupAsync(_userPlayerSetLocationAction, _userPlayerSubstituteAction, franchiseId, std::move(choices.roster));
  auto sales = ProcessQuickSellPlayerAsync(_quickSellPlayerAction, _messageBus, std::move(choices.quickSales), std::move(context));
  auto collection = ProcessUnassignedPlayersAsync(_userPlayerSetLocationAction, franchiseId, std::move(choices.unassigned), false);
  auto settled = ExecuteAsync(roster, sales, collection);
  // Completed is requested after this wait, so the experience does not move on while the three
  // requests are still running.
  co_await settled;
  RequestState(PackExperienceState::Completed);
}

// The path runs from the entry's entity id to its coin stack, from the stack's currency and size
// to a product with that price, and then to the purchase. A missing link ends in FailVideo before
// anything is bought.
Engine::Task<void> PackExperienceAssignPresenter::WatchVideoAsync(PackExperienceAssignViewModelPtr model,
                                                                  Orvex::CollectionView::IndexPath indexPath) {
  auto keepAlive = Self();
  Orvex::Content::CoinStackViewModelCollection::ViewModelPtr stack;
  if (model && model->viewModel && model->viewModel->entity && _coinStackViewModelCollection)
    stack = _coinStackViewModelCollection->GetByIdentifier(model->viewModel->entity->id);
  if (!stack || !stack->currency) {
    FailVideo();
    co_return;
  }
  const auto currencyId = stack->currency->id;
  Orvex::Economy::ProductViewModelPtr product;
  if (_productViewModelCollection) {
    for (const auto& candidate : *_productViewModelCollection) {
      if (!candidate || !candidate->prices) continue;
      // Currency and amount must both match: a stack of 5 does not select a product priced at 1 in
      // the same currency. The first matching product in collection order wins.
      const bool priced = std::any_of(candidate->prices->begin(), candidate->prices->end(), [&](const auto& price) {
        return price.currency && price.currency->id == currencyId && price.amount == stack->stackSize;
      });
      if (priced) {
        product = candidate;
        break;
      }
    }
  }
  if (!product) {
    FailVideo();
    co_return;
  }
  const auto& price = product->GetPriceByCurrency(currencyId);
  Orvex::Economy::ProductVideoPurchaseInput input;
  input.ownerId = CurrentFranchiseId(_franchise);
  input.productId = product->id;
  input.priceId = price.id;
  // A currency without a definition gives an empty placement.
  input.placement = price.currency->definition ? price.currency->definition->placement : std::string();

  // The error handler and this coroutine share the flag, because a failed purchase is reported to
  // the handler and must still be seen after the wait.
  auto failed = std::make_shared<bool>(false);
  auto purchase = _productVideoPurchaseAction->ProcessAsync(std::move(input));
  auto settled = ExecuteAsync(purchase, {}, [failed](std::exception_ptr) { *failed = true; });
  auto granted = co_await settled;
  // OpenExtraPackAsync reads the first granted entity unchecked, so an empty list or a null first
  // element has to stop here.
  if (*failed || !granted || granted->empty() || !granted->front()) {
    FailVideo();
    co_return;
  }
  co_await OpenExtraPackAsync(std::move(granted), indexPath);
}

Engine::Task<void> PackExperienceAssignPresenter::OpenExtraPackAsync(Orvex::Content::UserEntityReferenceList granted,
                                                                     Orvex::CollectionView::IndexPath indexPath) {
  auto keepAlive = Self();
  auto failed = std::make_shared<bool>(false);
  // The first granted entity is the pack itself, so its id is what gets opened.
  Orvex::Content::UserPackOpenInput input{.ownerId = CurrentFranchiseId(_franchise), .packId = granted->front()->id};
  auto open = _userPackOpenAction->ProcessAsync(input);
  auto opened = ExecuteAsync(open, {}, [failed](std::exception_ptr) { *failed = true; });
  auto pack = co_await opened;
  if (*failed || !pack || pack->empty() || !pack->front()) {
    FailVideo();
    co_return;
  }
  // One video slot shows one result: if the pack yields three entities, the first becomes the
  // entry and the others are not passed to the view.
  auto first = pack->front();
  // Requested after the pack was opened, so that the lists can include the player it just granted.
  // Loading them earlier would leave the mapper with the old roster.
  auto withContent = _userPlayerGetAllWithContentAction->ProcessAsync();
  auto owned = _userPlayerGetAllAction->ProcessAsync();
  auto prices = _baseQuickSellPriceGetAllAction->ProcessAsync();
  auto settled = ExecuteAsync(
      withContent, owned, prices,
      [this, first, indexPath](const Players::UserPlayerWithContentList& pairs, const Players::UserPlayerList& players,
                               const Orvex::Content::BaseQuickSellPriceList& rows) {
        auto view = _view();
        if (!view) return;
        const auto byPosition = Players::PlayerCollection::ToPositionDictionary(pairs);
        auto entry = _mapper->MapSingle(_entityReferenceViewModelMapper->MapSingle(first), players, byPosition, rows);
        // The index path is the one given to WatchVideoAsync, carried through both steps so the
        // view can tell which slot to reveal.
        view->DidWatchVideo(std::move(entry), indexPath);
      },
      [this](std::exception_ptr) { FailVideo(); });
  co_await settled;
}

}  // namespace VNT::Packs
