#pragma once
// The training presentation's registrator, listed by vnt right after the training data registrator:
// the training centre's presenter and its explanation screen's presenter, made anew for every
// screen, then the view-model mappers and the training-type collection, one each for the run.
// The player-select, training-select, fitness and tile presenters join it once those screens
// exist. Registering resolves nothing: each is built on its first resolve.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Training {

class VNTPlayerTrainingPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Training
