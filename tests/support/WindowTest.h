#pragma once

#include "net/StandaloneServer.h"
#include "platform/ui/Label.h"
#include "support/Content.h"
#include "support/Driver.h"
#include "support/GameContent.h"
#include "support/QueuedRequests.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"

namespace orvex {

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

    Handle<Node> topLayer = Spawn("Resource/GlobalTopUI");
    Handle<Node> windows = Spawn("010_Bundles/UI/Common/AllWindows");
    Driver player{world};
};

} // namespace orvex
