// The transfer market: one market shared by every account, on the server's clock. It opens at its
// first request with the data set's listings of another franchise (accounts/market.json "listings",
// each expiring "expiresIn" seconds from then); an account's own listings and sold results are made
// at its first market request ("own" from its Market cards, "results" by user name).
//
//   GET    "api/v3/market/franchise/players"          the caller's listings, active and expired
//   POST   "api/v3/market/players/filter"             active listings (own ones included) that pass
//                                                     every parameter, soonest expiry first, up to "limit"
//   POST   "api/v3/market/players" {"playerId","price"}  lists a card: it moves to Market; 400
//                                                     "market-maximumplayeramountreached" at the
//                                                     "MaximumMarketPlayerAmount" setting
//   PUT    "api/v3/market/players/{id}"               buys an active listing: the card moves to the
//                                                     buyer's Collection, the buyer pays in coins, a
//                                                     seller account gets the price less
//                                                     "TransferFeePercentage" and a result
//                                                     (a listing at the data set's "boughtAtPrice"
//                                                     is bought at once by "playoff-player")
//   DELETE "api/v3/market/players?ids=…"              withdraws the caller's listings (cards back to
//                                                     Collection)
//   PUT    "api/v3/market/players/relist" {"marketPlayerIds"}  new listings (new ids, a new listing
//                                                     duration) in place of the caller's
//   GET    "api/v2/market/franchise/players/results", DELETE the same: the caller's sold results
//   GET    "api/v1/market/statistics"                 {"activePlayerCount"}
//
// Buy, withdraw and relist answer 404 for a listing that is gone (sold, withdrawn or not the
// caller's); no part of such a request changes anything. Nothing here is kept in the state folder.
#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;
using internal::ReadJsonFile;

namespace internal {

// State of the one market that the routes and buyListing share. AddMarketRoutes creates it and
// fills in the settings; the lambda `open` adds listings and results later, when requests come in.
struct MarketState {
  struct Listing {
    std::int64_t id = 0;
    std::string seller;  // the account's user name; empty for the data set's other franchise
    // A copy of the card, not a link to it. The seller's card array holds the other copy, and the
    // two are matched by the card's "id"; listing the caller's own cards and relisting copy the
    // current card in here again.
    nlohmann::json player;
    std::int64_t price = 0;
    std::int64_t createdTimestamp = 0;
    std::int64_t expirationTimestamp = 0;
  };
  nlohmann::json data = nlohmann::json::object();
  // Seconds from listing to expiry, three days unless market.json has a positive
  // "listingDuration".
  std::int64_t listingDuration = 3 * 86400;
  std::int64_t maximumAmount = 8;
  // A whole percentage of the price, kept back from what a seller account receives.
  std::int64_t feePercentage = 5;
  // Set once the data set's listings are in, so that they are added a single time and their expiry
  // counts from the first request.
  bool opened = false;
  // User names whose "own" listings and "results" have been made. A name goes in only once the
  // account has cards, so a caller without a franchise gets its part later, when there is one.
  std::set<std::string> openedAccounts;
  std::vector<Listing> listings;
  std::map<std::string, nlohmann::json> results;  // by user name
  // One counter numbers both listings and the data set's sold results, and it only goes up, so a
  // listing that was sold, withdrawn or relisted never shares its old id with a newer one.
  std::int64_t nextListingId = 55001;
};

}  // namespace internal

