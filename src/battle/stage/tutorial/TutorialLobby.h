#pragma once

#include "battle/stage/scenario/DialogManager.h"
#include "battle/stage/scenario/ScenarioAction.h"
#include "state/TutorialKind.h"
#include "tables/records/Vocabulary.h"

namespace orvex {

struct FrameStep;

/// The short tutorials that teach each part of the game once an account. The statics choose and start a kind; the
/// component, on the root of that kind's template, plays its dialogs. A kind is done once its last line has been passed
/// and its actions run; until then a shown kind is held back for the rest of the run, and a restart shows it again.
class TutorialLobby final : public Component {
public:
    using KIND = TUTORIAL_KIND;

    class Dialog final : public Object {
    public:
        /// The line as a series' own hero says it, to a player who started with that series; without words of its
        /// own it speaks those of `m_dialogPlay`.
        struct SeriesLine {
            static void Describe(Type<SeriesLine>& type);

            int m_iSeries = 0;
            DialogPlay m_dialogPlay;
        };

        static void Describe(Type<Dialog>& type);

        void ActiveDialog(DialogManager& dialogManager, UIDialogScreen::EventOn onClickNext);
        void ActionDialog();
        /// The line of the player's series where it has one of its own, else `m_dialogPlay`.
        DialogPlay LineFor(int iSeries) const;

        /// A screen with a dialog screen of its own; none for a standard one.
        Handle<Node> m_objScreen;
        DialogPlay m_dialogPlay;
        List<SeriesLine> m_arSeriesLines;
        List<ScenarioAction> m_arActions;
        CameraPlay m_cameraPlay;
        float m_fDelay = 0;
    };

    /// While this is false, screens hold back their popups and hints.
    static inline bool s_bLobbyTutorialFinished = true;
    /// The one that runs.
    static inline KIND s_eTutorialKind = KIND::NONE;
    /// The one to start at the lobby's home.
    static inline KIND s_eReservedTutorialKind = KIND::NONE;
    /// The hero that the tutorial is about; 0 for none.
    static inline int64_t s_lTutorialTargetKestrelUid = 0;
    /// Its equipment slot; `COUNT` for none.
    static inline KESTREL_EQUIP TutorialTargetKestrelEquipKind = KESTREL_EQUIP::COUNT;

    static void Describe(Type<TutorialLobby>& type);

    /// True when the kind's content was started. The raid's waits for a skill to end, and then starts by itself.
    static bool SetTutorialLobbyByKind(Handle<Node> transRoot, KIND tutorialKind, bool isForce);
    static bool SetTutorialLobbyByCondition(Handle<Node> transRoot);
    /// The kind that the lobby's home should start, and sets its target. Kinds without content are passed over.
    static KIND CheckTutorialCondition();
    /// The same among the kinds that are not in the set.
    static KIND FirstDueKind(int64_t passedOver);
    /// Whether the kind is done, or shown in this run and not yet passed to its end.
    static bool IsDoneOrShown(KIND kind);
    /// Whether the first visit's guide, done in an earlier run that quit before the mission map's guide was passed,
    /// is to be shown again, so that the player is led back to the first mission, which is still to be won.
    static bool LeadsBackToTheFirstMission(KIND kind);
    /// Back to the state at launch. The engine's shutdown calls it.
    static void RestoreDefaults();

    void NextDialog();
    void OnClickNext() { NextDialog(); }
    /// Stops at the current line, running none of its actions, and hides the content: the lobby is the player's again.
    void EndGuide();
    Ref<Dialog> GetDialog(int index) const { return m_arrDialogs.Get(index); }

    List<Ref<Dialog>> m_arrDialogs;

private:
    static void Adopt(Handle<Node> content, KIND kind);
    static void RetryDeferred();

    void OnCreate() override { m_compDialogManager = node()->GetOrAddComponent<DialogManager>(); }
    void OnStart() override { NextDialog(); }
    void OnDestroy() override;

    static const FrameStep s_retry;
    static inline Handle<Node> s_ReservedTransRoot;
    static inline KIND s_eReservedTutorialKindInGame = KIND::NONE;
    static inline Handle<TutorialLobby> s_running;
    /// The kinds shown in this run whose content has not been passed to its end.
    static inline int64_t s_lShownKinds = 0;
    /// The kinds whose content has been passed to its end in this run.
    static inline int64_t s_lTaughtKinds = 0;

    Handle<DialogManager> m_compDialogManager;
    Ref<Dialog> m_curDialog;
    Handle<Node> m_curScreen;
    int m_iCurDialog = -1;
    /// The kind this content teaches, marked done when its last line is passed.
    KIND m_eKind = KIND::NONE;
};

} // namespace orvex
