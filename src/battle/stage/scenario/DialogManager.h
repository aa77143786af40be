#pragma once

#include "battle/stage/scenario/Commands.h"
#include "battle/stage/scenario/UIDialogScreen.h"

namespace orvex {

/// One authored line.
struct DialogPlay {
    ENUM(TYPE, NONE, DEFAULT, DEFAULT_RIGHT, BASECAMP, NARRATION);

    static void Describe(Type<DialogPlay>& type);

    UIDialogScreen::TYPE GetDialogType() const;

    TYPE m_eType = TYPE::NONE;
    /// The speaker, who fills in an empty portrait and title.
    Actor m_actor;
    std::string m_szImage;
    // Text ids
    std::string m_szTitle;
    std::string m_szText;
};

/// Makes the two standard dialog screens below its node, each on first use.
class DialogManager final : public Component {
public:
    static constexpr auto PATH_SCENARIO_DEFAULT_DIALOG_PREFAB = "010_Bundles/Tuto/DefaultDialog";
    static constexpr auto PATH_SCENARIO_NARRATION_DIALOG_PREFAB = "010_Bundles/Tuto/Narration";

    static void Describe(Type<DialogManager>& type);

    /// Nothing for a type without a screen, and while the template cannot be had.
    Handle<UIDialogScreen> GetScreen(DialogPlay::TYPE eType);
    Handle<UIDialogScreen> GetScreenTypeDefault();
    Handle<UIDialogScreen> GetScreenTypeNarration();

private:
    Handle<UIDialogScreen> Ensure(Handle<UIDialogScreen>& screen, std::string_view path);

    Handle<UIDialogScreen> m_dialogDefault, m_dialogNarration;
};

} // namespace orvex
