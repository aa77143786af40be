/*
 * Chooses, shows and plays the tutorials of the lobby and, for a few kinds, of battle. A check
 * walks the kinds by priority and gives the first that is due; showing it creates its content
 * under the caller's root, and the guide inside steps through its dialogs until the end of the
 * last one reports the kind as done. Static state ties this together: one mask holds the kinds
 * shown but not yet finished in this run, another those finished in it, beside the target hero and
 * equipment slot and a guild raid request that waits for a skill to end.
 */
#include "battle/stage/tutorial/TutorialLobby.h"

#include "assets/AssetManager.h"
#include "assets/ManagedAsset.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "features/quests/UIPanelQuestRe.h"
#include "features/social/UIPanelFriend.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "modes/EventDungeonManager.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "state/GuideQuestManager.h"
#include "state/Orb.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(TutorialLobby::Dialog::SeriesLine)
{
    FIELDS(m_iSeries, m_dialogPlay);
}

REFLECT(TutorialLobby::Dialog)
{
    FIELDS(m_objScreen, m_dialogPlay, m_arSeriesLines, m_arActions, m_cameraPlay, m_fDelay);
}

REFLECT(TutorialLobby, Component)
{
    FIELDS(m_arrDialogs);
    METHODS(OnClickNext);
}

// Drives the waiting guild raid tutorial. Without a reservation RetryDeferred returns at once, so
// the step costs next to nothing.
const FrameStep TutorialLobby::s_retry(Phase::Effects, "lobby tutorial retry", &TutorialLobby::RetryDeferred);

