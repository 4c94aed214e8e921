/*
 * Fills a tab definition from its data file. Scalar fields fall back to defaults, and each list
 * entry goes through Element, which either loads a keyed asset from the registry or builds one
 * from inline data.
 */
#include "framework/presentation/navigation/TabDefinition.h"

#include <memory>
#include <type_traits>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::Presentation {

namespace {

// The asset a list element names, or the element itself read as a T.
template <class T>
std::shared_ptr<T> Element(const Engine::AssetElement& element, const Engine::AssetReader& fields, const char* field) {
  if (element.key) {
    auto asset = std::dynamic_pointer_cast<T>(Core::ConfigAssetRegistry::Load(*element.key));
    // A null from the registry and an asset of another type both end up here, so no null entry
    // gets into the list.
    if (!asset)
      throw Engine::FormatException("Asset " + fields.Origin() + ": " + field + " item '" + *element.key + "' is no " +
                                    Engine::ShortTypeName<T>() + ".");
    return asset;
  }
  // Decided at compile time: make_shared on an abstract T would not compile, so for such types the
  // inline branch is left out and a key is required.
  if constexpr (std::is_abstract_v<T>) {
    throw Engine::FormatException("Asset " + fields.Origin() + ": " + field + " items are named by key.");
  } else {
    auto asset = std::make_shared<T>();
    asset->Deserialize(*element.object);
    return asset;
  }
}

}  // namespace

void TabDefinition::Deserialize(const Engine::AssetReader& fields) {
  viewControllerTemplate = fields.GetString("viewControllerTemplate");
  isAlwaysAvailable = fields.GetBool("isAlwaysAvailable", true);
  // Both lists are emptied before filling, so a second Deserialize replaces the entries instead of
  // adding to them.
  restrictions.clear();
  for (const auto& element : fields.GetElements("restrictions"))
    restrictions.push_back(Element<ContentRestrictionBase>(element, fields, "restrictions"));
  hasTaskNotification = fields.GetBool("hasTaskNotification", false);
  taskNotificationIdentifiers.clear();
  for (const auto& element : fields.GetElements("taskNotificationIdentifiers"))
    taskNotificationIdentifiers.push_back(Element<UI::UITaskNotificationIdentifier>(element, fields, "taskNotificationIdentifiers"));
}

}  // namespace Orvex::Presentation
