#include "features/pvp/DimRiftManager.h"
#include "foundation/Debug.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/ScrollView.h"
#include "protocol/common/MakeReward.h"
#include "server/game/Guilds.h"
#include "server/game/Social.h"
#include "server/game/Turn.h"
#include "startup/EngineManager.h"
#include "startup/popups/UIPopupNickName.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemFuncData.h"
#include "tables/records/versus/DimRiftStageData.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "tests/support/Recording.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define ORVEX_MONKEY_HAS_SANITIZER 1
#endif
#endif

namespace orvex {
namespace {

/// Short enough for every run of the suite; `ORVEX_MONKEY_STEPS` asks for more.
constexpr int DefaultSteps = 1400;
constexpr uint64_t DefaultSeed = 1;
/// How long the wait layer may cover the screen while no request is in flight and no scene is loading.
constexpr int MostIdleWaitFrames = 5 * 60;
/// How long a screen may offer nothing to tap, outside of loading, before the player counts as stuck.
constexpr float MostSecondsWithoutControls = 60;
/// How often a move types into a field, when one is shown.
constexpr double TypingChance = 0.6;
/// How many of the last moves a failure shows.
constexpr size_t MovesShown = 12;
/// The weight of the back key outside battle, and what each move without anything new adds to it, up to a cap: a
/// player who has seen all that a screen offers goes back and opens another.
constexpr double BackWeight = 8;
constexpr double BackWeightPerDullMove = 2;
constexpr int MostDullMovesCounted = 25;
/// The weight of a scroll through a list that is shown, outside battle, and how far of its view a scroll moves it.
constexpr double ScrollWeight = 10;
constexpr float ScrollShare = 0.7f;

/// Every window of the game, so that a run can say which of them it reached.
constexpr const char* EveryWindow[] = {
    WindowNames::TITANFRAME_LOBBY_WINDOW_NAME,
    WindowNames::TITANFRAME_HANGER_WINDOW_NAME,
    WindowNames::TITANFRAME_PARTS_WINDOW_NAME,
    WindowNames::CHARACTER_INVEN_WINDOW_NAME,
    WindowNames::CHARACTER_WINDOW_NAME,
    WindowNames::MAP_SELECT_WINDOW_NAME,
    WindowNames::SHOP_SPECIAL_WINDOW_NAME,
    WindowNames::QUEST_RE_WINDOW_NAME,
    WindowNames::SHOP_GAME_WINDOW_NAME,
    WindowNames::POST_BOX_WINDOW_NAME,
    WindowNames::DOW_SELECT_WINDOW_NAME,
    WindowNames::GUILD_JOIN_WINDOW_NAME,
    WindowNames::GUILD_LOBBY_WINDOW_NAME,
    WindowNames::KESTREL_BOOK_WINDOW_NAME,
    WindowNames::TITANFRAME_WINDOW_NAME,
    WindowNames::TOWER_SELECT_WINDOW_NAME,
    WindowNames::EXP_REFINERY_WINDOW_NAME,
    WindowNames::EVENT_DUNGEON,
    WindowNames::DIM_WAR_LOBBY_WINDOW_NAME,
    WindowNames::DIM_WAR_MATCH_WINDOW_NAME,
    WindowNames::DIM_WAR_RANK_WINDOW_NAME,
    WindowNames::ORB_MANAGE_WINDOW_NAME,
    WindowNames::ORB_FACTORY_WINDOW_NAME,
    WindowNames::DIM_RIFT_SELECT_WINDOW_NAME,
    WindowNames::DIM_RIFT_LOBBY_WINDOW_NAME,
    WindowNames::POWER_PASS_WINDOW_NAME,
    WindowNames::SEASON_TOWER_LIST_WINDOW_NAME,
    WindowNames::SEASON_TOWER_SELECT_WINDOW_NAME,
    WindowNames::POWER_BOARD_WINDOW_NAME,
    WindowNames::KESTREL_SHOP_WINDOW_NAME,
    WindowNames::ENCHANT_WINDOW_NAME,
    WindowNames::ENCHANT_SELECT_WINDOW_NAME,
    WindowNames::TITANFRAME_MISSION_SELECT_WINDOW_NAME,
    WindowNames::HELLMODE_TEAMSET_WINDOW_NAME,
    WindowNames::OPTION_WINDOW_NAME,
    WindowNames::UPGRADE_RESULT_WINDOW_NAME,
    WindowNames::EVOLUTION_RESULT_WINDOW_NAME,
    WindowNames::CHARACTER_DETAIL_WINDOW_NAME,
    WindowNames::TEAM_SETTING_WINDOW_NAME,
    WindowNames::EQUIP_INFO_WINDOW_NAME,
    WindowNames::ITEM_INFO_WINDOW_NAME,
    WindowNames::ITEM_FIND_WINDOW_NAME,
    WindowNames::USER_INFO_WINDOW_NAME,
    WindowNames::USER_INFO_KESTRELS_WINDOW_NAME,
    WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME,
    WindowNames::SHOP_CHEST_10_RESULT_WINDOW_NAME,
    WindowNames::READY_FRIEND_WINDOW_NAME,
    WindowNames::CHATTING_WINDOW_NAME,
    WindowNames::FRIEND_WINDOW_NAME,
    WindowNames::GUILD_CREATE_WINDOW_NAME,
    WindowNames::GUILD_CHANGE_INFO_WINDOW_NAME,
    WindowNames::GUILD_SYMBOL_EDIT_WINDOW_NAME,
    WindowNames::GUILD_MEMBER_INFO_WINDOW_NAME,
    WindowNames::GUILD_ATTEND_GET_WINDOW_NAME,
    WindowNames::GUILD_ATTEND_INFO_WINDOW_NAME,
    WindowNames::USER_LEVEL_UP_WINDOW_NAME,
    WindowNames::REWARD_INFO_WINDOW_NAME,
    WindowNames::WebPageWindowName,
    WindowNames::ATTEND_REWARD_WINDOW_NAME,
    WindowNames::NICKNAME_CHANGE_WINDOW_NAME,
    WindowNames::COMBO_INFO_WINDOW_NAME,
    WindowNames::MISSION_AUTO_READY_SHOP_WINDOW_NAME,
    WindowNames::MISSION_BRIEFING_WINDOW_NAME,
    WindowNames::MISSION_SWEEP_WINDOW_NAME,
    WindowNames::PROPERTY_INFO,
    WindowNames::ITEM_USE_TREASURE,
    WindowNames::DIM_WAR_SEASON_REWARD_NAME,
    WindowNames::TOWER_RANKING_WINDOW_NAME,
    WindowNames::TOWER_ROULETTE_WINDOW_NAME,
    WindowNames::EVENT_PACKAGE_WINDOW_NAME,
    WindowNames::ATTEND_NEW_USER_WINDOW_NAME,
    WindowNames::ATTEND_RETURN_USER_WINDOW_NAME,
    WindowNames::KESTREL_SELECT_WINDOW_NAME,
    WindowNames::EXP_REFINERY_UPGRADE_WINDOW_NAME,
    WindowNames::ITEM_SET_LIST_WINDOW_NAME,
    WindowNames::SKILL_INFO_WINDOW_NAME,
    WindowNames::SPECIALSKILL_INFO_WINDOW_NAME,
    WindowNames::GUIDE_QUEST_WINDOW_NAME,
    WindowNames::OTHER_USER_INFO_WINDOW_NAME,
    WindowNames::GUILD_REQUEST_LIST_NAME,
    WindowNames::INGAME_EVENT_NAME,
    WindowNames::CREDIT_POPUP_NAME,
    WindowNames::SURVEY_POPUP_NAME,
    WindowNames::PIECE_SHOP_SELL_WINDOW_NAME,
    WindowNames::SERVER_LIST,
    WindowNames::PACKAGE_POPUP,
    WindowNames::EQUIP_EVOLUTION_WINDOW_NAME,
    WindowNames::LEVEL_UP_POPUP_NAME,
    WindowNames::DIM_WAR_RANK_POPUP_NAME,
    WindowNames::DIM_WAR_REWARD_INFO_POPUP_NAME,
    WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME,
    WindowNames::DIM_WAR_REWARD_GET_POPUP_NAME,
    WindowNames::INFORMATION_POPUP_NAME,
    WindowNames::SERIES_TEAM_SETTING_WINDOW_NAME,
    WindowNames::ORB_UPGRADE_POPUP_NAME,
    WindowNames::DIM_RIFT_REWARD_INFO_POPUP_NAME,
    WindowNames::DIM_RIFT_REWARD_POPUP_NAME,
    WindowNames::DIM_RIFT_TIER_UP_POPUP_NAME,
    WindowNames::COUPON_POPUP_NAME,
    WindowNames::PIECE_GACHA_POPUP_NAME,
    WindowNames::NORMAL_GACHA_POPUP_NAME,
    WindowNames::GUILD_COUNTRY_SELECT_POPUP_NAME,
    WindowNames::POWER_BOARD_INFO_POPUP_NAME,
    WindowNames::KESTREL_REWARD_POPUP_NAME,
    WindowNames::GUILD_QUEST_REWARD,
    WindowNames::MAIL_AD_BONUS_POPUP_NAME,
    WindowNames::ENCHANT_INFO_POPUP_NAME,
    WindowNames::ENCHANT_COMPLETE_POPUP_NAME,
    WindowNames::ENCHANT_NOWCOMPLETE_POPUP_NAME,
    WindowNames::KESTREL_SERIES_SELECT_WINDOW_NAME,
    WindowNames::TEAM_SETTING_SPECIAL_SKILL_SELECT,
    WindowNames::ORB_BOX_POPUP_NAME,
    WindowNames::SERIES_PACKAGE_BANNER_NAME,
    WindowNames::SERIES_PACKAGE_POPUP_NAME,
    WindowNames::POPUP_TITANFRAME_LOBBY_DOOR_NAME,
    WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME,
    WindowNames::POPUP_TITANFRAME_SKILL_INFO_NAME,
    WindowNames::POPUP_TITANFRAME_INFO_NAME,
    WindowNames::POPUP_TITANFRAME_ITEM_EXTRACTOR_NAME,
    WindowNames::POPUP_TITANFRAME_REWARD_BOX_NAME,
    WindowNames::ESCALATION_POPUP_NAME,
    WindowNames::QUEST_NOTICE_WINDOW_NAME,
    WindowNames::KESTREL_GET_NOTICE_WINDOW_NAME,
    WindowNames::LEVEL_UP_NOTICE_WINDOW_NAME,
    WindowNames::POPUP_INIT_NICKNAME_WINDOW_NAME,
    WindowNames::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME,
};

int64_t FromEnvironment(const char* name, int64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

std::string Describe(Vector2 point)
{
    return Format("({0:F0}, {1:F0})", point.x, point.y);
}

/// A place that a tap there would press.
struct Spot {
    Handle<Node> node;
    Vector2 point;
    /// What the control does: its bound call, or its path when it has none. The rows of a list share it, so that a
    /// shop of a hundred goods counts as one thing seen rather than a hundred.
    std::string kind;
};

bool IsInFlight()
{
    if (EngineManager::isSceneLoading() || OrvexRPGNetwork::isReconnecting())
        return true;
    if (!OrvexRPGNetwork::IsInstantiated())
        return false;
    const auto& network = *OrvexRPGNetwork::Instance();
    return network.isBusy() || network.isWaitingAck() || network.IsExistReservedPacket();
}

/// A restless player: seeded taps on what is shown, taps anywhere, drags, back keys, pauses and text typed into the
/// fields that it meets (names that fit, markup, controls, random characters), through the lobby, its screens and
/// popups, and the battles that they lead to. After every move nothing may have failed, the wait layer
/// may not hold the screen without a reason, and the scene must be alive.
///
///     ORVEX_MONKEY_SEED=7 ORVEX_MONKEY_STEPS=20000 build/dev/bin/orvex-tests --gtest_filter=Journey.Monkey
///
/// `ORVEX_MONKEY_VERBOSE=1` prints every move and the windows seen.
class RestlessPlayer {
public:
    /// `relaunch` starts the game again after it has quit.
    RestlessPlayer(World& world, Driver& player, std::function<void()> relaunch,
                   int steps = static_cast<int>(FromEnvironment("ORVEX_MONKEY_STEPS", DefaultSteps)),
                   uint64_t seed = static_cast<uint64_t>(FromEnvironment("ORVEX_MONKEY_SEED", DefaultSeed)))
        : m_world(world), m_player(player), m_relaunch(std::move(relaunch)), m_seed(seed), m_steps(steps),
          m_random(m_seed)
    {
        s_current = this;
#ifdef ORVEX_MONKEY_HAS_SANITIZER
        __sanitizer_set_death_callback(&ReportOnDeath);
#endif
    }

    ~RestlessPlayer()
    {
        s_current = nullptr;
        m_world.beforeFrame = m_formerBeforeFrame;
    }

    RestlessPlayer(const RestlessPlayer&) = delete;
    RestlessPlayer& operator=(const RestlessPlayer&) = delete;

    void Play()
    {
        std::printf("The monkey plays %d moves from seed %llu\n", m_steps, static_cast<unsigned long long>(m_seed));
        WatchEveryFrame();
        for (m_step = 0; m_step < m_steps; ++m_step) {
            MakeMove();
            if (!Holds()) {
                Report();
                return ShowFailure();
            }
        }
        std::printf("The monkey made %d moves: %d taps on controls, %d elsewhere, %d drags, %d back keys, %d pauses, "
                    "%d texts typed, %d scrolls; %zu windows seen, %d battles, %d launches\n",
                    m_steps, m_counts[0], m_counts[1], m_counts[2], m_counts[3], m_counts[4], m_counts[5], m_counts[6],
                    m_windowsSeen.size(), m_battles, m_launches);
        if (m_isVerbose) {
            for (const std::string& window : m_windowsSeen)
                std::printf("  %s\n", window.c_str());
        }
        std::string missed;
        for (const char* window : EveryWindow) {
            if (!m_windowsReached.contains(window))
                missed += Concat(missed.empty() ? "" : ", ", window);
        }
        std::printf("The monkey reached %zu of %zu windows; not reached: %s\n", m_windowsReached.size(),
                    std::size(EveryWindow), missed.empty() ? "none" : missed.c_str());
    }

    /// The names of `WindowNames` whose window was shown at some frame.
    const std::set<std::string>& windowsReached() const { return m_windowsReached; }

    int textsTyped() const { return m_textsTyped; }

private:
    enum class EMove { TAP_SHOWN, TAP_ANYWHERE, DRAG, BACK, PAUSE, TYPE, SCROLL };

    static void ReportOnDeath()
    {
        if (s_current)
            s_current->Report();
    }

    void WatchEveryFrame()
    {
        m_formerBeforeFrame = m_world.beforeFrame;
        m_world.beforeFrame = [this] {
            if (m_formerBeforeFrame)
                m_formerBeforeFrame();
            WatchFrame();
        };
    }

    void WatchFrame()
    {
        m_idleWaitFrames = GlobalTopUI::isWaiting() && !IsInFlight() ? m_idleWaitFrames + 1 : 0;
        if (m_idleWaitFrames == MostIdleWaitFrames)
            m_fault = "the wait layer has covered the screen for " + ToText(MostIdleWaitFrames) +
                      " frames with no request in flight";
        const bool isInBattle = IsInBattle();
        if (isInBattle && !m_wasInBattle)
            ++m_battles;
        m_wasInBattle = isInBattle;
        m_windowsSeen.insert(FocusedWindow());
        for (const char* window : EveryWindow) {
            if (!m_windowsReached.contains(window)) {
                const Handle<Node> instance = UIWindowManager::FindInstance(window);
                if (instance && instance->activeInHierarchy()) {
                    m_windowsReached.insert(window);
                    m_dullMoves = 0;
                }
            }
        }
    }

    void MakeMove()
    {
        if (Engine::isQuitRequested()) {
            // The player starts the game again; what it saved is kept.
            Remember("launch again after the game quit");
            ++m_launches;
            m_relaunch();
            return;
        }
        const List<Spot> spots = TappableSpots();
        NoteControls(spots);
        const List<Spot> fields = spots.FindAll([](const Spot& spot) { return spot.node->GetComponent<InputField>(); });
        // A field on the screen is mostly what stands between the player and the rest, as the first nickname is.
        if (!fields.IsEmpty() && Chance(TypingChance)) {
            ++m_counts[static_cast<int>(EMove::TYPE)];
            return Type(fields);
        }
        const List<Handle<ScrollView>> lists = ReachableLists();
        switch (PickMove(spots, !lists.IsEmpty())) {
        case EMove::TAP_SHOWN: return TapShown(spots);
        case EMove::TAP_ANYWHERE: return TapAnywhere();
        case EMove::DRAG: return Drag(spots);
        case EMove::BACK: return PressBack();
        case EMove::PAUSE: return Pause();
        case EMove::TYPE: return;
        case EMove::SCROLL: return Scroll(lists);
        }
    }

    EMove PickMove(const List<Spot>& spots, bool canScroll)
    {
        // In a battle the player mostly lets it run, so that battles end and new ones begin.
        const bool isInBattle = IsInBattle();
        const double tapShown = spots.IsEmpty() ? 0 : isInBattle ? 20 : 64;
        // On the hub the back key asks to quit: a bored player there opens another screen instead.
        const double back = isInBattle ? 3.0
                            : IsOnHub()
                                ? BackWeight
                                : BackWeight + BackWeightPerDullMove * std::min(m_dullMoves, MostDullMovesCounted);
        ++m_dullMoves;
        // A list hides what lies past its end, as the hub's strip hides its last tiles, until it is scrolled.
        const double scroll = canScroll && !isInBattle ? ScrollWeight : 0;
        std::discrete_distribution<int> pick({tapShown, 8, 10, back, isInBattle ? 40.0 : 10.0, 0, scroll});
        const auto move = static_cast<EMove>(pick(m_random));
        ++m_counts[static_cast<int>(move)];
        return move;
    }

    /// Mostly a kind of control that has been tapped less often, so that the player goes on to what it has not seen
    /// yet.
    void TapShown(const List<Spot>& spots)
    {
        std::vector<double> weights;
        for (const Spot& spot : spots) {
            const auto tapped = m_taps.find(spot.kind);
            const double taps = tapped == m_taps.end() ? 0 : tapped->second;
            weights.push_back(1 / ((1 + taps) * (1 + taps)));
        }
        const Spot& spot = spots[std::discrete_distribution<int>(weights.begin(), weights.end())(m_random)];
        if (m_taps[spot.kind]++ == 0)
            m_dullMoves = 0;
        Remember("tap " + spot.node->path() + " at " + Describe(spot.point));
        m_player.TapAt(spot.point);
        Settle();
    }

    void TapAnywhere()
    {
        const Vector2 point = AnyPoint();
        Remember("tap at " + Describe(point));
        m_player.TapAt(point);
        Settle();
    }

    void Drag(const List<Spot>& spots)
    {
        const Vector2 from = !spots.IsEmpty() && Chance(0.5) ? spots[Uniform(0, spots.Count() - 1)].point : AnyPoint();
        const Vector2 to = AnyPoint();
        const float seconds = std::uniform_real_distribution<float>(0.05f, 0.8f)(m_random);
        Remember("drag from " + Describe(from) + " to " + Describe(to));
        m_player.DragBetween(from, to, seconds);
        Settle();
    }

    /// A drag through the middle of a list, along the way it scrolls, towards either end.
    void Scroll(const List<Handle<ScrollView>>& lists)
    {
        const Handle<ScrollView>& list = lists[Uniform(0, lists.Count() - 1)];
        const Rect view = Canvas::ScreenRectOf(*list->viewport());
        const float sign = Chance(0.5) ? 1.0f : -1.0f;
        const Vector2 reach = list->vertical() ? Vector2{0, view.height * ScrollShare * sign}
                                               : Vector2{view.width * ScrollShare * sign, 0};
        const Vector2 from = view.center() - reach * 0.5f, to = view.center() + reach * 0.5f;
        Remember("scroll " + list->node()->path() + " from " + Describe(from) + " to " + Describe(to));
        m_player.DragBetween(from, to, std::uniform_real_distribution<float>(0.2f, 0.6f)(m_random));
        Settle();
    }

    /// The lists whose middle a drag would reach.
    static List<Handle<ScrollView>> ReachableLists()
    {
        const Rect screen({}, Screen::size());
        List<Handle<ScrollView>> lists;
        for (const Handle<ScrollView>& list : SceneManager::FindComponents<ScrollView>()) {
            if (!list->enabled() || !list->node()->activeInHierarchy() || !Canvas::RootOf(*list->node()) ||
                !list->viewport())
                continue;
            const Vector2 middle = Canvas::ScreenRectOf(*list->viewport()).center();
            const Handle<Graphic> hit = screen.Contains(middle) ? PointerInputModule::HitTest(middle) : nullptr;
            if (hit && (hit->node() == list->node() || hit->node()->IsChildOf(list->node())))
                lists.Add(list);
        }
        return lists;
    }

    void PressBack()
    {
        Remember("back");
        m_player.Back();
        Settle();
    }

    void Pause()
    {
        const bool isInBattle = IsInBattle();
        const float seconds = std::uniform_real_distribution<float>(0.5f, isInBattle ? 12.0f : 4.0f)(m_random);
        Remember(Format("wait {0:F1} s", seconds));
        m_player.Wait(seconds);
    }

    /// Taps a field, clears it, types and now and then confirms with the enter key.
    void Type(const List<Spot>& fields)
    {
        const Spot& field = fields[Uniform(0, fields.Count() - 1)];
        const std::string text = AnyText();
        Remember("type " + Quoted(text) + " into " + field.node->path());
        m_player.TapAt(field.point);
        // The frames of a tap or a key may close the field's window, as a league match that begins closes the chat
        // opened over its arena: the field is asked for only while it stands.
        Handle<InputField> input;
        if (field.node)
            input = field.node->GetComponent<InputField>();
        if (input && input->isFocused()) {
            m_player.Press(Key::End);
            for (size_t count = input ? Text::ToCodePoints(input->text()).size() : 0; count > 0; --count)
                m_player.Press(Key::Backspace);
            m_world.Push(TextInput{text});
            m_player.Step();
            ++m_textsTyped;
            if (Chance(0.5))
                m_player.Press(Key::Enter);
        }
        Settle();
    }

    /// Sometimes a name that fits, sometimes what a hostile player would try, sometimes any characters at all.
    std::string AnyText()
    {
        static const char* const Hostile[] = {"<size=300><color=red>Mallory</color></size>",
                                              "\u202Eevil",
                                              "a\nb\tc",
                                              "    ",
                                              "\u3000\u200B",
                                              "<literal></literal><b>",
                                              "{0}{1}%s%n",
                                              "' OR 1=1 --",
                                              "../../etc",
                                              "",
                                              "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"};
        switch (Uniform(0, 2)) {
        case 0: {
            std::string name;
            for (int count = Uniform(4, 12); count > 0; --count)
                name += static_cast<char>(Chance(0.3) ? Uniform('0', '9') : Uniform('a', 'z'));
            return name;
        }
        case 1: return Hostile[Uniform(0, static_cast<int>(std::size(Hostile)) - 1)];
        default: {
            // Controls, Latin, Hangul, the direction marks and emoji.
            constexpr std::pair<char32_t, char32_t> Ranges[] = {{0x01, 0x1F},     {0x20, 0x7E},     {0xA0, 0x24F},
                                                                {0xAC00, 0xD7A3}, {0x2000, 0x206F}, {0x1F300, 0x1F64F}};
            std::string text;
            for (int count = Uniform(0, 60); count > 0; --count) {
                const auto [low, high] = Ranges[Uniform(0, static_cast<int>(std::size(Ranges)) - 1)];
                Text::AppendCodePoint(text, static_cast<char32_t>(Uniform(int(low), int(high))));
            }
            return text;
        }
        }
    }

    static std::string Quoted(const std::string& text)
    {
        std::string quoted = "\"";
        for (const char c : text)
            quoted += static_cast<unsigned char>(c) < 0x20 ? Format("\\u{0:0000}", int(c)) : std::string(1, c);
        return quoted + "\"";
    }

    /// A player waits a moment between moves, and sometimes taps again at once.
    void Settle() { m_player.Step(Uniform(1, 20)); }

    /// The controls that a tap could press now, each at a point of its own that the pointer reaches.
    static List<Spot> TappableSpots()
    {
        Canvas::UpdateAll();
        const Rect screen({}, Screen::size());
        List<Spot> spots;
        for (const Handle<Component>& component : SceneManager::FindComponents<Component>()) {
            if (!component->enabled() || !dynamic_cast<PressHandler*>(component.get()))
                continue;
            const auto* control = dynamic_cast<Control*>(component.get());
            if ((control && !control->isUsable()) || !Canvas::RootOf(*component->node()))
                continue;
            if (const auto point = ReachablePoint(component->node(), screen)) {
                const std::string call = BoundCallOf(*component);
                spots.Add({component->node(), *point, call.empty() ? component->node()->path() : call});
            }
        }
        return spots;
    }

    static std::optional<Vector2> ReachablePoint(const Handle<Node>& node, const Rect& screen)
    {
        constexpr Vector2 Tried[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};
        const Rect area = Canvas::ScreenRectOf(*node);
        for (const Vector2 spot : Tried) {
            const Vector2 point = area.min() + Vector2::Scale(area.size(), spot);
            const Handle<Graphic> hit = screen.Contains(point) ? PointerInputModule::HitTest(point) : nullptr;
            if (hit && PointerInputModule::PressTargetOf(hit->node()) == node)
                return point;
        }
        return std::nullopt;
    }

    void NoteControls(const List<Spot>& spots)
    {
        const float now = Time::unscaledTime();
        if (!spots.IsEmpty() || EngineManager::isSceneLoading() || GlobalTopUI::isWaiting())
            m_controlsLastSeen = now;
        if (now - m_controlsLastSeen > MostSecondsWithoutControls)
            m_fault = "nothing on the screen could be tapped for " + ToText(MostSecondsWithoutControls) + " s";
    }

    bool Holds()
    {
        if (Debug::errorCount() != m_errorsLogged) {
            m_errorsLogged = Debug::errorCount();
            // Quitting is logged at the error level; it is a move like any other.
            if (!Engine::isQuitRequested())
                m_fault = "the log says: " + Debug::lastError();
        }
        if (!SceneManager::activeScene() || SceneManager::AllRoots().IsEmpty())
            m_fault = "no scene is left";
        return m_fault.empty() && !testing::Test::HasFailure();
    }

    void Report()
    {
        std::string moves;
        for (const std::string& move : m_moves)
            moves += "\n  " + move;
        const std::string fault = m_fault.empty() ? "a failure above" : m_fault;
        ADD_FAILURE() << "The monkey failed at move " << m_step << " of seed " << m_seed << ": " << fault
                      << "\nReplay with ORVEX_MONKEY_SEED=" << m_seed << " ORVEX_MONKEY_STEPS=" << m_step + 1
                      << ". The last moves:" << moves;
        std::fflush(stdout);
    }

    /// What the player saw when the monkey failed.
    void ShowFailure() { m_player.Screenshot(Format("monkey/seed-{0}-move-{1}", m_seed, m_step)); }

    void Remember(std::string move)
    {
        m_moves.push_back(Format("{0}: {1}", m_step, move));
        if (m_isVerbose)
            std::printf("%s   [%s, %s %d, %s, arena %s, scale %.2f]\n", m_moves.back().c_str(), FocusedWindow().c_str(),
                        ToText(AdventureScene::playMode()).c_str(),
                        AdventureScene::currentMapData() ? AdventureScene::currentMapData()->TID : 0,
                        ToText(AdventureScene::playStatus()).c_str(), ToText(ArenaScene::playStatus()).c_str(),
                        static_cast<double>(Time::timeScale()));
        if (m_moves.size() > MovesShown)
            m_moves.pop_front();
    }

    /// A fight of any mode: a stage's, or a match of the league or the rift in the arena.
    static bool IsInBattle()
    {
        return static_cast<bool>(AdventureScene::currentAdventureScene()) ||
               static_cast<bool>(ArenaScene::currentArenaScene());
    }

    static bool IsOnHub()
    {
        const auto focused = UIFocusWindow::GetFocusedWindow();
        return focused && focused == UILobbyScene::lobbySceneUI();
    }

    static std::string FocusedWindow()
    {
        const auto focused = UIFocusWindow::GetFocusedWindow();
        return focused ? focused->node()->name() : "no window";
    }

    Vector2 AnyPoint()
    {
        const Vector2 size = Screen::size();
        return {std::uniform_real_distribution<float>(0, size.x - 1)(m_random),
                std::uniform_real_distribution<float>(0, size.y - 1)(m_random)};
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }

    static inline RestlessPlayer* s_current = nullptr;

    World& m_world;
    Driver& m_player;
    std::function<void()> m_relaunch;
    std::function<void()> m_formerBeforeFrame;
    const uint64_t m_seed;
    const int m_steps;
    std::mt19937_64 m_random;
    int m_step = 0;
    std::deque<std::string> m_moves;
    std::string m_fault;
    int m_errorsLogged = Debug::errorCount();
    int m_idleWaitFrames = 0;
    /// Moves since the last window reached for the first time or the last kind of control tapped for the first time.
    int m_dullMoves = 0;
    float m_controlsLastSeen = 0;
    bool m_wasInBattle = false;
    int m_counts[7] = {};
    int m_textsTyped = 0;
    int m_battles = 0;
    int m_launches = 0;
    std::set<std::string> m_windowsSeen;
    std::set<std::string> m_windowsReached;
    std::map<std::string, int> m_taps;
    const bool m_isVerbose = FromEnvironment("ORVEX_MONKEY_VERBOSE", 0) != 0;
};

} // namespace

namespace {

/// Two heroes of the hero shop, whom the restless player's account lacks so that it can buy them.
constexpr int ShopHeroes[] = {103250000, 102750000};
/// How many of its heroes have grown as far as heroes grow, whose spare pieces the piece-point shop offers to trade.
constexpr int FullyGrownHeroes = 3;
constexpr int DaysAway = 15;
/// Every fifth seed plays a newcomer instead, whose hub offers the guide's quest and the new player's attendance.
constexpr uint64_t NewcomerEvery = 5;

/// A league week long past, in which the player fought, whose reward his next visit to the league pays.
constexpr int LongAgoWeek = 1, LastWeeksWins = 1, LastWeeksPoints = 150;
constexpr int AdvertBonusGems = 100;

/// The veteran as the restless player finds him: back after two weeks away, his name not chosen yet, two heroes of
/// the shop still to buy, a few heroes fully grown, every other piece of every other hero's equipment ready for its
/// next evolution, a league week ended unpaid, an advert bonus in the mailbox, and on odd seeds the master of a guild
/// he founded two days ago and last attended yesterday, on even seeds in none, so that between them the seeds meet the
/// windows of both.
void PrepareRestlessAccount(server::Turn& turn, uint64_t seed)
{
    turn.account.lastSeenTime = turn.now - DaysAway * server::SecondsPerDay;
    turn.account.hasChosenNick = false;
    for (const int hero : ShopHeroes) {
        if (hero == turn.account.leader)
            continue;
        turn.account.heroes.Remove(hero);
        for (auto& [serial, orb] : turn.account.orbs) {
            if (orb.wearer == hero)
                orb.wearer = 0;
        }
    }
    int grown = 0;
    for (auto& [id, hero] : turn.account.heroes) {
        if (grown++ < FullyGrownHeroes) {
            hero.evolution = server::Hero::MaxEvolution;
            hero.step = server::Hero::StepsPerEvolution - 1;
        }
        // The last step of the evolution below the hero's, on every other hero: a tap on one piece in two of his
        // leads to its next evolution, and on the others to what the piece is. The heroes between keep pieces that a
        // time enchant can still raise, which no piece at its top step can take.
        if (grown % 2 == 0)
            continue;
        for (int slot = 0; hero.evolution > 1 && slot < hero.equipment.Count(); slot += 2)
            hero.equipment[slot] = (hero.evolution - 1) * server::Hero::StepsPerEvolution - 1;
    }
    turn.account.league.week = LongAgoWeek;
    turn.account.league.wins = LastWeeksWins;
    turn.account.league.points = LastWeeksPoints;
    server::SendMail(turn, turn.account, EMailCode::MC_AD_BONUS_REWARD_50,
                     {MakeReward(ERewardType::RW_GEM, 0, AdvertBonusGems)});
    if (seed % 2 == 0 || turn.account.guild != 0)
        return;
    server::Guilds guilds(turn);
    server::Guild guild;
    guild.id = guilds.NextId();
    guild.name = "Restless Wanderers";
    guild.type = int(EGuildType::EGT_PUBLIC_AUTH);
    guild.createdTime = guild.masterChangeTime = turn.now - 2 * server::SecondsPerDay;
    guild.members.Set(turn.account.number,
                      {int(EGuildMemberGrade::GUILD_MASTER), guild.createdTime, turn.now - server::SecondsPerDay, 0});
    turn.account.guild = guild.id;
    guilds.Save(guild);
}

} // namespace

TEST_F(Journey, Monkey)
{
    const auto seed = static_cast<uint64_t>(FromEnvironment("ORVEX_MONKEY_SEED", DefaultSeed));
    const bool isNewcomer = seed % NewcomerEvery == 0;
    PrepareReturningPlayer(isNewcomer ? EAccount::NEWCOMER : EAccount::VETERAN);
    // He has played on each server group, and finds the same on both.
    for (int group = 1; !isNewcomer && group <= LocalServer::GroupCount; ++group)
        server.Edit(
            userNumber, [seed](server::Turn& turn) { PrepareRestlessAccount(turn, seed); }, group);
    GameContent::FillBundleCache();
    // The rift's standing is counted from its first visit: each time the rift lobby comes with its opponents listed,
    // the player stands one win short of the next tier, so that a win there promotes him.
    bool wasRiftListed = isNewcomer;
    const std::function<void()> serverFrame = world.beforeFrame;
    world.beforeFrame = [&] {
        if (serverFrame)
            serverFrame();
        const Handle<Node> lobby = UIWindowManager::FindInstance(WindowNames::DIM_RIFT_LOBBY_WINDOW_NAME);
        const bool isListed =
            !isNewcomer && lobby && lobby->activeInHierarchy() && !DimRiftManager::Instance()->listEnemies().IsEmpty();
        if (isListed && !wasRiftListed) {
            // The account that the player plays now: the server list and a log-out lead to others.
            const int group = std::max(1, OrvexRPGNetwork::GetCurrentServerID());
            server.Edit(
                UserManager::UserNo().Value(),
                [](server::Turn& turn) {
                    if (const auto stage = DimRiftStageData::GetTableData(turn.account.rift.stage)) {
                        turn.account.rift.normalWins = stage->m_iNormalWinCount;
                        turn.account.rift.promotionWins = stage->m_iPromotionWinCount - 1;
                    }
                },
                group);
        }
        wasRiftListed = isListed;
    };
    Launch();
    WaitForLobby();
    RestlessPlayer(world, player, [this] { Launch(); }).Play();
    world.beforeFrame = serverFrame;
}

/// A field stops no player: the monkey types into it, names that fit and names that do not.
TEST_F(Journey, TheMonkeyTypesIntoTheFieldsThatItMeets)
{
    constexpr int Steps = 20;
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    const auto popup = UIWindowManager::Open<UIPopupNickName>(WindowNames::NICKNAME_CHANGE_WINDOW_NAME);
    ASSERT_TRUE(popup);
    for (const auto& [id, product] : ItemFuncData::dataDictionary())
        popup->InitNickName(product);
    RestlessPlayer monkey(
        world, player, [this] { Launch(); }, Steps);
    monkey.Play();
    EXPECT_GT(monkey.textsTyped(), 0);
}

/// What the monkey found: a log-out tapped twice in a row logs out once, and the refused second one is no error.
TEST_F(Journey, ALogOutTappedTwiceLogsOutOnce)
{
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    player.Tap(ByMethod("UILobbyScene.OnClickOption"));
    player.Tap(ByText("Account"));
    player.Wait(0.5f);
    const Vector2 logOut = Canvas::ScreenRectOf(*player.WaitFor(ByText("Log out"))).center();
    const int errors = Debug::errorCount();
    player.TapAt(logOut);
    player.TapAt(logOut);
    player.Tap(player.WaitFor(ByText("Play as a guest")));
    WaitForLobby();
    EXPECT_EQ(Debug::errorCount(), errors) << Debug::lastError();
}

} // namespace orvex

namespace orvex {
namespace {

/// How many moves the recorded game has: enough for the lobby's screens and a battle or two.
constexpr int RecordedMoves = 400;
/// The seed of the recorded player's moves, apart from the game's own.
constexpr uint64_t MovesSeed = 1;

/// Where both sides left the player, and where the game's random numbers stood: a game that drew one number more or
/// less than the recorded one ends with another next number.
struct EndState {
    PlayerState client;
    PlayerState server;
};

/// One launch of the game on a world of its own, for a test that plays more than one.
class Game : public Journey {
public:
    void TestBody() override {}