namespace {

using enum TUTORIAL_KIND;

// The state is static and outlives any single guide, so it is cleared by a step of its own at
// shutdown.
const FrameStep restoreDefaults(Phase::Shutdown, "lobby tutorials", &TutorialLobby::RestoreDefaults);

/// Lobby-home choices with a level window end this many levels above their define.
constexpr int LevelWindow = 2;
/// The first map of the first area, whose clear the guide quest waits for.
constexpr int FirstArea = 1;
constexpr int FirstMapKey = 1;
/// The rift's tutorial waits until the player has a few heroes to send.
constexpr int RiftHeroCount = 4;

// A kind without a path gives nullopt, which HasContent turns into "never due" and
// SetTutorialLobbyByKind into "nothing shown". A new kind therefore needs a case here before it
// can appear.
std::optional<std::string_view> ContentPath(TUTORIAL_KIND kind)
{
    switch (kind) {
    case MISSION_HARD: return "010_Bundles/Tuto/ContentsMissionHard";
    case DIMENSION_WAR: return "010_Bundles/Tuto/ContentsDWar";
    case DOW_DUNGEON: return "010_Bundles/Tuto/ContentsDOW";
    case TOWER: return "010_Bundles/Tuto/ContentsTower";
    case DWAR_MATCHING: return "010_Bundles/Tuto/ContentsDWar_Matching";
    case DWAR_RANKING: return "010_Bundles/Tuto/ContentsDWar_Ranking";
    case SHOP: return "010_Bundles/Tuto/ContentsShop";
    case FRIEND: return "010_Bundles/Tuto/ContentsFriend";
    case QUEST: return "010_Bundles/Tuto/ContentsQuest";
    case KESTRELBOOK: return "010_Bundles/Tuto/ContentsKestrelBook";
    case TITANFRAME: return "010_Bundles/Tuto/ContentsTitanframe";
    case RESEARCH: return "010_Bundles/Tuto/ContentsResearch";
    case TEAM_SET: return "010_Bundles/Tuto/ContentsTeamSet";
    case GUILD: return "010_Bundles/Tuto/ContentsGuild";
    case RESEARCH_LIST: return "010_Bundles/Tuto/ContentsResearch_List";
    case GUILD_JOIN: return "010_Bundles/Tuto/ContentsGuild_Join";
    case GUIDE_QUEST: return "010_Bundles/Tuto/ContentsGuideQuest";
    case KESTREL_LEVELUP: return "010_Bundles/Tuto/ContentsKestrelLevelUp";
    case KESTREL_EQUIP_UPGRADE: return "010_Bundles/Tuto/ContentsKestrelEquipUp";
    case KESTREL_UPGRADE: return "010_Bundles/Tuto/ContentsKestrelUpgrade";
    case KESTREL_SUMMON: return "010_Bundles/Tuto/ContentsKestrelSummon";
    case KESTREL_EQUIP_EVOLUTION: return "010_Bundles/Tuto/ContentsKestrelEquipEvo";
    case FIRST_MISSION: return "010_Bundles/Tuto/ContentsFirstMission";
    case SPECIAL_SHOP: return "010_Bundles/Tuto/ContentsShopSpecial";
    case GUILD_RAID: return "010_Bundles/Tuto/ContentsGuildRaid";
    case CLEAR_GRADE: return "010_Bundles/Tuto/ContentsClearGrade";
    case TITANFRAME_MISSION: return "010_Bundles/Tuto/ContentsTitanMission";
    case ORB_MANAGE_LOBBY: return "010_Bundles/Tuto/ContentsOrbManage_1";
    case ORB_MANAGE: return "010_Bundles/Tuto/ContentsOrbManage_2";
    case ORB_FACTORY: return "010_Bundles/Tuto/ContentsOrbFactory";
    case DIM_RIFT_LOBBY: return "010_Bundles/Tuto/ContentsDRift";
    case DIM_RIFT_SELECT: return "010_Bundles/Tuto/ContentsDRift_2";
    case DIM_RIFT_NO_RIFT: return "010_Bundles/Tuto/ContentsDRift_3";
    case EVENT_DUNGEON: return "010_Bundles/Tuto/ContentsEventDungeon";
    case SEASON_TOWER: return "010_Bundles/Tuto/ContentsSeasonTower";
    case SEASON_TOWER_SELECT: return "010_Bundles/Tuto/ContentsSeasonTower_2";
    case SEASON_TOWER_NO_TOWER: return "010_Bundles/Tuto/ContentsSeasonTower_3";
    case ENCHANT_LOBBY: return "010_Bundles/Tuto/ContentsDevelopTutorial";
    case MISSION_EPIC_DIFFICULTY: return "010_Bundles/Tuto/ContentsMissionEpic";
    case TITANFRAME_HANGER_ENTER: return "010_Bundles/Tuto/ContentsTitanframeHanger";
    case TITANFRAME_HANGER: return "010_Bundles/Tuto/ContentsTitanframeHanger_2";
    case TITANFRAME_HANGER_LOBBY: return "010_Bundles/Tuto/ContentsTitanframeHanger_3";
    case ORB_MISSION:
        // The content depends on the party at the moment of the call. A party of 4 gets the
        // variant ending in 4, and one of 2 gets none.
        switch (ActorManager::partyMembers().Count()) {
        case 3: return "010_Bundles/Tuto/ContentsOrbMission_3";
        case 4: return "010_Bundles/Tuto/ContentsOrbMission_4";
        case 5: return "010_Bundles/Tuto/ContentsOrbMission_5";
        default: return std::nullopt;
        }
    default: return std::nullopt;
    }
}

// True from the start of aiming until no party member is casting, so a tutorial held back by it
// does not cut into either stage.
bool IsAimingOrCasting()
{
    const bool aiming = SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast();
    return aiming || ActorManager::IsPartySkillCasting();
}

// Brings the screen or target that the content talks about into place. A window that Find does not
// return is left alone, and the tutorial is shown all the same.
void Prepare(TUTORIAL_KIND kind)
{
    switch (kind) {
    case FRIEND:
        if (const auto window = UIWindowManager::Find<UIPanelFriend>(WindowNames::FRIEND_WINDOW_NAME))
            window->InitFriend(EFriendState::FS_FRIEND);
        return;
    case QUEST:
        if (const auto quests = UIWindowManager::Find<UIPanelQuestRe>(WindowNames::QUEST_RE_WINDOW_NAME))
            quests->ShowQuestType(QuestData::TYPE::DAILY);
        return;
    case ORB_MANAGE_LOBBY: {
        Ref<Orb> orb;
        int64_t heroUid = 0;
        // FirstDueKind has set the same target when the kind came from the lobby check; this
        // covers a call that names the kind directly.
        if (UserManager::GetAvailableOrb(orb, heroUid))
            TutorialLobby::s_lTutorialTargetKestrelUid = heroUid;
        return;
    }
    default: return;
    }
}

/// The kinds that showing `kind` teaches, in the order in which they are reported done.
List<TUTORIAL_KIND> KindsTaughtBy(TUTORIAL_KIND kind)
{
    switch (kind) {
    case ORB_MANAGE_LOBBY:
    case ORB_MANAGE: return {ORB_MANAGE_LOBBY, ORB_MANAGE};
    // The selection lesson settles all three kinds, so a player who has seen it gets neither the
    // lobby pointer nor the notice for having no rift. Showing DIM_RIFT_LOBBY alone settles only
    // itself.
    case DIM_RIFT_SELECT: return {DIM_RIFT_LOBBY, DIM_RIFT_SELECT, DIM_RIFT_NO_RIFT};
    case SEASON_TOWER_SELECT: return {SEASON_TOWER, SEASON_TOWER_SELECT, SEASON_TOWER_NO_TOWER};
    default: return {kind};
    }
}

// Relies on each kind being a bit of its own in 64 bits: for SEASON_TOWER_SELECT the result has
// the bits of all three season tower kinds set.
int64_t MaskOf(const List<TUTORIAL_KIND>& kinds)
{
    int64_t mask = 0;
    for (const auto kind : kinds)
        mask |= int64_t(kind);
    return mask;
}

// Called when a guide has ended, not when it appears. The orb kinds also refresh the hub's
// level-limited contents, after both have been reported done.
void MarkDone(TUTORIAL_KIND kind)
{
    for (const auto done : KindsTaughtBy(kind))
        UserManager::CompleteTutorialKind(int64_t(done));
    if (kind == ORB_MANAGE_LOBBY || kind == ORB_MANAGE) {
        HubServices::RefreshLevelLimitContents();
    }
}

bool InLevelWindow(int level, int define)
{
    // Both ends count: with a define of 10, levels 10, 11 and 12 pass and 13 does not. A player
    // who levels past the window is no longer offered the kind by the lobby check.
    return level >= define && level <= define + LevelWindow;
}

bool NotDone(TUTORIAL_KIND kind)
{
    return !TutorialLobby::IsDoneOrShown(kind);
}

/// A kind whose content the packed game lacks can never be shown, and so never done.
bool HasContent(TUTORIAL_KIND kind)
{
    const auto path = ContentPath(kind);
    const auto entry = path ? ManagedAsset::GetManagedAsset(*path) : nullptr;
    return entry && entry->type == ManagedAsset::TYPE::BUNDLE;
}

/// The guide waits on the first map of the first area, which has yet to be won.
bool IsFirstMissionAhead()
{
    // Either of these means that the guide quest is past this point, so the map's clear count no
    // longer matters.
    if (Vorn5DataManager::isCompleteGuideQuest() || Vorn5DataManager::isReceivedGuideQuestTitanframe())
        return false;
    const auto area = AreaInfoData::GetTableData(FirstArea);
    const auto map = area ? area->listMapData().Get(FirstMapKey) : nullptr;
    // If the area or the map is not in the tables, the mission does not count as ahead, and the
    // lobby check goes on to the other kinds.
    return map && UserManager::GetMapClearCountAccum(map->TID, ToInt(DIFFICULTY::NORMAL)) == 0;
}

} // namespace

