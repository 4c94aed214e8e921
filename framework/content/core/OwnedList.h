#pragma once
// The local upkeep of an owned list (owned consumables, collectibles, packs, waiting rewards): after
// the first read the client keeps the cached list itself. Every change stores a new list under the
// key with the entry's expiry unchanged, so a holder of an earlier snapshot never sees it change;
// with no list cached nothing is stored (the next read brings the server's list).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/ContentList.h"
#include "framework/core/storage/ICache.h"

namespace Orvex::Content {

// A new array of the list's records (the records stay shared), or none.
template <class TRecord>
ContentList<TRecord> SnapshotOf(const ContentList<TRecord>& list) {
  if (!list) return nullptr;
  return std::make_shared<std::vector<std::shared_ptr<TRecord>>>(*list);
}

// Appends `record` (no check for an equal one). False, and nothing stored, when no list is cached.
template <class TRecord>
bool AppendToCachedList(Core::ICache& cache, const std::string& key, std::shared_ptr<TRecord> record) {
  auto list = cache.Get<ContentList<TRecord>>(key);
  if (!list) return false;
  auto copy = std::make_shared<std::vector<std::shared_ptr<TRecord>>>(*list);
  copy->push_back(std::move(record));
  cache.Update(key, copy);
  return true;
}

// Appends `record` unless a record with its id is listed already: an owned id is one unit at the
// server, so a grant delivered again (a purchase redelivered after its answer was lost) shows once.
// False, and nothing stored, when no list is cached or the id is listed.
template <class TRecord>
bool AppendUnlessIdListed(Core::ICache& cache, const std::string& key, std::shared_ptr<TRecord> record) {
  auto list = cache.Get<ContentList<TRecord>>(key);
  if (!list || !record) return false;
  for (const auto& held : *list)
    if (held && held->id == record->id) return false;
  auto copy = std::make_shared<std::vector<std::shared_ptr<TRecord>>>(*list);
  copy->push_back(std::move(record));
  cache.Update(key, copy);
  return true;
}

// Removes the first record equal by value to `record`. False when no list is cached.
template <class TRecord>
bool RemoveFirstEqualFromCachedList(Core::ICache& cache, const std::string& key, const TRecord& record) {
  auto list = cache.Get<ContentList<TRecord>>(key);
  if (!list) return false;
  auto copy = std::make_shared<std::vector<std::shared_ptr<TRecord>>>(*list);
  for (auto it = copy->begin(); it != copy->end(); ++it) {
    if (*it && **it == record) {
      copy->erase(it);
      break;
    }
  }
  cache.Update(key, copy);
  return true;
}

// Removes every record `drop` answers true for (null records stay). False when no list is cached.
template <class TRecord>
bool RemoveFromCachedList(Core::ICache& cache, const std::string& key, const std::function<bool(const TRecord&)>& drop) {
  auto list = cache.Get<ContentList<TRecord>>(key);
  if (!list) return false;
  auto kept = std::make_shared<std::vector<std::shared_ptr<TRecord>>>();
  for (const auto& record : *list)
    if (!record || !drop(*record)) kept->push_back(record);
  cache.Update(key, kept);
  return true;
}

}  // namespace Orvex::Content
