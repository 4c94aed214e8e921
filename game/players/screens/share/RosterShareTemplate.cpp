/*
 * Builds a screen's object tree in code, fills the view's fields with pointers into that tree, and
 * registers the builder together with the link that opens it. The two file-local helpers add one
 * strength figure and one position block, and the main builder calls them while it works from the
 * canvas down to the blocks. The view is the meeting point: the parts are stored on it, and the
 * controller receives it. Building and wiring come first, and the root is activated last.
 */
#include "game/players/screens/share/RosterShareTemplate.h"

#include <string>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/ui/components/UITextView.h"
#include "game/account/UserBindings.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"
#include "game/players/screens/share/RosterShare.h"
#include "game/ui/rating/RatingView.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindingWrappers.h"

namespace VNT::Players {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "Players";
// As many cards as the widest position holds on a roster (six wide receivers or linebackers).
constexpr int kCardsPerBlock = 6;

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }

// One strength figure of the squad: its description beside its value.
void StrengthFigure(UI::PlayerStatsGroupView& group, const char* name, UI::RosterStrengthStatView::Type type) {
  // The figure's own object becomes the parent of its title, value and badge, so the same child
  // names can recur under the four figures without clashing.
  auto* figure = With<UI::RosterStrengthStatView>(name, group.GetGameObject());
  figure->_type = type;
  figure->_strengthDescriptionTextView = With<Orvex::UI::UITextView>("Title", figure->GetGameObject());
  figure->_strengthValueTextView = With<Orvex::UI::UITextView>("Value", figure->GetGameObject());
  // Indexed by the figure's type.
  figure->_localizations = {Text("Share_Strength_Overall"), Text("Share_Strength_Offense"), Text("Share_Strength_Defense"),
                            Text("Share_Strength_Special")};
  figure->_strengthImageView = With<Orvex::UI::UIImageView>("Badge", figure->GetGameObject());
  // Figures join the group in call order, so the calls in the builder below decide the order of
  // this list.
  group._playerStats.emplace_back(figure);
}

// A position's block, named by the position: title, rating and the cards with their ordinals.
RosterSharePositionGroupView* PositionBlock(Engine::GameObject* parent, Player::Position position,
                                            const std::shared_ptr<PlayerLocalizedPositionCollection>& titles) {
  // The temporary string lives until the end of this statement, so the character pointer stays
  // valid for the whole call.
  auto* block = With<RosterSharePositionGroupView>(std::string(ToString(position)).c_str(), parent);
  auto* object = block->GetGameObject();
  block->position = position;
  // The title collection is shared between the blocks, not loaded per block.
  block->_positionCollection = titles;
  block->_positionTitleTextView = With<Orvex::UI::UITextView>("Title", object);
  auto* rating = With<UI::RatingView>("Rating", object);
  rating->_value = With<Orvex::UI::UITextView>("Value", rating->GetGameObject());
  block->_ratingView = rating;
  block->_ordinalFormat = Text("Share_Ordinal");
  // The block gets six cards whatever the position. Card and ordinal are appended in the same
  // pass, so index 2 in both lists means the third card and the ordinal sitting on it. Code that
  // adds to one list must add to the other.
  for (int i = 0; i < kCardsPerBlock; ++i) {
    auto* card = Playbook::MakeNamedPlayerCard("Card", object);
    block->_playerViews.emplace_back(card);
    block->_ordinalTextViews.emplace_back(With<Orvex::UI::UITextView>("Ordinal", card->GetGameObject()));
  }
  return block;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeRosterShareTemplate() {
  auto object = MakeScreenObject(kRosterShareTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<RosterShareView>();
  // The picture is drawn on a canvas of its own, off but while it is taken.
  auto pictureObject = Part("Picture", root);
  auto canvas = pictureObject->AddComponent<Engine::Canvas>();
  canvas->SetEnabled(false);
  view->_canvas = canvas.get();
  auto content = Part("Content", pictureObject.get());
  // The captured rectangle belongs to the content, not to the canvas object above it, so a part
  // must hang under the content to count as inside it. GetOrAdd yields a reference, so there is an
  // address to store even if the object had no rectangle yet.
  view->_captureRect = &Engine::RectTransform::GetOrAdd(*content);

  auto* franchise = Bindable<Account::FranchiseBindableView>("Franchise", content.get());
  // The name text sits under the franchise part and is also handed that bindable view, which ties
  // the text to the franchise bound there. The user's name below follows the same pattern.
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>("Name", franchise->GetGameObject(), *franchise);
  view->_franchiseBindableView = franchise;
  auto* user = Bindable<Account::UserBindableView>("User", content.get());
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>("Name", user->GetGameObject(), *user);
  view->_userBindableView = user;

  auto* strength = With<UI::PlayerStatsGroupView>("Strength", content.get());
  using Type = UI::RosterStrengthStatView::Type;
  StrengthFigure(*strength, "Overall", Type::Overall);
  StrengthFigure(*strength, "Offense", Type::Offense);
  StrengthFigure(*strength, "Defense", Type::Defense);
  StrengthFigure(*strength, "Special", Type::Special);
  view->_playerStatsGroupView = strength;

  // A block per position, the platoons in their order.
  auto positions = Part("Positions", content.get());
  // Loaded once ahead of the loops, so the blocks share one collection.
  const auto titles = Playbook::LoadPositionTitles();
  // The outer list fixes the platoon order and the constants fix the order within a platoon. The
  // view's list of blocks therefore runs through offense first, then defense, then special.
  for (const auto platoon : {Platoon::Offense, Platoon::Defense, Platoon::Special})
    for (const auto position : VNT::UI::VNTUIConstants::positions().at(platoon))
      view->_positionGroupViews.emplace_back(PositionBlock(positions.get(), position, titles));
  view->_shareText = Text("Share_Text");

  root->AddComponent<RosterShareViewController>()->view = view;
  MakeTouchable(*root);
  // Activation waits until the view's fields and the controller's view are set, so code that runs
  // on waking finds them filled.
  root->SetActive(true);
  return object;
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> RosterShareLink() {
  // The static local is built on the first call and kept, so later calls return the same
  // definition, including the one given to AddMainLink.
  static const auto link = MakeLink(kRosterShareTemplate, "vnt://rostershare", Engine::TypeOf<RosterShareView>(),
                                    Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  return link;
}

void RegisterRosterShareScreen() {
  // Only a function is registered here. A call to it builds a new tree, so two calls share no
  // objects. The name is the one the link carries, and the two must stay equal for the link to
  // find this template.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kRosterShareTemplate, [] { return MakeRosterShareTemplate(); });
  AddMainLink(RosterShareLink());
}

}  // namespace VNT::Players
