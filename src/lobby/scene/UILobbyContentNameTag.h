#pragma once

#include <optional>

#include "foundation/CachedComponent.h"
#include "lobby/scene/UILobbyContentMenu.h"
#include "platform/runtime/Geometry.h"

namespace orvex {

class GroupOpacity;
class Label;

/// The floating name of a content building, with its lock and opening level. It hangs from an attach point that
/// circles the building towards the camera, faces the camera's plane, and hides when the building comes too close.
class UILobbyContentNameTag final : public CachedComponent {
public:
    struct LockGroup {
        static void Describe(Type<LockGroup>& type);

        Handle<Node> root;
        Handle<Label> txtLimit;
    };

    static void Describe(Type<UILobbyContentNameTag>& type);

    void InitNameTag(Handle<Node> parent, const std::string& keyName, UILobbyContentMenu::CONTENT_TYPE contentType);
    void OnChangedUserLevel(bool bLocked, int iOpenLevelIfLocked);
    void OnLanguage(bool bLocked, int iOpenLevelIfLocked);
    void OnChangedCameraTransform(Vector3 posCamera, Vector3 dirCamera, float fHideTagMinDist, bool bFixPos);
    /// Opens the tag's hall, as a tap on the building does.
    void OnClickName();

    /// Where the name and its lock are drawn on the screen; nothing while the tag draws nothing.
    std::optional<Rect> ScreenArea() const;
    /// A covered name is not drawn and leaves its taps to what lies beneath it, though it keeps its place.
    bool covered() const;
    void covered(bool value);

private:
    Handle<Label> m_txtName;
    LockGroup m_objLock;
    Handle<Node> m_trParent;
    Vector3 m_posOrigin;
    Vector3 m_vecPosInit;
    Vector3 m_vecPosInitOnPlane;
    /// On the tag's canvas, where the pointer's search meets it.
    Handle<GroupOpacity> m_cover;
};

} // namespace orvex
