/*
 * Turns what presenters ask for into short strings, so a test can compare a whole list of them in
 * order. The router is subscribed to a message bus; on a message it passes itself, or a local
 * toast view, to the message's builder, and the builder's calls end up as entries in `heard`.
 * Scripted actions work the other way round: the test supplies the answer and later reads which
 * inputs were asked. The strength presenter records its loads and finishes at once, and a helper
 * builds the panel that uses such a presenter. Nothing here navigates or draws.
 */
#pragma once
// Test doubles the league screens' presenter tests share: scripted actions, and a router that
// writes down what routing and toast messages asked for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/players/presentation/stats/IUserStrengthPresenter.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/modes/data/MatchMode.h"

namespace VNT::Leagues::Testing {

using Strings = std::vector<std::string>;

// TInterface is the action interface the code under test expects; the scriptable base turns a call
// into GenerateOutputAsync. Set `answer` before the first call: an empty std::function throws when
// called, and that comes back as a failed task.
template <class TInterface, class TIn, class TOut>
class Scripted final : public Orvex::Actions::ScriptableActionInputOutput<TIn, TOut>, public TInterface {
 public:
  std::function<TOut(const TIn&)> answer;
  // Inputs in call order, added before `answer` runs, so a call whose answer throws is recorded
  // too.
  std::vector<TIn> asked;

 protected:
  Engine::Task<TOut> GenerateOutputAsync(TIn input) override {
    asked.push_back(input);
    // A throwing `answer` becomes a failed task instead of an exception in the caller, so a test
    // scripts a failure by throwing.
    try {
      return Engine::Task<TOut>::FromResult(answer(input));
    } catch (...) {
      return Engine::Task<TOut>::FromException(std::current_exception());
    }
  }
};

// "route <view> <franchiseId> <otherFranchiseId> <matchType>", "report <match id> replay <0|1>" and
// "toast <id> <table>/<entry>".
class Router final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                     public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  Strings heard;
  bool reportHasReplay = true;  // false: a "replay" parameter is written down as "replay given"
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // The builder gets this router as its IRouter, so its routing calls land in the overrides
    // below. A message without a builder leaves no entry.
    if (m.builder) m.builder(*this);
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override {
    // Keeps only the localized text; the other setters return the view so that the builder's chain
    // of calls goes on.
    struct Texts final : Orvex::Presentation::IToastView {
      std::string key;
      IToastView& SetRawTitle(const std::string&) override { return *this; }
      IToastView& SetRawText(const std::string&) override { return *this; }
      IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
      IToastView& SetText(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& arguments) override {
        // Notes that there are arguments but not their values, so a test can tell a formatted text
        // from a plain one.
        key = text.TableReference() + "/" + text.TableEntryReference() + (arguments.empty() ? "" : " with arguments");
        return *this;
      }
      IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
      IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
      IToastView& SetAutoDismissAfter(float) override { return *this; }
    } texts;
    if (m.builder) m.builder(texts);
    // Written even without a builder; the entry then ends after the id and a space.
    heard.push_back("toast " + m.id + " " + texts.key);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    // A "match" parameter marks a match report, and the view type is then not written down. Other
    // routes must carry both franchise ids and the match type, which are read below.
    if (parameters->ContainsKey("match")) {
      // Without "replay" the report takes its default, true.
      const bool replay = !parameters->ContainsKey("replay") || parameters->At("replay").As<bool>();
      // An extra entry before the report's own, so an unexpected parameter makes the compared list
      // one longer.
      if (!reportHasReplay && parameters->ContainsKey("replay")) heard.push_back("replay given");
      heard.push_back("report " + std::to_string(parameters->At("match").As<Match::MatchViewModelPtr>()->id) + " replay " +
                      std::to_string(replay));
      return *this;
    }
    heard.push_back("route " + type->ShortName() + " " + std::to_string(parameters->At("franchiseId").As<std::int64_t>()) + " " +
                    std::to_string(parameters->At("otherFranchiseId").As<std::int64_t>()) + " " +
                    std::to_string(static_cast<int>(parameters->At("matchType").As<Modes::MatchMode>())));
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  // Overlays finish at once with nothing shown, and neither completion is called.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }

};

// The strength panels' presenter: "franchise <id>" for each franchise a panel is given, "own" for
// a panel showing the user's own strength.
class StrengthLoads final : public Players::IUserStrengthPresenter {
 public:
  Strings loads;
  void Bind(std::shared_ptr<Players::IUserStrengthStatsView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::shared_ptr<Account::FranchiseViewModel> franchise) override {
    // A null franchise gets its own text, so a panel handed no side still shows up in the list.
    loads.push_back(franchise ? "franchise " + std::to_string(franchise->id) : std::string("franchise none"));
    return Engine::CompletedTask();
  }
  Engine::Task<void> LoadOwnDataAsync() override {
    loads.push_back("own");
    return Engine::CompletedTask();
  }
};

// A strength panel under `parent` as a tile holds it: its view, and no load of its own on waking
// (the tile hands it a side). Resolves the strength presenter when it wakes.
inline std::shared_ptr<UI::UserStrengthViewController> StrengthPanel(Engine::GameObject& parent, const std::string& name) {
  auto object = Engine::GameObject::Create(name, &parent);
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<UI::UserStrengthView>();
  auto controller = object->AddComponent<UI::UserStrengthViewController>();
  controller->view = view;
  controller->_shouldLoadOnAwake = false;
  return controller;
}

}  // namespace VNT::Leagues::Testing
