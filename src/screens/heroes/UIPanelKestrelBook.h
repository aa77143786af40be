#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Routine.h"
#include "ui/UIFocusWindow.h"
#include "ui/filters/FilterIcons.h"

#include <optional>

namespace orvex {

class ActorObject;
class ICharacterData;
class Image;
class Label;
class QuestData;
class SeriesData;
class Slider;
class UIRewardItem;

/// The heroes of one series in a 3D formation with its robot, owned heroes in colour with their stars, and the
/// series' collection quests below. Changing the series slides the formations by one page.
class UIPanelKestrelBook final : public UIFocusWindow {
public:
    static constexpr int FORMATION_LENGTH = 2;

    /// One hero layout: its places, in child order, and a star grid per place.
    struct Members {
        static void Describe(Type<Members>& type);

        Handle<Node> m_tranRoot;
        Handle<Node> m_objStars;
        Array<Handle<Node>> m_arrStarGrids;
        /// Under each place, the name of the hero who stands there.
        Array<Handle<Label>> m_arrNames;
    };

    /// One page of the book.
    struct SeriesFormation {
        static void Describe(Type<SeriesFormation>& type);

        // One page to either side.
        static constexpr Vector3 LEFT_POSITION{-1280, 0, 0};
        static constexpr Vector3 RIGHT_POSITION{1280, 0, 0};

        Vector3 position() const;
        void position(Vector3 value) const;
        void ClearModels();
        void PlayAction() const;
        void UpdateSeries() const;
        /// Narrows each hero with its place where the place is narrower than a hero's room, as on a narrow phone.
        void FitModels() const;
        /// Draws the robot smaller where its place is lower than the room that it stands in, its feet on its foot.
        void FitRobot() const;

        Handle<Node> m_transRoot;
        Handle<Node> m_transTitanframe;
        float m_fKestrelScale = 1;
        float m_fTitanframeScale = 1;
        Vector3 m_vKestrelRotation;
        Vector3 m_vTitanframeRotation;
        Array<Members> m_arrMembers;
        List<Ref<const ICharacterData>> m_lstKestrelData;
        List<Handle<ActorObject>> m_lstKestrelModel;
        /// Each model's local scale as it was placed, before it narrows with its place.
        List<Vector3> m_lstPlacedScale;
        bool m_bLoadComplete = false;
        /// Where the template puts the robot below its place's middle, as `FitRobot` first found it.
        mutable std::optional<Vector2> m_vTitanframeAt;
    };

    static void Describe(Type<UIPanelKestrelBook>& type);

    void InitKestrelBook(int iSeriesNo);
    void InitSeries(int iSeriesNo);
    void OnClickSeries(int iSeriesNo);
    void OnClickNext();
    void OnClickPrev();
    void OnClickTitanframeHelp();
    void InitSeriesQuestRe();

    int currentSeriesNo() const { return m_iCurrenSeriesNo; }
    const SeriesFormation& currentFormation() const { return m_formation[m_iCurrenIndex]; }
    bool isQuestCacheComplete() const { return m_bisLoadCachedQuestData; }

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void StopRoutines();
    Routine CoLoadFormation(int iIndex, Ref<const SeriesData> series);
    Routine CoCacheQuests();
    Routine CoQuestArea(int iSeriesNo);
    void ShowQuest(const Ref<const QuestData>& quest, const Handle<Slider>& bar, const Handle<Label>& label,
                   const Handle<UIRewardItem>& row) const;
    void UpdateScroll();

    Handle<Node> m_transModelRoot;
    Array<SeriesFormation> m_formation;
    float m_fScrollDuration = 1;
    Handle<Node> m_objNextButton;
    Handle<Node> m_objPrevButton;
    Handle<Image> m_imgSeriesMark;
    Handle<Label> m_txtSeriesName;
    Handle<Node> m_objSeriesQuest;
    Handle<Slider> m_sldQuestKestrelProgress;
    Handle<Label> m_txtQuestKestrelProgress;
    Handle<UIRewardItem> m_compKestrelRewardItem;
    Handle<Slider> m_sldQuestGradeProgress;
    Handle<Label> m_txtQuestGradeProgress;
    Handle<UIRewardItem> m_compGradeRewardItem;
    CommonUI::SeriesIcon m_compSeriesIcons;

    int m_iCurrenSeriesNo = 1;
    int m_iCurrenIndex = 0;
    Vector3 m_vStartRootPos;
    Vector3 m_vTargetRootPos;
    float m_fStartTime = 0;
    bool m_bWaitScroll = false;
    bool bInitSeriesIcon = false;
    bool m_bisLoadCachedQuestData = false;
    Dictionary<int, List<Ref<const QuestData>>> m_CachedQuestData;
    RoutineHandle m_coFormation;
    RoutineHandle m_coQuestArea;
    RoutineHandle m_coQuestCache;
    bool m_bCachingQuests = false;
};

} // namespace orvex
