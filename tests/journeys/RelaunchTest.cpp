/*
 * Plays one session in a process, launches the game again in that same process, and checks that
 * static state reads as it did right after the first launch. A snapshot function turns the values
 * into a map from name to text, and the test compares two such maps with the play in between. The
 * order matters: the first snapshot comes before the play, and the second directly after the
 * relaunch.
 */
#include "battle/actors/ActorManager.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/pve/AdventureScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Format.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "screens/team/UIKestrelDeck.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "startup/LobbyLoginManager.h"
#include "startup/LoginScene.h"
#include "startup/SceneObject.h"
#include "startup/UILoginScene.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/social/ChatManager.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/filters/UISeriesIconItem.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

using State = std::map<std::string, std::string>;

/// What the classes keep in statics, as far as the game shows it to whoever asks.
State StaticState()
{
    // Everything is kept as text so that numbers, flags and enums fit one map and a single
    // comparison covers them all; enums pass through ToInt first. A static that is not listed here
    // or reported by ClientState goes unchecked, so a new one needs its own entry.
    State state{
        {"guild", ToText(GuildManager::GuildGuid)},
        {"guild.joinRequest", ToText(GuildManager::JoinRequestGuildGuid)},
        {"guild.loginPhase", ToText(GuildManager::IsLoginPhase)},
        {"chat.lines", ToText(ChatManager::ChatList().Count())},
        {"chat.lastRead", ToText(ChatManager::LastReadMsgTimeStamp())},
        {"chat.logTime", ToText(ChatManager::LastChatLogRecvTime().ticks())},
        {"hub.lastLevel", ToText(UILobbyScene::lastUserLevel())},
        {"hub.connectMessage", ToText(UILobbyScene::isShowConnectMessage())},
        {"windows.managers", ToText(UIWindowManager::InitializedManagerCount())},
        {"loading.total", ToText(LoadingScene::maxTotalCount())},
        {"loading.done", ToText(LoadingScene::currentTotalCount())},
        {"loading.sceneRate", ToText(LoadingScene::sceneLoadedRate)},
        {"engine.loading", ToText(EngineManager::isSceneLoading())},
        {"engine.timeScale", ToText(EngineManager::playTimeScale.Value())},
        {"login.server", ToText(UILoginScene::s_iSelectedServer.Value())},
        {"login.logo", ToText(UILoginScene::s_bIsFinishLogo)},
        {"login.init", ToText(ToInt(LoginScene::initProgress()))},
        {"lobbyLogin", ToText(ToInt(LobbyLoginManager::loginProgress()))},
        {"choice.hero", ToText(UIKestrelIcon::selectedKestrel())},
        {"choice.item", ToText(UIItemIcon::selectedItem())},
        {"choice.series", ToText(UISeriesIconItem::selectedItem())},
        {"missions.type", ToText(ToInt(UIPanelMissionSelect::CurrentMissionType))},
        {"team.guide", ToText(UIKestrelDeck::s_IsSelectGuideActive())},
        {"battle.mode", ToText(ToInt(AdventureScene::playMode()))},
        {"battle.auto", ToText(SceneObject::IsAutoPlay())},
        {"battle.actors", ToText(ActorManager::actorsCopyEnumerator().Count())},
        {"tutorial.step", ToText(ToInt(TutorialManager::curProgressStep()))},
        {"network.kicked", ToText(OrvexRPGNetwork::isKickFromServer)},
        {"player.itemStamp", ToText(UserManager::userItemUpdatedTime())},
        {"player.heroStamp", ToText(UserManager::userKestrelUpdatedTime())},
        {"player.nickname", UserManager::UserName()},
    };
    // The assignment replaces an entry of the same name: a value called "nickname" in ClientState
    // would overwrite "player.nickname" from the list above.
    for (const auto& [name, value] : ClientState())
        state["player." + name] = ToText(value);
    return state;
}

/// A second launch in the same process, after a battle and a hub visit, starts as the first did: nothing of the first
/// is left in the statics.
TEST_F(Journey, ASecondLaunchStartsAsTheFirst)
{
    // The account and the bundle cache are set up once, ahead of both launches, so the second
    // launch meets whatever the play did to them.
    PrepareReturningPlayer(EAccount::VETERAN);
    GameContent::FillBundleCache();
    Launch();
    // Read before any wait, because the final comparison also reads straight after its Launch; a
    // wait on one side only would compare different moments of the startup.
    const State first = StaticState();

    WaitForLobby();
    // The login's greetings are answered before the hub's own button is tapped.
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    player.Tap(ByText("Adventure"));
    player.Tap(ByMethod("UIStageInfo.OnClickStart"));
    player.Wait(1);
    StartMission(5, "relaunch/battle");
    // Without this check the last comparison could pass merely because the play changed nothing.
    // One differing entry is enough to satisfy it, so it does not prove that each listed value
    // moved. As an ASSERT it ends the test before the relaunch.
    ASSERT_NE(StaticState(), first) << "the play filled nothing that the test looks at";

    Launch();
    EXPECT_EQ(StaticState(), first);
}

} // namespace
} // namespace orvex
