/*
 * Does the work of a tab screen's set-up that needs none of its type parameters. On load, the
 * start index is read from the route context and the layout groups are run; later, each available
 * tab gets its screen from InstantiateTabScreen and its button from CopyTabButton. Screens stay in
 * the caller's list until they are attached as pages, and ReleaseTabScreens gives them back if the
 * set-up ends before that.
 */
#include "framework/presentation/tabs/TabViewController.h"

#include <limits>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "framework/core/foundation/IDictionaryExtensions.h"

namespace Orvex::Presentation::internal {

void ApplyInitialTabIndex(const Core::Dictionary& context, std::int32_t& initialIndex) {
  const Core::Value* value = context.Find("initialTabIndex");
  if (!value) return;
  if (value->Kind() == Core::ValueKind::Int32) {
    initialIndex = value->As<std::int32_t>();
    return;
  }
  if (value->Kind() != Core::ValueKind::String) return;
  namespace Conv = Core::Extensions::internal;
  // Parsed into a local, so refused text leaves initialIndex as it was. The int32 limits passed in
  // keep the cast below from losing digits.
  std::int64_t parsed = 0;
  const auto status = Conv::TryParseInteger(value->StringView(), std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max(), parsed);
  if (status != Conv::Conversion::Ok)
    Conv::ThrowConversion(status, *value, Engine::TypeOf<std::int32_t>(), true, sizeof(std::int32_t));
  initialIndex = static_cast<std::int32_t>(parsed);
}

void ApplyLowerCaseInitialTabIndex(const Core::Dictionary& context, std::int32_t& initialIndex) {
  Core::Value lower;
  // The mere presence of the exact key decides, even if its value is of a kind that
  // ApplyInitialTabIndex ignores.
  if (context.ContainsKey("initialTabIndex") || !context.TryGetValue("initialtabindex", lower)) return;
  // Storing the value under the exact key puts it through the same conversion and errors.
  Core::Dictionary alias;
  alias.Set("initialTabIndex", lower);
  ApplyInitialTabIndex(alias, initialIndex);
}

void RunLayoutPass(const std::vector<std::shared_ptr<Engine::HorizontalOrVerticalLayoutGroup>>& groups) {
  for (const auto& group : groups) {
    if (!group) continue;
    // Both inputs are computed before either layout is set, as the layout steps place children
    // from them.
    group->CalculateLayoutInputHorizontal();
    group->CalculateLayoutInputVertical();
    group->SetLayoutHorizontal();
    group->SetLayoutVertical();
  }
}

std::shared_ptr<UIViewController> InstantiateTabScreen(const TabDefinition& tab) {
  auto instance = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(tab.viewControllerTemplate).WaitForCompletion();
  auto screen = instance ? instance->GetComponent<UIViewController>() : nullptr;
  if (!screen) {
    // The caller gets only the exception, so the instance must be given back here. The check
    // avoids a second destroy when the release has already destroyed it.
    if (instance) {
      Engine::ContentDelivery::ReleaseInstance(instance);
      if (!instance->IsDestroyed()) Engine::Destroy(instance.get());
    }
    throw Engine::InvalidOperationException("The tab template '" + tab.viewControllerTemplate +
                                            "' has no UIViewController on its root object.");
  }
  return screen;
}

// Returns null when the template has no object or the copy no button; SetupTabs then adds no
// button but keeps the page.
UI::BaseTabBarButton* CopyTabButton(const UI::BaseTabBarButton& buttonTemplate, const TabDefinition& tab) {
  Engine::GameObject* original = buttonTemplate.GetGameObject();
  if (!original) return nullptr;
  auto copyObject = Engine::Instantiate(*original);
  auto copy = copyObject->GetComponent<UI::BaseTabBarButton>();
  if (!copy) return nullptr;
  // Title and icon are set even when empty, so the copy doesn't keep the template's own.
  copy->ShowTitle(!tab.title.IsEmpty());
  copy->SetTitle(tab.title);
  copy->ShowIcon(tab.icon != nullptr);
  copy->SetIcon(tab.icon);
  copy->SetTaskNotificationIdentifiers(tab.taskNotificationIdentifiers);
  return copy.get();
}

// Only for screens not yet handed to SetViewControllers, after which the container owns them.
void ReleaseTabScreens(const std::vector<std::shared_ptr<UIViewController>>& screens) {
  for (const auto& screen : screens)
    if (screen) ReleaseScreenObject(*screen);
}

}  // namespace Orvex::Presentation::internal
