#include "game/missions/path/UserMissionPathTemplate.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/economy/presentation/OrvexProductButton.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/buttons/OrvexButton.h"
#include "framework/ui/buttons/OrvexButtonNonInteractableToastPublisher.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/missions/path/UserMissionPathBindings.h"
#include "game/missions/path/UserMissionPathNodeCell.h"
#include "game/missions/path/UserMissionPathNodeContextView.h"
#include "game/missions/path/UserMissionPathView.h"
#include "game/missions/screens/MissionScreenTemplates.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Missions::Path {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "Missions";
// The screen's bands, as fractions of its height from the bottom: the details panel, the trail,
// the header, the close button.
constexpr float kTrailBottom = 0.35f, kHeaderBottom = 0.8f, kCloseBottom = 0.92f;
// A node's column on the trail: a quarter of the phone's reference width.
constexpr float kNodeWidth = 270;
// The data set's path skip and the currency of its price (coins): offered at a locked node that has
// no product of its own, and on the details panel of a mission in progress.
constexpr std::int64_t kSkipProduct = 1482, kSkipCurrency = 1;

Engine::LocalizedString Entry(const char* key) { return Engine::LocalizedString(kTable, key); }

// A node as the trail and the panel show it: its mission's texts and "Locked" while the player does
// not own it yet.
UserMissionPathBindableView* NodeTexts(const char* name, Engine::GameObject* parent) {
  auto* node = Bindable<UserMissionPathBindableView>(name, parent);
  node->_userMissionBindableView = MakeMissionTexts("Mission", node->GetGameObject())->SharedAs<UserMissionBindableView>();
  auto* locked = Bound<UserMissionPathCanvasGroupBindingWrapper, UserMissionPathLockedCanvasGroupBinding, Engine::CanvasGroup>(
      "Locked", node->GetGameObject(), *node);
  Label("Text", locked->GetGameObject(), Entry("Path_Locked"));
  return node;
}

// A purchase button: its price as title, its content hidden and taps refused while the purchase
// runs, and the toast that says why it is disabled.
std::shared_ptr<Orvex::Economy::OrvexProductButton> ProductButton(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto button = object->AddComponent<Orvex::Economy::OrvexProductButton>();
  button->_rootCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  auto content = Part("Content", object.get());
  button->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  button->_hasTitle = true;
  button->_titleTextView = With<Orvex::UI::UITextView>("Price", content.get());
  button->_notEnoughLocalizedString = Entry("Path_NotEnough");
  auto publisher = object->AddComponent<Orvex::UI::OrvexButtonNonInteractableToastPublisher>();
  publisher->_targetButton = button.get();
  button->nonInteractableToastPublisher = publisher.get();
  return button;
}

std::shared_ptr<UserMissionPathNodeCell> NodeCell(const char* name, Engine::GameObject* templates) {
  auto object = Part(name, templates);
  auto cell = object->AddComponent<UserMissionPathNodeCell>();
  cell->_bindableView = NodeTexts("Node", object.get())->SharedAs<UserMissionPathBindableView>();
  cell->_line = Engine::RectTransform::GetOrAdd(*Part("Line", object.get())).SharedAs<Engine::RectTransform>();
  cell->_button = MakeButton("Open", object.get())->SharedAs<Orvex::UI::UIButton>();
  cell->_productButton = ProductButton("Buy", object.get());
  cell->_canSkip = true;
  cell->_skipProductIdentifier.identifier = kSkipProduct;
  cell->_notPurchasableLocalizedString = Entry("Path_NotPurchasable");
  cell->_unlockAnimationSequenceController = TimedSequence(object.get(), "Unlock", 0.3f);
  return cell;
}

