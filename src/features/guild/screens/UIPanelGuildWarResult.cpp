/*
 * Fills the guild war result from an optional finish record, plays the music that fits it, and
 * leads back out of the arena.
 */
#include "features/guild/screens/UIPanelGuildWarResult.h"

#include "foundation/SoundManager.h"
#include "lobby/hub/HubServices.h"
#include "modes/pvp/ArenaScene.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIPanelGuildWarResult, Component)
{
    FIELDS(m_objWin, m_objLose, m_txtGuildEmblem, m_txtGuildPoint, m_txtWinPoint);
    METHODS(OnClickExit);
}

namespace {

constexpr float MusicChangeSeconds = 1;

} // namespace

void UIPanelGuildWarResult::InitGuildWarResult(const std::optional<legacy::Rpy_Guild_Battle_Finish>& record)
{
    // Any byWin other than 0 is a win.
    const bool isWin = !record || record->byWin != 0;
    m_objWin->SetActive(isWin);
    m_objLose->SetActive(!isWin);
    // Despite its name this label shows a number, not a picture.
    m_txtGuildEmblem->text(std::to_string(record ? record->iGuildEmblem : 0));
    m_txtGuildPoint->text(std::to_string(record ? record->iGuildPoint : 0));
    m_txtWinPoint->text(std::to_string(record ? int(record->byWinPoint) : 0));
    SetActive(true);
    SoundManager::Instance()->ChangeBGM(isWin ? BgmWin : BgmLose, MusicChangeSeconds, true);
}

void UIPanelGuildWarResult::OnClickExit()
{
    // The start mode is stored first, so it is already in place when the arena is left.
    HubServices::startMode(START_MODE::RETRY_GUILD_WAR);
    ArenaScene::ExitArena();
}

} // namespace orvex
