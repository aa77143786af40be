#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "features/pvp/DimRiftManager.h"
#include "features/social/UIPostItem.h"
#include "foundation/StringData.h"
#include "hud/HudContext.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/raid/RaidScene.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/equipment/UIEquipIcon.h"
#include "screens/heroes/UIPanelCharacterInven.h"
#include "screens/heroes/UIPanelKestrelShop.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/items/UIPanelChestInvenItem.h"
#include "screens/stages/UIPanelEventDungeon.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPanelKestrelSelectEvent.h"
#include "screens/team/UIPanelTeamSet.h"
#include "server/game/Social.h"
#include "server/game/Turn.h"
#include "startup/SceneObject.h"
#include "state/AdventureDeck.h"
#include "state/Mail.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/account/ServerNameData.h"
#include "tables/records/versus/DimRiftStageData.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/League.h"
#include "tests/support/RaidingGuild.h"
#include "tests/support/ScreenFaults.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/fitting/UIScaleToFit.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>

// Every window name has a row in one of these tables but for these, which have no place where a player opens them:
// - "ENCHANT_SELECT", "TITANFRAME_MISSION_SELECT", "EVOLUTION_RESULT", "SHOP_CHEST_10_RESULT", "POPUP_DIM_WAR_RANK",
//   "POPUP_DIM_WAR_REWARD_GET", "SERIES_PACKAGE_BANNER_NAME", "POPUP_TITANFRAME_ITEM_EXTRACTOR" and
//   "POPUP_TITANFRAME_REWARD_BOX" name no window;
// - "GUILD_MEMBER_INFO" and "SURVEY" are only ever closed by name, and nothing opens them;
// - no screen opens the robot information popup ("POPUP_TITANFRAME_INFO") or the hero's level-up popup
//   ("POPUP_LEVEL_UP"), nothing shows the level-up banner ("LEVEL_UP_NOTICE"), and nothing opens the account
//   transfer's question ("ESCALATION_POPUP");
// - the chest result ("SHOP_CHEST_RESULT") is staged by the lobby guide alone;
// - the series package ("SERIES_PACKAGE_POPUP_NAME") opens from the hub's series-package button, which the hub hides
//   at its start and again each second, and from the series banner, which nothing opens.
// Each window is looked at in the shapes that the game is played in, from a narrow phone to an ultrawide screen, each
// reached by a live resize with the window open, and its layout checked in each.

namespace orvex {
namespace {

using W = WindowNames;
/// Long enough for a mission to be won on Auto.
constexpr float BattleSeconds = 400;
/// What a player does to get somewhere, by taps alone.
using Route = std::function<void(Driver&)>;

/// A window of the game and how a player opens it from the hub.
struct Way {
    std::string_view window;
    Route reach;
    /// What the player does in the window before its button closes it, when the button waits for that.
    Route beforeClose = {};
    /// The control that closes it, when it is not the close or back button.
    std::optional<std::string> closeCall = std::nullopt;
    /// What the window asks, or leads to, as it closes: the player answers it before he goes back to the hub.
    Route answer = {};
    /// Set when the window by its design stays open on the back key: it is then closed by its control.
    bool staysOnBackKey = false;
    /// Set for a passage or a notice that has no button and no back key, and closes itself when it has played.
    bool closesItself = false;
    /// The name of its pictures, for a window visited in more than one state; else the window's.
    std::string_view picture = {};
};

struct Shape {
    int width;
    int height;
    /// Of the picture's name.
    std::string_view suffix;
};

/// 16:9, 4:3 where the interface narrows, a small 4:3 window whose readable text leaves the interface narrower than it
/// was designed for without folding it as a phone's, a tall phone where it stacks, a narrow phone, a smaller phone
/// whose canvas is both narrower and shorter than the narrow one's (552 x 981 units), a phone narrower still and
/// taller (520 x 1125 units), the least window, as narrow as the narrow phone and as low as the design's shape
/// (576 x 720 units), a short phone's window between the least and the narrow phone (576 x 853 units), a 5:4 screen,
/// a short window between a phone's width and the design's, whose canvas is 5:4 and as low as the design's shape
/// (900 x 720 units), a square window as low, whose canvas is the narrowest of that band (720 x 720 units), an
/// ultrawide screen, and back.
constexpr Shape Shapes[] = {
    {1280, 720, ""},
    {1024, 768, "-4x3"},
    {800, 600, "-small"},
    {720, 1280, "-tall"},
    {432, 768, "-narrow"},
    {414, 736, "-small-phone"},
    {390, 844, "-phone"},
    {432, 540, "-short"},
    {432, 640, "-short-tall"},
    {1280, 1024, "-5x4"},
    {675, 540, "-short-5x4"},
    {540, 540, "-square"},
    {2560, 1080, "-ultrawide"},
    {1280, 720, "-back"},
};

/// The shapes where a language's longer words run out of room: a narrow phone, a small 4:3 window and a larger one,
/// whose interface narrows, and the desktop's 16:9, where the way to the next window starts as the English one does.
constexpr Shape TextShapes[] = {{432, 768, "-narrow"}, {390, 844, "-phone"}, {720, 1280, "-tall"},
                                {800, 600, "-small"},  {1024, 768, "-4x3"},  {1280, 720, ""}};

/// What is looked at in each window: in which shapes, which of its faults, and where its pictures go.
struct Look {
    std::span<const Shape> shapes;
    List<LayoutFault> (*faults)();
    std::string_view folder;
    /// Set where a tall window's empty bands are measured too: what the words of a language do not change, seen once.
    bool bands;
};

/// The whole layout, in English, in every shape.
constexpr Look WholeLayout{Shapes, FindLayoutFaults, "every-window/", true};

/// A fault of the layout that is known and not mended yet: the window, a part of the control's path, a part of what is
/// wrong, the shape's suffix ("*" for every shape), and why it stays.
struct KnownFault {
    std::string_view window;
    std::string_view path;
    std::string_view what;
    std::string_view shape;
    std::string_view reason;
    /// A part of the path of a node that shows with the fault, where the window shows the fault in some of its states
    /// only, or under another window that comes and goes: the entry has its chance where such a node shows.
    std::string_view shownWith = {};
    /// Set where the fault comes and goes in a shape, as under a notice that passes over the screen: the entry is
    /// never held to have had its chance.
    bool comesAndGoes = false;
    /// Set for a fault of a language's longer words, which only its texts show: the entry excuses it, and has its
    /// chance, where the window is looked at in that language.
    std::optional<LANGUAGE> language = std::nullopt;

    bool Covers(std::string_view suffix) const { return shape == "*" || shape == suffix; }

    bool InTheLanguageShown() const { return !language || *language == StringData::currentLanguage(); }

