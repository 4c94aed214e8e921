/*
 * Builds small UI objects and products for the tests and stands in for the alert and toast views.
 * Make rests on Inactive, and Button rests on Make, so they share one order: create, switch off,
 * fill, switch on. The recording views store localized text through Key as table and entry names,
 * which lets a test compare it without any translation loaded. Recorder listens for both message
 * types and keeps alerts as they came, but builds each toast at once to get its text.
 */
#pragma once
// What the shop screen's tests share: UI objects made inactive so that editor data is in place
// before they wake, products with their metadata, and recorders of the alerts and toasts sent.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IToastView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shop::Testing {

// No text is looked up: table Odds with entry Pack gives Odds/Pack in any language.
inline std::string Key(const Engine::LocalizedString& s) { return s.TableReference() + "/" + s.TableEntryReference(); }

// The object is switched off before the caller adds further components, so these do not wake until
// the caller calls SetActive(true). A null parent puts it at the top level.
inline std::shared_ptr<Engine::GameObject> Inactive(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  object->SetActive(false);
  return object;
}

// A component on a new inactive object; `setup` fills its editor data, then the object wakes.
template <class T>
std::shared_ptr<T> Make(const std::string& name, Engine::GameObject* parent, const std::function<void(T&)>& setup = {}) {
  auto object = Inactive(name, parent);
  auto component = object->AddComponent<T>();
  // This is the last point at which fields can be filled before the component wakes. An empty
  // setup is skipped, since calling an empty std::function throws.
  if (setup) setup(*component);
  object->SetActive(true);
  return component;
}

// A button whose every colour is styled, so that changing its state never fails.
template <class T = UI::BaseButton>
std::shared_ptr<T> Button(const std::string& name, Engine::GameObject* parent) {
  // The styles are added through the setup step and are therefore in place when the button wakes.
  // The entries carry a colour and a null definition.
  return Make<T>(name, parent, [](T& button) {
    for (auto color : {UI::BaseButton::ButtonColor::Gray, UI::BaseButton::ButtonColor::Green})
      button._styles.push_back({.color = color, .definition = nullptr});
  });
}

// Calls the click handler directly with a default event, so no hit test or pointer position plays
// a part.
inline void Tap(Orvex::UI::UIButton& button) {
  Engine::PointerEventData tap;
  button.OnPointerClick(tap);
}

// Makes one entity for each listed type, with ids counting up from 1000: the types {1, 1} give the
// entities 1000 and 1001, each with amount 1. An empty list gives an empty entity list, not a null
// one. Prices are not set; a test that needs them adds its own.
inline Orvex::Economy::ProductViewModelPtr Product(std::int64_t id, std::vector<std::int32_t> entityTypes = {1}) {
  auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
  product->id = id;
  product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
  product->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>();
  for (std::size_t i = 0; i < entityTypes.size(); ++i) {
    auto entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
    entity->id = 1000 + static_cast<std::int64_t>(i);
    entity->typeId = entityTypes[i];
    entity->amount = 1;
    product->entities->push_back(entity);
  }
  return product;
}

// An alert that records what the builder puts on it.
class RecordingAlert final : public Orvex::Presentation::IAlertView {
 public:
  // The completion is kept with the button, so a test can run it as if the button had been
  // pressed.
  struct ButtonEntry {
    Orvex::Presentation::AlertViewButtonColor color;
    std::string title;
    ButtonCompletion completion;
  };
  std::string title;
  std::vector<std::string> texts;  // "<key> <size> <arguments>"
  std::vector<ButtonEntry> buttons;
  // Counts the calls to Dismiss; the callback passed to it is dropped and does not run.
  int dismissed = 0;

  // The format arguments are ignored and the key alone is stored. Like the other setters it
  // returns the same object, so the builder can chain its calls.
  IAlertView& SetTitle(const Engine::LocalizedString& t, const std::vector<Engine::FormatArg>&) override {
    title = Key(t);
    return *this;
  }
  IAlertView& SetTitle(const std::string& t) override {
    title = t;
    return *this;
  }
  IAlertView& SetTapToClose(bool) override { return *this; }
  IAlertView& AddText(const Engine::LocalizedString& text, float size, const std::vector<Engine::FormatArg>& args) override {
    std::string joined;
    // The invariant culture keeps number formats the same on every machine. Arguments are joined
    // with a bar: key Shop/Price, size 32.5 and the arguments 5 and x give "Shop/Price 32 5|x".
    // Without arguments the entry ends in a space after the size.
    for (const auto& arg : args) joined += (joined.empty() ? "" : "|") + Engine::Format("{0}", {arg}, Engine::Culture::Invariant());
    texts.push_back(Key(text) + " " + std::to_string(static_cast<int>(size)) + " " + joined);
    return *this;
  }
  // Plain text is stored as it is, without the size that the localized form adds.
  IAlertView& AddText(const std::string& text, float) override {
    texts.push_back(text);
    return *this;
  }
  // Images, input fields and the settings below are accepted but leave no trace in the record.
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>,
                            int32_t, int32_t, bool) override {
    return *this;
  }
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor color, const Engine::LocalizedString& t,
                        ButtonCompletion completion) override {
    buttons.push_back({color, Key(t), std::move(completion)});
    return *this;
  }
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor color, const std::string& t,
                        ButtonCompletion completion) override {
    buttons.push_back({color, t, std::move(completion)});
    return *this;
  }
  IAlertView& SetHideCloseButton(bool) override { return *this; }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  void Dismiss(std::function<void()>) override { ++dismissed; }
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// The raw and the localized setters write to the same two fields, so the later call wins. A
// localized text is stored as its key.
struct ToastText : Orvex::Presentation::IToastView {
  std::string title, text;
  IToastView& SetRawTitle(const std::string& s) override {
    title = s;
    return *this;
  }
  IToastView& SetRawText(const std::string& s) override {
    text = s;
    return *this;
  }
  IToastView& SetTitle(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>&) override {
    title = Key(s);
    return *this;
  }
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>&) override {
    text = Key(s);
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

class Recorder : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>,
                 public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  std::vector<Orvex::Presentation::DisplayAlertMessage> alerts;
  std::vector<std::string> toasts;  // the text of each built toast
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override { alerts.push_back(message); }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override {
    ToastText toast;
    // A message without a builder still adds an entry, an empty one, so the number of toasts
    // matches the number of messages. The title is not kept.
    if (message.builder) message.builder(toast);
    toasts.push_back(toast.text);
  }
};

}  // namespace VNT::Shop::Testing
