/*
 * Gives four of the listener's callbacks empty bodies: calling one returns at once, ignores its
 * argument and leaves the listener's state untouched.
 */
#include "app/shell/liveops/CleverTapApplicationStateListener.h"

namespace VNT::LiveOps {

void CleverTapApplicationStateListener::OnVariablesChanged() {}

void CleverTapApplicationStateListener::OnTemplatePresented(const Engine::CleverTapTemplateContextPtr&) {}

void CleverTapApplicationStateListener::OnTemplateClosed(const Engine::CleverTapTemplateContextPtr&) {}

void CleverTapApplicationStateListener::ProcessTriggeredOfferQueue() {}

}  // namespace VNT::LiveOps