    bool Matches(const LayoutFault& fault, std::string_view suffix) const
    {
        return fault.window == window && fault.path.find(path) != std::string::npos &&
               fault.what.find(what) != std::string::npos && Covers(suffix) && InTheLanguageShown();
    }
};

/// What the test's visits gave the known tables the chance to excuse, each entry by what it names, and the entries that
/// excused a fault or a band: one that had the chance and excused nothing fails the test at its end, so that an entry
/// whose fault is mended goes rather than hiding the fault's return. Each test starts with none, also where several
/// run in one process.
struct Excuses {
    std::map<const void*, std::string> chances;
    std::set<const void*> used;
};

Excuses& TheExcuses()
{
    static Excuses excuses;
    return excuses;
}

/// Of a fault that comes and goes.
constexpr bool ComesAndGoes = true;

// The layout faults that are still open, each by name; any other fails the visit.
constexpr KnownFault KnownFaults[] = {
    // The credits roll up through their frame by design.
    {"Credits", "Credits/Node/Rows/", "", "*", "the credits roll up through their frame"},
    // The roulette's prizes run along a strip longer than its window, and pass through that window as it turns, by
    // design: the prizes past its ends are out of sight, as a list's beyond its view.
    {"TowerRoulette", "TowerRoulette/Window/Body/Node/Node/Node/ItemIcon/", "is cut off by", "*",
     "the roulette's prizes pass through its window"},
    {"TowerRoulette", "TowerRoulette/Window/Body/Node/Node/Node/ItemIcon/", "lies outside the screen", "*",
     "the roulette's prizes pass through its window"},
    // The quest notice is a banner over the top of whatever is on screen, for its few seconds, by design, and a tap on
    // it hides it at once. It narrows into a stretch free of buttons where the screen has one, as between the hub's
    // columns; a narrow phone's hero page has none in its top half, whose tabs, filters and cards span its width, nor
    // a small window's beside a notice of a hero who joins: it lies over the list's cards there, which scroll, rather
    // than over the page's tabs, filters and sort keys.
    {"HeroInventory",
     "",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-narrow",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    {"HeroInventory",
     "/HeroTile",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-small",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    {"HeroInventory",
     "/HeroTile",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-small-phone",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    {"HeroInventory",
     "/HeroTile",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-phone",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    // Not mended yet at the least window, as narrow as the narrow phone and as low as the design's shape: its canvas
    // is 576 x 720 units, 261 units shorter than the small phone's; and at a short phone's window between it and the
    // narrow phone, 432x640, whose canvas is 576 x 853 units.
    {"Hub", "Hub/Contents/IdleHint", "cuts into LobbyScene/Lobby/LobbyHub/Hub/Play/ChatLine", "-short",
     "the three lines of offers leave the middle, at its least size, no room above the idle hint on a canvas 720 "
     "units high",
     "Hub/Contents/IdleHint"},
    {"Hub", "Hub/Contents/IdleHint", "cuts into LobbyScene/Lobby/LobbyHub/Hub/Play/ChatLine", "-short-tall",
     "the three lines of offers leave the middle, at its least size, no room above the idle hint on a canvas 853 "
     "units high",
     "Hub/Contents/IdleHint"},
    {"Hub",
     "/TileTower",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-short",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    {"Hub",
     "/TileResearch",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-short",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    {"Hub",
     "/TileGuildRaid",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-short",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    {"HeroInventory",
     "/HeroTile",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-short",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    {"HeroInventory",
     "/HeroTile",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-short-tall",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    // Not mended yet on a short window between a phone's width and the design's: its canvas is 900 x 720 units, too
    // narrow for the columns that a wide canvas stands side by side and too low for the narrow form's stacking.
    {"HeroInventory",
     "/HeroTile",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-short-5x4",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    {"Hub", "Hub/Contents/IdleHint", "cuts into LobbyScene/Lobby/LobbyHub/Hub/Play/ChatLine", "-short-5x4",
     "the offers' lines leave the middle, at its least size, no room above the idle hint on a canvas 720 units high",
     "Hub/Contents/IdleHint"},
    {"Hub",
     "Hub/Contents/ScrollView/Viewport/Content/Tile",
     "over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-short-5x4",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    // Not mended yet on a square window as low as the design's shape: its canvas is 720 x 720 units, the narrowest
    // that stands a wide canvas's columns side by side, too low for the narrow form's stacking.
    {"HeroInventory",
     "/HeroTile",
     "lies over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-square",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
    {"Hub", "Hub/Contents/IdleHint", "cuts into LobbyScene/Lobby/LobbyHub/Hub/Play/ChatLine", "-square",
     "the offers' lines leave the middle, at its least size, no room above the idle hint on a canvas 720 units high",
     "Hub/Contents/IdleHint"},
    {"Hub",
     "Hub/Contents/ScrollView/Viewport/Content/Tile",
     "over LobbyScene/Lobby/Root_Notice/QuestNotice",
     "-square",
     "the quest notice is a banner over the screen for its few seconds",
     {},
     ComesAndGoes},
};

/// The windows, by their pictures' names, that use the height of a tall screen (a tall phone's and a narrow one's) as
/// such a phone's game would: their lists take the height, and their pictures and figures grow with it, where they
/// left a band of half the screen empty between their top and their foot, or stood in its middle with a band empty
/// above and below.
constexpr std::pair<std::string_view, std::string_view> UsesTallHeight[] = {
    {"DIM_WAR_MATCH", W::DIM_WAR_MATCH_WINDOW_NAME},
    {"MAP_SELECT", W::MAP_SELECT_WINDOW_NAME},
    {"DIM_RIFT_SELECT", W::DIM_RIFT_SELECT_WINDOW_NAME},
    {"DIM_RIFT_LOBBY", W::DIM_RIFT_LOBBY_WINDOW_NAME},
    {"EVENT_DUNGEON", W::EVENT_DUNGEON},
    {"POWER_PASS_QUESTIONS", W::POWER_PASS_WINDOW_NAME},
    {"EXP_REFINERY", W::EXP_REFINERY_WINDOW_NAME},
    {"GUILD_LOBBY", W::GUILD_LOBBY_WINDOW_NAME},
    {"DOW_SELECT", W::DOW_SELECT_WINDOW_NAME},
    {"DIM_WAR_LOBBY", W::DIM_WAR_LOBBY_WINDOW_NAME},
    {"TIME_ENCHANT", W::ENCHANT_WINDOW_NAME},
    {"SEASON_TOWER_LIST", W::SEASON_TOWER_LIST_WINDOW_NAME},
    {"SEASON_TOWER_SELECT", W::SEASON_TOWER_SELECT_WINDOW_NAME},
    {"KESTREL_SERIES_SELECT", W::KESTREL_SERIES_SELECT_WINDOW_NAME},
    {"KESTREL_SERIES_SELECT-series-2", W::KESTREL_SERIES_SELECT_WINDOW_NAME},
    {"KESTREL_SERIES_SELECT-series-3", W::KESTREL_SERIES_SELECT_WINDOW_NAME},
    {"SHOP_SPECIAL", W::SHOP_SPECIAL_WINDOW_NAME},
    {"SHOP_SPECIAL-stamina", W::SHOP_SPECIAL_WINDOW_NAME},
    {"TITANFRAME", W::TITANFRAME_WINDOW_NAME},
    {"CHARACTER", W::CHARACTER_WINDOW_NAME},
    {"CHARACTER_INVEN", W::CHARACTER_INVEN_WINDOW_NAME},
    {"SERIES_TEAM_SETTING", W::SERIES_TEAM_SETTING_WINDOW_NAME},
    {"HELL_TEAMSET", W::HELLMODE_TEAMSET_WINDOW_NAME},
    {"EVENT_PACKAGE", W::EVENT_PACKAGE_WINDOW_NAME},
    {"EVENT_PACKAGE_CRYSTAL", W::EVENT_PACKAGE_WINDOW_NAME},
    {"EVENT_PACKAGE_ATTEND", W::EVENT_PACKAGE_WINDOW_NAME},
    {"EVENT_PACKAGE_LEVEL", W::EVENT_PACKAGE_WINDOW_NAME},
    {"EVENT_PACKAGE_MISSION", W::EVENT_PACKAGE_WINDOW_NAME},
};
/// A picture or a part of a window that a tall screen draws across a share of the window's width, and down a share of
/// its height, at least: the window's picture name, the component and field that hold it, those shares, for each one
/// shown, and whether they are those of each shown child of the field's node, as the cards of a list's content.
struct LargeWhenTall {
    std::string_view picture;
    std::string_view component;
    std::string_view field;
    float across;
    float down;
    bool children = false;
};

/// A season's banner stands above its name across its card on a tall screen, where it stood at a third of the width
/// beside it, and then at half of it in the card's middle with a band empty at each side; a floor's rewards are drawn
/// larger in a taller row, where the rows of a wide screen stood small at the top of a tall well, and so are the
/// chosen floor's rewards under them, where they stood at the design's size under rows three times as large.
constexpr LargeWhenTall DrawnLargeWhenTall[] = {
    {"SEASON_TOWER_LIST", "UIPanelSeasonTowerItem", "m_sprIcon", 0.75f, 0},
    {"SEASON_TOWER_SELECT", "UIPanelSeasonTowerStageItem", "m_gridItemRoot", 0, 0.05f},
    {"SEASON_TOWER_SELECT", "UIPanelSeasonTowerSelect", "m_gridItemRoot", 0, 0.05f},
    // A robot mission's stage draws its rewards larger in the height that its three cards leave, where the cards
    // stood empty down to their stars over half of the screen and the rewards at the design's size under them.
    {"MAP_SELECT-robot", "UIStageInfo", "m_rewardPackGrid", 0, 0.12f},
    // The team screen's few heroes that may enter a season's tower stand on larger cards in the list's height, where
    // two rows of small cards left its lower half empty.
    {"TEAM_SETTING-season-tower", "UIScrollKestrelList", "m_trItemRoot", 0, 0.1f, true},
};

/// Fails where a picture or part of `DrawnLargeWhenTall` in the window of that picture is drawn smaller than its
/// shares.
void ExpectDrawnLarge(std::string_view picture, const Shape& shape)
{
    for (const LargeWhenTall& each : DrawnLargeWhenTall) {
        if (each.picture != picture)
            continue;
        List<Handle<Node>> shown = ByField(std::string(each.component), std::string(each.field)).Shown();
        ASSERT_FALSE(shown.IsEmpty()) << picture << " shows no " << each.component << "." << each.field;
        if (each.children)
            shown = shown[0]->children().FindAll([](const Handle<Node>& child) { return child->activeInHierarchy(); });
        for (const Handle<Node>& node : shown) {
            const Handle<Image> image = node->GetComponent<Image>();
            const Rect drawn =
                image && image->sprite() ? OnScreen(*node, image->DrawnArea()) : Canvas::ScreenRectOf(*node);
            EXPECT_GE(drawn.width, each.across * float(shape.width))
                << picture << "'s " << each.field << " at " << shape.width << "x" << shape.height << " is drawn "
                << drawn.width << " pixels wide";
            EXPECT_GE(drawn.height, each.down * float(shape.height))
                << picture << "'s " << each.field << " at " << shape.width << "x" << shape.height << " is drawn "
                << drawn.height << " pixels high";
        }
    }
}

/// The most that such a window leaves empty between two things that it shows, or above or below them: a card's margins,
/// or a row of rewards kept for a stage that pays more than one row holds.
constexpr float MostEmptyBandWhenTall = 140;
/// The most of a list's rows that its view may leave out of sight where the screen has room beside its window: a row's
/// rounding.
constexpr float LeastHiddenOfAList = 2;

/// The most that any window leaves empty across it in any shape, as a share of the room that its outermost layout gives
/// what it shows, a list that scrolls up and down counting as filling its room: a panel's empty inside, or the height
/// that a 4:3 screen has over a 16:9 one left below what a window shows, where the rift lobby left the lower half of
/// its panels empty at 1024x768.
constexpr float MostEmptyShare = 0.4f;
/// The most of its view's height that a grid of cards that does not scroll leaves empty below its rows: a band that the
/// list's room, which counts as shown across the window, hides, as the mission map's two rows of tiles at their tallest
/// left 31% of a 4:3 screen's well empty below them.
constexpr float MostEmptyShareBelowRows = 0.25f;

/// The most that a card of a list or a grid leaves empty above or below what it shows, as a share of the room within
/// its padding, once the band could hold a line of what cards show: a quarter of a card empty reads as a part that
/// failed to show, as the rift's cards stood empty below their buttons at 16:9 and 4:3. A smaller band is a margin.
constexpr float MostEmptyShareOfACard = 0.25f;
constexpr float LeastEmptyLineOfACard = 64;

/// The most that a list of a fixed set of rows leaves empty below its last row on a tall screen, as a share of its
/// view, once the band could hold a row or two: a view that grows with the window while its rows keep their size, as a
/// dungeon's five tiers stood in the top half of their well, reads as a list that failed to load.
constexpr float MostEmptyShareBelowAList = 0.4f;
constexpr float LeastEmptyBandBelowAList = 140;

/// A window whose large empty band in a shape is known and stays: its picture's name, the shape's suffix ("*" for every
/// shape), and why.
struct KnownBand {
    std::string_view picture;
    std::string_view shape;
    std::string_view reason;

    bool Covers(std::string_view suffix) const { return shape == "*" || shape == suffix; }
};

constexpr KnownBand KnownBands[] = {
    {"CREDIT", "*", "the credits roll up through their frame from its foot"},
    // The robot base draws its robot in the base's own scene, behind the window, where the look does not see it.
    {"TITANFRAME_PART", "*", "the robot stands in the base's scene behind the window"},
    {"TITANFRAME_HANGER", "-tall", "the robot stands in the base's scene behind the window"},
    {"TITANFRAME_HANGER", "-narrow", "the robot stands in the base's scene behind the window"},
    {"TITANFRAME_HANGER", "-small", "the robot stands in the base's scene behind the window"},
    {"TITANFRAME_HANGER", "-small-phone", "the robot stands in the base's scene behind the window"},
    {"TITANFRAME_HANGER", "-short", "the robot stands in the base's scene behind the window"},
    {"TITANFRAME_HANGER", "-short-tall", "the robot stands in the base's scene behind the window"},
};

/// Grids in a well that end above its foot by their design: a list of what the player has ends with it.
constexpr KnownBand KnownShortGrids[] = {
    {"ORB_FACTORY", "-tall", "the orbs' grid ends with the orbs that the player has"},
    {"ORB_FACTORY", "-4x3", "the orbs' grid ends with the orbs that the player has"},
    {"ORB_FACTORY", "-ultrawide", "the orbs' grid ends with the orbs that the player has"},
    {"ORB_FACTORY", "-5x4", "the orbs' grid ends with the orbs that the player has"},
};

/// Views that scroll out of sight what their window has an empty band to show, known and not mended yet: none now.
constexpr std::array<KnownBand, 0> KnownHiddenBesideRoom{};

/// The windows, by their pictures' names, whose pages of goods beside their tabs leave no more than `MostEmptyShare` of
/// their view empty below their rows, as a grid in a well does, where a few goods in one row of an ultrawide screen
/// stood in the top half of the special shop's page.
constexpr std::string_view PagesOfGoods[] = {"SHOP_SPECIAL"};

/// The windows, by their pictures' names (each of their states too), whose grid of a few cards leaves no more than
/// `MostEmptyShareBelowFewCards` of its view empty below them in every shape, where the team screen's two lines of
/// heroes left over two fifths of its list empty below them at 1024x768, eight heroes of a season's tower three
/// quarters there and two fifths at 16:9 and at 720x1280, as the event dungeon's party did, and an ultrawide screen's
/// one line two fifths.
constexpr std::string_view FewCardsInEveryShape[] = {"TEAM_SETTING"};
constexpr float MostEmptyShareBelowFewCards = 0.25f;

constexpr std::string_view FirstTierKeepsARewardsRoom =
    "the first tier keeps the room of a second reward, in line with the other tiers'";

/// Cards of a list whose empty band is known and stays.
constexpr KnownBand KnownCardBands[] = {
    // The tiers' rewards stand in lines across the tiers, and the first, which pays one where the others pay two,
    // keeps the room of a second below it, in each shape that the popup is seen in.
    {"GUILD_ATTEND_INFO", "", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-4x3", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-small", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-tall", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-narrow", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-small-phone", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-phone", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-short", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-short-tall", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-5x4", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-short-5x4", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-square", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-ultrawide", FirstTierKeepsARewardsRoom},
    {"GUILD_ATTEND_INFO", "-back", FirstTierKeepsARewardsRoom},
    // A good's picture and words keep their size in the middle of a card grown to share a tall page, over its price
    // at the card's foot.
    {"SHOP_SPECIAL", "-tall", "a few goods' tall cards keep their picture and words at their size over the price"},
    {"SHOP_SPECIAL", "-ultrawide", "a few goods' tall cards keep their picture and words at their size over the price"},
};

/// Lists of a fixed set of rows whose view is known to stay emptier than its rows on a tall screen: none now.
constexpr std::array<KnownBand, 0> KnownListFeet{};

/// Lists of records that a window always holds enough of to fill their well, by the component and the field that hold
/// their rows, looked at in every shape as a fixed list is on a tall screen: a season's floors, of which it lists the
/// three past the last one cleared, where three rows of a third of a tall well's height stood at its top, and three
/// rows of 72 units left half of the well of a 16:9, a 4:3 and an ultrawide screen empty below them.
constexpr std::pair<std::string_view, std::string_view> RecordsThatFillTheirWell[] = {
    {"UIPanelSeasonTowerSelect", "m_gridStageRoot"},
};

/// A panel that stands beside a list or a figure, which fills the band across the window that the panel leaves empty:
/// its window's picture name, the window and the panel's name.
struct PanelBesideAList {
    std::string_view picture;
    std::string_view window;
    std::string_view panel;
    /// The lists whose room counts as filled: a scroll view that holds what it shows but scrolls on a narrow phone
    /// counts by what it shows.
    ListRoom lists = ListRoom::Every;
    /// The most of its room that the band may take.
    float most = MostEmptyShare;
};

/// The most that a team's panel leaves empty across it, whose figures and cards grow with its height: a band of a
/// quarter of it read as a team that stood at the panel's top, as the league lobby's did on a 4:3 screen.
constexpr float MostEmptyShareOfATeam = 0.25f;
/// The most that a stage's details beside the mission map leave empty across them: a band of 167 units of 760 above
/// the enemies at 1024x768 read as details that failed to fill their panel, and so did one of 146 of 824 above them
/// at 1280x1024, and a robot's of 157 and 189 there.
constexpr float MostEmptyShareOfAStage = 0.15f;

/// The panels that leave no band empty across them over their share of their room in any shape, as a window does,
/// where the tower floor's details stood empty from its rewards down to its entries on a 4:3 and an ultrawide screen,
/// what a robot is beside its stage below its crew, the league lobby's team from its combinations down to its
/// buttons on a 4:3 screen, its standing from the badge down to the buttons there, and a mission's stage from its
/// rewards down to its tickets there.
constexpr PanelBesideAList PanelsBesideAList[] = {
    {"MAP_SELECT", W::MAP_SELECT_WINDOW_NAME, "Stage", ListRoom::Every, MostEmptyShareOfAStage},
    {"MAP_SELECT-robot", W::MAP_SELECT_WINDOW_NAME, "Stage", ListRoom::Every, MostEmptyShareOfAStage},
    {W::TOWER_SELECT_WINDOW_NAME, W::TOWER_SELECT_WINDOW_NAME, "Floor"},
    {W::TITANFRAME_WINDOW_NAME, W::TITANFRAME_WINDOW_NAME, "About", ListRoom::InAWell},
    {"DIM_WAR_LOBBY", W::DIM_WAR_LOBBY_WINDOW_NAME, "Team", ListRoom::Every, MostEmptyShareOfATeam},
    {"DIM_WAR_LOBBY", W::DIM_WAR_LOBBY_WINDOW_NAME, "Standing"},
};

/// Whether a table of known bands holds the window's picture in the shape; the entry that does is noted as excusing.
template <class Table>
bool IsKnown(const Table& bands, std::string_view picture, const Shape& shape)
{
    const auto entry = std::ranges::find_if(
        bands, [&](const KnownBand& each) { return each.picture == picture && each.Covers(shape.suffix); });
    if (entry == std::end(bands))
        return false;
    TheExcuses().used.insert(&*entry);
    return true;
}

/// Fails where a view that scrolls keeps out of sight what the window has an empty band to show, as a reward row whose
/// items show only by scrolling beside a band that would hold another line of them, unless it is known.
void ExpectNothingHiddenBesideRoom(std::string_view picture, std::string_view window, const Shape& shape)
{
    const HiddenBesideRoom cut = LargestHiddenBesideRoom(window);
    if (cut.hidden > LeastHiddenOfAList && !IsKnown(KnownHiddenBesideRoom, picture, shape))
        ADD_FAILURE() << picture << " at " << shape.width << "x" << shape.height << " scrolls " << cut.hidden
                      << " units of " << cut.view << " out of sight, and leaves a band of " << cut.band.height
                      << " units empty " << cut.band.where;
}

/// The windows, by the start of their pictures' names, whose tabs beside their page stand in a line above it on a tall
/// screen, as on a narrow phone, where the packages kept the column of a wide screen at 720x1280, in a window of a wide
/// screen's height in the middle of the tall one.
constexpr std::string_view TabsAboveThePageWhenTall[] = {"EVENT_PACKAGE"};

/// Fails where the tabs of a window of `TabsAboveThePageWhenTall` stand beside its page on a tall screen.
void ExpectTabsAbove(std::string_view picture, std::string_view window, const Shape& shape)
{
    const auto named = [&](std::string_view each) { return picture.starts_with(each); };
    if (shape.height <= shape.width || window.empty() || std::ranges::none_of(TabsAboveThePageWhenTall, named))
        return;
    const Handle<Node> instance = UIWindowManager::FindInstance(window);
    const Handle<Node> bar = instance ? instance->FindDescendant("TabBar") : Handle<Node>{};
    ASSERT_TRUE(bar) << picture << " has no tabs";
    const Rect drawn = Canvas::ScreenRectOf(*bar);
    EXPECT_GT(drawn.width, drawn.height) << picture << "'s tabs at " << shape.width << "x" << shape.height
                                         << " stand in a column beside the page, " << drawn.width << " pixels wide and "
                                         << drawn.height << " high";
}

/// Fails where a panel of `PanelsBesideAList` in the window of that picture leaves too large a band empty.
void ExpectPanelsFilled(std::string_view picture, const Shape& shape)
{
    for (const PanelBesideAList& each : PanelsBesideAList) {
        if (each.picture != picture)
            continue;
        const Handle<Node> window = UIWindowManager::FindInstance(each.window);
        const Handle<Node> panel = window ? window->FindDescendant(each.panel) : Handle<Node>{};
        ASSERT_TRUE(panel) << picture << " has no panel " << each.panel;
        const EmptyBand band = LargestEmptyBand(*panel, each.lists);
        EXPECT_LE(band.height, each.most * band.room)
            << picture << "'s " << each.panel << " at " << shape.width << "x" << shape.height << " leaves a band of "
            << band.height << " units of " << band.room << " empty " << band.where;
    }
}

/// Fails where the window leaves a band empty across it larger than its share of the room, or one of its cards within
/// it, unless the band is known.
void ExpectNoLargeEmptyBand(std::string_view picture, std::string_view window, const Shape& shape)
{
    const EmptyBand band = LargestEmptyBand(window, ListRoom::Every);
    if (band.height > MostEmptyShare * band.room && !IsKnown(KnownBands, picture, shape))
        ADD_FAILURE() << picture << " at " << shape.width << "x" << shape.height << " leaves a band of " << band.height
                      << " units of " << band.room << " empty " << band.where;
    if (const GridFoot foot = LargestEmptyBelowRows(window);
        foot.share > MostEmptyShareBelowRows && !IsKnown(KnownShortGrids, picture, shape))
        ADD_FAILURE() << picture << " at " << shape.width << "x" << shape.height << " leaves " << foot.share * 100
                      << "% of its grid " << foot.grid << " empty below its rows, though they do not fill it";
    if (const ListFoot foot = LargestEmptyBelowAFixedList(window);
        shape.height > shape.width &&
        foot.band.height > std::max(MostEmptyShareBelowAList * foot.band.room, LeastEmptyBandBelowAList) &&
        !IsKnown(KnownListFeet, picture, shape))
        ADD_FAILURE() << picture << " at " << shape.width << "x" << shape.height << " leaves " << foot.band.height
                      << " units of " << foot.band.room << " empty " << foot.band.where << " " << foot.list;
    for (const auto& [component, field] : RecordsThatFillTheirWell) {
        for (const Handle<Node>& list :
             InWindow(std::string(window), ByField(std::string(component), std::string(field))).Shown()) {
            if (const ListFoot foot = EmptyBelowTheRowsOf(*list);
                foot.band.height > std::max(MostEmptyShareBelowAList * foot.band.room, LeastEmptyBandBelowAList))
                ADD_FAILURE() << picture << " at " << shape.width << "x" << shape.height << " leaves "
                              << foot.band.height << " units of " << foot.band.room << " empty " << foot.band.where
                              << " " << foot.list;
        }
    }
    if (const GridFoot foot = LargestEmptyBelowRows(window, GridsIn::Every);
        std::ranges::find(PagesOfGoods, picture) != std::end(PagesOfGoods) && foot.share > MostEmptyShare)
        ADD_FAILURE() << picture << " at " << shape.width << "x" << shape.height << " leaves " << foot.share * 100
                      << "% of its page " << foot.grid << " empty below its goods";
    const auto fewCards = [&](std::string_view each) { return picture.starts_with(each); };
    if (const GridFoot foot = LargestEmptyBelowRows(window, GridsIn::Every);
        std::ranges::any_of(FewCardsInEveryShape, fewCards) && foot.share > MostEmptyShareBelowFewCards)
        ADD_FAILURE() << picture << " at " << shape.width << "x" << shape.height << " leaves " << foot.share * 100
                      << "% of its grid " << foot.grid << " empty below its cards";
    const CardBand inCard = LargestEmptyBandInCards(window);
    if (inCard.band.height > std::max(MostEmptyShareOfACard * inCard.band.room, LeastEmptyLineOfACard) &&
        !IsKnown(KnownCardBands, picture, shape))
        ADD_FAILURE() << picture << " at " << shape.width << "x" << shape.height << " leaves a band of "
                      << inCard.band.height << " units of " << inCard.band.room << " empty " << inCard.band.where
                      << " in its card " << inCard.card;
}

bool IsShown(std::string_view window)
{
    const Handle<Node> instance = UIWindowManager::FindInstance(window);
    return instance && instance->activeInHierarchy();
}

bool HubHasFocus()
{
    const auto focused = UIFocusWindow::GetFocusedWindow();
    return focused && focused == UILobbyScene::lobbySceneUI();
}

// ---- Routes ----

/// A tap on the hub's control bound to that call; a tile may first have to be scrolled into view along the hub's strip.
Route Hub(const std::string& call)
{
    return [call](Driver& player) {
        const Target control = ByMethod("UILobbyScene." + call);
        player.WaitWhileSettling();
        if (!player.CanTap(control))
            player.ScrollTo(control);
        player.Tap(control);
    };
}

/// Each route in turn.
Route Steps(std::vector<Route> steps)
{
    return [steps](Driver& player) {
        for (const auto& step : steps)
            step(player);
    };
}

/// A tap on the control bound to that call, once it is there.
Route Tap(const std::string& call)
{
    return [call](Driver& player) { player.Tap(ByMethod(call)); };
}

/// A tap on the label that reads so, in that window when one is named.
Route TapText(const std::string& text, const std::string& window = {})
{
    return
        [text, window](Driver& player) { player.Tap(window.empty() ? ByText(text) : InWindow(window, ByText(text))); };
}

/// The hub's control bound to that call, and then those taps.
Route From(const std::string& hubCall, std::vector<Route> then)
{
    then.insert(then.begin(), Hub(hubCall));
    return Steps(std::move(then));
}

/// The hub's control bound to that call, and then the control bound to the other.
Route From(const std::string& hubCall, const std::string& call)
{
    return From(hubCall, {Tap(call)});
}

const Route ToMail = Hub("OnClickPostBox");
const Route ToChests = Steps({ToMail, TapText("Chests")});
const Route ToMissionTeam = From("OnClickAdventure", "UIStageInfo.OnClickStart");
const Route ToSummons = From("OnClickBuyPackage", {TapText("Summons")});
const Route ToRiftLobby = From("OnClickDimRift", {TapText("Enter", W::DIM_RIFT_SELECT_WINDOW_NAME)});

/// The robot base's hangar, once its doors have opened.
void ToHangar(Driver& player)
{
    Hub("OnClickTitanframeLobby")(player);
    player.WaitFor(ByWindow(W::TITANFRAME_HANGER_WINDOW_NAME), 10);
    player.Wait(3);
}

/// In the hangar, the robot's first part.
const Route ToFirstPart =
    Steps({ToHangar, [](Driver& player) { player.Tap(ByField("UIPanelTitanframeHanger", "m_partsObject", 0)); }});

/// The hero inventory's first hero that fits, whose card is tapped.
void TapHeroCard(Driver& player, bool owned)
{
    Hub("OnClickKestrels")(player);
    player.WaitUntil("the inventory", [] { return IsShown(W::CHARACTER_INVEN_WINDOW_NAME); });
    const auto inven = UIWindowManager::Find<UIPanelCharacterInven>(W::CHARACTER_INVEN_WINDOW_NAME);
    const auto shelf = inven->node()->GetComponentInChildren<UIScrollKestrelList>();
    const int first = shelf->m_iKestrelList().FindIndex(
        [&](int64_t id) { return bool(UserManager::GetCharacterID(int(id))) == owned; });
    ASSERT_GE(first, 0);
    const Target card(shelf->cards()[first]);
    if (!player.CanTap(card))
        player.ScrollTo(card);
    player.Tap(card);
}

/// The hero inventory's first hero that the player owns, whose information opens.
void OpenOwnedHero(Driver& player)
{
    ASSERT_NO_FATAL_FAILURE(TapHeroCard(player, true));
    player.WaitUntil("the hero info", [] { return IsShown(W::CHARACTER_WINDOW_NAME); });
}

/// The hero inventory's first hero that the player lacks, whose pieces make the hero.
void HeroFromItsPieces(Driver& player)
{
    ASSERT_NO_FATAL_FAILURE(TapHeroCard(player, false));
    player.Tap(ByMethod("OnClickYesEvent"));
}

/// From the hero's information, a tap on the icon of the equipment in that slot.
Route EquipmentIcon(int slot)
{
    return [slot](Driver& player) {
        const auto info = UIWindowManager::FindInstance(W::CHARACTER_WINDOW_NAME);
        player.Tap(info->GetComponentsInChildren<UIEquipIcon>()[slot]);
    };
}

/// The first of the shown cards of that window's heroes that the pointer reaches.
Handle<UIKestrelIcon> FirstHeroCard(Driver& player, std::string_view window)
{
    const auto cards = UIWindowManager::FindInstance(window)->GetComponentsInChildren<UIKestrelIcon>().FindAll(
        [&](const Handle<UIKestrelIcon>& card) { return card->node()->activeInHierarchy() && player.CanTap(card); });
    return cards.IsEmpty() ? Handle<UIKestrelIcon>() : cards[0];
}

/// The league's first visit of a week asks for the hero whose pieces the week pays, and offers no way past the choice:
/// the first hero offered, confirmed.
void ChooseTheWeeksHero(Driver& player)
{
    player.Wait(1);
    if (!IsShown(W::DIM_WAR_REWARD_SELECT_POPUP_NAME))
        return;
    const auto card = FirstHeroCard(player, W::DIM_WAR_REWARD_SELECT_POPUP_NAME);
    ASSERT_TRUE(card);
    player.Tap(card);
    player.Tap(InWindow(W::DIM_WAR_REWARD_SELECT_POPUP_NAME, ByMethod("OnClickConfirm")));
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
}

const Route OpenLeague = Steps({Hub("OnClickDimWar"), ChooseTheWeeksHero});

/// The hub's event dungeon, once the hub shows it.
void ToEventDungeon(Driver& player)
{
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_HUB_EVENT_DUNGEON")));
    Hub("OnClickEventDungeon")(player);
}

/// The league's first visit asks for the hero of the week, and the choice is the only way out.
const Way WeeksHeroPicker = {
    .window = W::DIM_WAR_REWARD_SELECT_POPUP_NAME,
    .reach = Hub("OnClickDimWar"),
    .beforeClose = [](Driver& player) { player.Tap(FirstHeroCard(player, W::DIM_WAR_REWARD_SELECT_POPUP_NAME)); },
    .closeCall = "OnClickConfirm",
    .answer = Tap("UIPopup.OnClickYesEvent"),
    .staysOnBackKey = true};

/// The roulette's spin, and the reward that it shows.
void SpinTheRoulette(Driver& player)
{
    player.Tap(ByMethod("UIPopupTowerRoulette.OnClickStartRoulette"));
    player.Tap(player.WaitFor(InWindow(W::REWARD_INFO_WINDOW_NAME, ByText("OK")), 60));
}

/// The question before a purchase that costs something; a free one asks none.
void ConfirmIfAsked(Driver& player)
{
    player.Wait(0.5f);
    if (player.CanTap(ByMethod("OnClickYesEvent")))
        player.Tap(ByMethod("OnClickYesEvent"));
}

/// In the equipment's information, the icon of the first material that its next step takes.
void FirstMaterial(Driver& player)
{
    const auto grid = ByField("UIPopupEquipInfo", "m_gridMaterialRoot").find();
    ASSERT_FALSE(grid.IsEmpty());
    const auto icons = grid[0]->GetComponentsInChildren<UIItemIcon>().FindAll(
        [](const Handle<UIItemIcon>& icon) { return icon->node()->activeInHierarchy(); });
    ASSERT_FALSE(icons.IsEmpty());
    player.Tap(icons[0]);
}

/// In the time enchant's picker of its first slot, the last hero listed.
void EnchantPick(Driver& player)
{
    if (!IsShown(W::ENCHANT_WINDOW_NAME))
        Hub("OnClickEnchant")(player);
    player.Tap(InWindow(W::ENCHANT_WINDOW_NAME, ByName("Slot0/Buttons/Choose")));
    player.WaitUntil("the picker", [] { return IsShown(W::KESTREL_SELECT_WINDOW_NAME); });
    player.Wait(0.5f);
    const auto picker = UIWindowManager::FindInstance(W::KESTREL_SELECT_WINDOW_NAME);
    Handle<UIKestrelIcon> card;
    for (const auto& each : picker->GetComponentsInChildren<UIKestrelIcon>()) {
        if (each->node()->activeInHierarchy() && player.CanTap(each))
            card = each;
    }
    ASSERT_TRUE(card);
    player.Tap(card);
}

/// The time enchant with an enchant running in its first slot, started on the last hero listed if none runs.
void EnchantRunning(Driver& player)
{
    const Target hurry = InWindow(W::ENCHANT_WINDOW_NAME, ByName("Slot0/Buttons/Hurry"));
    Hub("OnClickEnchant")(player);
    player.Wait(0.5f);
    if (player.CanTap(hurry))
        return;
    EnchantPick(player);
    player.Tap(ByMethod("UIPopupEnchantInfo.OnClickYes"));
    player.WaitFor(hurry);
}

/// The first slot's running enchant, asked to finish at once for crystals.
void EnchantHurried(Driver& player)
{
    EnchantRunning(player);
    player.Tap(InWindow(W::ENCHANT_WINDOW_NAME, ByName("Slot0/Buttons/Hurry")));
}

/// The hero's weapon raised to the top step of its evolution, where its icon leads to the evolution.
void WeaponAtItsTopStep(Driver& player)
{
    constexpr int MostSteps = 6;
    OpenOwnedHero(player);
    for (int step = 0; step < MostSteps && !IsShown(W::EQUIP_EVOLUTION_WINDOW_NAME); ++step) {
        EquipmentIcon(0)(player);
        player.Wait(1);
        if (IsShown(W::EQUIP_INFO_WINDOW_NAME)) {
            player.Tap(ByMethod("UIPopupEquipInfo.OnClickUpgrade"));
            player.Wait(1);
            player.Back();
            player.Wait(0.5f);
        }
    }
}

/// A goal's icon in the hero book, which tells where its heroes are found; a goal that waits for its reward first pays.
void BookGoalBriefing(Driver& player)
{
    constexpr int MostTries = 3;
    Hub("OnClickKestrelBook")(player);
    for (int attempt = 0; attempt < MostTries && !IsShown(W::MISSION_BRIEFING_WINDOW_NAME); ++attempt) {
        player.Tap(ByMethod("UIRewardItem.OnClickIcon"));
        player.Wait(1);
        if (IsShown(W::REWARD_INFO_WINDOW_NAME))
            player.Tap(InWindow(W::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    }
}

/// In the hero shop, the purchase of the first hero that the player does not own.
void BuyAHero(Driver& player)
{
    Hub("OnClickKestrelShop")(player);
    player.Tap(Target("the purchase of a hero not owned", [] {
        return ByMethod("UIKestrelShopItem.OnClickPurchase").Shown().FindAll([](const Handle<Node>& button) {
            const auto row = button->GetComponentInParent<UIKestrelShopItem>();
            return row && row->kestrelData() && !UserManager::GetCharacterID(row->kestrelData()->TID);
        });
    }));
    player.Tap(ByMethod("OnClickYesEvent"));
}

/// In the mailbox, the receive button of the first mail that pays more for an advert.
void TapAdvertBonusMail(Driver& player)
{
    const Target receive("the receive button of an advert's bonus mail", [] {
        return ByMethod("UIPostItem.OnClickPost").Shown().FindAll([](const Handle<Node>& button) {
            const auto row = button->GetComponentInParent<UIPostItem>();
            const auto mail = row ? UserManager::GetMail(row->mailUID()) : nullptr;
            return mail && mail->IsAdBonusMail();
        });
    });
    player.WaitFor(ByWindow(W::POST_BOX_WINDOW_NAME));
    if (!player.CanTap(receive))
        player.ScrollTo(receive);
    player.Tap(receive);
}

/// In the chest tab, the open button of the first chest of that name.
Route OpenChest(const std::string& name)
{
    return [name](Driver& player) {
        player.Tap(Target("the open button of " + name, [name] {
            return ByMethod("UIPanelChestInvenItem.OnClickChest").Shown().FindAll([&](const Handle<Node>& button) {
                const auto row = button->GetComponentInParent<UIPanelChestInvenItem>();
                return row && row->node()->GetComponentsInChildren<Label>().Exists(
                                  [&](const Handle<Label>& label) { return label->plainText() == name; });
            });
        }));
    };
}

// ---- The visit ----

/// A popup's close button, a screen's own back button, the popup's button that closes it, or the top bar's back
/// button over the hub's screens.
Target CloseButtonOf(std::string_view window)
{
    const std::string name(window);
    return {"the close button of " + name, [name] {
                for (const Target& each :
                     {InWindow(name, ByName("Header/Close")), InWindow(name, ByName("Header/Back")),
                      InWindow(name, ByMethod("OnClickClose")), ByMethod("UILobbyScene.OnClickBackButton")}) {
                    if (const auto shown = each.Shown(); !shown.IsEmpty())
                        return shown;
                }
                return List<Handle<Node>>();
            }};
}

/// The back key, until the hub has the focus again. The robot base's doors take a while to open and close.
void BackToHub(Driver& player)
{
    constexpr float MostSecondsAPress = 5;
    for (int press = 0; press < 8 && !HubHasFocus(); ++press) {
        const auto before = UIFocusWindow::GetFocusedWindow();
        player.Back();
        player.Wait(0.5f);
        const bool moved = [&] {
            for (float waited = 0; waited < MostSecondsAPress; waited += 0.5f) {
                if (HubHasFocus() || UIFocusWindow::GetFocusedWindow() != before)
                    return true;
                player.Wait(0.5f);
            }
            return false;
        }();
        if (!moved)
            break;
    }
    ASSERT_TRUE(HubHasFocus()) << "the back key does not lead to the hub";
}

std::string_view NameOf(const Shape& shape)
{
    return shape.suffix.empty() ? "16:9" : shape.suffix.substr(1);
}

/// Every shown block fitted to its room is drawn at the scale that its room gives it at this shape, `when` the test
/// looks: one, spread over its room's height, was drawn for a frame after a live resize at the scale of the shape
/// before.
void ExpectFitsAtTheirScale(std::string_view picture, const Shape& shape, std::string_view when)
{
    constexpr float ScaleTolerance = 0.001f;
    for (const Handle<Canvas>& canvas : Canvas::All()) {
        for (const Handle<UIScaleToFit>& fit : canvas->node()->GetComponentsInChildren<UIScaleToFit>()) {
            if (!fit->enabled() || !fit->m_content)
                continue;
            const float drawn = fit->m_content->localScale().x;
            const float fitted = fit->FittedScale();
            EXPECT_NEAR(drawn, fitted, ScaleTolerance)
                << "In " << picture << " at " << shape.width << "x" << shape.height << " (" << NameOf(shape) << "), "
                << fit->node()->path() << " draws its block at the scale " << drawn << " " << when
                << ", where its room " << fit->node()->size().ToString() << " gives " << fitted;
        }
    }
}

/// Whether a shown node's path holds `part`.
bool ShowsANodeAt(std::string_view part)
{
    const std::function<bool(const Node&)> holds = [&](const Node& node) {
        return node.activeInHierarchy() &&
               (node.path().find(part) != std::string::npos ||
                std::ranges::any_of(node.children(), [&](const Handle<Node>& child) { return holds(*child); }));
    };
    return std::ranges::any_of(Canvas::All(), [&](const Handle<Canvas>& canvas) { return holds(*canvas->node()); });
}

/// Whether the window of that name is looked at, by the name that a layout fault gives it: the one in focus, or the hub
/// where it shows, whose faults are found under each window that it opens.
bool LooksAtAWindowNamed(std::string_view name)
{
    const Handle<UIFocusWindow> focused = UIFocusWindow::GetFocusedWindow();
    const auto hub = UILobbyScene::lobbySceneUI();
    return (focused && focused->node()->name() == name) ||
           (hub && hub->node()->activeInHierarchy() && hub->node()->name() == name);
}

/// Notes the known layout faults of the windows looked at that cover the shape, where `look` finds layout faults, and
/// the known bands of the picture that cover it, where the visit measured its bands.
void NoteWhatTheTablesCouldExcuse(std::string_view picture, const Look& look, bool measured, const Shape& shape)
{
    Excuses& excuses = TheExcuses();
    for (const KnownFault& each : KnownFaults) {
        // A language's entry has its chance where its texts are looked at, and the others where the layout is.
        const bool looksThere = each.language ? look.faults == FindTextFaults && each.InTheLanguageShown()
                                              : look.faults == FindLayoutFaults;
        if (looksThere && !each.comesAndGoes && each.Covers(shape.suffix) && LooksAtAWindowNamed(each.window) &&
            (each.shownWith.empty() || ShowsANodeAt(each.shownWith)))
            excuses.chances.try_emplace(&each, Format("The known fault of {0} at \"{1}\", \"{2}\" in the shape \"{3}\"",
                                                      each.window, each.path, each.what, each.shape));
    }
    const auto note = [&](const auto& table, std::string_view tableName) {
        for (const KnownBand& each : table) {
            if (look.bands && measured && each.picture == picture && each.Covers(shape.suffix))
                excuses.chances.try_emplace(&each, Format("The known band of {0} in the shape \"{1}\" in {2}",
                                                          each.picture, each.shape, tableName));
        }
    };
    note(KnownBands, "KnownBands");
    note(KnownShortGrids, "KnownShortGrids");
    note(KnownCardBands, "KnownCardBands");
    note(KnownListFeet, "KnownListFeet");
    note(KnownHiddenBesideRoom, "KnownHiddenBesideRoom");
}

/// Fails for each entry of the known tables that had its chance in the test and excused nothing: its fault is mended,
/// or has moved, and the entry would only hide its return.
void ExpectEveryChanceExcused()
{
    for (const auto& [entry, named] : TheExcuses().chances) {
        if (!TheExcuses().used.contains(entry))
            ADD_FAILURE() << named << " excuses nothing, though the test looked there: take it out";
    }
}

/// Checks the known tables at the end of each test that visited a window, for what that test gave them the chance to
/// excuse.
class StaleExcuses final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { TheExcuses() = {}; }
    void OnTestEnd(const testing::TestInfo&) override { ExpectEveryChanceExcused(); }
};

const bool StaleExcusesChecked = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new StaleExcuses);
    return true;
}();

/// The window's picture in each shape, reached from the last by a live resize with the window open; each fault of its
/// layout there that is not known fails the test, with the window, the control's path and the shape, and so do a
/// large empty band across `window`, where it is given, and a fitted block drawn at another scale than its room gives
/// it, in the frame of the resize or later. `settle` lets each shape lay out.
void ShootShapes(Driver& player, const std::string& name, const std::function<void()>& settle,
                 const Look& look = WholeLayout, std::string_view window = {})
{
    for (const Shape& shape : look.shapes) {
        if (Screen::width() != shape.width || Screen::height() != shape.height) {
            Screen::Resize(shape.width, shape.height);
            player.Step();
            ExpectFitsAtTheirScale(name, shape, "in the frame of the resize");
            settle();
        }
        ExpectFitsAtTheirScale(name, shape, "once settled");
        player.SavePicture(std::string(look.folder) + name + std::string(shape.suffix));
        const auto usesHeight =
            std::ranges::find(UsesTallHeight, name, &std::pair<std::string_view, std::string_view>::first);
        if (look.bands && !window.empty())
            ExpectNoLargeEmptyBand(name, window, shape);
        if (look.bands)
            ExpectPanelsFilled(name, shape);
        if (look.bands && !window.empty())
            ExpectNothingHiddenBesideRoom(name, window, shape);
        if (look.bands)
            ExpectTabsAbove(name, window, shape);
        if (look.bands && shape.height > shape.width)
            ExpectDrawnLarge(name, shape);
        if (look.bands && shape.height > shape.width && usesHeight != std::end(UsesTallHeight)) {
            const EmptyBand band = LargestEmptyBand(usesHeight->second);
            EXPECT_TRUE(band.height <= MostEmptyBandWhenTall || IsKnown(KnownBands, name, shape))
                << name << " at " << shape.width << "x" << shape.height << " leaves a band of " << band.height
                << " units empty " << band.where;
            // A window that the screen leaves room beside, as a popup, is as tall as its lists where the screen
            // holds them, where the packages kept a wide screen's height and scrolled the seven days of the event
            // attendance.
            const CutList cut = LargestListCutShortOfTheScreen(usesHeight->second);
            EXPECT_FALSE(cut.hidden > LeastHiddenOfAList && cut.spare > MostEmptyBandWhenTall)
                << name << " at " << shape.width << "x" << shape.height << " scrolls " << cut.hidden
                << " units of its list " << cut.list << " out of sight, and leaves " << cut.spare
                << " units of the screen's height beside it";
        }
        for (const LayoutFault& fault : look.faults()) {
            const auto known = [&](const KnownFault& each) { return each.Matches(fault, shape.suffix); };
            if (const auto entry = std::ranges::find_if(KnownFaults, known); entry != std::end(KnownFaults))
                TheExcuses().used.insert(&*entry);
            else
                ADD_FAILURE() << "In " << fault.window << " at " << shape.width << "x" << shape.height << " ("
                              << NameOf(shape) << "), " << fault.path << " " << fault.what;
        }
        NoteWhatTheTablesCouldExcuse(name, look, !window.empty(), shape);
    }
}

/// Opens the window and closes it by the back key; opens it again, takes its pictures and closes it by its close
/// button. A window that stays on the back key, or that comes only once, is opened once for both.
void Visit(Driver& player, const Way& way, const Look& look = WholeLayout)
{
    const std::string name(way.window);
    const std::string picture(way.picture.empty() ? way.window : way.picture);
    SCOPED_TRACE(picture);
    const Target close = way.closeCall ? InWindow(name, ByMethod(*way.closeCall)) : CloseButtonOf(name);
    const auto open = [&] {
        way.reach(player);
        player.WaitUntil(name + " shown", [&] { return IsShown(name); });
        player.Wait(0.5f);
    };
    const auto expectClosed = [&] {
        if (way.answer)
            ASSERT_NO_FATAL_FAILURE(way.answer(player));
        constexpr float MostSecondsToClose = 5;
        for (float waited = 0; waited < MostSecondsToClose && IsShown(name); waited += 0.5f)
            player.Wait(0.5f);
        if (IsShown(name)) {
            player.Screenshot("every-window/" + name + "-left-open");
            const auto focused = UIFocusWindow::GetFocusedWindow();
            FAIL() << name << " did not close; " << (focused ? focused->node()->name() : "nothing") << " has the focus"
                   << (GlobalTopUI::isWaiting() ? ", and the wait layer is up" : "")
                   << (UITutorialCanvas::isActiveCanvas() || !TutorialLobby::s_bLobbyTutorialFinished
                           ? ", and a guide runs"
                           : "");
        }
        BackToHub(player);
    };
    const auto closeByItsControl = [&] {
        if (way.beforeClose)
            way.beforeClose(player);
        player.Tap(close);
        ASSERT_NO_FATAL_FAILURE(expectClosed());
    };

    if (way.closesItself) {
        open();
        player.Back();
        EXPECT_TRUE(IsShown(name)) << "the back key cut the passage short";
        // A passage is short: each shape is looked at after a frame or two.
        const auto settle = [&] { player.Step(2); };
        ShootShapes(player, picture, settle, look, way.window);
        player.WaitUntil(name + " played", [&] { return !IsShown(name); });
        return BackToHub(player);
    }

    const auto shoot = [&] {
        // A quest notice that the last window raised passes over the screens for its few seconds: it is no part of
        // this window's layout.
        player.WaitUntil("the quest notice gone", [] { return !IsShown(W::QUEST_NOTICE_WINDOW_NAME); });
        // A window follows a resize at once: each shape is looked at three frames after it.
        const auto settle = [&] { player.Step(3); };
        ShootShapes(player, picture, settle, look, way.window);
    };
    open();
    player.Back();
    if (way.staysOnBackKey) {
        player.Wait(0.5f);
        EXPECT_TRUE(IsShown(name)) << "the back key closed it";
        shoot();
        return closeByItsControl();
    }
    // The back key first: what a button waits for may be done only once.
    ASSERT_NO_FATAL_FAILURE(expectClosed());
    open();
    shoot();
    closeByItsControl();
}

void VisitAll(Driver& player, std::span<const Way> ways, const Look& look = WholeLayout)
{
    for (const Way& way : ways)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way, look));
}

/// The windows that the hub opens itself.
std::vector<Way> HubsOwnWindows()
{
    return {
        {W::CHARACTER_INVEN_WINDOW_NAME, Hub("OnClickKestrels")},
        {W::MAP_SELECT_WINDOW_NAME, Hub("OnClickAdventure")},
        {W::SHOP_GAME_WINDOW_NAME, Hub("OnClickShop(ITEM)")},
        {W::SHOP_SPECIAL_WINDOW_NAME, Hub("OnClickBuyPackage")},
        {W::QUEST_RE_WINDOW_NAME, Hub("OnClickQuest")},
        {W::POST_BOX_WINDOW_NAME, ToMail},
        {W::DOW_SELECT_WINDOW_NAME, Hub("OnClickDow")},
        {W::GUILD_JOIN_WINDOW_NAME, Hub("OnClickGuild")},
        {W::KESTREL_BOOK_WINDOW_NAME, Hub("OnClickKestrelBook")},
        {W::TITANFRAME_WINDOW_NAME, Hub("OnClickTitanframe")},
        {W::TOWER_SELECT_WINDOW_NAME, Hub("OnClickTower")},
        {W::DIM_WAR_LOBBY_WINDOW_NAME, OpenLeague},
        {W::ORB_FACTORY_WINDOW_NAME, Hub("OnClickOrbFactory")},
        {W::DIM_RIFT_SELECT_WINDOW_NAME, Hub("OnClickDimRift")},
        {W::SEASON_TOWER_LIST_WINDOW_NAME, Hub("OnClickSeasonTower(false)")},
        {W::POWER_BOARD_INFO_POPUP_NAME, Hub("OnClickPowerBoard")},
        {W::KESTREL_SHOP_WINDOW_NAME, Hub("OnClickKestrelShop")},
        {W::ENCHANT_WINDOW_NAME, Hub("OnClickEnchant")},
        {W::EVENT_PACKAGE_WINDOW_NAME, Hub("OnClickEventPackage")},
        {W::FRIEND_WINDOW_NAME, Hub("OnClickFriend")},
        {W::CHATTING_WINDOW_NAME, Hub("OnClickChat")},
        {W::OPTION_WINDOW_NAME, Hub("OnClickOption")},
        {.window = W::OPTION_WINDOW_NAME,
         .reach = From("OnClickOption", "UIOptionWindow.OnClickCategory(2)"),
         .picture = "OPTION-account"},
        {W::USER_INFO_WINDOW_NAME, Hub("OnClickUserInfo")},
        {W::POWER_PASS_WINDOW_NAME, Hub("OnClickPowerPass")},
        {W::INGAME_EVENT_NAME, Hub("OnClickInGameEvent")},
        {W::EVENT_DUNGEON, ToEventDungeon},
        // Without a browser on the desktop, the community page opens in the game.
        {W::WebPageWindowName, Hub("OnClickFacebook")},
    };
}

/// The windows of a hero, from the inventory's first owned hero.
std::vector<Way> HerosWindows()
{
    const auto hero = [](const std::string& call) {
        return Steps({OpenOwnedHero, Tap("UIPanelCharacterInfo." + call)});
    };
    const auto refinery = [&](const std::string& call) {
        return Steps({hero("OnClickExpRefinery"), Tap("UIPanelExpRefinery." + call)});
    };
    return {
        {W::CHARACTER_WINDOW_NAME, OpenOwnedHero},
        {W::CHARACTER_DETAIL_WINDOW_NAME, hero("OnClickKestrelStatDetail")},
        {W::SKILL_INFO_WINDOW_NAME, hero("OnClickSkill(0)")},
        {W::SPECIALSKILL_INFO_WINDOW_NAME, hero("OnClickSpecialSkill")},
        {W::COMBO_INFO_WINDOW_NAME,
         Steps({hero("OnChangedComboToggle"), Tap("UIPanelCharacterInfo.OnClickComboSkill(0)")})},
        {W::ITEM_FIND_WINDOW_NAME, hero("OnClickFindKestrelPieceItem")},
        {W::ORB_MANAGE_WINDOW_NAME, hero("OnClickManageOrb")},
        {W::TEAM_SETTING_WINDOW_NAME, hero("OnClickTeamSet")},
        {W::EXP_REFINERY_WINDOW_NAME, hero("OnClickExpRefinery")},
        {W::KESTREL_SELECT_WINDOW_NAME, refinery("OnClickSelectKestrel")},
        {W::EXP_REFINERY_UPGRADE_WINDOW_NAME, refinery("OnClickUpgrade")},
        {W::EQUIP_INFO_WINDOW_NAME, Steps({OpenOwnedHero, EquipmentIcon(0)})},
        {W::ITEM_INFO_WINDOW_NAME, Steps({OpenOwnedHero, EquipmentIcon(0), FirstMaterial})},
        {W::EQUIP_EVOLUTION_WINDOW_NAME, WeaponAtItsTopStep},
        {.window = W::KESTREL_GET_NOTICE_WINDOW_NAME, .reach = HeroFromItsPieces, .closesItself = true},
        {W::UPGRADE_RESULT_WINDOW_NAME, hero("OnClickKestrelUpgrade")},
    };
}

} // namespace

TEST_F(Journey, EveryWindowOfTheHub)
{
    EnterGreetedLobby();
    VisitAll(player, HubsOwnWindows());
}

/// The hub's windows in French and in Indonesian, whose words run longer than English ones: their texts keep within
/// their boxes and the screen at their own size, on the desktop and on a narrow phone.
TEST_F(Journey, EveryWindowOfTheHubInFrench)
{
    EnterGreetedLobby();
    StringData::currentLanguage(LANGUAGE::FRENCH);
    VisitAll(player, HubsOwnWindows(), {TextShapes, FindTextFaults, "every-window/french/", false});
}

TEST_F(Journey, EveryWindowOfTheHubInIndonesian)
{
    EnterGreetedLobby();
    StringData::currentLanguage(LANGUAGE::INDONESIAN);
    VisitAll(player, HubsOwnWindows(), {TextShapes, FindTextFaults, "every-window/indonesian/", false});
}

/// The windows of a hero, from the inventory's first owned hero.
TEST_F(Journey, EveryWindowOfAHero)
{
    EnterGreetedLobby();
    VisitAll(player, HerosWindows());
}

/// A hero's windows in French and in Indonesian, as the hub's.
TEST_F(Journey, EveryWindowOfAHeroInFrench)
{
    EnterGreetedLobby();
    StringData::currentLanguage(LANGUAGE::FRENCH);
    VisitAll(player, HerosWindows(), {TextShapes, FindTextFaults, "every-window/french/", false});
}

TEST_F(Journey, EveryWindowOfAHeroInIndonesian)
{
    EnterGreetedLobby();
    StringData::currentLanguage(LANGUAGE::INDONESIAN);
    VisitAll(player, HerosWindows(), {TextShapes, FindTextFaults, "every-window/indonesian/", false});
}

/// The windows on the way into a mission.
TEST_F(Journey, EveryWindowOfTheMissions)
{
    const Way ways[] = {
        {W::MISSION_SWEEP_WINDOW_NAME, From("OnClickAdventure", "UIStageInfo.OnClickUseSweep")},
        {W::READY_FRIEND_WINDOW_NAME, Steps({ToMissionTeam, Tap("UIPanelTeamSet.OnClickSelectFriend")})},
        // The count before the next run of an auto repeat stays on the back key; its stop button ends it.
        {.window = W::MISSION_AUTO_READY_SHOP_WINDOW_NAME,
         .reach = Steps({ToMissionTeam, Tap("UIPanelTeamSet.OnClickAuto")}),
         .closeCall = "UIPopupReadyShopAuto.OnClickCancelAuto",
         .staysOnBackKey = true},
        {W::PROPERTY_INFO, Steps({ToMissionTeam, Tap("UIKestrelDeck.OnClickPropertyInfo")})},
        {W::HELLMODE_TEAMSET_WINDOW_NAME, From("OnClickAdventure", {TapText("Hell"), Tap("UIStageInfo.OnClickStart")})},
        {W::MISSION_BRIEFING_WINDOW_NAME, BookGoalBriefing},
        {W::SERIES_TEAM_SETTING_WINDOW_NAME, From("OnClickTitanframeMission", "UIStageInfo.OnClickStart")},
        // The robot missions' first area holds three stages, a single row of the map's grid.
        {.window = W::MAP_SELECT_WINDOW_NAME, .reach = Hub("OnClickTitanframeMission"), .picture = "MAP_SELECT-robot"},
    };
    EnterGreetedLobby();
    VisitAll(player, ways);
}

/// The mission map of an ordinary and of a robot area on a 4:3 and a 5:4 screen, whose height its stages and their
/// details share out as on no other shape: the window check's shapes leave 5:4 out, where a robot's details kept bands
/// of 189 units of 824 above their enemies and below their rewards and an ordinary stage's of 146; and on a short
/// window between a phone's width and the design's, whose canvas is 720 or 800 units wide, where three tiles a row
/// beside the details stood 50 to 70 units wide, their names broken and shrunk and their grades past their edges.
TEST_F(Journey, TheMissionMapFillsASquarerScreen)
{
    constexpr Shape SquarerShapes[] = {
        {1024, 768, "-4x3"}, {1280, 1024, "-5x4"}, {540, 540, "-square"}, {600, 540, "-short-square"}};
    const Way ways[] = {
        {W::MAP_SELECT_WINDOW_NAME, Hub("OnClickAdventure")},
        {.window = W::MAP_SELECT_WINDOW_NAME, .reach = Hub("OnClickTitanframeMission"), .picture = "MAP_SELECT-robot"},
    };
    EnterGreetedLobby();
    VisitAll(player, ways, {SquarerShapes, FindLayoutFaults, "every-window/squarer/", true});
    Screen::Resize(1280, 720);
}

/// The league's opponents and the event dungeon on a 4:3 and a 5:4 screen, whose height over a 16:9 one the window
/// check's shapes leave out at 5:4: the opponents there stood at a 16:9 screen's height over a band of 380 units of 920
/// empty at the foot.
TEST_F(Journey, TheLeagueAndTheEventDungeonFillASquarerScreen)
{
    constexpr Shape SquarerShapes[] = {{1024, 768, "-4x3"}, {1280, 1024, "-5x4"}};
    const Way ways[] = {
        {W::DIM_WAR_MATCH_WINDOW_NAME, Steps({OpenLeague, TapText("Find opponents")})},
        {W::EVENT_DUNGEON, ToEventDungeon},
    };
    EnterGreetedLobby();
    VisitAll(player, ways, {SquarerShapes, FindLayoutFaults, "every-window/squarer/", true});
    Screen::Resize(1280, 720);
}

/// The robot missions' series screen in French and in Indonesian, whose series' names run longer than English ones: a
/// name takes a second line in its card, where on one it ran over the next card's.
TEST_F(Journey, TheRobotMissionsSeriesInFrenchAndIndonesian)
{
    const Way ways[] = {
        {W::SERIES_TEAM_SETTING_WINDOW_NAME, From("OnClickTitanframeMission", "UIStageInfo.OnClickStart")},
    };
    EnterGreetedLobby();
    StringData::currentLanguage(LANGUAGE::FRENCH);
    VisitAll(player, ways, {TextShapes, FindTextFaults, "every-window/french/", false});
    StringData::currentLanguage(LANGUAGE::INDONESIAN);
    VisitAll(player, ways, {TextShapes, FindTextFaults, "every-window/indonesian/", false});
}

/// The pages of the power pass and of the event package, each a state of its window of its own.
TEST_F(Journey, EveryWindowOfThePassAndThePackages)
{
    const auto pass = [](const std::string& tab) {
        return From("OnClickPowerPass", {TapText(tab, W::POWER_PASS_WINDOW_NAME)});
    };
    const auto package = [](const std::string& tab) {
        return From("OnClickEventPackage", {TapText(tab, W::EVENT_PACKAGE_WINDOW_NAME)});
    };
    const Way ways[] = {
        {.window = W::POWER_PASS_WINDOW_NAME, .reach = pass("Shop"), .picture = "POWER_PASS_SHOP"},
        {.window = W::POWER_PASS_WINDOW_NAME,
         .reach = Steps({pass("Questions"), Tap("UIPanelPowerPassFAQItem.OnClick")}),
         .picture = "POWER_PASS_QUESTIONS"},
        {.window = W::EVENT_PACKAGE_WINDOW_NAME,
         .reach = package("Crystal Calendar"),
         .picture = "EVENT_PACKAGE_CRYSTAL"},
        {.window = W::EVENT_PACKAGE_WINDOW_NAME, .reach = package("Level Fund"), .picture = "EVENT_PACKAGE_LEVEL"},
        {.window = W::EVENT_PACKAGE_WINDOW_NAME, .reach = package("Mission Fund"), .picture = "EVENT_PACKAGE_MISSION"},
        {.window = W::EVENT_PACKAGE_WINDOW_NAME,
         .reach = package("Event Attendance"),
         .picture = "EVENT_PACKAGE_ATTEND"},
        {.window = W::EVENT_PACKAGE_WINDOW_NAME, .reach = package("Grand Week"), .picture = "EVENT_PACKAGE_WEEK"},
    };
    EnterGreetedLobby();
    VisitAll(player, ways);
}

/// The windows of the player's account, its options and his name.
TEST_F(Journey, EveryWindowOfTheAccount)
{
    const auto accountTab = From("OnClickOption", "UIOptionWindow.OnClickCategory(2)");
    const Way ways[] = {
        {W::USER_INFO_KESTRELS_WINDOW_NAME, From("OnClickUserInfo", "UIPopupUserInfo.OnClickSelectKestrel")},
        {W::SERVER_LIST, From("OnClickUserInfo", "UIPopupUserInfo.OnClickChangeServer")},
        {W::CREDIT_POPUP_NAME, Steps({accountTab, Tap("UIOptionWindow.OnClickCredit")})},
        {W::COUPON_POPUP_NAME, Steps({accountTab, Tap("UIOptionWindow.OnClickCoupon")})},
        {W::NICKNAME_CHANGE_WINDOW_NAME, From("OnClickBuyPackage", {TapText("Functions"), Tap("UIShopFunc.OnClick")})},
    };
    EnterGreetedLobby();
    VisitAll(player, ways);
}

/// A player who moves to a server where he has no character yet begins there with the choice of his series. It has no
/// close button and stays on the back key: the choice is the only way on.
TEST_F(Journey, EveryWindowOfANewServer)
{
    const auto toTheOtherServer =
        From("OnClickUserInfo", {Tap("UIPopupUserInfo.OnClickChangeServer"), TapText(ServerNameData::GetServerName(2)),
                                 TapText("Change server"), TapText("OK")});
    const auto chosen = [this](Driver& player) {
        player.Tap(ByMethod("OnClickYesEvent"));
        WaitForLobby();
        AnswerGreetings();
    };
    // Each series is looked at, as a series without a robot gives its room to its heroes; the first is chosen.
    const auto everySeries = [](Driver& player) {
        const auto screen = UIWindowManager::Find<UIPanelKestrelSelectEvent>(W::KESTREL_SERIES_SELECT_WINDOW_NAME);
        ASSERT_TRUE(screen);
        const auto items = screen->GetComponentsInChildren<UIPanelKestrelSelectItem>();
        ASSERT_GE(items.Count(), 2);
        for (int i = 1; i < items.Count(); ++i) {
            player.Tap(items[i]);
            player.Wait(1);
            ShootShapes(
                player, Format("KESTREL_SERIES_SELECT-series-{0}", i + 1), [&] { player.Step(3); }, WholeLayout,
                W::KESTREL_SERIES_SELECT_WINDOW_NAME);
        }
        player.Tap(items[0]);
        player.Wait(1);
    };
    EnterGreetedLobby();
    ASSERT_NO_FATAL_FAILURE(Visit(player, {.window = W::KESTREL_SERIES_SELECT_WINDOW_NAME,
                                           .reach = toTheOtherServer,
                                           .beforeClose = everySeries,
                                           .closeCall = "OnClickSeriesSelect",
                                           .answer = chosen,
                                           .staysOnBackKey = true}));
    EXPECT_EQ(server.AccountOf(userNumber, 2).number, userNumber);
}

/// The windows of a guild, before and after the player founds one.
TEST_F(Journey, EveryWindowOfTheGuild)
{
    const auto guild = Hub("OnClickGuild");
    const auto lobby = [&](const std::string& call) { return Steps({guild, Tap("UIPanelGuildLobby." + call)}); };
    const Way outside[] = {
        {W::GUILD_CREATE_WINDOW_NAME, Steps({guild, Tap("UIPanelGuildJoin.OnClickCreateGuild")})},
        {W::GUILD_COUNTRY_SELECT_POPUP_NAME, Steps({guild, Tap("UIGuildSearch.OnClickChangeCountry")})},
    };
    const Way inside[] = {
        {W::GUILD_LOBBY_WINDOW_NAME, guild},
        {W::GUILD_SYMBOL_EDIT_WINDOW_NAME, lobby("OnClickEditSymbol")},
        {W::GUILD_CHANGE_INFO_WINDOW_NAME, lobby("OnClickEditGuildInfo")},
        {W::GUILD_ATTEND_INFO_WINDOW_NAME, lobby("OnClickAttendanceHelp")},
        {W::GUILD_REQUEST_LIST_NAME, lobby("OnClickGuildRequestList")},
    };
    EnterGreetedLobby();
    VisitAll(player, outside);

    // The founding's price finishes an achievement, whose notice drops in and goes by itself.
    const auto found =
        Steps({guild, Tap("UIPanelGuildJoin.OnClickCreateGuild"), [](Driver& player) {
                   player.Type(ByField("UIPopupGuildCreate", "m_inputGuildName"), "Lantern Keepers");
                   player.Tap(InWindow(W::GUILD_CREATE_WINDOW_NAME, ByMethod("UIPopupGuildCreate.OnClickCreate")));
                   player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText("Lantern Keepers")));
               }});
    ASSERT_NO_FATAL_FAILURE(
        Visit(player, {.window = W::QUEST_NOTICE_WINDOW_NAME, .reach = found, .closesItself = true}));
    VisitAll(player, inside);

