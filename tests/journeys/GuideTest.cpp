#include "assets/DeckSaveData.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialPointers.h"
#include "features/quests/UIPopupGuideQuest.h"
#include "features/quests/events/UIEventBanner.h"
#include "foundation/Debug.h"
#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "hud/results/UIPanelResult.h"
#include "lobby/hub/HubServices.h"
#include "lobby/hub/UIHubTopBar.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "screens/heroes/UIPopupKestrelSelect.h"
#include "screens/stages/MissionCells.h"
#include "screens/stages/UIStageInfo.h"
#include "screens/team/UIKestrelDeck.h"
#include "server/game/StartingAccounts.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "state/AdventureDeck.h"
#include "state/EnchantManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/GameContent.h"
#include "support/Journey.h"
#include "support/ScreenFaults.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UIMonsterIcon.h"
#include "ui/widgets/UISettleCover.h"
#include "ui/widgets/UIStageClearGrade.h"

#include <functional>
#include <sstream>
#include <vector>

namespace orvex {
namespace {

const Target Hand = ByMethod("UITutorialGuidePointer.OnClickPointer");
const Target NextLine = ByMethod("UIDialogScreen.OnTapNext");

/// The guide's hand that shows, once it stands over its control.
Handle<UITutorialGuidePointer> ShownPointer()
{
    for (const auto& pointer : SceneManager::FindComponents<UITutorialGuidePointer>()) {
        if (pointer->isActiveAndEnabled() && pointer->target() && pointer->m_rectPointer &&
            pointer->m_rectPointer->activeInHierarchy())
            return pointer;
    }
    return nullptr;
}

/// Moves the newcomer's pieces from the hero that its series summons next to another hero of the series that it does
/// not own, as the pieces of a newcomer who spent them otherwise.
void HandPiecesToAnotherHero(server::Turn& turn)
{
    List<server::Row> whole;
    List<server::Row> others;
    for (const server::Row hero : turn.tables["CONTENT_KESTREL"].Where("m_iSeriesID", turn.account.series)) {
        if (turn.account.heroes.ContainsKey(hero.id()))
            continue;
        const bool summonable = turn.account.items.Get(hero.Int("m_iKestrelPieceID")) >= hero.Int("m_iKestrelPiece");
        (summonable ? whole : others).Add(hero);
    }
    ASSERT_EQ(whole.Count(), 1);
    ASSERT_FALSE(others.IsEmpty());
    turn.account.items.GetOrAdd(whole[0].Int("m_iKestrelPieceID")) = 0;
    turn.account.items.GetOrAdd(others.Last().Int("m_iKestrelPieceID")) = others.Last().Int("m_iKestrelPiece");
}

std::string Describe(const Rect& rect)
{
    return Format("({0}, {1}; {2}x{3})", rect.x, rect.y, rect.width, rect.height);
}

bool Inside(const Rect& inner, const Rect& outer)
{
    constexpr float Rounding = 1;
    return inner.x >= outer.x - Rounding && inner.y >= outer.y - Rounding && inner.xMax() <= outer.xMax() + Rounding &&
           inner.yMax() <= outer.yMax() + Rounding;
}

bool BoxCovers(const UITutorialGuidePointer& pointer, const Rect& what)
{
    constexpr float Rounding = 1;
    const Rect shared = Canvas::ScreenRectOf(*pointer.m_transBox).Intersection(what);
    return shared.width > Rounding && shared.height > Rounding;
}

/// The part of a node on screen that the masks that it stands in leave in sight, and in reach of a tap.
Rect SeenRect(const Node& node)
{
    return SeenThroughMasks(node, Canvas::ScreenRectOf(node));
}

/// The window that the step's control stands in, or the screen open over the hub for a control of the hub's top bar.
Handle<Node> StepWindowOf(const UITutorialGuidePointer& pointer)
{
    const Handle<Node> target = pointer.target();
    Handle<Node> window =
        target->GetComponentInParent<UIFocusWindow>() ? target->GetComponentInParent<UIFocusWindow>()->node() : nullptr;
    if (!window && UILobbyScene::lobbySceneUI())
        window = UILobbyScene::lobbySceneUI()->node();
    // The hub's top bar stands over the screen that is open, whose parts are what the hand lies over.
    const auto focused = UIFocusWindow::GetFocusedWindow();
    if (window && UILobbyScene::lobbySceneUI() && window == UILobbyScene::lobbySceneUI()->node() && focused &&
        focused->activeInHierarchy())
        window = focused->node();
    return window;
}

/// The hub's top bar where it stands over the step's window, which a popup dims.
Handle<UIHubTopBar> TopBarBeside(const Handle<Node>& window)
{
    const auto bar = SceneManager::FindComponent<UIHubTopBar>();
    const Handle<Node> popups = UIWindowManager::PopupRootTransform();
    if (bar && bar->activeInHierarchy() && !bar->node()->IsChildOf(window) && !(popups && window->IsChildOf(popups)))
        return bar;
    return nullptr;
}

/// Where a label's words are drawn on screen, as far as the masks that it stands in leave them in sight; none for a
/// label without words, or whose words a mask leaves less than half of in sight, as a list's entry scrolled out but
/// for a sliver.
std::optional<Rect> WordsSeen(const Label& label)
{
    if (!label.activeInHierarchy() || Text::Trim(label.plainText()).empty())
        return std::nullopt;
    const Rect ink = label.InkArea();
    const Vector2 first = Canvas::LocalToScreen(*label.node(), ink.min());
    const Vector2 second = Canvas::LocalToScreen(*label.node(), ink.max());
    const Rect drawn = Rect::MinMax(Vector2::Min(first, second), Vector2::Max(first, second));
    const Rect seen =
        SeenThroughMasks(*label.node(), drawn).Intersection({0, 0, float(Screen::width()), float(Screen::height())});
    return seen.width > 1 && seen.height >= drawn.height / 2 ? std::optional<Rect>(seen) : std::nullopt;
}

/// A place for a box of `size` within `room` over none of `parts`, and `gap` beside them, where there is one. A free
/// place can always be moved left and down until it stands against the room's edges or the parts' edges, so only
/// those are tried.
std::optional<Rect> FreePlace(const Vector2& size, const List<Rect>& parts, const Rect& room, float gap)
{
    constexpr float Rounding = 1;
    List<float> lefts{room.xMin()};
    List<float> bottoms{room.yMin()};
    for (const Rect& part : parts) {
        lefts.Add(part.xMax() + gap);
        bottoms.Add(part.yMax());
    }
    const auto free = [&](const Rect& place) {
        return !parts.Exists([&](const Rect& part) {
            const Rect shared = place.Intersection(part.WithRoomAround({gap, 0}));
            return shared.width > Rounding && shared.height > Rounding;
        });
    };
    for (const float left : lefts) {
        for (const float bottom : bottoms) {
            const Rect place{left, bottom, size.x, size.y};
            if (place.xMin() >= room.xMin() && place.yMin() >= room.yMin() && place.xMax() <= room.xMax() &&
                place.yMax() <= room.yMax() && free(place))
                return place;
        }
    }
    return std::nullopt;
}

/// Adds the four edges of `frame`, a pixel thick.
void AddEdges(List<Rect>& parts, const Rect& frame)
{
    parts.Add({frame.x, frame.y, frame.width, 1});
    parts.Add({frame.x, frame.yMax() - 1, frame.width, 1});
    parts.Add({frame.x, frame.y, 1, frame.height});
    parts.Add({frame.xMax() - 1, frame.y, 1, frame.height});
}

/// Whether `holder` has a shown child, but `except`, that holds words, a picture or a control.
bool HoldsParts(const Node& holder, const Node* except)
{
    for (int i = 0; i < holder.childCount(); ++i) {
        const Node& child = holder.childAt(i);
        if (&child != except && child.activeInHierarchy() &&
            (child.GetComponentInChildren<Label>() || child.GetComponentInChildren<Image>() ||
             child.GetComponentInChildren<Control>()))
            return true;
    }
    return false;
}

/// Besides the words, what a box keeps clear of in the step's window: its controls that take a tap, its figures and
/// gauges, and the edges of a popup and of each panel, a picture that other parts stand on, which a box stands inside
/// or beside but not across.
void AddWhatABoxLeaves(const UITutorialGuidePointer& pointer, const Node& window, List<Rect>& parts)
{
    for (const auto& control : window.GetComponentsInChildren<Control>()) {
        if (control->isUsable() && !control->node()->IsChildOf(pointer.node()))
            parts.Add(SeenRect(*control->node()));
    }
    for (const auto& figure : window.GetComponentsInChildren<UICharacterModel>()) {
        if (const auto standing = figure->activeInHierarchy() ? figure->StandingInSlot() : std::nullopt) {
            const Vector2 first = Canvas::LocalToScreen(*figure->node(), standing->min());
            const Vector2 second = Canvas::LocalToScreen(*figure->node(), standing->max());
            parts.Add(Rect::MinMax(Vector2::Min(first, second), Vector2::Max(first, second)));
        }
    }
    for (const auto& gauge : window.GetComponentsInChildren<Slider>()) {
        if (gauge->activeInHierarchy())
            parts.Add(SeenRect(*gauge->node()));
    }
    if (const Handle<Node> popup = window.FindDescendant("Window"); popup && popup->Find("Frame"))
        AddEdges(parts, Canvas::ScreenRectOf(*popup));
    for (const auto& image : window.GetComponentsInChildren<Image>()) {
        const Node& ground = *image->node();
        if (!image->activeInHierarchy() || ground.IsChildOf(pointer.node()))
            continue;
        // Or a picture that fills its holder behind the holder's other parts, as a row's ground.
        const Handle<Node> holder = ground.parent();
        if (HoldsParts(ground, nullptr) ||
            (ground.childCount() == 0 && holder && Canvas::ScreenRectOf(*holder) == Canvas::ScreenRectOf(ground) &&
             HoldsParts(*holder, &ground)))
            AddEdges(parts, SeenRect(ground));
    }
}

/// Where a box of the line's could stand over none of `parts`: as drawn, and closest round its line at its width and
/// at the narrowest that a box may be, within the room that the box leaves to its canvas's edges.
std::optional<Rect> FreePlaceForTheBox(const UITutorialGuidePointer& pointer, const List<Rect>& parts)
{
    const Node& box = *pointer.m_transBox;
    const Rect drawn = Canvas::ScreenRectOf(box);
    const float scale = drawn.width / box.rect().width;
    const Rect canvas = Canvas::ScreenRectOf(*box.parent());
    const Rect room = Rect::MinMax(canvas.min() + Vector2(GuideBoxSideRoom, GuideBoxBottomRoom) * scale,
                                   canvas.max() - Vector2(GuideBoxSideRoom, GuideBoxTopRoom) * scale);
    // Measuring lays the box out at that width and puts it back as it was.
    auto& measured = const_cast<UITutorialGuidePointer&>(pointer);
    using Shape = UITutorialGuidePointer::BoxShape;
    const Vector2 sizes[] = {
        drawn.size(),
        {drawn.width, measured.BoxHeightAt(drawn.width / scale, Shape::Close) * scale},
        {GuideNarrowestBox * scale, measured.BoxHeightAt(GuideNarrowestBox, Shape::Close) * scale}};
    for (const Vector2& size : sizes) {
        if (const auto free = FreePlace(size, parts, room, GuideBoxGap * scale))
            return free;
    }
    return std::nullopt;
}

/// What the line speaks of, by the names that it gives, each whole on screen: a panel around the control, or each shown
/// part of the step's window of that name.
List<Rect> SubjectOf(const UITutorialGuidePointer& pointer, const Node& window)
{
    List<Rect> parts;
    std::istringstream names(pointer.m_szAbout);
    for (std::string name; names >> name;) {
        const Node* around = pointer.target().get();
        while (around && !around->GoesBy(name))
            around = around->parent().get();
        if (around) {
            parts.Add(SeenRect(*around));
            continue;
        }
        List<const Node*> seen;
        for (const auto& component : window.GetComponentsInChildren<Component>()) {
            const Node& node = *component->node();
            if (!seen.Contains(&node) && node.activeInHierarchy() && node.GoesBy(name)) {
                seen.Add(&node);
                parts.Add(SeenRect(node));
            }
        }
    }
    return parts;
}

/// The words of the step's window, and of the hub's top bar above a screen of the hub, as far as they are in sight.
List<std::pair<std::string, Rect>> WordsOfTheStep(const UITutorialGuidePointer& pointer, const Handle<Node>& window,
                                                  List<Rect>& parts)
{
    List<Handle<Label>> labels = window->GetComponentsInChildren<Label>();
    if (const Handle<UIHubTopBar> bar = TopBarBeside(window)) {
        labels.AddRange(bar->node()->GetComponentsInChildren<Label>());
        parts.Add(Canvas::ScreenRectOf(*bar->node()));
    }
    List<std::pair<std::string, Rect>> shown;
    for (const auto& label : labels) {
        if (const auto words = label->node()->IsChildOf(pointer.node()) ? std::nullopt : WordsSeen(*label))
            shown.Add({label->plainText(), *words});
    }
    return shown;
}

/// The controls of the step's window that take a tap, and those of the hub's top bar above a screen of the hub, but the
/// step's own, each as far as it is in sight.
List<std::pair<std::string, Rect>> ControlsOfTheStep(const UITutorialGuidePointer& pointer, const Handle<Node>& window)
{
    const Handle<Node> target = pointer.target();
    List<Handle<Control>> controls = window->GetComponentsInChildren<Control>();
    if (const Handle<UIHubTopBar> bar = TopBarBeside(window))
        controls.AddRange(bar->node()->GetComponentsInChildren<Control>());
    List<std::pair<std::string, Rect>> shown;
    for (const auto& control : controls) {
        const Handle<Node> node = control->node();
        if (!control->isUsable() || !control->activeInHierarchy() || node == target || node->IsChildOf(target) ||
            target->IsChildOf(node) || node->IsChildOf(pointer.node()))
            continue;
        const Rect seen = SeenRect(*node).Intersection({0, 0, float(Screen::width()), float(Screen::height())});
        if (seen.width > 1 && seen.height > 1)
            shown.Add({node->name(), seen});
    }
    return shown;
}

/// The line's box leaves every word of its step's window in sight, and every control that takes a tap, and those of the
/// hub's top bar above a screen of the hub, wherever a place for the box leaves those words and controls, the step's
/// control and hand and the rest that a box keeps clear of all in sight: on a narrow phone the mission map's first line
/// lay over the locked sweep's ticket counts, where the room between the rewards and those counts held the box closer
/// round its line.
void CheckWordsClearOfTheBox(const UITutorialGuidePointer& pointer, const std::string& shape)
{
    const Handle<Node> window = StepWindowOf(pointer);
    ASSERT_TRUE(window);
    List<Rect> parts{Canvas::ScreenRectOf(*pointer.target()), pointer.handDrawn()};
    std::string hidden;
    for (const auto& [text, words] : WordsOfTheStep(pointer, window, parts)) {
        parts.Add(words);
        if (BoxCovers(pointer, words))
            hidden += " \"" + text + "\" " + Describe(words);
    }
    for (const auto& [name, control] : ControlsOfTheStep(pointer, window)) {
        if (BoxCovers(pointer, control))
            hidden += " " + name + " " + Describe(control);
    }
    if (hidden.empty())
        return;
    AddWhatABoxLeaves(pointer, *window, parts);
    parts.AddRange(SubjectOf(pointer, *window));
    if (const auto free = FreePlaceForTheBox(pointer, parts))
        ADD_FAILURE() << shape << ": the line's box " << Describe(Canvas::ScreenRectOf(*pointer.m_transBox))
                      << " covers" << hidden << ", where " << Describe(*free) << " leaves every word in sight";
}

/// Whether the drawn hand lies over a control of its step's window, or of the hub, that the player may tap, or over
/// the words of a text, its own control's too; a list's entry scrolled out of its view is neither.
bool HandCoversSomethingElse(const UITutorialGuidePointer& pointer, std::string& covered)
{
    const Handle<Node> target = pointer.target();
    const Handle<Node> window = StepWindowOf(pointer);
    if (!window)
        return false;
    constexpr float Rounding = 1;
    const Rect hand = pointer.handDrawn();
    const auto covers = [&](const Node& node) {
        const Rect shared = hand.Intersection(SeenRect(node));
        if (shared.width <= Rounding || shared.height <= Rounding)
            return false;
        covered = node.name();
        return true;
    };
    // And the hub's top bar's, which stands over the hub's screens, and under a popup.
    List<Handle<Control>> controls = window->GetComponentsInChildren<Control>();
    if (const Handle<UIHubTopBar> bar = TopBarBeside(window))
        controls.AddRange(bar->node()->GetComponentsInChildren<Control>());
    for (const auto& control : controls) {
        const Handle<Node> node = control->node();
        if (control->isUsable() && node != target && !node->IsChildOf(target) && !target->IsChildOf(node) &&
            !node->IsChildOf(pointer.node()) && covers(*node))
            return true;
    }
    // Nor a plate of words that reaches past the control's edge, as a stage tile's Bonus tag, which reads with its
    // words, by the outline that the hand is drawn with past its measure: at 1280x720 the hand for the first stage lay
    // over the end of the tag beside its word.
    constexpr float Outline = 2;
    const Rect control = Canvas::ScreenRectOf(*target);
    for (const auto& image : target->GetComponentsInChildren<Image>()) {
        const Handle<Node> plate = image->node();
        const Handle<Label> words = plate->GetComponentInChildren<Label>();
        if (plate == target || !words || Text::Trim(words->plainText()).empty())
            continue;
        const Rect seen = SeenRect(*plate);
        const Rect shared = hand.Intersection(seen.WithRoomAround(Outline));
        if (!Inside(seen, control) && shared.width > Rounding && shared.height > Rounding) {
            covered = "the plate of \"" + words->plainText() + "\"";
            return true;
        }
    }
    // Nor the words of a text, the control's own too.
    for (const auto& label : window->GetComponentsInChildren<Label>()) {
        const Handle<Node> text = label->node();
        if (!label->activeInHierarchy() || text->IsChildOf(pointer.node()) || Text::Trim(label->plainText()).empty())
            continue;
        const Rect ink = label->InkArea();
        const Vector2 first = Canvas::LocalToScreen(*text, ink.min());
        const Vector2 second = Canvas::LocalToScreen(*text, ink.max());
        const Rect words = Rect::MinMax(Vector2::Min(first, second), Vector2::Max(first, second));
        const Rect shared = hand.Intersection(words);
        if (shared.width > Rounding && shared.height > Rounding) {
            covered = "\"" + label->plainText() + "\"";
            return true;
        }
    }
    return false;
}

/// Whether the hand's finger rests on the control's face, in from its edges and, along the edge that the hand points
/// across, off its corners: at 1280x720 the hand for the guide's Go pointed at the button's corner.
bool FingerOnTheFace(const UITutorialGuidePointer& pointer, const Rect& control)
{
    constexpr float Rounding = 1;
    const Vector2 tip = pointer.handTip();
    const Vector2 way = tip - pointer.handDrawn().center();
    const Rect face{control.x + 2, control.y + 2, control.width - 4, control.height - 4};
    if (!face.Contains(tip))
        return false;
    // Pointing up or down, the finger stands within the middle half of the control's width; pointing sideways, of its
    // height.
    const bool upright = std::abs(way.y) > std::abs(way.x);
    const float from = upright ? tip.x - control.x : tip.y - control.y;
    const float length = upright ? control.width : control.height;
    return from >= length / 4 - Rounding && from <= length * 3 / 4 + Rounding;
}

/// The hand rests at its button's edge, its finger the tip's inset in, and leaves the button's words clear, where the
/// end of the level's bar beside it is the only other room: near the window's right edge the hand for Level up
/// reached in over half of the button, up to its word.
void CheckHandAtTheButtonsEdge(const UITutorialGuidePointer& pointer, const std::string& shape)
{
    constexpr float Rounding = 1;
    const Handle<Node> target = pointer.target();
    const Rect control = Canvas::ScreenRectOf(*target);
    const float perUnit = control.width / target->size().x;
    const Vector2 tip = pointer.handTip();
    const float inside =
        std::min({tip.x - control.xMin(), control.xMax() - tip.x, tip.y - control.yMin(), control.yMax() - tip.y});
    EXPECT_LE(inside, GuideHandTipInset * perUnit + Rounding)
        << shape << ": the finger " << Describe({tip, {0, 0}}) << " reaches " << inside << " pixels into "
        << Describe(control);
    for (const auto& label : target->GetComponentsInChildren<Label>()) {
        const Rect ink = label->InkArea();
        const Rect words = Rect::MinMax(Canvas::LocalToScreen(*label->node(), ink.min()),
                                        Canvas::LocalToScreen(*label->node(), ink.max()));
        // The words' ink, not the finger's inset around it: a tall screen draws the hero page's Level up larger than
        // the hand, whose finger, resting its inset in from the button's top edge, stands two pixels above the word.
        EXPECT_FALSE(pointer.handDrawn().WithRoomAround(-Rounding).Overlaps(words))
            << shape << ": the hand " << Describe(pointer.handDrawn()) << " lies on \"" << label->plainText() << "\" "
            << Describe(words);
    }
}

/// What the step draws over the control that its hand points at, but the hand, its frame and the line's box: the
/// step's shade lay over the whole screen and dimmed the very control that the line asks for.
std::string DrawnOverTheControl(const UITutorialGuidePointer& pointer)
{
    const Rect control = Canvas::ScreenRectOf(*pointer.target());
    const auto within = [](const Handle<Node>& node, const Handle<Node>& part) {
        return part && node->IsChildOf(part);
    };
    std::string over;
    for (const auto& graphic : pointer.node()->GetComponentsInChildren<Graphic>()) {
        const Handle<Node> drawn = graphic->node();
        if (!drawn->activeInHierarchy() || graphic->color().a <= 0 || within(drawn, pointer.m_rectPointer) ||
            within(drawn, pointer.m_transBox))
            continue;
        const Rect shared = Canvas::ScreenRectOf(*drawn).Intersection(control);
        if (shared.width > 1 && shared.height > 1)
            over += " " + drawn->name();
    }
    return over;
}

/// The hand lies inside the control, its finger on its face, its line's box leaves the control free, and the hand
/// covers no other control.
/// The box leaves the hub's top bar in sight too, but over a popup, which dims the bar: on a narrow phone, whose bar
/// takes two lines, it lay over the balances.
void CheckHand(const UITutorialGuidePointer& pointer, const std::string& shape)
{
    const Rect target = Canvas::ScreenRectOf(*pointer.target());
    EXPECT_TRUE(Inside(Canvas::ScreenRectOf(*pointer.m_rectPointer), target))
        << shape << ": the hand is not on its control";
    EXPECT_TRUE(FingerOnTheFace(pointer, target)) << shape << ": the finger " << Describe({pointer.handTip(), {0, 0}})
                                                  << " is not on the face of " << Describe(target);
    EXPECT_FALSE(BoxCovers(pointer, target)) << shape << ": the line's box covers its control";
    EXPECT_EQ(DrawnOverTheControl(pointer), "") << shape << ": the step dims its control " << pointer.m_szTarget;
    const auto bar = SceneManager::FindComponent<UIHubTopBar>();
    const Handle<Node> popups = UIWindowManager::PopupRootTransform();
    if (bar && bar->activeInHierarchy() && !(popups && pointer.target()->IsChildOf(popups)))
        EXPECT_FALSE(BoxCovers(pointer, Canvas::ScreenRectOf(*bar->node())))
            << shape << ": the line's box " << Describe(Canvas::ScreenRectOf(*pointer.m_transBox))
            << " covers the top bar " << Describe(Canvas::ScreenRectOf(*bar->node()));
    std::string covered;
    EXPECT_FALSE(HandCoversSomethingElse(pointer, covered)) << shape << ": the hand covers " << covered;
    CheckWordsClearOfTheBox(pointer, shape);
    // A box closest round its line still says who speaks, where on a narrow phone the hub's welcome lost "Tavi".
    EXPECT_EQ(UnnamedSpeakers(), "") << shape << ": the line's box names nowhere who speaks";
    // And it keeps a margin within the window: at 800x600 the hand under the team's Start stood with its cuff at the
    // window's foot.
    const Rect hand = Canvas::ScreenRectOf(*pointer.m_transHand);
    const float edge =
        GuideHandEdgeRoom * hand.width / pointer.m_transHand->localScale().x / pointer.m_transHand->rect().width;
    const Rect screen{edge, edge, float(Screen::width()) - 2 * edge, float(Screen::height()) - 2 * edge};
    EXPECT_TRUE(Inside(hand, screen)) << shape << ": the hand " << Describe(hand) << " runs off, or to the edge";
}

/// The hand leaves the gauges of its control's window in sight, as its words, and stands still from one frame to the
/// next: on the Heroes page at 1280x720 it lay over the hero's pieces bar below the card, and turned to the card's side
/// it leapt between two places each frame.
void CheckHandClearOfGauges(Driver& player, const UITutorialGuidePointer& pointer)
{
    const Rect hand = Canvas::ScreenRectOf(*pointer.m_transHand);
    const auto window = pointer.target()->GetComponentInParent<UIFocusWindow>();
    ASSERT_TRUE(window);
    for (const auto& gauge : window->node()->GetComponentsInChildren<Slider>()) {
        const Rect shared = hand.Intersection(Canvas::ScreenRectOf(*gauge->node()));
        EXPECT_FALSE(gauge->activeInHierarchy() && shared.width > 1 && shared.height > 1)
            << "the hand " << Describe(hand) << " covers a gauge " << Describe(Canvas::ScreenRectOf(*gauge->node()));
    }
    for (int frame = 0; frame < 3; ++frame) {
        player.Step();
        EXPECT_EQ(Describe(Canvas::ScreenRectOf(*pointer.m_transHand)), Describe(hand)) << "the hand moved";
    }
}

/// The line's box leaves each figure of the step's window in sight: on a narrow phone the refinery's line lay over
/// Tavi's and Bruna's heads, where it could stand over their legs, and the hero page's over Tavi's legs; on a tall
/// screen the refinery's last line across Tavi's chest, above whom the window was empty. It leaves the room that a
/// figure's moves reach, its leap too, wherever a place leaves that room, the words and the rest in sight: on a tall
/// screen the refinery's first line stood above the standing Tavi, and his finishing leap rose under it. A step over
/// the hub's top bar speaks of the window below it.
void CheckFiguresInSight(const UITutorialGuidePointer& pointer, const std::string& shape)
{
    Handle<UIFocusWindow> window = pointer.target()->GetComponentInParent<UIFocusWindow>();
    if (const auto hub = UILobbyScene::lobbySceneUI(); window && hub && window->node() == hub->node())
        window = UIFocusWindow::GetFocusedWindow();
    ASSERT_TRUE(window);
    const auto onScreen = [](const Node& slot, const Rect& inSlot) {
        const Vector2 first = Canvas::LocalToScreen(slot, inSlot.min());
        const Vector2 second = Canvas::LocalToScreen(slot, inSlot.max());
        return Rect::MinMax(Vector2::Min(first, second), Vector2::Max(first, second));
    };
    int figures = 0;
    List<Rect> reaches;
    std::string covered;
    for (const auto& figure : window->node()->GetComponentsInChildren<UICharacterModel>()) {
        const auto standing = figure->activeInHierarchy() ? figure->StandingInSlot() : std::nullopt;
        if (!standing)
            continue;
        ++figures;
        const Rect whole = onScreen(*figure->node(), *standing);
        EXPECT_FALSE(BoxCovers(pointer, whole))
            << shape << ": the line's box " << Describe(Canvas::ScreenRectOf(*pointer.m_transBox))
            << " covers the figure " << Describe(whole);
        if (const auto moving = figure->MovingInSlot()) {
            reaches.Add(onScreen(*figure->node(), *moving));
            if (BoxCovers(pointer, reaches.Last()))
                covered += " " + Describe(reaches.Last());
        }
    }
    EXPECT_GT(figures, 0) << shape << ": the window shows no figure";
    if (covered.empty())
        return;
    const Handle<Node> stepWindow = StepWindowOf(pointer);
    ASSERT_TRUE(stepWindow);
    List<Rect> parts{Canvas::ScreenRectOf(*pointer.target()), pointer.handDrawn()};
    for (const auto& [text, words] : WordsOfTheStep(pointer, stepWindow, parts))
        parts.Add(words);
    AddWhatABoxLeaves(pointer, *stepWindow, parts);
    parts.AddRange(reaches);
    if (const auto free = FreePlaceForTheBox(pointer, parts))
        ADD_FAILURE() << shape << ": the line's box " << Describe(Canvas::ScreenRectOf(*pointer.m_transBox))
                      << " covers the room that a figure's moves reach" << covered << ", where " << Describe(*free)
                      << " leaves it in sight";
}

/// Waits for the hand over the control that the guide names, checks that it lies inside it, and takes its picture.
Handle<UITutorialGuidePointer> WaitForHand(Driver& player, const std::string& window, const std::string& control,
                                           const std::string& screenshot)
{
    player.WaitUntil("the hand over " + control, [&] {
        const auto pointer = ShownPointer();
        return pointer && pointer->m_szWindowName == window && pointer->m_szTarget == control;
    });
    player.Wait(0.5f);
    const auto pointer = ShownPointer();
    Canvas::UpdateAll();
    CheckHand(*pointer, control);
    EXPECT_FALSE(TutorialLobby::s_bLobbyTutorialFinished);
    player.Screenshot("guide/" + screenshot);
    return pointer;
}

/// Checks that the line's box leaves in sight each shown node of `inSight`, which the step needs seen or tapped.
void CheckInSight(const UITutorialGuidePointer& pointer, const std::vector<Target>& inSight, const std::string& shape)
{
    for (const Target& target : inSight) {
        for (const auto& node : target.Shown())
            EXPECT_FALSE(BoxCovers(pointer, Canvas::ScreenRectOf(*node)))
                << shape << ": the line's box " << Describe(Canvas::ScreenRectOf(*pointer.m_transBox)) << " covers "
                << target.description << " at " << node->name() << " " << Describe(Canvas::ScreenRectOf(*node));
    }
}

/// Checks that the line's box leaves in sight the words of each shown node of `target`.
void CheckWordsInSight(const UITutorialGuidePointer& pointer, const Target& target, const std::string& shape)
{
    int words = 0;
    for (const auto& node : target.Shown()) {
        for (const auto& label : node->GetComponentsInChildren<Label>()) {
            if (!label->activeInHierarchy() || Text::Trim(label->plainText()).empty())
                continue;
            ++words;
            const Rect ink = label->InkArea();
            const Vector2 first = Canvas::LocalToScreen(*label->node(), ink.min());
            const Vector2 second = Canvas::LocalToScreen(*label->node(), ink.max());
            const Rect drawn = Rect::MinMax(Vector2::Min(first, second), Vector2::Max(first, second));
            EXPECT_FALSE(BoxCovers(pointer, drawn))
                << shape << ": the line's box " << Describe(Canvas::ScreenRectOf(*pointer.m_transBox)) << " covers \""
                << label->plainText() << "\" of " << target.description << " at " << Describe(drawn);
        }
    }
    EXPECT_GT(words, 0) << shape << ": " << target.description << " shows no words";
}

/// The hand points at its control from beside it, where the room there is free, its finger alone on the control: the
/// back button's stood on the button, held off by the screens hidden below the one open.
void CheckHandBeside(const UITutorialGuidePointer& pointer)
{
    const Rect control = Canvas::ScreenRectOf(*pointer.target());
    const Rect hand = pointer.handDrawn();
    EXPECT_FALSE(control.Contains(hand.center())) << "the hand stands on " << pointer.m_szTarget;
    const Rect shared = hand.Intersection(control);
    const float across = std::min(shared.width, shared.height);
    const float scale = Canvas::ScreenRectOf(*pointer.m_transHand).width / pointer.m_transHand->rect().width;
    EXPECT_LE(across, GuideHandTipInset * scale + 1) << "more than the finger lies on " << pointer.m_szTarget;
}

/// The hub's middle that its lines speak of, by what it shows: its banner, its greeting, its way to the missions and
/// its chat line, beside which the column that holds them is empty.
std::vector<Target> PlayInSight(bool chatLine = true)
{
    const auto banner = SceneManager::FindComponent<UIEventBanner>();
    EXPECT_TRUE(banner) << "the hub has no banner";
    std::vector<Target> parts{ByText(StringData::GetLocalizedString("STRING_HUB_TAGLINE")), ByName("Play/Adventure")};
    if (chatLine)
        parts.emplace_back(ByName("Play/ChatLine"));
    if (banner)
        parts.emplace_back(banner);
    return parts;
}

/// An upgrade's result popup, whose window the box leaves whole where the room beside it holds the box: at 1280x720 and
/// on a large full screen it lay over the popup's corner.
std::vector<Target> ResultInSight()
{
    const auto part = [](const char* name) { return InWindow(WindowNames::UPGRADE_RESULT_WINDOW_NAME, ByName(name)); };
    const Handle<Node> window = UIWindowManager::FindInstance(WindowNames::UPGRADE_RESULT_WINDOW_NAME);
    const Handle<Node> panel = window ? window->FindDescendant("Window") : nullptr;
    EXPECT_TRUE(panel) << "the result popup has no window";
    std::vector<Target> parts{part("Title"), part("Hero"), part("Stats")};
    if (panel)
        parts.emplace_back(panel);
    return parts;
}

/// An upgrade's result, which the line speaks of, stays in sight beside the box: the popup, its title, the hero and
/// its stats.
void CheckResultInSight(const UITutorialGuidePointer& pointer)
{
    CheckInSight(pointer, ResultInSight(), "1280x720");
}

/// The guide's line leaves its popup readable: it stands beside the popup, or inside the popup's body over none of what
/// the body shows, its progress strip, its steps as far as their list shows them and its final reward, and none of its
/// title: at 800x600 and 1280x720 it lay over the steps' rows and the popup's frame, and on a narrow phone over the
/// steps' rows above the final reward.
void CheckGuidePopupReadable(const UITutorialGuidePointer& pointer, const std::string& shape)
{
    const Handle<Node> popup = UIWindowManager::FindInstance(WindowNames::GUIDE_QUEST_WINDOW_NAME);
    const Handle<Node> window = popup ? popup->FindDescendant("Window") : nullptr;
    const Handle<Node> body = window ? window->Find("Body") : nullptr;
    const Handle<Node> title = window ? window->Find("Header") : nullptr;
    ASSERT_TRUE(body && title) << shape << ": the guide's popup has no body or title";
    const Rect box = Canvas::ScreenRectOf(*pointer.m_transBox);
    if (!BoxCovers(pointer, Canvas::ScreenRectOf(*window)))
        return;
    EXPECT_TRUE(Inside(box, Canvas::ScreenRectOf(*body)))
        << shape << ": the line's box " << Describe(box) << " lies across the popup's frame "
        << Describe(Canvas::ScreenRectOf(*window));
    List<Handle<Node>> shown{title};
    const auto marks = ByField("UIPopupGuideQuest", "completeOverImages").find();
    ASSERT_FALSE(marks.IsEmpty());
    shown.Add(marks[0]->parent()->parent());
    for (const auto& step : popup->GetComponentsInChildren<UIPopupGuideQuestItem>()) {
        if (step->activeInHierarchy())
            shown.Add(step->node());
    }
    for (const Handle<Node>& part : shown) {
        const Rect seen = SeenRect(*part);
        EXPECT_FALSE(seen.width > 0 && seen.height > 0 && BoxCovers(pointer, seen))
            << shape << ": the line's box " << Describe(box) << " covers " << part->name() << " " << Describe(seen);
    }
}

/// What else a step checks at each shape.
using ShapeCheck = std::function<void(const UITutorialGuidePointer&, const std::string&)>;

/// The step's hand and its line's box on screens of each of `shapes`, and back to the journey's own; the box leaves
/// `inSight` in sight at each.
void CheckShapes(Driver& player, const std::string& screenshot, const std::vector<WindowShape>& shapes,
                 const std::vector<Target>& inSight, const ShapeCheck& more = {})
{
    const auto placed = [&](int width, int height) {
        const std::string name = Format("{0}x{1}", width, height);
        const auto pointer = ShownPointer();
        ASSERT_TRUE(pointer) << name;
        Canvas::UpdateAll();
        CheckHand(*pointer, name);
        const Rect screen{0, 0, float(width), float(height)};
        EXPECT_TRUE(Inside(Canvas::ScreenRectOf(*pointer->m_transBox), screen)) << name << ": the line's box runs off";
        CheckInSight(*pointer, inSight, name);
        if (more)
            more(*pointer, name);
    };
    player.ScreenshotShapes("guide/" + screenshot, shapes, placed, 30);
}

/// The guide's tag beside its button stands apart from the line's box and the hub's banner, where at 1280x720 its top
/// touched the box's corner and on a narrow phone the banner hid a part of it.
void GuidesTagStandsApart(const UITutorialGuidePointer& pointer, const std::string& shape)
{
    constexpr float Apart = 4;
    List<Handle<Node>> others{pointer.m_transBox};
    for (const auto& banner : SceneManager::FindComponents<UIEventBanner>()) {
        if (banner->node()->activeInHierarchy())
            others.Add(banner->node());
    }
    for (const auto& tag : ByField("UIHubMarks", "m_objGuideQuestText").Shown()) {
        const Rect rect = Canvas::ScreenRectOf(*tag);
        const Rect around{rect.min() - Vector2{Apart, Apart}, rect.size() + Vector2{2 * Apart, 2 * Apart}};
        for (const auto& other : others)
            EXPECT_FALSE(around.Overlaps(Canvas::ScreenRectOf(*other)))
                << shape << ": the guide's tag " << Describe(rect) << " stands within " << Apart << " of "
                << other->name() << " " << Describe(Canvas::ScreenRectOf(*other));
    }
}

/// The least window and a short phone's, whose lists scroll what a taller one shows.
const std::vector<WindowShape> ShortWindows{{432, 540, "short"}, {432, 640, "short-phone"}};

/// Each list that holds the step's control shows it whole in its view.
void CheckControlWholeInItsList(const UITutorialGuidePointer& pointer, const std::string& shape)
{
    const Rect control = Canvas::ScreenRectOf(*pointer.target());
    for (auto list = pointer.target()->GetComponentInParent<ScrollView>(); list;
         list = list->node()->parent() ? list->node()->parent()->GetComponentInParent<ScrollView>() : nullptr) {
        const Rect view = Canvas::ScreenRectOf(*list->viewport());
        EXPECT_TRUE(Inside(control, view)) << shape << ": the list " << list->node()->path() << " " << Describe(view)
                                           << " cuts the control " << Describe(control);
    }
}

/// The same on screens of four other shapes, a phone's and a small 4:3 window's among them, where at 540x960 the
/// heroes' line lay over Hero Book, Refinery and Team; and of a narrow phone and an ultrawide screen with `narrow`.
void CheckOtherShapes(Driver& player, const std::string& screenshot, bool narrow = false,
                      const std::vector<Target>& inSight = {}, const ShapeCheck& more = {})
{
    std::vector<WindowShape> shapes{{1024, 768, "4x3"}, {720, 1280, "tall"}, {540, 960, "phone"}, {800, 600, "small"}};
    if (narrow) {
        shapes.push_back({432, 768, "narrow"});
        shapes.push_back({2560, 1080, "wide"});
    }
    CheckShapes(player, screenshot, shapes, inSight, more);
}

/// An upgrade's result at a squarer screen, a narrow phone, a small 4:3 window and a large full screen, where the box
/// lay over its title, and at 800x600 over its frame's lower corner; and the hub's top bar above the popup, where on a
/// narrow phone the box lay over its balances with the room below the popup free.
void CheckResultShapes(Driver& player, const std::string& screenshot)
{
    const auto bar = SceneManager::FindComponent<UIHubTopBar>();
    ASSERT_TRUE(bar) << "the hub shows no top bar";
    std::vector<Target> inSight = ResultInSight();
    inSight.emplace_back(bar->node());
    CheckShapes(player, screenshot,
                {{1024, 768, "4x3"}, {432, 768, "narrow"}, {800, 600, "small"}, {2600, 1440, "large"}}, inSight);
}

} // namespace

/// A new account is led from the lobby's hub through the guide, the mission map and the team screen into its first
/// mission, and its result tells of the stars; taps beside the hand and the back key leave each step where it is.
TEST_F(Journey, Guide)
{
    // The pieces are another hero's than the one that the series summons next, which the lesson put in the team.
    EnterLobbyAsNewcomer(HandPiecesToAnotherHero);

    // The hub's guide button.
    auto pointer = WaitForHand(player, "", "OnClickGuideQuest", "hub");
    player.TapAt({20, 360});
    player.Back();
    player.Wait(0.5f);
    EXPECT_EQ(ShownPointer(), pointer) << "a tap beside the hand or the back key passed the step over";
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME)));
    // The welcome leaves the hall in sight: its greeting and way to the missions, its columns of buttons and the row of
    // contents, where at 1280x720 and on an ultrawide screen it lay over the row with the room beside the way to the
    // missions empty, and at 800x600 over the chat line and the row's top beside a band between them as tall as it. A
    // narrow phone has room for the box only over the newest chat line, closer round its line, where it lay over the
    // row of contents.
    const std::vector<Target> columnsAndRow{ByName("Offers"), ByName("Shortcuts"), ByName("Contents")};
    std::vector<Target> hall = PlayInSight();
    std::vector<Target> hallButChat = PlayInSight(false);
    for (const Target& part : columnsAndRow) {
        hall.push_back(part);
        hallButChat.push_back(part);
    }
    CheckInSight(*pointer, hall, "1280x720");
    GuidesTagStandsApart(*pointer, "1280x720");
    CheckShapes(player, "hub", {{1024, 768, "4x3"}, {800, 600, "small-4x3"}, {720, 1280, "tall"}, {2560, 1080, "wide"}},
                hall, GuidesTagStandsApart);
    CheckShapes(player, "hub", {{432, 768, "narrow"}}, hallButChat, GuidesTagStandsApart);
    player.Tap(Hand);

    // The guide's first step, whose go button leads to the mission map; the line speaks of the steps and their
    // rewards, which stay in sight up to the third, and the final one too, where on a phone the steps and the final
    // reward filled the popup and the line lay over the final reward's counts and its button. The line stands beside
    // the popup or in the band at its foot, and leaves the rest of it readable.
    pointer = WaitForHand(player, WindowNames::GUIDE_QUEST_WINDOW_NAME, "UIPopupGuideQuest.OnClickMove", "guide-quest");
    std::vector<Target> steps;
    std::vector<Target> fourSteps;
    const Handle<Node> list = pointer->target()->GetComponentInParent<UIPopupGuideQuestItem>()->node()->parent();
    for (const auto& step : list->GetComponentsInChildren<UIPopupGuideQuestItem>()) {
        if (step->node()->parent() != list || !step->node()->activeInHierarchy() || fourSteps.size() == 4)
            continue;
        fourSteps.emplace_back(step->node());
        if (steps.size() < 3)
            steps.emplace_back(step->node());
    }
    ASSERT_EQ(fourSteps.size(), 4u);
    std::vector<Target> rewards = steps;
    rewards.push_back(ByName("FinalReward"));
    CheckInSight(*pointer, rewards, "wide");
    // At 1280x720 the fourth step's words too, which a box without its portrait, a row shorter, leaves in sight, where
    // the box lay over its name, its task and its button.
    CheckWordsInSight(*pointer, fourSteps[3], "1280x720");
    CheckGuidePopupReadable(*pointer, "1280x720");
    CheckOtherShapes(player, "guide-quest", true, rewards, CheckGuidePopupReadable);
    // The hand for Go leaves the guide's progress strip in sight at every shape, where at 1280x720 it pointed down onto
    // the button over the strip's dashes, and its finger rests on the button's face, where it pointed at its corner.
    const auto stripClear = [&](int width, int height) {
        const auto shown = ShownPointer();
        ASSERT_TRUE(shown);
        Canvas::UpdateAll();
        CheckHand(*shown, Format("{0}x{1}", width, height));
        const Rect hand = Canvas::ScreenRectOf(*shown->m_transHand);
        // The first dash's mark, in the first dash, in the strip.
        const auto marks = ByField("UIPopupGuideQuest", "completeOverImages").find();
        ASSERT_FALSE(marks.IsEmpty());
        const Rect strip = Canvas::ScreenRectOf(*marks[0]->parent()->parent());
        const Rect shared = hand.Intersection(strip);
        EXPECT_FALSE(shared.width > 1 && shared.height > 1) << width << "x" << height << ": the hand " << Describe(hand)
                                                            << " covers the progress strip " << Describe(strip);
    };
    stripClear(Screen::width(), Screen::height());
    player.ScreenshotShapes("guide/guide-quest-strip",
                            {{1024, 768, "4x3"}, {720, 1280, "tall"}, {432, 768, "narrow"}, {2560, 1080, "wide"}},
                            stripClear, 30);
    player.Tap(Hand);

    // The map: the first stage, then its start. Their lines stand in the room that the map's well makes them from the
    // first frame that shows them, where a box placed over the cards that the room then moves away leapt into it.
    const auto firstPlace = [&](const std::string& control) {
        player.WaitUntil("the hand over " + control, [&] {
            const auto shown = ShownPointer();
            return shown && shown->m_szTarget == control;
        });
        return Describe(Canvas::ScreenRectOf(*ShownPointer()->m_transBox));
    };
    const auto stayedAt = [](const UITutorialGuidePointer& shown, const std::string& first) {
        EXPECT_EQ(Describe(Canvas::ScreenRectOf(*shown.m_transBox)), first)
            << shown.m_szTarget << ": the line's box moved after the frame that first showed it";
    };
    const std::string stageFirst = firstPlace("UIPanelMissionStageItem.OnClick");
    pointer = WaitForHand(player, WindowNames::MAP_SELECT_WINDOW_NAME, "UIPanelMissionStageItem.OnClick", "stage");
    stayedAt(*pointer, stageFirst);
    EXPECT_FALSE(BoxCovers(*pointer, Canvas::ScreenRectOf(*player.WaitFor(ByMethod("UIStageInfo.OnClickStart")))))
        << "the line hides the start, which comes next";
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME))) << "the guide stays open";
    // The stages' line leaves the rest of the map in sight: the difficulties, the stage's enemies and its buttons.
    const std::vector<Target> map{ByName("Difficulties"), ByName("Enemies"), ByMethod("UIStageInfo.OnClickStart"),
                                  ByMethod("OnClickUseSweep")};
    CheckInSight(*pointer, map, "wide");
    CheckShapes(player, "stage", {{1024, 768, "4x3"}, {720, 1280, "tall"}, {432, 768, "narrow"}, {2560, 1080, "wide"}},
                map);
    // On a phone, whose stages' rows fill the map, the box leaves each of the enemies in sight and the rest as above.
    const auto enemiesInSight = [](const UITutorialGuidePointer& shown, const std::string& shape) {
        int enemies = 0;
        for (const auto& enemy : SceneManager::FindComponents<UIMonsterIcon>()) {
            if (enemy->activeInHierarchy() && enemy->GetComponentInParent<UIStageInfo>() && ++enemies)
                CheckInSight(shown, {Target(enemy)}, shape);
        }
        EXPECT_GT(enemies, 0) << shape << ": the stage shows no enemies";
    };
    // Its first card shows whole below the tabs, where the list had scrolled it half under them, and the box may stand
    // in the empty end of the tabs' row.
    CheckShapes(player, "stage", {{540, 960, "phone"}},
                {ByEntries("UIPanelMissionSelect", "m_arDifficulty"), ByMethod("UIStageInfo.OnClickStart"),
                 ByMethod("OnClickUseSweep")},
                enemiesInSight);
    player.Back();
    player.Tap(Hand);
    const std::string startFirst = firstPlace("UIStageInfo.OnClickStart");
    pointer = WaitForHand(player, WindowNames::MAP_SELECT_WINDOW_NAME, "UIStageInfo.OnClickStart", "stage-start");
    stayedAt(*pointer, startFirst);
    const auto info = SceneManager::FindComponent<UIStageInfo>();
    ASSERT_TRUE(info);
    EXPECT_FALSE(BoxCovers(*pointer, Canvas::ScreenRectOf(*info->node()))) << "the line hides the stage's enemies";
    // The start's line leaves in sight the stage that it sets out for, the areas' tabs, the area's name and the
    // difficulties too, where at 1280x720 and on an ultrawide screen it lay over them beside the locked stages; on a
    // narrow phone, whose map the stages' row fills, the chosen stage's name, where it lay over the rest.
    const std::vector<Target> header{ByMethod("OnChangedAreaToggle"), ByField("UIPanelMissionSelect", "m_txtStageName"),
                                     ByName("Difficulties")};
    std::vector<Target> chosenStage = header;
    chosenStage.push_back(ByName("Selected"));
    CheckInSight(*pointer, chosenStage, "1280x720");
    // Below the stages, in the room that the map's well keeps it, the box leaves every card in sight as far as the
    // list shows it, and the list's down mark: on a narrow phone it lay over the cards' feet and the mark.
    const auto stagesInSight = [](const UITutorialGuidePointer& shown, const std::string& shape) {
        const auto views = ByField("UIPanelMissionSelect", "m_scrollRect").Shown();
        ASSERT_EQ(views.Count(), 1) << shape;
        const auto view = views[0]->GetComponent<ScrollView>();
        int cards = 0;
        for (const auto& card : ByField("UIPanelMissionSelect", "m_arStageItems").Shown()) {
            const Rect seen = SeenRect(*card);
            if (seen.width <= 1 || seen.height <= 1 || !++cards)
                continue;
            EXPECT_FALSE(BoxCovers(shown, seen))
                << shape << ": the line's box " << Describe(Canvas::ScreenRectOf(*shown.m_transBox))
                << " covers the card " << card->path() << " " << Describe(seen);
        }
        EXPECT_GT(cards, 0) << shape << ": the map shows no stage";
        if (const Handle<Node> mark = view->endMark(); mark && mark->activeInHierarchy())
            EXPECT_FALSE(BoxCovers(shown, Canvas::ScreenRectOf(*mark)))
                << shape << ": the line's box covers the list's down mark";
    };
    stagesInSight(*pointer, "1280x720");
    CheckShapes(player, "stage-start",
                {{1024, 768, "4x3"}, {720, 1280, "tall"}, {2560, 1080, "wide"}, {800, 600, "small"}}, chosenStage,
                stagesInSight);
    // And its stars, where the line lay over them.
    const auto chosenNameRead = [&stagesInSight](const UITutorialGuidePointer& shown, const std::string& shape) {
        int chosen = 0;
        for (const auto& name : ByField("UIPanelMissionStageItem", "m_txtAreaStage").Shown()) {
            const Handle<Node> card = name->GetComponentInParent<UIPanelMissionStageItem>()->node();
            const Handle<Node> selected = card->Find("Selected");
            if (!selected || !selected->activeInHierarchy() || !++chosen)
                continue;
            CheckWordsInSight(shown, Target(name), shape);
            const auto stars = card->GetComponentInChildren<UIStageClearGrade>();
            ASSERT_TRUE(stars) << shape << ": the chosen stage shows no stars";
            CheckInSight(shown, {Target(stars->node())}, shape);
            // Whole above the room that the box takes below the list, where the list cut them in half.
            EXPECT_EQ(Describe(SeenRect(*stars->node())), Describe(Canvas::ScreenRectOf(*stars->node())))
                << shape << ": the list cuts the chosen stage's stars";
        }
        EXPECT_EQ(chosen, 1) << shape << ": no stage is chosen";
        stagesInSight(shown, shape);
    };
    CheckShapes(player, "stage-start", {{432, 768, "narrow"}}, header, chosenNameRead);
    // A phone's, whose list now shows its chosen first stage whole, where it had scrolled it half out of the list's
    // top: the box stands where the stage's line stood, in the empty end of the tabs' row, clear of the three tabs.
    std::vector<Target> chosenBelowTheTabs{ByMethod("OnChangedAreaToggle"),
                                           ByField("UIPanelMissionSelect", "m_txtStageName"),
                                           ByEntries("UIPanelMissionSelect", "m_arDifficulty"), ByName("Selected")};
    CheckShapes(player, "stage-start", {{540, 960, "phone"}}, chosenBelowTheTabs, chosenNameRead);
    // Back on a wide window the room holds the wide window's box again, which stood over the cards in the phone's
    // room, kept after the resize.
    stagesInSight(*pointer, "1280x720 after the phone");
    player.Tap(Hand);

    // The team screen's start, which leaves the team's heroes and its combos in sight: the line speaks of them.
    pointer = WaitForHand(player, WindowNames::TEAM_SETTING_WINDOW_NAME, "OnClickStartMission", "team");
    // Once the map's lines are done its well is the stages' again, whose cards kept a band at its foot for them.
    const Handle<Node> mapWindow = UIWindowManager::FindInstance(WindowNames::MAP_SELECT_WINDOW_NAME);
    const Handle<Node> lineRoom = mapWindow ? mapWindow->FindDescendant("LineRoom") : nullptr;
    ASSERT_TRUE(lineRoom) << "the map keeps no room for its lines";
    EXPECT_FALSE(lineRoom->activeSelf()) << "the map's well keeps the room of a line that is done";
    // And the list's filters and what its sort keys say, where on a narrow phone the line lay over them beside the
    // empty list.
    const std::vector<Target> team{ByMethod("OnClickSlot"), ByName("Combos"), ByName("Elements")};
    const auto sortKeysRead = [](const UITutorialGuidePointer& shown, const std::string& shape) {
        CheckWordsInSight(shown, ByName("Sorting"), shape);
    };
    CheckInSight(*pointer, team, "wide");
    sortKeysRead(*pointer, "wide");
    // And a row of the hero list in sight, where on a narrow phone, whose list shows one row, the line lay over it.
    const auto listRowRead = [&sortKeysRead](const UITutorialGuidePointer& shown, const std::string& shape) {
        sortKeysRead(shown, shape);
        int seen = 0;
        int clear = 0;
        for (const auto& card : ByField("UIScrollKestrelList", "m_trItemRoot").Shown().First()->children()) {
            const Rect part = SeenRect(*card);
            if (!card->activeInHierarchy() || part.width <= 1 || part.height <= 1 || !++seen)
                continue;
            if (!BoxCovers(shown, part))
                ++clear;
        }
        EXPECT_GT(seen, 0) << shape << ": the hero list shows no card";
        EXPECT_GT(clear, 0) << shape << ": the line's box " << Describe(Canvas::ScreenRectOf(*shown.m_transBox))
                            << " covers every card of the hero list in sight";
    };
    CheckOtherShapes(player, "team", true, team, listRowRead);
    player.Tap(Hand);

    // The mission is played to its result, whose stars the last guide explains.
    WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
    EXPECT_TRUE(TutorialLobby::s_bLobbyTutorialFinished);
    TapTheStoryToTheResult();
    player.WaitUntil("the word on the stars", [] { return !TutorialLobby::s_bLobbyTutorialFinished; });
    player.Wait(1);
    player.Screenshot("guide/grade");
    // The word on the stars stands inside the window and leaves the result's rewards and buttons whole at every shape,
    // whichever shape the window came from: on an ultrawide screen it lay over the buttons' feet, and at 800x600 and
    // 1920x1200 over the second row of rewards and the three buttons, at 800x600 past the window's left edge too. The
    // result above it stands clear of the HUD's top row, where at 16:9 it lay over the mission's name and the view
    // button.
    const auto gradeClear = [](int width, int height) {
        Canvas::UpdateAll();
        const auto boxes = ByName("Boxleft").Shown();
        ASSERT_FALSE(boxes.IsEmpty());
        const Rect box = Canvas::ScreenRectOf(*boxes.Get(0));
        const std::string shape = Format("{0}x{1}", width, height);
        EXPECT_TRUE(Inside(box, Rect(0, 0, float(width), float(height))))
            << shape << ": the word on the stars " << Describe(box) << " leaves the window";
        List<std::pair<std::string, Rect>> parts;
        const Handle<Node> rewards = SceneManager::FindComponent<UIPanelResult>()->node()->FindDescendant("Rewards");
        ASSERT_TRUE(rewards);
        parts.Add({"the rewards", Canvas::ScreenRectOf(*rewards)});
        for (const char* button :
             {"UIPanelResult.OnClickLobby", "UIPanelResult.OnClickRetry", "UIPanelResult.OnClickContinue"}) {
            for (const auto& control : ByMethod(button).Shown())
                parts.Add({button, Canvas::ScreenRectOf(*control)});
        }
        ExpectTheResultBelowTheTopRow(width, height);
        for (const auto& [what, part] : parts)
            EXPECT_FALSE(box.Overlaps(part)) << shape << ": the word on the stars hides " << what << " "
                                             << Describe(part) << " under " << Describe(box);
    };
    gradeClear(Screen::width(), Screen::height());
    player.ScreenshotShapes("guide/grade",
                            {{1024, 768, "4x3"},
                             {800, 600, "small"},
                             {1920, 1200, "large"},
                             {1280, 720, "16x9"},
                             {800, 600, "small-from-16x9"},
                             {720, 1280, "tall"},
                             {432, 768, "narrow"},
                             {2560, 1080, "wide"}},
                            gradeClear, 30);
    player.Tap(NextLine);
    EXPECT_TRUE(TutorialLobby::s_bLobbyTutorialFinished);
    player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
    WaitForScene(GameConstants::SCENE_NAME_LOBBY);
    player.Tap(player.WaitFor(InWindow(WindowNames::USER_LEVEL_UP_WINDOW_NAME, ByText("OK"))));

    // Back home, a hero who can level up is shown the way: its card, the refinery, one level and its result.
    CheckInSight(*WaitForHand(player, "", "OnClickKestrels", "level-heroes"), PlayInSight(), "1280x720");
    const int64_t heroUid = TutorialLobby::s_lTutorialTargetKestrelUid;
    ASSERT_NE(heroUid, 0);
    const int levelBefore = UserManager::GetCharacter(heroUid)->m_iLevel.Value();
    player.Tap(Hand);
    // The hero list's ways to the book, the refinery and the team stay in sight, where on a phone the line lay over
    // them.
    const std::vector<Target> heroesButtons{
        InWindow(WindowNames::CHARACTER_INVEN_WINDOW_NAME, ByMethod("OnClickKestrelBook")),
        InWindow(WindowNames::CHARACTER_INVEN_WINDOW_NAME, ByMethod("OnClickExpRefinery")),
        InWindow(WindowNames::CHARACTER_INVEN_WINDOW_NAME, ByMethod("OnClickTeamSetting"))};
    const auto levelHero = WaitForHand(player, WindowNames::CHARACTER_INVEN_WINDOW_NAME,
                                       "UIKestrelInvenItem.OnClickKestrel", "level-hero");
    CheckHandClearOfGauges(player, *levelHero);
    CheckInSight(*levelHero, heroesButtons, "1280x720");
    CheckOtherShapes(player, "level-hero", false, heroesButtons);
    player.Tap(Hand);
    // The hand leaves what the buttons say in sight at every shape, where on a narrow phone it lay on the badge of
    // Level up and on "+1".
    // And the hero's equipment slots, where on a narrow phone the box lay over the gloves' and the ring's.
    const std::vector<Target> slots{InWindow(WindowNames::CHARACTER_WINDOW_NAME, ByMethod("UIEquipIcon.OnClick"))};
    const auto levelButton =
        WaitForHand(player, WindowNames::CHARACTER_WINDOW_NAME, "OnClickExpRefinery", "level-button");
    CheckFiguresInSight(*levelButton, "1280x720");
    CheckHandAtTheButtonsEdge(*levelButton, "1280x720");
    CheckInSight(*levelButton, slots, "1280x720");
    CheckOtherShapes(player, "level-button", true, slots,
                     [](const UITutorialGuidePointer& pointer, const std::string& shape) {
                         CheckFiguresInSight(pointer, shape);
                         CheckHandAtTheButtonsEdge(pointer, shape);
                     });
    player.Tap(Hand);
    CheckFiguresInSight(
        *WaitForHand(player, WindowNames::EXP_REFINERY_WINDOW_NAME, "OnClickSliderValueLevel(1)", "level-one"),
        "1280x720");
    // On a narrow phone, whose levels' buttons stand above the gems', the hand below "+1" touches neither row, where it
    // touched "+ Gem"; and the box, without its portrait, stands above the hero, clear of the hero's change, where it
    // lay over the hero's body and that button.
    CheckOtherShapes(player, "level-one", true,
                     {InWindow(WindowNames::EXP_REFINERY_WINDOW_NAME, ByMethod("OnClickSelectKestrel"))},
                     CheckFiguresInSight);
    // On a short window, whose refinery scrolls its levels' buttons, the list shows the control whole, where "+1" stood
    // cut at the list's foot, its middle below it, and the hand pointed at it through the edge.
    CheckShapes(player, "level-one", ShortWindows, {}, CheckControlWholeInItsList);
    player.Tap(Hand);
    WaitForHand(player, WindowNames::EXP_REFINERY_WINDOW_NAME, "OnClickStartRefinery", "level-start");
    CheckShapes(player, "level-start", ShortWindows, {}, CheckControlWholeInItsList);
    player.Tap(Hand);
    CheckResultInSight(
        *WaitForHand(player, WindowNames::UPGRADE_RESULT_WINDOW_NAME, "UIPopupUpgrade.OnClickClose", "level-result"));
    CheckResultShapes(player, "level-result");
    EXPECT_EQ(UserManager::GetCharacter(heroUid)->m_iLevel.Value(), levelBefore + 1);
    player.Tap(Hand);
    CheckHandBeside(*WaitForHand(player, "", "UILobbyScene.OnClickBackButton", "level-back"));
    // On a narrow phone, whose top bar's balances take a second line below the back button, the hand keeps off them,
    // where it lay over the gold's.
    CheckShapes(player, "level-back", {{432, 768, "narrow"}}, {});
    CheckShapes(player, "level-back", {{720, 1280, "tall"}, {1024, 768, "4x3"}}, {}, CheckFiguresInSight);
    player.Tap(Hand);
    player.WaitUntil("the hub", [] { return TutorialLobby::s_eTutorialKind != TUTORIAL_KIND::KESTREL_LEVELUP; });
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::EXP_REFINERY_WINDOW_NAME)));
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::CHARACTER_INVEN_WINDOW_NAME)));
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).heroes.Get(static_cast<int>(heroUid)).exp,
              UserManager::GetCharacter(heroUid)->m_iExp.Value());

    // The hub takes the focus back, and a piece of equipment that can be upgraded is next.
    CheckInSight(*WaitForHand(player, "", "OnClickKestrels", "equip-heroes"), PlayInSight(), "1280x720");
    ASSERT_EQ(TutorialLobby::s_eTutorialKind, TUTORIAL_KIND::KESTREL_EQUIP_UPGRADE);
    const int64_t equipHero = TutorialLobby::s_lTutorialTargetKestrelUid;
    const auto slot = TutorialLobby::TutorialTargetKestrelEquipKind;
    const int gradeBefore = UserManager::GetCharacter(equipHero)->GetEquipGrade(slot);
    player.Tap(Hand);
    WaitForHand(player, WindowNames::CHARACTER_INVEN_WINDOW_NAME, "UIKestrelInvenItem.OnClickKestrel", "equip-hero");
    player.Tap(Hand);
    WaitForHand(player, WindowNames::CHARACTER_WINDOW_NAME, "UIEquipIcon.OnClick", "equip-slot");
    // On a narrow phone, whose top bar's balances take a second line above the slots, the hand for the weapon keeps
    // off them, where it lay over the crystals'.
    CheckShapes(player, "equip-slot", {{432, 768, "narrow"}}, {});
    player.Tap(Hand);
    WaitForHand(player, WindowNames::EQUIP_INFO_WINDOW_NAME, "UIPopupEquipInfo.OnClickUpgrade", "equip-upgrade");
    // The popup's title stays in sight at every shape, where at 1280x720 the line lay over it, and the hero's slots
    // beneath the popup beside it on a wide window, where an empty side is free.
    // Where the window leaves a band beside or below the popup, its weapon and stats stay in sight too, where at
    // 1280x720 the line lay over them.
    const Target equipTitle = InWindow(WindowNames::EQUIP_INFO_WINDOW_NAME, ByName("Title"));
    const Target equipItem = InWindow(WindowNames::EQUIP_INFO_WINDOW_NAME, ByName("Item"));
    const Target equipStep = InWindow(WindowNames::EQUIP_INFO_WINDOW_NAME, ByName("Step"));
    // The hand points at the upgrade from below it, clear of the materials' well above it, at every shape.
    const auto handClearOfMaterials = [](const UITutorialGuidePointer& shown, const std::string& shape) {
        const Rect hand = Canvas::ScreenRectOf(*shown.m_transHand);
        const auto wells = InWindow(WindowNames::EQUIP_INFO_WINDOW_NAME, ByName("Materials")).Shown();
        EXPECT_FALSE(wells.IsEmpty()) << shape << ": the popup shows no materials' well";
        for (const auto& well : wells) {
            const Rect shared = hand.Intersection(Canvas::ScreenRectOf(*well));
            EXPECT_FALSE(shared.width > 1 && shared.height > 1)
                << shape << ": the hand " << Describe(hand) << " lies in the materials' well";
        }
    };
    CheckShapes(player, "equip-upgrade", {{1024, 768, "4x3"}, {720, 1280, "tall"}}, {equipTitle, equipItem, equipStep},
                handClearOfMaterials);
    // At 1280x720 the whole popup too, beside which the box narrows and leaves out its portrait, where it lay over the
    // popup's lower corner.
    const Target equipPopup = InWindow(WindowNames::EQUIP_INFO_WINDOW_NAME, ByName("Window"));
    CheckShapes(player, "equip-upgrade", {{1280, 720, "1280x720"}}, {equipTitle, equipItem, equipStep, equipPopup},
                handClearOfMaterials);
    CheckShapes(player, "equip-upgrade", {{432, 768, "narrow"}}, {equipTitle}, handClearOfMaterials);
    CheckShapes(player, "equip-upgrade", {{2560, 1080, "wide"}},
                {equipTitle, equipItem, equipStep,
                 InWindow(WindowNames::CHARACTER_WINDOW_NAME, ByMethod("UIEquipIcon.OnClick"))},
                handClearOfMaterials);
    player.Tap(Hand);
    WaitForHand(player, WindowNames::EQUIP_INFO_WINDOW_NAME, "UIPopupEquipInfo.OnClickClose", "equip-done");
    player.WaitUntil("the upgrade",
                     [&] { return UserManager::GetCharacter(equipHero)->GetEquipGrade(slot) > gradeBefore; });
    player.Tap(Hand);
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::CHARACTER_INVEN_WINDOW_NAME)));

    // Then a hero with the pieces for its next step.
    CheckInSight(*WaitForHand(player, "", "OnClickKestrels", "step-heroes"), PlayInSight(), "1280x720");
    ASSERT_EQ(TutorialLobby::s_eTutorialKind, TUTORIAL_KIND::KESTREL_UPGRADE);
    const int64_t stepHero = TutorialLobby::s_lTutorialTargetKestrelUid;
    const int stepBefore = UserManager::GetCharacter(stepHero)->m_iUpgrade.Value();
    player.Tap(Hand);
    WaitForHand(player, WindowNames::CHARACTER_INVEN_WINDOW_NAME, "UIKestrelInvenItem.OnClickKestrel", "step-hero");
    player.Tap(Hand);
    WaitForHand(player, WindowNames::CHARACTER_WINDOW_NAME, "OnClickKestrelUpgrade", "step-upgrade");
    player.Tap(Hand);
    CheckResultInSight(
        *WaitForHand(player, WindowNames::UPGRADE_RESULT_WINDOW_NAME, "UIPopupUpgrade.OnClickClose", "step-result"));
    CheckResultShapes(player, "step-result");
    EXPECT_EQ(UserManager::GetCharacter(stepHero)->m_iUpgrade.Value(), stepBefore + 1);
    player.Tap(Hand);
    player.WaitUntil("the hub", [] { return TutorialLobby::s_eTutorialKind != TUTORIAL_KIND::KESTREL_UPGRADE; });
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::CHARACTER_INVEN_WINDOW_NAME)));
    server.Settle();
    const auto& stored = server.AccountOf(userNumber);
    EXPECT_EQ(stored.heroes.Get(static_cast<int>(stepHero)).step, stepBefore + 1);
    EXPECT_EQ(stored.heroes.Get(static_cast<int>(equipHero)).equipment.Get(ToInt(slot)), gradeBefore + 1);

    // Then the hero whose pieces the newcomer holds: its card, its summon, and the team's first free place, where the
    // hero list opened with no hand, the summoned hero stood in no team, and a hero in the fourth place left it. The
    // player has moved the second hero to the fourth place.
    const auto deck = AdventureDeck::GetDeck();
    ASSERT_TRUE(deck);
    const int64_t moved = deck->charUIDs().Get(1);
    ASSERT_NE(moved, 0);
    const auto moving = DeckSaveData::CreateSaveData(deck);
    moving->m_lstCharUIDs[3] = moved;
    moving->m_lstCharUIDs[1] = 0;
    deck->RequestEditDeck(moving);
    CheckInSight(*WaitForHand(player, "", "OnClickKestrels", "summon-heroes"), PlayInSight(), "1280x720");
    ASSERT_EQ(TutorialLobby::s_eTutorialKind, TUTORIAL_KIND::KESTREL_SUMMON);
    const int64_t newHero = TutorialLobby::s_lTutorialTargetKestrelUid;
    ASSERT_NE(newHero, 0);
    EXPECT_FALSE(UserManager::GetCharacter(newHero)) << "the hero to summon is owned already";
    player.Tap(Hand);
    WaitForHand(player, WindowNames::CHARACTER_INVEN_WINDOW_NAME, "UIKestrelInvenItem.OnClickKestrel", "summon-hero");
    player.Tap(Hand);
    WaitForHand(player, WindowNames::CHARACTER_WINDOW_NAME, "OnClickTeamSet", "summon-team");
    ASSERT_TRUE(UserManager::GetCharacter(newHero)) << "the hero was not summoned";
    player.Tap(Hand);
    const auto place =
        WaitForHand(player, WindowNames::TEAM_SETTING_WINDOW_NAME, "UIKestrelDeckSlot.OnClickSlot", "summon-place");
    EXPECT_EQ(place->target()->GetComponent<UIKestrelDeckSlot>()->slotIndex(), 1) << "the hand shows another place";
    player.Tap(Hand);
    CheckHandBeside(*WaitForHand(player, "", "UILobbyScene.OnClickBackButton", "summon-back"));
    EXPECT_EQ(deck->charUIDs().Get(1), newHero) << "the summoned hero is not in the team's free place";
    EXPECT_EQ(deck->charUIDs().Get(3), moved) << "the hero of the fourth place left the team";
    player.Tap(Hand);
    player.WaitUntil("the hub", [] { return TutorialLobby::s_bLobbyTutorialFinished; });
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::TEAM_SETTING_WINDOW_NAME)));
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::CHARACTER_INVEN_WINDOW_NAME)));
    server.Settle();
    EXPECT_TRUE(server.AccountOf(userNumber).heroes.ContainsKey(static_cast<int>(newHero)));

    // The quests, the first time: the achievements, a word on how a finished one is claimed, and back.
    // The guide's steps and the day's greetings come up once the guides are over; the player puts them away for now.
    player.WaitFor(ByWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME));
    player.Back();
    AnswerGreetings();
    player.Tap(ByText("Quests"));
    WaitForHand(player, WindowNames::QUEST_RE_WINDOW_NAME, "OnChangedTypeToggle", "quest-tab");
    // The line leaves the daily report's goals in sight, which take taps and stand fixed below the list, where on a
    // narrow phone it lay over them with the list's last rows, which scroll, above them.
    const Target goals = InWindow(WindowNames::QUEST_RE_WINDOW_NAME, ByMethod("UIRewardItem.OnClickIcon"));
    const auto goalsInSight = [&](int width, int height) {
        const std::string shape = Format("{0}x{1}", width, height);
        const auto shown = ShownPointer();
        ASSERT_TRUE(shown) << shape;
        Canvas::UpdateAll();
        EXPECT_FALSE(goals.Shown().IsEmpty()) << shape << ": the daily report shows no goals";
        CheckInSight(*shown, {goals}, shape);
        // And the hand, which on a narrow phone lay over the first row's name below the tab.
        CheckHand(*shown, shape);
    };
    player.ScreenshotShapes("guide/quest-tab",
                            {{432, 768, "narrow"}, {540, 960, "phone"}, {800, 600, "small"}, {720, 1280, "tall"}},
                            goalsInSight, 30);
    player.Tap(Hand);
    player.WaitFor(NextLine);
    player.Wait(0.5f);
    player.Screenshot("guide/quest-claims");
    player.Tap(NextLine);
    CheckHandBeside(*WaitForHand(player, "", "UILobbyScene.OnClickBackButton", "quest-back"));
    player.Tap(Hand);
    player.WaitUntil("the hub", [] { return TutorialLobby::s_bLobbyTutorialFinished; });
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::QUEST_RE_WINDOW_NAME)));

    for (const auto kind : {TUTORIAL_KIND::GUIDE_QUEST, TUTORIAL_KIND::FIRST_MISSION, TUTORIAL_KIND::CLEAR_GRADE,
                            TUTORIAL_KIND::KESTREL_LEVELUP, TUTORIAL_KIND::KESTREL_EQUIP_UPGRADE,
                            TUTORIAL_KIND::KESTREL_UPGRADE, TUTORIAL_KIND::KESTREL_SUMMON, TUTORIAL_KIND::QUEST}) {
        EXPECT_TRUE(UserManager::DidTutorialKind(kind)) << ToText(kind);
        server.Settle();
        EXPECT_NE(server.AccountOf(userNumber).tutorials & int64_t(kind), 0) << ToText(kind) << " on the server";
    }
}