// Returns whether content was put on screen. isForce skips the done and shown checks, but neither
// the wait for a running skill nor the need for a path and a root.
bool TutorialLobby::SetTutorialLobbyByKind(Handle<Node> transRoot, KIND tutorialKind, bool isForce)
{
    // Leaves s_bLobbyTutorialFinished as it is, so a lobby check that finds nothing due does not
    // change the state of a guide.
    if (tutorialKind == NONE)
        return false;

    Handle<Node> content;
    if (isForce || !IsDoneOrShown(tutorialKind) || LeadsBackToTheFirstMission(tutorialKind)) {
        if (tutorialKind == GUILD_RAID && IsAimingOrCasting()) {
            // It comes once the skill is over; the retry does not force it.
            s_ReservedTransRoot = transRoot;
            // Returns before the finished flag is written, since the tutorial is only put off.
            // RetryDeferred comes back to this pair until the content is shown.
            s_eReservedTutorialKindInGame = GUILD_RAID;
            return false;
        }
        // The content is made only where it is shown.
        if (const auto path = ContentPath(tutorialKind); path && transRoot)
            content = AssetManager::CreateInstance(*path, transRoot);
        Prepare(tutorialKind);
    }

    bool shown = false;
    if (content) {
        Adopt(content, tutorialKind);
        shown = true;
    }
    // The orb mission's tutorial is left out, so that it does not change the lobby's flag. For
    // other kinds the flag is false while content is up, and true if the call showed nothing.
    if (tutorialKind != ORB_MISSION)
        s_bLobbyTutorialFinished = !shown;
    return shown;
}

