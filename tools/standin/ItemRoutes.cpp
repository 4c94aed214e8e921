// The server side of the inventory and economy routes: the catalogues they read, and answering a
// request with the signed-in account's Inventory or Economy after scripts and routes.
#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Empty;
using internal::ReadJsonFile;

void StandInServer::Impl::LoadItemCatalogues(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  fs::path get = root / "get";
  // The inventory: content lists to copy owned records' types from, what packs grant, and what
  // every new account owns.
  auto readList = [&](const char* relative, nlohmann::json& into) {
    fs::path file = get / relative;
    if (fs::is_regular_file(file)) into = nlohmann::json::parse(ReadJsonFile(file));
  };
  readList("api/v2/content/consumables.json", catalogue.consumables);
  readList("api/v2/content/collectibles.json", catalogue.collectibles);
  readList("api/v2/content/packs.json", catalogue.packs);
  readList("api/v2/content/rewards.json", catalogue.rewards);
  fs::path packGrants = root / "server" / "pack-grants.json";
  if (fs::is_regular_file(packGrants)) {
    nlohmann::json grants = nlohmann::json::parse(ReadJsonFile(packGrants));
    if (grants.contains("contents")) catalogue.packContents = grants["contents"];
    if (grants.contains("pickOptions")) catalogue.pickOptions = grants["pickOptions"];
  }
  fs::path inventory = root / "accounts" / "inventory.json";
  if (fs::is_regular_file(inventory)) defaultInventory = nlohmann::json::parse(ReadJsonFile(inventory));

  // The economy: currencies and their settings (new accounts' balances), products (what a price
  // buys), coin stacks (what a granted stack credits), and what every new account owns to sell and has paid for in the web shop.
  readList("api/v2/content/currencies.json", economyCatalogue.currencies);
  readList("api/v2/content/currencies/settings.json", economyCatalogue.settings);
  readList("api/v2/content/products.json", economyCatalogue.products);
  readList("api/v1/content/coinstacks.json", economyCatalogue.coinStacks);
  fs::path economy = root / "accounts" / "economy.json";
  if (fs::is_regular_file(economy)) defaultEconomy = nlohmann::json::parse(ReadJsonFile(economy));
}

std::optional<ScriptedAnswer> StandInServer::Impl::InventoryAnswer(const RecordedRequest& request) {
  std::lock_guard lock(mutex);
  std::optional<std::string> user = UserOf(request);
  if (!user) {
    internal::Inventory probe(nlohmann::json::object(), &catalogue);
    if (!probe.Answer(request.method, request.path, request.body)) return std::nullopt;
    return Empty(401);
  }
  auto account = accounts.find(*user);
  if (account == accounts.end() || !account->second.inventory) return std::nullopt;
  // A season-mode consumable changes the account's seasons once applied (Seasons.cpp).
  const auto seasonConsumable = SeasonConsumableOfLocked(account->second, request);
  // A timer-reduction unit must name one of the account's timers, whose end it lowers (Training.cpp).
  auto timerReduction = TimerReductionOf(request, *account->second.inventory);
  if (timerReduction && !HasTimerLocked(*user, timerReduction->first)) return internal::Code(400, "consumable-invalidsubject");
  // A fitness replenishment moves its card's fitness timestamp (Training.cpp).
  const auto fitnessReplenishment = FitnessReplenishmentOf(request, *account->second.inventory);
  // A mission-completion unit must name one of the account's user missions, which its apply
  // completes (Missions.cpp).
  const auto missionCompletion = MissionCompletionOfLocked(request, *account->second.inventory);
  if (missionCompletion && !HasUserMissionLocked(*user, *missionCompletion)) return internal::Code(400, "consumable-invalidsubject");
  // A fixture ticket must name a pending fixture of its mode, which its apply plays (Seasons.cpp).
  std::optional<std::int64_t> fixtureSubject;
  if (seasonConsumable && seasonConsumable->first == 6) {
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_object() && body.contains("subjectId") && body["subjectId"].is_number_integer())
      fixtureSubject = body["subjectId"].get<std::int64_t>();
    if (!fixtureSubject || !fixturePlayable || !fixturePlayable(*user, account->second, seasonConsumable->second, *fixtureSubject))
      return internal::Code(400, "fixture-notpending");
  }
  // A duel ticket must name a friend's franchise, against which its apply plays a duel (Duels.cpp).
  const auto duelTicket = DuelTicketOfLocked(account->second, request);
  std::int64_t duelSubject = 0;
  if (duelTicket) {
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_object() && body.contains("subjectId") && body["subjectId"].is_number_integer())
      duelSubject = body["subjectId"].get<std::int64_t>();
    if (!IsFriendFranchiseLocked(*user, duelSubject)) return internal::Code(400, "duel-invalidopponent");
  }
  auto answer = account->second.inventory->Answer(request.method, request.path, request.body);
  if (!answer) return std::nullopt;
  if (duelTicket && answer->status == 200 && playDuel) answer->body = std::to_string(playDuel(*user, *duelTicket, duelSubject));
  if (fixtureSubject && answer->status == 200 && playFixture)
    playFixture(*user, account->second, seasonConsumable->second, *fixtureSubject);
  if (seasonConsumable && answer->status == 200 && applySeasonConsumable)
    applySeasonConsumable(*user, account->second, seasonConsumable->first, seasonConsumable->second);
  if (missionCompletion && answer->status == 200) CompleteUserMissionLocked(*user, *missionCompletion);
  if (timerReduction && answer->status == 200) ApplyTimerReductionLocked(*user, timerReduction->first, timerReduction->second);
  if (fitnessReplenishment && answer->status == 200)
    ApplyFitnessReplenishmentLocked(*user, account->second, fitnessReplenishment->first, fitnessReplenishment->second);
  // The cards a pack or a claim grants enter the collection book; tier-point stacks raise the
  // franchise's tier points.
  // The coin stacks an opened pack or a claimed reward grants are credited, as a purchase's are.
  const bool opensPack = request.method == "PUT" && request.path.rfind("api/v2/user/packs/", 0) == 0 &&
                         request.path.size() > 5 && request.path.compare(request.path.size() - 5, 5, "/open") == 0;
  const bool claimsRewards = request.method == "POST" && request.path == "api/v2/user/rewards/claim";
  if ((opensPack || claimsRewards) && answer->status == 200) {
    const auto granted = nlohmann::json::parse(answer->body, nullptr, false);
    account->second.economy->CreditCoinStacks(granted, NowLocked());
  }
  if (request.method != "GET" && answer->status == 200) {
    RecordCollectionGrantsLocked(*user, account->second, answer->body);
    EnterGrantedPlayerCardsLocked(*user, account->second, answer->body);
    RecordTierPointGrantsLocked(account->second, answer->body);
  }
  if (request.method != "GET") SaveStateLocked();
  ScriptedAnswer scripted;
  scripted.status = answer->status;
  scripted.body = answer->body;
  return scripted;
}

