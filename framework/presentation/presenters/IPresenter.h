#pragma once
// What a screen knows of its presenter: it binds the presenter to its view when its collaborators
// are injected and unbinds it, for good, when the screen is destroyed.
#include <memory>

namespace Orvex::Presentation {

template <class TView>
class IPresenter {
 public:
  virtual ~IPresenter() = default;
  virtual void Bind(std::shared_ptr<TView> view) = 0;
  virtual void Unbind() = 0;
};

}  // namespace Orvex::Presentation
