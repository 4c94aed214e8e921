#pragma once
// A named whole-number server setting ("TransferFeePercentage", "MaxFriends"), from
// "api/v1/configuration/settings". Settings are equal when they have the same id.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/content/core/ContentList.h"

namespace Orvex::Content {

struct BaseSetting {
  // The name under which the segmentation lists the active settings.
  static constexpr const char* contentKey = "settings";

  std::int64_t id = 0;
  std::string name;
  std::int64_t value = 0;

  bool operator==(const BaseSetting& other) const { return this == &other || id == other.id; }
};
using BaseSettingPtr = std::shared_ptr<BaseSetting>;
using BaseSettingList = ContentList<BaseSetting>;

}  // namespace Orvex::Content

template <>
struct std::hash<Orvex::Content::BaseSetting> {
  std::size_t operator()(const Orvex::Content::BaseSetting& setting) const noexcept {
    return std::hash<std::int64_t>{}(setting.id);
  }
};

template <>
struct Engine::Json::Adapter<Orvex::Content::BaseSetting> {
  static void Read(ObjectReader& object, Orvex::Content::BaseSetting& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("value", out.value);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::BaseSetting>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::BaseSetting> {};