/// The guides speak through the heroes of the series that the player started with, each one whom a newcomer of that
/// series has: the first visit's greeting in that series' own words, the next line in the words that every series
/// shares.
TEST_F(Journey, ANewcomerIsGuidedByTheSeriesTheyChose)
{
    PrepareDownloadedPlayer(EAccount::NEWCOMER);
    const struct {
        int series, hero;
        const char *host, *line;
    } cases[] = {{27, 102720000, "HERO_NAME_102720000", "STRING_GUIDE_TUTO_HUB_TIDE"},
                 {35, 103510000, "HERO_NAME_103510000", "STRING_GUIDE_TUTO_HUB_PRISM"},
                 {32, 103210000, "STRING_TUTO_TAVI", "STRING_GUIDE_TUTO_HUB"}};
    for (const auto& [series, hero, host, line] : cases) {
        SCOPED_TRACE(testing::Message() << "series " << series);
        server.Edit(userNumber, [&](server::Turn& turn) {
            turn.account = {};
            server::StartAccount(turn, userNumber, series);
        });
        EXPECT_TRUE(server.AccountOf(userNumber).heroes.ContainsKey(hero)) << "the guide's host is not the player's";
        Launch();
        WaitForLobby();
        WaitForHand(player, "", "OnClickGuideQuest", "greeting-" + std::to_string(series));
        EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString(host))));
        EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString(line))));
        EXPECT_EQ(player.Sees(ByText(StringData::GetLocalizedString("STRING_GUIDE_TUTO_HUB"))), series == 32);
        player.Tap(Hand);
        WaitForHand(player, WindowNames::GUIDE_QUEST_WINDOW_NAME, "UIPopupGuideQuest.OnClickMove",
                    "guide-go-" + std::to_string(series));
        EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString(host))));
        EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("STRING_GUIDE_TUTO_GO"))));
    }
}