std::optional<ScriptedAnswer> StandInServer::Impl::EconomyAnswer(const RecordedRequest& request) {
  std::lock_guard lock(mutex);
  std::optional<std::string> user = UserOf(request);
  if (!user) {
    internal::Economy probe(nlohmann::json::object(), &economyCatalogue, 0, 0);
    internal::Inventory scratch(nlohmann::json::object(), &catalogue);
    if (!probe.Answer(request.method, request.path, request.body, 0, scratch)) return std::nullopt;
    return Empty(401);
  }
  auto account = accounts.find(*user);
  if (account == accounts.end() || !account->second.economy || !account->second.inventory) return std::nullopt;
  auto answer = account->second.economy->Answer(request.method, request.path, request.body, NowLocked(),
                                                *account->second.inventory);
  if (!answer) return std::nullopt;
  // A bought mission or mission collection is the account's as user missions (Missions.cpp).
  if (request.method == "POST" && answer->status == 200) RecordMissionGrantsOfAnswerLocked(*user, answer->body);
  ScriptedAnswer scripted;
  scripted.status = answer->status;
  scripted.body = answer->body;
  if (answer->body.empty()) scripted.contentType.clear();
  return scripted;
}

void StandInServer::SetInventory(const std::string& username, const std::string& json) {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  auto state = nlohmann::json::parse(json, nullptr, false);
  if (state.is_discarded() || !state.is_object()) throw Engine::ArgumentException("The inventory is no JSON object.", "json");
  it->second.inventory = std::make_shared<internal::Inventory>(state, &impl_->catalogue);
  impl_->SaveStateLocked();
}

std::string StandInServer::Inventory(const std::string& username) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  return it->second.inventory->State().dump();
}

void StandInServer::SetEconomy(const std::string& username, const std::string& json) {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  auto state = nlohmann::json::parse(json, nullptr, false);
  if (state.is_discarded() || !state.is_object()) throw Engine::ArgumentException("The economy is no JSON object.", "json");
  it->second.economy = std::make_shared<internal::Economy>(state, &impl_->economyCatalogue, it->second.id, impl_->NowLocked());
}

std::string StandInServer::Economy(const std::string& username) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  return it->second.economy->State().dump();
}

}  // namespace VNT::Tools