Orvex::UI::OrvexButton* PanelButton(const char* name, Engine::GameObject* parent, const char* key) {
  auto* button = With<Orvex::UI::OrvexButton>(name, parent);
  Label("Title", button->GetGameObject(), Entry(key));
  return button;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeUserMissionPathTemplate() {
  auto screen = MakeScreenObject(kUserMissionPathTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<UserMissionPathView>();
  auto* close = MakeButton("Close", root);
  auto header = Part("Header", root);
  Label("Title", header.get(), Entry("Path_Title"));
  view->_userMissionBindableView = MakeMissionTexts("Current", header.get())->SharedAs<UserMissionBindableView>();

  // The trail: three lanes side by side in a horizontal scroll area, the cells laid out by the trail.
  auto trailObject = Part("Trail", root);
  auto scroll = trailObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto content = Part("Content", trailObject.get());
  auto* contentRect = &Engine::RectTransform::GetOrAdd(*content);
  scroll->content = contentRect;
  auto trail = trailObject->AddComponent<UserMissionPathOverView>();
  trail->_uiScrollView = scroll;
  trail->_horizontalLayoutGroup = content->AddComponent<Engine::HorizontalLayoutGroup>();
  trail->_top = Engine::RectTransform::GetOrAdd(*Part("Top", content.get())).SharedAs<Engine::RectTransform>();
  trail->_center = Engine::RectTransform::GetOrAdd(*Part("Middle", content.get())).SharedAs<Engine::RectTransform>();
  trail->_bottom = Engine::RectTransform::GetOrAdd(*Part("Bottom", content.get())).SharedAs<Engine::RectTransform>();
  auto templates = Part("CellTemplates", trailObject.get());
  templates->SetActive(false);
  trail->_userMissionPathOverViewCenterCell = NodeCell("NodeCell", templates.get());
  trail->_userMissionPathOverViewLastCell = NodeCell("LastNodeCell", templates.get());
  trail->_userMissionPathOverViewTopCell = NodeCell("TopNodeCell", templates.get());
  trail->_userMissionPathOverViewBottomCell = NodeCell("BottomNodeCell", templates.get());
  trail->_emptyCell = Part("EmptyCell", templates.get())->AddComponent<UserMissionPathNodeCell>();
  view->_userMissionPathOverView = trail;
  view->_contentRectTransform = contentRect->SharedAs<Engine::RectTransform>();

  // The details panel of the tapped node: its texts and the buttons its state allows.
  auto panelObject = Part("Details", root);
  auto panel = panelObject->AddComponent<UserMissionPathNodeContextView>();
  panel->_rootCanvasGroup = panelObject->AddComponent<Engine::CanvasGroup>();
  panel->_styleBootstrap = panelObject->AddComponent<Orvex::UI::StyleBootstrap>();
  panel->_bindableView = NodeTexts("Node", panelObject.get())->SharedAs<UserMissionPathBindableView>();
  panel->claimButton = PanelButton("Claim", panelObject.get(), "Overview_Claim")->SharedAs<Orvex::UI::OrvexButton>();
  panel->deeplinkButton = PanelButton("Go", panelObject.get(), "Path_Go")->SharedAs<Orvex::UI::OrvexButton>();
  panel->productButton = ProductButton("Buy", panelObject.get());
  panel->productButton->product.identifier = kSkipProduct;
  panel->productButton->currency.identifier = kSkipCurrency;
  panel->_closeButton = MakeButton("Close", panelObject.get())->SharedAs<Orvex::UI::UIButton>();
  view->contextView = panel;

  auto controller = root->AddComponent<UserMissionPathViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  Band(*Engine::RectTransform::Of(close->GetGameObject()), kCloseBottom, 1);
  Band(*Engine::RectTransform::Of(header.get()), kHeaderBottom, kCloseBottom);
  Band(*Engine::RectTransform::Of(trailObject.get()), kTrailBottom, kHeaderBottom);
  Band(*Engine::RectTransform::Of(panelObject.get()), 0, kTrailBottom);
  // After MakeTouchable stretched them: the trail's content grows rightwards from its left edge,
  // the lanes share its height, and each node cell takes the touches on its own rect.
  contentRect->SetAnchorMin({0, 0});
  contentRect->SetAnchorMax({0, 1});
  contentRect->SetPivot({0, 0.5f});
  // The lanes lie one above the other across the content's width (out of its row, which sizes
  // nothing here), each a row of its nodes from the left, one column a node wide.
  const std::pair<Engine::RectTransform*, float> lanes[] = {
      {trail->_top.get(), 2}, {trail->_center.get(), 1}, {trail->_bottom.get(), 0}};
  for (const auto& [lane, third] : lanes) {
    auto* laneObject = lane->GetGameObject();
    laneObject->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    Band(*lane, third / 3, (third + 1) / 3);
    auto row = laneObject->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(true);
  }
  // The panel's buttons show by turns in one place: each takes the touches on its own rect.
  for (auto* button : {panel->claimButton->GetGameObject(), panel->deeplinkButton->GetGameObject(), panel->productButton->GetGameObject()})
    TakeTouches(*button);
  for (const auto& child : templates->Children()) {
    auto& rect = Engine::RectTransform::GetOrAdd(*child);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 1});
    rect.SetSizeDelta({kNodeWidth, 0});
    if (child->Name() == "EmptyCell") continue;
    TakeTouches(*child);
    // The product button sits in the lower third of the node, above its node button.
    auto& buy = *Engine::RectTransform::Of(child->GetComponent<UserMissionPathNodeCell>()->_productButton->GetGameObject());
    Band(buy, 0, 1.0f / 3);
    TakeTouches(*buy.GetGameObject());
  }
  std::weak_ptr<UserMissionPathViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  screen->SetActive(true);
  return screen;
}

void RegisterUserMissionPathTemplate() {
  Orvex::Presentation::ViewTypeRegistry::Register<UserMissionPathView, IUserMissionPathView>();
  AddMainLink(MakeLink(kUserMissionPathTemplate, "vnt://missionpath", Engine::TypeOf<UserMissionPathView>()));
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kUserMissionPathTemplate, [] { return MakeUserMissionPathTemplate(); });
}

}  // namespace VNT::Missions::Path