namespace {

using Listing = internal::MarketState::Listing;
// kCollection and kMarket are values of a card's "location", kCoins is a "currencyId" and
// kNotSellable a "behaviourId"; that the last two are both 1 links nothing.
constexpr std::int64_t kCollection = 2, kMarket = 3, kCoins = 1, kNotSellable = 1;
// The account that buys a listing put up at the data set's "boughtAtPrice".
constexpr const char* kMarketBuyer = "playoff-player";

// Reads an integer field without throwing: a record that is not an object, a missing field, a
// string or a fraction such as 2.5 all give 0. Callers therefore can't tell 0 from absent and
// check contains() first where that matters.
std::int64_t Number(const nlohmann::json& record, const char* name) {
  if (!record.is_object()) return 0;
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Digits only, so no sign or space gets through. The limit of 18 digits keeps the value below the
// 19-digit maximum of a 64-bit integer, so stoll can't throw for range: "55001" gives 55001,
// "relist" and "-5" give none.
std::optional<std::int64_t> Id(std::string_view text) {
  if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(text));
}

// The form in which a listing goes out to clients. "acquiredPrice" is what the seller once paid,
// taken from the card copy, and the seller's name is left out.
nlohmann::json ListingJson(const Listing& listing) {
  return {{"id", listing.id},
          {"player", listing.player},
          {"price", listing.price},
          {"acquiredPrice", Number(listing.player, "acquiredPrice")},
          {"createdTimestamp", listing.createdTimestamp},
          {"expirationTimestamp", listing.expirationTimestamp}};
}

// Finds a card by its "id" and returns a pointer into the array, so callers can change the card in
// place. The pointer holds only until cards are added to or removed from that array.
nlohmann::json* CardOf(nlohmann::json& cards, std::int64_t id) {
  for (auto& card : cards)
    if (Number(card, "id") == id) return &card;
  return nullptr;
}

// The ids of "ids=5&ids=9"; none when a part is not one.
std::optional<std::vector<std::int64_t>> QueryIds(std::string_view query) {
  std::vector<std::int64_t> ids;
  // Takes one part per turn: "ids=5&ids=9" gives 5, then 9. An empty query gives an empty list
  // rather than none, and so does "ids=" alone; "ids=5,9" gives none because the comma is not a
  // digit, and "ids=5&&ids=9" because the middle part lacks "ids=".
  while (!query.empty()) {
    const auto end = query.find('&');
    std::string_view part = query.substr(0, end);
    if (!part.starts_with("ids=")) return std::nullopt;
    part.remove_prefix(4);
    if (!part.empty()) {
      auto id = Id(part);
      if (!id) return std::nullopt;
      ids.push_back(*id);
    }
    // Needed for the last part: npos + 1 wraps to 0, so remove_prefix would take nothing off and
    // the loop would never end.
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return ids;
}

// Whether `value` passes the optional bounds `minKey` and `maxKey` of the search.
bool InRange(const nlohmann::json& search, const char* minKey, const char* maxKey, std::int64_t value) {
  // Both bounds are inclusive, and one that is missing or not an integer doesn't restrict: with a
  // minimum of 3 and no maximum, 3 passes and 2 fails.
  if (search.contains(minKey) && search[minKey].is_number_integer() && value < search[minKey].get<std::int64_t>()) return false;
  if (search.contains(maxKey) && search[maxKey].is_number_integer() && value > search[maxKey].get<std::int64_t>()) return false;
  return true;
}

// Whether `value` is in the search's list `key`. A missing, empty or non-array list means no
// restriction; entries that are not integers match nothing, so a list made up only of strings
// rejects every value.
bool InList(const nlohmann::json& search, const char* key, std::int64_t value) {
  if (!search.contains(key) || !search[key].is_array() || search[key].empty()) return true;
  return std::any_of(search[key].begin(), search[key].end(),
                     [value](const nlohmann::json& v) { return v.is_number_integer() && v.get<std::int64_t>() == value; });
}

}  // namespace

// Reads the settings and the market's data once, then registers the routes. Nothing is listed yet:
// that waits for the first request, since the expiry times count from it.
void StandInServer::Impl::AddMarketRoutes(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  market = std::make_shared<internal::MarketState>();
  auto& state = *market;
  // Both files are optional; without them the defaults of MarketState stand. Text that is not JSON
  // makes parse throw, so a broken file shows up here and not during a request.
  if (fs::path file = root / "get" / "api" / "v1" / "configuration" / "settings.json"; fs::is_regular_file(file)) {
    for (const auto& setting : nlohmann::json::parse(ReadJsonFile(file))) {
      if (!setting.is_object() || !setting.contains("value") || !setting["value"].is_number_integer()) continue;
      const std::string name = setting.value("name", "");
      if (name == "MaximumMarketPlayerAmount") state.maximumAmount = setting["value"].get<std::int64_t>();
      if (name == "TransferFeePercentage") state.feePercentage = setting["value"].get<std::int64_t>();
    }
  }
  if (fs::path file = root / "accounts" / "market.json"; fs::is_regular_file(file)) {
    state.data = nlohmann::json::parse(ReadJsonFile(file));
    // Later code calls value() on this data, which throws for anything but an object; checking
    // here gives an error that names the file.
    if (!state.data.is_object()) throw Engine::InvalidOperationException("Stand-in data set: " + file.string() + ": not an object");
    if (Number(state.data, "listingDuration") > 0) state.listingDuration = Number(state.data, "listingDuration");
  }

  // Requires the lock. Opens the market and the caller's part of it; the caller's cards, or none
  // without a franchise.
  auto open = [this](const std::string& caller, Account& account) -> nlohmann::json* {
    auto& m = *market;
    const std::int64_t now = NowLocked();
    // The shared part comes before the check for cards, so even a caller without a franchise opens
    // the market and can search it.
    if (!m.opened) {
      m.opened = true;
      const auto franchise = m.data.value("franchise", nlohmann::json::object());
      const std::int64_t franchiseId = Number(franchise, "id"), userId = Number(franchise, "userId");
      // Card ids are made up from the franchise id: franchise 7 gives 7001, 7002 and so on, in the
      // order of the entries.
      std::int64_t nextCard = franchiseId * 1000 + 1;
      for (const auto& entry : m.data.value("listings", nlohmann::json::array())) {
        nlohmann::json card = {{"id", nextCard++},         {"franchiseId", franchiseId}, {"baseId", Number(entry, "baseId")},
                               {"userId", userId},         {"focus", 50},                {"fitnessReplenishedTimestamp", 0},
                               {"injury", nullptr},        {"location", kMarket},        {"acquiredTimestamp", now - 86400},
                               {"acquiredPrice", 0},       {"behaviourId", 0}};
        // The empty seller marks the data set's franchise: a buy then pays nobody and records no
        // result. An entry without "expiresIn" reads as 0 and so has already expired at `now`.
        m.listings.push_back({m.nextListingId++, "", std::move(card), Number(entry, "price"), now - 3600,
                              now + Number(entry, "expiresIn")});
      }
    }
    nlohmann::json* cards = PlayerCardsLocked(caller, account);
    if (!cards) return nullptr;
    // insert().second is true only the first time for this name, so later requests neither list
    // the "own" cards again nor bring back results that were deleted.
    if (m.openedAccounts.insert(caller).second) {
      auto own = m.data.value("own", nlohmann::json::object());
      for (const auto& entry : own.value(caller, nlohmann::json::array())) {
        for (auto& card : *cards) {
          const std::int64_t cardId = Number(card, "id");
          // Skipping cards that already have a listing lets two "own" entries with the same
          // "baseId" take two different cards. An entry for which no card in Market is left adds
          // nothing.
          const bool listed = std::any_of(m.listings.begin(), m.listings.end(),
                                          [&](const Listing& l) { return l.seller == caller && Number(l.player, "id") == cardId; });
          if (listed || Number(card, "baseId") != Number(entry, "baseId") || Number(card, "location") != kMarket) continue;
          m.listings.push_back({m.nextListingId++, caller, card, Number(entry, "price"), now - 3600, now + Number(entry, "expiresIn")});
          break;
        }
      }
      // Set to an array even when the data set has nothing for this caller; otherwise the results
      // route would answer null instead of an empty list.
      nlohmann::json& results = m.results[caller];
      results = nlohmann::json::array();
      auto sold = m.data.value("results", nlohmann::json::object());
      // Sold cards are not in the caller's card array, so they get ids of their own: account 12
      // gives 12900, 12901 and so on.
      std::int64_t nextCard = static_cast<std::int64_t>(account.id) * 1000 + 900;
      for (const auto& entry : sold.value(caller, nlohmann::json::array())) {
        const std::int64_t price = Number(entry, "price");
        nlohmann::json card = {{"id", nextCard++},
                               {"franchiseId", (*account.franchise)["id"].get<std::int64_t>()},
                               {"baseId", Number(entry, "baseId")},
                               {"userId", account.id},
                               {"focus", 50},
                               {"fitnessReplenishedTimestamp", 0},
                               {"injury", nullptr},
                               {"location", kMarket},
                               {"acquiredTimestamp", now - 7 * 86400},
                               {"acquiredPrice", 0},
                               {"behaviourId", 0}};
        // The expiry is counted from the time of sale: sold 3600 seconds ago with a duration of
        // 259200 gives now + 255600. The fee is rounded down by integer division, in the seller's
        // favour: at 5 percent, a price of 50 has a fee of 250 / 100 = 2 and a net price of 48.
        results.push_back({{"id", m.nextListingId++},
                           {"player", std::move(card)},
                           {"expirationTimestamp", now - Number(entry, "soldAgo") + m.listingDuration},
                           {"price", price},
                           {"acquiredPrice", 0},
                           {"netPrice", price - price * m.feePercentage / 100},
                           {"franchiseId", (*account.franchise)["id"].get<std::int64_t>()}});
      }
    }
    return cards;
  };
  // Finds a listing by id only if the caller is its seller, expired or not. The pointer goes stale
  // when listings are added or removed. The routes capture this lambda by copy, as it is a local
  // here and they run after the function has returned.
  auto ownListing = [this](const std::string& caller, std::int64_t id) -> Listing* {
    for (auto& listing : market->listings)
      if (listing.id == id && listing.seller == caller) return &listing;
    return nullptr;
  };

  routes[{"GET", "api/v3/market/franchise/players"}] = [this, open](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      nlohmann::json* cards = open(caller, account);
      if (!cards) return Empty(404);
      nlohmann::json own = nlohmann::json::array();
      for (auto& listing : market->listings) {
        if (listing.seller != caller) continue;
        // Brings the copy up to date with the card as it is now, so that changes made to it since
        // listing show. If the card isn't found, the earlier copy stays.
        if (const nlohmann::json* card = CardOf(*cards, Number(listing.player, "id"))) listing.player = *card;
        own.push_back(ListingJson(listing));
      }
      return Json(200, own);
    });
  };

  routes[{"POST", "api/v3/market/players/filter"}] = [this, open](const RecordedRequest& request) {
    // With exceptions off, a body that is not JSON becomes a discarded value, which is_object()
    // below turns into a 400.
    auto search = nlohmann::json::parse(request.body, nullptr, false);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      // The result is ignored on purpose: a search needs an open market but no cards, so a caller
      // without a franchise gets an answer too.
      open(caller, account);
      if (!search.is_object()) return Code(400, "market-invalidfilter");
      const std::int64_t now = NowLocked();
      std::vector<const Listing*> found;
      for (const auto& listing : market->listings) {
        // A listing has expired from the very second of its expirationTimestamp; the buy and the
        // statistics draw the line at the same point.
        if (listing.expirationTimestamp <= now) continue;
        const std::int64_t baseId = Number(listing.player, "baseId");
        if (search.contains("baseId") && Number(search, "baseId") != baseId) continue;
        if (!InRange(search, "minPrice", "maxPrice", listing.price)) continue;
        // Ratings, height, position and the like are not on the card but in the player content,
        // looked up by "baseId". A listing without content is left out, even if the search sets no
        // bounds.
        const nlohmann::json* content = nullptr;
        for (const auto& card : playerContent)
          if (Number(card, "id") == baseId) content = &card;
        if (!content) continue;
        const nlohmann::json ratings = content->value("ratings", nlohmann::json::array());
        // The search keys count from 1 and the array from 0, so "minRating1" tests ratings[0]. A
        // missing rating counts as 0: it passes without a bound and fails a minimum of 1.
        auto rating = [&](std::size_t i) { return i < ratings.size() && ratings[i].is_number_integer() ? ratings[i].get<std::int64_t>() : 0; };
        if (!InRange(search, "minRating1", "maxRating1", rating(0)) || !InRange(search, "minRating2", "maxRating2", rating(1)) ||
            !InRange(search, "minRating3", "maxRating3", rating(2)) || !InRange(search, "minRating4", "maxRating4", rating(3)) ||
            !InRange(search, "minBirthTimestamp", "maxBirthTimestamp", Number(*content, "birthTimestamp")) ||
            !InRange(search, "minHeight", "maxHeight", Number(*content, "height")) ||
            !InRange(search, "minWeight", "maxWeight", Number(*content, "weight")) ||
            !InList(search, "baseFranchiseIds", Number(*content, "franchiseId")) ||
            !InList(search, "rarities", Number(*content, "rarity")) || !InList(search, "positions", Number(*content, "position")))
          continue;
        found.push_back(&listing);
      }
      // The stable sort keeps listings with the same expiry in the order in which they were
      // listed, so repeated searches agree.
      std::stable_sort(found.begin(), found.end(),
                       [](const Listing* a, const Listing* b) { return a->expirationTimestamp < b->expirationTimestamp; });
      // Applied after sorting, so the limit keeps the listings that expire soonest. Without
      // "limit" all are returned; a limit of 0, a negative one or one that is not an integer gives
      // an empty list.
      const std::int64_t limit = search.contains("limit") ? Number(search, "limit") : std::numeric_limits<std::int64_t>::max();
      nlohmann::json answer = nlohmann::json::array();
      for (const Listing* listing : found) {
        if (static_cast<std::int64_t>(answer.size()) >= limit) break;
        answer.push_back(ListingJson(*listing));
      }
      return Json(200, answer);
    });
  };

  routes[{"POST", "api/v3/market/players"}] = [this, open](const RecordedRequest& request) {
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      nlohmann::json* cards = open(caller, account);
      if (!cards) return Empty(404);
      // A body that is not an object reads as playerId 0 and price 0. All the checks from here on
      // come before the first change, so a refused request leaves card and market as they were.
      nlohmann::json* card = CardOf(*cards, Number(body, "playerId"));
      if (!card) return Code(400, "player-notowned");
      if (Number(*card, "location") == kMarket) return Code(400, "market-alreadylisted");
      if (Number(*card, "behaviourId") == kNotSellable) return Code(400, "player-notsellable");
      const std::int64_t price = Number(body, "price");
      // Refuses 0, negative, missing and non-integer prices. The 32-bit upper limit also leaves
      // ample room for price times fee percentage in 64 bits.
      if (price < 1 || price > std::numeric_limits<std::int32_t>::max()) return Code(400, "market-invalidprice");
      // Expired listings count too, so they take up a place until they are withdrawn. With a
      // maximum of 8, the ninth is refused.
      const auto own = std::count_if(market->listings.begin(), market->listings.end(), [&](const Listing& l) { return l.seller == caller; });
      if (own >= market->maximumAmount) return Code(400, "market-maximumplayeramountreached");
      (*card)["location"] = kMarket;
      const std::int64_t now = NowLocked();
      // Copied after the card's location was set, so the copy in the listing says Market as well.
      market->listings.push_back({market->nextListingId++, caller, *card, price, now, now + market->listingDuration});
      // Built before the possible sale below, which removes the listing from the vector; the
      // seller gets the listing as created even if it is already sold.
      const nlohmann::json created = ListingJson(market->listings.back());
      // The data set's "boughtAtPrice": its buyer takes a listing put up at that price at once, as
      // its PUT would, so a run can watch one of its listings sold.
      const std::int64_t bid = Number(market->data, "boughtAtPrice");
      // A bid of 0 or none turns this off, and the buyer's own listings are excluded. The outcome
      // of the buy is not looked at: if the buyer lacks the coins, the listing simply stays up.
      // `card` must not be used after this, since a sale removes it from the seller's array.
      if (bid > 0 && price == bid && caller != kMarketBuyer && accounts.count(kMarketBuyer) != 0)
        buyListing(kMarketBuyer, accounts.at(kMarketBuyer), market->listings.back().id);
      return Json(200, created);
    });
  };

  // Requires the lock. The buy of listing `id` (none: no number) by `caller`.
  buyListing = [this, open](const std::string& caller, Account& account, std::optional<std::int64_t> id) -> ScriptedAnswer {
    // Has to come before the search for the listing: opening can append to the vector, which would
    // invalidate the iterator.
    nlohmann::json* cards = open(caller, account);
    if (!cards) return Empty(404);
    const std::int64_t now = NowLocked();
    // Without an id the predicate is false for every listing, so a path with no number ends in the
    // same 404 as an expired or unknown listing.
    auto listing = std::find_if(market->listings.begin(), market->listings.end(),
                                [&](const Listing& l) { return id && l.id == *id && l.expirationTimestamp > now; });
    if (listing == market->listings.end()) return Empty(404);
    if (listing->seller == caller) return Code(400, "market-ownplayer");
    if (!account.economy) return Empty(404);
    // An account without a coin balance counts as having 0 coins.
    std::int64_t coins = 0;
    for (const auto& balance : account.economy->State().value("balances", nlohmann::json::array()))
      if (Number(balance, "currencyId") == kCoins) coins = Number(balance, "amount");
    if (coins < listing->price) return Code(400, "market-insufficientfunds");
    // The first change of the buy. Everything that can refuse it is checked above, so a refusal
    // costs the buyer nothing and leaves the listing up.
    account.economy->Spend(kCoins, listing->price, now);
    // The buyer's card keeps its id and other fields; only owner, place and acquisition are
    // rewritten. It is a separate copy because the seller's result below needs the card as it was
    // listed.
    nlohmann::json bought = listing->player;
    bought["franchiseId"] = (*account.franchise)["id"].get<std::int64_t>();
    bought["userId"] = account.id;
    bought["location"] = kCollection;
    bought["acquiredTimestamp"] = now;
    bought["acquiredPrice"] = listing->price;
    cards->push_back(bought);
    // Only a real account is paid. For the data set's listings the seller is empty, so the coins
    // just leave the buyer.
    if (!listing->seller.empty() && accounts.count(listing->seller) != 0) {
      Account& seller = accounts.at(listing->seller);
      const std::int64_t netPrice = listing->price - listing->price * market->feePercentage / 100;
      if (nlohmann::json* sellerCards = PlayerCardsLocked(listing->seller, seller)) {
        const std::int64_t cardId = Number(listing->player, "id");
        // The card leaves the seller's array only now; while listed it stayed there with location
        // Market. Without this step both accounts would own the same card id.
        sellerCards->erase(std::remove_if(sellerCards->begin(), sellerCards->end(),
                                          [&](const nlohmann::json& c) { return Number(c, "id") == cardId; }),
                           sellerCards->end());
      }
      if (seller.economy) seller.economy->Credit(kCoins, netPrice, now);
      nlohmann::json& results = market->results[listing->seller];
      // Covers an entry that the lookup above has just created, which starts out as null.
      if (!results.is_array()) results = nlohmann::json::array();
      results.push_back({{"id", listing->id},
                         {"player", listing->player},
                         {"expirationTimestamp", listing->expirationTimestamp},
                         {"price", listing->price},
                         {"acquiredPrice", Number(listing->player, "acquiredPrice")},
                         {"netPrice", netPrice},
                         {"franchiseId", seller.franchise ? (*seller.franchise)["id"].get<std::int64_t>() : 0}});
    }
    // Comes last because the result above still reads the listing through this iterator.
    market->listings.erase(listing);
    return Json(200, bought);
  };
  // The path ending in "relist" fits this pattern too, but Id gives none for it and the buy would
  // answer 404; relisting depends on its own entry in `routes`.
  patternRoutes.push_back({{"PUT", "api/v3/market/players/*"}, [this](const RecordedRequest& request) {
    auto id = Id(std::string_view(request.path).substr(std::string_view("api/v3/market/players/").size()));
    return WithCaller(request, [&](const std::string& caller, Account& account) { return buyListing(caller, account, id); });
  }});

  routes[{"DELETE", "api/v3/market/players"}] = [this, open, ownListing](const RecordedRequest& request) {
    auto ids = QueryIds(request.query);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      nlohmann::json* cards = open(caller, account);
      if (!cards) return Empty(404);
      if (!ids) return Code(400, "market-invalidids");
      // A first pass checks every id before the second changes anything, so one unknown id among
      // several leaves all the listings in place. An empty list passes and answers 200 with
      // nothing withdrawn.
      for (std::int64_t id : *ids)
        if (!ownListing(caller, id)) return Empty(404);
      for (std::int64_t id : *ids) {
        Listing* listing = ownListing(caller, id);
        if (!listing) continue;  // named twice
        // The card is moved back before the erase, since `listing` points into the vector and is
        // not valid after it.
        if (nlohmann::json* card = CardOf(*cards, Number(listing->player, "id"))) (*card)["location"] = kCollection;
        std::erase_if(market->listings, [&](const Listing& l) { return l.id == id; });
      }
      return Empty(200);
    });
  };

  routes[{"PUT", "api/v3/market/players/relist"}] = [this, open, ownListing](const RecordedRequest& request) {
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      nlohmann::json* cards = open(caller, account);
      if (!cards) return Empty(404);
      if (!body.is_object() || !body.contains("marketPlayerIds") || !body["marketPlayerIds"].is_array())
        return Code(400, "market-invalidids");
      std::vector<std::int64_t> ids;
      for (const auto& id : body["marketPlayerIds"]) {
        // As with withdrawing, all ids are checked first, so an unknown one or an entry that is
        // not an integer stops the request before any listing is renewed.
        if (!id.is_number_integer() || !ownListing(caller, id.get<std::int64_t>())) return Empty(404);
        ids.push_back(id.get<std::int64_t>());
      }
      const std::int64_t now = NowLocked();
      nlohmann::json answer = nlohmann::json::array();
      for (std::int64_t id : ids) {
        Listing* listing = ownListing(caller, id);
        if (!listing) continue;  // named twice
        // The listing is changed in place: it keeps its price and its position, and as the number
        // of listings stays the same, the maximum needs no check. With the counter at 55010,
        // listing 55003 becomes 55010, and 55003 answers 404 from then on.
        listing->id = market->nextListingId++;
        listing->createdTimestamp = now;
        listing->expirationTimestamp = now + market->listingDuration;
        if (const nlohmann::json* card = CardOf(*cards, Number(listing->player, "id"))) listing->player = *card;
        answer.push_back(ListingJson(*listing));
      }
      return Json(200, answer);
    });
  };

  routes[{"GET", "api/v2/market/franchise/players/results"}] = [this, open](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      // Opening first is what makes the results exist as an array for this caller.
      if (!open(caller, account)) return Empty(404);
      return Json(200, market->results[caller]);
    });
  };
  routes[{"DELETE", "api/v2/market/franchise/players/results"}] = [this, open](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      if (!open(caller, account)) return Empty(404);
      // Emptied rather than erased: `open` won't fill the entry a second time, and reading an
      // erased one would give null.
      market->results[caller] = nlohmann::json::array();
      return Empty(200);
    });
  };

  routes[{"GET", "api/v1/market/statistics"}] = [this, open](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      // Called only to open the market, so that the first request of all already counts the data
      // set's listings; having no cards is no obstacle.
      open(caller, account);
      const std::int64_t now = NowLocked();
      const auto active = std::count_if(market->listings.begin(), market->listings.end(),
                                        [now](const Listing& l) { return l.expirationTimestamp > now; });
      return Json(200, nlohmann::json{{"activePlayerCount", active}});
    });
  };
}

// Buys for a named account from code instead of a request, by the same steps as the PUT route, and
// returns the HTTP status: 200 when bought, 400 or 404 when refused. It takes the mutex itself
// because buyListing expects it to be held. An unknown buyer throws instead of giving a status.
int StandInServer::BuyMarketListing(std::int64_t listingId, const std::string& buyer) {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(buyer);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + buyer + "'.", "buyer");
  return impl_->buyListing(buyer, it->second, listingId).status;
}

}  // namespace VNT::Tools
