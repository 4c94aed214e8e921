/*
 * Builds shop cell parts in code and wires their components together, so that binding a product
 * reaches the texts without further setup. A product view passes its entity references to a row,
 * the row to its slots, and each slot to an EntityNameView, which looks up the display name and
 * writes it. Buttons get their canvas groups, picture and colour looks from one styling function.
 * The looks are the only state shared between calls.
 */
#include "game/shop/presentation/ShopCellTemplates.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TypeName.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "game/shop/presentation/ShopCells.h"

namespace VNT::Shop::Templates {

namespace {

// A look per colour for the buttons of one name. The looks are the editor's sprite assets, which
// every copy of a prefab shares: made once, not once per button and screen.
const std::vector<UI::BaseButton::StyleData>& Looks(const char* name) {
  // Lives as long as the program, so a change to one of these definitions shows on each button
  // that uses the name.
  static std::map<std::string, std::vector<UI::BaseButton::StyleData>, std::less<>> looks;
  // The transparent comparator lets the map search by view without building a string for each
  // lookup.
  auto found = looks.find(std::string_view(name));
  if (found != looks.end()) return found->second;
  std::vector<UI::BaseButton::StyleData> made;
  made.reserve(8);
  for (int color = 0; color <= 7; ++color) {
    auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    style->sprite = Engine::Sprite::Create({.name = std::string(name) + " colour " + std::to_string(color)});
    made.push_back({.color = static_cast<UI::BaseButton::ButtonColor>(color), .definition = std::move(style)});
  }
  // Map nodes do not move on later inserts, so references handed out earlier stay valid.
  return looks.emplace(name, std::move(made)).first->second;
}

constexpr std::int32_t kPackType = 1;
constexpr std::int32_t kCurrencyType = 8;

// Gives null both for an unregistered collection and for an unknown id, so callers need a single
// check. Registration is tested before Resolve, which lets the templates work in a container
// without these collections.
template <class TCollection>
auto Find(std::int64_t id) -> decltype(std::declval<TCollection&>().GetByIdentifier(id)) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (!container.IsRegistered(Engine::TypeOf<TCollection>())) return nullptr;
  auto collection = container.Resolve<TCollection>();
  return collection ? collection->GetByIdentifier(id) : nullptr;
}

// The localized name stays empty for another type, an unknown id or a missing definition; the
// reference's own name is then used.
std::string NameOf(const Orvex::Content::EntityReferenceViewModel& reference) {
  Engine::LocalizedString name;
  if (reference.typeId == kPackType) {
    if (auto pack = Find<Orvex::Content::IPackViewModelCollection>(reference.id); pack && pack->definition)
      name = pack->definition->localizedName;
  } else if (reference.typeId == kCurrencyType) {
    if (auto currency = Find<Orvex::Economy::ICurrencyViewModelCollection>(reference.id); currency && currency->definition)
      name = currency->definition->localizedName;
  }
  return name.IsEmpty() ? reference.name : name.GetLocalizedString();
}

}  // namespace

// The name is resolved at this moment, so a later change of language or definition shows only
// after the next Bind. A null reference clears the text, so a reused slot does not keep its old
// name.
void EntityNameView::Bind(std::shared_ptr<Orvex::Content::EntityReferenceViewModel> reference) {
  if (auto* text = _text.get()) text->SetText(reference ? NameOf(*reference) : std::string());
}

// Makes a fixed row of three slots, each with its name view and text on a part of its own. The
// order in `_bindableViews` is the order of the parts.
std::shared_ptr<Orvex::Content::EntityReferencesBindableView> EntityNames(Engine::GameObject* parent) {
  auto entities = UI::Templates::Part("Entities", parent);
  auto row = entities->AddComponent<Orvex::Content::EntityReferencesBindableView>();
  for (const char* name : {"Entity1", "Entity2", "Entity3"}) {
    auto part = UI::Templates::Part(name, entities.get());
    auto slot = part->AddComponent<Orvex::Content::EntityReferenceBindableView>();
    auto entityName = part->AddComponent<EntityNameView>();
    entityName->_text = part->AddComponent<Orvex::UI::UITextView>().get();
    slot->_bindableViews.push_back(entityName);
    row->_bindableViews.push_back(slot);
  }
  return row;
}

void ProductName(Orvex::Economy::ProductBindableView& product) {
  // The row of one slot, its kind view and its text on one part.
  auto name = UI::Templates::Part("Name", product.GetGameObject());
  auto row = name->AddComponent<Orvex::Content::EntityReferencesBindableView>();
  auto slot = name->AddComponent<Orvex::Content::EntityReferenceBindableView>();
  auto view = name->AddComponent<EntityNameView>();
  auto text = name->AddComponent<Orvex::UI::UITextView>();
  // Over the whole cell, so it reads wherever the cell is in view; the cell's buttons take the touches.
  text->SetRaycastTarget(false);
  // Both levels are stretched, since the name can cover the cell only if the product part around
  // it does.
  UI::Templates::Stretch(Engine::RectTransform::GetOrAdd(*product.GetGameObject()));
  UI::Templates::Stretch(Engine::RectTransform::GetOrAdd(*name));
  view->_text = text.get();
  slot->_bindableViews.push_back(view);
  row->_bindableViews.push_back(slot);
  // Without this link the product view would not know the row, and the name would stay unset.
  product._entityReferencesBindableView = row;
}

// Returns the cell component wired to its product view, claim button and layout element; the part
// itself hangs under `parent`.
RewardsShopProductView* RewardCell(Engine::GameObject* parent) {
  auto reward = UI::Templates::Part("RewardCell", parent);
  auto* cell = reward->AddComponent<RewardsShopProductView>().get();
  auto* product = UI::Templates::With<Orvex::Economy::ProductBindableView>("Product", reward.get());
  cell->_bindableView = product;
  ProductName(*product);
  cell->_claimButton = MakeShopButton("Claim", reward.get());
  cell->_layoutElement = reward->AddComponent<Engine::LayoutElement>().get();
  // Only the claim button is listed here, in line with the name text, which takes no touches.
  UI::Templates::StackTouchable({cell->_claimButton->GetGameObject()});
  return cell;
}

// Adds its components without looking for existing ones, so call it once per button. Without
// content, `_contentCanvasGroup` is left as it was.
void StyleShopButton(UI::BaseButton& button, const char* name, bool withContent) {
  auto* object = button.GetGameObject();
  button._rootCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  // The look is the button's own picture, which also takes its touches; a content group only for a
  // button that shows something over it (hidden while the button is busy).
  button._backgroundImageView = object->AddComponent<Orvex::UI::UIImageView>().get();
  if (withContent) button._contentCanvasGroup = UI::Templates::Part("Content", object)->AddComponent<Engine::CanvasGroup>().get();
  button._styles = Looks(name);
}

UI::BaseButton* MakeShopButton(const char* name, Engine::GameObject* parent, bool withContent) {
  // The explicit template argument selects the template; a plain call would pick this same
  // function and recurse without end.
  return MakeShopButton<UI::BaseButton>(name, parent, withContent);
}

}  // namespace VNT::Shop::Templates
