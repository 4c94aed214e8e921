// Player training: every account's training sessions and their timers on the stand-in clock. A
// start takes a free slot (1 to "PlayerTrainingSlotAmount") for a roster player not training and
// times the training type's duration; a claim of finished sessions raises each player's focus by a
// seeded gain between the type's minimum and maximum (focus at most 100), rates it by thirds of that
// range and pushes the fitness timestamp to max(old, now) + cost × "FitnessReplenishmentDuration".
// A timer-reduction consumable (type 1) lowers its subject timer's end, a fitness replenishment (type 2)
// moves its subject card's fitness timestamp earlier by value × "FitnessReplenishmentDuration", and a
// card that is sold takes its session and timers with it. A new account also owns the consumables
// accounts/training-items.json lists for its name. The ready players start with
// the sessions of accounts/trainings.json (start offsets from their first use). Not kept in the
// state folder.
#include <algorithm>
#include <string_view>

#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;
using internal::ReadJsonFile;

// One account's share of the state, kept as the two JSON arrays that the GET routes send as they
// are. A timer names its session in "foreignId", so a change to one array has to be matched in the
// other.
struct StandInServer::Impl::TrainingFranchise {
  nlohmann::json sessions = nlohmann::json::array();
  nlohmann::json timers = nlohmann::json::array();
};

// What AddTrainingRoutes reads from the data set, together with what the accounts do at run time.
// The Impl reaches it through `training`, which is null until AddTrainingRoutes has made it.
struct StandInServer::Impl::TrainingState {
  nlohmann::json types = nlohmann::json::array();   // get/api/v1/content/playertrainings.json
  nlohmann::json start = nlohmann::json::object();  // accounts/trainings.json, by user name
  nlohmann::json items = nlohmann::json::object();  // accounts/training-items.json: consumable content ids, by user name
  std::int64_t slotAmount = 3;
  // Stays 0 when the settings don't name it. A claim then moves a fitness timestamp to max(old,
  // now) with nothing added, and a replenishment leaves it unchanged.
  std::int64_t fitnessReplenishmentDuration = 0;
  // An entry is made by the first TrainingsLocked call that finds player cards. Its existence also
  // marks that the planned start sessions have been dealt. A map keeps its entries in place, so
  // the pointer TrainingsLocked returns survives the adding of other accounts.
  std::map<std::string, TrainingFranchise> byUser;
  // Both id counters run across all accounts and only go up, so the id of a claimed session is not
  // given out again.
  std::int64_t nextSessionId = 5001;
  std::int64_t nextTimerId = 9001;
  // One generator serves all accounts, so a gain depends on how many rolls came before it, whoever
  // claimed them. A type whose minimum equals its maximum uses up no roll.
  std::mt19937 gains{110};  // seeded: every run rolls the same gains
};

