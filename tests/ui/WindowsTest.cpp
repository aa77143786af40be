#include "features/guild/members/UIPopupGuildCreate.h"
#include "foundation/Observable.h"
#include "foundation/StringData.h"
#include "platform/runtime/Value.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "state/GuideQuestManager.h"
#include "state/events/InGameEventManager.h"
#include "support/ScreenFaults.h"
#include "support/WindowTest.h"
#include "tables/records/quests/GuideQuestData.h"
#include "ui/EventSystemManager.h"
#include "ui/UICommonTextTooltip.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UINewIcon.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIPopupWebPage.h"
#include "ui/UIWindowManager.h"
#include "ui/common/CommonUI.h"

namespace orvex {
namespace {

class LoggedWindow final : public UIFocusWindow {
public:
    std::string* log = nullptr;
    using UIFocusWindow::m_bCloseAll;

    void OnFocused() override { *log += "+" + node()->name(); }
    void OnUnfocused(Handle<UIFocusWindow>) override { *log += "-" + node()->name(); }
};

class Windows : public WindowTest {
protected:
    ~Windows() override { UIFocusWindow::ClearFocusedUI(); }

    Handle<LoggedWindow> Show(const std::string& name)
    {
        const auto window = MakeRef<LoggedWindow>();
        window->log = &log;
        Node::Create(name, windows)->Attach(window);
        return window;
    }

    Callback<> Note(const std::string& text)
    {
        return {Forever, [this, text] { log += text; }};
    }
    std::string TakeLog() { return std::exchange(log, {}); }