// Marks the kinds as shown at once, which keeps a second request in this run from opening the same
// lesson, and hands the kind to the guide, which reports it done only after its last dialog.
void TutorialLobby::Adopt(Handle<Node> content, KIND kind)
{
    // A kind was once done the moment it showed, and a quit in its middle lost the lesson for good.
    s_lShownKinds |= MaskOf(KindsTaughtBy(kind));
    if (const auto guide = content->GetComponentInChildren<TutorialLobby>())
        guide->m_eKind = kind;
    s_eTutorialKind = kind;
    if (s_eReservedTutorialKind != NONE && s_eReservedTutorialKind == kind)
        s_eReservedTutorialKind = NONE;
    if (kind == ORB_MISSION) {
        if (const auto step = content->GetComponent<ScenarioStep>())
            step->InitStep();
    }
}

// The first half is the player's record, the second covers a guide that is on screen or was left
// before its end in this run.
bool TutorialLobby::IsDoneOrShown(KIND kind)
{
    return UserManager::DidTutorialKind(kind) || (s_lShownKinds & int64_t(kind)) != 0;
}

bool TutorialLobby::LeadsBackToTheFirstMission(KIND kind)
{
    // Mended: a quit on the mission map or the team screen left the hub with no way back to the first mission's guide.
    const int64_t thisRun = s_lShownKinds | s_lTaughtKinds;
    // Lets a guide quest that is already done come back, but once a run: Adopt sets its shown bit,
    // and when the guide ends the bit moves to s_lTaughtKinds, so the test stays false afterwards.
    return kind == GUIDE_QUEST && UserManager::DidTutorialKind(GUIDE_QUEST) && (thisRun & int64_t(GUIDE_QUEST)) == 0 &&
           !IsDoneOrShown(FIRST_MISSION) && IsFirstMissionAhead();
}

// The check runs first and may set the target hero and slot, which are then in place when the
// content is created.
bool TutorialLobby::SetTutorialLobbyByCondition(Handle<Node> transRoot)
{
    return SetTutorialLobbyByKind(transRoot, CheckTutorialCondition(), false);
}

TutorialLobby::KIND TutorialLobby::CheckTutorialCondition()
{
    // An empty mask passes over nothing, so each kind is considered.
    return FirstDueKind(0);
}