    /// The restless player's game from `seed`, written down in `record` from the first launch on.
    EndState Record(uint64_t seed, int moves, Recording& record)
    {
        Prepare(seed);
        record.seed = seed;
        world.recording = &record;
        const auto launch = [&] {
            record.AddAction("launch");
            Launch();
        };
        launch();
        WaitForLobby();
        RestlessPlayer(world, player, launch, moves, MovesSeed).Play();
        world.recording = nullptr;
        return End();
    }

    /// The recorded game played again from `seed`, on a world that stands where the recorded one started.
    EndState Replay(const Recording& record, uint64_t seed)
    {
        Prepare(seed);
        record.Play(world, {{"launch", [&] { Launch(); }}});
        return End();
    }

private:
    void Prepare(uint64_t seed)
    {
        Random::Seed(seed);
        PrepareReturningPlayer(EAccount::VETERAN);
        GameContent::FillBundleCache();
    }

    EndState End()
    {
        EndState end{ClientState(), ServerState(server.AccountOf(userNumber))};
        end.client["random.next"] = static_cast<int64_t>(Random::source().NextBits() >> 1);
        return end;
    }
};

} // namespace

/// A recorded game, its moves saved and read back, played again in a second launch ends as the recorded one did, on
/// the client and on the server, field by field, having drawn as many random numbers. What these moves leave to chance
/// changes nothing that either side keeps, so another seed would show only in the next number: that a battle played
/// again from another seed goes otherwise, so that the comparison sees what chance decides, is shown for each mode by
/// `RecordedBattle.EndsAsItDidWhenPlayedAgain`.
TEST(RecordedGame, ARecordedGameEndsAsItDidWhenPlayedAgain)
{
    constexpr uint64_t Seed = 3;
    const std::string path = std::string(ORVEX_BUILD_DIR) + "/replays/restless-player.txt";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EndState recorded;
    {
        Recording record;
        recorded = Game().Record(Seed, RecordedMoves, record);
        ASSERT_FALSE(testing::Test::HasFailure());
        record.Save(path);
    }
    const Recording record = Recording::Load(path);
    ASSERT_GT(record.frameCount(), RecordedMoves);

    const EndState replayed = Game().Replay(record, Seed);
    EXPECT_EQ(StateChanges(recorded.client, replayed.client), "");
    EXPECT_EQ(StateChanges(recorded.server, replayed.server), "");
}

} // namespace orvex
