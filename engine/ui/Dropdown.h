#pragma once
// The base of a dropdown: a list of options, the chosen one's index (`value`), its caption and an
// expanded state. value is kept inside [0, options − 1] (0 without options); onValueChanged(value)
// is raised on every change except through SetValueWithoutNotify. A click toggles the expanded
// state; choosing an entry is SelectItem(index), which also closes it. The list itself is the
// caller's (the framework builds it as a collection view).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class TextGraphic;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;  // the sprite's name, empty for none
    bool operator==(const OptionData&) const = default;
  };

  Event<int> onValueChanged;

  const std::vector<OptionData>& options() const noexcept { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<OptionData>& options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  int value() const noexcept { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }

  TextGraphic* captionText() const { return captionText_.get(); }
  void SetCaptionText(TextGraphic* caption);
  void RefreshShownValue();

  bool IsExpanded() const noexcept { return expanded_; }
  void Show();
  void Hide();
  // The user chose entry `index`: value (with notification), then the list closes.
  void SelectItem(int index);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnDisable() override;

 protected:
  std::string DumpKind() const override { return "dropdown"; }

 private:
  void Set(int value, bool sendCallback);

  std::vector<OptionData> options_;
  int value_ = 0;
  ComponentRef<TextGraphic> captionText_;
  bool expanded_ = false;
};

}  // namespace Engine
