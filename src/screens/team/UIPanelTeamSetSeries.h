#pragma once

#include "platform/runtime/Event.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Character;
class KestrelData;
class Label;
class SeriesData;
class TitanframeData;
class UIAsyncSprite;
class UICharacterModel;
class UIGridRoot;
class UIKestrelIcon;
class UIPanelTeamSetSeries;

/// A screen of the robot missions: the lobby's bar shows the robots' stamina.
class UIPanelWithTitanframeMissionStamina : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelWithTitanframeMissionStamina>& type);
    CONTENTS_POINT_TYPE GetContentPointType() const override { return CONTENTS_POINT_TYPE::TITANFRAME_STAMINA; }
};

/// One series of the robot mission's list.
class UIPanelTeamSetSeriesItem final : public Component {
public:
    static void Describe(Type<UIPanelTeamSetSeriesItem>& type);

    void Init(const Handle<UIPanelTeamSetSeries>& parent, const Ref<const SeriesData>& seriesData);
    /// Only a look: a disabled series still answers a tap.
    void SetEnabled(bool isEnable);
    void OnClickItem();
    void SelecteItem(const Ref<const SeriesData>& seriesData);
    const Ref<const SeriesData>& ItemData() const { return m_seriesData; }

private:
    Ref<const SeriesData> m_seriesData;
    Handle<UIPanelTeamSetSeries> m_parent;
    Handle<UIAsyncSprite> m_imgIcon;
    Handle<Label> m_txtName;
    Handle<Node> m_objDisable, m_objSelect;
};

/// The team screen of robot missions: the player picks a series, and its owned heroes go with its robot.
class UIPanelTeamSetSeries final : public UIPanelWithTitanframeMissionStamina {
public:
    using OnEventRefreshSeriesItem = Event<const Ref<const SeriesData>&>;

    /// A place of the series screens: a hero's or robot's model and card.
    struct KestrelSlot {
        static void Describe(Type<KestrelSlot>& type);

        void Clear();
        void InitKestrel(const Ref<Character>& character, bool isAvailable);
        void InitKestrel(const Ref<const KestrelData>& kestrelData, bool isAvailable);
        void InitKestrel(const Ref<const KestrelData>& kestrelData, bool isAvailable, bool isIdle);
        void InitTitanframe(const Ref<const TitanframeData>& titanframeData, bool isAvailable);
        void InitTitanframe(const Ref<const TitanframeData>& titanframeData, bool isAvailable, bool isIdle);
        void RefreshAvailableState() const;
        void SetCharacterColorActive(bool bActive) const;

        /// A robot's model keeps its own scale.
        bool m_bKeepModelScale = false;
        Handle<UICharacterModel> m_compModel;
        Handle<UIKestrelIcon> m_compIcon;
        Handle<Node> m_objLevelGrade;
        /// The owned hero shown; 0 for none.
        int64_t m_lCharacterUID = 0;
    };

    static constexpr float TitanframeModelScale = 100;
    static constexpr float SeriesMaskWidth = 1140;

    static void Describe(Type<UIPanelTeamSetSeries>& type);

    void InitTeamSet(int iMapId, DIFFICULTY eDifficulty);
    void RefreshEntryCount(int iClearCountToday, int iEntryLimitCount);
    void RefreshSeriesData(const Ref<const SeriesData>& seriesData);
    void OnClickStart();
    void StartTitanframeMission();
    void SetKestrelModelActive(bool isActive);

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    const Ref<const SeriesData>& shownSeries() const { return currentSeriesData; }
    OnEventRefreshSeriesItem onEventRefreshSeriesItem;

private:
    Routine CoRefreshSeriesData(Ref<const SeriesData> seriesData);
    void ClearSlots();
    void OpenHeroes();

    int mapID = 0;
    DIFFICULTY eDifficulty = DIFFICULTY::NORMAL;
    Ref<const MapAdventureData> mapData;
    Ref<const MapAdventureData::MapDiffInfo> mapDiffInfo;
    int entryTitanframeStamina = 0;
    Ref<const SeriesData> currentSeriesData;
    Ref<const TitanframeData> titanframeData;
    RoutineHandle coRefresh;
    bool m_bRefreshStarted = false;

    Array<KestrelSlot> m_arrKestrelSlot;
    KestrelSlot m_titanframeSlot;
    Handle<Node> m_objTeamModelRoot;
    Handle<Label> m_txtCombatPower;
    Handle<UIGridRoot> m_gridCombo, m_gridSeries;
    Handle<Node> m_rectMask;
    Handle<Label> m_txtEntryCount, m_txtUseStamina;
};

} // namespace orvex
