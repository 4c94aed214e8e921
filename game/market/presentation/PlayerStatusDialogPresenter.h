#pragma once
// What the player status dialog's actions do on the server.
//
//   LoadDataAsync        the base quick-sell price (player, the card's rarity and primary rating)
//                        and the franchise's own listings, together; then roster, substitute,
//                        quick sell (0 without a price), min/max (the content card's sell bounds)
//                        and market data last (the player's listing's status and price, or none
//                        and -1, and how many listings the franchise has, expired ones too). A
//                        failure: the view's DidFailToLoadData.
// Every market operation, the swaps included, first withdraws the player's listing (nothing to send
// when the player is not on the market or has no listing loaded). The dialog keeps the withdrawn
// listing: a further operation withdraws it again. A failed withdrawal closes the dialog and ends
// the operation.
//   ReListOnTransferMarketAsync  a price below 1 is refused with the "InvalidPrice" toast; a card
//                        that confirms its moves asks first; then withdraws and lists (started, not
//                        awaited): DidChangePlayerStatus, the listing toast, the dialog closes; no
//                        listing back (the maximum reached) gives its toast and the dialog stays.
//   RemoveFromTransferMarketAsync  DidChangePlayerStatus, the withdrawal toast, the dialog closes.
//   MoveToCollectionAsync the collection toast (its id the player's), the dialog closes.
//   SubstituteAsync      swaps the player with its substitute in the current franchise; a player
//                        without a substitute fails and sends nothing.
//   SubstitutePlayerAsync routes the substitute selection with {"player"} and closes, in one request.
//   QuickSellPlayerAsync asks first for a card that confirms its moves, then sells; the coins are
//                        presented through one reward reference {0, the sale's currency, none}
//                        without the context, and the dialog closes.
// Every refusal and failure ends in the view's DidFailToChangePlayerStatus; a question's alert also
// ends in it whenever it closes. While bound, any modified owned player is mapped, reloaded and set
// on the view. Main thread.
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
  Engine::Task<void> MoveToCollectionAsync(Players::UserPlayerViewModelPtr userPlayer) override;
  Engine::Task<void> SubstituteAsync(Players::UserPlayerViewModelPtr userPlayer) override;
  Engine::Task<void> SubstitutePlayerAsync(Players::UserPlayerViewModelPtr userPlayer) override;
  Engine::Task<void> ReListOnTransferMarketAsync(Players::UserPlayerViewModelPtr userPlayer, std::int64_t price,
                                                 std::int64_t currencyId) override;
  Engine::Task<void> RemoveFromTransferMarketAsync(Players::UserPlayerViewModelPtr userPlayer) override;
  Engine::Task<void> QuickSellPlayerAsync(Players::UserPlayerViewModelPtr userPlayer,
                                          std::shared_ptr<Orvex::Core::Dictionary> context) override;

  void OnMessage(const Players::UserPlayerModifiedMessage& message) override;

 private:
  Engine::Task<bool> RemoveFromMarketAsync(Players::UserPlayerViewModelPtr userPlayer);
  Engine::Task<void> SellAsync(Players::UserPlayerViewModelPtr userPlayer, std::shared_ptr<Orvex::Core::Dictionary> context);
  Engine::Task<void> ListAsync(Players::UserPlayerViewModelPtr userPlayer, std::int64_t price);
  void Fail();
  void Close();
  void Toast(const std::string& id, const std::string& table, const std::string& title, const std::string& text,
             std::vector<Engine::FormatArg> arguments, bool high = false);
  std::int64_t FranchiseId() const;

  Collaborators _with;
  Players::UserPlayerViewModelPtr _userPlayer;  // the player last loaded
  MarketPlayerPtr _listing;                      // its listing, as last loaded; kept once withdrawn
};

}  // namespace VNT::Market
