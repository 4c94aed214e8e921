#pragma once
// What screens read of a server setting. Compared by identity (no equality of its own).
#include <cstdint>
#include <memory>
#include <string>

namespace Orvex::Content {

struct SettingViewModel {
  std::int64_t id = 0;
  std::string name;
  std::int64_t value = 0;
};
using SettingViewModelPtr = std::shared_ptr<SettingViewModel>;

}  // namespace Orvex::Content
