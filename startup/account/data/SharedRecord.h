#pragma once
// How the account's server records travel: one record as std::shared_ptr<R> (the cache hands the
// very object to every reader, so a change made through one holder is seen by all), a list as a
// shared vector of such records. A list element the server sent as null stays in the list as
// nullptr; every lookup of the module passes over it.
#include <memory>
#include <vector>

#include "engine/json/Adapter.h"

namespace VNT::Account {

template <class TRecord>
using RecordList = std::shared_ptr<std::vector<std::shared_ptr<TRecord>>>;

namespace internal {
// Decodes one list element into a new shared record (read by the record's own Adapter).
template <class TRecord>
struct SharedRecordAdapter {
  static void Read(const Engine::Json::Value& value, std::shared_ptr<TRecord>& out) {
    auto record = std::make_shared<TRecord>();
    Engine::Json::ReadValue(value, *record);
    out = std::move(record);
  }
};
}  // namespace internal

}  // namespace VNT::Account