    // A founder's quests and attendance open after his first day in the guild; each day takes one attendance.
    const auto aDayLater = [this](Driver&) {
        WallClock::Advance(TimeSpan::FromDays(1));
        Launch();
        WaitForLobby();
        player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
        AnswerGreetings();
    };
    const Way nextDays[] = {
        {W::GUILD_QUEST_REWARD,
         Steps({guild, TapText("Quests", W::GUILD_LOBBY_WINDOW_NAME), Tap("UIPanelGuildLobby.OnClickReward")})},
        {W::GUILD_ATTEND_GET_WINDOW_NAME, Steps({aDayLater, lobby("OnClickAttendance")})},
    };
    aDayLater(player);
    VisitAll(player, nextDays);

    // The lobby's other tabs, once the first day no longer covers them.
    const auto tab = [&](int index) {
        return Steps({guild, [index](Driver& player) {
                          player.Tap(
                              InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByField("UIPanelGuildLobby", "m_arrToggle", index)));
                      }});
    };
    const Way tabs[] = {
        {.window = W::GUILD_LOBBY_WINDOW_NAME, .reach = tab(1), .picture = "GUILD_LOBBY_MEMBERS"},
        {.window = W::GUILD_LOBBY_WINDOW_NAME, .reach = tab(2), .picture = "GUILD_LOBBY_TRADE"},
        {.window = W::GUILD_LOBBY_WINDOW_NAME, .reach = tab(3), .picture = "GUILD_LOBBY_RAID"},
        {.window = W::GUILD_LOBBY_WINDOW_NAME, .reach = tab(4), .picture = "GUILD_LOBBY_QUESTS"},
        {.window = W::GUILD_LOBBY_WINDOW_NAME, .reach = tab(5), .picture = "GUILD_LOBBY_BUFFS"},
    };
    VisitAll(player, tabs);

    // The raid's choice of a boss, and the ready screen of the boss that the master opens; the back key leaves either
    // for the raid's board.
    Steps({tab(3), Tap("UIPanelGuildRaid.OnClickRaidSlot(1)")})(player);
    player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildRaidSelect.OnClickRaidOpen")));
    ShootShapes(player, "GUILD_LOBBY_RAID_SELECT", [&] { player.Wait(0.5f); });
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildRaidSelect.OnClickRaidOpen")));
    player.Wait(1);
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildRaid.OnClickRaidSlot(1)")));
    player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildRaidReady.OnClickStartRaid")));
    ShootShapes(player, "GUILD_LOBBY_RAID_READY", [&] { player.Wait(0.5f); });
    // The team screen with the raid's side.
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildRaidReady.OnClickRaidReady")));
    player.WaitFor(InWindow(W::TEAM_SETTING_WINDOW_NAME, ByMethod("UIPanelTeamSet.OnClickStartGuildRaid")));
    ShootShapes(player, "TEAM_SETTING-raid", [&] { player.Step(3); });
    BackToHub(player);
}

