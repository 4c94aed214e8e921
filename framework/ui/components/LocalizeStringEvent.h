#pragma once
// Shows a localized string on a text view: the text is looked up again whenever the reference is
// set, when the component is enabled and when the selected language changes.
//
//   title->SetStringReference(Engine::LocalizedString("Tabs", "Roster"));
//
// Main thread only.
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::UI {

class LocalizeStringEvent : public Engine::Component {
 public:
  const Engine::LocalizedString& StringReference() const noexcept { return _stringReference; }
  void SetStringReference(Engine::LocalizedString reference);
  // Writes the current text of the reference into the target (an empty reference writes "").
  void RefreshString();

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UITextView> _target;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::LocalizedString _stringReference;
  std::optional<Engine::Event<const std::shared_ptr<Engine::Locale>&>::Token> _localeListener;
};

}  // namespace Orvex::UI
