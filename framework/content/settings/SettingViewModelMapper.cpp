/*
 * Copies settings into new view models, so changing a view model leaves the cached setting as it
 * was.
 */
#include "framework/content/settings/SettingViewModelMapper.h"

namespace Orvex::Content {

SettingViewModelPtr SettingViewModelMapper::MapSingle(const BaseSettingPtr& input) {
  if (!input) return nullptr;
  return std::make_shared<SettingViewModel>(SettingViewModel{input->id, input->name, input->value});
}

std::vector<SettingViewModelPtr> SettingViewModelMapper::MapMany(const std::vector<BaseSettingPtr>& inputs) {
  std::vector<SettingViewModelPtr> mapped;
  mapped.reserve(inputs.size());
  // Nulls are kept, not skipped, so positions match: [a, null, b] gives three entries with null in
  // the middle.
  for (const auto& input : inputs) mapped.push_back(MapSingle(input));
  return mapped;
}

}  // namespace Orvex::Content
