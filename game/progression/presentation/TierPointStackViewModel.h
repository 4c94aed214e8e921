#pragma once
// What screens show of a tier-point stack:
//
//   TierPointStackViewModel               {id, stackSize (the stack's points), tags (always empty)};
//                                         equal by every field
//   TierPointStackViewModelCollection     the keyed collection (by content id), one for the run,
//                                         filled at load by the map handler
//   TierPointStackIdentifier              an editor field pointing at one stack
//   TierPointStackDefinition(Collection)  designers' definitions by content id
//   TierPointStackViewModelMapper         {id, points, no tags}; MapMany in input order
//   TierPointStackGetAllAction            the content's stacks, the data source's answer unchanged
//   TierPointStackViewModelCollectionMapHandler  of the content preload group: the collection cleared
//                                         on the calling thread, the stacks read (cached), mapped and
//                                         added on a worker (a repeated id keeps the first), back on
//                                         the main thread before it completes; a failed read leaves
//                                         the collection empty and reaches the group
//   TierPointStackBindableView            the stacks' view inside an entity slot (type 5 expected)
//   TierPointStackAmountTextBinding       stackSize in plain decimal digits ("1500", "-30")
// Main thread except the map handler's worker step.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/ITaggable.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/content/presentation/entities/BaseEntityReferenceBindableView.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "game/content/GameContent.h"
#include "game/content/GameContentDataSources.h"

namespace VNT::Progression {

struct TierPointStackViewModel : Orvex::Presentation::IBindable, Orvex::Content::ITaggable {
  std::int64_t id = 0;
  std::int64_t stackSize = 0;  // the stack's points
  Orvex::Content::TagList tags;
  const Orvex::Content::TagList& Tags() const override { return tags; }
  bool operator==(const TierPointStackViewModel& other) const {
    return id == other.id && stackSize == other.stackSize && tags == other.tags;
  }
};
using TierPointStackViewModelPtr = std::shared_ptr<TierPointStackViewModel>;

class ITierPointStackViewModelCollection : public virtual Orvex::Content::IViewModelCollection<std::int64_t, TierPointStackViewModel> {};
class TierPointStackViewModelCollection final : public Orvex::Content::OrvexViewModelCollection<std::int64_t, TierPointStackViewModel>,
                                                public ITierPointStackViewModelCollection {};

class TierPointStackIdentifier
    : public Orvex::Content::BaseSerializableIdentifier<std::int64_t, TierPointStackViewModel, ITierPointStackViewModelCollection> {};

class TierPointStackDefinition : public Orvex::Core::BaseConfigAsset, public Orvex::Presentation::IBindable {
 public:
  std::int64_t id = 0;
  void Deserialize(const Engine::AssetReader& fields) override;
};
using TierPointStackDefinitionPtr = std::shared_ptr<TierPointStackDefinition>;

class ITierPointStackDefinitionCollection : public virtual Orvex::Content::IContentCollectionGettable<TierPointStackDefinition> {};
inline std::int64_t TierPointStackDefinitionId(const TierPointStackDefinition& definition) { return definition.id; }
class TierPointStackDefinitionCollection
    : public Orvex::Content::GettableDefinitionCollection<TierPointStackDefinition, ITierPointStackDefinitionCollection,
                                                          &TierPointStackDefinitionId> {
 public:
  using Interfaces = Orvex::Core::Deps<ITierPointStackDefinitionCollection>;
};

class ITierPointStackViewModelMapper
    : public virtual Orvex::Content::IContentViewModelMapper<Orvex::Content::BaseTierPointStack, TierPointStackViewModel> {};
class TierPointStackViewModelMapper final : public ITierPointStackViewModelMapper {
 public:
  TierPointStackViewModelPtr MapSingle(const std::shared_ptr<Orvex::Content::BaseTierPointStack>& stack) override;
  std::vector<TierPointStackViewModelPtr> MapMany(const std::vector<std::shared_ptr<Orvex::Content::BaseTierPointStack>>& stacks) override;
};

class ITierPointStackGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<Orvex::Content::BaseTierPointStackList> {};
class TierPointStackGetAllAction final : public Orvex::Actions::ScriptableActionOutput<Orvex::Content::BaseTierPointStackList>,
                                         public ITierPointStackGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IBaseTierPointStackDataSource>;
  explicit TierPointStackGetAllAction(std::shared_ptr<Orvex::Content::IBaseTierPointStackDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<Orvex::Content::BaseTierPointStackList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<Orvex::Content::IBaseTierPointStackDataSource> _dataSource;
};

class TierPointStackViewModelCollectionMapHandler final : public Orvex::Actions::IScriptableActionHandler<> {
 public:
  using Dependencies = Orvex::Core::Deps<ITierPointStackViewModelCollection, Orvex::Content::IBaseTierPointStackDataSource,
                                         ITierPointStackViewModelMapper>;
  TierPointStackViewModelCollectionMapHandler(std::shared_ptr<ITierPointStackViewModelCollection> collection,
                                              std::shared_ptr<Orvex::Content::IBaseTierPointStackDataSource> dataSource,
                                              std::shared_ptr<ITierPointStackViewModelMapper> mapper)
      : _collection(std::move(collection)), _dataSource(std::move(dataSource)), _mapper(std::move(mapper)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  static Engine::Task<void> Refill(std::shared_ptr<ITierPointStackViewModelCollection> collection,
                                   std::shared_ptr<Orvex::Content::IBaseTierPointStackDataSource> dataSource,
                                   std::shared_ptr<ITierPointStackViewModelMapper> mapper);

  std::shared_ptr<ITierPointStackViewModelCollection> _collection;
  std::shared_ptr<Orvex::Content::IBaseTierPointStackDataSource> _dataSource;
  std::shared_ptr<ITierPointStackViewModelMapper> _mapper;
};

class TierPointStackBindableView
    : public Orvex::Content::BaseEntityReferenceBindableView<TierPointStackViewModel, ITierPointStackViewModelCollection> {};

class TierPointStackAmountTextBinding : public Orvex::Presentation::TextBinding<TierPointStackViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<TierPointStackViewModel> model) override;
};
class TierPointStackTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<TierPointStackViewModel> {};

// Makes TierPointStackDefinition and its collection loadable by their type names.
void RegisterTierPointStackAssetTypes();

}  // namespace VNT::Progression
