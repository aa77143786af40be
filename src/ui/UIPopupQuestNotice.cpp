#include "ui/UIPopupQuestNotice.h"

#include "screens/heroes/UIPopupKestrelGet.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/ScrollView.h"
#include "state/GuideQuestManager.h"
#include "tables/records/guild/GuildQuestList.h"
#include "tables/records/quests/EventQuestData.h"
#include "tables/records/quests/GuideQuestData.h"
#include "tables/records/quests/QuestData.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UICharacterModel.h"

namespace orvex {

REFLECT(UIPopupQuestNotice, Component)
{
    FIELDS(m_fShowDuration, m_txtQuestType, m_txtQuestName);
    METHODS(OnClick);
}

std::deque<UIPopupQuestNotice::Notice> UIPopupQuestNotice::s_queueNotices;

namespace {

Handle<UIPopupQuestNotice> OpenStrip()
{
    return UIWindowManager::Open<UIPopupQuestNotice>(WindowNames::QUEST_NOTICE_WINDOW_NAME);
}

/// Whether the window in front is a popup, under whose dimming, and over whose title, the strip would stand.
bool PopupInFront()
{
    const auto focused = UIFocusWindow::GetFocusedWindow();
    const Handle<Node> popups = UIWindowManager::PopupRootTransform();
    return focused && popups && focused->node()->IsChildOf(popups);
}

/// Room that the strip leaves around what it moves clear of, and between it and the screen's sides, in canvas units.
constexpr float ClearGap = 8;
/// How far apart the rows are that the strip tries, in screen pixels.
constexpr float RowStep = 4;

/// What the layers between the strip's canvas and the screens under it show, on screen: each of their pictures and
/// texts, but their ground, as a dimming as large as half the screen.
List<Rect> PartsOfLayersBelow(const Node& strip, const List<std::pair<Handle<Canvas>, List<Handle<Graphic>>>>& layers)
{
    List<Rect> parts;
    const Handle<Canvas> own = strip.GetComponent<Canvas>();
    const Handle<Canvas> root = Canvas::RootOf(strip);
    if (!own || !own->standsAlone() || !root || own == root)
        return parts;
    const Rect screen({}, Screen::size());
    for (const auto& [layer, graphics] : layers) {
        if (!layer || layer == own || layer == root || !layer->fillsItsView() ||
            layer->sortingOrder() < root->sortingOrder() || layer->sortingOrder() >= own->sortingOrder())
            continue;
        for (const Handle<Graphic>& graphic : graphics) {
            if (!graphic || !graphic->activeInHierarchy() || graphic->alpha() <= 0)
                continue;
            const Rect seen = Canvas::ScreenRectOf(*graphic->node()).Intersection(screen);
            if (seen.width > 0 && seen.height > 0 && seen.width * seen.height < screen.width * screen.height / 2)
                parts.Add(seen);
        }
    }
    return parts;
}

/// The narrowest that the strip becomes to stand clear of a screen's controls, in canvas units: its words then shrink
/// a little within it.
constexpr float LeastWidth = 240;

/// The canvas order that a node is drawn in: its own canvas's, or that of the first canvas above it that stands alone.
int SortingOf(const Node& node)
{
    for (const Node* at = &node; at; at = at->parent().get()) {
        if (const Handle<Canvas> canvas = at->GetComponent<Canvas>(); canvas && canvas->standsAlone())
            return canvas->sortingOrder();
    }
    return 0;
}

/// How far above a figure its place may stand: the figure's room, and the card that holds the room.
constexpr int PlaceAboveFigure = 2;

/// The place that a figure stands in: the card among like cards of a line that holds the figure's room, as a team's
/// place, whose locked cover spans the room under the figure too, where the strip lay over the friend's locked place
/// below its figure on a tall screen; else the figure's own room.
Handle<Node> PlaceOf(const Handle<Node>& figure)
{
    Handle<Node> at = figure;
    for (int step = 0; step < PlaceAboveFigure && at->parent(); ++step) {
        at = at->parent();
        const Handle<Node> line = at->parent();
        if (!line || !line->GetComponent<LineLayout>())
            continue;
        const auto alike = [&](const Handle<Node>& other) { return other != at && other->name() == at->name(); };
        if (line->children().Exists(alike))
            return at;
    }
    return figure;
}

/// The controls, the parts that hear a press of their own and the places of figures that are shown: what the strip
/// may have to keep in sight.
List<Handle<Node>> FindKeptParts()
{
    List<Handle<Node>> kept;
    for (const Handle<Control>& control : SceneManager::FindComponents<Control>()) {
        if (control->activeInHierarchy())
            kept.Add(control->node());
    }
    // And whatever else hears a press, as the hub's strip of event banners, which the strip lay over for its seconds.
    for (const Handle<Component>& component : SceneManager::FindComponents<Component>()) {
        if (component->isActiveAndEnabled() && dynamic_cast<const PressHandler*>(component.get()) &&
            !dynamic_cast<const Control*>(component.get()) && !kept.Contains(component->node()))
            kept.Add(component->node());
    }
    for (const Handle<UICharacterModel>& figure : SceneManager::FindComponents<UICharacterModel>()) {
        if (figure->activeInHierarchy())
            kept.Add(PlaceOf(figure->node()));
    }
    return kept;
}

/// Whether the node is, or lies in, an entry of what a view scrolls: not its bar or its marks.
bool IsListEntry(const Node& node)
{
    const Handle<ScrollView> view = node.GetComponentInParent<ScrollView>();
    return view && view->content() && node.IsChildOf(view->content());
}

/// Whether what the pointer meets at `point` on the canvas that draws `node` is another window's, in front of it: a
/// screen opened over it, as the orbs over a hero's page and the hub. The strip stood clear of the hub's banners and
/// the hero list's filters under the orbs at 1280x720, found no stretch free of them and lay over the orbs that the
/// player taps. What a window lays over its own parts, as a friend's locked place over its figure, hides nothing.
bool IsUnderAnotherWindow(const Handle<Node>& node, Vector2 point)
{
    Handle<Canvas> canvas;
    for (Handle<Node> at = node; at && !canvas; at = at->parent()) {
        if (const Handle<Canvas> own = at->GetComponent<Canvas>(); own && own->standsAlone())
            canvas = own;
    }
    const Handle<Graphic> hit = canvas ? PointerInputModule::HitTestOn(*canvas, point) : nullptr;
    if (!hit)
        return false;
    const Handle<Node> met = hit->node();
    return !met->IsChildOf(node) && !node->IsChildOf(met) &&
           met->GetComponentInParent<UIFocusWindow>() != node->GetComponentInParent<UIFocusWindow>();
}

/// What the strip keeps in sight on the screens drawn under it, of `kept`: the controls that take taps, the parts that
/// hear a press of their own, as a team's combinations and the hub's banners, and the places of figures, as a team's
/// locked place for a friend; each on screen as far as the masks that it stands in leave it in sight. Not what covers
/// the whole screen, as a layer that takes the taps that nothing else takes.
List<Rect> KeptInSightBelow(const Handle<Node>& strip, const List<Handle<Node>>& kept, bool listEntries = true)
{
    List<Rect> parts;
    const Rect screen({}, Screen::size());
    const int own = SortingOf(*strip);
    for (const Handle<Node>& each : kept) {
        if (!each || !each->activeInHierarchy())
            continue;
        const Node& node = *each;
        if (const Handle<Control> control = node.GetComponent<Control>(); control && !control->isUsable())
            continue;
        if (node.IsChildOf(strip) || &node == strip.get() || SortingOf(node) >= own)
            continue;
        if (!listEntries && IsListEntry(node))
            continue;
        Rect seen = Canvas::ScreenRectOf(node).Intersection(screen);
        for (const Node* at = node.parent().get(); at; at = at->parent().get()) {
            if (const Handle<Mask> mask = at->GetComponent<Mask>(); mask && mask->enabled()) {
                const Rect clip = mask->clipRect();
                const Vector2 first = Canvas::LocalToScreen(*at, clip.min());
                const Vector2 second = Canvas::LocalToScreen(*at, clip.max());
                seen = seen.Intersection(Rect::MinMax(Vector2::Min(first, second), Vector2::Max(first, second)));
            }
        }
        if (seen.width > 0 && seen.height > 0 && !(seen.width >= screen.width && seen.height >= screen.height) &&
            !IsUnderAnotherWindow(each, seen.center()))
            parts.Add(seen);
    }
    return parts;
}

/// The x nearest to `place`'s at which it stands clear of `parts` by `gap` between `left` and `right`, if any.
std::optional<float> NearestClearX(const Rect& place, const List<Rect>& parts, float gap, float left, float right)
{
    List<Vector2> taken;
    for (const Rect& part : parts) {
        if (part.yMin() - gap < place.yMax() && part.yMax() + gap > place.yMin())
            taken.Add({part.xMin() - gap, part.xMax() + gap});
    }
    taken.Sort([](const Vector2& first, const Vector2& second) { return first.x < second.x; });
    std::optional<float> nearest;
    const auto consider = [&](float from, float to) {
        if (to - from < place.width)
            return;
        const float x = std::clamp(place.x, from, to - place.width);
        if (!nearest || std::abs(x - place.x) < std::abs(*nearest - place.x))
            nearest = x;
    };
    float from = left;
    for (const Vector2& stretch : taken) {
        consider(from, std::min(stretch.x, right));
        from = std::max(from, stretch.y);
    }
    consider(from, right);
    return nearest;
}

} // namespace

bool UIPopupQuestNotice::IsStale(const Notice& notice)
{
    if (notice.kind != Kind::GUIDE_QUEST)
        return false;
    const auto guide = GuideQuestManager::Instance();
    const auto step = GuideQuestData::GetTableData(notice.id);
    return guide && step && guide->CurrentQuestId() != step->m_iID;
}

bool UIPopupQuestNotice::isNoticeAvailable()
{
    return !s_bPauseNotice && s_fHideTime < Time::time() && !UIPopupKestrelGet::isShow() && !PopupInFront();
}

void UIPopupQuestNotice::ShowHeldNotices()
{
    if (!s_bHeldForPopup || !isNoticeAvailable())
        return;
    s_bHeldForPopup = false;
    ShowQuestComplete();
}

void UIPopupQuestNotice::NoticeSimpleString(std::string szTitle, std::string szContent)
{
    Raise({.kind = Kind::TEXT, .title = std::move(szTitle), .content = std::move(szContent)});
}

void UIPopupQuestNotice::Raise(Notice notice)
{
    if (const auto strip = isNoticeAvailable() ? OpenStrip() : nullptr)
        return strip->Fill(notice);

    if (PopupInFront())
        s_bHeldForPopup = true;
    if (notice.kind == Kind::STAGE_OPEN)
        std::erase_if(s_queueNotices, [](const Notice& waiting) { return waiting.kind == Kind::STAGE_OPEN; });
    s_queueNotices.insert(std::ranges::upper_bound(s_queueNotices, notice.kind, {}, &Notice::kind), notice);
}

void UIPopupQuestNotice::ShowQuestComplete()
{
    if (const auto strip = s_queueNotices.empty() ? nullptr : OpenStrip())
        strip->UpdateNotice();
}

void UIPopupQuestNotice::ResumeNotice()
{
    s_bPauseNotice = false;
    ShowQuestComplete();
}

void UIPopupQuestNotice::ForgetNotices()
{
    s_queueNotices.clear();
    s_bHeldForPopup = false;
}

void UIPopupQuestNotice::OnCreate()
{
    StringData::s_onLanguage.Add(this, &UIPopupQuestNotice::OnLanguage);
}

void UIPopupQuestNotice::OnDestroy()
{
    StringData::s_onLanguage.Remove(this, &UIPopupQuestNotice::OnLanguage);
}

void UIPopupQuestNotice::OnEnable()
{
    // Mended: it stood clear in its late update, which reads the layout of the frame before, so that for the frame of
    // a live resize it kept the place found for the former shape.
    AfterLayout::onLaidOut.Add(this, &UIPopupQuestNotice::StandClear);
}

void UIPopupQuestNotice::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &UIPopupQuestNotice::StandClear);
    s_fHideTime = NeverShown;
    m_eNoticeType = ENoticeType::NONE;
    m_shown.reset();
}

