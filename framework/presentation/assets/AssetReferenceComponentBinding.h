#pragma once
// AssetReferenceComponentBinding<TComponent, TViewModel>: the binding asset through which a view
// model drives an asset loader. It adds nothing to BaseBinding: a subclass binds a model by
// starting a load on the loader component with the reference the model names, for example
//
//   class FranchiseLogoBinding : public AssetReferenceComponentBinding<UINonAtlasedSpriteAssetReferenceComponent, FranchiseViewModel> {
//     void Bind(std::shared_ptr<UINonAtlasedSpriteAssetReferenceComponent> loader,
//               std::shared_ptr<FranchiseViewModel> model) override {
//       loader->LoadAssetAsync(AssetReferenceSprite(model->logoAssetId)).Forget();
//     }
//   };
//
// Each new model therefore releases what the loader showed for the previous one before its own
// asset is requested. Main thread only.
#include "framework/presentation/binding/BaseBinding.h"

namespace Orvex::UI {

template <class TComponent, Presentation::Bindable TViewModel>
class AssetReferenceComponentBinding : public Presentation::BaseBinding<TComponent, TViewModel> {
 public:
  using Presentation::BaseBinding<TComponent, TViewModel>::BaseBinding;
};

}  // namespace Orvex::UI
