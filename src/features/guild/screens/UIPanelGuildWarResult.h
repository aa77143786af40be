#pragma once

#include "net/legacy/messages/GuildBattles.h"
#include "platform/scene/Component.h"

namespace orvex {

class Label;

/// The end of a guild war as the older protocol's finish record tells it: won or lost, the guild coins, guild points
/// and win points, with the result's music. Its exit returns to the lobby, which offers the guild war again. Nothing
/// in the game opens it: the guild war has no live request.
class UIPanelGuildWarResult final : public Component {
public:
    static constexpr auto BgmWin = "010_Bundles/Sound/BGM/11 BGM_STAGE_CLEAR_00.wav";
    static constexpr auto BgmLose = "010_Bundles/Sound/BGM/12 BGM_STAGE_FAIL_00.wav";

    static void Describe(Type<UIPanelGuildWarResult>& type);

    /// Without a record it shows a win with zeros.
    void InitGuildWarResult(const std::optional<legacy::Rpy_Guild_Battle_Finish>& record);
    void OnClickExit();

private:
    Handle<Node> m_objWin;
    Handle<Node> m_objLose;
    Handle<Label> m_txtGuildEmblem;
    Handle<Label> m_txtGuildPoint;
    Handle<Label> m_txtWinPoint;
};

} // namespace orvex