void UIPopupQuestNotice::StandClear()
{
    if (!m_designedPosition) {
        m_designedPosition = node()->anchoredPosition();
        m_fDesignedWidth = node()->sizeDelta().x;
    }
    // Each frame from its designed width, whatever width it stood clear of the controls at.
    node()->sizeDelta({m_fDesignedWidth, node()->sizeDelta().y});
    const Vector2 lifted = *m_designedPosition + Vector2{0, Lift()};
    const auto canvas = Canvas::RootOf(*node());
    const float scale = canvas ? canvas->scaleFactor() : 0;
    Rect place = Canvas::ScreenRectOf(*node());
    const Vector2 shift = (lifted - node()->anchoredPosition()) * scale;
    place.x += shift.x;
    place.y += shift.y;
    if (scale <= 0) {
        node()->anchoredPosition(lifted);
        return;
    }
    // The pivot's place moves as the strip's top and middle do.
    const Rect clear = ClearOfControlsBelow(place);
    node()->sizeDelta({clear.width / scale, node()->sizeDelta().y});
    const Vector2 moved{clear.center().x - place.center().x, clear.yMax() - place.yMax()};
    node()->anchoredPosition(lifted + moved / scale + ClearOfLayersBelow(clear));
}

Rect UIPopupQuestNotice::ClearOfControlsBelow(const Rect& place) const
{
    // And what the layers between show, as a guide's line, from which the strip moved on afterwards without looking:
    // at 1280x720 off the line's box onto the robot missions' tile below it.
    const Surroundings& around = Surrounding();
    const List<Rect> layers = PartsOfLayersBelow(*node(), around.layers);
    List<Rect> controls = KeptInSightBelow(node(), around.kept);
    controls.AddRange(layers);
    if (!controls.Exists([&](const Rect& control) { return control.Overlaps(place); }))
        return place;
    if (const std::optional<Rect> free = FreeStretchBelow(place, controls))
        return *free;
    // Where no stretch is free of them all, as on a narrow phone's hero list or a small window's, whose tabs, filters,
    // sort keys and cards span its width, it lies over a list's entries, which scroll, rather than over the screen's
    // fixed controls: "Rising Star" lay over the hero list's sort keys at 800x600.
    List<Rect> fixed = KeptInSightBelow(node(), around.kept, false);
    fixed.AddRange(layers);
    return FreeStretchBelow(place, fixed).value_or(place);
}

