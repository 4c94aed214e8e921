#pragma once
// The bindings of a consumable: its name and icon from the definition, and, as a granted entity,
// its amount alone ("{0}": digits without separators) or the amount-and-name text: the localized
// `_multiplicativeLocalizedString` smart-formatted with the amount, one space, the localized name
// (so an empty multiplier text begins with the space). ConsumableBindableView is the consumable's
// kind view inside an entity slot (type 15 is expected on it).
//
// A view model without a definition leaves the name and icon as they were. Main thread.
#include <cstdint>
#include <memory>

#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/content/presentation/entities/BaseEntityReferenceBindableView.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::Content {

class ConsumableLocalizedTextBinding : public Presentation::LocalizedTextBinding<ConsumableViewModel> {
 public:
  void Bind(std::shared_ptr<UI::LocalizeStringEvent> text, std::shared_ptr<ConsumableViewModel> model) override;
};

class ConsumableSpriteBinding : public Presentation::SpriteBinding<ConsumableViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<ConsumableViewModel> model) override;
};

class ConsumableAmountTextBinding : public BaseEntityReferenceBinding<UI::UITextView, ConsumableViewModel> {
 public:
  using BaseEntityReferenceBinding::Bind;
  void Bind(std::shared_ptr<UI::UITextView> text, std::int64_t amount, std::shared_ptr<ConsumableViewModel> model) override;
};

class ConsumableAmountAndNameTextBinding : public BaseEntityReferenceBinding<UI::UITextView, ConsumableViewModel> {
 public:
  using BaseEntityReferenceBinding::Bind;
  Engine::LocalizedString _multiplicativeLocalizedString;
  void Bind(std::shared_ptr<UI::UITextView> text, std::int64_t amount, std::shared_ptr<ConsumableViewModel> model) override;
};

class ConsumableLocalizedTextBindingWrapper : public Presentation::LocalizedTextBindingWrapper<ConsumableViewModel> {};
class ConsumableSpriteBindingWrapper : public Presentation::SpriteBindingWrapper<ConsumableViewModel> {};
class ConsumableTextBindingWrapper
    : public BaseEntityReferenceBindingWrapper<ConsumableViewModel, BaseEntityReferenceBinding<UI::UITextView, ConsumableViewModel>,
                                               UI::UITextView> {};
class ConsumableBindableView : public BaseEntityReferenceBindableView<ConsumableViewModel, IConsumableViewModelCollection> {};

}  // namespace Orvex::Content
