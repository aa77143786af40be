#pragma once

#include "battle/stage/scenario/Beat.h"
#include "state/IDeck.h"

// The authored data of the first-combat tutorial. `TutorialManager` knows these classes by shorter names.

namespace orvex {

namespace legacy {
struct sCard;
}

ENUM(TUTORIAL_STEP, NONE = -1, FIRST_COMBAT, FINISHED_TUTORIAL);

/// One dialog. `UITutorialCanvas::ShowDialog` says what its screen index means.
class TutorialDialog final : public Beat {
public:
    static void Describe(Type<TutorialDialog>& type);

    /// It is the one that the overlay showed last.
    bool isActivated() const;
    void InitDialog() { InitConditions(); }
    /// Also waits while a skill is aimed or cast, unless the manager says otherwise, and while a boss makes its
    /// entrance.
    bool CheckConditions() override;
    void ActiveDialog();
    void UpdateDialog() { UpdateActors(); }
    /// Runs the dialog's actions, as its leaving does.
    void RunActions();
    /// Leaves the dialog.
    void ActionDialog(const Ref<TutorialDialog>& nextDialog);

    std::string m_szImage;
    // Text ids
    std::string m_szName;
    std::string m_szText;
    List<ScenarioAction> m_arAction;
    /// Where above 0, the dialog also waits for `m_iEnemiesInReach` living enemies at most this many metres from the
    /// party's leader, so that a line about the monsters speaks of ones in sight; for fewer where fewer are left.
    float m_fEnemyReach = 0;
    int m_iEnemiesInReach = 0;
    /// The dialog also waits for a party hero's skill to recharge, so that the dial that it speaks of shows; as a
    /// player may use none, it gives way to the next dialog once that one is due.
    bool m_bWhileASkillRecharges = false;

    /// Whether a party hero's own skill recharges, its dial on its button showing a second or more.
    static bool IsASkillRecharging();
    /// How many enemies in reach a dialog that wants `wanted` waits for, of so many left alive, while more waves are
    /// to come or in the last.
    static int EnemiesAwaited(int wanted, int alive, bool moreToCome);

private:
    bool HasItsEnemiesInReach() const;
};

/// A row of dialogs. An index outside it is ignored.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    virtual TUTORIAL_STEP tutorialStep() const = 0;
    virtual const List<Ref<TutorialDialog>>& arDialogs() const = 0;
    /// Opens the dialog if it is due.
    virtual bool ActiveDialog(int index) = 0;
    virtual void ActionDialog(int index) = 0;
    virtual void UpdateDialog(int index) = 0;
};

class TutorialStep : public Object, public ITutorialStep {
public:
    static void Describe(Type<TutorialStep>& type);

    TUTORIAL_STEP tutorialStep() const override { return m_eTutorialStep; }
    const List<Ref<TutorialDialog>>& arDialogs() const override { return m_arDialogs; }
    bool ActiveDialog(int index) override;
    void ActionDialog(int index) override;
    void UpdateDialog(int index) override;
    /// Whether the dialog at `index`, which is not due, gives way to the next one, which is.
    bool GivesWay(int index);
    /// Runs the actions of the dialog at `index`, which is passed over without being shown.
    void RunActions(int index);

    TUTORIAL_STEP m_eTutorialStep = TUTORIAL_STEP::NONE;
    List<Ref<TutorialDialog>> m_arDialogs;
};

/// A team of the heroes that the running stage lends.
class TutorialDeck final : public Object, public IDeck {
public:
    static void Describe(Type<TutorialDeck>& type);

    TutorialDeck() = default;
    explicit TutorialDeck(int iDeckNo) : m_ideckNo(iDeckNo) {}

    int deckNo() const override { return m_ideckNo; }
    const List<int64_t>& charUIDs() const override { return m_arrUIDs; }
    int specialSkillID() const override { return m_specialSkillID; }
    EventOnDeck& onChangedDeck() override { return m_onChangedDeck; }
    Ref<Character> GetCharacter(int iIndex) const override;
    void SetSpecialSkill(int iSkillID) override { m_specialSkillID = iSkillID; }
    /// The deck never grows.
    void SetCharacter(int iIndex, int64_t lUID) override;
    void RequestEditDeck(const Ref<DeckSaveData>&) override {}
    void ClearDeck();
    Ref<TutorialDeck> Clone() { return this; }

private:
    int m_ideckNo = 0;
    List<int64_t> m_arrUIDs;
    int m_specialSkillID = 0;
    EventOnDeck m_onChangedDeck;
};

/// A tutorial battle.
class TutorialStage final : public TutorialStep {
public:
    /// How one map scene is played.
    struct Scene {
        static void Describe(Type<Scene>& type);

        bool m_bAuto = false;
        bool m_bSpeedUp = false;
        bool m_bAllControl = false;
        Ref<TutorialDeck> m_deck;
    };

    static void Describe(Type<TutorialStage>& type);

    TutorialStage();
    ~TutorialStage() override;

    bool IsTutorialStage(int iStage);
    void InitStage();
    bool IsSceneExist(int index) const { return index >= 0 && index < m_arScenes.Count(); }
    /// At the start of each map scene: sets the battle's switches and creates the party. False for an unlisted scene.
    bool SetTutorialScene(int iSceneIndex) const;

    int m_iStageID = 0;
    bool m_bBlockInputOnStart = false;
    List<StageCondition> m_arConditions;
    List<legacy::sCard> m_arCharacters;
    List<Scene> m_arScenes;
};

class TutorialLobbyStep final : public TutorialStep {
public:
    static void Describe(Type<TutorialLobbyStep>& type);

    // The dialog to start from when resuming, and at the lobby's home.
    int m_iContinueDialog = 0;
    int m_iLobbyHomeDialog = 0;
};

class TutorialMissionResult final : public TutorialStep {
public:
    static void Describe(Type<TutorialMissionResult>& type);
};

} // namespace orvex