std::optional<Rect> UIPopupQuestNotice::FreeStretchBelow(const Rect& place, const List<Rect>& controls) const
{
    const float scale = Canvas::RootOf(*node())->scaleFactor();
    const float gap = ClearGap * scale;
    const float least = std::min(LeastWidth * scale, place.width);
    for (float drop = 0; place.y - drop >= gap; drop += RowStep) {
        Rect row = place;
        row.y -= drop;
        List<Vector2> taken;
        for (const Rect& control : controls) {
            if (control.yMin() - gap < row.yMax() && control.yMax() + gap > row.yMin())
                taken.Add({control.xMin() - gap, control.xMax() + gap});
        }
        taken.Sort([](const Vector2& first, const Vector2& second) { return first.x < second.x; });
        // The widest free stretch of the row, as wide as the strip at most, nearest its place.
        std::optional<Rect> widest;
        const auto consider = [&](float from, float to) {
            const float width = std::min(to - from, place.width);
            if (width < least - 0.5f || (widest && width <= widest->width))
                return;
            widest = Rect{std::clamp(place.x, from, to - width), row.y, width, row.height};
        };
        float from = gap;
        for (const Vector2& stretch : taken) {
            consider(from, std::min(stretch.x, float(Screen::width()) - gap));
            from = std::max(from, stretch.y);
        }
        consider(from, float(Screen::width()) - gap);
        if (widest)
            return widest;
    }
    return std::nullopt;
}

