#pragma once
// Shared pieces of the toast and alert listener tests: a canvas with the toast containers, a toast
// template with its parts, and message makers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "startup/overlays/ToastOverlayApplicationStateListener.h"
#include "startup/overlays/ToastView.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/ui/contracts/DisplayToastMessage.h"

namespace VNT::Startup::Testing {

inline std::shared_ptr<Engine::GameObject> MakeUi(const std::string& name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// A toast template: 640 × 90, anchored and pivoted at the top right (x pivot 0.5, y pivot 1), with
// title, text, icon area, button and canvas group. Kept inactive, as templates are.
struct ToastTemplate {
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<ToastView> view;

  explicit ToastTemplate(Engine::GameObject* parent) {
    object = MakeUi("Toast", parent);
    object->SetActive(false);
    auto& rect = *Engine::RectTransform::Of(object.get());
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({640, 90});
    auto group = object->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    view = object->AddComponent<ToastView>();
    view->_canvasGroup = group.get();
    view->_title = MakeUi("Title", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    view->_text = MakeUi("Text", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    auto iconArea = MakeUi("Icon", object.get());
    view->_iconContainer = Engine::RectTransform::Of(iconArea.get());
    view->_icon = MakeUi("Sprite", iconArea.get())->AddComponent<Orvex::UI::UIImageView>().get();
    view->_rawIcon = MakeUi("Texture", iconArea.get())->AddComponent<Orvex::UI::UIRawImageView>().get();
    view->_button = MakeUi("Button", object.get())->AddComponent<Orvex::UI::UIButton>().get();
  }
};

// A canvas with the visible container (top edge, full width) and the off-screen one to its right.
class ToastFixture : public ::testing::Test {
 protected:
  ToastFixture() {
    Engine::Screen::SetSize(1080, 1920);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas).SetSizeDelta({1080, 1920});
    canvas->AddComponent<Engine::Canvas>();
    container = MakeUi("Container", canvas.get());
    auto& visible = *Engine::RectTransform::Of(container.get());
    visible.SetAnchorMin({0, 1});
    visible.SetAnchorMax({1, 1});
    visible.SetPivot({0.5f, 1});
    visible.SetSizeDelta({0, 600});
    offScreen = MakeUi("OffScreen", canvas.get());
    auto& hidden = *Engine::RectTransform::Of(offScreen.get());
    hidden.SetAnchorMin({0, 1});
    hidden.SetAnchorMax({1, 1});
    hidden.SetPivot({0.5f, 1});
    hidden.SetSizeDelta({0, 600});
    hidden.SetAnchoredPosition({1080, 0});
    toastTemplate = std::make_unique<ToastTemplate>(offScreen.get());
  }
  ~ToastFixture() override { Engine::Screen::Reset(); }

  // A listener over the fixture's containers, told that the application will start.
  std::shared_ptr<ToastOverlayApplicationStateListener> MakeListener() {
    auto object = Engine::GameObject::Create("Toasts");
    auto listener = object->AddComponent<ToastOverlayApplicationStateListener>();
    listener->_toastTemplate = toastTemplate->view.get();
    listener->_container = Engine::RectTransform::Of(container.get());
    listener->_offScreenContainer = Engine::RectTransform::Of(offScreen.get());
    listener->OnApplicationWillStart();
    return listener;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas, container, offScreen;
  std::unique_ptr<ToastTemplate> toastTemplate;
};

// A toast whose builder gives it a title, a height and a time on screen.
inline Orvex::Presentation::DisplayToastMessage Toast(std::string id, float height = 90, float autoDismissAfter = 5,
                                                      Orvex::Presentation::OverlayPriority priority =
                                                          Orvex::Presentation::OverlayPriority::Low) {
  Orvex::Presentation::DisplayToastMessage message;
  message.id = id;
  message.priority = priority;
  message.builder = [id, height, autoDismissAfter](Orvex::Presentation::IToastView& toast) {
    toast.SetRawTitle(id).SetAutoDismissAfter(autoDismissAfter);
    auto& view = dynamic_cast<ToastView&>(toast);
    view.rectTransform().SetSizeDelta({640, height});
  };
  return message;
}

inline void Publish(const Orvex::Presentation::DisplayToastMessage& message) {
  Orvex::Core::MessageBus::Default()->Publish(message);
}

}  // namespace VNT::Startup::Testing
