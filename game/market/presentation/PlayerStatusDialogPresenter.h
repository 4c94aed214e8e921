#pragma once
// What the player status dialog's actions do on the server.
//
//   LoadDataAsync        the base quick-sell price (player, the card's rarity and primary rating)
//                        and the franchise's own listings, together; then roster, substitute,
//                        quick sell (0 without a price), min/max (the content card's sell bounds)
//                        and market data last (the player's listing's status and price, or none
//                        and -1, and how many listings the franchise has). A failure: the view's
//                        DidFailToLoadData.
//   QuickSellPlayerAsync asks first for a card that confirms its moves (Alert below), then sells;
//                        the coins are presented through one reward reference {0, the sale's
//                        currency, none} and the dialog closes.
//   ReListOnTransferMarketAsync  a price below 1 is refused with the "InvalidPrice" toast; else,
//                        after the same kind of confirmation, lists; no listing back (the maximum
//                        reached) gives its toast.
//   RemoveFromTransferMarketAsync  withdraws the player's listing, toasts and closes; a player
//                        without a listing, or a withdrawal that brings nothing back, fails.
//   SubstituteAsync      swaps the player with its substitute in the current franchise.
//   SubstitutePlayerAsync opens the substitute selection with {"player"} and closes.
// Every refusal and failure ends in the view's DidFailToChangePlayerStatus; the dialog stays. An
// alert closed other than by its two buttons counts as cancelled. While bound, a modified owned
// player (the one shown; others are
// not this dialog's) is mapped, reloaded and set on the view. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/content/GameContentActions.h"
#include "game/market/logic/MarketActions.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"

namespace VNT::Account {
class IFranchise;
}

namespace VNT::Market {

class PlayerStatusDialogPresenter final : public Orvex::Presentation::Presenter<Players::IPlayerStatusDialogView>,
                                          public Players::IPlayerStatusDialogPresenter,
                                          public Orvex::Core::ISubscriber<Players::UserPlayerModifiedMessage> {
 public:
  struct Collaborators {
    std::shared_ptr<Players::IQuickSellPlayerAction> quickSell;
    std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper;
    std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> listings;
    std::shared_ptr<IMarketPlayerCreateAction> create;
    std::shared_ptr<IMarketPlayerDeleteAction> remove;
    std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAction> quickSellPrice;
    std::shared_ptr<Players::IUserPlayerSubstituteAction> substitute;
    std::shared_ptr<Account::IFranchise> franchise;
    std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencies;
  };

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IQuickSellPlayerAction, Players::IUserPlayerViewModelMapper,
                        IMarketPlayerGetAllByFranchiseAction, IMarketPlayerCreateAction, IMarketPlayerDeleteAction,
                        Orvex::Content::IBaseQuickSellPriceGetAction, Players::IUserPlayerSubstituteAction, Account::IFranchise,
                        Orvex::Economy::ICurrencyViewModelCollection>;
  PlayerStatusDialogPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                              std::shared_ptr<Players::IQuickSellPlayerAction> quickSell,
                              std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                              std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> listings,
                              std::shared_ptr<IMarketPlayerCreateAction> create, std::shared_ptr<IMarketPlayerDeleteAction> remove,
                              std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAction> quickSellPrice,
                              std::shared_ptr<Players::IUserPlayerSubstituteAction> substitute,
                              std::shared_ptr<Account::IFranchise> franchise,
                              std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencies);

  Engine::Task<void> LoadDataAsync(Players::UserPlayerViewModelPtr userPlayer) override;
  Engine::Task<void> SubstituteAsync(Players::UserPlayerViewModelPtr userPlayer) override;
  Engine::Task<void> SubstitutePlayerAsync(Players::UserPlayerViewModelPtr userPlayer) override;
  Engine::Task<void> ReListOnTransferMarketAsync(Players::UserPlayerViewModelPtr userPlayer, std::int64_t price,
                                                 std::int64_t currencyId) override;
  Engine::Task<void> RemoveFromTransferMarketAsync(Players::UserPlayerViewModelPtr userPlayer) override;
  Engine::Task<void> QuickSellPlayerAsync(Players::UserPlayerViewModelPtr userPlayer,
                                          std::shared_ptr<Orvex::Core::Dictionary> context) override;

  void OnMessage(const Players::UserPlayerModifiedMessage& message) override;

 private:
  Engine::Task<void> SellAsync(Players::UserPlayerViewModelPtr userPlayer, std::shared_ptr<Orvex::Core::Dictionary> context);
  Engine::Task<void> ListAsync(Players::UserPlayerViewModelPtr userPlayer, std::int64_t price);
  void Fail();
  void Close();
  void Toast(const std::string& id, const std::string& table, const std::string& title, const std::string& text,
             std::vector<Engine::FormatArg> arguments, bool high = false);
  std::int64_t FranchiseId() const;

  Collaborators _with;
  Players::UserPlayerViewModelPtr _userPlayer;  // the player last loaded
  MarketPlayerPtr _listing;                      // its listing, as last loaded
};

}  // namespace VNT::Market
