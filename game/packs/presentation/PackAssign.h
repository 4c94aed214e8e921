/*
 * Declares what the plain assign screen and its presenter exchange. The presenter has the mapper
 * turn entities into PackAssignViewModel entries and gives them to IPackAssignView; on Continue
 * the screen hands the list back through IPackAssignPresenter. Entries travel as shared pointers,
 * so the presenter, the list and the cells work on the same objects rather than on copies. The
 * presenter's tasks carry no value: results and video failures arrive as calls on the view, which
 * must be bound to receive them.
 */
#pragma once
// The plain pack screens' assign step (the plain pack screen, the player reveal and the draft open
// it as an overlay): its entries, their mapper, the view and presenter contracts and the presenter.
// It is the experience's assign step (game/packs/experience/presentation/PackExperienceAssign.h)
// with these differences:
//   LoadDataAsync(entities, productId)   called by the screen with its route context; the product
//       id reaches DidLoadData unchanged.
//   no state handshake; the end of Continue removes IPackAssignView (animated, no completion).
//   the collection step takes only Player entries and sends its request also when it is empty.
//   WatchVideoAsync(product, indexPath, priceId, context)   the screen names the product and price:
//       the video purchase (placement of that price's currency), the owned players and the price
//       rows together through the task policy (the last two unused; `context` unused), then as the
//       experience from the purchase result on.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/collection-view/engine/IndexPath.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/GameContentActions.h"
#include "game/packs/experience/presentation/PackAssignSteps.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Packs {

// One row of the assign list. It is mutable and shared, so a change made to it through one holder
// is seen by the others.
struct PackAssignViewModel {
  using Destination = PackAssignDestination;
  // Decides which kind of cell shows the row. Unknown is also what the collection view uses for a
  // row without an entry.
  Orvex::Content::VNTEntityType entityType = Orvex::Content::VNTEntityType::Unknown;
  // The pack entity behind the row. The currency and item cells test it for null before they read
  // its entity.
  Orvex::Content::UserEntityReferenceViewModelPtr ViewModel;
  // The mapper does not set this, so a freshly mapped entry starts at Collection until something
  // changes it.
  Destination destination = Destination::Collection;
  Players::UserPlayerViewModelPtr userPlayerViewModel;  // players only
  std::int64_t quickSellPrice = 0;                      // players only
};
using PackAssignViewModelPtr = std::shared_ptr<PackAssignViewModel>;
using PackAssignViewModelList = std::vector<PackAssignViewModelPtr>;

// Lets the presenter build entries without knowing how player view models are made. Both methods
// need the owned players, the players by position and the price rows to be loaded already; they
// return their result directly and wait for nothing.
class IPackAssignViewModelMapper {
 public:
  virtual ~IPackAssignViewModelMapper() = default;
  virtual PackAssignViewModelPtr MapSingle(const Orvex::Content::UserEntityReferenceViewModelPtr& entity,
                                           const Players::UserPlayerList& userPlayers, const Players::UserPlayersByPosition& allPlayers,
                                           const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) = 0;
  // Used for the first load, where a whole pack is mapped against one set of players and prices.
  // MapSingle serves the extra entry won with a video.
  virtual PackAssignViewModelList MapMany(const std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>& models,
                                          const Players::UserPlayerList& userPlayers, const Players::UserPlayersByPosition& allPlayers,
                                          const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) = 0;
};

// Holds no state besides the injected player mapper, so the result of a call does not depend on
// earlier calls.
class PackAssignViewModelMapper final : public IPackAssignViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Players::IUserPlayerViewModelMapper>;
  explicit PackAssignViewModelMapper(std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper)
      : _userPlayerViewModelMapper(std::move(userPlayerViewModelMapper)) {}

  PackAssignViewModelPtr MapSingle(const Orvex::Content::UserEntityReferenceViewModelPtr& entity, const Players::UserPlayerList& userPlayers,
                                   const Players::UserPlayersByPosition& allPlayers,
                                   const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) override;
  PackAssignViewModelList MapMany(const std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>& models,
                                  const Players::UserPlayerList& userPlayers, const Players::UserPlayersByPosition& allPlayers,
                                  const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) override;

 private:
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
};

// The plain assign screen's contract; the player reveal, the plain pack screen and the draft route to it.
class IPackAssignView : public virtual Orvex::Presentation::IView {
 public:
  // Takes the complete list and replaces what was shown. The view passes productId on to its
  // collection, where the currency cells use it to look for a video offer.
  virtual void DidLoadData(PackAssignViewModelList models, std::int64_t productId) = 0;
  // The indexPath is the one given to WatchVideoAsync, returned unchanged, so the view knows which
  // row to fill with the new entry.
  virtual void DidWatchVideo(PackAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) = 0;
  // Covers the failures of the whole video flow: no matching price, a failed purchase or an empty
  // grant, a pack that did not open or was empty, and a failed read of players or prices
  // afterwards. The view is not told which of these happened.
  virtual void DidFailToWatchVideo() = 0;
  // Sent when the user declines the quick sale alert. The screen then stays open, so the view has
  // to end the waiting state that Continue began.
  virtual void DidNotConfirmQuickSellDialog() = 0;
};

