/*
 * Finds a definition by link or by view type with a linear walk in list order, so the earlier of
 * two matches wins and null means none matched.
 */
#include "framework/presentation/navigation/DeeplinkCollection.h"

#include "framework/presentation/navigation/DeepLinkUri.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace Orvex::Presentation {

std::string ToLowerInvariant(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::shared_ptr<DeeplinkDefinition> DeeplinkCollection::GetByUrl(std::string_view url) {
  const std::string base = DeepLinkUri::Parse(ToLowerInvariant(url)).BaseUrl();
  for (const auto& definition : _items)
    if (definition && !definition->url.empty() && ToLowerInvariant(definition->url) == base) return definition;
  return nullptr;
}

std::shared_ptr<DeeplinkDefinition> DeeplinkCollection::GetByType(Engine::TypeId viewType) {
  for (const auto& definition : _items)
    if (definition && ViewTypeRegistry::IsAssignableFrom(viewType, definition->type.SystemType())) return definition;
  return nullptr;
}

}  // namespace Orvex::Presentation
