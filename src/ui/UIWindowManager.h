#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "ui/WindowNames.h"

#include <string>
#include <string_view>

namespace orvex {

/// Makes windows from their templates on first use, and keeps them. Each manager has its own table and parent node; the
/// static operations ask all live managers, the newest first. A window that cannot be had is never an error.
///
///     if (const auto popup = UIWindowManager::Open<UIPopupItemInfo>(WindowNames::ITEM_INFO_WINDOW_NAME))
///         popup->InitItemInfo(itemId, 0);
class UIWindowManager final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    class WindowInfo final : public Object {
    public:
        static void Describe(Type<WindowInfo>& type);

        bool IsValid() const { return !m_szWindowName.empty() && !m_szResourcePath.empty(); }
        const std::string& Name() const { return m_szWindowName; }
        Handle<Node> GetInstance(Handle<Node> transParent, bool bCreate);
        /// Releases a template that was loaded by its path, and forgets the window.
        void Clear();

        std::string m_szWindowName;
        std::string m_szResourcePath;
        Ref<Template> m_tmplResource;

    private:
        Handle<Node> m_objWindowInstance;
        bool m_bLoadFromAssetManager = false;
    };

    static constexpr auto POPUP_ROOT_TRANSFORM_NAME = "Root_Popup";

    static void Describe(Type<UIWindowManager>& type);

    /// Shows the window in front, with the focus.
    template <class T>
    static Handle<T> Open(std::string_view szWindowName)
    {
        for (const auto& manager : List(s_listManagers)) {
            if (const Handle<T> window = manager ? manager->template OpenWindow<T>(szWindowName) : nullptr)
                return window;
        }
        return nullptr;
    }

    /// The window, shown or hidden, if it has been made.
    template <class T>
    static Handle<T> Find(std::string_view szWindowName)
    {
        const Handle<Node> instance = FindInstance(szWindowName);
        return instance ? instance->GetComponent<T>() : nullptr;
    }

    static Handle<Node> FindInstance(std::string_view szWindowName);
    static void Close(std::string_view szWindowName);
    /// Where the standard popups go; empty in a scene without such a root.
    static Handle<Node> PopupRootTransform();
    /// How many live managers list any window.
    static int InitializedManagerCount() { return s_iInitializedManagerCount; }

    Ref<WindowInfo> GetWindow(std::string_view szWindowName) const { return m_dicWindowInfos.Get(szWindowName); }
    Handle<Node> GetWindowInstance(std::string_view szWindowName, bool bCreate);
    /// False when the window was not shown.
    bool CloseWindow(std::string_view szWindowName);

    /// A window without a `T` is shown all the same.
    template <class T>
    Handle<T> OpenWindow(std::string_view szWindowName)
    {
        const Handle<Node> instance = GetWindowInstance(szWindowName, true);
        if (!instance)
            return nullptr;
        const Handle<T> window = instance->GetComponent<T>();
        Show(instance, window);
        return window;
    }

private:
    static void Show(Handle<Node> instance, Handle<Component> window);

    void OnCreate() override;
    void OnDestroy() override;

    static inline List<Handle<UIWindowManager>> s_listManagers;
    static inline int s_iInitializedManagerCount = 0;

    Handle<Node> m_transRootWindows;
    List<Ref<WindowInfo>> m_arrWindowInfos;
    Dictionary<std::string, Ref<WindowInfo>> m_dicWindowInfos;
};

} // namespace orvex
