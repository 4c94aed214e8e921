#include "game/settings/screens/SettingTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/settings/screens/SettingView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Settings {

std::shared_ptr<Engine::GameObject> MakeSettingTemplate() {
  auto object = Engine::GameObject::Create("Settings");
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<SettingView>();
  auto buttonObject = Engine::GameObject::Create("DeleteAccount", object.get());
  Engine::RectTransform::GetOrAdd(*buttonObject);
  view->deleteAccountButton = buttonObject->AddComponent<VNT::UI::BaseButton>().get();
  object->AddComponent<SettingViewController>()->view = view;
  object->SetActive(true);
  return object;
}

}  // namespace VNT::Settings
