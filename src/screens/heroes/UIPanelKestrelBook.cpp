/*
 * Shows one series at a time as a page of hero models with their robot, and slides between pages.
 * InitSeries is the centre: it picks the page, sets the slide's target and starts routines that
 * build the models and fill the quest rows over several frames. OnUpdate moves the common root,
 * fits the models to their places and keeps the current page animated. Pages are reused in a ring,
 * and their models are borrowed from the object pool and must go back to it. Routines run only
 * while the window has the focus; gaining it rebuilds the current series.
 */
#include "screens/heroes/UIPanelKestrelBook.h"

#include "assets/AssetManager.h"
#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorObject.h"
#include "features/quests/UIRewardItem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/QuestInfo.h"
#include "state/TutorialKind.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/quests/QuestData.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UILocalizedText.h"
#include "ui/filters/UISeriesIconItem.h"

namespace orvex {

REFLECT(UIPanelKestrelBook::Members)
{
    FIELDS(m_tranRoot, m_objStars, m_arrStarGrids, m_arrNames);
}

REFLECT(UIPanelKestrelBook::SeriesFormation)
{
    FIELDS(m_transRoot, m_transTitanframe, m_fKestrelScale, m_fTitanframeScale, m_vKestrelRotation,
           m_vTitanframeRotation, m_arrMembers);
}

REFLECT(UIPanelKestrelBook, UIFocusWindow)
{
    FIELDS(m_transModelRoot, m_formation, m_fScrollDuration, m_objNextButton, m_objPrevButton, m_imgSeriesMark,
           m_txtSeriesName, m_objSeriesQuest, m_sldQuestKestrelProgress, m_txtQuestKestrelProgress,
           m_compKestrelRewardItem, m_sldQuestGradeProgress, m_txtQuestGradeProgress, m_compGradeRewardItem,
           m_compSeriesIcons);
    METHODS(OnClickNext, OnClickPrev, OnClickTitanframeHelp);
}

namespace {

constexpr auto PanelTitle = "영웅 도감";
constexpr float AppearSpeed = 3;
// The quest scan pauses at rows 0, 10, 20 and so on, which spreads a long table over many frames.
constexpr int QuestRowsAFrame = 10;

/// Star grids hold their stars as children; one is shown per evolution step.
void ShowStars(const Handle<Node>& grid, int iStars)
{
    if (!grid)
        return;
    // A count of 0 hides the whole grid. With 4 stars in a grid of 6, children 0 to 3 show and the
    // last two are off.
    grid->SetActive(iStars > 0);
    for (int i = 0; i < grid->childCount(); ++i)
        grid->GetChild(i)->SetActive(i < iStars);
}

/// A model of the pool on the UI layer, parented to its place and faded in.
void PlaceModel(const Handle<ActorObject>& model, const Handle<Node>& place, Vector3 rotation, float scale)
{
    model->SetLayer(Layers::UI);
    // Mended: keeping the pooled model's world size made it larger than its place on any canvas scaled below one (a
    // book opened at 4:3 or on a tall screen showed its heroes overlapping); its size is the canvas's, as its place's.
    model->node()->SetParent(place, false);
    model->node()->localPosition({});
    model->node()->localEulerAngles(rotation);
    // The scale is multiplied onto the model's own, so this runs once per placing. The caller
    // stores the result, from which FitModels works.
    model->node()->localScale(model->node()->localScale() * scale);
    model->EnableStipple(true);
    // The model starts fully transparent, so that it doesn't flash up before the fade begins.
    model->SetModelTranparency(0);
    model->StartAppearModel(AppearSpeed);
}

/// The widest that a place grows, which it is from a tall phone up: in a narrower one the hero narrows with it.
constexpr float RoomyPlaceWidth = 160;
/// The width of the robot's place in the template, which it has at its size; a narrower place draws it narrower.
constexpr float RobotPlaceWidth = 280;

} // namespace

// ---- A page ----

Vector3 UIPanelKestrelBook::SeriesFormation::position() const
{
    return m_transRoot ? m_transRoot->localPosition() : Vector3{};
}

void UIPanelKestrelBook::SeriesFormation::position(Vector3 value) const
{
    if (m_transRoot)
        m_transRoot->localPosition(value);
}

void UIPanelKestrelBook::SeriesFormation::ClearModels()
{
    m_lstKestrelData.Clear();
    for (const Handle<ActorObject>& model : m_lstKestrelModel) {
        if (!model)
            continue;
        // The pool may hand the same model to another screen, so the grey colouring and the
        // changed materials are undone before it goes back.
        model->RestoreColor();
        model->RestoreMaterials();
        ObjectPoolManager::PushInstance(model);
    }
    // Models, rows and placed scales share their indexes, so the three lists are always emptied
    // together.
    m_lstKestrelModel.Clear();
    m_lstPlacedScale.Clear();
}

void UIPanelKestrelBook::SeriesFormation::PlayAction() const
{
    // A page still being built plays nothing; its models show the waiting action until the build
    // is done.
    if (!m_bLoadComplete)
        return;
    for (int i = 0; i < m_lstKestrelModel.Count(); ++i) {
        if (const auto& model = m_lstKestrelModel[i])
            model->PlayAttack(
                i < m_lstKestrelData.Count() && m_lstKestrelData[i] ? m_lstKestrelData[i]->m_iDefaultAnimation : 0);
    }
}

void UIPanelKestrelBook::SeriesFormation::FitModels() const
{
    // This runs every frame, so each scale is worked out from the stored placed scale and not from
    // the current one, which would shrink further each time. A place 120 wide gives 120 / 160 =
    // 0.75, one of 200 gives 1.
    for (int i = 0; i < m_lstKestrelModel.Count() && i < m_lstPlacedScale.Count(); ++i) {
        const Handle<ActorObject>& model = m_lstKestrelModel[i];
        // The robot is left out because FitRobot scales its place instead; fitting both would
        // shrink it twice.
        if (!model || model->node()->parent() == m_transTitanframe)
            continue;
        const float room = model->node()->parent()->rect().width;
        const float fit = room > 0 ? std::min(1.0f, room / RoomyPlaceWidth) : 1.0f;
        model->node()->localScale(m_lstPlacedScale[i] * fit);
    }
    FitRobot();
}

void UIPanelKestrelBook::SeriesFormation::FitRobot() const
{
    if (!m_transTitanframe || !m_transTitanframe->parent())
        return;
    // Mended: the robot stood at its size 140 units below its place's middle in a place of any height, so that on a
    // short phone's window, whose place under the heroes is lower than that, it stood over the heroes' names and stars
    // with its legs cut off by the stage's foot; it is drawn smaller with a lower place, its feet on the place's foot.
    if (!m_vTitanframeAt)
        m_vTitanframeAt = m_transTitanframe->anchoredPosition();
    // And on a square window's canvas, as 540x540's, whose place beside the heroes gives way below its width, it is
    // drawn narrower with it, where it ran past the screen's right edge.
    const float belowTheMiddle = -m_vTitanframeAt->y;
    const Rect room = m_transTitanframe->parent()->rect();
    // The smaller of the two fits wins. For a place 140 below the middle, a room 280 wide and 210
    // high gives 1 by width and 210 / 280 = 0.75 by height. The offset becomes -105, which is just
    // the foot of the room.
    float fit = room.width > 0 ? std::min(1.0f, room.width / RobotPlaceWidth) : 1.0f;
    if (room.height > 0 && belowTheMiddle > 0)
        fit = std::min(fit, room.height / (2 * belowTheMiddle));
    const Vector3 scale = Vector3::one * fit;
    // Position and scale are written only when they differ, as this is called every frame and
    // mostly finds nothing to change.
    if (m_transTitanframe->localScale() != scale)
        m_transTitanframe->localScale(scale);
    if (m_transTitanframe->anchoredPosition() != *m_vTitanframeAt * fit)
        m_transTitanframe->anchoredPosition(*m_vTitanframeAt * fit);
}

void UIPanelKestrelBook::SeriesFormation::UpdateSeries() const
{
    if (!m_bLoadComplete)
        return;
    for (const Handle<ActorObject>& model : m_lstKestrelModel) {
        // An attack that has run out leaves the model without an animation; this puts it back to
        // waiting.
        if (model && !model->isPlayAnimation())
            model->PlayAction(ActorObject::ACTION::WAIT);
    }
}

// ---- Opening and choosing a series ----

void UIPanelKestrelBook::InitKestrelBook(int iSeriesNo)
{
    // Only the first valid call fills the icon list; later ones do nothing. A negative number
    // leaves the flag unset, so a valid call can still follow.
    if (iSeriesNo < 0 || bInitSeriesIcon)
        return;
    bInitSeriesIcon = true;
    m_compSeriesIcons.InitSeriesIcon(iSeriesNo, {this, &UIPanelKestrelBook::OnClickSeries});
}

void UIPanelKestrelBook::OnClickSeries(int iSeriesNo)
{
    if (iSeriesNo >= 0)
        InitSeries(iSeriesNo);
}

void UIPanelKestrelBook::OnClickNext()
{
    // The bounds aren't tested here: InitSeries hides the button at either end and returns for a
    // number without a series.
    InitSeries(m_iCurrenSeriesNo + 1);
}

void UIPanelKestrelBook::OnClickPrev()
{
    InitSeries(m_iCurrenSeriesNo - 1);
}

void UIPanelKestrelBook::OnClickTitanframeHelp()
{
    GlobalTopUI::OpenOkPopUp(
        "help", PopupText::Finished("Help"),
        PopupText::Finished(Concat(StringData::GetLocalizedString("TITANFRAME_ACTIVATE_DESC_1"), "\n",
                                   StringData::GetLocalizedString("TITANFRAME_ACTIVATE_DESC_2"))),
        {});
}

void UIPanelKestrelBook::InitSeries(int iSeriesNo)
{
    // A build still running for the former choice is ended first, or two routines could fill pages
    // at once.
    m_coFormation.Stop();
    m_compKestrelRewardItem->SetActive(false);
    m_compGradeRewardItem->SetActive(false);
    // The scan is started once and its result kept. The second flag prevents another start while
    // it runs, and a routine is started only on an active node.
    if (!m_bisLoadCachedQuestData && !m_bCachingQuests && node()->activeInHierarchy()) {
        m_bCachingQuests = true;
        m_coQuestCache = StartRoutine(CoCacheQuests());
    }
    if (m_formation.Count() < FORMATION_LENGTH || !m_transModelRoot)
        return;
    // A start time of 0 tells UpdateScroll to take the time at its first moving frame. The slide
    // begins from the last target, so a choice made during a slide goes on from where that one
    // would have ended.
    m_fStartTime = 0;
    m_bWaitScroll = true;
    m_vStartRootPos = m_vTargetRootPos;

    const Ref<const SeriesData> series = SeriesData::GetSeries(iSeriesNo);
    if (!series)
        return;
    m_imgSeriesMark->sprite(AssetManager::LoadAsset<Sprite>(series->m_szIconPath));
    m_txtSeriesName->text(StringData::GetLocalizedString(series->m_szName));

    // Opening the first series, or the same one again, rebuilds the page in place without a slide.
    if (iSeriesNo != m_iCurrenSeriesNo && m_iCurrenSeriesNo != 0) {
        const Vector3 from = m_formation[m_iCurrenIndex].position();
        // The next page of the ring is put beside the current one and the root moves the opposite
        // way. With a step of 1000 to the right, a page at 0 puts the new one at 1000 and the
        // root's target goes from 0 to -1000. Pages are never moved back to the middle, so both
        // positions add up over time.
        m_iCurrenIndex = (m_iCurrenIndex + 1) % FORMATION_LENGTH;
        const Vector3 step =
            iSeriesNo > m_iCurrenSeriesNo ? SeriesFormation::RIGHT_POSITION : SeriesFormation::LEFT_POSITION;
        m_formation[m_iCurrenIndex].position(from + step);
        m_vTargetRootPos = m_vTargetRootPos - step;
    }
    // Cleared before the routine starts, so the updates in between don't animate a page that is
    // about to be emptied.
    m_formation[m_iCurrenIndex].m_bLoadComplete = false;
    if (node()->activeInHierarchy())
        m_coFormation = StartRoutine(CoLoadFormation(m_iCurrenIndex, series));

    // Stored only now, because the slide above compares the new number with the old one; the quest
    // area below reads the new one.
    m_iCurrenSeriesNo = series->m_iNo;
    UISeriesIconItem::selectedItem(m_iCurrenSeriesNo);
    SetActiveEx(m_objNextButton, m_iCurrenSeriesNo < SeriesData::MAX_SERIES_APPEAR_NO());
    SetActiveEx(m_objPrevButton, m_iCurrenSeriesNo > 1);
    InitSeriesQuestRe();
}

// ---- Building a page ----

Routine UIPanelKestrelBook::CoLoadFormation(int iIndex, Ref<const SeriesData> series)
{
    // This reference is held across frames, so m_formation must not be resized while a build runs.
    // The series is passed by value, which keeps it alive for the same time.
    SeriesFormation& formation = m_formation[iIndex];
    formation.m_bLoadComplete = false;
    if (!series || formation.m_arrMembers.IsEmpty()) {
        formation.m_bLoadComplete = true;
        co_return;
    }
    formation.ClearModels();
    const List<int>& heroes = series->listKestrels();
    const int c = heroes.Count();
    // Each layout is made for one number of heroes: three heroes use the entry at index 2, and all
    // others are hidden.
    for (int k = 0; k < formation.m_arrMembers.Count(); ++k) {
        const Members& layout = formation.m_arrMembers[k];
        SetActiveEx(layout.m_tranRoot, k == c - 1);
        SetActiveEx(layout.m_objStars, false);
        if (k == c - 1) {
            for (const Handle<Node>& grid : layout.m_arrStarGrids)
                SetActiveEx(grid, false);
        }
    }
    // A series with no heroes, or more than there are layouts, shows none, but its robot is still
    // built.
    if (c >= 1 && c <= formation.m_arrMembers.Count() && formation.m_arrMembers[c - 1].m_tranRoot) {
        const Members& layout = formation.m_arrMembers[c - 1];
        SetActiveEx(layout.m_objStars, true);
        const int places = std::min(c, layout.m_tranRoot->childCount());
        for (int i = 0; i < places; ++i) {
            const auto row = KestrelData::GetTableData(heroes[i]);
            const auto model = row ? Cast<ActorObject>(ObjectPoolManager::PopInstance(row->m_szModelPath)) : nullptr;
            if (!model)
                continue;
            // A hero without a row or model leaves its place empty and adds nothing here, so a
            // list index need not be the number of the place.
            formation.m_lstKestrelData.Add(row);
            formation.m_lstKestrelModel.Add(model);
            PlaceModel(model, layout.m_tranRoot->GetChild(i), formation.m_vKestrelRotation,
                       row->m_fModelScale * formation.m_fKestrelScale);
            formation.m_lstPlacedScale.Add(model->node()->localScale());
            // Fitted at once, so the model isn't drawn at full size in a narrow place before the
            // next update.
            formation.FitModels();
            const Handle<Node> grid = i < layout.m_arrStarGrids.Count() ? layout.m_arrStarGrids[i] : nullptr;
            if (i < layout.m_arrNames.Count())
                TextEx::SetLocalizedText(layout.m_arrNames[i], row->m_szName);
            // An owned hero is coloured, animated and shows its evolution as stars, which is also
            // recorded for the book. One not owned is grey, without stars, and frozen by an
            // animation speed of 0.
            if (const Ref<Character> owned = UserManager::GetCharacterID(row->TID)) {
                model->EnableGrayScale(false);
                ShowStars(grid, owned->m_iEvolution);
                Vorn5DataManager::SaveKestrelBook(row->TID, owned->m_iEvolution);
                model->SetAniSpeed(1);
            } else {
                model->EnableGrayScale(true);
                SetActiveEx(grid, false);
                model->SetAniSpeed(0);
            }
            model->PlayAction(ActorObject::ACTION::WAIT);
            // One hero is placed per frame, which spreads the cost of fetching the models.
            co_await NextFrame();
        }
    }

    if (formation.m_transTitanframe) {
        const int robotId = TitanframeData::GetSeriesTitanframeId(series->TID);
        const auto robotRow = robotId != 0 ? TitanframeData::GetTableData(robotId) : nullptr;
        const auto robot =
            robotRow ? Cast<ActorObject>(ObjectPoolManager::PopInstance(robotRow->m_szModelPath)) : nullptr;
        formation.m_transTitanframe->SetActive(bool(robot));
        if (robot) {
            // The robot joins the same lists after the heroes, so clearing, attacking and waiting
            // treat it like them.
            formation.m_lstKestrelData.Add(robotRow);
            formation.m_lstKestrelModel.Add(robot);
            PlaceModel(robot, formation.m_transTitanframe, formation.m_vTitanframeRotation,
                       robotRow->m_fModelScale * formation.m_fTitanframeScale);
            formation.m_lstPlacedScale.Add(robot->node()->localScale());
            robot->PlayManagedParticles(false);
            const bool bReady = UserManager::CheckUserTitanframeReady(robotId);
            robot->EnableGrayScale(!bReady);
            robot->SetAniSpeed(bReady ? 1.0f : 0.0f);
            if (bReady)
                robot->PlayAction(ActorObject::ACTION::WAIT);
        }
    }
    // Set last. A build stopped midway leaves this false, so the page stays still until the next
    // build.
    formation.m_bLoadComplete = true;
}

// ---- The page slide ----

void UIPanelKestrelBook::OnUpdate()
{
    UpdateScroll();
    // All pages are fitted, not just the current one, since the one sliding out is still in view.
    for (const SeriesFormation& formation : m_formation)
        formation.FitModels();
    if (m_formation.Count() >= FORMATION_LENGTH)
        m_formation[m_iCurrenIndex].UpdateSeries();
}

void UIPanelKestrelBook::UpdateScroll()
{
    // Once the root is at its target nothing below runs, so the attack at the end plays once per
    // slide.
    if (!m_transModelRoot || m_transModelRoot->localPosition() == m_vTargetRootPos)
        return;
    // The first frame after a choice is let pass, so the clock doesn't start in the frame that
    // begins the build.
    if (std::exchange(m_bWaitScroll, false))
        return;
    if (m_fStartTime <= 0)
        m_fStartTime = Time::time();
    // With a duration of 0.4 s, 0.1 s after the start gives 0.25. A duration of zero or less goes
    // straight to the end.
    const float t = m_fScrollDuration > 0 ? (Time::time() - m_fStartTime) / m_fScrollDuration : 1;
    if (t < 1) {
        m_transModelRoot->localPosition(Vector3::Lerp(m_vStartRootPos, m_vTargetRootPos, t));
        return;
    }
    // The exact target is set and not a last blend, because the test at the top compares for
    // equality.
    m_transModelRoot->localPosition(m_vTargetRootPos);
    if (m_formation.Count() < FORMATION_LENGTH)
        return;
    // The page that slid out stands a page aside, where a screen wider than 16:9 still shows its edge.
    for (int i = 0; i < m_formation.Count(); ++i) {
        if (i != m_iCurrenIndex)
            m_formation[i].ClearModels();
    }
    m_formation[m_iCurrenIndex].PlayAction();
}

// ---- Quests ----

Routine UIPanelKestrelBook::CoCacheQuests()
{
    m_bisLoadCachedQuestData = false;
    // An earlier scan may have been stopped midway; without clearing, its quests would be in the
    // lists twice.
    m_CachedQuestData.Clear();
    int iRow = 0;
    for (const auto& [id, quest] : QuestData::dataDictionary()) {
        if (iRow++ % QuestRowsAFrame == 0)
            co_await NextFrame();
        if (!quest || quest->m_eType != QuestData::TYPE::COLLECT_KESTREL ||
            !UserManager::IsCheckQuestValid(quest, false))
            continue;
        // The subtype is the key by which CoQuestArea looks up a series' quests.
        m_CachedQuestData.GetOrAdd(quest->GetSubType()).Add(quest);
    }
    // Lets a waiting CoQuestArea go on.
    m_bisLoadCachedQuestData = true;
    m_bCachingQuests = false;
}

void UIPanelKestrelBook::InitSeriesQuestRe()
{
    // The former fill is ended, so a slow one can't write an older series' quests over the new
    // ones.
    m_coQuestArea.Stop();
    if (node()->activeInHierarchy())
        m_coQuestArea = StartRoutine(CoQuestArea(m_iCurrenSeriesNo));
}

Routine UIPanelKestrelBook::CoQuestArea(int iSeriesNo)
{
    const Ref<const SeriesData> series = SeriesData::GetSeries(iSeriesNo);
    if (!m_objSeriesQuest || !series)
        co_return;
    while (!m_bisLoadCachedQuestData)
        co_await NextFrame();

    // The first quest of each condition that is still valid and has progress data is taken; later
    // ones are passed over.
    Ref<const QuestData> collect, grade;
    for (const Ref<const QuestData>& quest : m_CachedQuestData.Get(series->TID)) {
        // Validity is tested again: a quest just claimed gives way to its successor, which the cache once hid.
        if (!UserManager::IsCheckQuestValid(quest, false) || !UserManager::GetQuestInfo(quest->TID))
            continue;
        if (!collect && quest->m_eCondition == QuestData::CONDITION::KESTREL_COLLECT_SERIES_COUNT)
            collect = quest;
        if (!grade && quest->m_eCondition == QuestData::CONDITION::KESTREL_COLLECT_SERIES_GRADE)
            grade = quest;
    }
    ShowQuest(collect, m_sldQuestKestrelProgress, m_txtQuestKestrelProgress, m_compKestrelRewardItem);
    ShowQuest(grade, m_sldQuestGradeProgress, m_txtQuestGradeProgress, m_compGradeRewardItem);
}

void UIPanelKestrelBook::ShowQuest(const Ref<const QuestData>& quest, const Handle<Slider>& bar,
                                   const Handle<Label>& label, const Handle<UIRewardItem>& row) const
{
    // A series without this quest hides the row and empties the bar: they once kept the last series', whose quest
    // a tap then claimed.
    if (!quest) {
        SetActiveEx(row, false);
        if (bar)
            bar->value(0);
        SetTextEx(label, "");
        return;
    }
    const auto info = UserManager::GetQuestInfo(quest->TID);
    const int progress = info ? info->m_iProgress : 0;
    // With 3 of a needed 4 the bar stands at 0.75 and the label reads 3/4. Without progress the
    // bar is 0 and nothing is divided.
    if (bar)
        bar->value(progress > 0 ? float(progress) / float(quest->m_iConditionValue) : 0);
    SetTextEx(label, Format("{0}/{1}", progress, quest->m_iConditionValue));
    SetActiveEx(row, true);
    if (row)
        row->InitRewardItem(quest, false);
}

// ---- Lifecycle ----

void UIPanelKestrelBook::StopRoutines()
{
    m_coFormation.Stop();
    m_coQuestArea.Stop();
    m_coQuestCache.Stop();
    // A stopped scan can't clear this flag itself. Left set, it would keep InitSeries from
    // starting another, and CoQuestArea would wait forever.
    m_bCachingQuests = false;
}

void UIPanelKestrelBook::OnStart()
{
    UIFocusWindow::OnStart();
    // A quest change refills just the quest rows and leaves the models alone.
    UserManager::onQuestUpdated.Add(this, &UIPanelKestrelBook::InitSeriesQuestRe);
    HubServices::SetTutorialLobby(TUTORIAL_KIND::KESTRELBOOK);
}

void UIPanelKestrelBook::OnDestroy()
{
    UserManager::onQuestUpdated.RemoveAll(this);
    // The models hang under the pages' nodes, so they go back to the pool before the window is
    // torn down.
    for (SeriesFormation& formation : m_formation)
        formation.ClearModels();
    UIFocusWindow::OnDestroy();
}

void UIPanelKestrelBook::OnFocused()
{
    UIFocusWindow::OnFocused();
    // Everything is stopped before InitSeries starts afresh, which also completes a page left half
    // built when the focus went.
    StopRoutines();
    SetActiveEx(m_transModelRoot, true);
    if (m_transModelRoot)
        InitSeries(m_iCurrenSeriesNo);
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPanelKestrelBook::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
    // The models are hidden by their root, not returned to the pool; the next focus clears and
    // rebuilds the current page.
    SetActiveEx(m_transModelRoot, false);
    StopRoutines();
}

} // namespace orvex
