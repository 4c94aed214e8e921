#pragma once
// What screens show of coin stacks: the view model (the stack's amount with its currency's view
// model and its own definition), the mapper, the keyed collection (by stack id) filled at load, the
// designers' definitions, the bindings and the kind view inside entity slots (type CoinStack, 2).
//
// The view model does not carry the content's tags: `tags` is the one shared empty list. Two view
// models are equal by value (the currency view model by value, the definition by identity).
// The map handler runs after the currency map handler of the content preload group, so the
// currencies it looks up are there; a currency the collection does not hold gives its fallback.
//
// Bindings (the currency definition is that of the view model's currency):
//   CoinStackAmountTextBinding            the currency's `format` (`_userFormat` on) or `numberFormat`
//                                         (off), formatted with stackSize under the current culture
//   CoinStackNameAndAmountTextBinding     "{stackSize} {localized currency name}"
//   CoinStackLargeSpriteBinding           the stack definition's sprite, else the currency's large icon
//   CoinStackLargeCurrencySpriteBinding   the currency's large icon
//   CoinStackSmallCurrencySpriteBinding   the currency's small icon
// Without a currency or currency definition (a currency missing and no fallback), a binding leaves
// its text or sprite as it was. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"
#include "framework/content/coinstacks/CoinStackActions.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/core/ViewModelCollectionMapHandler.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/content/presentation/entities/BaseEntityReferenceBindableView.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"

namespace Orvex::Content {

// Marks metadata entries meant for coin stacks.
class ICoinStackMetadata : public virtual Core::IOrvexMetadata {};

class CoinStackDefinition : public Core::BaseConfigAsset, public Presentation::IBindable {
 public:
  std::int64_t id = 0;
  std::shared_ptr<Engine::Sprite> sprite;  // optional
  Core::OrvexMetadataCollection metaData;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using CoinStackDefinitionPtr = std::shared_ptr<CoinStackDefinition>;

class ICoinStackDefinitionCollection : public virtual IContentCollectionGettable<CoinStackDefinition> {};
inline std::int64_t CoinStackDefinitionId(const CoinStackDefinition& definition) { return definition.id; }
class CoinStackDefinitionCollection
    : public GettableDefinitionCollection<CoinStackDefinition, ICoinStackDefinitionCollection, &CoinStackDefinitionId> {
 public:
  using Interfaces = Core::Deps<ICoinStackDefinitionCollection>;
};

struct CoinStackViewModel : Presentation::IBindable, ITaggable {
  std::int64_t id = 0;
  std::int64_t stackSize = 0;
  std::shared_ptr<const TagList> tags = SharedNoTags();
  Economy::CurrencyViewModelPtr currency;
  CoinStackDefinitionPtr definition;

  const TagList& Tags() const override { return tags ? *tags : *SharedNoTags(); }
  bool operator==(const CoinStackViewModel& other) const;

  // The one empty tag list every coin-stack view model shares.
  static const std::shared_ptr<const TagList>& SharedNoTags();
};
using CoinStackViewModelPtr = std::shared_ptr<CoinStackViewModel>;

class ICoinStackViewModelCollection : public virtual IViewModelCollection<std::int64_t, CoinStackViewModel> {};
class CoinStackViewModelCollection final : public OrvexViewModelCollection<std::int64_t, CoinStackViewModel>,
                                           public ICoinStackViewModelCollection {};

class CoinStackIdentifier
    : public BaseSerializableIdentifier<std::int64_t, CoinStackViewModel, ICoinStackViewModelCollection> {};

class ICoinStackViewModelMapper : public virtual IContentViewModelMapper<CoinStack, CoinStackViewModel> {};
class CoinStackViewModelMapper final : public ICoinStackViewModelMapper {
 public:
  using Dependencies = Core::Deps<Economy::ICurrencyViewModelCollection, ICoinStackDefinitionCollection>;
  CoinStackViewModelMapper(std::shared_ptr<Economy::ICurrencyViewModelCollection> currencies,
                           std::shared_ptr<ICoinStackDefinitionCollection> definitions)
      : _currencies(std::move(currencies)), _definitions(std::move(definitions)) {}
  CoinStackViewModelPtr MapSingle(const CoinStackPtr& coinStack) override;
  std::vector<CoinStackViewModelPtr> MapMany(const std::vector<CoinStackPtr>& coinStacks) override;

 private:
  std::shared_ptr<Economy::ICurrencyViewModelCollection> _currencies;
  std::shared_ptr<ICoinStackDefinitionCollection> _definitions;
};

class CoinStackViewModelCollectionMapHandler final
    : public ViewModelCollectionMapHandler<std::int64_t, CoinStack, CoinStackViewModel> {
 public:
  using Dependencies = Core::Deps<ICoinStackViewModelCollection, ICoinStackGetAllAction, ICoinStackViewModelMapper>;
  CoinStackViewModelCollectionMapHandler(std::shared_ptr<ICoinStackViewModelCollection> collection,
                                         std::shared_ptr<ICoinStackGetAllAction> getAllAction,
                                         std::shared_ptr<ICoinStackViewModelMapper> mapper)
      : ViewModelCollectionMapHandler(std::move(collection), std::move(getAllAction), std::move(mapper), &IdOf) {}

 private:
  static std::int64_t IdOf(const CoinStack& stack) { return stack.id; }
};

class CoinStackAmountTextBinding : public Presentation::TextBinding<CoinStackViewModel> {
 public:
  bool _userFormat = false;
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<CoinStackViewModel> model) override;
};
class CoinStackNameAndAmountTextBinding : public Presentation::TextBinding<CoinStackViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<CoinStackViewModel> model) override;
};
class CoinStackLargeSpriteBinding : public Presentation::SpriteBinding<CoinStackViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CoinStackViewModel> model) override;
};
class CoinStackLargeCurrencySpriteBinding : public Presentation::SpriteBinding<CoinStackViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CoinStackViewModel> model) override;
};
class CoinStackSmallCurrencySpriteBinding : public Presentation::SpriteBinding<CoinStackViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CoinStackViewModel> model) override;
};

class CoinStackTextBindingWrapper : public Presentation::TextBindingWrapper<CoinStackViewModel> {};
class CoinStackSpriteBindingWrapper : public Presentation::SpriteBindingWrapper<CoinStackViewModel> {};
class CoinStackLocalizedTextBindingWrapper : public Presentation::LocalizedTextBindingWrapper<CoinStackViewModel> {};

// The coin stacks' view inside an entity slot; CoinStack (2) is expected as its type.
class CoinStackBindableView : public BaseEntityReferenceBindableView<CoinStackViewModel, ICoinStackViewModelCollection> {};

// Makes CoinStackDefinition and CoinStackDefinitionCollection loadable by their type names.
void RegisterCoinStackPresentationAssetTypes();

}  // namespace Orvex::Content
