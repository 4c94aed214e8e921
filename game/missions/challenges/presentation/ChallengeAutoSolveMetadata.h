#pragma once
// The marker a designer puts into a challenge definition's metadata to offer auto-fill for that
// challenge; the solve screen only tests whether the definition holds one.
#include "framework/core/foundation/OrvexMetadataCollection.h"

namespace VNT::Missions {

class ChallengeAutoSolveMetadata final : public Orvex::Core::IOrvexMetadata {};

}  // namespace VNT::Missions
