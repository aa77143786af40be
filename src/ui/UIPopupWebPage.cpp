/*
 * Shows a web page's text inside the game when the device does not open the address itself. Load
 * writes the heading, a loading text and the address at once, then starts a routine that fetches
 * the page and puts its text, or a failure text, in place of the loading one. That routine shares
 * m_request with OnDisable, which aborts the fetch when the window is hidden.
 */
#include "ui/UIPopupWebPage.h"

#include "foundation/StringData.h"
#include "platform/device/Device.h"
#include "platform/io/Http.h"
#include "platform/ui/Label.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/utilities/PageText.h"

namespace orvex {

REFLECT(UIPopupWebPage, UIPopupWindowBase)
{
    FIELDS(m_txtTitle, m_txtPage, m_txtAddress);
}

namespace {

constexpr std::chrono::seconds PageTimeout{15};

// The title bar names the site while the page has not named itself, or cannot.
std::string SiteOf(const std::string& url)
{
    // An address that does not parse, or has no host, is shown whole.
    const auto parsed = Url::Parse(url);
    return parsed && !parsed->host.empty() ? parsed->host : url;
}

} // namespace

void UIPopupWebPage::OpenPage(const std::string& title, const std::string& url)
{
    if (!url.empty() && !Device::OpenUrl(url))
        ShowInGame(title, url);
}

void UIPopupWebPage::ShowInGame(const std::string& title, const std::string& url)
{
    if (url.empty())
        return;
    if (const auto window = UIWindowManager::Open<UIPopupWebPage>(WindowNames::WebPageWindowName))
        window->Load(title, url);
}

void UIPopupWebPage::Load(const std::string& title, const std::string& url)
{
    m_title = title;
    m_url = url;
    m_txtTitle->text(title.empty() ? SiteOf(url) : title);
    m_txtPage->text(StringData::GetLocalizedString("STRING_CODE_WEB_PAGE_LOADING"));
    m_txtAddress->text(url);
    // The earlier routine reads the same m_request, so left running it would take up the new
    // load's answer too.
    m_loading.Stop();
    m_loading = StartRoutine(CoLoad());
}

void UIPopupWebPage::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    if (m_request)
        m_request->Abort();
    m_request = nullptr;
}

Routine UIPopupWebPage::CoLoad()
{
    m_request = MakeRef<HttpRequest>(HttpOptions{.url = m_url, .timeout = PageTimeout});
    co_await Until([this] { return !m_request || m_request->isDone(); });
    // OnDisable clears the request, which also ends the wait, so null is tested before isError is
    // asked.
    if (!m_request || m_request->isError())
        co_return ShowFailure();
    Show(PageText::Read(m_request->text()));
    m_request = nullptr;
}

void UIPopupWebPage::Show(const PageText& page)
{
    if (m_title.empty())
        m_txtTitle->text(page.title.empty() ? SiteOf(m_url) : page.title);
    m_txtPage->text(page.text);
}

void UIPopupWebPage::ShowFailure()
{
    m_txtPage->text(StringData::GetLocalizedString("STRING_CODE_WEB_PAGE_FAILED"));
    m_request = nullptr;
}

} // namespace orvex
