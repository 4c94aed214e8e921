#pragma once
// The pack experience's assign step: its entries, their mapper, the view and presenter contracts
// and the presenter (PackAssignSteps.h holds what it shares with the plain pack screens' step).
//
// Entries are shared objects: the list handed to DidLoadData is the list the view edits (the
// views write `destination`) and hands back on Continue.
//
// PackExperienceAssignPresenter
//   PackExperienceEntitiesReceivedMessage   LoadDataAsync(entities), not awaited: the owned players
//       with their cards, the owned players and the price rows together through the task policy;
//       the entries mapped (a failed mapping fails the load), ordered, DidLoadData. A failure:
//       DidFailToLoadData.
//   PackExperienceStateUpdateMessage   RevealCompleted: the view's WillAppear, then the request
//       AssignWillAppear (also without a view); AssignDidAppear: the view's DidAppear.
//   ProcessAsync(models, context)   with a quick sale: the alert (PackAssignSteps.h) and nothing
//       else; Decline: DidNotConfirmQuickSellDialog; Confirm: HandleProcessAsync once dismissed.
//       Without: HandleProcessAsync at once. HandleProcessAsync starts the roster, quick-sale and
//       collection sub-tasks in that order, awaits the three through the task policy (fail-fast)
//       and then, on success or failure alike, requests Completed.
//   WatchVideoAsync(model, indexPath)   the entry's coin stack, the first product priced at the
//       stack's size in its currency, the video purchase with that currency's placement, the first
//       grant opened as a pack, the three reads; DidWatchVideo with the entry of the extra pack's
//       first grant. Anything missing or failing: DidFailToWatchVideo.
//   DidAppear()   the request AssignDidAppear.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/collection-view/engine/IndexPath.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/GameContentActions.h"
#include "game/packs/experience/presentation/PackAssignSteps.h"
#include "game/packs/experience/presentation/PackExperienceState.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Packs {

struct PackExperienceAssignViewModel {
  using Destination = PackAssignDestination;
  Orvex::Content::VNTEntityType entityType = Orvex::Content::VNTEntityType::Unknown;
  Orvex::Content::UserEntityReferenceViewModelPtr viewModel;
  Destination destination = Destination::Collection;
  Players::UserPlayerViewModelPtr userPlayerViewModel;  // players only
  std::int64_t quickSellPrice = 0;                      // players only
};
using PackExperienceAssignViewModelPtr = std::shared_ptr<PackExperienceAssignViewModel>;
using PackExperienceAssignViewModelList = std::vector<PackExperienceAssignViewModelPtr>;

class IPackExperienceAssignViewModelMapper {
 public:
  virtual ~IPackExperienceAssignViewModelMapper() = default;
  virtual PackExperienceAssignViewModelPtr MapSingle(const Orvex::Content::UserEntityReferenceViewModelPtr& entity,
                                                     const Players::UserPlayerList& userPlayers,
                                                     const Players::UserPlayersByPosition& allPlayers,
                                                     const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) = 0;
  virtual PackExperienceAssignViewModelList MapMany(const std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>& models,
                                                    const Players::UserPlayerList& userPlayers,
                                                    const Players::UserPlayersByPosition& allPlayers,
                                                    const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) = 0;
};

class PackExperienceAssignViewModelMapper final : public IPackExperienceAssignViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Players::IUserPlayerViewModelMapper>;
  explicit PackExperienceAssignViewModelMapper(std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper)
      : _userPlayerViewModelMapper(std::move(userPlayerViewModelMapper)) {}

  PackExperienceAssignViewModelPtr MapSingle(const Orvex::Content::UserEntityReferenceViewModelPtr& entity,
                                             const Players::UserPlayerList& userPlayers, const Players::UserPlayersByPosition& allPlayers,
                                             const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) override;
  PackExperienceAssignViewModelList MapMany(const std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>& models,
                                            const Players::UserPlayerList& userPlayers, const Players::UserPlayersByPosition& allPlayers,
                                            const Orvex::Content::BaseQuickSellPriceList& baseQuickSellPrices) override;

 private:
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
};

