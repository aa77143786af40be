#pragma once

#include "foundation/GameConstants.h"
#include "platform/scene/Component.h"
#include "tables/records/Vocabulary.h"

#include <memory>
#include <optional>

namespace orvex {

class AdventureDeck;
class Canvas;
class Image;
struct InGameEventData;
class Label;
class LayoutItem;
class LineLayout;
class MapAdventureData;
class P_DOW_END_ACK;
class P_EVENT_DUNGEON_END_ACK;
class P_HELL_MISSION_END_ACK;
class P_MISSION_END_ACK;
class P_SEASON_TOWER_END_ACK;
class P_TOWER_END_ACK;
class S_REWARD;
class UIGridRoot;
class UIRewardIcon;
class UIStageClearGrade;
enum class EInGameEventType : int32_t;

/// Objects that a failure's advice shows or hides together.
struct GuideGroup {
    static void Describe(Type<GuideGroup>& type);

    void SetActive(bool bActive) const;

    List<Handle<Node>> m_arrObjects;
};

/// The result of a battle against monsters: the clear or failure, the stars, the rewards one by one with their event
/// bonus marks, and after a failure one piece of advice. Its buttons lead on, retry, or count down to the next run of
/// an auto-repeated mission.
///
///     Result... (from the overlay) -> shown -> a button, or the countdown -> the lobby or the same mission again
class UIPanelResult final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    static constexpr float AutoRepeatSeconds = 5;

    static void Describe(Type<UIPanelResult>& type);

    // An empty reply (no end request could be sent) shows the failure with its continue button.
    void ResultMission(const P_MISSION_END_ACK& ack, bool isTitanframeMission, Handle<Node> tutorialRoot);
    void ResultMission(const P_HELL_MISSION_END_ACK& ack, Handle<Node> tutorialRoot);
    void ResultDayOfWeek(const P_DOW_END_ACK& ack);
    void ResultEventDungeon(const P_EVENT_DUNGEON_END_ACK& ack);
    void ResultTower(const P_TOWER_END_ACK& ack);
    void ResultSeasonTower(const P_SEASON_TOWER_END_ACK& ack);

    // The buttons (UIPanelResult.Actions.cpp)
    void OnClickCancelAuto();
    void RestartMission();
    void OnClickContinue();
    void OnClickRetry();
    void OnClickNext();
    void OnClickKestrelUpgrade();
    void OnClickMoveHangger();
    void OnClickShopChest();
    void OnClickShopItem();
    void OnClickShopSpecial();
    void OnClickFriend();
    void OnClickLobby();
    void OnClickTower();

    PLAY_MODE playMode() const { return m_ePlayMode; }
    /// Where the panel's body stands on the screen once it has been laid out since it opened, at its final size: its
    /// rewards take their places as it opens and only show one by one. Nothing while it is hidden.
    std::optional<Rect> BoxOnScreen() const;
    bool isClear() const { return m_bIsClear; }
    float autoRemainTime() const { return _fAutoRemainTime; }

private:
    void OnUpdate() override;
    void Open(PLAY_MODE mode);
    void SetClear(bool clear);
    void ShowFailureGuide();
    void SetReward(const List<S_REWARD>* rewards, const List<S_REWARD>& firstClear, int exp, int gold);
    void MarkEventBonus(UIRewardIcon& icon, const S_REWARD& reward, bool hasGold) const;
    Routine CoShowReward(List<Handle<Node>> icons);
    void ShowButtons(bool isWin, bool showUpgrade);
    /// A mission's result, up to its rewards: the stage, the clear grade of a win or the end of auto play after a loss,
    /// the panel and the outcome.
    void ShowMissionOutcome(int mapId, int difficulty, bool isWin, int clearGrade, Handle<Node> tutorialRoot);
    /// A mission's rewards after a win, its buttons, the count to the next auto play and the clear grade's guide.
    template <class EndAck>
    void ShowMissionRewards(const EndAck& ack, bool isWin, bool showUpgrade);
    /// A dungeon's or tower's result: the panel, the outcome, a win's rewards, and the upgrade button after a loss.
    void ShowDungeonOutcome(bool isWin, const List<S_REWARD>& rewards);
    /// On a canvas squarer than the design's, where the heroes stand above the panel, the panel stands on the cards
    /// where that leaves the heroes their room above it, and else at the window's foot over them; on one taller than
    /// wide, or as wide as the design or wider, short of where the panel stands at the right, it stands at the
    /// window's foot, over the cards, and leaves the heroes all the room above it; and it stands below the HUD's top
    /// row where the room lets it. The band at the window's foot stays free while the word on the stars speaks there.
    void LeaveTheHeroesTheirRoom();
    /// Of the HUD's top row, the pieces that stand over a panel `width` units wide about the panel's middle: how far
    /// below the canvas's top they reach, 0 for none, and how wide a panel about that middle stands between those left
    /// of it and those right of it, in the canvas's units.
    struct TopRow {
        float foot = 0;
        float between = 0;
    };
    TopRow TopRowOver(const Canvas& root, float width) const;
    /// After a live resize, lays the canvas out again at its new shape before the rooms are measured.
    void MeasureTheRoomsInTheNewShape(Vector2 canvas);
    /// The foot band, the room below's height and the panel's width as the template gives them, kept once.
    void KeepTheTemplatesRooms(const Node& room, const LineLayout& column, const LayoutItem* below);
    /// While the band at the window's foot is kept on a canvas wider than tall and no taller than the design, the
    /// panel stands at the window's right at any width; else from the template's width on.
    void StandAtTheRightOverTheFootBand(LineLayout& column, Vector2 canvas) const;
    /// A column's width from which it stands at the right that every canvas reaches.
    static constexpr float AtTheRightOfAnyWidth = 1;
    /// Of the height that the window leaves the panel's column: the band at the window's foot that stays free below
    /// it, while the word on the stars speaks there, and else none; what the panel leaves free above that band; and
    /// how tall the room below grows, up to the cards' top.
    struct FootBand {
        float foot = 0;
        float free = 0;
        float belowMost = 0;
    };
    FootBand ShareTheFootBand(const Node& room, const LineLayout& column) const;
    /// How tall the room above the panel stays at least on a canvas of `canvas` units, of the `free` units that the
    /// panel leaves in `column`, where the room below grows up to `belowMost`.
    float LeastRoomAboveAt(Vector2 canvas, const LineLayout& column, float free, float belowMost) const;
    /// How tall the room above the panel stays at least, `least` or more, and how wide the panel stands, to keep it
    /// clear of the HUD's top row.
    struct PanelPlace {
        float least = 0;
        float width = 0;
    };
    PanelPlace PlaceBesideTheTopRow(const Canvas& root, const Node& room, const LineLayout& column, float free,
                                    float least) const;
    /// Gives the panel its width, the rooms above and below it their heights and the band at the window's foot its
    /// height, where they changed.
    void SetTheRooms(Node& room, LayoutItem& above, LayoutItem* below, const FootBand& band,
                     const PanelPlace& place) const;
    /// The narrowest that the panel stands between the top row's pieces, in the canvas's units: its buttons' line.
    static constexpr float LeastNarrowedPanel = 560;
    void StartAutoCount();
    void RunTutorialClearGrade(bool isForce);
    void TakeEventData(EInGameEventType type, int difficulty);
    void _UpdateAutoCount(float deltaTime);
    void StopAuto();
    void RestartWithTeam(const Ref<AdventureDeck>& team);

