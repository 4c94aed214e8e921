#pragma once
#include <string_view>
#include <vector>

#include "framework/content/settings/BaseSetting.h"

namespace Orvex::Content {

class BaseSettingCollection {
 public:
  // The first setting in sequence order whose name equals `key` ignoring case under the invariant
  // culture, or none. (The get action compares exactly; both rules are as designed.)
  static BaseSettingPtr GetByKey(const std::vector<BaseSettingPtr>& settings, std::string_view key);
};

}  // namespace Orvex::Content