/// The windows of the league, the rift, the towers and the power board.
TEST_F(Journey, EveryWindowOfTheContests)
{
    const auto tower = [](const std::string& call) { return From("OnClickTower", "UIPanelTowerSelect." + call); };
    const Way ways[] = {
        WeeksHeroPicker,
        {W::DIM_WAR_MATCH_WINDOW_NAME, Steps({OpenLeague, TapText("Find opponents")})},
        {W::DIM_WAR_RANK_WINDOW_NAME, Steps({OpenLeague, TapText("Rankings")})},
        {W::DIM_WAR_REWARD_INFO_POPUP_NAME, Steps({OpenLeague, Tap("UIPanelDimWarLobby.OnClickRewardInfo")})},
        {W::DIM_RIFT_REWARD_POPUP_NAME, From("OnClickDimRift", "UIPanelDimRiftSelectItem.OnClickShowInfo")},
        {W::DIM_RIFT_LOBBY_WINDOW_NAME, ToRiftLobby},
        {W::DIM_RIFT_REWARD_INFO_POPUP_NAME, Steps({ToRiftLobby, Tap("UIPanelDimRiftLobby.OnClickShowInfo")})},
        {W::TOWER_RANKING_WINDOW_NAME, tower("OnClickRanking")},
        // Its button closes it once the day's spin is taken; the back key closes it before.
        {W::TOWER_ROULETTE_WINDOW_NAME, tower("OnClickRoulette"), SpinTheRoulette, "UIPopupTowerRoulette.OnClickClose"},
        {W::SEASON_TOWER_SELECT_WINDOW_NAME, From("OnClickSeasonTower(false)", "UIPanelSeasonTowerItem.OnClickEnter")},
        {W::POWER_BOARD_WINDOW_NAME, From("OnClickPowerBoard", "UIPopupPowerBoardInfo.OnClickEnter")},
        // The team screen with each contest's side, which stands under the deck on a tall screen.
        {.window = W::TEAM_SETTING_WINDOW_NAME,
         .reach = Steps({OpenLeague, TapText("Find opponents"), Tap("UIPanelDimWarMatchEnemyItem.OnClickStartDimWar")}),
         .picture = "TEAM_SETTING-league"},
        {.window = W::TEAM_SETTING_WINDOW_NAME,
         .reach = Steps({ToRiftLobby, Tap("UIPanelDimRiftLobby.OnClickTeamSet")}),
         .picture = "TEAM_SETTING-rift"},
        {.window = W::TEAM_SETTING_WINDOW_NAME, .reach = tower("OnClickReady"), .picture = "TEAM_SETTING-tower"},
        {.window = W::TEAM_SETTING_WINDOW_NAME,
         .reach = Steps({OpenLeague, TapText("Defence team")}),
         .picture = "TEAM_SETTING-league-defence"},
        {.window = W::TEAM_SETTING_WINDOW_NAME,
         .reach = From("OnClickSeasonTower(false)",
                       {Tap("UIPanelSeasonTowerItem.OnClickEnter"), Tap("UIPanelSeasonTowerSelect.OnClickStart")}),
         .picture = "TEAM_SETTING-season-tower"},
        {.window = W::TEAM_SETTING_WINDOW_NAME,
         .reach = From("OnClickDow", "UIPanelDailyMapSelect.OnClickStart"),
         .picture = "TEAM_SETTING-dungeon"},
        {.window = W::TEAM_SETTING_WINDOW_NAME,
         .reach =
             [](Driver& player) {
                 player.WaitFor(ByText(StringData::GetLocalizedString("STRING_HUB_EVENT_DUNGEON")));
                 Hub("OnClickEventDungeon")(player);
                 player.WaitUntil("the event dungeon's load", [] {
                     const auto screen = UIWindowManager::Find<UIPanelEventDungeon>(W::EVENT_DUNGEON);
                     return screen && !screen->isLoading();
                 });
                 player.Tap(ByMethod("UIPanelEventDungeon.OnClickStart"));
             },
         .picture = "TEAM_SETTING-event-dungeon"},
    };
    EnterGreetedLobby();
    VisitAll(player, ways);
}

