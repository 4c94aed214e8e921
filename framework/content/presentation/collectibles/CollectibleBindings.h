#pragma once
// The bindings of a collectible: its name and icon from the definition; a binding whose component
// is a collectible's kind view (no step of its own); and CollectibleBindableView, the collectible's
// kind view inside an entity slot (type 16 is expected on it). A view model without a definition
// leaves the name and icon as they were. Main thread.
#include <memory>

#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/content/presentation/entities/BaseEntityReferenceBindableView.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"

namespace Orvex::Content {

class CollectibleLocalizedTextBinding : public Presentation::LocalizedTextBinding<CollectibleViewModel> {
 public:
  void Bind(std::shared_ptr<UI::LocalizeStringEvent> text, std::shared_ptr<CollectibleViewModel> model) override {
    if (model->definition) text->SetStringReference(model->definition->nameLocalizedString);
  }
};

class CollectibleSpriteBinding : public Presentation::SpriteBinding<CollectibleViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CollectibleViewModel> model) override {
    if (model->definition) image->SetSprite(model->definition->sprite);
  }
};

class CollectibleBindableView : public BaseEntityReferenceBindableView<CollectibleViewModel, ICollectibleViewModelCollection> {};

template <Presentation::Bindable TViewModel>
class CollectibleBindableViewBinding : public Presentation::BaseBinding<CollectibleBindableView, TViewModel> {};

class CollectibleLocalizedTextBindingWrapper : public Presentation::LocalizedTextBindingWrapper<CollectibleViewModel> {};
class CollectibleSpriteBindingWrapper : public Presentation::SpriteBindingWrapper<CollectibleViewModel> {};
template <Presentation::Bindable TViewModel>
class CollectibleBindableViewBindingWrapper
    : public Presentation::BaseComponentBindingWrapper<TViewModel, CollectibleBindableViewBinding<TViewModel>,
                                                       CollectibleBindableView> {};

}  // namespace Orvex::Content
