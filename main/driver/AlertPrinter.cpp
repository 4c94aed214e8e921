/*
 * Turns alerts sent over the message bus into printed lines instead of a screen.
 * SubscribeAlertPrinter puts an AlertPrinter on the default bus; for each message it hands the
 * message's builder a PrintedAlert, and the builder's calls print as they arrive, in the builder's
 * own order. Titles, texts and buttons print, while the other setters accept their values and do
 * nothing.
 */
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

// The alert as its builder fills it: each part printed as a line.
class PrintedAlert final : public Orvex::Presentation::IAlertView {
 public:
  static std::string Key(const Engine::LocalizedString& s) { return s.TableReference() + "/" + s.TableEntryReference(); }
  // The key, then the text a player would read (so a missing translation shows in the run).
  static std::string Shown(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& arguments = {}) {
    // The arguments go in as a span over the caller's vector, so nothing is copied for the lookup.
    // A text with key "shop/buy" that reads "Buy" gives: shop/buy "Buy".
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
  // The colour and the completion are dropped: printing a button never presses it.
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const Engine::LocalizedString& t, ButtonCompletion) override {
    return Button(Shown(t));
  }
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const std::string& t, ButtonCompletion) override {
    return Button(t);
  }
  IAlertView& SetHideCloseButton(bool) override { return *this; }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  void Dismiss(std::function<void()> completion) override {
    // Nothing has to close here, so the completion runs at once, inside the call. The test is
    // needed because calling an empty std::function throws.
    if (completion) completion();
  }
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

 private:
  // Returns the view itself so that a builder can chain its calls.
  IAlertView& Line(const std::string& line) {
    Print("alert: " + line);
    return *this;
  }
  IAlertView& Button(const std::string& shown) { return Line("button " + shown); }
};

// Each alert printed line by line (its screen is the shell's alert template, which a script taps).
class AlertPrinter : public ISubscriber<Orvex::Presentation::DisplayAlertMessage> {
 public:
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override {
    if (!message.builder) return;
    // The view lives only for this call, so a builder has to be finished with it when it returns.
    PrintedAlert alert;
    message.builder(alert);
  }
};

}  // namespace

Unsubscribe SubscribeAlertPrinter(Session&) {
  auto printer = std::make_shared<AlertPrinter>();
  MessageBus::Default()->Subscribe(printer);
  // The returned function shares ownership of the printer, which keeps it alive at least as long
  // as the caller holds that function.
  return [printer] { MessageBus::Default()->Unsubscribe(printer.get()); };
}

}  // namespace VNT::Driver
