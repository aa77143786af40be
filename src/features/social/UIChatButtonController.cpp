/*
 * Decides whether the chat button shows, from the window in focus and the player's guild
 * membership. A change of focus, joining a guild and a member's leaving all lead to the same
 * decision in Decide; only the start uses a shorter test of its own. The events bound at the start
 * are released at destruction.
 */
#include "features/social/UIChatButtonController.h"

#include "foundation/ExtensionMethods.h"
#include "lobby/hub/HubServices.h"
#include "platform/runtime/Reflect.h"
#include "screens/robots/UIPanelTitanframe.h"
#include "screens/robots/UIPanelTitanframeHanger.h"
#include "screens/robots/UIPanelTitanframeLobby.h"
#include "screens/robots/UIPanelTitanframePartsUpgrade.h"
#include "screens/team/UIPanelTeamSet.h"
#include "screens/team/UIPanelTeamSetSeries.h"
#include "state/guild/GuildManager.h"

namespace orvex {

REFLECT(UIChatButtonController, Component)
{
    FIELDS(m_objButton);
}

namespace {

/// The screens over which no chat is offered.
bool HidesChat(const UIFocusWindow& window)
{
    // The casts also match any class derived from one of these screens.
    return dynamic_cast<const UIPanelTeamSet*>(&window) || dynamic_cast<const UIPanelTeamSetSeries*>(&window) ||
           dynamic_cast<const UIPanelTitanframe*>(&window) ||
           dynamic_cast<const UIPanelTitanframePartsUpgrade*>(&window) ||
           dynamic_cast<const UIPanelTitanframeHanger*>(&window) ||
           dynamic_cast<const UIPanelTitanframeLobby*>(&window);
}

} // namespace

void UIChatButtonController::OnStart()
{
    if (GuildManager::IsInstantiated()) {
        GuildManager::Instance()->onJoinGuild.Add(this, &UIChatButtonController::CheckButton);
        GuildManager::Instance()->onGuildMemeberLeave.Add(this, &UIChatButtonController::OnGuildMemeberLeave);
    }
    UIFocusWindow::onWindowFocused.Add(this, &UIChatButtonController::OnFocused);
    // No focused window is looked at yet. The hub in front or a guild is enough, until the first
    // focus change or guild event runs Decide.
    SetActiveEx(m_objButton, HubServices::IsInFront() || GuildManager::isJoinedGuild());
}

void UIChatButtonController::OnDestroy()
{
    if (GuildManager::IsInstantiated()) {
        GuildManager::Instance()->onJoinGuild.Remove(this, &UIChatButtonController::CheckButton);
        GuildManager::Instance()->onGuildMemeberLeave.Remove(this, &UIChatButtonController::OnGuildMemeberLeave);
    }
    UIFocusWindow::onWindowFocused.Remove(this, &UIChatButtonController::OnFocused);
}

void UIChatButtonController::CheckButton()
{
    Decide(UIFocusWindow::GetFocusedWindow());
}

void UIChatButtonController::Decide(const Handle<UIFocusWindow>& focused)
{
    // The order matters: the hiding screens are tested before guild membership, so a guild member
    // on the team screen still gets no button. With no window in focus, membership alone decides.
    if (focused && HidesChat(*focused))
        SetActiveEx(m_objButton, false);
    else if (focused && HubServices::IsHub(*focused))
        SetActiveEx(m_objButton, true);
    else
        SetActiveEx(m_objButton, GuildManager::isJoinedGuild());
}

} // namespace orvex
