#pragma once
// The settings' keyed view-model collection: keyed by the setting's name, exact and case-sensitive.
// No fallback is ever set, so a name it does not hold gives none.
#include <string>

#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/settings/SettingViewModel.h"

namespace Orvex::Content {

class ISettingViewModelCollection : public virtual IViewModelCollection<std::string, SettingViewModel> {};

class SettingViewModelCollection : public OrvexViewModelCollection<std::string, SettingViewModel>,
                                   public ISettingViewModelCollection {};

}  // namespace Orvex::Content
