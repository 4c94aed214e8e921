/*
 * Loads a deep link from data, tells whether it is blocked and builds its screen. Deserialize
 * fills in the template key that CreateViewController later instantiates, and rejects an empty key
 * or unknown mode at load time. IsRestricted starts the questions itself and leaves the waiting to
 * AnyUnavailable. Building a screen does not consult the restrictions, so that check is the
 * caller's to make.
 */
#include "framework/presentation/navigation/DeeplinkDefinition.h"

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/UIViewController.h"

namespace Orvex::Presentation {

namespace {

// Turns the sense round: restrictions report availability while the caller asks about a block, so
// the answers true and false together give true.
Engine::Task<bool> AnyUnavailable(std::vector<Engine::Task<bool>> answers) {
  const auto all = co_await Engine::WhenAll(std::move(answers));
  for (bool available : all)
    if (!available) co_return true;
  co_return false;
}

}  // namespace

Engine::Task<bool> DeeplinkDefinition::IsRestricted(std::shared_ptr<Core::Dictionary> data) {
  if (restrictions.empty()) return Engine::Task<bool>::FromResult(false);
  // Restrictions get their own copy: they never see or change the caller's map.
  auto context = data ? std::make_shared<Core::Dictionary>(*data) : std::make_shared<Core::Dictionary>();
  std::vector<Engine::Task<bool>> answers;
  answers.reserve(restrictions.size());
  // This method is not a coroutine, so a throw while asking would escape from the call itself;
  // catching it delivers the error through the task, as with a later failure.
  try {
    for (const auto& restriction : restrictions)
      if (restriction) answers.push_back(restriction->IsContentAvailableAsync(context));
  } catch (...) {
    return Engine::Task<bool>::FromException(std::current_exception());
  }
  return AnyUnavailable(std::move(answers));
}

void DeeplinkDefinition::CreateViewController(OnDidCreate onDidCreate, std::shared_ptr<Core::Dictionary> data) {
  auto instance = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(viewControllerTemplate).WaitForCompletion();
  auto screen = instance ? instance->GetComponent<UIViewController>() : nullptr;
  // A missing instance and a root without the component end in the same error.
  if (!screen)
    throw Engine::InvalidOperationException("The template '" + viewControllerTemplate +
                                            "' has no UIViewController on its root object.");
  // Set before the callback, so onDidCreate receives a screen that already has its context.
  screen->SetContext(std::move(data));
  if (onDidCreate) onDidCreate(std::move(screen));
}

void DeeplinkDefinition::Deserialize(const Engine::AssetReader& fields) {
  viewControllerTemplate = fields.GetString("viewControllerTemplate");
  if (viewControllerTemplate.empty())
    throw Engine::FormatException("Asset " + fields.Origin() + ": a deep link needs a \"viewControllerTemplate\".");
  url = fields.GetString("url");
  type = Core::SerializableSystemType(fields.GetString("type"));
  const std::int32_t mode = fields.GetInt("presentationMode", static_cast<std::int32_t>(UIViewControllerPresentationMode::FullScreen));
  // Checked as a number, so that no value outside the two enumerators is cast and stored.
  if (mode != static_cast<std::int32_t>(UIViewControllerPresentationMode::FullScreen) &&
      mode != static_cast<std::int32_t>(UIViewControllerPresentationMode::OverCurrentContext))
    throw Engine::FormatException("Asset " + fields.Origin() + ": no presentation mode " + std::to_string(mode) + ".");
  presentationMode = static_cast<UIViewControllerPresentationMode>(mode);
}

void RegisterDeeplinkAssetType() { Core::ConfigAssetRegistry::RegisterType<DeeplinkDefinition>(); }

}  // namespace Orvex::Presentation