/// A guide that is open when the game quits, at its first line or halfway, is shown again from its start at the next
/// launch: a step is done once it has been passed to its end.
TEST_F(Journey, AGuideOpenAtAQuitIsShownAgain)
{
    EnterLobbyAsNewcomer();
    WaitForHand(player, "", "OnClickGuideQuest", "reopened-hub");
    Launch();
    WaitForLobby();
    WaitForHand(player, "", "OnClickGuideQuest", "reopened-hub-again");
    player.Tap(Hand);

    WaitForHand(player, WindowNames::GUIDE_QUEST_WINDOW_NAME, "UIPopupGuideQuest.OnClickMove", "reopened-go");
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).tutorials & int64_t(TUTORIAL_KIND::GUIDE_QUEST), 0)
        << "the guide was done before its end";
    Launch();
    WaitForLobby();
    WaitForHand(player, "", "OnClickGuideQuest", "reopened-hub-last");
    EXPECT_EQ(TutorialLobby::s_eTutorialKind, TUTORIAL_KIND::GUIDE_QUEST);
}

/// A quit anywhere between the first visit's guide and the first mission's win leads the player back to that mission
/// at the next launch, and the heroes' lessons wait for its win: a quit on the team screen brought the level lesson and
/// the equipment's and the step's first, and the first mission only after them. A quit on the mission map's line or the
/// team's shows the guide again from the hub, a quit in the mission leaves the hub quiet, and a quit on the result
/// before the word on the stars brings the level lesson, the word waiting for the next mission won.
TEST_F(Journey, AQuitInTheFirstHourResumesTheGuideWhereItStood)
{
    const auto relaunch = [&](const std::string& where) {
        SCOPED_TRACE(where);
        Launch();
        WaitForLobby();
        WaitForHand(player, "", "OnClickGuideQuest", "resumed-hub-" + where);
        EXPECT_EQ(TutorialLobby::s_eTutorialKind, TUTORIAL_KIND::GUIDE_QUEST);
        player.Tap(Hand);
        WaitForHand(player, WindowNames::GUIDE_QUEST_WINDOW_NAME, "UIPopupGuideQuest.OnClickMove",
                    "resumed-go-" + where);
        player.Tap(Hand);
    };
    const auto toTheTeam = [&](const std::string& where) {
        WaitForHand(player, WindowNames::MAP_SELECT_WINDOW_NAME, "UIPanelMissionStageItem.OnClick", "stage-" + where);
        player.Tap(Hand);
        WaitForHand(player, WindowNames::MAP_SELECT_WINDOW_NAME, "UIStageInfo.OnClickStart", "start-" + where);
        player.Tap(Hand);
        WaitForHand(player, WindowNames::TEAM_SETTING_WINDOW_NAME, "OnClickStartMission", "team-" + where);
    };

    EnterLobbyAsNewcomer();
    WaitForHand(player, "", "OnClickGuideQuest", "first-hub");
    player.Tap(Hand);
    WaitForHand(player, WindowNames::GUIDE_QUEST_WINDOW_NAME, "UIPopupGuideQuest.OnClickMove", "first-go");
    player.Tap(Hand);
    WaitForHand(player, WindowNames::MAP_SELECT_WINDOW_NAME, "UIPanelMissionStageItem.OnClick", "first-stage");
    server.Settle();
    EXPECT_NE(server.AccountOf(userNumber).tutorials & int64_t(TUTORIAL_KIND::GUIDE_QUEST), 0);

    relaunch("map");
    toTheTeam("after-map");
    relaunch("team");
    toTheTeam("after-team");
    player.Tap(Hand);
    WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
    player.Wait(3);

    // In the mission: the hub has nothing to teach before it is won, and the guide's own Go leads back to it.
    Launch();
    WaitForLobby();
    player.Wait(2);
    AnswerGreetings();
    player.Wait(2);
    EXPECT_TRUE(TutorialLobby::s_bLobbyTutorialFinished) << ToText(TutorialLobby::s_eTutorialKind);
    EXPECT_EQ(TutorialLobby::CheckTutorialCondition(), TUTORIAL_KIND::NONE);
    player.Screenshot("guide/resumed-mid-mission");
    player.Tap(ByMethod("UILobbyScene.OnClickGuideQuest"));
    player.Tap(
        player.WaitFor(InWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME, ByMethod("UIPopupGuideQuest.OnClickMove"))));
    player.WaitFor(ByWindow(WindowNames::MAP_SELECT_WINDOW_NAME));
    player.Tap(player.WaitFor(ByMethod("UIStageInfo.OnClickStart")));
    player.Tap(player.WaitFor(InWindow(WindowNames::TEAM_SETTING_WINDOW_NAME, ByMethod("OnClickStartMission"))));
    WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
    TapTheStoryToTheResult();
    player.WaitUntil("the word on the stars", [] { return !TutorialLobby::s_bLobbyTutorialFinished; });
    ASSERT_EQ(TutorialLobby::s_eTutorialKind, TUTORIAL_KIND::CLEAR_GRADE);

    // On the result, before the word on the stars is passed: the mission is won, and its lessons come.
    Launch();
    WaitForLobby();
    WaitForHand(player, "", "OnClickKestrels", "resumed-level");
    EXPECT_EQ(TutorialLobby::s_eTutorialKind, TUTORIAL_KIND::KESTREL_LEVELUP);
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).tutorials & int64_t(TUTORIAL_KIND::CLEAR_GRADE), 0)
        << "the word on the stars was done before it was passed";
}

