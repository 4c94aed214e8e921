#pragma once
// A named text value the server stores for the signed-in user:
//   {"id": 3, "name": "lang-code", "value": "de"}
// `id` is what an update is sent to. Two preferences are equal when their ids are.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "startup/account/data/SharedRecord.h"

namespace VNT::Account {

struct UserPreference {
  std::int64_t id = 0;
  std::string name{};
  std::string value{};

  bool operator==(const UserPreference& other) const noexcept { return id == other.id; }
};

using UserPreferencePtr = std::shared_ptr<UserPreference>;
using UserPreferenceList = RecordList<UserPreference>;

}  // namespace VNT::Account

template <>
struct std::hash<VNT::Account::UserPreference> {
  size_t operator()(const VNT::Account::UserPreference& preference) const noexcept {
    return std::hash<std::int64_t>()(preference.id);
  }
};

template <>
struct Engine::Json::Adapter<VNT::Account::UserPreference> {
  static void Read(ObjectReader& object, VNT::Account::UserPreference& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("value", out.value);
  }
};

template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Account::UserPreference>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Account::UserPreference> {};
