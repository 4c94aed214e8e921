#pragma once
// The collection book screen: its controller passes the view's events to the presenter; its view
// loads the book template by key and hands it the data; the template's root (ScrapbookRemoteView)
// holds the page engine, the navigation buttons and the swipe zones and keeps them in step with the
// current section.
//
// Screen road: the controller asks for the data (reload false) when the view has loaded; the
// spinner shows only when that takes over 0.2 s. The first answer instantiates the book template
// under the container and configures it (appear animation); the template's OpenBook turns the cover
// after 0.2 s, and once more onto the first index spread for a player who has seen the foreword. A
// turn or jump makes the navigation inert until the page has changed; close stays usable. Later
// answers (reload true, after a claim) lay the book out again on the same section and spread.
//
// The template is loaded asynchronously and awaited: a reload that arrives before the book exists
// configures it once there, with the newest data; a failed load is logged and the spinner hides
// (the screen can still be closed by the presenter's other paths). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/content/AssetReference.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/progression/collection-book/presentation/ScrapbookPoolAbleView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Progression {

class IScrapbookView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<ScrapbookViewModelPtr> models, std::vector<ScrapbookRewardViewModelPtr> rewards, bool reload,
                           bool hasSeenForeword) = 0;
};

// The book's presenter as the screen uses it: loads the book, claims a user reward, opens the
// market's player search, closes the screen.
class IScrapbookPresenter : public virtual Orvex::Presentation::IPresenter<IScrapbookView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(bool reload) = 0;
  virtual Engine::Task<void> ClaimAsync(std::int64_t id, ClaimContext context) = 0;
  virtual void OpenPlayerFilter(Players::PlayerFilterViewModelPtr filter,
                                std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> deeplink) = 0;
  virtual void Close() = 0;
};

// One navigation button with its appear and disappear animations. Show makes the button usable when
// its appear sequence starts; Hide makes it inert when its disappear sequence completes.
class ScrapbookNavigationButtonView : public Orvex::UI::UIView {
 public:
  void Show(bool animated);
  void Hide(bool animated);
  // Shown state unchanged: only the button's interactivity follows `toggle`.
  void Toggle(bool toggle, bool animated);
  void ToggleButton(bool toggle, bool animated);
  bool isShowing() const noexcept { return _isShowing; }

  // ---- Editor data and state (declaration order) ----------------------------------------------
  Engine::ComponentRef<UI::BaseButton> button;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearAnimation;
  bool _isShowing = false;
  Engine::Sequence _appearSequence;
  Engine::Sequence _disappearSequence;

 private:
  void SetButtonEnabled(bool enabled);
  static void Drop(Engine::Sequence& sequence);
  Engine::Sequence Build(const std::shared_ptr<Engine::IAnimationSequenceController>& animation) const;
};

class ScrapbookRemoteView : public Orvex::UI::UIView {
 public:
  void Configure(const std::vector<ScrapbookViewModelPtr>& models, const std::vector<ScrapbookRewardViewModelPtr>& rewards,
                 bool reload, bool hasSeenForeword);
  // Bound in the template: after 0.2 s one page forward; a reader who has seen the foreword gets a
  // second turn onto the index.
  void OpenBook();
  // The book's page-will-change: every button but close usable by `active`, the swipe zones by `swipe`.
  void SetInteraction(bool active, bool swipe);
  // The book's page-changed: buttons, background and swipe zones for the current section.
  void SetViewState();

  // ---- Editor data and state (declaration order) ----------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  Engine::ComponentRef<ScrapbookPoolAbleView> scrapbookPoolAbleView;
  Engine::ComponentRef<Engine::CanvasGroup> _scrapbookStackedBackground;
  Engine::ComponentRef<ScrapbookNavigationButtonView> forewordNavigationButtonView;
  Engine::ComponentRef<ScrapbookNavigationButtonView> closeNavigationButtonView;
  Engine::ComponentRef<ScrapbookNavigationButtonView> indexNavigationButtonView;
  Engine::ComponentRef<ScrapbookNavigationButtonView> indexSpecialNavigationButtonView;
  Engine::ComponentRef<ScrapbookNavigationButtonView> rewardNavigationButtonView;
  Engine::ComponentRef<ScrapbookNavigationButtonView> nextNavigationButtonView;
  Engine::ComponentRef<ScrapbookNavigationButtonView> previousNavigationButtonView;
  Engine::ComponentRef<Orvex::UI::UIView> _leftSwipeZone;
  Engine::ComponentRef<Orvex::UI::UIView> _rightSwipeZone;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;
  bool _hasSeenForeword = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<ScrapbookNavigationButtonView*> Buttons() const;
  void OnButton(ScrapbookNavigationButtonView* button);
};

class ScrapbookView : public Orvex::Presentation::BaseViewControllerView, public IScrapbookView {
 public:
  Engine::Event<> onClose;
  Engine::Event<std::int64_t, ClaimContext> onClaim;
  Engine::Event<Players::PlayerFilterViewModelPtr> onOpenPage;

  void DidLoadData(std::vector<ScrapbookViewModelPtr> models, std::vector<ScrapbookRewardViewModelPtr> rewards, bool reload,
                   bool hasSeenForeword) override;
  // The book template under the container, wired and configured (reload false); awaited.
  Engine::Task<void> OpenView(std::vector<ScrapbookViewModelPtr> models, std::vector<ScrapbookRewardViewModelPtr> rewards,
                              bool reload, bool hasSeenForeword);
  const std::shared_ptr<ScrapbookRemoteView>& remoteView() const noexcept { return _scrapbookRemoteView; }

  // ---- Editor data and state (declaration order) ----------------------------------------------
  Engine::ComponentRef<Engine::RectTransform> _container;
  Engine::AssetReference _scrapbookRemoteViewAssetReference;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  std::shared_ptr<ScrapbookRemoteView> _scrapbookRemoteView;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct PendingReload {
    std::vector<ScrapbookViewModelPtr> models;
    std::vector<ScrapbookRewardViewModelPtr> rewards;
    bool hasSeenForeword = false;
  };
  void Wire();
  void Unwire();

  bool _isOpening = false;
  std::unique_ptr<PendingReload> _pendingReload;
  Engine::AsyncOperationHandle<Engine::GameObject> _handle;
  std::shared_ptr<Engine::GameObject> _instance;
  Engine::Event<std::int64_t, ClaimContext>::Token _claimToken = 0;
  Engine::Event<Players::PlayerFilterViewModelPtr>::Token _filterToken = 0;
  Engine::Event<>::Token _closeToken = 0;
  bool _wired = false;
};

class ScrapbookViewController : public Orvex::Presentation::ViewController<ScrapbookView, IScrapbookView, IScrapbookPresenter> {
  using Base = Orvex::Presentation::ViewController<ScrapbookView, IScrapbookView, IScrapbookPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  Engine::Task<void> ClaimAsync(std::int64_t id, ClaimContext context);
  void OnClose();
  void OpenPlayerFilterPage(Players::PlayerFilterViewModelPtr filter);

  // The market's player search (configuration).
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> _marketFilterDeeplinkDefinition;

 private:
  Engine::Event<>::Token _closeToken = 0;
  Engine::Event<std::int64_t, ClaimContext>::Token _claimToken = 0;
  Engine::Event<Players::PlayerFilterViewModelPtr>::Token _openToken = 0;
  bool _listening = false;
};

}  // namespace VNT::Progression
