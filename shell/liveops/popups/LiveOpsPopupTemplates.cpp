#include "shell/liveops/popups/LiveOpsPopupTemplates.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIRawImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"
#include "shell/liveops/popups/LiveOpsCenterPopupViewController.h"
#include "shell/liveops/popups/LiveOpsPlayersPopupViewController.h"
#include "shell/liveops/popups/MarketingEventPlayerCollectionView.h"
#include "shell/liveops/popups/MarketingEventPlayerCollectionViewCell.h"

namespace VNT::LiveOps {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "LiveOps";
constexpr float kAnimationSeconds = 0.2f;
// Cards made ahead: an event shows a handful.
constexpr std::int32_t kCardPool = 6;
// A card's width as a part of the row's height, and the row's band of the popup's height: the
// event's few cards side by side across a phone held upright.
constexpr float kCardAspectRatio = 0.5f;
constexpr float kRowBottom = 0.4f, kRowTop = 0.7f;

// The layout's close control: asks the stack to take the popup's screen off (animated). The
// screen's removal destroys it, which tells the template's dismissal; the view's own Dismiss
// would destroy the screen's object under the stack instead. Its references point into the copy
// it is cloned with.
template <class TController>
class CloseOnClick final : public Engine::Component {
 public:
  Engine::ComponentRef<Orvex::UI::UIButton> button;
  Engine::ComponentRef<TController> controller;

  void Awake() override {
    auto* close = button.get();
    if (!close) return;
    _listened = close;
    _token = close->onClick.Add([this] {
      if (auto* screen = controller.get()) screen->Dismiss();
    });
  }
  void OnDestroy() override {
    if (auto* close = _listened.get()) close->onClick.Remove(_token);
    _listened = nullptr;
  }

