/*
 * Turns a StandingViewModel into what a standings row shows: texts, localized names, sprites and
 * the highlight of the player's own row; it also sorts lists of such models. The text bindings
 * share one Bind, which checks its arguments and sets whatever the column's Text returns. Every
 * Bind returns without a change when its target or model is null. The lookups return null for an
 * index they cannot serve, and the name bindings then log a warning and keep the old text.
 */
#include "game/leagues/screens/presentation/StandingBindings.h"

#include <algorithm>
#include <initializer_list>

#include "engine/base/Color.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/foundation/Log.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"

namespace VNT::Leagues {

namespace {
// The culture is read on each call, so decimal marks follow the current one. A text that is
// already set keeps its old form until it is bound again.
std::string Composite(std::string_view format, std::initializer_list<Engine::FormatArg> arguments) {
  return Engine::Format(format, arguments, Engine::Culture::Current());
}
// Takes 64 bits so that a division key too large for 32 is logged with its real value.
void OutOfRange(std::string_view what, std::int64_t index) {
  Orvex::Core::Log::Warning(Orvex::Core::LogChannel::General,
                            std::string(what) + " " + std::to_string(index) + " is outside the designer's list; left as it was");
}
}  // namespace

// ---- Sorting ------------------------------------------------------------------------------------

template <class TPrimary, class TTieBreak>
typename StandingSortDescriptor<TPrimary, TTieBreak>::ListPtr StandingSortDescriptor<TPrimary, TTieBreak>::SortBy(
    const ListPtr& dataSource, TPrimary StandingViewModel::*primary, TTieBreak StandingViewModel::*tieBreak, bool ascending) {
  // Sorts a copy, so the caller's list keeps its order, though both lists share the same models. A
  // null source gives an empty list, never a null one.
  auto sorted = std::make_shared<List>(dataSource ? *dataSource : List{});
  // Stable, so rows equal in both fields stay in the order of the source list.
  std::stable_sort(sorted->begin(), sorted->end(), [&](const StandingViewModelPtr& a, const StandingViewModelPtr& b) {
    // Tested before anything is dereferenced. Two empty entries compare as equal, which
    // std::stable_sort needs for a valid order, and `ascending` has no effect on their place.
    if (!a || !b) return a && !b;  // empty entries last
    const auto& pa = (*a).*primary;
    const auto& pb = (*b).*primary;
    // The direction applies to the primary field only; the tie-break always ascends. Sorting by
    // wins descending, rows with 10 wins and tie-breaks 2 and 1 come out with 1 first, followed by
    // a row with 9 wins.
    if (pa < pb) return ascending;
    if (pb < pa) return !ascending;
    return (*a).*tieBreak < (*b).*tieBreak;
  });
  return sorted;
}

// The template's body is in this source file, so only the pairs instantiated here can be linked
// from elsewhere. Sorting by a new pair of field types needs another line.
template class StandingSortDescriptor<std::int32_t, std::int32_t>;
template class StandingSortDescriptor<std::int32_t, double>;
template class StandingSortDescriptor<double, std::int32_t>;

// ---- Lookups ------------------------------------------------------------------------------------

const Engine::LocalizedString* ConferenceNameCollection::GetLocalization(std::int32_t index) const {
  // The sign is tested before the cast, as a negative index would become a huge size_t. The result
  // points into the collection, so it is valid only while the list is unchanged.
  if (index < 0 || static_cast<std::size_t>(index) >= _conferenceNameLocalizedStrings.size()) return nullptr;
  return &_conferenceNameLocalizedStrings[static_cast<std::size_t>(index)];
}

const Engine::LocalizedString* DivisionNameCollection::GetLocalization(std::int32_t index) const {
  // The index is the combined key from StandingDivisionNameTextBinding::KeyOf, not the bare
  // division id.
  if (index < 0 || static_cast<std::size_t>(index) >= _divisionNameLocalizedStrings.size()) return nullptr;
  return &_divisionNameLocalizedStrings[static_cast<std::size_t>(index)];
}

// Seeds 1 to 4 share entry 0, while 5, 6 and 7 get entries 1, 2 and 3. Seed 0 and seeds above 7
// give -1, meaning no icon.
std::int32_t SeedSpriteCollection::IndexOf(std::int32_t seed) {
  if (seed == 0 || seed > 7) return -1;
  if (seed >= 5) return seed - 4;
  return 0;
}

std::shared_ptr<Engine::Sprite> SeedSpriteCollection::GetSprite(std::int32_t seed) const {
  const auto index = IndexOf(seed);
  // A seed without an icon is normal and is not logged. The warning below is for a collection that
  // is too short: all seeds up to 7 need four entries.
  if (index < 0) return nullptr;
  if (static_cast<std::size_t>(index) >= collection.size()) {
    OutOfRange("seed icon", index);
    return nullptr;
  }
  return collection[static_cast<std::size_t>(index)];
}

// ---- Texts --------------------------------------------------------------------------------------

void BaseStandingTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<StandingViewModel> model) {
  if (!view || !model) return;
  view->SetText(Text(*model));
}

