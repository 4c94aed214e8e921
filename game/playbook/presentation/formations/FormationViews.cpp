/*
 * Fills the three drawings with sprites, titles, player cards and rating spots. The small-spot and
 * card views plug into BaseFormationsView::Configure, which asks GetPositionRectTransform what to
 * move and calls ConfigurePosition to dress spot i. The strength view stands apart and sends both
 * of its Bind overloads through Light. Listed components are checked for null or destroyed before
 * use, so a gap in the designer's lists just leaves that element out.
 */
#include "game/playbook/presentation/formations/FormationViews.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "framework/core/foundation/EnumNames.h"

namespace VNT::Playbook {

void FormationSmallSpotView::ConfigurePosition(Platoon, Position position, std::int32_t index) {
  const auto i = static_cast<std::size_t>(index);
  // Images and titles share the index but are checked apart, so a shorter title list only leaves
  // the later spots untitled.
  if (i < _positions.size() && !Engine::IsNullOrDestroyed(_positions[i].get()))
    _positions[i]->SetSprite(IsSquare(position) ? _squareSprite : _circleSprite);
  if (i < _titleTextViews.size() && !Engine::IsNullOrDestroyed(_titleTextViews[i].get()))
    _titleTextViews[i]->SetText(std::string(Orvex::Core::EnumName(position)));
}

Engine::RectTransform* FormationSmallSpotView::GetPositionRectTransform(Orvex::UI::UIImageView& view) {
  return &view.rectTransform();
}

Engine::RectTransform* FormationPlayerCardView::GetPositionRectTransform(Players::UserPlayerBindableView& view) {
  auto* object = view.GetGameObject();
  if (!object) return nullptr;
  if (auto* holder = object->Parent())
    if (auto* rect = Engine::RectTransform::Of(holder)) return rect;
  return Engine::RectTransform::Of(object);
}

void FormationPlayerCardView::Configure(const FormationDefinitionPtr& definition, const TacticsLineup& lineup,
                                        bool animated) {
  // Placement comes first because the sort at the end reads the heights it sets.
  BaseFormationsView::Configure(definition, animated);
  if (definition) {
    // Counts the players already shown per position. With two WR spots and lineup[WR] = {a, b},
    // both WR cards, the first spot finds a at k = 0 and raises k to 1; the second passes a (seen
    // 0) and stops at b (seen 1).
    std::map<Position, std::size_t> taken;
    const std::size_t spots = std::min(definition->positions.size(), _positions.size());
    for (std::size_t i = 0; i < spots; ++i) {
      const Position position = definition->positions[i].position;
      auto* card = _positions[i].get();
      // A position the line-up has no list for keeps its card as it was.
      const auto list = lineup.find(position);
      if (list == lineup.end() || Engine::IsNullOrDestroyed(card)) continue;
      std::size_t& k = taken[position];
      std::size_t seen = 0;
      for (const auto& entry : list->second) {
        // Entries whose card is of another position do not raise `seen`, so they use up no spot.
        if (!entry.player || !entry.player->content || entry.player->content->position != position) continue;
        if (seen++ == k) {
          card->Bind(entry.player);
          ++k;
          break;
        }
      }
    }
  }
  // Lower cards are drawn over higher ones: order by height, highest first, and draw in that order.
  std::stable_sort(_positions.begin(), _positions.end(), [this](const auto& a, const auto& b) {
    // An element without a rectangle counts as height 0. The sort rearranges `_positions` itself,
    // so later calls that go by index see the new order.
    auto* ra = Engine::IsNullOrDestroyed(a.get()) ? nullptr : GetPositionRectTransform(*a.get());
    auto* rb = Engine::IsNullOrDestroyed(b.get()) ? nullptr : GetPositionRectTransform(*b.get());
    const float ya = ra ? ra->anchoredPosition().y : 0;
    const float yb = rb ? rb->anchoredPosition().y : 0;
    return ya > yb;
  });
  for (std::size_t i = 0; i < _positions.size(); ++i) {
    if (Engine::IsNullOrDestroyed(_positions[i].get())) continue;
    auto* rect = GetPositionRectTransform(*_positions[i].get());
    // The index goes to the object whose rectangle was placed; reordering a card inside its holder
    // would not change which holders overlap.
    if (auto* holder = rect ? rect->GetGameObject() : nullptr) holder->SetSiblingIndex(i);
  }
}

void FormationPlayerCardView::Bind(const std::vector<Players::UserPlayerViewModelPtr>& players) {
  for (std::size_t i = 0; i < _positions.size(); ++i) {
    if (Engine::IsNullOrDestroyed(_positions[i].get())) continue;
    _positions[i]->Bind(i < players.size() ? players[i] : nullptr);
  }
}

// Spot i needs a value strictly above i: 2.5 lights spots 0, 1 and 2, while 2.0 lights 0 and 1.
// Unlit spots get the empty sprite, so an earlier, higher rating leaves nothing behind.
void FormationStrengthSpotsView::Light(double pass, double rush) {
  for (std::size_t i = 0; i < _passSpots.size(); ++i)
    if (!Engine::IsNullOrDestroyed(_passSpots[i].get()))
      _passSpots[i]->SetSprite(pass > static_cast<double>(i) ? _activePassSprite : _emptyPassSprite);
  for (std::size_t i = 0; i < _rushSpots.size(); ++i)
    if (!Engine::IsNullOrDestroyed(_rushSpots[i].get()))
      _rushSpots[i]->SetSprite(rush > static_cast<double>(i) ? _activeRushSprite : _emptyRushSprite);
}

void FormationStrengthSpotsView::Bind(const FormationViewModel& formation) {
  Light(formation.passRating, formation.rushRating);
}

void FormationStrengthSpotsView::Bind(const std::vector<FormationViewModelPtr>& formations) {
  double pass = 0;
  double rush = 0;
  std::size_t count = 0;
  for (const auto& formation : formations) {
    // Null formations count neither in the sums nor in the divisor.
    if (!formation) continue;
    pass += formation->passRating;
    rush += formation->rushRating;
    ++count;
  }
  if (count > 0) {
    pass /= static_cast<double>(count);
    rush /= static_cast<double>(count);
  }
  Light(pass, rush);
}

}  // namespace VNT::Playbook
