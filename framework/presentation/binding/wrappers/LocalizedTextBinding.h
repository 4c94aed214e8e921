#pragma once
// LocalizedTextBinding<TViewModel>: the binding asset base of the LocalizeStringEvent kind; a feature binding
// overrides Bind and writes the localized-string reference a localized text shows. Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/components/LocalizeStringEvent.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class LocalizedTextBinding : public BaseBinding<UI::LocalizeStringEvent, TViewModel> {
 protected:
  LocalizedTextBinding() = default;
  explicit LocalizedTextBinding(std::string name) : BaseBinding<UI::LocalizeStringEvent, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
