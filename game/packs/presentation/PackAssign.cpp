/*
 * Turns pack entities into assign entries and carries out the user's choices for them.
 * LoadDataAsync gathers players and prices, maps and sorts the entries, and hands them to the
 * view; ProcessAsync takes them back on Continue, asks first if a quick sale is among them, then
 * runs the three assign steps and removes the screen. WatchVideoAsync buys the extra pack with a
 * video and OpenExtraPackAsync opens it and sends one new entry for the row that started it.
 * Results go back through the bound view, which is fetched again when it is needed because it may
 * be gone after a wait.
 */
#include "game/packs/presentation/PackAssign.h"

#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/players/data/PlayerCollection.h"

namespace VNT::Packs {

// Builds one entry from the fields worked out by BuildPackAssignFields. The destination is not
// copied, so a new entry leaves here with its default, Collection. The user player mapper is
// dereferenced without a check and must not be null. The result is always a new object, even when
// the same entity is mapped twice.
PackAssignViewModelPtr PackAssignViewModelMapper::MapSingle(const Orvex::Content::UserEntityReferenceViewModelPtr& entity,
                                                            const Players::UserPlayerList& userPlayers,
                                                            const Players::UserPlayersByPosition& allPlayers,
                                                            const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) {
  auto fields = BuildPackAssignFields(entity, userPlayers, allPlayers, baseQuickSellPrices, *_userPlayerViewModelMapper);
  auto entry = std::make_shared<PackAssignViewModel>();
  entry->entityType = fields.entityType;
  entry->ViewModel = entity;
  entry->userPlayerViewModel = std::move(fields.userPlayerViewModel);
  entry->quickSellPrice = fields.quickSellPrice;
  return entry;
}

// Keeps the input order and length: three models give three entries, and an empty input gives an
// empty list. Sorting is left to LoadDataAsync, and the players and prices are fetched once by the
// caller rather than per model.
PackAssignViewModelList PackAssignViewModelMapper::MapMany(const std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>& models,
                                                           const Players::UserPlayerList& userPlayers,
                                                           const Players::UserPlayersByPosition& allPlayers,
                                                           const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) {
  PackAssignViewModelList entries;
  entries.reserve(models.size());
  for (const auto& model : models) entries.push_back(MapSingle(model, userPlayers, allPlayers, baseQuickSellPrices));
  return entries;
}

PackAssignPresenter::PackAssignPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                         std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> baseQuickSellPriceGetAllAction,
                                         std::shared_ptr<Players::IUserPlayerGetAllAction> playerGetAllAction,
                                         std::shared_ptr<Players::IQuickSellPlayerAction> quickSellPlayerAction,
                                         std::shared_ptr<Players::IUserPlayerSetLocationAction> userPlayerSetLocationAction,
                                         std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
                                         std::shared_ptr<Players::IUserPlayerSubstituteAction> userPlayerSubstituteAction,
                                         std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> productWatchVideoAction,
                                         std::shared_ptr<IPackAssignViewModelMapper> mapper,
                                         std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> entityReferenceViewModelMapper,
                                         std::shared_ptr<Orvex::Content::IUserPackOpenAction> userPackOpenAction,
                                         std::shared_ptr<Account::IFranchise> franchise)
    : Presenter(std::move(messageBus)),
      _baseQuickSellPriceGetAllAction(std::move(baseQuickSellPriceGetAllAction)),
      _playerGetAllAction(std::move(playerGetAllAction)),
      _quickSellPlayerAction(std::move(quickSellPlayerAction)),
      _userPlayerSetLocationAction(std::move(userPlayerSetLocationAction)),
      _userPlayerGetAllAction(std::move(userPlayerGetAllAction)),
      _userPlayerSubstituteAction(std::move(userPlayerSubstituteAction)),
      _productWatchVideoAction(std::move(productWatchVideoAction)),
      _mapper(std::move(mapper)),
      _entityReferenceViewModelMapper(std::move(entityReferenceViewModelMapper)),
      _userPackOpenAction(std::move(userPackOpenAction)),
      _franchise(std::move(franchise)) {}

