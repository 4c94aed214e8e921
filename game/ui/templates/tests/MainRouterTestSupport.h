#pragma once
// A main router as the main scene holds one, for the modules' route checks: a navigation stack
// filling `parent` (the back key answered) and a router over the links the modules' template
// registrations added (AddMainLink). Make it after the registrations.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/ui/templates/ScreenLinks.h"

namespace VNT::UI::Templates::Testing {

struct MainRouterStack {
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
};

inline void Fill(Engine::RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
}

inline MainRouterStack MakeMainRouterStack(Engine::GameObject& parent) {
  MainRouterStack made;
  auto navigationObject = Engine::GameObject::Create("Navigation", &parent);
  navigationObject->SetActive(false);
  Fill(Engine::RectTransform::GetOrAdd(*navigationObject));
  auto& view = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("View", navigationObject.get()));
  Fill(view);
  made.navigation = navigationObject->AddComponent<Orvex::Presentation::UINavigationController>();
  made.navigation->SetTemplate(view.SharedAs<Engine::RectTransform>(), nullptr, {}, true);
  navigationObject->SetActive(true);
  auto routerObject = Engine::GameObject::Create("Router", &parent);
  routerObject->SetActive(false);
  made.router = routerObject->AddComponent<Orvex::Presentation::Router>();
  auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
  for (const auto& link : AddedMainLinks()) links->GetAll().push_back(link);
  made.router->SetParts(links, {}, made.navigation);
  routerObject->SetActive(true);
  return made;
}

}  // namespace VNT::UI::Templates::Testing