/// The second tap of a double tap on the first mission's start, where the guide's hand points, lands on the team screen
/// that the first tap opened, on the hand over the team's start: the hand waits for the team to settle as the team's
/// own start does, and the mission starts only at a tap of its own.
TEST_F(Journey, ADoubleTapOnTheGuidedStartLeavesTheTeamInSight)
{
    EnterLobbyAsNewcomer();
    WaitForHand(player, "", "OnClickGuideQuest", "double-hub");
    player.Tap(Hand);
    WaitForHand(player, WindowNames::GUIDE_QUEST_WINDOW_NAME, "UIPopupGuideQuest.OnClickMove", "double-go");
    player.Tap(Hand);
    WaitForHand(player, WindowNames::MAP_SELECT_WINDOW_NAME, "UIPanelMissionStageItem.OnClick", "double-stage");
    player.Tap(Hand);
    WaitForHand(player, WindowNames::MAP_SELECT_WINDOW_NAME, "UIStageInfo.OnClickStart", "double-start");
    player.Tap(Hand);
    player.WaitUntil("the hand over the team's start", [] {
        const auto pointer = ShownPointer();
        return pointer && pointer->m_szWindowName == WindowNames::TEAM_SETTING_WINDOW_NAME;
    });
    const auto team = UIWindowManager::FindInstance(WindowNames::TEAM_SETTING_WINDOW_NAME);
    ASSERT_TRUE(team);
    const auto settle = team->GetComponentInChildren<UISettleCover>();
    ASSERT_TRUE(settle && settle->isSettling()) << "the second tap comes after the team has settled";
    player.Tap(Hand);
    player.Wait(1);
    EXPECT_FALSE(EngineManager::isSceneLoading() || SceneManager::FindComponent<LoadingScene>())
        << "the second tap started the mission";
    EXPECT_TRUE(player.Sees(ByWindow(WindowNames::TEAM_SETTING_WINDOW_NAME)));

    WaitForHand(player, WindowNames::TEAM_SETTING_WINDOW_NAME, "OnClickStartMission", "double-team");
    player.Tap(Hand);
    WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
}