/// The contests' windows in French and in Indonesian, reached by their buttons' calls rather than their English words:
/// their texts keep within their boxes and the screen at their own size, where on a narrow phone the rift's energy
/// quests ran past their rows beside their rewards' empty room, the rift's tabs broke their names beside the time left,
/// and the French hint above the power board's buttons pushed the shuffle below the screen.
TEST_F(Journey, EveryWindowOfTheContestsInFrenchAndIndonesian)
{
    const auto tower = [](const std::string& call) { return From("OnClickTower", "UIPanelTowerSelect." + call); };
    const Route riftLobby = From("OnClickDimRift", {Tap("UIPanelDimRiftSelectItem.OnClickEnter")});
    const Way ways[] = {
        WeeksHeroPicker,
        {W::DIM_WAR_MATCH_WINDOW_NAME, Steps({OpenLeague, Tap("UIPanelDimWarLobby.OnClickStart")})},
        {W::DIM_WAR_RANK_WINDOW_NAME, Steps({OpenLeague, Tap("UIPanelDimWarLobby.OnClickRankInfo")})},
        {W::DIM_WAR_REWARD_INFO_POPUP_NAME, Steps({OpenLeague, Tap("UIPanelDimWarLobby.OnClickRewardInfo")})},
        {W::DIM_RIFT_REWARD_POPUP_NAME, From("OnClickDimRift", "UIPanelDimRiftSelectItem.OnClickShowInfo")},
        {W::DIM_RIFT_LOBBY_WINDOW_NAME, riftLobby},
        {W::DIM_RIFT_REWARD_INFO_POPUP_NAME, Steps({riftLobby, Tap("UIPanelDimRiftLobby.OnClickShowInfo")})},
        {W::TOWER_RANKING_WINDOW_NAME, tower("OnClickRanking")},
        {W::SEASON_TOWER_SELECT_WINDOW_NAME, From("OnClickSeasonTower(false)", "UIPanelSeasonTowerItem.OnClickEnter")},
        {W::POWER_BOARD_WINDOW_NAME, From("OnClickPowerBoard", "UIPopupPowerBoardInfo.OnClickEnter")},
    };
    EnterGreetedLobby();
    StringData::currentLanguage(LANGUAGE::FRENCH);
    VisitAll(player, ways, {TextShapes, FindTextFaults, "every-window/french/", false});
    // The season's hero was chosen in French: a season with none chosen asks again.
    server.Edit(userNumber, [](server::Turn& turn) { turn.account.league.seasonReward = 0; });
    Launch();
    WaitForLobby();
    AnswerGreetings();
    StringData::currentLanguage(LANGUAGE::INDONESIAN);
    VisitAll(player, ways, {TextShapes, FindTextFaults, "every-window/indonesian/", false});
}

