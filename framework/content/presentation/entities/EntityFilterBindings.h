#pragma once
// The entity filter's view and the bindings that show its state: how many criteria are active,
// what a property is set to, whether a price is set, and the price range.
//
//   EntityFilterPropertyStatusTextBinding  no filter of `_propertyIdentifier`: the localized
//                                          `_anyFilterLocalizedString`; otherwise
//                                          `_filterLocalizedString` smart-formatted with, for
//                                          Contains, the number of accepted values; for Range, the
//                                          formatted lower and upper bound (upper first with
//                                          `_invertValues`); for Unknown, nothing
//   EntityFilterCountTextBinding           "({0})" with GetAmountOfActiveProperties()
//   EntityFilterPriceStatusTextBinding     no price: `_anyFilterLocalizedString`; otherwise
//                                          `_filterLocalizedString` with the formatted min and max
//   ...Set/NotSet canvas-group bindings    alpha 1 or 0 only; input untouched
//   EntityFilterPriceCanSetCanvasGroupBinding  enabled (alpha 1, input on) while a price cannot be
//                                          set, disabled (alpha 0, input off) while it can
//
// Values are formatted with `_formatter` (ArgumentNullException without one). Main thread.
#include <memory>

#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/entities/EntityFilter.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"

namespace Orvex::Content {

class EntityFilterBindableView : public Presentation::BaseBindableView<EntityFilterViewModel> {};

class EntityFilterPropertyStatusTextBinding : public Presentation::TextBinding<EntityFilterViewModel> {
 public:
  PropertyIdentifier _propertyIdentifier;
  std::shared_ptr<EntityPropertyFormatter> _formatter;
  Engine::LocalizedString _anyFilterLocalizedString;
  Engine::LocalizedString _filterLocalizedString;
  bool _invertValues = false;

  void Bind(std::shared_ptr<UI::UITextView> view, std::shared_ptr<EntityFilterViewModel> model) override;

 protected:
  std::string FormatValue(std::int64_t value) const;
};

class EntityFilterCountTextBinding : public EntityFilterPropertyStatusTextBinding {
 public:
  void Bind(std::shared_ptr<UI::UITextView> view, std::shared_ptr<EntityFilterViewModel> model) override;
};

class EntityFilterPriceStatusTextBinding : public Presentation::TextBinding<EntityFilterViewModel> {
 public:
  std::shared_ptr<EntityPropertyFormatter> _formatter;
  Engine::LocalizedString _anyFilterLocalizedString;
  Engine::LocalizedString _filterLocalizedString;

  void Bind(std::shared_ptr<UI::UITextView> view, std::shared_ptr<EntityFilterViewModel> model) override;
};

class EntityFilterPropertySetCanvasGroupBinding : public Presentation::CanvasGroupBinding<EntityFilterViewModel> {
 public:
  PropertyIdentifier _propertyIdentifier;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<EntityFilterViewModel> model) override {
    SetAlpha(*group, model->IsPropertySet(_propertyIdentifier));
  }
};

class EntityFilterPropertyNotSetCanvasGroupBinding : public Presentation::CanvasGroupBinding<EntityFilterViewModel> {
 public:
  PropertyIdentifier _propertyIdentifier;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<EntityFilterViewModel> model) override {
    SetAlpha(*group, !model->IsPropertySet(_propertyIdentifier));
  }
};

class EntityFilterPriceSetCanvasGroupBinding : public Presentation::CanvasGroupBinding<EntityFilterViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<EntityFilterViewModel> model) override {
    SetAlpha(*group, model->IsPriceSet());
  }
};

class EntityFilterPriceNotSetCanvasGroupBinding : public Presentation::CanvasGroupBinding<EntityFilterViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<EntityFilterViewModel> model) override {
    SetAlpha(*group, !model->IsPriceSet());
  }
};

class EntityFilterPriceCanSetCanvasGroupBinding : public Presentation::CanvasGroupBinding<EntityFilterViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<EntityFilterViewModel> model) override {
    const bool enabled = !model->canSetPrice;
    SetAlpha(*group, enabled);
    SetInteractable(*group, enabled);
  }
};

class EntityFilterCanvasGroupWrapper : public Presentation::CanvasGroupBindingWrapper<EntityFilterViewModel> {};
class EntityFilterLocalizedTextBindingWrapper : public Presentation::LocalizedTextBindingWrapper<EntityFilterViewModel> {};
class EntityFilterSpriteBindingWrapper : public Presentation::SpriteBindingWrapper<EntityFilterViewModel> {};
class EntityFilterTextBindingWrapper : public Presentation::TextBindingWrapper<EntityFilterViewModel> {};

}  // namespace Orvex::Content