/// The second tap of a double tap on the hand over the quests' achievements tab, 67 ms after the first, lands on the
/// line about claims that the first tap brought up: the line waits for a tap of its own, as a window that a tap opens
/// does, where the second tap read it unseen and the guide went on to the back button.
TEST_F(Journey, ADoubleTapOnTheHandLeavesTheNextLineToBeRead)
{
    constexpr int FramesBetweenTheTaps = 2;
    PrepareReturningPlayer(EAccount::VETERAN);
    server.Edit(userNumber, [](server::Turn& turn) { turn.account.tutorials &= ~int64_t(TUTORIAL_KIND::QUEST); });
    Launch();
    WaitForLobby();
    AnswerGreetings();
    player.Tap(ByText("Quests"));
    const auto hand = WaitForHand(player, WindowNames::QUEST_RE_WINDOW_NAME, "OnChangedTypeToggle", "double-quest-tab");
    const Vector2 onTheHand = Canvas::ScreenRectOf(*hand->m_rectPointer).center();
    player.TapAt(onTheHand);
    player.Step(FramesBetweenTheTaps);
    player.TapAt(onTheHand);
    player.Wait(1);
    const Target claims = ByText(StringData::GetLocalizedString("STRING_GUIDE_TUTO_QUEST_CLAIM"));
    ASSERT_TRUE(player.Sees(claims)) << "the second tap read the line on claims";
    EXPECT_FALSE(ShownPointer()) << "the guide went on to " << ShownPointer()->m_szTarget;

    player.Tap(NextLine);
    WaitForHand(player, "", "UILobbyScene.OnClickBackButton", "double-quest-back");
}