/// A week of the league in which the player fought has ended: his next visit pays it, and then asks for the hero of
/// the new week.
TEST_F(Journey, EveryWindowOfALeagueWeeksEnd)
{
    constexpr int LongAgo = 1, Points = 150;
    const auto weekOver = [this](Driver& player) {
        server.Edit(userNumber, [](server::Turn& turn) {
            turn.account.league.week = LongAgo;
            turn.account.league.wins = 1;
            turn.account.league.points = Points;
        });
        Launch();
        WaitForLobby();
        AnswerGreetings();
        Hub("OnClickDimWar")(player);
    };
    EnterGreetedLobby();
    ASSERT_NO_FATAL_FAILURE(
        Visit(player, {.window = W::DIM_WAR_SEASON_REWARD_NAME, .reach = weekOver, .answer = ChooseTheWeeksHero}));
}

/// A rift's promotion series won by its last fight: the rift lobby, as it comes back, tells of the new tier.
TEST_F(Journey, EveryWindowOfARiftPromotion)
{
    const auto promoted = [this](Driver& player) {
        ToRiftLobby(player);
        player.WaitUntil("the rift's opponents", [] { return !DimRiftManager::Instance()->listEnemies().IsEmpty(); });
        // One win short of the next tier.
        server.Edit(userNumber, [](server::Turn& turn) {
            const auto stage = DimRiftStageData::GetTableData(turn.account.rift.stage);
            ASSERT_TRUE(stage);
            turn.account.rift.normalWins = stage->m_iNormalWinCount;
            turn.account.rift.promotionWins = stage->m_iPromotionWinCount - 1;
        });
        FightRift(player);
        player.Tap(ByMethod("UIPanelDimRiftResult.OnClickContinue"));
        WaitForLobby();
    };
    EnterGreetedLobby();
    const int tier = server.AccountOf(userNumber).rift.stage;
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::DIM_RIFT_TIER_UP_POPUP_NAME, promoted}));
    EXPECT_EQ(server.AccountOf(userNumber).rift.stage, tier + 2);
}

