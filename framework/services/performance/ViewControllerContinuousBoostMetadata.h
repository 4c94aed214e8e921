#pragma once
#include "framework/core/foundation/OrvexMetadataCollection.h"

namespace Orvex::Performance {

// Marks a screen definition whose screen holds the refresh rate up for as long as it is on top.
class ViewControllerContinuousBoostMetadata : public Core::IOrvexMetadata {};

}  // namespace Orvex::Performance
