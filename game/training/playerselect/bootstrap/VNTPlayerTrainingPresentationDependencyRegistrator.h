#pragma once
// The training presentation's registrator, listed by vnt right after the training data registrator:
// the fitness and training tiles', the player select, fitness, training select, training centre
// and explanation presenters, made anew for every screen, then the training-type, session, slot,
// training-select, result and timer mappers and the training-type collection, one each for the run.
// It lives above the playbook because two of its screens read the line-up. Registering resolves
// nothing: each is built on its first resolve.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Training {

class VNTPlayerTrainingPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Training
