#pragma once
// How a content kind's list travels: the server's JSON array decoded into shared records, the list
// itself shared with the cache (`ContentList<CoinStack>`), so every reader of a cached list holds
// the very records the cache holds.
//
//   template <>
//   struct Engine::Json::Adapter<std::shared_ptr<CoinStack>> : Orvex::Content::SharedRecordAdapter<CoinStack> {};
//   Task<ContentList<CoinStack>> list = apiClient->GetAsync<ContentList<CoinStack>>(path);
//
// An element the server sent as null stays in the list as nullptr; every lookup of the content
// modules passes over it (it has no id, tags or name to match).
#include <memory>
#include <vector>

#include "engine/json/Adapter.h"

namespace Orvex::Content {

template <class TRecord>
using ContentList = std::shared_ptr<std::vector<std::shared_ptr<TRecord>>>;

// Decodes one element into a new shared record (records read by their own Adapter).
template <class TRecord>
struct SharedRecordAdapter {
  static void Read(const Engine::Json::Value& value, std::shared_ptr<TRecord>& out) {
    auto record = std::make_shared<TRecord>();
    Engine::Json::ReadValue(value, *record);
    out = std::move(record);
  }
};

// The first record of `list` in list order whose `id` equals `id`, or none. No request: a content
// lookup is a scan of the cached list, and a missing id is no error.
template <class TRecord>
std::shared_ptr<TRecord> FindFirstById(const ContentList<TRecord>& list, std::int64_t id) {
  if (!list) return nullptr;
  for (const auto& record : *list)
    if (record && record->id == id) return record;
  return nullptr;
}

}  // namespace Orvex::Content