 private:
  Engine::ComponentRef<Orvex::UI::UIButton> _listened;
  Engine::Event<>::Token _token = 0;
};

// The parts every live-ops popup has: the background, and the content the base keeps hidden until
// the background is in. Returns the content's object.
Engine::GameObject* BaseParts(UI::BaseLiveOpsView& view, Engine::GameObject* root) {
  view._backgroundImageView = With<Orvex::UI::UIRawImageView>("Background", root);
  auto* content = With<Engine::CanvasGroup>("Content", root);
  view._contentCanvasGroup = content;
  return content->GetGameObject();
}

// The close button under `parent`, titled "Close", wired to the screen's own removal.
template <class TController>
Orvex::UI::UIButton* CloseButton(Engine::GameObject* parent, TController& controller) {
  auto* close = MakeButton("Close", parent);
  Label("Title", close->contentCanvasGroup()->GetGameObject(), Engine::LocalizedString(kTable, "LiveOpsPopup_Close"));
  auto wiring = close->GetGameObject()->AddComponent<CloseOnClick<TController>>();
  wiring->button = close;
  wiring->controller = &controller;
  return close;
}

// Modal, closed by the back key too.
template <class TController>
void ModalDefinition(TController& controller) {
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  controller.definition = definition;
}

// A card of the row: the event player's card with its name.
MarketingEventPlayerCollectionViewCell* MakeCard(Engine::GameObject& templates) {
  auto* cell = With<MarketingEventPlayerCollectionViewCell>("Card", &templates);
  auto* card = With<Players::UserPlayerBindableView>("Player", cell->GetGameObject());
  auto* player = Bindable<Players::PlayerBindableView>("Card", card->GetGameObject());
  BoundText<Players::PlayerTextBindingWrapper, Players::PlayerFullNameTextBinding>("Name", player->GetGameObject(), *player);
  card->_playerBindableView = player;
  cell->userPlayerBindableView = card;
  return cell;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeLiveOpsCenterPopupTemplate() {
  auto screen = MakeScreenObject(kLiveOpsCenterPopupTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<LiveOpsCenterPopupView>();
  auto* content = BaseParts(*view, root);
  view->_titleTextView = With<Orvex::UI::UITextView>("Title", content);
  view->_descriptionTextView = With<Orvex::UI::UITextView>("Description", content);
  auto* confirm = MakeButton("Confirm", content);
  view->_ctaButton = confirm;
  view->_ctaTextView = With<Orvex::UI::UITextView>("Text", confirm->contentCanvasGroup()->GetGameObject());
  auto controller = root->AddComponent<LiveOpsCenterPopupViewController>();
  controller->view = view;
  CloseButton(content, *controller);
  ModalDefinition(*controller);
  controller->SetAnimations(TimedSequence(root, "Appear", kAnimationSeconds), TimedSequence(root, "Disappear", kAnimationSeconds));
  MakeTouchable(*root);
  screen->SetActive(true);
  return screen;
}

std::shared_ptr<Engine::GameObject> MakeLiveOpsPlayersPopupTemplate() {
  auto screen = MakeScreenObject(kLiveOpsPlayersPopupTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<LiveOpsPlayersPopupView>();
  auto* content = BaseParts(*view, root);
  view->_titleTextView = With<Orvex::UI::UITextView>("Title", content);
  view->_subtitleTextView = With<Orvex::UI::UITextView>("Subtitle", content);

  // The row of the event's cards on its horizontal scroll view.
  auto rowObject = Part("Players", content);
  auto scroll = rowObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  scroll->vertical = false;
  auto* rowContent = &Engine::RectTransform::GetOrAdd(*Part("Content", rowObject.get()));
  scroll->content = rowContent;
  auto row = rowObject->AddComponent<MarketingEventPlayerCollectionView>();
  row->scrollView = scroll.get();
  row->_initialCellsPerFrameInstantiateLimit = 100;
  view->_collectionView = row.get();
  auto templates = Part("Templates", root);
  templates->SetActive(false);
  auto* card = MakeCard(*templates);
  row->Register<MarketingEventPlayerCollectionViewCell>(card->SharedAs<MarketingEventPlayerCollectionView::Cell>(), kCardPool);

  auto* confirm = MakeButton("Confirm", content);
  view->_ctaButton = confirm;
  view->_ctaTextView = With<Orvex::UI::UITextView>("Text", confirm->contentCanvasGroup()->GetGameObject());
  view->_appearSequenceController = TimedSequence(root, "AppearSequence", kAnimationSeconds);
  view->_disappearSequenceController = TimedSequence(root, "DisappearSequence", kAnimationSeconds);
  auto controller = root->AddComponent<LiveOpsPlayersPopupViewController>();
  controller->view = view;
  CloseButton(content, *controller);
  ModalDefinition(*controller);
  controller->SetAnimations(TimedSequence(root, "Appear", kAnimationSeconds), TimedSequence(root, "Disappear", kAnimationSeconds));
  MakeTouchable(*root);
  // The row lays its cards' copies out itself, from the content's left edge across its height.
  rowObject->AddComponent<Engine::Graphic>();
  Band(Engine::RectTransform::GetOrAdd(*rowObject), kRowBottom, kRowTop);
  rowContent->SetAnchorMin({0, 0});
  rowContent->SetAnchorMax({0, 1});
  rowContent->SetPivot({0, 1});
  // The layout goes in once the row woke, so its first load waits for the card pool; one card a
  // column, its width from the row's height.
  screen->SetActive(true);
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>();
  layout->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  layout->desiredElementsPerRow = 1;
  layout->desiredAspectRatio = kCardAspectRatio;
  row->SetLayoutEngine(layout);
  return screen;
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> MakeLiveOpsCenterPopupLink() {
  return MakeLink(kLiveOpsCenterPopupTemplate, "", Engine::TypeOf<LiveOpsCenterPopupView>(),
                  Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> MakeLiveOpsPlayersPopupLink() {
  return MakeLink(kLiveOpsPlayersPopupTemplate, "", Engine::TypeOf<LiveOpsPlayersPopupView>(),
                  Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
}

void RegisterLiveOpsPopupTemplates() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kLiveOpsCenterPopupTemplate, [] { return MakeLiveOpsCenterPopupTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kLiveOpsPlayersPopupTemplate, [] { return MakeLiveOpsPlayersPopupTemplate(); });
}

}  // namespace VNT::LiveOps
