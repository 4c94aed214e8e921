/*
 * Declares the mapper from settings to view models and the interface it is registered under.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/settings/BaseSetting.h"
#include "framework/content/settings/SettingViewModel.h"

namespace Orvex::Content {

class ISettingViewModelMapper : public virtual IContentViewModelMapper<BaseSetting, SettingViewModel> {};

// Copies id, name and value (none maps to none).
class SettingViewModelMapper : public ISettingViewModelMapper {
 public:
  // Makes a new object on each call; view models compare by identity, so two mappings of one
  // setting are not equal.
  SettingViewModelPtr MapSingle(const BaseSettingPtr& input) override;
  // Keeps the input's length and order; no inputs give an empty vector.
  std::vector<SettingViewModelPtr> MapMany(const std::vector<BaseSettingPtr>& inputs) override;
};

}  // namespace Orvex::Content