Vector2 UIPopupQuestNotice::ClearOfLayersBelow(const Rect& place) const
{
    const List<Rect> parts = PartsOfLayersBelow(*node(), Surrounding().layers);
    const float scale = Canvas::RootOf(*node())->scaleFactor();
    const float gap = ClearGap * scale;
    if (!parts.Exists([&](const Rect& part) { return part.Overlaps(place); }))
        return Vector2::zero;
    // Within the screen's sides, or as far as the strip reaches past them where it is wider.
    const float left = std::min(gap, place.xMin());
    const float right = std::max(float(Screen::width()) - gap, place.xMax());
    // The nearest by the way there, across and down.
    std::optional<Vector2> best;
    const auto length = [](const Vector2& move) { return std::abs(move.x) + std::abs(move.y); };
    for (float drop = 0; place.y - drop >= gap; drop += RowStep) {
        if (best && drop > length(*best))
            break;
        Rect row = place;
        row.y -= drop;
        if (const auto x = NearestClearX(row, parts, gap, left, right)) {
            const Vector2 move{*x - place.x, -drop};
            if (!best || length(move) < length(*best))
                best = move;
        }
    }
    return best ? *best / scale : Vector2::zero;
}

const UIPopupQuestNotice::Surroundings& UIPopupQuestNotice::Surrounding() const
{
    // The strip walked every scene three times in each frame that it stood shown; it looks again only once they have
    // changed, or another window has come to the front.
    const auto focused = UIFocusWindow::GetFocusedWindow();
    const Handle<Node> screen = focused ? focused->node() : nullptr;
    Surroundings& around = m_surroundings;
    if (around.isFound && around.hierarchyVersion == Node::hierarchyVersion() && around.screen == screen)
        return around;
    around = {.hierarchyVersion = Node::hierarchyVersion(), .isFound = true, .screen = screen};
    around.kept = FindKeptParts();
    for (const Handle<Canvas>& layer : Canvas::All())
        around.layers.Add({layer, layer->node()->GetComponentsInChildren<Graphic>()});
    if (screen) {
        around.screenLabels = screen->GetComponentsInChildren<Label>();
        around.screenControls = screen->GetComponentsInChildren<Control>();
    }
    return around;
}

