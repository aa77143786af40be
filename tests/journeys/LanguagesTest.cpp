#include "foundation/StringData.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "screens/stages/UIPanelTowerSelect.h"
#include "state/UserManager.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/League.h"
#include "ui/UIFocusWindow.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <regex>

namespace orvex {
namespace {

using Wordings = Dictionary<std::string, std::string>;

/// Every text of the current language by its id.
Wordings CurrentWordings()
{
    Wordings wordings;
    for (const Ref<const StringData>& row : StringData::GetEnumerator())
        wordings.Set(row->TID, row->m_szText);
    return wordings;
}

/// The shown texts that are still worded as in `english` although the current language words them otherwise. A text
/// that several ids share counts only when none of them keeps its wording.
std::string UntranslatedTexts(const Wordings& english)
{
    Dictionary<std::string, List<std::string>> idsByWording;
    for (const auto& [id, wording] : english)
        idsByWording.GetOrAdd(wording).Add(id);

    // A text filled in by the game ("Connected to {0}.") is recognised by its words around the blanks.
    List<std::regex> filledInEnglish;
    const std::regex blank(R"(\{\d+\})");
    for (const auto& [id, wording] : english) {
        const std::string words = std::regex_replace(wording, blank, "");
        if (words.size() == wording.size() || StringData::GetLocalizedString(id) == wording ||
            std::count_if(words.begin(), words.end(), [](unsigned char c) { return std::isalpha(c); }) < 8)
            continue;
        std::string pattern;
        std::sregex_token_iterator part(wording.begin(), wording.end(), blank, {-1, 0});
        for (; part != std::sregex_token_iterator(); ++part)
            pattern += std::regex_match(part->str(), blank)
                           ? std::string(".+")
                           : std::regex_replace(part->str(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
        filledInEnglish.Add(std::regex(pattern));
    }
    const std::regex markup("<[^>]*>");

    List<std::string> untranslated;
    for (const Handle<Label>& label : SceneManager::FindComponents<Label>()) {
        if (!label->enabled() || !label->activeInHierarchy())
            continue;
        const std::string text = label->text();
        const List<std::string>* ids = idsByWording.Find(text);
        const std::string plain = std::regex_replace(text, markup, "");
        const bool keepsEnglish =
            (ids && !ids->Exists([&](const std::string& id) { return StringData::GetLocalizedString(id) == text; })) ||
            filledInEnglish.Exists([&](const std::regex& english) { return std::regex_match(plain, english); });
        if (keepsEnglish && !untranslated.Contains(text))
            untranslated.Add(text);
    }
    return Text::Join(" | ", untranslated);
}

/// Closes whatever the lobby greets the player with, until the hub has the focus.
void CloseGreetings(Driver& player)
{
    for (int popup = 0; popup < 12; ++popup) {
        player.Wait(1);
        if (UIFocusWindow::GetFocusedWindow() == UILobbyScene::lobbySceneUI())
            return;
        player.Back();
    }
    FAIL() << "the lobby keeps a popup in front";
}

/// Each shown text below `root` is drawn whole at its own size.
void ExpectWholeTexts(const Handle<Node>& root)
{
    for (const auto& label : root->GetComponentsInChildren<Label>()) {
        if (!label->activeInHierarchy() || label->plainText().empty())
            continue;
        EXPECT_EQ(label->shownFontSize(), label->fontSize()) << '"' << label->plainText() << "\" shrinks";
        EXPECT_FALSE(label->overflows()) << '"' << label->plainText() << "\" runs past its box";
    }
}

/// Each shown text on a button drawn in its skin below `root` is drawn whole at its own size.
void ExpectWholeButtonWords(const Handle<Node>& root)
{
    for (const auto& label : root->GetComponentsInChildren<Label>()) {
        const Handle<Button> button = label->GetComponentInParent<Button>();
        const Handle<Image> skin = button ? button->GetComponent<Image>() : nullptr;
        if (skin && skin->isSliced() && label->activeInHierarchy())
            ExpectWholeTexts(label->node());
    }
}

/// Each shown text below `root` that stands in a box drawn as a well, such as a package's contents, keeps its lines
/// clear of the box's sides, where in French they ran to within 2 pixels of them.
void ExpectTextsClearOfTheirWells(const Handle<Node>& root)
{
    constexpr float LeastInset = 8;
    for (const auto& label : root->GetComponentsInChildren<Label>()) {
        if (!label->activeInHierarchy() || label->plainText().empty() || !label->node()->parent())
            continue;
        for (const Handle<Node>& sibling : label->node()->parent()->children()) {
            const Handle<Image> skin = sibling->GetComponent<Image>();
            if (!sibling->activeInHierarchy() || !skin || !skin->sprite() || !skin->isSliced() ||
                skin->sprite()->name() != "well")
                continue;
            const Rect ink = label->InkArea();
            const float left = Canvas::LocalToScreen(*label->node(), ink.min()).x;
            const float right = Canvas::LocalToScreen(*label->node(), ink.max()).x;
            const Rect box = Canvas::ScreenRectOf(*sibling);
            const float least = LeastInset * Canvas::RootOf(*label->node())->scaleFactor() - 0.5f;
            EXPECT_GE(Math::Min(left - box.xMin(), box.xMax() - right), least)
                << '"' << label->plainText() << "\" against the sides of its box, " << box.xMin() << " to "
                << box.xMax() << " beside " << left << " to " << right;
        }
    }
}

/// The tabs of each bar of tabs below `root`, the shops' and the packages', with their names whole at their own
/// size: in a column beside the page, as the bar stands on a wide canvas, within the bar, its marks of more tabs beside
/// it hidden, and clear of the mark that a chosen tab shows over its foot; in the line that scrolls above the page on a
/// narrow canvas, each on one line.
void ExpectWholeTabs(const Handle<Node>& root)
{
    // Wide enough for any tab's name on one line.
    constexpr float OneLineWidth = 10'000;
    // The chosen mark's top over the tab's foot, and the room between it and the name's lines, in units.
    constexpr float MarkTop = 6;
    constexpr float MarkRoom = 4;
    int bars = 0;
    for (const Handle<ScrollView>& bar : root->GetComponentsInChildren<ScrollView>()) {
        if (!bar->activeInHierarchy() || !bar->keepsChosenInSight())
            continue;
        ++bars;
        List<Handle<Toggle>> tabs = bar->content()->GetComponentsInChildren<Toggle>();
        tabs.RemoveAll([](const Handle<Toggle>& tab) { return !tab->activeInHierarchy(); });
        ASSERT_GE(tabs.Count(), 2);
        const bool inAColumn = tabs[0]->node()->localPosition().x == tabs[1]->node()->localPosition().x;
        if (inAColumn) {
            EXPECT_FALSE(bar->startMark()->activeSelf()) << "the column of tabs scrolls sideways";
            EXPECT_FALSE(bar->endMark()->activeSelf()) << "the column of tabs scrolls sideways";
        }
        for (const Handle<Toggle>& tab : tabs) {
            for (const Handle<Label>& label : tab->node()->GetComponentsInChildren<Label>()) {
                if (!label->activeInHierarchy() || label->plainText().empty())
                    continue;
                EXPECT_EQ(label->shownFontSize(), label->fontSize()) << '"' << label->plainText() << "\" shrinks";
                EXPECT_FALSE(label->overflows()) << '"' << label->plainText() << "\" runs past its tab";
                if (!inAColumn) {
                    EXPECT_LE(label->InkArea().height, label->PreferredHeightAt(OneLineWidth) + 1)
                        << '"' << label->plainText() << "\" takes two lines in the line of tabs";
                    continue;
                }
                const Rect ink = label->InkArea();
                const float foot = Math::Min(Canvas::LocalToScreen(*label->node(), ink.min()).y,
                                             Canvas::LocalToScreen(*label->node(), ink.max()).y);
                const float pixelsPerUnit = Canvas::RootOf(*tab->node())->scaleFactor();
                EXPECT_GE(foot - Canvas::ScreenRectOf(*tab->node()).yMin(), (MarkTop + MarkRoom) * pixelsPerUnit - 0.5f)
                    << '"' << label->plainText() << "\" stands on its tab's chosen mark";
            }
        }
    }
    EXPECT_GT(bars, 0) << "no bar of tabs";
}

constexpr LANGUAGE ShippedLanguages[] = {LANGUAGE::ENGLISH,    LANGUAGE::FRENCH, LANGUAGE::KOREAN,
                                         LANGUAGE::INDONESIAN, LANGUAGE::TAIWAN, LANGUAGE::THAI};

} // namespace

class Languages : public Journey {
protected:
    /// The language of `label` chosen in the options words the hub behind them at once, and the whole lobby after a
    /// restart.
    void ChooseAndCheckEveryShownText(const std::string& label, LANGUAGE language, const std::string& name);
    /// In every shipped language, opens each window by its button from the hub and runs `check` on it at each shape.
    void CheckEachWindowInEveryLanguage(std::initializer_list<std::pair<const char*, const char*>> windows,
                                        const std::vector<WindowShape>& shapes, float settle,
                                        const std::function<void(const Handle<Node>&)>& check);
    /// The same from the hub where the player stands.
    void CheckEachWindowFromTheHub(std::initializer_list<std::pair<const char*, const char*>> windows,
                                   const std::vector<WindowShape>& shapes, float settle,
                                   const std::function<void(const Handle<Node>&)>& check);
};

void Languages::CheckEachWindowInEveryLanguage(std::initializer_list<std::pair<const char*, const char*>> windows,
                                               const std::vector<WindowShape>& shapes, float settle,
                                               const std::function<void(const Handle<Node>&)>& check)
{
    EnterLobby();
    AnswerGreetings();
    CheckEachWindowFromTheHub(windows, shapes, settle, check);
}

void Languages::CheckEachWindowFromTheHub(std::initializer_list<std::pair<const char*, const char*>> windows,
                                          const std::vector<WindowShape>& shapes, float settle,
                                          const std::function<void(const Handle<Node>&)>& check)
{
    for (const LANGUAGE language : ShippedLanguages) {
        StringData::currentLanguage(language);
        SCOPED_TRACE(EnumName(language));
        for (const auto& [call, window] : windows) {
            const Target control = ByMethod(call);
            if (!player.CanTap(control))
                player.ScrollTo(control);
            player.Tap(control);
            const auto shown = player.WaitFor(ByWindow(window));
            if (settle > 0)
                player.Wait(settle);
            player.ScreenshotShapes(
                "", shapes, [&](int, int) { check(shown); }, 30);
            CloseGreetings(player);
        }
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

void Languages::ChooseAndCheckEveryShownText(const std::string& label, LANGUAGE language, const std::string& name)
{
    EnterLobby();
    AnswerGreetings();
    const Wordings english = CurrentWordings();

    player.Tap(ByMethod("UILobbyScene.OnClickOption"));
    player.WaitFor(ByWindow(WindowNames::OPTION_WINDOW_NAME));
    player.Tap(ByText("Language"));
    player.Tap(ByField("UIOptionWindow", "m_dropLanguage"));
    player.Tap(ByText(label));
    ASSERT_EQ(StringData::currentLanguage(), language);
    player.Wait(0.5f);
    EXPECT_EQ(UntranslatedTexts(english), "");
    player.Screenshot("lobby/" + name + "-at-once");
    player.Back();
    player.Wait(0.5f);
    EXPECT_EQ(UntranslatedTexts(english), "");

    Launch();
    WaitForLobby();
    player.Wait(1);
    EXPECT_EQ(UntranslatedTexts(english), "");
    player.Screenshot("lobby/" + name + "-after-restart");
    CloseGreetings(player);
    EXPECT_EQ(UntranslatedTexts(english), "");
}

/// In every language that the game ships, on a tall and on a narrow window, the hub's balances and contents, the
/// refinery and the time enchant draw each text whole at its own size: their boxes give it room.
TEST_F(Languages, EveryLanguageKeepsItsTextsSizeOnTallAndNarrowWindows)
{
    EnterLobby();
    AnswerGreetings();
    const auto expectWhole = ExpectWholeTexts;
    const auto open = [&](const std::string& call, const std::string& window) {
        const Target control = ByMethod(call);
        if (!player.CanTap(control))
            player.ScrollTo(control);
        player.Tap(control);
        const auto shown = player.WaitFor(ByWindow(window));
        player.Wait(0.5f);
        return shown;
    };
    for (const LANGUAGE language : ShippedLanguages) {
        StringData::currentLanguage(language);
        SCOPED_TRACE(EnumName(language));
        const auto whole = [&](int, int) {
            expectWhole(ByName("Hub/TopBar").Shown()[0]);
            expectWhole(ByName("Hub/Contents").Shown()[0]);
            open("UILobbyScene.OnClickKestrels", WindowNames::CHARACTER_INVEN_WINDOW_NAME);
            expectWhole(open("UIPanelCharacterInven.OnClickExpRefinery", WindowNames::EXP_REFINERY_WINDOW_NAME));
            CloseGreetings(player);
            expectWhole(open("UILobbyScene.OnClickEnchant", WindowNames::ENCHANT_WINDOW_NAME));
            CloseGreetings(player);
        };
        player.ScreenshotShapes("", {{720, 1280}, {432, 768}}, whole, 30);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// In every language that the game ships, the hero shop's prices and the special shop's packages keep their words at
/// their size, a package's contents clear of the sides of its box, from a desktop window to a narrow phone.
TEST_F(Languages, EveryLanguageKeepsTheShopsWordsWholeOnEveryShape)
{
    CheckEachWindowInEveryLanguage({{"UILobbyScene.OnClickKestrelShop", WindowNames::KESTREL_SHOP_WINDOW_NAME},
                                    {"UILobbyScene.OnClickBuyPackage", WindowNames::SHOP_SPECIAL_WINDOW_NAME}},
                                   {{1280, 720}, {800, 600}, {540, 960}, {432, 768}}, 0.5f,
                                   [](const Handle<Node>& shown) {
                                       ExpectWholeTexts(shown);
                                       ExpectTextsClearOfTheirWells(shown);
                                   });
}

/// In every language that the game ships, the tabs beside the shops' pages and beside the packages' keep their
/// names whole at their own size on a desktop window and a tall one, a name too long for the column taking a second
/// line, where it ran past the column and scrolled it sideways, and in the line above the page on a narrow phone.
TEST_F(Languages, EveryLanguageKeepsTheNamesOfTabsBesideAPageWholeOnEveryShape)
{
    CheckEachWindowInEveryLanguage({{"UILobbyScene.OnClickShop(ITEM)", WindowNames::SHOP_GAME_WINDOW_NAME},
                                    {"UILobbyScene.OnClickBuyPackage", WindowNames::SHOP_SPECIAL_WINDOW_NAME},
                                    {"UILobbyScene.OnClickEventPackage", WindowNames::EVENT_PACKAGE_WINDOW_NAME}},
                                   {{1280, 720}, {720, 1280}, {432, 768}}, 0,
                                   [](const Handle<Node>& shown) { ExpectWholeTabs(shown); });
}

/// In every language that the game ships, the guide's steps keep their titles and lines at their own size, on a
/// desktop window and on a tall and a narrow one, their rows growing where a title takes a second line.
TEST_F(Languages, EveryLanguageKeepsTheGuidesStepsWholeOnEveryShape)
{
    EnterLobby(EAccount::NEWCOMER);
    AnswerGreetings();
    for (const LANGUAGE language : ShippedLanguages) {
        StringData::currentLanguage(language);
        SCOPED_TRACE(EnumName(language));
        player.Tap(ByMethod("UILobbyScene.OnClickGuideQuest"));
        const auto guide = player.WaitFor(ByWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME));
        player.ScreenshotShapes(
            "", {{1280, 720}, {720, 1280}, {432, 768}}, [&](int, int) { ExpectWholeTexts(guide); }, 30);
        player.Back();
        player.Wait(0.5f);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// In every language that the game ships, the settings keep their names whole at their own size from a desktop window
/// to a narrow phone, a long one taking a second line, where French "Images par seconde" and "Notifications
/// d'actualité" were drawn a size smaller to fit their rows.
TEST_F(Languages, EveryLanguageKeepsTheSettingsNamesWholeOnEveryShape)
{
    CheckEachWindowInEveryLanguage({{"UILobbyScene.OnClickOption", WindowNames::OPTION_WINDOW_NAME}},
                                   {{1280, 720}, {800, 600}, {432, 768}}, 0.5f,
                                   [](const Handle<Node>& shown) { ExpectWholeTexts(shown); });
}

/// In every language that the game ships, the league's team screen keeps the names of its attack and defence tabs whole
/// at their own size on a desktop window, a small 4:3 one and a narrow phone, and the pictures' checks see no word
/// broken between its letters, where the Indonesian "Bertahan" broke before its last letter at 800x600.
TEST_F(Languages, EveryLanguageKeepsTheLeagueTeamScreensWordsWhole)
{
    EnterLobby();
    AnswerGreetings();
    OpenTile("League");
    ChooseRewardHero(player);
    player.Tap(ByText("Find opponents"));
    player.TapFirstOnceSettled(InWindow(WindowNames::DIM_WAR_MATCH_WINDOW_NAME, ByText("Fight")));
    const auto team = player.WaitFor(ByWindow(WindowNames::TEAM_SETTING_WINDOW_NAME));
    player.Wait(1);
    ASSERT_FALSE(team->GetComponentsInChildren<Toggle>()
                     .FindAll([](const Handle<Toggle>& tab) {
                         return tab->node()->path().find("League/Choice") != std::string::npos;
                     })
                     .IsEmpty());
    for (const LANGUAGE language : ShippedLanguages) {
        StringData::currentLanguage(language);
        SCOPED_TRACE(EnumName(language));
        player.ScreenshotShapes(
            "league/team-" + Text::ToLower(EnumName(language)), {{1280, 720}, {800, 600}, {432, 768}},
            [&](int, int) {
                for (const auto& tab : team->GetComponentsInChildren<Toggle>())
                    if (tab->node()->path().find("League/Choice") != std::string::npos)
                        ExpectWholeTexts(tab->node());
            },
            30);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// In every language that the game ships, the friends' rows and the tower's buttons keep their words at their own size
/// from a desktop window to a narrow phone, where at 432x768 French "Envoyer" on the friends' buttons, and "Roulette"
/// beside the countdown to the next free spin, were drawn at the smallest text's size.
TEST_F(Languages, EveryLanguageKeepsTheFriendsAndTheTowersButtonsWordsWhole)
{
    EnterLobby();
    AnswerGreetings();
    // With the day's spin taken, the tower shows the time to the next one beside the roulette's name.
    player.Tap(ByMethod("UILobbyScene.OnClickTower"));
    player.Tap(ByMethod("UIPanelTowerSelect.OnClickRoulette"));
    player.Tap(ByMethod("UIPopupTowerRoulette.OnClickStartRoulette"));
    player.Tap(player.WaitFor(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK"))));
    player.Tap(ByMethod("UIPopupTowerRoulette.OnClickClose"));
    CloseGreetings(player);
    CheckEachWindowFromTheHub({{"UILobbyScene.OnClickFriend", WindowNames::FRIEND_WINDOW_NAME},
                               {"UILobbyScene.OnClickTower", WindowNames::TOWER_SELECT_WINDOW_NAME}},
                              {{1280, 720}, {800, 600}, {432, 768}}, 0.5f, [&](const Handle<Node>& shown) {
                                  const bool isTower = bool(shown->GetComponent<UIPanelTowerSelect>());
                                  EXPECT_TRUE(player.Sees(isTower
                                                              ? ByField("UIPanelTowerSelect", "m_txtRouletteRemainTime")
                                                              : ByMethod("UIPanelFriendItem.OnClickSend")))
                                      << (isTower ? "no countdown beside the roulette" : "no friend to send to");
                                  ExpectWholeButtonWords(shown);
                              });
}

/// Each change of language in the options writes the top bar's balances again at once in the new language's grouping,
/// French after English and Indonesian after French among them, where once the bar kept the French one until a restart.
TEST_F(Languages, TheTopBarRegroupsItsBalancesAtEachChangeOfLanguage)
{
    EnterLobby();
    AnswerGreetings();
    const auto written = [](const char* field) {
        return ByField("UIUserAccountInfo", field).find()[0]->GetComponent<Label>()->text();
    };
    const std::tuple<const char*, LANGUAGE, const char*> changes[] = {
        {"FRANÇAIS", LANGUAGE::FRENCH, "\u202F"},
        {"BAHASA INDONESIA", LANGUAGE::INDONESIAN, "."},
        {"ENGLISH", LANGUAGE::ENGLISH, ","},
    };
    ASSERT_GE(UserManager::UserGold(), 1'000'000);
    for (const auto& [name, language, group] : changes) {
        player.Tap(ByMethod("UILobbyScene.OnClickOption"));
        player.WaitFor(ByWindow(WindowNames::OPTION_WINDOW_NAME));
        player.Tap(ByMethod("UIOptionWindow.OnClickCategory(1)"));
        player.Tap(ByField("UIOptionWindow", "m_dropLanguage"));
        player.Tap(ByText(name));
        ASSERT_EQ(StringData::currentLanguage(), language);
        player.Back();
        player.Wait(0.5f);
        SCOPED_TRACE(EnumName(language));
        const std::string gold = written("m_textGold");
        EXPECT_EQ(gold, StringData::FormatNumberWithCommaString(UserManager::UserGold()));
        EXPECT_EQ(Text::Split(gold, group).Count(), 3) << gold;
        EXPECT_EQ(written("m_textCrystal"), StringData::FormatNumberWithCommaString(UserManager::UserCrystal()));
        EXPECT_EQ(written("m_textFriendPoint"),
                  StringData::FormatNumberWithCommaString(UserManager::UserFriendPoint()));
    }
}

TEST_F(Languages, FrenchWordsEveryShownText)
{
    ChooseAndCheckEveryShownText("FRANÇAIS", LANGUAGE::FRENCH, "french");
}

TEST_F(Languages, ThaiWordsEveryShownText)
{
    ChooseAndCheckEveryShownText("ภาษาไทย", LANGUAGE::THAI, "thai");
}

TEST_F(Languages, KoreanWordsEveryShownText)
{
    ChooseAndCheckEveryShownText("한국어", LANGUAGE::KOREAN, "korean");
}

TEST_F(Languages, TraditionalChineseWordsEveryShownText)
{
    ChooseAndCheckEveryShownText("中文(繁體)", LANGUAGE::TAIWAN, "taiwan");
}

} // namespace orvex
