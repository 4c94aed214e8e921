#pragma once
// What the logo screens' tests share: logo definitions with a franchise style, a style entry that
// remembers the last state a cell was put into (one per cell copy: cell copies share their
// template's style entries, so each test cell makes its own when it wakes), and a tap on a bound
// cell of a collection view.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "framework/ui/styling/StyleBootstrap.h"

namespace VNT::Profile::Testing {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::UI::StyleBootstrap;

inline IndexPath Item(int section, int row) {
  return IndexPath{.section = section, .row = row, .index = 0, .type = UICollectionViewCellType::Cell};
}
inline IndexPath Header(int section) {
  return IndexPath{.section = section, .row = -1, .index = 0, .type = UICollectionViewCellType::Header};
}

class LastStyleState : public StyleBootstrap::BaseStyleData {
 public:
  std::optional<StyleBootstrap::State> state;
  void ApplyStyles(StyleBootstrap::State s) override { state = s; }
};

// Gives the cell its own bootstrap with a LastStyleState; `StateOf` reads it back ("none" before
// any state was applied).
template <class TCell>
void GiveOwnStyle(TCell& cell) {
  auto bootstrap = cell.GetGameObject()->template AddComponent<StyleBootstrap>();
  bootstrap->_styleData = std::vector<std::shared_ptr<StyleBootstrap::BaseStyleData>>{std::make_shared<LastStyleState>()};
  cell._styleBootstrap = bootstrap.get();
}
template <class TCell>
std::string StateOf(const TCell& cell) {
  auto* bootstrap = cell._styleBootstrap.get();
  if (!bootstrap || !bootstrap->_styleData || bootstrap->_styleData->empty()) return "none";
  auto state = std::static_pointer_cast<LastStyleState>(bootstrap->_styleData->front())->state;
  if (!state) return "none";
  switch (*state) {
    case StyleBootstrap::State::Selected: return "Selected";
    case StyleBootstrap::State::Default: return "Default";
    default: return "other";
  }
}

// A logo definition of `id` whose franchise style has a large sprite named "large<id>" and the
// contrast colour (id / 100, 0, 0, 1).
inline Orvex::Content::CollectibleDefinitionPtr LogoDefinition(std::int64_t id) {
  auto style = std::make_shared<Content::FranchiseStyleDefinition>();
  style->styleId = static_cast<std::int32_t>(id);
  style->largeSprite = Engine::Sprite::Create({.name = "large" + std::to_string(id)});
  style->contrastColor = Engine::Color{static_cast<float>(id) / 100.0f, 0, 0, 1};
  auto definition = std::make_shared<Orvex::Content::CollectibleDefinition>();
  definition->id = id;
  definition->type = 4;
  definition->metaData.AddMetadata(std::make_shared<Content::CollectibleFranchiseStyleMetadata>(style));
  return definition;
}

inline std::string SpriteName(const std::shared_ptr<Engine::Sprite>& sprite) { return sprite ? sprite->name() : "none"; }

// A press and click on the cell bound to `path` (it must be bound).
template <class TView>
void Tap(TView& view, const IndexPath& path) {
  auto cell = Orvex::CollectionView::CollectionViewTestPeer::Bound(view, path);
  ASSERT_NE(cell, nullptr) << "no cell bound to the tapped path";
  Engine::PointerEventData data;
  data.pointerPressRaycast.gameObject = cell->GameObjectPtr();
  data.pointerCurrentRaycast.gameObject = cell->GameObjectPtr();
  view.OnPointerDown(data);
  view.OnPointerClick(data);
}

}  // namespace VNT::Profile::Testing