// The calls the screen makes. Arguments are taken by value because the work goes on after the call
// returns, when the caller's own variables may be gone.
class IPackAssignPresenter : public virtual Orvex::Presentation::IPresenter<IPackAssignView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> models, std::int64_t productId) = 0;
  // The context given here is passed on to the quick sale step; the roster and collection steps do
  // not receive it.
  virtual Engine::Task<void> ProcessAsync(PackAssignViewModelList models, std::shared_ptr<Orvex::Core::Dictionary> context) = 0;
  virtual Engine::Task<void> WatchVideoAsync(Orvex::Economy::ProductViewModelPtr product, Orvex::CollectionView::IndexPath indexPath,
                                             std::int64_t priceId, std::shared_ptr<Orvex::Core::Dictionary> context) = 0;
};

// Inherits the shared presenter behaviour and the screen's own contract. It keeps no entries and
// no video state between calls: what a flow needs travels in its arguments and locals, so the
// members are only collaborators.
class PackAssignPresenter final : public Orvex::Presentation::Presenter<IPackAssignView>, public IPackAssignPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::IBaseQuickSellPriceGetAllAction, Players::IUserPlayerGetAllAction,
                        Players::IQuickSellPlayerAction, Players::IUserPlayerSetLocationAction, Players::IUserPlayerGetAllWithContentAction,
                        Players::IUserPlayerSubstituteAction, Orvex::Economy::IProductVideoPurchaseAction, IPackAssignViewModelMapper,
                        Orvex::Content::IUserEntityReferenceViewModelMapper, Orvex::Content::IUserPackOpenAction, Account::IFranchise>;
  // The parameters follow the order of the Dependencies list above, so a new dependency belongs at
  // the same place in both. The messageBus goes to the base class; the others are stored here.
  PackAssignPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                      std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> baseQuickSellPriceGetAllAction,
                      std::shared_ptr<Players::IUserPlayerGetAllAction> playerGetAllAction,
                      std::shared_ptr<Players::IQuickSellPlayerAction> quickSellPlayerAction,
                      std::shared_ptr<Players::IUserPlayerSetLocationAction> userPlayerSetLocationAction,
                      std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
                      std::shared_ptr<Players::IUserPlayerSubstituteAction> userPlayerSubstituteAction,
                      std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> productWatchVideoAction,
                      std::shared_ptr<IPackAssignViewModelMapper> mapper,
                      std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> entityReferenceViewModelMapper,
                      std::shared_ptr<Orvex::Content::IUserPackOpenAction> userPackOpenAction, std::shared_ptr<Account::IFranchise> franchise);

  // The qualified name calls the base class's implementation; an unqualified call would come back
  // to this override and never end.
  void Bind(std::shared_ptr<IPackAssignView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> models, std::int64_t productId) override;
  Engine::Task<void> ProcessAsync(PackAssignViewModelList models, std::shared_ptr<Orvex::Core::Dictionary> context) override;
  Engine::Task<void> WatchVideoAsync(Orvex::Economy::ProductViewModelPtr product, Orvex::CollectionView::IndexPath indexPath,
                                     std::int64_t priceId, std::shared_ptr<Orvex::Core::Dictionary> context) override;

 private:
  // The work behind ProcessAsync, reached directly or after the alert is confirmed. It does not
  // ask again, so new callers must go through ProcessAsync.
  Engine::Task<void> HandleProcessAsync(PackAssignViewModelList models, std::shared_ptr<Orvex::Core::Dictionary> context);
  // Second half of the video flow. It expects a granted list that WatchVideoAsync has already
  // checked.
  Engine::Task<void> OpenExtraPackAsync(Orvex::Content::UserEntityReferenceList granted, Orvex::CollectionView::IndexPath indexPath);
  void FailVideo();

  std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> _baseQuickSellPriceGetAllAction;
  // Reads the plain owned players. Easy to confuse with _userPlayerGetAllAction below, which reads
  // the players with content that the position dictionary is built from.
  std::shared_ptr<Players::IUserPlayerGetAllAction> _playerGetAllAction;
  std::shared_ptr<Players::IQuickSellPlayerAction> _quickSellPlayerAction;
  std::shared_ptr<Players::IUserPlayerSetLocationAction> _userPlayerSetLocationAction;
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllAction;
  std::shared_ptr<Players::IUserPlayerSubstituteAction> _userPlayerSubstituteAction;
  std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> _productWatchVideoAction;
  std::shared_ptr<IPackAssignViewModelMapper> _mapper;
  std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> _entityReferenceViewModelMapper;
  std::shared_ptr<Orvex::Content::IUserPackOpenAction> _userPackOpenAction;
  // Asked for the current franchise id when a flow needs it; the id itself is not stored in the
  // presenter.
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Packs
