/*
 * Maps coin stacks to view models and writes those into texts and images. The mapper looks up
 * currency and definition once, at mapping time; the bindings then read only what the view model
 * holds and do no lookups of their own.
 */
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"

#include <string>

#include "engine/text/TextFormat.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::Content {

namespace {
// The identity test also settles the case of two nulls, which count as equal; one null against a
// set currency is unequal.
bool SameCurrency(const Economy::CurrencyViewModelPtr& a, const Economy::CurrencyViewModelPtr& b) {
  if (a == b) return true;
  return a && b && *a == *b;
}

// The raw pointer is owned through the model's currency, so use it only while the model keeps that
// currency.
const Economy::CurrencyDefinition* CurrencyDefinitionOf(const CoinStackViewModel& model) {
  return model.currency ? model.currency->definition.get() : nullptr;
}
}  // namespace

void CoinStackDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  sprite = ReadSprite(fields, "sprite");
  metaData = ReadMetadata(fields, "metaData");
}

const std::shared_ptr<const TagList>& CoinStackViewModel::SharedNoTags() {
  // Built on the first call, so the default initialiser of `tags` can use it whatever the order of
  // static initialisation.
  static const std::shared_ptr<const TagList> none = std::make_shared<const TagList>();
  return none;
}

bool CoinStackViewModel::operator==(const CoinStackViewModel& other) const {
  // Comparing through Tags() makes a null `tags` count as the empty list.
  return id == other.id && stackSize == other.stackSize && Tags() == other.Tags() &&
         SameCurrency(currency, other.currency) && definition == other.definition;
}

CoinStackViewModelPtr CoinStackViewModelMapper::MapSingle(const CoinStackPtr& coinStack) {
  // Null maps to null, so MapMany keeps positions: {a, null, b} gives three entries with the
  // middle one null.
  if (!coinStack) return nullptr;
  auto viewModel = std::make_shared<CoinStackViewModel>();
  viewModel->id = coinStack->id;
  viewModel->stackSize = coinStack->stackSize;
  // The view model does not keep currencyId; if this lookup yields null, the id cannot be
  // recovered from it.
  viewModel->currency = _currencies ? _currencies->GetByIdentifier(coinStack->currencyId) : nullptr;
  viewModel->definition = _definitions ? _definitions->GetByIdOrFallback(coinStack->id) : nullptr;
  return viewModel;
}

std::vector<CoinStackViewModelPtr> CoinStackViewModelMapper::MapMany(const std::vector<CoinStackPtr>& coinStacks) {
  std::vector<CoinStackViewModelPtr> mapped;
  mapped.reserve(coinStacks.size());
  for (const auto& stack : coinStacks) mapped.push_back(MapSingle(stack));
  return mapped;
}

void CoinStackAmountTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<CoinStackViewModel> model) {
  const auto* currency = CurrencyDefinitionOf(*model);
  if (!currency) return;
  // The format string comes from the currency definition and receives the amount as its argument
  // {0}.
  text->SetText(Engine::Format(_userFormat ? currency->format : currency->numberFormat, {model->stackSize}));
}

void CoinStackNameAndAmountTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<CoinStackViewModel> model) {
  const auto* currency = CurrencyDefinitionOf(*model);
  if (!currency) return;
  const std::string name = currency->localizedName.GetLocalizedString();
  // A stack of 500 with the name "Gold" gives "500 Gold"; the currency's own formats are not
  // applied here.
  text->SetText(Engine::Format("{0} {1}", {model->stackSize, name}));
}

void CoinStackLargeSpriteBinding::Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CoinStackViewModel> model) {
  // The definition may be the collection's fallback, in which case a sprite set there wins over
  // the currency's icon.
  if (model->definition && model->definition->sprite) {
    image->SetSprite(model->definition->sprite);
    return;
  }
  if (const auto* currency = CurrencyDefinitionOf(*model)) image->SetSprite(currency->largeIcon);
}

void CoinStackLargeCurrencySpriteBinding::Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CoinStackViewModel> model) {
  if (const auto* currency = CurrencyDefinitionOf(*model)) image->SetSprite(currency->largeIcon);
}

void CoinStackSmallCurrencySpriteBinding::Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CoinStackViewModel> model) {
  if (const auto* currency = CurrencyDefinitionOf(*model)) image->SetSprite(currency->smallIcon);
}

// Call this before loading assets of either type.
void RegisterCoinStackPresentationAssetTypes() {
  Core::ConfigAssetRegistry::RegisterType<CoinStackDefinition>();
  Core::ConfigAssetRegistry::RegisterType<CoinStackDefinitionCollection>();
}

}  // namespace Orvex::Content
