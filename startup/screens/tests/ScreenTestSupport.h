/*
 * Turns each published alert into a view a test can inspect and operate. AlertRecorder, once
 * subscribed to a bus, runs the message's builder on a fresh RecordingAlertView and keeps both;
 * the builder's calls fill the view's public fields, and Tap later runs a stored button
 * completion. Localized strings are recorded as table and key, so expectations do not depend on
 * translations. Tap uses ADD_FAILURE from gtest, which is not among the includes here, so include
 * gtest first.
 */
#pragma once
// What the screen presenters' tests share: an alert view that records what a builder puts into it
// and lets a test tap its buttons, and a recorder of published alerts that builds each one on such
// a view, as the alert screen would.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/IAlertView.h"

namespace VNT::Startup::Testing {

using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;

class RecordingAlertView final : public Engine::Object, public IAlertView {
 public:
  struct Button {
    AlertViewButtonColor color;
    std::string title;  // "<table>/<key>" or the raw text
    ButtonCompletion completion;
  };
  std::string title;
  std::vector<std::pair<std::string, float>> texts;
  // Raw texts add nothing here, so indexes can differ from those in texts: after one raw and one
  // localized text, the localized one is texts[1] but its arguments are textArgs[0].
  std::vector<std::vector<Engine::FormatArg>> textArgs;  // the arguments of each localized text
  std::vector<Button> buttons;
  bool hideCloseButton = false;
  bool tapToClose = true;
  int dismissed = 0;
  std::vector<bool> loading;  // each SetButtonLoading call, in order

  static std::string KeyOf(const Engine::LocalizedString& s) { return s.TableReference() + "/" + s.TableEntryReference(); }

  // The format arguments of a title are dropped; only those of body texts are kept.
  IAlertView& SetTitle(const Engine::LocalizedString& t, const std::vector<Engine::FormatArg>&) override {
    title = KeyOf(t);
    return *this;
  }
  IAlertView& SetTitle(const std::string& t) override {
    title = t;
    return *this;
  }
  IAlertView& SetTapToClose(bool enabled) override {
    tapToClose = enabled;
    return *this;
  }
  IAlertView& AddText(const Engine::LocalizedString& text, float size, const std::vector<Engine::FormatArg>& args) override {
    texts.emplace_back(KeyOf(text), size);
    textArgs.push_back(args);
    return *this;
  }
  IAlertView& AddText(const std::string& text, float size) override {
    texts.emplace_back(text, size);
    return *this;
  }
  // Images and input fields are accepted so that a builder's call chain keeps going, but they
  // leave no trace to assert on.
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t,
                            int32_t, bool) override {
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& t, ButtonCompletion completion) override {
    buttons.push_back({color, KeyOf(t), std::move(completion)});
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const std::string& t, ButtonCompletion completion) override {
    buttons.push_back({color, t, std::move(completion)});
    return *this;
  }
  IAlertView& SetHideCloseButton(bool hidden) override {
    hideCloseButton = hidden;
    return *this;
  }
  // Shares one flag with SetTapToClose, so the later of the two calls decides.
  IAlertView& SetBackgroundDismissComponent(bool enabled) override { return SetTapToClose(enabled); }
  // Only counts the call and runs the completion before returning; the recorded content stays
  // readable.
  void Dismiss(std::function<void()> completion) override {
    ++dismissed;
    if (completion) completion();
  }
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool isLoading, std::shared_ptr<Orvex::UI::UIButton>) override { loading.push_back(isLoading); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // Taps the button titled `key` ("<table>/<key>").
  void Tap(const std::string& key) {
    // The first button with a matching title wins. The loop is left right after the completion,
    // which receives this view and could change the button list. The completion gets null as its
    // second argument, so it must not rely on a button there.
    for (auto& button : buttons)
      if (button.title == key) {
        button.completion(*this, nullptr);
        return;
      }
    ADD_FAILURE() << "no button " << key;
  }
};

class AlertRecorder final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage> {
 public:
  struct Alert {
    Orvex::Presentation::DisplayAlertMessage message;
    std::shared_ptr<RecordingAlertView> view;
  };
  std::vector<Alert> alerts;
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override {
    auto view = std::make_shared<RecordingAlertView>();
    // Runs during delivery, so the view is filled by the time the alert is in the list. A message
    // without a builder is still recorded, with an empty view.
    if (message.builder) message.builder(*view);
    alerts.push_back({message, view});
  }
};

}  // namespace VNT::Startup::Testing