// Defines Text for a column that prints one field unchanged. It is undefined after the list, so
// the name does not leak into the code below.
#define VNT_PLAIN(Name, field) \
  std::string Name::Text(const StandingViewModel& m) const { return Composite("{0}", {m.field}); }
VNT_PLAIN(StandingWinsTextBinding, wins)
VNT_PLAIN(StandingTextLossesBinding, losses)
VNT_PLAIN(StandingTiesTextBinding, ties)
VNT_PLAIN(StandingTotalPointsScoredTextBinding, totalPointsScored)
VNT_PLAIN(StandingTotalPointsAgainstTextBinding, totalPointsAgainst)
VNT_PLAIN(StandingNetPointsTextBinding, totalNetScore)
VNT_PLAIN(StandingTouchDownsScoredTextBinding, touchdownsScored)
VNT_PLAIN(StandingTouchDownsAgainstTextBinding, touchdownsAgainst)
VNT_PLAIN(StandingDivisionWinsTextBinding, divisionWins)
VNT_PLAIN(StandingDivisionLossesTextBinding, divisionLosses)
VNT_PLAIN(StandingDivisionTiesTextBinding, divisionTies)
VNT_PLAIN(StandingConferenceWinsTextBinding, conferenceWins)
VNT_PLAIN(StandingConferenceLossesTextBinding, conferenceLosses)
#undef VNT_PLAIN

std::string StandingWinLoseTieRatioTextBinding::Text(const StandingViewModel& m) const {
  // Ties appear only when there are some: 10, 6, 0 gives "(10 • 6)" and 9, 6, 1 gives "(9 • 6 •
  // 1)".
  if (m.ties != 0) return Composite("({0} \u2022 {1} \u2022 {2})", {m.wins, m.losses, m.ties});
  return Composite("({0} \u2022 {1})", {m.wins, m.losses});
}
std::string StandingWinningPercentageTextBinding::Text(const StandingViewModel& m) const {
  // The value is printed as it is stored, with three decimals and no scaling to percent: 0.75
  // becomes "0.750" with a point as decimal mark.
  return Composite("{0:F3}", {m.winningPercentage});
}
std::string StandingTouchDownRatioTextBinding::Text(const StandingViewModel& m) const {
  return Composite("{0}-{1}", {m.touchdownsScored, m.touchdownsAgainst});
}
std::string StandingDivisionWinLoseTieRatioTextBinding::Text(const StandingViewModel& m) const {
  // The same shortening as the overall record but without brackets: 4, 2, 0 gives "4 • 2".
  if (m.divisionTies < 1) return Composite("{0} \u2022 {1}", {m.divisionWins, m.divisionLosses});
  return Composite("{0} \u2022 {1} \u2022 {2}", {m.divisionWins, m.divisionLosses, m.divisionTies});
}
std::string StandingConferenceTiesTextBinding::Text(const StandingViewModel& m) const {
  // Gives the whole conference record and not just the tie count: 7, 4, 1 becomes "7 • 4 • 1", and
  // with no ties "7 • 4".
  if (m.conferenceTies < 1) return Composite("{0} \u2022 {1}", {m.conferenceWins, m.conferenceLosses});
  return Composite("{0} \u2022 {1} \u2022 {2}", {m.conferenceWins, m.conferenceLosses, m.conferenceTies});
}
std::string StandingConferenceWinLoseTieRatioTextBinding::Text(const StandingViewModel& m) const {
  // Keeps the third number even when it is zero, so 8, 4, 0 gives "8 • 4 • 0".
  return Composite("{0} \u2022 {1} \u2022 {2}", {m.conferenceWins, m.conferenceLosses, m.conferenceTies});
}
std::string StandingSeedTextBinding::Text(const StandingViewModel& m) const {
  // Seed 0 stands for no seed here. Seeds above 7 are still printed as numbers although they have
  // no icon.
  if (m.seed == 0) return "-";
  return Composite("{0}", {m.seed});
}

