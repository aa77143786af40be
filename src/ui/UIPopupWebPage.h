#pragma once

#include "platform/scene/Routine.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class HttpRequest;
class Label;
struct PageText;

/// A web page read in the game, for a desktop that has no browser to open it in. It shows the page's text with its
/// address, and says so when the page cannot be had.
class UIPopupWebPage final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupWebPage>& type);

    /// In the desktop's browser where there is one, else in this window. `title` stands as given; an empty one leaves
    /// it to the page, and the site's name shows until the page names itself or where it does not.
    static void OpenPage(const std::string& title, const std::string& url);
    static void ShowInGame(const std::string& title, const std::string& url);

    void Load(const std::string& title, const std::string& url);

private:
    void OnDisable() override;
    Routine CoLoad();
    void Show(const PageText& page);
    void ShowFailure();

    Handle<Label> m_txtTitle;
    Handle<Label> m_txtPage;
    Handle<Label> m_txtAddress;
    std::string m_title;
    std::string m_url;
    Ref<HttpRequest> m_request;
    RoutineHandle m_loading;
};

} // namespace orvex