// Returns the first kind that is due and not in passedOver, or NONE. The order of the tests is the
// priority: a kind further down waits until those above it are done or no longer apply. The call
// also changes the tutorial's targets, so it is not a mere query.
TutorialLobby::KIND TutorialLobby::FirstDueKind(int64_t passedOver)
{
    // Drops the hero of an earlier check. Only the orb branch sets it again, so any other result
    // leaves no target hero behind.
    if (s_lTutorialTargetKestrelUid != 0)
        s_lTutorialTargetKestrelUid = 0;
    const int level = UserManager::UserLevel().Value();
    // A kind that cannot be shown would stay due for good, and hold back the guide and the result's pointer with it.
    const auto due = [passedOver](KIND kind) {
        return (passedOver & int64_t(kind)) == 0 && NotDone(kind) && HasContent(kind);
    };
    using VD = VornDefines;

    // Until the first map is won this branch always returns, with the guide quest or with NONE,
    // and nothing below is looked at.
    if (IsFirstMissionAhead()) {
        if ((passedOver & int64_t(GUIDE_QUEST)) == 0 && HasContent(GUIDE_QUEST) &&
            (NotDone(GUIDE_QUEST) || LeadsBackToTheFirstMission(GUIDE_QUEST)))
            return GUIDE_QUEST;
        // Mended: a quit between the guide's Go and the first win brought the heroes' lessons before that mission.
        return NONE;
    }
    if (due(KESTREL_LEVELUP) && UserManager::IsKestrelLevelUpAvailable())
        return KESTREL_LEVELUP;
    // Filled in by the upgrade checks and copied to the static target only when the kind is
    // returned, so a failed check does not disturb it.
    KESTREL_EQUIP slot = KESTREL_EQUIP::COUNT;
    if (due(KESTREL_EQUIP_UPGRADE) &&
        UserManager::IsKestrelEquipUpgradable(slot, EEquipUpgradableCheck::CHECK_UPGRADE, true)) {
        TutorialTargetKestrelEquipKind = slot;
        return KESTREL_EQUIP_UPGRADE;
    }
    if (due(KESTREL_EQUIP_EVOLUTION) &&
        UserManager::IsKestrelEquipUpgradable(slot, EEquipUpgradableCheck::CHECK_EVOLUTION, false)) {
        TutorialTargetKestrelEquipKind = slot;
        return KESTREL_EQUIP_EVOLUTION;
    }
    if (due(KESTREL_UPGRADE) && UserManager::IsKestrelUpgradable())
        return KESTREL_UPGRADE;
    if (due(KESTREL_SUMMON) && UserManager::IsKestrelSummonAvilable())
        return KESTREL_SUMMON;
    if (due(TITANFRAME_MISSION) && UserManager::CheckTitanframeState() == TitanframeInfo::STATE::READY)
        return TITANFRAME_MISSION;
    if (due(ORB_MANAGE_LOBBY)) {
        Ref<Orb> orb;
        int64_t heroUid = 0;
        if (UserManager::GetAvailableOrb(orb, heroUid)) {
            s_lTutorialTargetKestrelUid = heroUid;
            return ORB_MANAGE_LOBBY;
        }
    }
    // The comparison is strict, so 4 heroes are not enough and the fifth opens the tutorial. There
    // is no upper level here, unlike the windowed kinds below.
    if (due(DIM_RIFT_LOBBY) && level >= VD::DIM_RIFT_LIMIT_USER_LEVEL &&
        UserManager::userKestrels().Count() > RiftHeroCount)
        return DIM_RIFT_LOBBY;
    // Where windows overlap, the earlier kind is offered first. The later one has to wait for
    // another check, and is lost to this path if the level leaves its window before that.
    if (due(SPECIAL_SHOP) && InLevelWindow(level, VD::SPECIAL_SHOP_LIMIT_USER_LEVEL))
        return SPECIAL_SHOP;
    if (due(TITANFRAME) && InLevelWindow(level, VD::TITANFRAME_CONTENT_OPEN_LEVEL))
        return TITANFRAME;
    if (due(DOW_DUNGEON) && InLevelWindow(level, VD::DOW_ENTRY_LIMIT_USER_LEVEL))
        return DOW_DUNGEON;
    if (due(TOWER) && InLevelWindow(level, VD::TOWER_ENTRY_LIMIT_USER_LEVEL))
        return TOWER;
    if (due(RESEARCH) && InLevelWindow(level, VD::RESEARCH_ENTRY_LIMIT_USER_LEVEL))
        return RESEARCH;
    if (due(EVENT_DUNGEON) && EventDungeonManager::IsInstantiated() &&
        EventDungeonManager::IsExistVisibleEventDungeon() && level >= VD::EVENT_DUNGEON_LIMIT_USER_LEVEL)
        return EVENT_DUNGEON;
    if (due(DIMENSION_WAR) && InLevelWindow(level, VD::ARENA_ENTRY_LIMIT_USER_LEVEL))
        return DIMENSION_WAR;
    // Players who are already in a guild do not need this lesson, so it is passed over without
    // being marked done.
    if (due(GUILD) && InLevelWindow(level, VD::GUILD_CREATE_LIMIT_USER_LEVEL) && !GuildManager::isJoinedGuild())
        return GUILD;
    if (due(SEASON_TOWER) && level >= VD::SEASON_TOWER_LIMIT_USER_LEVEL)
        return SEASON_TOWER;
    // Both kinds wait for the same opening. The epic difficulty is taught first, and the hangar
    // follows at a later check.
    if (UserManager::CheckTitanframeHangerOpen() == EShowStep::OPEN) {
        if (due(MISSION_EPIC_DIFFICULTY))
            return MISSION_EPIC_DIFFICULTY;
        if (due(TITANFRAME_HANGER_ENTER))
            return TITANFRAME_HANGER_ENTER;
    }
    return NONE;
}

void TutorialLobby::RetryDeferred()
{
    if (!s_ReservedTransRoot || s_eReservedTutorialKindInGame == NONE)
        return;
    // Runs the full check again, so a skill still in progress just renews the reservation. It is
    // dropped only once the content has been shown.
    if (SetTutorialLobbyByKind(s_ReservedTransRoot, s_eReservedTutorialKindInGame, false)) {
        s_ReservedTransRoot = nullptr;
        s_eReservedTutorialKindInGame = NONE;
    }
}

