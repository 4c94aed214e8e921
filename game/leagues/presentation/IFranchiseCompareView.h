#pragma once
// The head-to-head comparison screen as a routing target: opened with "franchiseId" and
// "otherFranchiseId" (the two franchises compared, in that order, 64-bit) and "matchType" (a
// MatchMode). The comparison screen itself answers it.
#include "framework/ui/contracts/IView.h"

namespace VNT::Leagues {

class IFranchiseCompareView : public virtual Orvex::Presentation::IView {};

}  // namespace VNT::Leagues
