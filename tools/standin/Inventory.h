#pragma once
// One account's owned items on the stand-in server, changed as the game server changes them:
// applying a consumable, opening a pack, claiming a pick option or waiting rewards and setting an
// active collectible. Every grant gives each item a new owned id and records it by its type
// (consumables 15, collectibles 16, packs 1; other types are answered but not kept). Unknown ids are
// refused with 404 and change nothing.
//
// Not thread-safe: the server calls it under its lock.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace VNT::Tools::internal {

// What the server knows beside the content files: the content lists (to copy types and values into
// owned records), what each Default pack grants and what each Pick pack offers (entity references
// by pack content id, as decimal text).
struct InventoryCatalogue {
  nlohmann::json consumables = nlohmann::json::array();
  nlohmann::json collectibles = nlohmann::json::array();
  nlohmann::json packs = nlohmann::json::array();
  nlohmann::json rewards = nlohmann::json::array();
  nlohmann::json packContents = nlohmann::json::object();
  nlohmann::json pickOptions = nlohmann::json::object();
};

struct InventoryAnswer {
  int status = 200;
  std::string body;
};

class Inventory {
 public:
  // `start`: {"consumables", "collectibles", "activecollectibles", "packs", "rewards"} (arrays of
  // the owned records as the server sends them) and "nextId", the first id grants hand out.
  Inventory(const nlohmann::json& start, const InventoryCatalogue* catalogue);

  // The answer to an inventory request, or none when (method, path) is not one.
  std::optional<InventoryAnswer> Answer(const std::string& method, const std::string& path, const std::string& body);

  // The current state in the form of `start`.
  nlohmann::json State() const;

  // Grants one entity reference: a new owned id, recorded by its type; answers the granted reference.
  nlohmann::json Grant(const nlohmann::json& entity);

  // Adds a waiting reward of the catalogue's reward `rewardId` (a new owned id, created `now`,
  // expiring 30 days later); answers the waiting record.
  nlohmann::json AddWaitingReward(std::int64_t rewardId, std::int64_t now);
  // The same under a given id (a data set's waiting reward), leaving the next new id as it was.
  nlohmann::json AddWaitingReward(std::int64_t id, std::int64_t rewardId, std::int64_t now);

 private:
  void Record(const nlohmann::json& reference);
  static const nlohmann::json* FindById(const nlohmann::json& list, std::int64_t id);

  const InventoryCatalogue* catalogue_;
  nlohmann::json state_;
  std::int64_t nextId_ = 100000;
  std::map<std::int64_t, std::pair<std::int64_t, nlohmann::json>> pendingOptions_;  // option id → (opening, reference)
  std::int64_t openings_ = 0;
};

}  // namespace VNT::Tools::internal