/// A veteran who has yet to see the rift's guide is shown the rift's tile, which the hub's row of contents brings from
/// past the screen's edge to its middle, and is led by taps into the rift's selection.
TEST_F(Journey, GuideRift)
{
    PrepareReturningPlayer(EAccount::VETERAN);
    server.Edit(userNumber,
                [](server::Turn& turn) { turn.account.tutorials &= ~int64_t(TUTORIAL_KIND::DIM_RIFT_LOBBY); });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    const Target riftTile = ByMethod("UILobbyScene.OnClickDimRift");
    const auto tileOnScreen = [&] {
        Canvas::UpdateAll();
        const Rect tile = Canvas::ScreenRectOf(*riftTile.find()[0]);
        return Inside(tile, Rect{0, 0, float(Screen::width()), float(Screen::height())});
    };
    player.WaitUntil("the rift's line", [&] {
        AnswerGreetings();
        return TutorialLobby::s_eTutorialKind == TUTORIAL_KIND::DIM_RIFT_LOBBY && player.CanTap(NextLine);
    });
    EXPECT_FALSE(tileOnScreen()) << "the rift's tile starts past the screen's edge";
    player.Screenshot("guide/rift-line");
    player.Tap(NextLine);

    WaitForHand(player, "", "OnClickDimRift", "rift-tile");
    EXPECT_TRUE(tileOnScreen());
    const auto row = SceneManager::FindComponent<UITutorialScrollObjectSelector>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->scrollRect->movement(), ScrollMovement::Unrestricted) << "the row holds the tile";
    CheckOtherShapes(player, "rift-tile");
    player.Tap(Hand);

    player.WaitFor(ByWindow(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME));
    EXPECT_TRUE(TutorialLobby::s_bLobbyTutorialFinished);
    EXPECT_EQ(row->scrollRect->movement(), ScrollMovement::Elastic) << "the row is released";
    player.Wait(1);
    player.Screenshot("guide/rift-select");
    server.Settle();
    EXPECT_NE(server.AccountOf(userNumber).tutorials & int64_t(TUTORIAL_KIND::DIM_RIFT_LOBBY), 0);
}

