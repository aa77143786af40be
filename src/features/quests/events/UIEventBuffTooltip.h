#pragma once

#include "foundation/CachedComponent.h"
#include "state/EventBuff.h"

namespace orvex {

class Label;
class UIEventBuffTooltipValue;
class UIGridRoot;

/// The one tooltip of the event buffs: the buff's name, a line for each running buff and their time left. The lobby's
/// list places it under the pressed icon; the fixed icons leave it where its window stands.
class UIEventBuffTooltip final : public CachedComponent {
public:
    static void Describe(Type<UIEventBuffTooltip>& type);

    static constexpr auto EVENT_BUFF_TOOLTIP_WINDOW_NAME = "EVENTBUFF_TOOLTIP";

    struct LobbyBuffUI {
        static void Describe(Type<LobbyBuffUI>& type);
        Handle<Node> objRoot, trBg;
        Handle<UIEventBuffTooltipValue> uiValue;
        /// The play modes that the buff applies to.
        Handle<Label> txtApplyContents;
        float yposAdjust = 0;
    };

    struct ContentsBuffUI {
        static void Describe(Type<ContentsBuffUI>& type);
        Handle<Node> objRoot, trBg;
        /// The backgrounds for one line and for two.
        Handle<Node> objBgBuff1, objBgBuff2;
        float yposAdjust1 = 0, yposAdjust2 = 0;
        Handle<UIGridRoot> buffList;
    };

    /// Placement values that nothing derives a place from: the tooltip of a fixed icon stays where its window puts it.
    struct AdjustPosUI {
        static void Describe(Type<AdjustPosUI>& type);
        Handle<Node> trAdjust;
        float xposLeftToRight = 0, xposRightToLeft = 0;
    };

    static void ShowTooltipLobby(const Ref<EventBuff>& buff, const Handle<Node>& parent, bool bLeftToRight);
    /// Shows nothing when neither buff runs.
    static void ShowTooltip(const Ref<EventBuff>& gameBuff, const Ref<EventBuffGuild>& guildBuff, Vector3 iconPosition,
                            bool bLeftToRight);
    static void HideTooltip();

    static Handle<UIEventBuffTooltip> currentTooltip() { return s_currentTooltip; }

private:
    static void validateCurrTooltip();

    void OnUpdate() override;
    void initCommon(const EventBuff& buff, const Handle<Node>& root, const Handle<Node>& background, bool bLeftToRight);
    void InitLobbyBuff(const Ref<EventBuff>& buff, bool bLeftToRight);
    void InitEventBuff(const List<Ref<EventBuff>>& buffs, bool bLeftToRight);

    static inline Handle<UIEventBuffTooltip> s_currentTooltip;

    Handle<Label> m_txtName;
    LobbyBuffUI m_lobbyBuffInfo;
    ContentsBuffUI m_contentsBuffInfo;
    AdjustPosUI m_adjustPosInfo;
    List<Handle<UIEventBuffTooltipValue>> m_lstBuffTimeUpdateValue;
};

} // namespace orvex
