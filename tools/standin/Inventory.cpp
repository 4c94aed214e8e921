/*
 * Answers inventory requests from a JSON object of five lists, which the constructor always
 * creates and the other methods index without checking. Answer matches method and path, changes
 * the lists and returns a status and body; no value means the route is not an inventory one, and
 * the routing code then returns no answer either. Granted items go through Grant, which takes the
 * next id, and Record, which files the item with details looked up in the shared catalogue. Pick
 * packs take two requests, linked by the pending options held in memory between them.
 */
#include "tools/standin/Inventory.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace VNT::Tools::internal {

namespace {

InventoryAnswer Json(const nlohmann::json& body) { return {200, body.dump()}; }
InventoryAnswer NotFound() { return {404, ""}; }

// The decimal id between `prefix` and `suffix` of `path`, or none.
std::optional<std::int64_t> IdIn(std::string_view path, std::string_view prefix, std::string_view suffix) {
  // The size test demands at least one character between prefix and suffix and keeps the two from
  // overlapping. In "api/v2/user/packs/100000/open", 29 characters less 18 and 5 leave the six of
  // "100000".
  if (path.size() <= prefix.size() + suffix.size() || path.substr(0, prefix.size()) != prefix ||
      path.substr(path.size() - suffix.size()) != suffix) {
    return std::nullopt;
  }
  std::string_view digits = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
  std::int64_t id = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The whole middle part must be a number: "12x" stops early and an id too large for 64 bits
  // reports an error, so both count as no match, not as an unknown id.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

// Reads any integer field. A missing or non-integer field gives 0, so callers cannot tell it from
// a stored 0.
std::int64_t IdOf(const nlohmann::json& record, const char* name = "id") {
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

bool RemoveById(nlohmann::json& list, std::int64_t id) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (IdOf(*it) == id) {
      // Erasing invalidates the iterator, so the loop must end here. Only the first match goes.
      list.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace

// The catalogue is kept by pointer and read at each request, so it must outlive this object.
Inventory::Inventory(const nlohmann::json& start, const InventoryCatalogue* catalogue) : catalogue_(catalogue) {
  for (const char* list : {"consumables", "collectibles", "activecollectibles", "packs", "rewards"}) {
    state_[list] = start.contains(list) && start[list].is_array() ? start[list] : nlohmann::json::array();
  }
  if (start.contains("nextId") && start["nextId"].is_number_integer()) nextId_ = start["nextId"].get<std::int64_t>();
}

// Pending pick options are not part of the state: an Inventory rebuilt from it answers 404 to a
// pick offered earlier.
nlohmann::json Inventory::State() const {
  nlohmann::json state = state_;
  state["nextId"] = nextId_;
  return state;
}

// The result points into the list, so it must not be used after that list gains or loses a record.
const nlohmann::json* Inventory::FindById(const nlohmann::json& list, std::int64_t id) {
  for (const auto& record : list)
    if (IdOf(record) == id) return &record;
  return nullptr;
}

nlohmann::json Inventory::Grant(const nlohmann::json& entity) {
  nlohmann::json reference = {{"id", nextId_++}, {"entity", entity}, {"behaviour", nullptr}};
  Record(reference);
  return reference;
}

nlohmann::json Inventory::AddWaitingReward(std::int64_t rewardId, std::int64_t now) {
  // In seconds: 2,592,000, so `now` must be in seconds too.
  constexpr std::int64_t kThirtyDays = 30 * 24 * 3600;
  nlohmann::json waiting = {
      {"id", nextId_++}, {"rewardId", rewardId}, {"createdTimestamp", now}, {"expirationTimestamp", now + kThirtyDays}};
  state_["rewards"].push_back(waiting);
  return waiting;
}

nlohmann::json Inventory::AddWaitingReward(std::int64_t id, std::int64_t rewardId, std::int64_t now) {
  constexpr std::int64_t kThirtyDays = 30 * 24 * 3600;
  nlohmann::json waiting = {{"id", id}, {"rewardId", rewardId}, {"createdTimestamp", now}, {"expirationTimestamp", now + kThirtyDays}};
  state_["rewards"].push_back(waiting);
  return waiting;
}

// The reference must have an "entity". Its own id becomes the owned id and the entity's id the
// content id: reference 100000 with entity {"id":7,"typeId":16} is stored as id 100000, baseId 7,
// with the type of collectible 7, or 0 if the catalogue lacks it.
void Inventory::Record(const nlohmann::json& reference) {
  const nlohmann::json& entity = reference["entity"];
  const std::int64_t id = IdOf(reference), baseId = IdOf(entity);
  const std::int64_t typeId = IdOf(entity, "typeId");
  if (typeId == 15) {
    const nlohmann::json* content = FindById(catalogue_->consumables, baseId);
    state_["consumables"].push_back({{"id", id},
                                     {"baseId", baseId},
                                     {"type", content ? IdOf(*content, "type") : 0},
                                     {"value", content ? IdOf(*content, "value") : 0}});
  } else if (typeId == 16) {
    const nlohmann::json* content = FindById(catalogue_->collectibles, baseId);
    state_["collectibles"].push_back({{"id", id}, {"baseId", baseId}, {"type", content ? IdOf(*content, "type") : 0}});
  } else if (typeId == 1) {
    const nlohmann::json* content = FindById(catalogue_->packs, baseId);
    // A pack the catalogue lacks (the shop's reward pack) keeps the type its grant names, if any.
    state_["packs"].push_back({{"id", id}, {"baseId", baseId}, {"type", content ? IdOf(*content, "type") : IdOf(entity, "type")}});
  }
}

std::optional<InventoryAnswer> Inventory::Answer(const std::string& method, const std::string& path, const std::string& body) {
  if (method == "GET") {
    static const std::map<std::string, const char*> lists = {{"api/v2/user/consumables", "consumables"},
                                                             {"api/v2/user/collectibles", "collectibles"},
                                                             {"api/v2/user/activecollectibles", "activecollectibles"},
                                                             {"api/v2/user/packs", "packs"},
                                                             {"api/v2/user/rewards", "rewards"}};
    auto list = lists.find(path);
    if (list == lists.end()) return std::nullopt;
    return Json(state_[list->second]);
  }
  // Bad JSON does not throw here but gives a discarded value, which fails the is_object and
  // is_array tests below.
  const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);

  if (method == "PUT") {
    if (auto unit = IdIn(path, "api/v2/user/consumables/", "/apply")) {
      if (!request.is_object() || !request.contains("subjectId") || !request["subjectId"].is_number_integer()) {
        return InventoryAnswer{400, R"({"code":"consumable-invalidsubject"})"};
      }
      if (!RemoveById(state_["consumables"], *unit)) return NotFound();
      return Json(1);
    }
    if (auto owned = IdIn(path, "api/v2/user/packs/", "/open")) {
      const nlohmann::json* pack = FindById(state_["packs"], *owned);
      if (!pack) return NotFound();
      // Both values are copied out first because the removal below invalidates `pack`. A pack of
      // another type, or one with no catalogue entry, is still used up and answers an empty array.
      const std::string baseId = std::to_string(IdOf(*pack, "baseId"));
      const std::int64_t type = IdOf(*pack, "type");
      RemoveById(state_["packs"], *owned);
      nlohmann::json answer = nlohmann::json::array();
      if (type == 1 && catalogue_->packContents.contains(baseId)) {
        for (const auto& entity : catalogue_->packContents[baseId]) answer.push_back(Grant(entity));
      } else if (type == 2 && catalogue_->pickOptions.contains(baseId)) {
        const std::int64_t opening = ++openings_;
        for (const auto& entity : catalogue_->pickOptions[baseId]) {
          // An option gets its id when offered but is not recorded until picked, so the picked
          // item is owned under the id the client saw.
          nlohmann::json option = {{"id", nextId_++}, {"entity", entity}, {"behaviour", nullptr}};
          pendingOptions_[IdOf(option)] = {opening, option};
          answer.push_back(option);
        }
      }
      return Json(answer);
    }
    // The client sends this path with a leading "/", which reaches the server as a second slash.
    std::string_view pick = path;
    if (!pick.empty() && pick.front() == '/') pick.remove_prefix(1);
    if (auto optionId = IdIn(pick, "api/v2/user/packs/pickoptions/", "")) {
      auto found = pendingOptions_.find(*optionId);
      if (found == pendingOptions_.end()) return NotFound();
      // This copies the option, since the loop erases its entry. All options of the same opening
      // go: if 100000 to 100002 were offered and 100001 is picked, a later pick of 100000 gets
      // 404.
      auto [opening, option] = found->second;
      for (auto it = pendingOptions_.begin(); it != pendingOptions_.end();) {
        it = it->second.first == opening ? pendingOptions_.erase(it) : std::next(it);
      }
      Record(option);
      return Json(option);
    }
    return std::nullopt;
  }

  if (method == "POST" && path == "api/v2/user/activecollectibles") {
    if (!request.is_object() || !request.contains("collectibleId") || !request["collectibleId"].is_number_integer()) {
      return InventoryAnswer{400, R"({"code":"collectible-invalid"})"};
    }
    const nlohmann::json* owned = FindById(state_["collectibles"], request["collectibleId"].get<std::int64_t>());
    if (!owned) return NotFound();
    nlohmann::json active = {{"id", nextId_++},
                             {"collectibleId", IdOf(*owned)},
                             {"baseId", IdOf(*owned, "baseId")},
                             {"type", IdOf(*owned, "type")}};
    nlohmann::json& list = state_["activecollectibles"];
    // Keeps one active collectible per type: a new one of type 2 replaces the old type 2 and
    // leaves type 3 alone.
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& entry : list)
      if (IdOf(entry, "type") != IdOf(active, "type")) kept.push_back(entry);
    kept.push_back(active);
    list = kept;
    return Json(active);
  }

  if (method == "POST" && path == "api/v2/user/rewards/claim") {
    if (!request.is_array() || request.empty()) return InventoryAnswer{400, R"({"code":"reward-invalid"})"};
    // All ids are checked before any is claimed, so one unknown id refuses the whole request with
    // nothing changed.
    std::vector<std::int64_t> ids;
    for (const auto& id : request) {
      if (!id.is_number_integer() || !FindById(state_["rewards"], id.get<std::int64_t>())) return NotFound();
      ids.push_back(id.get<std::int64_t>());
    }
    nlohmann::json answer = nlohmann::json::array();
    for (std::int64_t id : ids) {
      const nlohmann::json* waiting = FindById(state_["rewards"], id);
      if (!waiting) continue;  // an id sent twice is claimed once
      // The reward id must be read before the removal, which invalidates `waiting`. A reward the
      // catalogue lacks is removed all the same and grants nothing.
      const nlohmann::json* reward = FindById(catalogue_->rewards, IdOf(*waiting, "rewardId"));
      RemoveById(state_["rewards"], id);
      if (reward && reward->contains("entities") && (*reward)["entities"].is_array()) {
        for (const auto& entity : (*reward)["entities"]) answer.push_back(Grant(entity));
      }
    }
    return Json(answer);
  }
  return std::nullopt;
}

}  // namespace VNT::Tools::internal