/// The guide's step of an enchant, followed as the guide leaves a newcomer: its Go leads to the slots, and a hero of
/// the picker's takes the first offer, a skill that the hero's first evolution has not opened, where the server refused
/// every hero a newcomer has for each of these offers ("That hero cannot take this training.").
TEST_F(Journey, TheGuidesStepOfAnEnchantIsDoneWithTheSlotsANewcomerMeets)
{
    PrepareDownloadedPlayer(EAccount::NEWCOMER);
    constexpr int EnchantStep = 8;
    // A third skill, a fourth, and the hero's own step, as a player was offered.
    constexpr int ThirdSkillOffer = 108;
    constexpr int FourthSkillOffer = 209;
    constexpr int StepOffer = 310;
    server.Edit(userNumber, [](server::Turn& turn) {
        turn.account.guideQuest = {.id = EnchantStep};
        turn.account.enchant.slots = {server::EnchantSlot{.offer = ThirdSkillOffer},
                                      server::EnchantSlot{.offer = FourthSkillOffer},
                                      server::EnchantSlot{.offer = StepOffer}};
    });
    Launch();
    WaitForLobby();
    AnswerGreetings();
    if (!player.Sees(ByWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME)))
        player.Tap(ByMethod("UILobbyScene.OnClickGuideQuest"));
    player.Tap(
        player.WaitFor(InWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME, ByMethod("UIPopupGuideQuest.OnClickMove"))));
    player.WaitUntil("the slots", [] {
        return IsWindowShown(WindowNames::ENCHANT_WINDOW_NAME) && EnchantManager::Instance()->IsInitialized();
    });
    player.Tap(InWindow(WindowNames::ENCHANT_WINDOW_NAME, ByName("Slot0/Buttons/Choose")));
    player.WaitUntil("the picker", [] { return IsWindowShown(WindowNames::KESTREL_SELECT_WINDOW_NAME); });
    const auto picker = UIWindowManager::Find<UIPopupKestrelSelect>(WindowNames::KESTREL_SELECT_WINDOW_NAME);
    ASSERT_TRUE(picker);
    Handle<UIKestrelIcon> card;
    for (const auto& each : picker->GetComponentsInChildren<UIKestrelIcon>()) {
        if (!card && each->node()->activeInHierarchy() && UserManager::GetCharacter(each->IconKestrelID()))
            card = each;
    }
    ASSERT_TRUE(card) << "the picker lists no hero for the third skill";
    const int64_t hero = card->IconKestrelID();
    ASSERT_LT(UserManager::GetCharacter(hero)->m_iEvolution.Value(), 3) << "the hero's evolution has opened the skill";
    player.Tap(card);
    player.WaitUntil("the confirmation", [] { return IsWindowShown(WindowNames::ENCHANT_INFO_POPUP_NAME); });
    player.Tap(ByMethod("UIPopupEnchantInfo.OnClickYes"));
    player.WaitUntil("the hero in the slot", [&] {
        const auto slot = EnchantManager::Instance()->GetEnchantSlot(1);
        return slot && slot->enchantCharacter() && slot->enchantCharacter()->UID() == hero;
    });
    player.Wait(1);
    player.Screenshot("guide/enchant-step");
    server.Settle();
    const auto& account = server.AccountOf(userNumber);
    EXPECT_EQ(account.enchant.slots.Get(0).hero, hero);
    EXPECT_EQ(account.guideQuest.id, EnchantStep);
    EXPECT_EQ(account.guideQuest.count, 1) << "the guide's step is not done";
}

