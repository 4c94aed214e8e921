// The collection book: the data set's book groups (get/api/v2/content/collectiblegroups.json, served
// as content) and each account's collection groups, GET "api/v1/user/collectiongroups". Every
// player card the inventory grants enters the book as the game server enters it: a card of the book
// not yet collected is added to its group (a new group when the account has none of it), the group
// completes when it holds all its collectibles, and the user's collection points rise by the card's
// points and a completed group's bonus. Not kept in the state folder.
#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Json;
using internal::ReadJsonFile;

namespace {

std::int64_t Number(const nlohmann::json& record, const char* name) {
  if (!record.is_object()) return 0;
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Every content card id of a granted reference, nested ones (a pack's grants) included.
void CardIds(const nlohmann::json& value, std::vector<std::int64_t>& into) {
  if (value.is_array()) {
    for (const auto& element : value) CardIds(element, into);
  } else if (value.is_object()) {
    auto entity = value.find("entity");
    if (entity != value.end() && entity->is_object() && Number(*entity, "typeId") == 3) into.push_back(Number(*entity, "id"));
    for (const auto& [key, member] : value.items())
      if (key != "entity") CardIds(member, into);
  }
}

}  // namespace

void StandInServer::Impl::LoadCollectionData(const std::filesystem::path& root) {
  std::filesystem::path content = root / "get" / "api" / "v2" / "content" / "collectiblegroups.json";
  if (std::filesystem::is_regular_file(content)) collectibleGroups = nlohmann::json::parse(ReadJsonFile(content));
  routes[{"GET", "api/v1/user/collectiongroups"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account&) { return Json(200, CollectionGroupsLocked(caller)); });
  };
}

nlohmann::json& StandInServer::Impl::CollectionGroupsLocked(const std::string& username) {
  auto found = collectionGroups.find(username);
  if (found != collectionGroups.end()) return found->second;
  return collectionGroups[username] = nlohmann::json::array();
}

void StandInServer::Impl::RecordCollectionGrantsLocked(const std::string& username, Account& account, const std::string& answer) {
  const auto granted = nlohmann::json::parse(answer, nullptr, false);
  if (granted.is_discarded()) return;
  std::vector<std::int64_t> cards;
  CardIds(granted, cards);
  nlohmann::json& own = CollectionGroupsLocked(username);
  const std::int64_t userId = account.id;
  std::int64_t gained = 0;
  for (std::int64_t card : cards) {
    for (const auto& group : collectibleGroups) {
      if (!group.contains("collectibleEntities") || !group["collectibleEntities"].is_array()) continue;
      for (const auto& collectible : group["collectibleEntities"]) {
        if (Number(collectible, "entityType") != 3 || Number(collectible, "entityId") != card) continue;
        const std::int64_t groupId = Number(group, "id"), collectibleId = Number(collectible, "id");
        nlohmann::json* mine = nullptr;
        bool held = false;
        for (auto& userGroup : own) {
          if (Number(userGroup, "baseId") == groupId) mine = &userGroup;
          for (const auto& record : userGroup["collectedEntities"])
            if (Number(record, "baseId") == collectibleId) held = true;
        }
        if (held) continue;
        if (!mine) {
          own.push_back({{"baseId", groupId}, {"userId", userId}, {"collectedEntities", nlohmann::json::array()}, {"completedTimestamp", 0}});
          mine = &own.back();
        }
        (*mine)["collectedEntities"].push_back({{"id", nextCollectedId++}, {"userId", userId}, {"baseId", collectibleId}, {"groupId", groupId}});
        gained += Number(collectible, "points");
        if (Number(*mine, "completedTimestamp") == 0 && (*mine)["collectedEntities"].size() >= group["collectibleEntities"].size()) {
          (*mine)["completedTimestamp"] = NowLocked();
          gained += Number(group, "points");
        }
      }
    }
  }
  if (gained != 0 && account.user) (*account.user)["collectionPoints"] = Number(*account.user, "collectionPoints") + gained;
}

void StandInServer::SetCollectionGroups(const std::string& username, const std::string& json) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->accounts.count(username)) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  auto list = nlohmann::json::parse(json, nullptr, false);
  if (list.is_discarded() || !list.is_array()) throw Engine::ArgumentException("The collection groups are no JSON array.", "json");
  impl_->collectionGroups[username] = std::move(list);
}

std::string StandInServer::CollectionGroups(const std::string& username) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->accounts.count(username)) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  return impl_->CollectionGroupsLocked(username).dump();
}

}  // namespace VNT::Tools
