#pragma once
// Markers of deep-link definitions' metadata. DeeplinkForceRouteMetadata makes every route to its
// definition forced (opened even while the stack is busy).
#include "framework/core/foundation/OrvexMetadataCollection.h"

namespace Orvex::Presentation {

class IViewControllerMetadata : public virtual Core::IOrvexMetadata {};
class IDeeplinkMetadata : public virtual Core::IOrvexMetadata {};

class DeeplinkForceRouteMetadata : public IViewControllerMetadata {};

}  // namespace Orvex::Presentation