    Handle<Node> m_trBody;
    /// The rooms that grow above and below the body, and how tall, in the canvas's units, the one above stays at least
    /// on a squarer canvas where the body stands on the cards.
    Handle<Node> m_trAbove;
    Handle<Node> m_trBelow;
    float m_fHeroesRoom = 0;
    /// The canvas's size, in its units, when the two rooms were last measured.
    Vector2 m_vRoomsCanvas;
    /// The band at the window's foot below the panel's column, as the template gives it, where a guide's line speaks.
    float m_fFootBand = -1;
    /// How tall the room below grows above that band: up to the cards' top.
    float m_fBelowMost = 0;
    /// The panel's width, as the template gives it, where nothing narrows it.
    float m_fBodyWidest = -1;
    /// The canvas width from which the panel stands at the window's right, as the template gives it.
    float m_fAtTheRightFrom = 0;
    /// The word on the stars spoke on this result: the band at the window's foot stays free until the panel closes,
    /// so that the panel and its buttons stand where they stood once the word is tapped away.
    bool m_bKeepsTheFootBand = false;
    Handle<Node> m_objClear;
    Handle<Node> m_objFailed;
    Handle<Node> m_trButtonGrid;
    Handle<Node> m_objKestrelUpButton;
    Handle<Node> m_objAutoCancelButton;
    Handle<Image> m_imgAutoCancelMask;
    Handle<Label> m_txtAutoTimeCount;
    Handle<Node> m_objContinueButton;
    Handle<Node> m_objContinueGuide;
    float m_fDelayReward = 1;
    float m_fIntervalReward = 0.5f;
    Handle<Node> m_objKestrelNew;
    Handle<Node> m_objLobbyNew;
    Handle<Node> m_objRewardRoot;
    Handle<Node> m_objGuideRoot;
    GuideGroup m_groupKestrel;
    GuideGroup m_groupChest;
    GuideGroup m_groupShop;
    GuideGroup m_groupFriend;
    GuideGroup m_groupHellMode;
    Handle<UIStageClearGrade> m_compClearGrade;
    Handle<UIGridRoot> m_gridRewardRoot;

    PLAY_MODE m_ePlayMode = PLAY_MODE::NONE;
    /// The layout passes that had run as the panel opened.
    uint64_t m_uOpenedAtPass = 0;
    List<Handle<Node>> _lstActiveButtons;
    float _fAutoRemainTime = 0;
    static inline bool bIsEventDataSet = false;
    static std::unique_ptr<InGameEventData> m_IngameEventData;
    Ref<const MapAdventureData> m_ClearMapData;
    int m_iClearDifficulty = 0;
    int m_iCurrTriedTowerFloor = 0;
    bool m_bIsClear = false;
    bool m_bIsTutorialReady = false;
    Handle<Node> m_transContentsTutorial;
};

} // namespace orvex
