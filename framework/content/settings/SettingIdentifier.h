#pragma once
#include <string>

#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/settings/SettingViewModelCollection.h"

namespace Orvex::Content {

// A setting named in the editor; GetData() gives its view model from the settings collection.
class SettingIdentifier
    : public BaseSerializableIdentifier<std::string, SettingViewModel, ISettingViewModelCollection> {};

}  // namespace Orvex::Content
