#pragma once
// The builder interface of a toast. A sender never holds a toast view: it publishes a
// DisplayToastMessage whose builder the toast queue runs on a pooled view just before showing it.
// The view is emptied (title, text, icon area hidden) before each builder runs; every operation
// returns the same view so that a builder can chain its calls:
//
//   message.builder = [](IToastView& toast) { toast.SetRawTitle("Saved").SetAutoDismissAfter(2.0f); };
//
// Raw texts are shown unchanged; a localized string is looked up in the current language and
// formatted with its arguments. Main thread.
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class FormatArg;
class LocalizedString;
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Orvex::Presentation {

class IToastView {
 public:
  virtual ~IToastView() = default;
  virtual IToastView& SetRawTitle(const std::string& text) = 0;
  virtual IToastView& SetRawText(const std::string& text) = 0;
  virtual IToastView& SetTitle(const Engine::LocalizedString& localizedString,
                               const std::vector<Engine::FormatArg>& arguments) = 0;
  virtual IToastView& SetText(const Engine::LocalizedString& localizedString,
                              const std::vector<Engine::FormatArg>& arguments) = 0;
  // Shows the icon area with the texture and hides the sprite icon.
  virtual IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D> texture) = 0;
  // Shows the icon area with the sprite and hides the texture icon.
  virtual IToastView& SetIcon(std::shared_ptr<Engine::Sprite> sprite) = 0;
  // The toast leaves by itself after `duration` seconds; without this call the view's default applies.
  virtual IToastView& SetAutoDismissAfter(float duration) = 0;
};

}  // namespace Orvex::Presentation
