#pragma once

#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "support/Content.h"
#include "support/Driver.h"
#include "support/GameContent.h"
#include "support/QueuedRequests.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"

namespace orvex {

/// As in the lobby, the screens of `windows` stand in the hub's layer under its top bar, which moves them down as far
/// as its lines reach, where on a canvas of their own over the hub they lay over the bar from the window's top.
inline void StandTheScreensUnderTheTopBar(const Node& windows, const Node& hub)
{
    windows.FindDescendant("Root_Panel")->SetParent(hub.FindDescendant("Screens"), false);
}

/// The game's content with the top layer and every window's row, but no scene: any window opens by its name, and the
/// back key reaches the focused one.
class WindowTest : public GameContentTest {
protected:
    /// Stands in for the scene.
    class BackKey final : public Component {
        void OnUpdate() override { UIFocusWindow::RouteBackKey(); }
    };

    WindowTest() { windows->AddComponent<BackKey>(); }

    /// Raises an error when it does not open.
    template <class T>
    Handle<T> Open(const std::string& windowName)
    {
        const Handle<T> window = UIWindowManager::Open<T>(windowName);
        if (!window)
            Fail("No " + ClassName(typeid(T)) + " opens as " + windowName);
        return window;
    }

    /// From now on requests wait in the queue instead of being answered offline; what was queued so far is dropped.
    static void GoOnline()
    {
        StandaloneServer::Instance()->LogOut();
        QueuedRequests::Take();
    }

    /// The texts of the shown labels that a field of that class refers to, in the order of the tree.
    static std::vector<std::string> ShownTexts(const std::string& className, const std::string& field)
    {
        std::vector<std::string> texts;
        for (const auto& node : ByField(className, field).Shown()) {
            if (const auto label = node->GetComponent<Label>())
                texts.push_back(label->text());
        }
        return texts;
    }

    /// The first row that the list's scroll view shows at rest stands clear of the list's top, inside it, in every
    /// shape reached by a live resize: a row flush against the edge that cuts the rows off as they scroll lost its top
    /// line to that edge where the edge fell between two pixels.
    void ExpectFirstRowClearOfTheTop(const Target& list)
    {
        constexpr float LeastGapPixels = 4;
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{432, 768}, std::pair{720, 1280},
                                            std::pair{1024, 768}, std::pair{2560, 1080}}) {
            SCOPED_TRACE(Format("{0}x{1}", width, height));
            Screen::Resize(width, height);
            player.Step(2);
            const auto views = list.Shown();
            ASSERT_EQ(views.Count(), 1);
            const Handle<Node> rows = views[0]->GetComponent<ScrollView>()->content();
            Handle<Node> first;
            for (int i = 0; i < rows->childCount() && !first; ++i) {
                if (rows->GetChild(i)->activeSelf())
                    first = rows->GetChild(i);
            }
            ASSERT_TRUE(first) << "no row";
            const Rect view = Canvas::ScreenRectOf(*views[0]);
            const Rect row = Canvas::ScreenRectOf(*first);
            EXPECT_GE(view.yMax() - row.yMax(), LeastGapPixels) << "the row's top against the list's";
            EXPECT_GE(row.yMin(), view.yMin());
        }
        Screen::Resize(1280, 720);
        player.Step(2);
    }

    Handle<Node> topLayer = Spawn("Resource/GlobalTopUI");
    Handle<Node> windows = Spawn("010_Bundles/UI/Common/AllWindows");
    Driver player{world};
};

} // namespace orvex
