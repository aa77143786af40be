/*
 * Turns the type of an authored line into the screen that shows it and the layout used on that
 * screen. GetScreen chooses between two remembered screens, and Ensure makes the chosen one from
 * its prefab if it is not there yet.
 */
#include "battle/stage/scenario/DialogManager.h"

#include "assets/AssetManager.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(DialogPlay)
{
    FIELDS(m_eType, m_actor, m_szImage, m_szTitle, m_szText);
}

REFLECT(DialogManager, Component)
{
    FIELDS(m_dialogDefault, m_dialogNarration);
}

UIDialogScreen::TYPE DialogPlay::GetDialogType() const
{
    switch (m_eType) {
    case TYPE::DEFAULT_RIGHT: return UIDialogScreen::TYPE::RIGHT;
    case TYPE::BASECAMP: return UIDialogScreen::TYPE::BASECAMP;
    case TYPE::NARRATION: return UIDialogScreen::TYPE::NARRATION;
    // NONE ends up here too and gets the left layout, although GetScreen has no screen for it.
    default: return UIDialogScreen::TYPE::LEFT;
    }
}

Handle<UIDialogScreen> DialogManager::GetScreen(DialogPlay::TYPE eType)
{
    switch (eType) {
    case DialogPlay::TYPE::NARRATION: return GetScreenTypeNarration();
    // These three share one screen and differ only in what GetDialogType returns.
    case DialogPlay::TYPE::DEFAULT:
    case DialogPlay::TYPE::DEFAULT_RIGHT:
    case DialogPlay::TYPE::BASECAMP: return GetScreenTypeDefault();
    default: return nullptr;
    }
}

Handle<UIDialogScreen> DialogManager::GetScreenTypeDefault()
{
    return Ensure(m_dialogDefault, PATH_SCENARIO_DEFAULT_DIALOG_PREFAB);
}

Handle<UIDialogScreen> DialogManager::GetScreenTypeNarration()
{
    return Ensure(m_dialogNarration, PATH_SCENARIO_NARRATION_DIALOG_PREFAB);
}

// The handle comes by reference so that the new screen is stored in the member and found by the
// next call.
Handle<UIDialogScreen> DialogManager::Ensure(Handle<UIDialogScreen>& screen, std::string_view path)
{
    if (screen)
        return screen;
    // A template that cannot be had now is asked for again next time.
    if (const auto instance = AssetManager::CreateInstance(path)) {
        instance->SetParent(node(), false);
        screen = instance->GetComponent<UIDialogScreen>();
    }
    return screen;
}

} // namespace orvex