/// What a step lacks: its window, its control or its row.
enum class Missing { WINDOW, CONTROL, ROW };

class GuideStepMissing : public Journey, public testing::WithParamInterface<Missing> {};

std::string MissingName(const testing::TestParamInfo<Missing>& info)
{
    switch (info.param) {
    case Missing::WINDOW: return "Window";
    case Missing::CONTROL: return "Control";
    case Missing::ROW: return "Row";
    }
    return "";
}

/// A step whose window, control or row does not come ends the guide with a warning, and the lobby is the player's
/// again.
TEST_P(GuideStepMissing, EndsTheGuideWithAWarning)
{
    EnterLobbyAsNewcomer();
    const auto pointer = WaitForHand(player, "", "OnClickGuideQuest", "hub-again");
    switch (GetParam()) {
    case Missing::WINDOW: pointer->m_szWindowName = "NO_SUCH_WINDOW"; break;
    case Missing::CONTROL: pointer->m_szTarget = "OnClickNothingOfTheSort"; break;
    case Missing::ROW: pointer->m_iIndex = 99; break;
    }
    const bool logged = Debug::enabled();
    Debug::enabled(true);
    testing::internal::CaptureStderr();
    player.WaitUntil("the guide's end", [] { return TutorialLobby::s_bLobbyTutorialFinished; });
    const std::string log = testing::internal::GetCapturedStderr();
    Debug::enabled(logged);
    EXPECT_THAT(log, testing::HasSubstr("which is not there; the guide ends"));
    EXPECT_FALSE(ShownPointer());
    player.Wait(1);
    player.Screenshot("guide/given-up-" + MissingName({GetParam(), 0}));
    player.Tap(ByText("Mission map"));
    player.WaitFor(ByWindow(WindowNames::MAP_SELECT_WINDOW_NAME));
}

/// A step whose control has not come shows its line whole within the window while it waits, where on a window as
/// narrow as 432x540 the box stood as wide as its template lays it, its line past the right edge and its portrait cut
/// at the left, until the guide gave up.
TEST_F(Journey, AGuideStepWaitingForItsControlShowsItsLineWithinTheWindow)
{
    EnterLobbyAsNewcomer();
    Screen::Resize(432, 540);
    const auto pointer = WaitForHand(player, "", "OnClickGuideQuest", "hub-short");
    const auto steps = pointer->node()->parent()->GetComponentsInChildren<UITutorialGuidePointer>(true);
    const int at = steps.IndexOf(pointer);
    ASSERT_TRUE(steps.HasIndex(at + 1)) << "the guide has no step after the hub's";
    const Handle<UITutorialGuidePointer> waiting = steps[at + 1];
    waiting->m_szWindowName = "NO_SUCH_WINDOW";
    player.Tap(Hand);
    player.WaitUntil("the next line", [&] { return waiting->isActiveAndEnabled(); });
    // And through a live resize to a short phone's window.
    for (const auto& [width, height] : {std::pair{432, 540}, std::pair{432, 640}}) {
        Screen::Resize(width, height);
        player.Wait(0.5f);
        ASSERT_FALSE(TutorialLobby::s_bLobbyTutorialFinished) << "the guide gave up before its line was seen";
        const Rect box = Canvas::ScreenRectOf(*waiting->m_transBox);
        EXPECT_TRUE(Inside(box, Rect(0, 0, float(width), float(height))))
            << width << "x" << height << ": the waiting line's box " << Describe(box) << " runs off the window";
        player.Screenshot(Format("guide/waiting-{0}x{1}", width, height));
    }
}

/// A lesson given up halfway is not offered again in this run, so the guide's own Go leads to the lesson's place: it
/// went home to start the lesson there, which did not come, and left the player where they were.
TEST_P(GuideStepMissing, TheGuidesGoThenLeadsToTheLessonsPlace)
{
    PrepareDownloadedPlayer(EAccount::VETERAN);
    // The guide stands at its step of equipment, which the veteran has yet to do.
    constexpr int EquipmentStep = 2;
    server.Edit(userNumber, [](server::Turn& turn) {
        turn.account.tutorials &= ~int64_t(TUTORIAL_KIND::KESTREL_EQUIP_UPGRADE);
        turn.account.guideQuest = {.id = EquipmentStep};
        turn.account.guideEndTime = 0;
        const server::Row step = turn.guideStep();
        const server::Row watcher = turn.tables["CONTENT_QUEST_RE"].Find(step.Int("m_iQuestTableId"));
        turn.account.quests.Remove(watcher.Int("m_iConditionKey"));
    });
    Launch();
    WaitForLobby();
    player.WaitUntil("the lesson of equipment", [&] {
        AnswerGreetings();
        return TutorialLobby::s_eTutorialKind == TUTORIAL_KIND::KESTREL_EQUIP_UPGRADE && ShownPointer();
    });
    const auto pointer = ShownPointer();
    switch (GetParam()) {
    case Missing::WINDOW: pointer->m_szWindowName = "NO_SUCH_WINDOW"; break;
    case Missing::CONTROL: pointer->m_szTarget = "OnClickNothingOfTheSort"; break;
    case Missing::ROW: pointer->m_iIndex = 99; break;
    }
    player.WaitUntil("the guide's end", [] { return TutorialLobby::s_bLobbyTutorialFinished; });
    EXPECT_FALSE(UserManager::DidTutorialKind(TUTORIAL_KIND::KESTREL_EQUIP_UPGRADE));

    AnswerGreetings();
    player.Tap(ByMethod("UILobbyScene.OnClickGuideQuest"));
    player.Tap(
        player.WaitFor(InWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME, ByMethod("UIPopupGuideQuest.OnClickMove"))));
    player.WaitFor(ByWindow(WindowNames::CHARACTER_INVEN_WINDOW_NAME));
    player.Screenshot("guide/given-up-go-" + MissingName({GetParam(), 0}));
}

INSTANTIATE_TEST_SUITE_P(Journey, GuideStepMissing, testing::Values(Missing::WINDOW, Missing::CONTROL, Missing::ROW),
                         MissingName);

/// A quest's notice that comes while a guide's line shows, as a daily quest done on the way back to the hub before the
/// line of the hero's step: the two leave each other's words in sight at every shape, the notice is drawn over the
/// guide's dimming, and a tap on it hides it and leaves the guide's step where it is. At 1280x720 the notice stood
/// under the line's box, whose portrait covered its end. The notice keeps off the hub's banner, which takes taps, and
/// a gap from the box, where "Guide complete!" lay over the banner for its seconds against the box's side.
TEST_F(Journey, AQuestNoticeAndAGuidesLineLeaveEachOtherInSight)
{
    EnterGreetedLobby();
    HubServices::SetTutorialLobbyForce(TUTORIAL_KIND::KESTREL_UPGRADE);
    const auto pointer = WaitForHand(player, "", "OnClickKestrels", "notice-heroes");
    const Target notice = ByMethod("UIPopupQuestNotice.OnClick");
    // The notices of the login are told first, one after another.
    player.WaitUntil(
        "the notices of the login told", [&] { return !player.Sees(notice); }, 30);
    const auto apart = [&](int width, int height) {
        const std::string shape = Format("{0}x{1}", width, height);
        Canvas::UpdateAll();
        const auto strips = notice.Shown();
        ASSERT_FALSE(strips.IsEmpty()) << shape << ": no notice";
        EXPECT_TRUE(player.Sees(ByText("Spit and Polish"))) << shape << ": another notice";
        const Rect strip = Canvas::ScreenRectOf(*strips[0]);
        const Rect screen{0, 0, float(width), float(height)};
        EXPECT_TRUE(Inside(strip, screen)) << shape << ": the notice " << Describe(strip) << " runs off";
        const std::pair<const char*, Rect> line[] = {{"the line's box", Canvas::ScreenRectOf(*pointer->m_transBox)},
                                                     {"the hand", pointer->handDrawn()},
                                                     {"the control", Canvas::ScreenRectOf(*pointer->target())}};
        for (const auto& [what, rect] : line) {
            const Rect shared = strip.Intersection(rect);
            EXPECT_FALSE(shared.width > 1 && shared.height > 1)
                << shape << ": the notice " << Describe(strip) << " and " << what << " " << Describe(rect)
                << " overlap";
        }
        constexpr float Apart = 2;
        const Rect around = strip.WithRoomAround(Apart);
        const Rect box = Canvas::ScreenRectOf(*pointer->m_transBox);
        EXPECT_FALSE(around.Overlaps(box))
            << shape << ": the notice " << Describe(strip) << " touches the line's box " << Describe(box);
        const auto banner = SceneManager::FindComponent<UIEventBanner>();
        ASSERT_TRUE(banner) << shape << ": the hub shows no banner";
        const Rect shared = strip.Intersection(SeenRect(*banner->node()));
        EXPECT_FALSE(shared.width > 1 && shared.height > 1)
            << shape << ": the notice " << Describe(strip) << " lies over the banner "
            << Describe(SeenRect(*banner->node()));
        for (const LayoutFault& fault : FindLayoutFaults()) {
            EXPECT_FALSE(fault.path.find("QuestNotice") != std::string::npos &&
                         fault.what.find("dimming") != std::string::npos)
                << shape << ": the notice " << fault.what;
        }
    };
    for (const WindowShape& shape : std::vector<WindowShape>{{1280, 720, "1280x720"},
                                                             {432, 768, "narrow"},
                                                             {720, 1280, "tall"},
                                                             {1024, 768, "4x3"},
                                                             {2560, 1080, "wide"},
                                                             {800, 600, "small"}}) {
        UIPopupQuestNotice::NoticeSimpleString("Daily quest complete!", "Spit and Polish");
        player.ScreenshotShapes("guide/notice-heroes", {shape}, apart, 30);
        player.Tap(notice);
        player.Step();
        EXPECT_FALSE(player.Sees(notice)) << shape.suffix << ": a tap left the notice";
        EXPECT_EQ(ShownPointer(), pointer) << shape.suffix << ": a tap on the notice passed the guide's step over";
    }
}

} // namespace orvex