// ---- Names, images, highlight -------------------------------------------------------------------

void StandingConferenceNameLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                                      std::shared_ptr<StandingViewModel> model) {
  if (!text || !model || !_conferenceNameCollection) return;
  // The conference id is used as the index without an offset, so conference 1 reads the list's
  // second entry.
  const auto* name = _conferenceNameCollection->GetLocalization(model->conferenceId);
  if (!name) {
    OutOfRange("conference name", model->conferenceId);
    return;
  }
  text->SetStringReference(*name);
}

std::int64_t StandingDivisionNameTextBinding::KeyOf(const StandingViewModel& model) {
  // Four divisions per conference in one row of keys: division 1 of conference 1 gives 1 + 4 - 4 =
  // 1, and division 1 of conference 2 gives 1 + 8 - 4 = 5. Both ids are widened first, so the
  // product cannot overflow.
  return static_cast<std::int64_t>(model.divisionId) + static_cast<std::int64_t>(model.conferenceId) * 4 - 4;
}

void StandingDivisionNameTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                           std::shared_ptr<StandingViewModel> model) {
  if (!text || !model || !_divisionNameCollection) return;
  const auto key = KeyOf(*model);
  // A key outside 32 bits counts as having no name; narrowing it could turn it into an index that
  // exists and show the wrong division.
  const auto* name = (key < INT32_MIN || key > INT32_MAX) ? nullptr
                                                          : _divisionNameCollection->GetLocalization(static_cast<std::int32_t>(key));
  if (!name) {
    OutOfRange("division name", key);
    return;
  }
  text->SetStringReference(*name);
}

void StandingConferenceSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> view, std::shared_ptr<StandingViewModel> model) {
  if (!view || !model) return;
  const auto& style = model->conferenceId == 1   ? _nfcSpriteStyleDefinition
                      : model->conferenceId == 2 ? _afcSpriteStyleDefinition
                                                 : _defaultSpriteStyleDefinition;
  // Without a style for the conference the image keeps its present look.
  if (style) style->ApplyStyle(view.get());
}

void StandingConferenceSmallLogoSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> view,
                                                    std::shared_ptr<StandingViewModel> model) {
  if (!view || !model) return;
  // There is no neutral logo here: every conference id other than 1 gets afcSprite.
  view->SetSprite(model->conferenceId == 1 ? nfcSprite : afcSprite);
}

void StandingSeedSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> view, std::shared_ptr<StandingViewModel> model) {
  if (!view || !model) return;
  auto sprite = _spriteCollection ? _spriteCollection->GetSprite(model->seed) : nullptr;
  // The colour is chosen before the sprite is moved from, as the pointer is empty afterwards.
  // Transparent hides an image that has no sprite, and white brings it back when the same view is
  // bound to a seed with an icon.
  view->SetColor(sprite ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 0});
  view->SetSprite(std::move(sprite));
}

void StandingSeedGradientSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> view,
                                             std::shared_ptr<StandingViewModel> model) {
  if (!view || !model) return;
  // Null is set on purpose for seeds above 7, so a view bound earlier to seed 3 loses its gradient
  // when it is bound to seed 8.
  view->SetSprite(model->seed <= 7 ? gradient : nullptr);
}

void StandingOwnCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<StandingViewModel> model) {
  if (!group || !model) return;
  // Alpha is written in both cases, so a reused row that showed the player's own standing drops
  // the highlight for the next model.
  group->SetAlpha(model->isOwnStanding ? _enabledAlphaValue : 0.0f);
}

}  // namespace VNT::Leagues