float UIPopupQuestNotice::Lift() const
{
    const auto focused = UIFocusWindow::GetFocusedWindow();
    const auto canvas = Canvas::RootOf(*node());
    if (!focused || PopupInFront() || !canvas || !m_designedPosition)
        return 0;
    // A screen is a column that keeps room at its top for the bar above it; a window of another build keeps the
    // strip's place.
    const Handle<Node> screen = focused->node();
    const auto column = screen->GetComponent<LineLayout>();
    const float scale = canvas->scaleFactor();
    if (!column || scale <= 0)
        return 0;

    // Screen rectangles run up from the window's foot.
    Rect strip = Canvas::ScreenRectOf(*node());
    strip.y += (m_designedPosition->y - node()->anchoredPosition().y) * scale;
    const float top = Canvas::ScreenRectOf(*screen).yMax() - column->padding().top * scale;
    List<Rect> things;
    const auto add = [&](const Node& thing) {
        const Rect rect = Canvas::ScreenRectOf(thing);
        if (rect.xMax() > strip.xMin() && rect.xMin() < strip.xMax())
            things.Add(rect);
    };
    const Surroundings& around = Surrounding();
    for (const auto& label : around.screenLabels)
        if (label && label->activeInHierarchy() && !label->text().empty())
            add(*label->node());
    for (const auto& control : around.screenControls)
        if (control && control->activeInHierarchy())
            add(*control->node());
    if (things.FindAll([&](const Rect& thing) { return thing.Overlaps(strip); }).IsEmpty())
        return 0;

    float firstRow = std::numeric_limits<float>::lowest();
    for (const Rect& thing : things)
        firstRow = std::max(firstRow, thing.yMax());
    const float room = top - firstRow;
    if (room < strip.height)
        return 0;
    const float gap = std::min(8 * scale, (room - strip.height) / 2);
    return (firstRow + gap - strip.yMin()) / scale;
}

