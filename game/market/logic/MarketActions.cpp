/*
 * Carries out the market's buying, listing, relisting, withdrawing, reading and dismissing, and
 * checks the limit on new listings. The overrides do not suspend themselves: they hand copies of
 * the shared collaborators, or a pending task, to coroutines that own their parameters and so do
 * not depend on the action object while waiting. Order matters in three places: a buy changes the
 * server before card and balance, a withdrawal notes the own listings before removing them, and a
 * dismissal reads the results before deleting them. An unknown buy outcome and a 404 on withdrawal
 * start a recovery step before the error goes on to the caller.
 */
#include "game/market/logic/MarketActions.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "framework/content/settings/BaseSettingNames.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/api/UnknownOutcome.h"
#include "framework/core/foundation/Log.h"
#include "framework/economy/logic/BalanceReload.h"
#include "framework/economy/logic/MoneyChecks.h"
#include "game/market/logic/MarketMessages.h"
#include "game/players/logic/OwnedCardsReadAgain.h"

namespace VNT::Market {

namespace {

using Orvex::Core::Log;
using Orvex::Core::LogChannel;

constexpr std::int64_t kProceedsCurrencyId = 1;
// Held as 64-bit so that a 64-bit price is compared whole, without being narrowed first.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Copies the vector but not the records in it: a caller may sort or drop entries without touching
// the source's list, while a change to a record shows in both. Null stays null, distinct from an
// empty list.
template <class TItem>
std::shared_ptr<std::vector<TItem>> AsArray(const std::shared_ptr<std::vector<TItem>>& list) {
  if (!list) return nullptr;
  return std::make_shared<std::vector<TItem>>(*list);
}

// Takes the task by value, so the coroutine's own frame keeps it alive until it has finished.
Engine::Task<MarketPlayerList> ListingsAsArray(Engine::Task<MarketPlayerList> read) {
  MarketPlayerList listings = co_await read;
  co_return AsArray(listings);
}

Engine::Task<MarketPlayerResultList> ResultsAsArray(Engine::Task<MarketPlayerResultList> read) {
  MarketPlayerResultList results = co_await read;
  co_return AsArray(results);
}

}  // namespace

// Defined out of line as the class's only virtual declared in it, which under the Itanium ABI
// places its vtable in this object file alone.
MarketPreloadGroupAction::~MarketPreloadGroupAction() = default;

// ---- buy --------------------------------------------------------------------------------------------

Engine::Task<MarketPlayerBuyOutput> MarketPlayerBuyAction::GenerateOutputAsync(MarketPlayerBuyInput input) { return Buy(_with, input); }

// Runs in a fixed order: check the price, buy at the server, assign the card, charge the balance.
// Each step needs the one before it to succeed, so an assignment that throws leaves the balance
// uncharged although the server has sold.
Engine::Task<MarketPlayerBuyOutput> MarketPlayerBuyAction::Buy(Collaborators with, MarketPlayerBuyInput input) {
  // A listing's price is 32-bit and never negative: any other is a bad price, refused before the
  // server is asked, so nothing is bought and no balance changes (a negative one used to credit).
  const std::string what = "The market listing " + std::to_string(input.marketPlayerId);
  // 2147483647 still passes; 2147483648 is refused.
  if (input.price > kInt32Max)
    throw Engine::FormatException(what + " has a price (" + std::to_string(input.price) + ") past the 32-bit limit; nothing is bought.");
  // Worked out before the request although it is used only after the assignment, so a price
  // refused here stops the buy while nothing has been sent.
  const std::int64_t debit = Orvex::Economy::DebitOfPrice(input.price, what);

  Players::UserPlayerPtr bought;
  std::exception_ptr failure;
  try {
    bought = co_await with.dataSource->BuyFromMarketAsync(input.marketPlayerId);
  } catch (...) {
    // C++ forbids co_await inside a catch handler, so the exception is kept and dealt with after
    // the block.
    failure = std::current_exception();
  }
  if (failure) {
    // The server may have sold: what it holds is read again instead of guessing either way.
    if (Orvex::Core::IsOutcomeUnknown(failure)) co_await ReadStateAgain(with);
    // Runs for every failure, whether or not the state was read again, and passes on the original
    // exception.
    std::rethrow_exception(failure);
  }
  // An answer without the player (a JSON null, an empty body) is a bad answer, not an unknown
  // outcome: there is nothing to assign, and charging would take coins for no card.
  if (!bought)
    throw Engine::FormatException(what + " was answered without the bought player; nothing is assigned or charged.");
  // The new owner is the franchise named in the input; the card's own fields are not consulted.
  Players::AssignPlayerInput assign;
  assign.userPlayer = bought;
  assign.franchiseId = input.franchiseId;
  (void)co_await with.assign->ProcessAsync(assign);
  // The price the buyer agreed to, not what the server's listing says.
  Orvex::Economy::BalanceAssignInput charge;
  charge.currencyId = input.currencyId;
  charge.amount = debit;
  (void)co_await with.balance->ProcessAsync(charge);
  // Reports the agreed price as given in the input, not the debit derived from it.
  co_return MarketPlayerBuyOutput{bought, input.price};
}

// Refreshes the two things a buy could have changed, balances and owned cards. It returns nothing
// to Buy, which still fails with its own exception.
Engine::Task<void> MarketPlayerBuyAction::ReadStateAgain(Collaborators with) {
  std::exception_ptr failure;
  try {
    co_await Orvex::Economy::ReloadBalancesAsync(with.cache, with.balances, with.messageBus);
  } catch (...) {
    failure = std::current_exception();
  }
  // Logged and swallowed, so that a failed balance read neither keeps the owned cards from being
  // read nor replaces the buy's exception.
  if (failure) {
    Log::Warning(LogChannel::Logic, "The balances could not be read again after a market buy of unknown outcome.");
    Log::Exception(failure);
  }
  co_await Players::ReadOwnedCardsAgainAsync(with.cache, with.cards, with.messageBus,
                                             "a market buy of unknown outcome");
}

// ---- create and relist ------------------------------------------------------------------------------

namespace {

// An answer without its listing is a bad answer: failing keeps the handlers from announcing an
// empty listing and the presenter from taking it for a refusal at the maximum.
Engine::Task<MarketPlayerPtr> Create(std::shared_ptr<IMarketPlayerDataSource> dataSource,
                                     MarketPlayerCreateInput input) {
  MarketPlayerPtr created = co_await dataSource->AddToMarketAsync(input.playerId, input.price);
  if (!created)
    throw Engine::FormatException("The listing of the owned card " + std::to_string(input.playerId) +
                                  " was answered without the new listing; nothing is cached or announced.");
  co_return created;
}

Engine::Task<MarketPlayerList> Relist(std::shared_ptr<IMarketPlayerDataSource> dataSource,
                                      std::vector<std::int64_t> ids) {
  // Taken before the move below, after which the size of ids can no longer be relied on for the
  // message.
  const std::size_t count = ids.size();
  MarketPlayerList relisted = co_await dataSource->RelistOnMarketAsync(std::move(ids));
  if (!relisted)
    throw Engine::FormatException(
        "The relisting of " + std::to_string(count) +
        " market listings was answered without the relisted listings; nothing is cached or announced.");
  co_return relisted;
}

}  // namespace

Engine::Task<MarketPlayerPtr> MarketPlayerCreateAction::GenerateOutputAsync(MarketPlayerCreateInput input) {
  return Create(_dataSource, input);
}

Engine::Task<MarketPlayerList> MarketPlayerRelistAllAction::GenerateOutputAsync(std::vector<std::int64_t> ids) {
  return Relist(_dataSource, std::move(ids));
}

// ---- withdraw ---------------------------------------------------------------------------------------

Engine::Task<MarketPlayerList> MarketPlayerDeleteAction::GenerateOutputAsync(MarketPlayerDeleteInput input) {
  return Withdraw(_with, std::move(input));
}

// Outputs the own listings that the input names. For pairs (5,50) and (9,90) with own listings 9,
// 3, 5 it gives 9, then 5. An id that is not among the own listings is still sent to the server
// but is missing from the output.
Engine::Task<MarketPlayerList> MarketPlayerDeleteAction::Withdraw(Collaborators with, MarketPlayerDeleteInput input) {
  std::vector<std::int64_t> ids;
  ids.reserve(input.size());
  // Copied out because the input itself is moved into the removal below.
  for (const auto& [listingId, playerId] : input) ids.push_back(listingId);

  // Must come before the removal: afterwards the withdrawn listings may no longer be in this list,
  // and the output could not be built.
  MarketPlayerList own = co_await with.dataSource->GetAllByFranchiseAsync();
  auto withdrawn = std::make_shared<std::vector<MarketPlayerPtr>>();
  if (own)
    for (const auto& listing : *own)
      if (listing && std::find(ids.begin(), ids.end(), listing->id) != ids.end()) withdrawn->push_back(listing);

  std::exception_ptr notFound;
  try {
    (void)co_await with.dataSource->RemoveFromMarketAsync(std::move(input));
  } catch (const Orvex::Core::NotFoundException&) {
    // Only a 404 is held back for the sold detection; any other exception leaves at once without
    // it.
    notFound = std::current_exception();
  }
  if (notFound) {
    // A listing gone at the server was most likely sold meanwhile: book the sale, then report the 404.
    co_await DetectSold(with);
    std::rethrow_exception(notFound);
  }
  co_return withdrawn;
}

// Collects the currency and fee the sold action needs, then runs it; what that action outputs is
// dropped, as only its effects matter here.
Engine::Task<void> MarketPlayerDeleteAction::DetectSold(Collaborators with) {
  Engine::Task<Orvex::Content::BaseSettingList> settingsTask = with.settings->ProcessAsync();
  Engine::Task<Orvex::Economy::CurrencyList> currenciesTask = with.currencies->ProcessAsync();
  // Both tasks exist before this wait, so the two reads are awaited together rather than one after
  // the other.
  auto [settings, currencies] = co_await Engine::WhenAll(settingsTask, currenciesTask);

  std::shared_ptr<Orvex::Economy::Currency> currency;
  if (currencies)
    for (const auto& candidate : *currencies)
      if (candidate && candidate->id == kProceedsCurrencyId) {
        currency = candidate;
        // The first match wins, and null entries are skipped. A missing list leaves currency null
        // and ends in the warning below.
        break;
      }
  if (!currency) {
    Log::Warning(LogChannel::Logic, "No currency " + std::to_string(kProceedsCurrencyId) +
                                        " to credit market sales to; the sold listings are not looked for.");
    co_return;
  }
  // Stays 0 when the settings or the named one are missing. Unlike a missing currency, that does
  // not stop the detection; sales are then booked without a fee.
  std::int64_t fee = 0;
  if (settings)
    for (const auto& setting : *settings)
      if (setting && setting->name == Orvex::Content::BaseSettingNames::TransferFeePercentage) {
        fee = setting->value;
        break;
      }
  MarketPlayerSoldInput sold;
  sold.currencyId = currency->id;
  sold.feePercentage = fee;
  (void)co_await with.sold->ProcessAsync(sold);
}

// ---- reads ------------------------------------------------------------------------------------------

Engine::Task<MarketPlayerList> MarketPlayerGetAllByFilterAction::GenerateOutputAsync(MarketPlayerGetAllByFilterInput input) {
  // Moving the filter leaves the separate limit member intact, so both can be used in one call
  // whatever the order of evaluation.
  return ListingsAsArray(_dataSource->GetAllAsync(std::move(input.filter), input.limit));
}

Engine::Task<MarketPlayerList> MarketPlayerGetAllByFranchiseAction::GenerateOutputAsync() {
  return ListingsAsArray(_dataSource->GetAllByFranchiseAsync());
}

Engine::Task<MarketPlayerResultList> MarketPlayerResultGetAllAction::GenerateOutputAsync() {
  return ResultsAsArray(_dataSource->GetAllAsync());
}

// ---- dismiss ----------------------------------------------------------------------------------------

Engine::Task<MarketPlayerResultList> MarketPlayerResultDismissAllAction::GenerateOutputAsync() { return Dismiss(_dataSource, _messageBus); }

Engine::Task<MarketPlayerResultList> MarketPlayerResultDismissAllAction::Dismiss(std::shared_ptr<IMarketPlayerResultDataSource> dataSource,
                                                                                 std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  // Read first, because the cards named in the message come from these results and could not be
  // fetched once they are deleted.
  MarketPlayerResultList read = co_await dataSource->GetAllAsync();
  // Copied before the deletion, so the output keeps its entries even if the source changes the
  // list it handed out.
  MarketPlayerResultList results = AsArray(read);
  (void)co_await dataSource->DeleteAllAsync();
  // Results without a card are left out of the message but stay in the output: three results, one
  // without a player, give two cards and a list of three.
  MarketPlayerDeletedMessage deleted;
  if (results)
    for (const auto& result : *results)
      if (result && result->player) deleted.players.push_back(result->player);
  // Reached only when the deletion did not throw, so a failed dismissal announces nothing.
  messageBus->Publish(deleted);
  co_return results;
}

// ---- the create validator -----------------------------------------------------------------------------

Engine::Task<bool> MarketPlayerMaximumPlayersReachedValidator::ValidateAsync(MarketPlayerCreateInput) {
  return Validate(_ownListings, _setting);
}

// Compares the number of own listings with the configured maximum; both come from other actions
// and are awaited together.
Engine::Task<bool> MarketPlayerMaximumPlayersReachedValidator::Validate(std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> ownListings,
                                                                        std::shared_ptr<Orvex::Content::IBaseSettingGetAction> setting) {
  Engine::Task<MarketPlayerList> listingsTask = ownListings->ProcessAsync();
  Engine::Task<Orvex::Content::BaseSettingPtr> maximumTask =
      setting->ProcessAsync(Orvex::Content::BaseSettingNames::MaximumMarketPlayerAmount);
  auto [listings, maximum] = co_await Engine::WhenAll(listingsTask, maximumTask);
  if (!maximum) {
    Log::Warning(LogChannel::Logic, std::string("No setting \"") + Orvex::Content::BaseSettingNames::MaximumMarketPlayerAmount +
                                        "\": no listing is made.");
    // Refusing is the cautious choice: without a maximum there is nothing to compare the count
    // with.
    co_return false;
  }
  const std::int64_t count = listings ? static_cast<std::int64_t>(listings->size()) : 0;
  // Strictly less, as the new listing is not counted yet: with a maximum of 20, 19 listings pass
  // and 20 are refused. A maximum of 0 refuses every listing.
  co_return count < maximum->value;
}

}  // namespace VNT::Market
