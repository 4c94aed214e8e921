#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Packs {

// The experience's presenters and mapper: the experience and assign presenters (per resolve), the
// assign entries' mapper and IPackOpenReadAgain (singletons).
class VNTPackExperiencePresentationDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& registrator) override;
};

}  // namespace VNT::Packs
