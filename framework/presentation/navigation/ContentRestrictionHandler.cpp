/*
 * Answers whether a list of restrictions lets content through, and which entry stands in the way.
 * Both public methods settle the unrestricted case at once and hand the rest to a coroutine, which
 * initialises the entire list before asking anything. The two differ in pace: the yes-or-no answer
 * starts the questions together, while the search for a reason stops at the first refusal.
 */
#include "framework/presentation/navigation/ContentRestrictionHandler.h"

#include "engine/async/WhenAll.h"

namespace Orvex::Presentation {

namespace {

void InitAll(const ContentRestrictionList& restrictions) {
  // Re-runs each restriction's injection on every evaluation, so it reads current services.
  for (const auto& restriction : restrictions)
    if (restriction) restriction->Init();
}

// Takes the list by value, since the coroutine may still be suspended after the caller's own list
// is gone.
Engine::Task<bool> AllAvailable(ContentRestrictionList restrictions, std::shared_ptr<Core::Dictionary> context) {
  InitAll(restrictions);
  std::vector<Engine::Task<bool>> answers;
  answers.reserve(restrictions.size());
  // Every restriction is started before any is awaited.
  for (const auto& restriction : restrictions)
    if (restriction) answers.push_back(restriction->IsContentAvailableAsync(context));
  auto all = Engine::WhenAll(std::move(answers));
  std::vector<bool> results = co_await all;
  // A list of nothing but null entries leaves no results to loop over, so it counts as available.
  for (bool available : results)
    if (!available) co_return false;
  co_return true;
}

Engine::Task<std::shared_ptr<const Engine::LocalizedString>> FirstReason(ContentRestrictionList restrictions,
                                                                         std::shared_ptr<Core::Dictionary> context) {
  InitAll(restrictions);
  for (const auto& restriction : restrictions) {
    if (!restriction) continue;
    auto answer = restriction->IsContentAvailableAsync(context);
    const bool available = co_await answer;
    // The result points at the field inside the restriction but shares ownership of the
    // restriction, so the text stays valid for as long as the caller holds it.
    if (!available)
      co_return std::shared_ptr<const Engine::LocalizedString>(restriction, &restriction->unavailableLocalization);
  }
  co_return nullptr;
}

}  // namespace

Engine::Task<bool> ContentRestrictionHandler::IsContentAvailableAsync(bool isAlwaysAvailable,
                                                                      std::optional<ContentRestrictionList> restrictions,
                                                                      std::shared_ptr<Core::Dictionary> context) {
  if (isAlwaysAvailable || !restrictions) return Engine::Task<bool>::FromResult(true);
  return AllAvailable(std::move(*restrictions), std::move(context));
}

Engine::Task<std::shared_ptr<const Engine::LocalizedString>> ContentRestrictionHandler::GetUnavailableReasonAsync(
    bool isAlwaysAvailable, std::optional<ContentRestrictionList> restrictions,
    std::shared_ptr<Core::Dictionary> context) {
  using Reason = std::shared_ptr<const Engine::LocalizedString>;
  if (isAlwaysAvailable || !restrictions) return Engine::Task<Reason>::FromResult(Reason{});
  return FirstReason(std::move(*restrictions), std::move(context));
}

}  // namespace Orvex::Presentation