    std::string log;
};

TEST_F(Windows, TheFocusAndTheBackKeyFollowTheOrderOfShowing)
{
    const auto a = Show("A"), b = Show("B"), c = Show("C");
    EXPECT_EQ(TakeLog(), "+A-A+B-B+C");
    EXPECT_TRUE(a->CheckWaitUpdate());
    EXPECT_FALSE(c->CheckWaitUpdate());

    a->SetFocusedWindow();
    b->SetActive(false);
    EXPECT_EQ(TakeLog(), "-C+A");

    GlobalTopUI::OpenYesNoLinkPopup("Sure?", "Terms", Note("yes"), Note("no"), Note("link"));
    player.Tap(ByText("Terms"));
    GlobalTopUI::OpenOkPopUp("Hello", Note("ok"));
    GlobalTopUI::Open3ButtonPopUp("Pick", "1", "2", "3", Note("1"), Note("2"), Note("3"));
    for (int i = 0; i < 4; ++i)
        player.Back();
    EXPECT_EQ(TakeLog(), "-Alinkok+Ano-A+C");

    c->m_bCloseAll = false;
    b->SetFocusedWindow();
    UIFocusWindow::CloseAllWindow();
    EXPECT_TRUE(c->isFocused());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(Windows, TabMovesTheTypingThroughTheFocusedWindowsFieldsRoundTheirEnd)
{
    Open<UIFocusWindow>("CHATTING");
    const auto founding = Open<UIPopupGuildCreate>("GUILD_CREATE");
    founding->InitGuildCreate();
    player.Step(2);
    const auto field = [](const char* name) {
        return ByField("UIPopupGuildCreate", name).Shown()[0]->GetComponent<InputField>();
    };
    const auto name = field("m_inputGuildName"), intro = field("m_inputGuildIntro");
    const auto typedIn = [&]() -> std::string {
        for (const auto& each : SceneManager::FindComponents<InputField>()) {
            if (each->isFocused())
                return each == name ? "name" : each == intro ? "intro" : "the chat's";
        }
        return "none";
    };
    const auto shiftTab = [&] {
        world.Push(KeyInput{Key::Shift, true});
        player.Press(Key::Tab);
        world.Push(KeyInput{Key::Shift, false});
        player.Step();
    };

    EXPECT_EQ(typedIn(), "none");
    for (const char* expected : {"name", "intro", "name"}) {
        player.Press(Key::Tab);
        EXPECT_EQ(typedIn(), expected);
    }
    shiftTab();
    EXPECT_EQ(typedIn(), "intro");

    // Closed, the founding hands the focus, and the Tab key, to the chat beneath it.
    player.Back();
    EXPECT_EQ(typedIn(), "none");
    player.Press(Key::Tab);
    EXPECT_EQ(typedIn(), "the chat's");
}

TEST_F(Windows, ACallbackMayReopenItsOwnPopup)
{
    GlobalTopUI::OpenOkPopUp("First", {Forever, [this] { GlobalTopUI::OpenOkPopUp("Second", Note("done")); }});
    player.Tap(ByText("OK"));
    player.WaitFor(ByText("Second"), 1);
    player.Tap(ByText("OK"));
    EXPECT_EQ(log, "done");
    EXPECT_FALSE(UIFocusWindow::GetFocusedWindow());
}

TEST_F(Windows, APopupLooksUpAnIdAndShowsAFinishedTextAsItStands)
{
    const auto read = [](const std::string& field) {
        const auto shown = ByField("UIPopup", field).Shown();
        return shown.IsEmpty() ? "(no " + field + ")" : shown[0]->GetComponent<Label>()->text();
    };
    // What a player may type: a backquote, and a backslash before an n.
    const std::string nickname = "Rook`s\\nBane";
    const std::string idInAVariable = "STRING_CODE_MONDAY";
    const struct {
        PopupText text;
        std::string shown;
    } cases[] = {
        {"STRING_CODE_MONDAY", "Monday"},
        {PopupText::Id(idInAVariable), "Monday"},
        // An id without a text stands for itself, with its escapes read.
        {"Ready\\nSet`go", "Ready\nSet,go"},
        {PopupText::Finished(nickname), nickname},
        {PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_GUILD_BUFF_BUY_NOTIFY", nickname, "Haste")),
         nickname + " bought Haste for the guild."},
        {PopupText::Finished("STRING_CODE_MONDAY"), "STRING_CODE_MONDAY"},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(shown);
        GlobalTopUI::OpenYesNoPopUp("texts", text, text, text, text, nullptr, nullptr);
        player.Step();
        for (const auto* field : {"txtTitleText", "txtPopupMessage", "txtYesBtn", "txtNoBtn"})
            EXPECT_EQ(read(field), shown) << field;
        UIPopup::ClosePopup("texts");
        GlobalTopUI::OpenYesNoLinkPopup(text, text, nullptr, nullptr, nullptr);
        player.Step();
        EXPECT_EQ(read("m_txtLink"), shown);
        UIPopup::ClosePopup(GlobalTopUI::DEFAULT_YES_NO_LINK_POPUP_NAME);
        GlobalTopUI::Open3ButtonPopUp(text, text, text, text, nullptr, nullptr, nullptr);
        player.Step();
        for (const auto* field : {"txt1stBtn", "txt2ndBtn", "txt3rdBtn"})
            EXPECT_EQ(read(field), shown) << field;
        UIPopup::ClosePopup(GlobalTopUI::DEFAULT_3BTN_POPUP_NAME);
    }

    // A caption that showed an id and then a finished text keeps the text when the language changes.
    GlobalTopUI::OpenYesNoPopUp("texts", "STRING_CODE_MONDAY", "?", UIPopup::OkTextId, UIPopup::CancelTextId, nullptr,
                                nullptr);
    GlobalTopUI::OpenYesNoPopUp("texts", "STRING_CODE_MONDAY", "?", PopupText::Finished(nickname),
                                UIPopup::CancelTextId, nullptr, nullptr);
    StringData::currentLanguage(LANGUAGE::FRENCH);
    EXPECT_EQ(read("txtYesBtn"), nickname);
    EXPECT_EQ(read("txtNoBtn"), "Annuler");
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

TEST_F(Windows, AWaitSwallowsInputAndIsGivenUpAfterTwoMinutes)
{
    GlobalTopUI::OpenOkPopUp("Beneath", Note("ok"));
    // The second round shows that a name which was given up can be raised again.
    for (int round = 0; round < 2; ++round) {
        GlobalTopUI::IncWaiting(1, "Reconnect");
        GlobalTopUI::IncWaiting(1, "Reconnect");
        GlobalTopUI::DecWaiting(1, "Other");
        player.Wait(1);
        EXPECT_FALSE(player.CanTap(ByText("OK")));
        player.Back();
        EXPECT_EQ(log, "");
        player.Screenshot("ui/waiting");

        world.RunSeconds(117, 0.25f);
        EXPECT_TRUE(GlobalTopUI::isWaiting());
        world.RunSeconds(3, 0.25f);
        EXPECT_FALSE(GlobalTopUI::isWaiting());
        EXPECT_TRUE(CommonUI::IsNetworkErrorPopupOpened());
        UIPopup::ClosePopup(CommonUI::ERROR_POPUP_NAME);
    }
    player.Tap(ByText("OK"));
    EXPECT_EQ(log, "ok");
}

TEST_F(Windows, AQuestNoticeWaitsForThePopupsInFrontAndThenShowsWhole)
{
    const Target notice = ByText("Win three battles");
    GlobalTopUI::OpenOkPopUp("First", Note("ok"));
    UIPopupQuestNotice::NoticeSimpleString("Daily quest complete!", "Win three battles");
    world.RunFrames(2);
    EXPECT_FALSE(player.Sees(notice)) << "it stands under the popup's dimming";
    player.Tap(ByText("OK"));
    world.RunFrames(2);
    EXPECT_TRUE(player.Sees(notice)) << "it shows once the popup is answered";

    // A popup that opens over the notice sends it back to wait, and it then shows for its whole time.
    player.Wait(1);
    GlobalTopUI::OpenOkPopUp("Second", Note("ok"));
    world.RunFrames(2);
    EXPECT_FALSE(player.Sees(notice));
    player.Wait(5);
    player.Tap(ByText("OK"));
    world.RunFrames(2);
    EXPECT_TRUE(player.Sees(notice));
    EXPECT_EQ(log, "okok");
}

/// The guide's popup holds back the notice of the step that it shows; a step claimed meanwhile is not told afterwards.
TEST_F(Windows, AGuideNoticeWhoseStepWasClaimedWhileItWaitedIsDropped)
{
    const auto guide = GuideQuestManager::Instance();
    const auto notify = [&](int step) {
        guide->SetGuideQuest(step, 0, false);
        GlobalTopUI::OpenOkPopUp("Guide", Note("ok"));
        UIPopupQuestNotice::NoticeGuideQuestComplete(GuideQuestData::GetTableData(step, true)->TID);
        world.RunFrames(2);
    };
    const Target claimed = ByText(StringData::GetLocalizedString(GuideQuestData::GetTableData(2, true)->m_szName));
    notify(2);
    guide->SetGuideQuest(3, 0, false);
    player.Tap(ByText("OK"));
    world.RunFrames(2);
    EXPECT_FALSE(player.Sees(claimed));

    const Target current = ByText(StringData::GetLocalizedString(GuideQuestData::GetTableData(3, true)->m_szName));
    notify(3);
    player.Tap(ByText("OK"));
    world.RunFrames(2);
    EXPECT_TRUE(player.Sees(current));
}

/// The layout check sees a quest notice that stands under the dimming of a layer drawn over it, as the top layer's wait
/// once it has faded in. A popup of the screens' own it stands over, for the frame until it goes back to wait for the
/// popup: it is drawn over the guides' lines, which lie over the popups.
TEST_F(Windows, TheLayoutCheckSeesAQuestNoticeUnderALayersDimming)
{
    const auto underTheDimming = [] {
        return FindLayoutFaults().Exists([](const LayoutFault& fault) {
            return fault.path.find("QuestNotice") != std::string::npos &&
                   fault.what.find("lies under the dimming of") != std::string::npos;
        });
    };
    const Target notice = ByText("Win three battles");
    UIPopupQuestNotice::NoticeSimpleString("Daily quest complete!", "Win three battles");
    world.RunFrames(2);
    ASSERT_TRUE(player.Sees(notice));
    EXPECT_FALSE(underTheDimming());
    GlobalTopUI::OpenOkPopUp("First", Note("ok"));
    EXPECT_FALSE(underTheDimming());
    world.RunFrames(2);
    EXPECT_FALSE(player.Sees(notice));
    player.Tap(ByText("OK"));
    world.RunFrames(2);
    ASSERT_TRUE(player.Sees(notice));

    GlobalTopUI::IncWaiting();
    world.RunSeconds(0.75f, 0.25f);
    EXPECT_TRUE(underTheDimming());
    GlobalTopUI::DecWaiting();
    world.RunFrames(2);
    EXPECT_FALSE(underTheDimming());
}

TEST_F(Windows, EachNetworkErrorShowsItsOwnButtons)
{
    CommonUI::OpenNetworkError();
    player.Screenshot("ui/ok");
    CommonUI::OpenNetworkError(Note("retry"), Note("cancel"));
    player.Screenshot("ui/yes-no");
    EXPECT_EQ(ByText("OK").Shown().Count(), 1);
    CommonUI::OpenNetworkError();
    player.Step();
    EXPECT_FALSE(player.Sees(ByText("Cancel")));
    CommonUI::OpenNetworkError(Note("retry"), Note("cancel"));
    player.Tap(ByText("OK"));
    EXPECT_EQ(log, "retry");
}

TEST_F(Windows, TheOtherPopupsAndPanelsFitTheScreen)
{
    GlobalTopUI::OpenTitanframeYesNoPopUp("Send Hearthguard into the hangar?", nullptr);
    player.Screenshot("ui/robot");
    player.Back();
    GlobalTopUI::OpenYesNoLinkPopup("STRING_CODE_ASK_BUY_BM_WITHDRAWAL", "STRING_CODE_GUIDE_WITHDRAWAL", {}, {}, {});
    player.Screenshot("ui/link");
    player.Back();

    CommonUI::CheckOrbInvenForTitanframeMission(100, true);
    GlobalTopUI::ShowInGameNotice("The servers close for maintenance in 10 minutes.");
    GlobalTopUI::ShowInGameNotice("Dropped");
    GlobalTopUI::ShowInGameDonwloading(true);
    GlobalTopUI::SetInGameDownloading("Downloading (2/5)", "(1,200 KB/ 3,000 KB) [512.00 KB/S]", 0.4f);
    UICommonTextTooltip::ShowTooltip("A tooltip stays for two seconds.", {200, 100, 0}, false);
    player.Screenshot("ui/three-buttons");
    EXPECT_FALSE(player.Sees(ByText("Dropped")));
    EXPECT_TRUE(player.Sees(InWindow("COMMON_TOOLTIP", ByField("UICommonTextTooltip", "m_txtDesc"))));

    player.Wait(10.1f);
    EXPECT_FALSE(player.Sees(ByWindow("COMMON_TOOLTIP")));
    EXPECT_FALSE(GlobalTopUI::IsShowInGameNotice());
}

TEST_F(Windows, OpenLabelsFollowTheLanguage)
{
    const auto label = Node::Create("Label", windows)->AddComponent<Label>();
    TextEx::SetLocalizedTextFormat(label, "STRING_CODE_MONDAY", "[{0}]");
    GlobalTopUI::OpenYesNoPopUp("?", nullptr);
    player.WaitFor(ByText("Cancel"), 1);
    EXPECT_EQ(label->text(), "[Monday]");

    StringData::currentLanguage(LANGUAGE::FRENCH);
    EXPECT_TRUE(player.Sees(ByText("Annuler")));
    EXPECT_EQ(label->text(), "[Lundi]");
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// A page read in the game without a title of its own names its site in the title bar, while it loads and when it
/// cannot be had, where the bar stood empty; a title that the caller gives stands.
TEST_F(Windows, APageWithoutATitleIsNamedByItsSite)
{
    const std::string unreachable = "http://127.0.0.1:9/notice.html";
    const auto title = [] { return ShownTexts("UIPopupWebPage", "m_txtTitle"); };
    UIPopupWebPage::ShowInGame("", unreachable);
    player.Step();
    EXPECT_EQ(title(), std::vector<std::string>{"127.0.0.1"});
    player.WaitUntil("the failure", [] {
        const auto page = ShownTexts("UIPopupWebPage", "m_txtPage");
        return page.size() == 1 && page[0] == StringData::GetLocalizedString("STRING_CODE_WEB_PAGE_FAILED");
    });
    EXPECT_EQ(title(), std::vector<std::string>{"127.0.0.1"});

    UIPopupWebPage::ShowInGame("Notices", unreachable);
    player.Step();
    EXPECT_EQ(title(), std::vector<std::string>{"Notices"});
}

TEST_F(Windows, TheInputGateReopensInRealTime)
{
    const auto gate = EventSystemManager::Instance();
    Time::timeScale(0);
    EXPECT_TRUE(gate->IsAllowInput());
    world.RunSeconds(0.9f);
    EXPECT_FALSE(gate->IsAllowInput());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(gate->IsAllowInput());
}

/// The names of every window that the window managers list.
List<std::string> RegisteredWindows()
{
    List<std::string> names;
    for (const auto& manager : SceneManager::FindComponents<UIWindowManager>()) {
        const Value windows = Value::Of(*manager).Field("m_arrWindowInfos");
        for (int i = 0; i < windows.Count(); ++i)
            names.Add(static_cast<const UIWindowManager::WindowInfo&>(*windows.At(i).object()).Name());
    }
    return names;
}

/// Every window shown under a popup and opened again runs its show handler again, and listens once all the same, so
/// that once hidden it leaves nothing behind to react: each second opening added a second listener that its hiding
/// left.
TEST_F(Windows, AWindowOpenedAgainUnderAPopupListensOnce)
{
    SpawnTestAccount();
    // The listeners of the events' windows wait for it.
    InGameEventManager::Instance();
    const auto held = [] { return AnyEvent::heldCount() + AnyObservable::heldCount(); };
    const auto openThePopup = [&] {
        GlobalTopUI::OpenOkPopUp("Over it", nullptr);
        world.RunFrames(2);
        return UIFocusWindow::GetFocusedWindow();
    };
    const auto closeThePopup = [&](const Handle<UIFocusWindow>& popup) {
        popup->OnClickClose();
        world.RunFrames(2);
    };
    // The popup made once, as every window is below.
    closeThePopup(openThePopup());
    // Enough for a window to make what it shows as it opens: the hero book takes a hero's figure a frame from a pool,
    // which keeps each figure's listeners for as long as it is kept.
    constexpr int LoadingFrames = 30;
    for (const std::string& name : RegisteredWindows()) {
        SCOPED_TRACE(name);
        const auto open = [&] {
            UIWindowManager::Open<UIFocusWindow>(name);
            world.RunFrames(LoadingFrames);
        };
        const auto close = [&] {
            UIWindowManager::Close(name);
            world.RunFrames(2);
        };
        // Made and shown once first: what a window adds as it is made stays with it.
        open();
        close();
        const int hidden = held();
        open();
        const int shown = held();

        const auto popup = openThePopup();
        open();
        closeThePopup(popup);
        EXPECT_EQ(held(), shown) << "opened again, it listens twice";
        close();
        EXPECT_EQ(held(), hidden) << "hidden, it leaves a listener behind";
    }
}

TEST_F(Windows, AListCountsItsItemsAtOnceAndRefillsFromTheTop)
{
    const auto grid = Spawn<UIGridRoot>("010_Bundles/UI/Common/ListSample", windows);
    const auto fill = [&] {
        for (int count = 0; count < 8; ++count)
            grid->CreateItem<UINewIcon>(true)->SetAlarmCount(count);
    };
    fill();
    EXPECT_FALSE(grid->CreateItem<UINewIcon>());
    grid->DeleteItem(-1);
    grid->DeleteItem(0);
    EXPECT_EQ(grid->itemCount(), 7);
    EXPECT_EQ(grid->GetItem<Button>(0)->GetComponentInChildren<UINewIcon>()->iAlarmCount(), 1);
    EXPECT_FALSE(grid->GetItem<Button>(7));

    world.Step();
    grid->ClearItems();
    EXPECT_EQ(grid->itemCount(), 0);
    fill();
    player.Screenshot("ui/list");
    EXPECT_TRUE(player.CanTap(grid->GetItem<Button>(0)));
    EXPECT_EQ(ByText("3+").Shown().Count(), 4);
}

} // namespace
} // namespace orvex