// COUNT stands for no equipment slot and NONE for no kind. Clearing the handles also lets go of
// nodes that belong to the scene that is ending.
void TutorialLobby::RestoreDefaults()
{
    s_bLobbyTutorialFinished = true;
    s_eTutorialKind = NONE;
    s_eReservedTutorialKind = NONE;
    s_lTutorialTargetKestrelUid = 0;
    TutorialTargetKestrelEquipKind = KESTREL_EQUIP::COUNT;
    s_ReservedTransRoot = nullptr;
    s_eReservedTutorialKindInGame = NONE;
    s_running = nullptr;
    s_lShownKinds = 0;
    s_lTaughtKinds = 0;
}

// ---- The content's dialogs ----

void TutorialLobby::NextDialog()
{
    // Runs in a fixed order: step the index, let the old dialog act, report the kind if that was
    // the last one, hide the old screen, then show the next.
    const auto next = GetDialog(++m_iCurDialog);
    if (!next) {
        // Set before the last dialog acts, so that if one of its actions starts another tutorial,
        // these lines do not wipe out the state of the new one.
        s_bLobbyTutorialFinished = true;
        s_eTutorialKind = NONE;
    }
    if (m_curDialog)
        m_curDialog->ActionDialog();
    if (!next && m_eKind != NONE) {
        // The shown bit is kept until the last actions have run, so they cannot reopen this
        // lesson. From here on IsDoneOrShown rests on the player's record alone.
        s_lShownKinds &= ~MaskOf(KindsTaughtBy(m_eKind));
        s_lTaughtKinds |= MaskOf(KindsTaughtBy(m_eKind));
        // The exchange empties m_eKind, so a further call past the end does not report the kind a
        // second time.
        MarkDone(std::exchange(m_eKind, NONE));
    }
    // The old screen goes off before the next comes on. In the reverse order, two dialogs in a row
    // that share a screen would end with it hidden.
    if (m_curScreen)
        m_curScreen->SetActive(false);
    m_curDialog = next;
    if (!next)
        return;
    m_curScreen = next->m_objScreen;
    next->ActiveDialog(*m_compDialogManager, {this, &TutorialLobby::OnClickNext});
}

// Breaks the guide off: no dialog actions run and the kind is not reported done. Its shown bit
// stays, so it does not come back in this run, but may in the next.
void TutorialLobby::EndGuide()
{
    if (m_curScreen)
        m_curScreen->SetActive(false);
    m_curDialog = nullptr;
    m_curScreen = nullptr;
    m_iCurDialog = m_arrDialogs.Count();
    s_bLobbyTutorialFinished = true;
    s_eTutorialKind = NONE;
    node()->SetActive(false);
}

void TutorialLobby::OnDestroy()
{
    // Clears the pointer only if it is this guide's, so that destroying an old guide does not
    // unregister a newer one.
    if (s_running.get() == this)
        s_running = nullptr;
}

void TutorialLobby::Dialog::ActiveDialog(DialogManager& dialogManager, UIDialogScreen::EventOn onClickNext)
{
    const DialogPlay line = LineFor(UserManager::UserSeriesNo());
    Handle<UIDialogScreen> screen;
    // A dialog with a screen of its own uses that one; otherwise the manager supplies a screen for
    // the type of the line.
    if (m_objScreen) {
        m_objScreen->SetActive(true);
        screen = m_objScreen->GetComponentInChildren<UIDialogScreen>();
    } else {
        screen = dialogManager.GetScreen(line.m_eType);
    }
    // Without a screen the camera move is skipped as well.
    if (!screen)
        return;
    screen->InitDialog(line.m_szImage, line.m_szTitle, line.m_szText, std::move(onClickNext), line.GetDialogType(),
                       m_fDelay);
    if (m_objScreen && line.m_eType == DialogPlay::TYPE::NONE)
        screen->HideBoxes();
    m_cameraPlay.PlayCamera();
}

// The first line for the player's series wins, and without one the common line is used. The entry
// is copied, so filling in the text leaves the authored data alone. A series line with an image
// but no text keeps its image and borrows the common text.
DialogPlay TutorialLobby::Dialog::LineFor(int iSeries) const
{
    for (const auto& line : m_arSeriesLines) {
        if (line.m_iSeries != iSeries)
            continue;
        DialogPlay play = line.m_dialogPlay;
        if (play.m_szText.empty())
            play.m_szText = m_dialogPlay.m_szText;
        return play;
    }
    return m_dialogPlay;
}

// Runs when the dialog is left, not when it opens. The actions go in list order, and the camera is
// released after them.
void TutorialLobby::Dialog::ActionDialog()
{
    for (auto& action : m_arActions)
        action.DoAction();
    m_cameraPlay.ReleaseCamera();
}

} // namespace orvex
