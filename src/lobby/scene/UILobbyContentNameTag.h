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
    /// Where each of the tag's plates, texts and signs is drawn on the screen.
    List<Rect> ScreenPlates() const;
    /// A covered name is not drawn and leaves its taps to what lies beneath it, though it keeps its place.
    bool covered() const;
    void covered(bool value);

    /// The size at which a tag, drawn `pixelsPerUnit` screen pixels to each of its units at its own size, draws its
    /// smallest text of `smallestFontSize` units at least `leastPixels` high: its own size or more, never less.
    static float ReadableScale(float pixelsPerUnit, float smallestFontSize, float leastPixels);
    /// Grows a far tag until its smallest shown text is drawn at least `leastPixels` high on the screen, and brings a
    /// nearer one back towards its own size, which is as small as it gets.
    void KeepReadable(float leastPixels);
    /// How high on the screen the tag's smallest shown text is drawn, in pixels; nothing while it shows no text.
    std::optional<float> SmallestTextPixels() const;

private:
    /// The font size of the tag's smallest shown text, in its canvas's units.
    std::optional<float> SmallestFontSize() const;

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
