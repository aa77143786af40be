/*
 * Makes, finds, shows and closes windows by name across the live managers. OnCreate turns the
 * listed infos into a dictionary by name and puts the manager at the front of the shared list,
 * which the static lookups walk until one manager answers. A WindowInfo keeps the instance it
 * made, so closing merely hides it and the next open reuses it; OnDestroy takes the manager off
 * the list and clears its infos.
 */
#include "ui/UIWindowManager.h"

#include "assets/AssetManager.h"
#include "platform/scene/Engine.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

REFLECT(UIWindowManager::WindowInfo)
{
    FIELDS(m_szWindowName, m_szResourcePath, m_tmplResource);
}

REFLECT(UIWindowManager, Component)
{
    FIELDS(m_transRootWindows, m_arrWindowInfos);
}

Handle<Node> UIWindowManager::WindowInfo::GetInstance(Handle<Node> transParent, bool bCreate)
{
    if (m_objWindowInstance || !bCreate)
        return m_objWindowInstance;
    if (!m_tmplResource && !m_szResourcePath.empty()) {
        m_tmplResource = AssetManager::LoadAsset<Template>(m_szResourcePath);
        // Set only where the template was loaded by path here, so that Clear unloads just those
        // and leaves alone a template that came with the info.
        m_bLoadFromAssetManager = bool(m_tmplResource);
    }
    if (!m_tmplResource)
        return nullptr;

    // Known before its first hooks run, which may look the window up by its name.
    const Ref<Node> instance = CloneDormant(*m_tmplResource->root());
    m_objWindowInstance = instance;
    instance->SetParent(transParent, false);
    return m_objWindowInstance;
}

void UIWindowManager::WindowInfo::Clear()
{
    // Taking the flag down as it is read keeps a second Clear from unloading the same path twice.
    if (std::exchange(m_bLoadFromAssetManager, false)) {
        m_tmplResource = nullptr;
        AssetManager::Unload(m_szResourcePath);
    }
    m_objWindowInstance = nullptr;
}

Handle<Node> UIWindowManager::FindInstance(std::string_view szWindowName)
{
    for (const auto& manager : s_listManagers) {
        if (const Handle<Node> instance = manager->GetWindowInstance(szWindowName, false))
            return instance;
    }
    return nullptr;
}

void UIWindowManager::Close(std::string_view szWindowName)
{
    for (const auto& manager : s_listManagers) {
        // A manager whose window is hidden or not yet made reports false, so the search goes on to
        // an older one that may be showing the same name.
        if (manager->CloseWindow(szWindowName))
            return;
    }
}

Handle<Node> UIWindowManager::PopupRootTransform()
{
    for (const auto& manager : s_listManagers) {
        if (const auto& root = manager->m_transRootWindows; root && root->name() == POPUP_ROOT_TRANSFORM_NAME)
            return root;
    }
    return nullptr;
}

Handle<Node> UIWindowManager::GetWindowInstance(std::string_view szWindowName, bool bCreate)
{
    const Ref<WindowInfo> info = GetWindow(szWindowName);
    return info ? info->GetInstance(m_transRootWindows, bCreate) : nullptr;
}

bool UIWindowManager::CloseWindow(std::string_view szWindowName)
{
    const Handle<Node> instance = GetWindowInstance(szWindowName, false);
    if (!instance || !instance->activeSelf())
        return false;
    instance->SetActive(false);
    return true;
}

void UIWindowManager::Show(Handle<Node> instance, Handle<Component> window)
{
    // Null for a window of another kind, or where OpenWindow found no component; both take the
    // last branch.
    auto* focusWindow = dynamic_cast<UIFocusWindow*>(window.get());
    if (focusWindow && focusWindow->IsClosing()) {
        instance->SetActive(false);
    } else if (focusWindow && !focusWindow->isFocused()) {
        focusWindow->SetFocusedWindow();
    } else {
        instance->SetAsLastSibling();
        instance->SetActive(true);
    }
}

void UIWindowManager::OnCreate()
{
    m_dicWindowInfos.Clear();
    for (const auto& info : m_arrWindowInfos) {
        if (info && info->IsValid())
            m_dicWindowInfos.Set(info->Name(), info);
    }
    // A manager with no windows stays out of the count yet joins the list, where
    // PopupRootTransform can still find its root.
    if (!m_dicWindowInfos.IsEmpty())
        ++s_iInitializedManagerCount;
    s_listManagers.Insert(0, this);
}

void UIWindowManager::OnDestroy()
{
    s_listManagers.Remove(Handle<UIWindowManager>(this));
    if (s_iInitializedManagerCount > 0)
        --s_iInitializedManagerCount;
    for (const auto& [name, info] : m_dicWindowInfos)
        info->Clear();
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "windows", &UIWindowManager::RestoreDefaults);

} // namespace

void UIWindowManager::RestoreDefaults()
{
    s_listManagers.Clear();
    s_iInitializedManagerCount = 0;
}

} // namespace orvex