void UIPopupQuestNotice::OnLanguage(LANGUAGE /*language*/)
{
    if (!m_shown || !activeInHierarchy())
        return;
    const float hideTime = s_fHideTime;
    Fill(*m_shown);
    s_fHideTime = hideTime;
}

void UIPopupQuestNotice::UpdateNotice()
{
    // A popup that opens over the strip sends its notice back to wait, whole, until the popups are answered.
    if (m_shown && PopupInFront()) {
        s_queueNotices.push_front(*m_shown);
        s_bHeldForPopup = true;
        SetActive(false);
        return;
    }
    if (s_fHideTime > Time::time())
        return;
    SetActive(false);
    // A guide's step claimed while its notice waited behind the guide's popup was told "complete" after its reward.
    while (!s_queueNotices.empty() && IsStale(s_queueNotices.front()))
        s_queueNotices.pop_front();
    if (s_queueNotices.empty())
        return;
    Fill(s_queueNotices.front());
    s_queueNotices.pop_front();
    SetActive(true);
}

void UIPopupQuestNotice::Fill(const Notice& notice)
{
    m_shown = notice;
    switch (notice.kind) {
    case Kind::QUEST:
        if (const auto quest = QuestData::GetTableData(notice.id))
            Show(ENoticeType::QUEST, StringData::GetTextQuestReNotice(quest->m_eType),
                 StringData::GetLocalizedString(quest->m_szName));
        break;
    case Kind::EVENT_QUEST:
        if (const auto quest = EventQuestData::GetTableData(notice.id))
            Show(ENoticeType::QUEST, StringData::GetTextEventQuestNotice(),
                 StringData::GetLocalizedString(quest->m_szName));
        break;
    case Kind::GUILD_QUEST:
        if (const auto quest = GuildQuestList::GetTableData(notice.id))
            Show(ENoticeType::QUEST, StringData::GetTextGuildQuestNotice(),
                 StringData::GetLocalizedString(quest->m_szQuestName));
        break;
    case Kind::GUIDE_QUEST:
        if (const auto step = GuideQuestData::GetTableData(notice.id)) {
            Show(ENoticeType::GUIDE_QUEST,
                 StringData::FormatLocalizedString("STRING_CODE_QUEST_COMPLETE_NOTICE",
                                                   StringData::GetLocalizedString("가이드 퀘스트")),
                 StringData::GetLocalizedString(step->m_szName));
        }
        break;
    case Kind::STAGE_OPEN:
        if (const auto stage = MapAdventureData::GetTableData(notice.id)) {
            Show(ENoticeType::STAGE_OPEN,
                 StringData::FormatLocalizedString("STRING_CODE_MISSION_STAGE_DIFFICULTY_OPEN",
                                                   StringData::GetTextMissionDifficulty(notice.difficulty, false)),
                 StringData::FormatLocalizedString(
                     "STRING_CODE_MISSION_STAGE_OPEN",
                     StringData::GetTextMissionStageName(stage, notice.difficulty, false)));
        }
        break;
    case Kind::TEXT: Show(ENoticeType::TEXT, notice.title, notice.content); break;
    }
}

void UIPopupQuestNotice::Show(ENoticeType eType, std::string_view szTitle, std::string_view szContent)
{
    s_fHideTime = Time::time() + m_fShowDuration;
    m_txtQuestType->text(std::string(szTitle));
    m_txtQuestName->text(std::string(szContent));
    m_eNoticeType = eType;
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "quest notices", &UIPopupQuestNotice::RestoreDefaults);
const FrameStep heldNotices(Phase::Input, "quest notices held for a popup", &UIPopupQuestNotice::ShowHeldNotices);

} // namespace

void UIPopupQuestNotice::RestoreDefaults()
{
    ForgetNotices();
    s_fHideTime = NeverShown;
    s_bPauseNotice = false;
    s_bHeldForPopup = false;
}

} // namespace orvex