/// The windows of the robot base. The robot information popup is opened by no screen, so it has no row.
TEST_F(Journey, EveryWindowOfTheRobotBase)
{
    const Way ways[] = {
        {.window = W::POPUP_TITANFRAME_LOBBY_DOOR_NAME, .reach = Hub("OnClickTitanframeLobby"), .closesItself = true},
        {W::TITANFRAME_HANGER_WINDOW_NAME, ToHangar},
        {W::POPUP_TITANFRAME_SKILL_INFO_NAME, Steps({ToHangar, TapText("Skills", W::TITANFRAME_HANGER_WINDOW_NAME),
                                                     Tap("UITitanframeSkillIcon.OnClickSkillInfo")})},
        {W::TITANFRAME_PARTS_WINDOW_NAME, ToFirstPart},
        {W::TITANFRAME_PARTS_UPGRADE_POPUP_NAME,
         Steps({ToFirstPart, Tap("UIPanelTitanframePartsUpgrade.OnClickEnchantStart"), TapText("OK"),
                [](Driver& player) {
                    player.Tap(player.WaitFor(ByMethod("UIPanelTitanframePartsUpgrade.OnClickResearchImmediately")));
                    player.Tap(ByText("OK"));
                }})},
        {W::TITANFRAME_LOBBY_WINDOW_NAME, Steps({ToHangar, Tap("UIPanelTitanframeHanger.OnClickTitanframeIcon")})},
    };
    EnterGreetedLobby();
    VisitAll(player, ways);
}

/// The windows of the shops' goods.
TEST_F(Journey, EveryWindowOfTheShops)
{
    // The crystal chest is the last of the summons.
    const auto chest = [](const std::string& call) {
        return [call](Driver& player) {
            player.Tap(Target("the crystal chest's " + call, [call] {
                const auto controls = ByMethod("UIShopChestItem." + call).Shown();
                return controls.IsEmpty() ? List<Handle<Node>>{} : List<Handle<Node>>{controls.Last()};
            }));
        };
    };
    const auto contents = Steps({ToSummons, chest("OnClick")});
    const auto specialPage = [](const std::string& tab) {
        return From("OnClickBuyPackage", {TapText(tab, W::SHOP_SPECIAL_WINDOW_NAME)});
    };
    const Way ways[] = {
        // The special shop's pages of two goods and of one.
        {.window = W::SHOP_SPECIAL_WINDOW_NAME, .reach = specialPage("Stamina"), .picture = "SHOP_SPECIAL-stamina"},
        {.window = W::SHOP_SPECIAL_WINDOW_NAME,
         .reach = specialPage("Event Power Balls"),
         .picture = "SHOP_SPECIAL-event-balls"},
        {W::ITEM_SET_LIST_WINDOW_NAME, contents},
        {W::REWARD_INFO_WINDOW_NAME,
         From("OnClickBuyPackage", {TapText("Gold"), Tap("UIShopItem.OnClickBuy"), ConfirmIfAsked})},
        {W::INFORMATION_POPUP_NAME, Steps({ToSummons, chest("OnClickInfo")})},
        {W::ORB_UPGRADE_POPUP_NAME, From("OnClickOrbFactory", {Tap("UIPanelOrbFactory.OnClickAutoSelect"),
                                                               Tap("UIPanelOrbFactory.OnClickUpgrade")})},
        {W::ENCHANT_INFO_POPUP_NAME, EnchantPick},
        {W::ENCHANT_NOWCOMPLETE_POPUP_NAME, EnchantHurried},
        {W::ENCHANT_COMPLETE_POPUP_NAME, Steps({EnchantHurried, Tap("UIPopupEnchantCompleteNow.OnClickYse")})},
        {W::NORMAL_GACHA_POPUP_NAME, Steps({contents, Tap("UIPopupItemSetList.OnClickBuyItem"), ConfirmIfAsked})},
        // The piece draw, the first of the summons, is bought from the stand-in store; its balls stay on the back key,
        // and its way out comes with the first ball taken.
        {.window = W::PIECE_GACHA_POPUP_NAME,
         .reach = Steps(
             {ToSummons, Tap("UIShopChestItem.OnClick"), Tap("UIPopupItemSetList.OnClickBuyItem"), ConfirmIfAsked}),
         .beforeClose = Steps(
             {[](Driver& player) { player.Tap(ByField("UIPopupPieceGacha", "m_arGachaObjects", 0)); },
              Tap("UIPopupPieceGacha.OnClickGetReward"),
              [](Driver& player) { player.Tap(player.WaitFor(InWindow(W::PIECE_GACHA_POPUP_NAME, ByText("OK")))); }}),
         .closeCall = "UIPopupPieceGacha.OnClickClose",
         .staysOnBackKey = true},
    };
    EnterGreetedLobby();
    VisitAll(player, ways);
}

/// The windows of the mailbox and of the friends. A mail that pays more for an advert asks first whether to watch one.
/// The chest tab lists each chest on a row of its own, so the supply chests are few enough to see an orb box below.
TEST_F(Journey, EveryWindowOfTheMail)
{
    constexpr int Gift = 100, SupplyChest = 2001, PieceChest = 2002, SupplyChests = 4;
    const Way ways[] = {
        {W::ATTEND_REWARD_WINDOW_NAME, Steps({ToMail, Tap("UIPanelPost.OnClickAttend")})},
        {W::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME, Steps({ToMail, Tap("UIPostItem.OnClickTicketUse")})},
        {W::MAIL_AD_BONUS_POPUP_NAME, Steps({ToMail, TapAdvertBonusMail})},
        {W::ITEM_USE_TREASURE,
         Steps({ToChests, Tap("UIPanelChestInvenItem.OnClickChest"), Tap("UIPopupItemSetList.OnClickBuyItem")})},
        {W::ORB_BOX_POPUP_NAME, Steps({ToChests, OpenChest("Plain Orb Box")})},
        {W::OTHER_USER_INFO_WINDOW_NAME, From("OnClickFriend", "UIPanelFriendItem.OnClickFriendInfo")},
    };
    EnterGreetedLobby([&](server::Turn& turn) {
        server::SendMail(turn, turn.account, EMailCode::MC_AD_BONUS_REWARD_50,
                         {MakeReward(ERewardType::RW_GEM, 0, Gift)});
        turn.account.items.Set(SupplyChest, SupplyChests);
        turn.account.items.Remove(PieceChest);
    });
    VisitAll(player, ways);
}

/// An offer that opens at a level greets the player at his next login, once for each offer.
TEST_F(Journey, EveryWindowOfADueOffer)
{
    const auto nextLogin = [this](Driver& player) {
        Launch();
        WaitForLobby();
        AnswerGreetingsUntil(player, W::PACKAGE_POPUP);
    };
    PrepareReturningPlayer(EAccount::VETERAN);
    GameContent::FillBundleCache();
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::PACKAGE_POPUP, nextLogin}));
}

/// The day's gifts as they greet the player at his login, over a hub that has not yet been in front since the login:
/// the hub under them is laid out for each shape that the window takes while they are open.
TEST_F(Journey, EveryWindowOfTheFirstGreeting)
{
    PrepareDownloadedPlayer(EAccount::VETERAN);
    server::Attendance unclaimed;
    server.Edit(userNumber, [&](server::Turn& turn) { unclaimed = turn.account.dailyAttendance; });
    // The back key claims the gifts, which then greet no more that day: each login finds them unclaimed again.
    const auto login = [&](Driver&) {
        server.Edit(userNumber, [&](server::Turn& turn) { turn.account.dailyAttendance = unclaimed; });
        Launch();
        WaitForLobby();
    };
    ASSERT_NO_FATAL_FAILURE(
        Visit(player, {.window = W::ATTEND_REWARD_WINDOW_NAME, .reach = login, .picture = "ATTEND_REWARD-greeting"}));
}

