#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "main/driver/Printers.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

namespace {

using namespace Orvex::Core;

// The alert as its builder fills it: each part printed as a line, the buttons kept to press.
class PrintedAlert final : public Orvex::Presentation::IAlertView {
 public:
  std::vector<ButtonCompletion> buttons;
  std::vector<std::string> titles;
  static std::string Key(const Engine::LocalizedString& s) { return s.TableReference() + "/" + s.TableEntryReference(); }
  // The key, then the text a player would read (so a missing translation shows in the run).
  static std::string Shown(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& arguments = {}) {
    return Key(s) + " \"" + s.GetLocalizedString(std::span<const Engine::FormatArg>(arguments.data(), arguments.size())) + "\"";
  }
  IAlertView& SetTitle(const Engine::LocalizedString& t, const std::vector<Engine::FormatArg>& a) override { return Line("title " + Shown(t, a)); }
  IAlertView& SetTitle(const std::string& t) override { return Line("title " + t); }
  IAlertView& SetTapToClose(bool) override { return *this; }
  IAlertView& AddText(const Engine::LocalizedString& t, float, const std::vector<Engine::FormatArg>& a) override { return Line("text " + Shown(t, a)); }
  IAlertView& AddText(const std::string& t, float) override { return Line("text " + t); }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t,
                            int32_t, bool) override {
    return *this;
  }
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const Engine::LocalizedString& t, ButtonCompletion c) override {
    return Button(Key(t), std::move(c), Shown(t));
  }
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const std::string& t, ButtonCompletion c) override {
    return Button(t, std::move(c), t);
  }
  IAlertView& SetHideCloseButton(bool) override { return *this; }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  void Dismiss(std::function<void()> completion) override {
    if (completion) completion();
  }
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

 private:
  IAlertView& Line(const std::string& line) {
    Print("alert: " + line);
    return *this;
  }
  IAlertView& Button(const std::string& title, ButtonCompletion completion, const std::string& shown) {
    buttons.push_back(std::move(completion));
    titles.push_back(title);
    return Line("button " + shown);
  }
};

// Each alert printed line by line (its screen is the shell's alert template, which a script taps);
// a flow that asked for a button by its "<table>/<key>" has it pressed.
class AlertPrinter : public ISubscriber<Orvex::Presentation::DisplayAlertMessage> {
 public:
  explicit AlertPrinter(Session& session) : _session(session) {}
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override {
    if (!message.builder) return;
    PrintedAlert alert;
    message.builder(alert);
    if (!_session.alertAnswer.empty()) {
      for (std::size_t i = 0; i < alert.titles.size(); ++i)
        if (alert.titles[i] == _session.alertAnswer) {
          Print("alert: pressing \"" + alert.titles[i] + "\"");
          alert.buttons[i](alert, nullptr);
          return;
        }
    }
  }

 private:
  Session& _session;
};

}  // namespace

Unsubscribe SubscribeAlertPrinter(Session& session) {
  auto printer = std::make_shared<AlertPrinter>(session);
  MessageBus::Default()->Subscribe(printer);
  return [printer] { MessageBus::Default()->Unsubscribe(printer.get()); };
}

}  // namespace VNT::Driver
