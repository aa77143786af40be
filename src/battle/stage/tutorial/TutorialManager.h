#pragma once

#include "battle/stage/tutorial/TutorialSteps.h"
#include "foundation/Observable.h"
#include "foundation/SingletonComponent.h"

namespace orvex {

class P_EVENT_DUNGEON_END_ACK;
enum class FINISH_TYPE : int32_t;

/// Runs the first-combat tutorial, the scripted battle that a fresh installation plays before it has an account. The
/// script is its template. Whether the tutorial is over is kept in memory only: every login says that it is.
///
///     InitTutorial(FIRST_COMBAT) -> StartStep -> the stage's dialogs -> RequestNextStep -> the lobby
class TutorialManager final : public SingletonComponent<TutorialManager> {
public:
    using TUTORIAL_STEP = orvex::TUTORIAL_STEP;
    using Dialog = TutorialDialog;
    using Stage = TutorialStage;
    using Lobby = TutorialLobbyStep;
    using MissionResult = TutorialMissionResult;
    /// Takes the damaged actor and the node of its combat text.
    using DelegateOnDamage = Callback<void(Handle<ActorController>, Handle<Node>)>;

    static constexpr auto PathManagerPrefab = "010_Bundles/Tuto/TutorialManager";
    static constexpr int TutorialMapId = 600010000;

    /// The HUD calls it for a combat text that carries an option text.
    static inline DelegateOnDamage s_onDamage;

    static void Describe(Type<TutorialManager>& type);

    /// The manager, if there is one. Unlike `Instance`, it never makes one without a script.
    static Handle<TutorialManager> Existing() { return IsInstantiated() ? Instance() : nullptr; }
    static Handle<TutorialManager> CreateManager();

    // ---- Progress. These need no manager. ----

    static TUTORIAL_STEP curProgressStep() { return TUTORIAL_STEP(s_eCurProgressStep.Value()); }
    /// Also true while nothing is known, and during a replay.
    static bool isTutorialComplete() { return curProgressStep() != TUTORIAL_STEP::FIRST_COMBAT; }
    /// Whether this device has seen the first battle to its end, even if no login followed.
    static bool isFirstCombatPassedHere();
    static bool IsShowGuideMoving() { return isTutorialComplete() || isShowGuideMoving; }
    static void IsShowGuideMoving(bool value) { isShowGuideMoving = value; }
    static bool IsShowPartyTargetEffects() { return isTutorialComplete() || isShowPartyTargetEffects; }
    static void IsShowPartyTargetEffects(bool value) { isShowPartyTargetEffects = value; }

    /// Coming from `FIRST_COMBAT`, this leaves the battle. It gives the manager only for `FIRST_COMBAT`.
    static Handle<TutorialManager> InitTutorial(TUTORIAL_STEP iCurProgressIndex);
    static void StartStep() { StartStep(curProgressStep(), false); }
    /// With `bIgnoreStep` it replays the battle, and the progress stays as it is.
    static void StartStep(TUTORIAL_STEP eTutorialStep, bool bIgnoreStep);
    static void FinishStep(TUTORIAL_STEP eTutorialStep);
    // These two leave no battle.
    static void Clear();
    static void FinishTutorial();
    /// Ends the running step, and with it the tutorial battle.
    void RequestNextStep();
    void ClearTutorial();

    // ---- The running step ----

    static Ref<Stage> getTutorialStage();
    static Ref<Stage> SetTutorialStage(int iStage, bool bIgnoreStep);
    static void EndTutorialStage();
    static Ref<Lobby> SetTutorialLobby(bool bStartAtLobbyHome);
    static void NextTutorialLobby();
    static void SetMissionResult(bool bWin);
    /// The battle of the running stage is won or lost. A tutorial battle sends no end request: a won one passes over
    /// the lines still waiting, to the stage's closing line, and a lost one, or one whose lines are all read, ends.
    static void FinishStageBattle(bool bWin);

    Ref<Stage> FindStage(int iStage) const;
    void SetStage(const Ref<Stage>& stageData);
    void ExitStage() { Run(nullptr); }
    Ref<Lobby> FindLobby(TUTORIAL_STEP eTutorialStep) const;
    void SetLobby(const Ref<Lobby>& lobbyData, bool bStartAtLobbyHome);
    void ExitLobby() { Run(nullptr); }
    void SetResult(bool bWin);

    /// The heroes that the running stage lends, by the ids of their cards.
    const Dictionary<int64_t, Ref<Character>>& dicCharacters() const { return m_dicCharacters; }
    Ref<Character> GetCharacter(int64_t lCharUID) const;

    // ---- Its dialogs ----

    /// Leaves the current dialog, and opens the next one if it is due.
    static void NextDialog();
    Ref<Dialog> GetCurrentDialog() const;
    void ActionDialog();
    void UpdateDialog();

    // ---- What stage conditions wait for ----

    void InitOnDamageTutorial(int enemyID);
    void OnDamageTutorial(Handle<ActorController> actorController, Handle<Node> sct);
    bool IsOnDamage() const { return m_bisDamage; }
    /// Takes the number of a `FINISH_TYPE`. Only a win or a loss ever comes.
    void InitOnEventDungeonFinishTutorial(int typeValue);
    void OnEventDungeonFinishTutorial(const P_EVENT_DUNGEON_END_ACK& finishData);
    bool IsEventDungeonFinish() const { return m_bIsEventDungeonFinish; }

    /// Where the leader was sent; zero for nowhere.
    Vector3 MoveSelectKestrelTargetPos;
    /// Dialogs may open while a skill is aimed or cast.
    bool SkipCheckSkillCast = false;
    /// The robot that the tutorial lends.
    int m_iTitanframeId = 0;

    void LogOut();
    /// Back to the state at launch. The engine's shutdown calls it.
    static void RestoreDefaults();

private:
    void OnAwake() override;
    void OnQuit() override;
    void OnUpdate() override;
    void Run(Ref<TutorialStep> step, int firstDialog = 0);
    /// Passes over the current dialog, which gives way, running its actions, and opens the next one.
    void GiveWay(const Ref<TutorialStep>& step);
    /// Leads a stage whose battle is over to its end. True while it does, instead of the usual dialog driving.
    bool UpdateFinishedStage();

    static inline ObInt s_eCurProgressStep{ToInt(TUTORIAL_STEP::NONE)};
    static inline bool isShowGuideMoving = false;
    static inline bool isShowPartyTargetEffects = false;

    List<Ref<Stage>> tutorialStages;
    List<Ref<Lobby>> tutorialLobby;
    Ref<MissionResult> resultMissionWin = MakeRef<MissionResult>();
    Ref<MissionResult> resultMissionLose = MakeRef<MissionResult>();

    Ref<TutorialStep> m_currentStep;
    int m_iDialogIndex = 0;
    Dictionary<int64_t, Ref<Character>> m_dicCharacters;
    /// Of the running stage's battle: whether it is over and won, and since when, in real seconds.
    bool m_bStageFinished = false;
    bool m_bStageWon = false;
    float m_fStageFinishedAt = 0;
    /// The running step has asked to be left, which takes a scene load.
    bool m_bEndRequested = false;

    int m_iOnDamageEnemyID = -1;
    bool m_bisDamage = false;
    FINISH_TYPE m_eFinishType{-1};
    bool m_bIsEventDungeonFinish = false;
};

} // namespace orvex