// Shared end of the failure paths of both video coroutines. It does nothing when the view has been
// unbound in the meantime.
void PackAssignPresenter::FailVideo() {
  if (auto view = _view()) view->DidFailToWatchVideo();
}

// Starts three reads and answers the view once, with either DidLoadData or DidFailToLoadData. An
// empty models list still goes through the reads and reaches DidLoadData with no entries, so the
// view gets its answer in that case too.
Engine::Task<void> PackAssignPresenter::LoadDataAsync(std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> models,
                                                      std::int64_t productId) {
  // The callbacks below capture a raw this, and the caller drops the task with Forget, so this
  // local reference is what keeps the presenter alive until the await ends.
  auto keepAlive = Self();
  auto withContent = _userPlayerGetAllAction->ProcessAsync();
  auto owned = _playerGetAllAction->ProcessAsync();
  auto prices = _baseQuickSellPriceGetAllAction->ProcessAsync();
  auto settled = ExecuteAsync(
      withContent, owned, prices,
      [this, models, productId](const Players::UserPlayerWithContentList& pairs, const Players::UserPlayerList& players,
                                const Orvex::Content::BaseQuickSellPriceList& rows) {
        auto view = _view();
        if (!view) return;
        // The position dictionary comes from the players with content, while the mapper's owned
        // players come from the separate plain list; the two results are not interchangeable.
        const auto byPosition = Players::PlayerCollection::ToPositionDictionary(pairs);
        auto entries = _mapper->MapMany(models, players, byPosition, rows);
        SortPackAssignEntries(entries);
        view->DidLoadData(std::move(entries), productId);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await settled;
}

// Not a coroutine itself. Without a quick sale it returns the task of the real work; with one it
// publishes the alert and returns a finished task at once. A completed task therefore does not
// tell the caller that the choices were carried out.
Engine::Task<void> PackAssignPresenter::ProcessAsync(PackAssignViewModelList models, std::shared_ptr<Orvex::Core::Dictionary> context) {
  if (!HasQuickSale(models)) return HandleProcessAsync(std::move(models), std::move(context));
  auto self = std::static_pointer_cast<PackAssignPresenter>(Self());
  // Both callbacks hold the presenter strongly, so it outlives the wait for the user's answer.
  // Declining only tells the view, and no assign step has run by then; confirming starts the same
  // HandleProcessAsync as the path without an alert. The captured list is a copy, but its entries
  // are shared pointers to the same objects the screen shows.
  PublishQuickSellAlert(
      *_messageBus,
      [self] {
        if (!self) return;
        if (auto view = self->_view()) view->DidNotConfirmQuickSellDialog();
      },
      [self, models, context] {
        if (self) self->HandleProcessAsync(models, context).Forget();
      });
  return Engine::CompletedTask();
}

// Splits the entries into roster, quick sale and unassigned groups and gives each group to its own
// step. The three tasks are awaited together, so no step may rely on another having finished
// first.
Engine::Task<void> PackAssignPresenter::HandleProcessAsync(PackAssignViewModelList models, std::shared_ptr<Orvex::Core::Dictionary> context) {
  auto keepAlive = Self();
  auto choices = SplitPackAssignChoices(models, true);
  // Read once, so the roster step and the collection step work for the same franchise even if the
  // current one changes while they run.
  const auto franchiseId = CurrentFranchiseId(_franchise);
  auto roster = ProcessRosterLineupAsync(_userPlayerSetLocationAction, _userPlayerSubstituteAction, franchiseId, std::move(choices.roster));
  auto sales = ProcessQuickSellPlayerAsync(_quickSellPlayerAction, _messageBus, std::move(choices.quickSales), std::move(context));
  auto collection = ProcessUnassignedPlayersAsync(_userPlayerSetLocationAction, franchiseId, std::move(choices.unassigned), true);
  auto settled = ExecuteAsync(roster, sales, collection);
  co_await settled;
  // Published only after the await, so the screen stays up while the steps run. The builder
  // captures nothing and names the screen by its interface, so it does not depend on this
  // presenter's lifetime.
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IPackAssignView>(true); };
  _messageBus->Publish(message);
}

Engine::Task<void> PackAssignPresenter::WatchVideoAsync(Orvex::Economy::ProductViewModelPtr product, Orvex::CollectionView::IndexPath indexPath,
                                                        std::int64_t priceId, std::shared_ptr<Orvex::Core::Dictionary>) {
  auto keepAlive = Self();
  // Points into product->prices, so it is valid only while product is held; the by-value parameter
  // does that for the whole coroutine. It stays null when the product or its prices are missing or
  // no id matches. For example, a cell whose product has an empty price list sends priceId 0,
  // which matches nothing here and ends in FailVideo before any purchase.
  const Orvex::Economy::ProductViewModel::PriceViewModel* price = nullptr;
  if (product && product->prices)
    for (const auto& candidate : *product->prices)
      if (candidate.id == priceId) {
        price = &candidate;
        break;
      }
  if (!price) {
    FailVideo();
    co_return;
  }
  Orvex::Economy::ProductVideoPurchaseInput input;
  input.ownerId = CurrentFranchiseId(_franchise);
  input.productId = product->id;
  input.priceId = priceId;
  // Without a currency definition the placement keeps the input's default value, and the purchase
  // is still attempted.
  if (price->currency && price->currency->definition) input.placement = price->currency->definition->placement;

  // Shared by pointer so that the failure handler and the code after the await see the same flag.
  auto failed = std::make_shared<bool>(false);
  auto purchase = _productWatchVideoAction->ProcessAsync(std::move(input));
  auto owned = _playerGetAllAction->ProcessAsync();
  auto prices = _baseQuickSellPriceGetAllAction->ProcessAsync();
  auto settled = ExecuteAsync(purchase, owned, prices, {}, [failed](std::exception_ptr) { *failed = true; });
  auto results = co_await settled;
  Orvex::Content::UserEntityReferenceList granted = std::get<0>(results);
  // The flag is tested before the result is used, and the list pointer, its size and its first
  // element are checked in that order. This gives OpenExtraPackAsync its precondition: a non-empty
  // list with a non-null first element.
  if (*failed || !granted || granted->empty() || !granted->front()) {
    FailVideo();
    co_return;
  }
  co_await OpenExtraPackAsync(std::move(granted), indexPath);
}

// Opens the first granted pack, then reads players and prices to map what came out. The reads
// start after the opening has been awaited, not alongside it. The caller must have checked that
// granted and its first element exist, since the id is read without a test.
Engine::Task<void> PackAssignPresenter::OpenExtraPackAsync(Orvex::Content::UserEntityReferenceList granted,
                                                           Orvex::CollectionView::IndexPath indexPath) {
  auto keepAlive = Self();
  auto failed = std::make_shared<bool>(false);
  Orvex::Content::UserPackOpenInput input{.ownerId = CurrentFranchiseId(_franchise), .packId = granted->front()->id};
  auto open = _userPackOpenAction->ProcessAsync(input);
  auto opened = ExecuteAsync(open, {}, [failed](std::exception_ptr) { *failed = true; });
  auto pack = co_await opened;
  if (*failed || !pack || pack->empty() || !pack->front()) {
    FailVideo();
    co_return;
  }
  // Only the first entity of the opened pack is used, because the answer fills the single row
  // named by indexPath. With two entities in the pack, the second gets no entry here.
  auto first = pack->front();
  auto withContent = _userPlayerGetAllAction->ProcessAsync();
  auto owned = _playerGetAllAction->ProcessAsync();
  auto prices = _baseQuickSellPriceGetAllAction->ProcessAsync();
  auto settled = ExecuteAsync(
      withContent, owned, prices,
      [this, first, indexPath](const Players::UserPlayerWithContentList& pairs, const Players::UserPlayerList& players,
                               const Orvex::Content::BaseQuickSellPriceList& rows) {
        auto view = _view();
        if (!view) return;
        const auto byPosition = Players::PlayerCollection::ToPositionDictionary(pairs);
        auto entry = _mapper->MapSingle(_entityReferenceViewModelMapper->MapSingle(first), players, byPosition, rows);
        view->DidWatchVideo(std::move(entry), indexPath);
      },
      [this](std::exception_ptr) { FailVideo(); });
  co_await settled;
}

}  // namespace VNT::Packs
