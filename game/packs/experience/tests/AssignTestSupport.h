/*
 * Turns bus messages and alert building into plain text lines that a test can compare in order.
 * AssignHeard listens for the three messages, while RecordingAlert is handed to code that builds
 * an alert and returns itself from the builder calls so that chains work. Buttons are also kept
 * with their completions, so a test can build an alert first and tap it afterwards. The wording of
 * the lines is what tests compare, so changing a format changes the expected texts too.
 */
#pragma once
// What the assign tests hear on the bus (alerts, reward requests, state requests) and an alert that
// records what a builder puts on it; its Dismiss completes at once, as a finished removal does.
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/packs/experience/presentation/PackExperienceState.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Packs::Testing {

class AssignHeard final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>,
                          public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage>,
                          public Orvex::Core::ISubscriber<PackExperienceStateChangeMessage> {
 public:
  // Alerts are kept whole and leave no text line, so their order against rewards and requests is
  // not recorded.
  std::vector<Orvex::Presentation::DisplayAlertMessage> alerts;
  std::vector<std::string> lines;  // "reward [..]" and "request N" in arrival order
  // Pointing this at the `lines` of a CallLog gives one sequence of server calls and bus messages.
  // The vector is not owned and must outlive this listener's use of it.
  std::vector<std::string>* log = nullptr;  // when set, the lines join it too

  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override { alerts.push_back(message); }
  void OnMessage(const Progression::RoutingRewardRequestMessage& message) override {
    // The opening text is 8 characters long, so a size above 8 means an entry is already there and
    // a comma is due. One reference reads like: reward [{5, {12, "Gold", 3}}]. A null list gives
    // "reward []", the same as an empty one.
    std::string line = "reward [";
    if (message.entityReferences)
      for (const auto& reference : *message.entityReferences)
        line += (line.size() > 8 ? ", " : "") + std::string("{") + std::to_string(reference->id) + ", {" +
                std::to_string(reference->entity->id) + ", \"" + reference->entity->name + "\", " +
                std::to_string(reference->entity->typeId) + "}}";
    // The suffixes record only that a completion or context is present; the completion is not run
    // here.
    Add(line + "]" + (message.onComplete ? " with completion" : "") + (message.context ? " with context" : ""));
  }
  void OnMessage(const PackExperienceStateChangeMessage& message) override {
    // The enum's number is written, so AssignDidAppear gives "request 4".
    Add("request " + std::to_string(static_cast<int>(message.requestedState)));
  }

 private:
  void Add(const std::string& line) {
    lines.push_back(line);
    if (log) log->push_back(line);
  }
};

class RecordingAlert final : public Orvex::Presentation::IAlertView {
 public:
  struct Button {
    Orvex::Presentation::AlertViewButtonColor color;
    std::string title;
    ButtonCompletion completion;
  };
  std::vector<std::string> lines;
  std::vector<Button> buttons;
  int dismissed = 0;

  // A localized text is identified by table and entry, as "table/entry", so no translation has to
  // be loaded.
  static std::string Key(const Engine::LocalizedString& text) { return text.TableReference() + "/" + text.TableEntryReference(); }
  IAlertView& SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>& args) override {
    // Only the number of format arguments is recorded, not their values.
    lines.push_back("title " + Key(title) + " args " + std::to_string(args.size()));
    return *this;
  }
  IAlertView& SetTitle(const std::string& title) override {
    lines.push_back("raw title " + title);
    return *this;
  }
  IAlertView& SetTapToClose(bool enabled) override {
    lines.push_back(std::string("tap to close ") + (enabled ? "on" : "off"));
    return *this;
  }
  IAlertView& AddText(const Engine::LocalizedString& text, float size, const std::vector<Engine::FormatArg>& args) override {
    // The size loses its fraction in the cast: 24.5 is recorded as 24.
    lines.push_back("text " + Key(text) + " " + std::to_string(static_cast<int>(size)) + " args " + std::to_string(args.size()));
    return *this;
  }
  IAlertView& AddText(const std::string& text, float) override {
    lines.push_back("raw text " + text);
    return *this;
  }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t,
                            int32_t, bool) override {
    return *this;
  }
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor color, const Engine::LocalizedString& title,
                        ButtonCompletion completion) override {
    lines.push_back("button " + std::to_string(static_cast<int>(color)) + " " + Key(title));
    // The title is stored in Key form, so Tap needs "table/entry" for a localized button.
    buttons.push_back({color, Key(title), std::move(completion)});
    return *this;
  }
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor color, const std::string& title, ButtonCompletion completion) override {
    // A button with a raw title goes into `buttons` only and leaves no entry in `lines`.
    buttons.push_back({color, title, std::move(completion)});
    return *this;
  }
  IAlertView& SetHideCloseButton(bool hidden) override {
    lines.push_back(std::string("close button ") + (hidden ? "hidden" : "shown"));
    return *this;
  }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  void Dismiss(std::function<void()> completion) override {
    // Counted before the completion runs, so code inside the completion already sees the new
    // number.
    ++dismissed;
    if (completion) completion();
  }
  // The handler is dropped, so neither Dismiss nor Tap runs it.
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // Taps the button titled `title` (its completion, as the alert screen runs it).
  void Tap(const std::string& title) {
    // Each button with this title is run, in the order added; an unknown title does nothing. The
    // completion gets null for the pressed button.
    for (auto& button : buttons)
      if (button.title == title && button.completion) button.completion(*this, nullptr);
  }
};

}  // namespace VNT::Packs::Testing