/// The windows that the hub offers a new player: the guide's quest and the new player's attendance.
TEST_F(Journey, EveryWindowOfANewcomer)
{
    const Way ways[] = {
        {W::GUIDE_QUEST_WINDOW_NAME, Hub("OnClickGuideQuest")},
        {W::ATTEND_NEW_USER_WINDOW_NAME, Hub("OnClickNewReturnAttend")},
    };
    EnterLobby(EAccount::NEWCOMER);
    AnswerGreetings();
    // A newcomer's hub holds fewer offers, and so other places, than a veteran's.
    ShootShapes(player, "HUB-newcomer", [&] { player.Wait(0.5f); });
    VisitAll(player, ways);
}

/// The attendance of a player who comes back after a long absence.
TEST_F(Journey, EveryWindowOfAReturningPlayer)
{
    constexpr int DaysAway = 15;
    EnterGreetedLobby([](server::Turn& turn) { turn.account.lastSeenTime = turn.now - DaysAway * 24 * 3600; });
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::ATTEND_RETURN_USER_WINDOW_NAME, Hub("OnClickNewReturnAttend")}));
}

/// The piece-point shop offers to trade the pieces of a hero who has grown as far as heroes grow.
TEST_F(Journey, EveryWindowOfAFullyGrownHero)
{
    EnterGreetedLobby([](server::Turn& turn) {
        for (auto& [id, hero] : turn.account.heroes) {
            hero.evolution = server::Hero::MaxEvolution;
            hero.step = server::Hero::StepsPerEvolution - 1;
        }
    });
    // The offer comes as the piece-point goods are listed: when the shop is first made, and on their tab.
    const auto piecePoints = Steps({Hub("OnClickShop(ITEM)"), [](Driver& player) {
                                        player.Wait(0.5f);
                                        if (!IsShown(W::PIECE_SHOP_SELL_WINDOW_NAME))
                                            player.Tap(InWindow(W::SHOP_GAME_WINDOW_NAME, ByText("Piece Points")));
                                    }});
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::PIECE_SHOP_SELL_WINDOW_NAME, piecePoints}));

    // A team whose heroes have all grown takes a special skill as it is set, and its icon opens the choice.
    const auto team =
        Steps({ToMissionTeam, [](Driver& player) {
                   player.Wait(1);
                   const auto screen = UIWindowManager::Find<UIPanelTeamSet>(W::TEAM_SETTING_WINDOW_NAME);
                   const auto& list = screen->kestrelDeck()->scrollKestrel();
                   player.Tap(list->cards()[0]);
                   player.Tap(InWindow(W::TEAM_SETTING_WINDOW_NAME, ByField("UIKestrelDeck", "m_arrDeckSlot", 0)));
               }});
    ASSERT_NO_FATAL_FAILURE(
        Visit(player, {W::TEAM_SETTING_SPECIAL_SKILL_SELECT, Steps({team, Tap("UIKestrelDeck.OnClickSpecialSkill")})}));
}

/// The commander's level-up, brought by three sweeps at a time from a low level, where every three runs pass a level.
TEST_F(Journey, EveryWindowOfALevelUp)
{
    // One point below the second level.
    constexpr int ExpBelowLevel2 = 10 * 1 * 4 - 1;
    EnterGreetedLobby([](server::Turn& turn) { turn.account.exp = ExpBelowLevel2; });
    const auto sweeps = From("OnClickAdventure", {Tap("UIStageInfo.OnClickUseSweep"), TapText("Sweep ×3")});
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::USER_LEVEL_UP_WINDOW_NAME, sweeps}));
}

/// A player who has not chosen his name yet names himself from his profile.
TEST_F(Journey, EveryWindowOfAnUnnamedPlayer)
{
    EnterGreetedLobby([](server::Turn& turn) { turn.account.hasChosenNick = false; });
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::POPUP_INIT_NICKNAME_WINDOW_NAME,
                                           From("OnClickUserInfo", "UIPopupUserInfo.OnClickChangeNickname")}));
}

/// A mission's battle at every shape, each reached by a live resize with the fight going on: the party on its way to
/// the first wave, the fight with its heroes' skills ready on their cards, the boss with its gauge, and the result.
TEST_F(Journey, EveryWindowOfAMission)
{
    const auto settle = [&] { player.Step(3); };
    const auto aSkillIsReady = [] {
        return ActorManager::partyMembers().Exists([](const Handle<ActorController>& hero) {
            const auto skill = hero && !hero->IsDead() ? hero->GetSkillObjectManual() : nullptr;
            return skill && !skill->IsCoolDown();
        });
    };
    EnterGreetedLobby();
    Steps({ToMissionTeam, Tap("UIPanelTeamSet.OnClickStartMission")})(player);
    WaitForBattle();
    ShootShapes(player, "BATTLE_ON_ITS_WAY", settle);

    WaitForTheFight();
    if (SceneObject::IsAutoPlay())
        player.Tap(ByMethod("UIControlHUD.OnClickAutoPlay"));
    player.WaitUntil("a skill ready", aSkillIsReady);
    ShootShapes(player, "BATTLE_FIGHT", settle);

    player.Tap(ByMethod("UIControlHUD.OnClickAutoPlay"));
    player.WaitUntil(
        "the boss's gauge",
        [] { return !ByField("UIBossGauge", "m_objHP").Shown().IsEmpty() && !HudContext::IsBossAppearing(); },
        BattleSeconds);
    ShootShapes(player, "BATTLE_BOSS", settle);

    player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
    player.Wait(3);
    ShootShapes(player, "BATTLE_RESULT", [&] { player.Wait(0.5f); });
}

/// The first battle of a fresh installation at every shape, each reached by a live resize with a lesson's box up: the
/// line that asks for a walk, and the one that points at a hero's skill with the monsters in reach.
TEST_F(Journey, EveryWindowOfTheFirstBattle)
{
    const auto line = [&] {
        const auto dialog = UITutorialCanvas::currentDialogData();
        return dialog && player.Sees(ByMethod("OnTapNext")) ? dialog->m_szText : "";
    };
    const auto onScreen = [](Vector3 point) {
        const Vector3 screen = HudContext::BattleCamera()->WorldToScreenPoint(point);
        return Vector2{screen.x, screen.y};
    };
    // The box leaves the hint that shows with its line in sight.
    const auto settle = [&] {
        player.Step(3);
        const auto canvas = UITutorialCanvas::CurrentCanvas();
        const auto hint = canvas ? canvas->activeScreen() : nullptr;
        if (!hint)
            return;
        auto boxes = ByName("Boxleft").Shown();
        boxes.AddRange(ByName("Boxright").Shown());
        for (const auto& box : boxes) {
            for (const auto& label : hint->GetComponentsInChildren<Label>()) {
                EXPECT_FALSE(Canvas::ScreenRectOf(*box).Overlaps(Canvas::ScreenRectOf(*label->node())))
                    << "at " << Screen::width() << "x" << Screen::height() << " the box lies over \""
                    << label->plainText() << "\"";
            }
        }
    };
    GameContent::FillBundleCache();
    Launch();
    player.Tap(player.WaitFor(ByText("Close")));
    player.WaitUntil(
        "the narration", [&] { return line() == "STRING_TUTO_INTRO"; }, BattleSeconds);
    player.Wait(6);
    for (int tap = 0; tap < 3 && line() == "STRING_TUTO_INTRO"; ++tap) {
        player.Tap(ByMethod("OnTapNext"));
        player.Step(2);
    }
    player.WaitUntil("the walking lesson", [&] { return line() == "STRING_TUTO_MOVE"; });
    player.Wait(0.5f);
    ShootShapes(player, "FIRST_BATTLE_MOVE", settle);

    // The party is led at the monsters, until the skill's lesson comes.
    const auto leader = ActorManager::partyLeader();
    ASSERT_TRUE(leader);
    for (int drag = 0; drag < 30 && line() != "STRING_TUTO_SKILL"; ++drag) {
        const auto enemy = ActorManager::enemies().Find([](const auto& each) { return each && !each->IsDead(); });
        ASSERT_TRUE(enemy);
        const Vector3 from = leader->position();
        player.DragBetween(onScreen(from), onScreen(from + (enemy->position() - from).normalized() * 4.0f), 0.4f);
        player.Wait(1);
    }
    player.WaitUntil("the skill's lesson", [&] { return line() == "STRING_TUTO_SKILL"; });
    player.Wait(0.5f);
    ShootShapes(player, "FIRST_BATTLE_SKILL", settle);
}

namespace {

/// Waits for a close-up on a hero who casts a skill, and shoots it at every shape; the close-up holds the battle's
/// time.
void ShootACloseUp(Driver& player, const std::string& name, float seconds)
{
    player.WaitUntil(
        "a close-up", [] { return bool(ActorController::focusedActor()); }, seconds);
    player.Step(30);
    ShootShapes(player, name, [&] { player.Step(3); });
}

} // namespace

/// A guild raid's battle at every shape, each reached by a live resize with the fight going on: the boss's drop, the
/// fight, a close-up on a hero who casts a skill, and the result of the attempt given up.
TEST_F(Journey, EveryWindowOfAGuildRaid)
{
    using PLAY_STATUS = RaidScene::PLAY_STATUS;
    const auto settle = [&] { player.Step(3); };
    EnterGreetedLobby([](server::Turn& turn) {
        FoundGuild(turn, "Ember Wardens", [&](server::Guild& founded) {
            founded.raidStamina = 40;
            OpenRaid(founded.raids[0], turn.now, 2, 400'000);
        });
    });
    ASSERT_NO_FATAL_FAILURE(EnterGuildRaid());
    player.WaitUntil("the boss's drop", [] { return RaidScene::playStatus() == PLAY_STATUS::APPEAR; });
    player.Wait(0.5f);
    ShootShapes(player, "RAID_APPEAR", settle);

    player.WaitUntil("the fight", [] { return RaidScene::playStatus() == PLAY_STATUS::FIGHTING; });
    if (!SceneObject::IsAutoPlay())
        player.Tap(ByMethod("UIControlHUD.OnClickAutoPlay"));
    player.Wait(4);
    ShootShapes(player, "RAID_FIGHT", settle);
    ShootACloseUp(player, "RAID_CLOSE_UP", BattleSeconds);

    player.Tap(ByMethod("UIIngameHUD.OnClickOption"));
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    player.WaitFor(ByText("Attempt over"));
    ShootShapes(player, "RAID_RESULT", [&] { player.Wait(0.5f); });
}

/// A league battle at every shape, each reached by a live resize: the placing of the teams, the fight, a close-up on a
/// hero who casts a skill, and the result.
TEST_F(Journey, EveryWindowOfALeagueBattle)
{
    const auto settle = [&] { player.Step(3); };
    EnterGreetedLobby();
    Steps({OpenLeague, TapText("Defence team")})(player);
    FillTeam(player, AdventureDeck::SIZE);
    player.Back();
    server.Settle();
    player.Wait(1);
    player.Tap(ByText("Find opponents"));
    player.TapFirstOnceSettled(InWindow(W::DIM_WAR_MATCH_WINDOW_NAME, ByText("Fight")));
    FillTeam(player, AdventureDeck::SIZE);
    player.Tap(InWindow(W::TEAM_SETTING_WINDOW_NAME, ByMethod("OnClickStart")));
    player.WaitFor(ByMethod("UIArenaHUD.OnClickStart"), BattleSeconds);
    player.Wait(1);
    ShootShapes(player, "LEAGUE_PLACING", settle);

    player.Tap(ByMethod("UIArenaHUD.OnClickStart"));
    player.Wait(4);
    ShootShapes(player, "LEAGUE_FIGHT", settle);
    ShootACloseUp(player, "LEAGUE_CLOSE_UP", BattleSeconds);

    WaitForArenaResult(player, "UIPanelArenaResult.OnClickContinue");
    player.Wait(3);
    ShootShapes(player, "LEAGUE_RESULT", [&] { player.Wait(0.5f); });
}

/// Today's day-of-week dungeon at every shape, each reached by a live resize with the fight going on: the fight, a
/// close-up on a hero who casts a skill, and the result.
TEST_F(Journey, EveryWindowOfADungeon)
{
    const auto settle = [&] { player.Step(3); };
    EnterGreetedLobby();
    OpenTile("Daily dungeons");
    player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickStart"));
    player.Wait(3);
    player.Tap(ByMethod("OnClickStartDOW"));
    WaitForBattle();
    player.Wait(3);
    ShootShapes(player, "DUNGEON_FIGHT", settle);
    ShootACloseUp(player, "DUNGEON_CLOSE_UP", BattleSeconds);

    player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
    player.Wait(3);
    ShootShapes(player, "DUNGEON_RESULT", [&] { player.Wait(0.5f); });
}

/// Two heroes of the hero shop that the player lacks, bought one after the other into the heroes' reward.
TEST_F(Journey, EveryWindowOfAHeroPurchase)
{
    constexpr int Lumi = 103250000, Coralie = 102750000;
    EnterGreetedLobby([](server::Turn& turn) {
        for (const int hero : {Lumi, Coralie}) {
            ASSERT_NE(turn.account.leader, hero);
            turn.account.heroes.Remove(hero);
            for (auto& [serial, orb] : turn.account.orbs) {
                if (orb.wearer == hero)
                    orb.wearer = 0;
            }
        }
    });
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::KESTREL_REWARD_POPUP_NAME, BuyAHero}));
}

} // namespace orvex