class IPackExperienceAssignView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(PackExperienceAssignViewModelList models) = 0;
  virtual void DidWatchVideo(PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) = 0;
  virtual void DidFailToWatchVideo() = 0;
  virtual void DidNotConfirmQuickSellDialog() = 0;
  virtual void WillAppear() = 0;
  virtual void DidAppear() = 0;
};

class IPackExperienceAssignPresenter : public virtual Orvex::Presentation::IPresenter<IPackExperienceAssignView> {
 public:
  virtual Engine::Task<void> ProcessAsync(PackExperienceAssignViewModelList models, std::shared_ptr<Orvex::Core::Dictionary> context) = 0;
  virtual Engine::Task<void> WatchVideoAsync(PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) = 0;
  virtual void DidAppear() = 0;
};

class PackExperienceAssignPresenter final : public Orvex::Presentation::Presenter<IPackExperienceAssignView>,
                                            public IPackExperienceAssignPresenter,
                                            public Orvex::Core::ISubscriber<PackExperienceEntitiesReceivedMessage>,
                                            public Orvex::Core::ISubscriber<PackExperienceStateUpdateMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::IUserPackOpenAction, Orvex::Content::IBaseQuickSellPriceGetAllAction,
                        Players::IUserPlayerGetAllAction, Players::IQuickSellPlayerAction, Players::IUserPlayerSetLocationAction,
                        Players::IUserPlayerGetAllWithContentAction, Players::IUserPlayerSubstituteAction,
                        Orvex::Economy::IProductVideoPurchaseAction, IPackExperienceAssignViewModelMapper,
                        Orvex::Content::IUserEntityReferenceViewModelMapper, Orvex::Economy::IProductViewModelCollection,
                        Orvex::Content::ICoinStackViewModelCollection, Account::IFranchise>;
  PackExperienceAssignPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                std::shared_ptr<Orvex::Content::IUserPackOpenAction> userPackOpenAction,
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
                                std::shared_ptr<Account::IFranchise> franchise);

  void Bind(std::shared_ptr<IPackExperienceAssignView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> ProcessAsync(PackExperienceAssignViewModelList models, std::shared_ptr<Orvex::Core::Dictionary> context) override;
  Engine::Task<void> WatchVideoAsync(PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) override;
  void DidAppear() override;

  void OnMessage(const PackExperienceEntitiesReceivedMessage& message) override;
  void OnMessage(const PackExperienceStateUpdateMessage& message) override;

  Engine::Task<void> LoadDataAsync(std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> entities);

 private:
  Engine::Task<void> HandleProcessAsync(PackExperienceAssignViewModelList models, std::shared_ptr<Orvex::Core::Dictionary> context);
  Engine::Task<void> OpenExtraPackAsync(Orvex::Content::UserEntityReferenceList granted, Orvex::CollectionView::IndexPath indexPath);
  void RequestState(PackExperienceState state);
  void FailVideo();

  std::shared_ptr<Orvex::Content::IUserPackOpenAction> _userPackOpenAction;
  std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> _baseQuickSellPriceGetAllAction;
  std::shared_ptr<Players::IUserPlayerGetAllAction> _userPlayerGetAllAction;
  std::shared_ptr<Players::IQuickSellPlayerAction> _quickSellPlayerAction;
  std::shared_ptr<Players::IUserPlayerSetLocationAction> _userPlayerSetLocationAction;
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllWithContentAction;
  std::shared_ptr<Players::IUserPlayerSubstituteAction> _userPlayerSubstituteAction;
  std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> _productVideoPurchaseAction;
  std::shared_ptr<IPackExperienceAssignViewModelMapper> _mapper;
  std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> _entityReferenceViewModelMapper;
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> _productViewModelCollection;
  std::shared_ptr<Orvex::Content::ICoinStackViewModelCollection> _coinStackViewModelCollection;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Packs