namespace {

constexpr std::int64_t kRoster = 1, kTrainingTimer = 1, kTimerReduction = 1, kFitnessReplenishment = 2;

// Reads a missing member, a value that is not an integer and a record that is not an object all as
// 0. Request bodies that failed to parse can therefore be passed in directly: their slot reads as
// 0, for example, and is refused as below 1.
std::int64_t Number(const nlohmann::json& record, const char* name) {
  if (!record.is_object()) return 0;
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// The pointer leads into `list` itself, so writing through it changes the stored record. It must
// not be used after a push_back or erase on the same array, which may move the records.
nlohmann::json* ById(nlohmann::json& list, const char* name, std::int64_t id) {
  for (auto& record : list)
    if (Number(record, name) == id) return &record;
  return nullptr;
}

// Null for an unknown type, which each caller handles in its own way: a planned session is
// skipped, a start is refused and a claim gives no gain.
const nlohmann::json* TypeOf(const nlohmann::json& types, std::int64_t id) {
  for (const auto& type : types)
    if (Number(type, "id") == id) return &type;
  return nullptr;
}

// The franchise id between "api/v1/franchises/" and the rest, or none.
std::optional<std::int64_t> FranchiseOf(std::string_view path) {
  constexpr std::string_view prefix = "api/v1/franchises/";
  if (!path.starts_with(prefix)) return std::nullopt;
  path.remove_prefix(prefix.size());
  // Without a further slash find gives npos, and substr then takes the rest of the path. From
  // "api/v1/franchises/42/timers" the digits are "42".
  const std::size_t end = path.find('/');
  const std::string_view digits = path.substr(0, end);
  // At most 18 digits, because any such number fits in 64 bits; stoll below would throw on one
  // that does not.
  if (digits.empty() || digits.size() > 18 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(digits));
}

}  // namespace

// Gives the account's entry, making and filling it on first use, or null when the account has no
// player cards. The cards are looked up before the entry is made, so a call that comes too early
// does not use up the planned sessions.
StandInServer::Impl::TrainingFranchise* StandInServer::Impl::TrainingsLocked(const std::string& username, Account& account) {
  nlohmann::json* cards = PlayerCardsLocked(username, account);
  if (!cards) return nullptr;
  auto [entry, made] = training->byUser.try_emplace(username);
  // Only the call that made the entry goes on to deal the plan. Later calls return here, so
  // sessions that were claimed or forgotten do not come back.
  if (!made || !training->start.contains(username)) return &entry->second;
  const std::int64_t franchiseId = (*account.franchise)["id"].get<std::int64_t>();
  const std::int64_t now = NowLocked();
  for (const auto& planned : training->start[username]) {
    // "card" is a position in the account's card list, not a card id. A negative number becomes a
    // huge size_t and is dropped by the bounds check below.
    const auto index = static_cast<std::size_t>(Number(planned, "card"));
    const nlohmann::json* type = TypeOf(training->types, Number(planned, "baseId"));
    if (index >= (*cards).size() || !type) continue;
    const std::int64_t sessionId = training->nextSessionId++;
    // The offset is in seconds from this first use and may be negative. With an offset of -3600
    // and a duration of 1800 the timer ended 1800 seconds ago, so that session can be claimed at
    // once.
    const std::int64_t startTimestamp = now + Number(planned, "startOffset");
    entry->second.sessions.push_back({{"id", sessionId},
                                      {"playerId", Number((*cards)[index], "id")},
                                      {"franchiseId", franchiseId},
                                      {"baseId", Number(*type, "id")},
                                      {"slot", Number(planned, "slot")}});
    entry->second.timers.push_back({{"id", training->nextTimerId++},
                                    {"franchiseId", franchiseId},
                                    {"entityType", kTrainingTimer},
                                    {"foreignId", sessionId},
                                    {"startTimestamp", startTimestamp},
                                    {"endTimestamp", startTimestamp + Number(*type, "durationInSeconds")}});
  }
  return &entry->second;
}

// (subject id, the unit's value) of a PUT that applies an owned unit of consumable type `type`, or none.
static std::optional<std::pair<std::int64_t, std::int64_t>> AppliedUnitOf(const RecordedRequest& request, const internal::Inventory& inventory,
                                                                   std::int64_t type) {
  // The unit's id stands between the two: "api/v2/user/consumables/77/apply" gives "77".
  constexpr std::string_view prefix = "api/v2/user/consumables/", suffix = "/apply";
  const std::string_view path = request.path;
  // The size test does more than ask for an id. In "api/v2/user/consumables/apply" prefix and
  // suffix share one slash, so both match, yet the path is one character shorter than their sum
  // and the length computed below would wrap around.
  if (request.method != "PUT" || !path.starts_with(prefix) || !path.ends_with(suffix) || path.size() <= prefix.size() + suffix.size())
    return std::nullopt;
  const std::string digits(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
  if (digits.size() > 18 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  // A local copy keeps the units alive for the whole loop.
  const nlohmann::json state = inventory.State();
  for (const auto& unit : state["consumables"])
    if (Number(unit, "id") == std::stoll(digits) && Number(unit, "type") == type) {
      // With exceptions turned off, a body that does not parse gives subject id 0 instead of a
      // throw. The unit still counts as applied, so finding the subject is left to the caller.
      const auto body = nlohmann::json::parse(request.body, nullptr, false);
      return std::pair{Number(body, "subjectId"), Number(unit, "value")};
    }
  return std::nullopt;
}

// Only reads the request and the inventory; no timer is moved here. The pair holds the timer id
// and the seconds in the order ApplyTimerReductionLocked takes them.
std::optional<std::pair<std::int64_t, std::int64_t>> StandInServer::Impl::TimerReductionOf(const RecordedRequest& request,
                                                                                           const internal::Inventory& inventory) {
  return AppliedUnitOf(request, inventory, kTimerReduction);
}

// The same reading for the other consumable type. Here the pair holds the card id and the points
// for ApplyFitnessReplenishmentLocked.
std::optional<std::pair<std::int64_t, std::int64_t>> StandInServer::Impl::FitnessReplenishmentOf(const RecordedRequest& request,
                                                                                                 const internal::Inventory& inventory) {
  return AppliedUnitOf(request, inventory, kFitnessReplenishment);
}

// With a timestamp of 10000, 2 points and a duration of 600, the card ends at 8800. The result may
// lie in the past; a later claim then counts from now, since it takes the larger of the two. An
// unknown card is ignored.
void StandInServer::Impl::ApplyFitnessReplenishmentLocked(const std::string& username, Account& account, std::int64_t cardId,
                                                          std::int64_t points) {
  nlohmann::json* cards = PlayerCardsLocked(username, account);
  nlohmann::json* card = cards ? ById(*cards, "id", cardId) : nullptr;
  if (!card) return;
  (*card)["fitnessReplenishedTimestamp"] = Number(*card, "fitnessReplenishedTimestamp") - points * training->fitnessReplenishmentDuration;
}

// Works in two passes: the first splits off the card's sessions and notes their ids, the second
// drops the timers that point to one of those ids. An account without an entry gets none here, so
// its planned sessions are still dealt at its first use.
void StandInServer::Impl::ForgetTrainingLocked(const std::string& username, std::int64_t cardId) {
  if (!training) return;
  auto found = training->byUser.find(username);
  if (found == training->byUser.end()) return;
  TrainingFranchise& own = found->second;
  nlohmann::json kept = nlohmann::json::array(), keptTimers = nlohmann::json::array();
  std::vector<std::int64_t> gone;
  for (const auto& session : own.sessions) {
    if (Number(session, "playerId") == cardId)
      gone.push_back(Number(session, "id"));
    else
      kept.push_back(session);
  }
  for (const auto& timer : own.timers)
    if (std::find(gone.begin(), gone.end(), Number(timer, "foreignId")) == gone.end()) keptTimers.push_back(timer);
  // Replaced only after both loops, which walk the old arrays by reference.
  own.sessions = std::move(kept);
  own.timers = std::move(keptTimers);
}

// Grants one unit for each listed id, so an id listed twice is granted twice, and a second call
// for the same account would grant the whole list again. Entries that are not integers are
// skipped.
void StandInServer::Impl::GrantTrainingItemsLocked(const std::string& username, Account& account) {
  if (!training || !account.inventory || !training->items.contains(username)) return;
  for (const auto& contentId : training->items[username])
    if (contentId.is_number_integer()) account.inventory->Grant({{"id", contentId.get<std::int64_t>()}, {"typeId", 15}});
}

// Looks without making an entry, so the planned timers of an account count only once
// TrainingsLocked has dealt them.
bool StandInServer::Impl::HasTimerLocked(const std::string& username, std::int64_t timerId) {
  auto found = training->byUser.find(username);
  return found != training->byUser.end() && ById(found->second.timers, "id", timerId);
}

// The end is lowered without a floor and may fall before now. With an end of 5000, a reduction of
// 1800 and a clock at 3500 the timer ends at 3200, and its session can be claimed at once. An
// unknown timer is ignored.
void StandInServer::Impl::ApplyTimerReductionLocked(const std::string& username, std::int64_t timerId, std::int64_t seconds) {
  auto found = training->byUser.find(username);
  if (found == training->byUser.end()) return;
  if (nlohmann::json* timer = ById(found->second.timers, "id", timerId))
    (*timer)["endTimestamp"] = Number(*timer, "endTimestamp") - seconds;
}

void StandInServer::Impl::AddTrainingRoutes(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  // Has to exist before the grants below, because GrantTrainingItemsLocked returns at once while
  // `training` is null. A data file that is absent leaves its default in place, while one that is
  // not valid JSON makes parse throw.
  training = std::make_shared<TrainingState>();
  if (fs::path types = root / "get" / "api" / "v1" / "content" / "playertrainings.json"; fs::is_regular_file(types))
    training->types = nlohmann::json::parse(ReadJsonFile(types));
  if (fs::path start = root / "accounts" / "trainings.json"; fs::is_regular_file(start))
    training->start = nlohmann::json::parse(ReadJsonFile(start));
  if (fs::path items = root / "accounts" / "training-items.json"; fs::is_regular_file(items))
    training->items = nlohmann::json::parse(ReadJsonFile(items));
  // The ready players exist already; accounts made later get theirs when made.
  for (auto& [username, account] : accounts) GrantTrainingItemsLocked(username, account);
  if (fs::path settings = root / "get" / "api" / "v1" / "configuration" / "settings.json"; fs::is_regular_file(settings)) {
    for (const auto& setting : nlohmann::json::parse(ReadJsonFile(settings))) {
      // A value that is not stored as an integer reads as 0 and replaces the default of 3; every
      // slot would then be refused.
      if (internal::TextMember(setting, "name") == "PlayerTrainingSlotAmount") training->slotAmount = Number(setting, "value");
      if (internal::TextMember(setting, "name") == "FitnessReplenishmentDuration")
        training->fitnessReplenishmentDuration = Number(setting, "value");
    }
  }

  // Runs `work` on the caller's trainings when the path names the caller's franchise; 404 otherwise.
  auto onOwn = [this](const RecordedRequest& request, auto work) {
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      auto franchiseId = FranchiseOf(request.path);
      // Fetched before the franchise id is compared, so even a request that ends in 404 for
      // another franchise can start the caller's planned sessions.
      TrainingFranchise* trainings = TrainingsLocked(caller, account);
      // The order matters: `trainings` is tested first, so the franchise is read only for an
      // account that has cards.
      if (!trainings || !franchiseId || (*account.franchise)["id"].get<std::int64_t>() != *franchiseId) return Empty(404);
      return work(caller, account, *trainings);
    });
  };

  // Each handler holds its own copy of `onOwn`, since the local one is gone when this function
  // returns.
  patternRoutes.push_back({{"GET", "api/v1/franchises/*/playertrainings"}, [onOwn](const RecordedRequest& request) {
    return onOwn(request, [](const std::string&, Account&, TrainingFranchise& own) { return Json(200, own.sessions); });
  }});
  // A finished timer stays in this list until its session is claimed or its card is sold.
  patternRoutes.push_back({{"GET", "api/v1/franchises/*/timers"}, [onOwn](const RecordedRequest& request) {
    return onOwn(request, [](const std::string&, Account&, TrainingFranchise& own) { return Json(200, own.timers); });
  }});

  // The checks run in a fixed order and the first that fails picks the code. Nothing is stored and
  // no id is used up until all have passed.
  patternRoutes.push_back({{"POST", "api/v1/franchises/*/playertraining"}, [this, onOwn](const RecordedRequest& request) {
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    return onOwn(request, [&](const std::string& caller, Account& account, TrainingFranchise& own) {
      const std::int64_t playerId = Number(body, "playerId"), slot = Number(body, "slot");
      const nlohmann::json* type = TypeOf(training->types, Number(body, "playerTrainingBaseId"));
      if (!type) return Code(400, "playertraining-invalidtype");
      if (slot < 1 || slot > training->slotAmount) return Code(400, "playertraining-invalidslot");
      // A session that has finished but is not yet claimed still holds its slot, and by the next
      // check its player too.
      if (ById(own.sessions, "slot", slot)) return Code(400, "playertraining-slotoccupied");
      if (ById(own.sessions, "playerId", playerId)) return Code(400, "playertraining-playerintraining");
      // Dereferenced without a test because `onOwn` lets through only accounts whose cards were
      // found.
      nlohmann::json* card = ById((*PlayerCardsLocked(caller, account)), "id", playerId);
      if (!card || Number(*card, "location") != kRoster) return Code(400, "playertraining-playernotinroster");
      // The clock is read once, so the timer spans exactly the type's duration: from 1000 with
      // 1800 seconds it ends at 2800.
      const std::int64_t franchiseId = (*account.franchise)["id"].get<std::int64_t>(), now = NowLocked();
      const std::int64_t sessionId = training->nextSessionId++;
      nlohmann::json session = {
          {"id", sessionId}, {"playerId", playerId}, {"franchiseId", franchiseId}, {"baseId", Number(*type, "id")}, {"slot", slot}};
      nlohmann::json timer = {{"id", training->nextTimerId++},
                              {"franchiseId", franchiseId},
                              {"entityType", kTrainingTimer},
                              {"foreignId", sessionId},
                              {"startTimestamp", now},
                              {"endTimestamp", now + Number(*type, "durationInSeconds")}};
      // push_back copies the records here, so both can still be used for the answer.
      own.sessions.push_back(session);
      own.timers.push_back(timer);
      return Json(200, nlohmann::json{{"playerTraining", session}, {"timer", timer}});
    });
  }});

  patternRoutes.push_back({{"PUT", "api/v1/franchises/*/playertrainings/claim"}, [this, onOwn](const RecordedRequest& request) {
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    return onOwn(request, [&](const std::string& caller, Account& account, TrainingFranchise& own) {
      // `contains` has to come before the lookup: `body` is const, and operator[] on a const
      // object must not be given a missing key.
      if (!body.is_object() || !body.contains("playerTrainingIds") || !body["playerTrainingIds"].is_array() ||
          body["playerTrainingIds"].empty())
        return Code(400, "playertraining-invalid");
      const std::int64_t now = NowLocked();
      std::vector<std::int64_t> ids;
      // Every id is checked before anything changes: a refused claim claims none.
      for (const auto& id : body["playerTrainingIds"]) {
        if (!id.is_number_integer() || !ById(own.sessions, "id", id.get<std::int64_t>())) return Code(400, "playertraining-notfound");
        const nlohmann::json* timer = ById(own.timers, "foreignId", id.get<std::int64_t>());
        // A timer that ends exactly now counts as finished, and so does a session that has no
        // timer.
        if (timer && Number(*timer, "endTimestamp") > now) return Code(400, "playertraining-notfinished");
        // A repeated id has to be refused, because its first round below erases the session and
        // the second would dereference a null pointer.
        if (std::find(ids.begin(), ids.end(), id.get<std::int64_t>()) != ids.end()) return Code(400, "playertraining-invalid");
        ids.push_back(id.get<std::int64_t>());
      }
      nlohmann::json& cards = (*PlayerCardsLocked(caller, account));
      nlohmann::json answer = nlohmann::json::array();
      for (std::int64_t id : ids) {
        // The lookup cannot fail, since the first loop found each id and let none through twice.
        // The copy does not depend on the array this round erases from.
        const nlohmann::json session = *ById(own.sessions, "id", id);
        const nlohmann::json* type = TypeOf(training->types, Number(session, "baseId"));
        const std::int64_t minimum = type ? Number(*type, "minimumGain") : 0, maximum = type ? Number(*type, "maximumGain") : 0;
        // The distribution includes both ends and requires minimum <= maximum, so it is used only
        // for a real range; otherwise the gain is the minimum.
        const std::int64_t rolled =
            maximum > minimum ? std::uniform_int_distribution<std::int64_t>(minimum, maximum)(training->gains) : minimum;
        const std::int64_t range = maximum - minimum + 1;
        // With a minimum of 4 and a maximum of 9 the range is 6: rolls 4 and 5 rate 0, 6 and 7
        // rate 1, 8 and 9 rate 2. The inner max prevents a division by zero when the maximum is
        // one below the minimum.
        const std::int64_t quality = std::clamp<std::int64_t>((rolled - minimum) * 3 / std::max<std::int64_t>(range, 1), 0, 2);
        // Stays null when the card is not found; the session is still removed and still gets an
        // entry in the answer.
        nlohmann::json player = nullptr;
        std::int64_t gain = 0;
        if (nlohmann::json* card = ById(cards, "id", Number(session, "playerId"))) {
          const std::int64_t focus = Number(*card, "focus");
          // The cap shortens the gain but not the rating: focus 95 with a roll of 8 becomes 100,
          // reported as gain 5 and grossGain 8.
          const std::int64_t raised = std::min<std::int64_t>(100, focus + rolled);
          gain = raised - focus;
          (*card)["focus"] = raised;
          // Costs add up while the timestamp lies ahead. With now 1000, cost 2 and duration 300,
          // an old value of 1600 becomes 2200, while an old value of 400 becomes 1600.
          const std::int64_t cost = type ? Number(*type, "cost") : 0;
          (*card)["fitnessReplenishedTimestamp"] =
              std::max(Number(*card, "fitnessReplenishedTimestamp"), now) + cost * training->fitnessReplenishmentDuration;
          // Copied after both changes, so the answer shows the new focus and fitness.
          player = *card;
        }
        answer.push_back({{"player", player}, {"gain", gain}, {"grossGain", rolled}, {"trainingQuality", quality}});
        own.sessions.erase(std::remove_if(own.sessions.begin(), own.sessions.end(),
                                          [id](const nlohmann::json& s) { return Number(s, "id") == id; }),
                           own.sessions.end());
        // Removed together with the session, matched by entity type as well as by "foreignId".
        own.timers.erase(std::remove_if(own.timers.begin(), own.timers.end(),
                                        [id](const nlohmann::json& t) {
                                          return Number(t, "entityType") == kTrainingTimer && Number(t, "foreignId") == id;
                                        }),
                         own.timers.end());
      }
      return Json(200, answer);
    });
  }});
}

}  // namespace VNT::Tools
