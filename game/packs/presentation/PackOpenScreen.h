#pragma once
// The plain pack screen: a modal screen with presenter. When it loads, the view's page-close action
// is the context's "onComplete" and the presenter loads ("itemId", "productId"; 0 when missing);
// while its listeners are added the view's onContinue goes to the presenter's Continue.
// Main thread.
#include "framework/presentation/screens/ModalViewController.h"
#include "game/packs/presentation/PackOpen.h"

namespace VNT::Packs {

class PackOpenViewController : public Orvex::Presentation::ModalViewController<PackOpenView, IPackOpenView, IPackOpenPresenter> {
  using Base = Orvex::Presentation::ModalViewController<PackOpenView, IPackOpenView, IPackOpenPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Engine::Event<std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>, PackOpenCompletion>::Token _continueToken = 0;
};

// Declares the plain pack screen's view type for the routes that name it. Idempotent.
void RegisterPackOpenViewTypes();

}  // namespace VNT::Packs
