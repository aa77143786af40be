/*
 * Keeps the progress of a player's quests, event quests and guide while a request runs. Quests
 * that share a condition key form a chain with one count, and the account stores which quest of
 * the chain is current. Rules and charges report what happened by condition name, the matching
 * chains change, and their keys are noted. At the end of the turn the counts that mirror the
 * account's state are raised, then the guide is checked against them, and last the noted chains
 * are pushed.
 */
#include "server/game/Turn.h"
#include "platform/runtime/Format.h"
#include "protocol/quest/Quest.h"
#include "server/game/WireRecords.h"

#include <climits>

namespace orvex::server {

namespace {

constexpr auto QuestTable = "CONTENT_QUEST_RE";
/// A condition that has sub types carries them in the last three digits of its key.
constexpr int SubTypeRange = 1000;
/// The reward for finishing the guide. It names no condition.
constexpr int GuideFinishedQuest = 711410001;

} // namespace

// A chain whose stored id is not in the table, such as one just added, starts at the first quest
// with its key, with count and flags cleared. `quest` must be a row of the quest table, so that
// this search finds at least one.
QuestProgress& Turn::QuestChainOf(Row quest)
{
    const int key = quest.Int("m_iConditionKey");
    QuestProgress& chain = account.quests.GetOrAdd(key);
    if (!tables[QuestTable].Find(chain.id))
        chain = {.id = tables[QuestTable].Where("m_iConditionKey", key).First().id()};
    return chain;
}

QuestProgress& Turn::ChangeQuestChainOf(Row quest)
{
    // Noted once however often the chain changes, because PushChangedQuests sends its final state.
    if (const int key = quest.Int("m_iConditionKey"); !m_changedQuests.Contains(key))
        m_changedQuests.Add(key);
    return QuestChainOf(quest);
}

void Turn::AdvanceQuests(std::string_view condition, int amount, int subType)
{
    // Stops at INT_MAX: a count of INT_MAX - 2 advanced by 5 rises by 2.
    ChangeQuests(condition, subType, [&](int count) { return count + std::min(amount, INT_MAX - count); });
}

void Turn::RaiseQuests(std::string_view condition, int value, int subType)
{
    ChangeQuests(condition, subType, [&](int count) { return std::max(count, value); });
}

void Turn::ChangeQuests(std::string_view condition, int subType, const std::function<int(int)>& change)
{
    for (const Row quest : tables[QuestTable].Where("m_eCondition", condition)) {
        const int key = quest.Int("m_iConditionKey");
        // A key of 4017 belongs to sub type 17. A sub type of 0 takes in the chains of the
        // condition whatever their last digits.
        if (subType != 0 && key % SubTypeRange != subType)
            continue;
        const QuestProgress& chain = QuestChainOf(quest);
        // The condition may match several quests of one chain, but only the current one may count,
        // or a single event would be added more than once.
        if (chain.id != quest.id() || chain.isDone)
            continue;
        if (const int count = change(chain.count); count != chain.count)
            ChangeQuestChainOf(quest).count = count;
    }
}

void Turn::RestartQuests(std::string_view period)
{
    // Dropping the progress is enough: QuestChainOf builds the chain anew from its first quest
    // when it is next needed.
    for (const Row quest : tables[QuestTable].Where("m_eReset", period))
        account.quests.Remove(quest.Int("m_iConditionKey"));
}

void Turn::RaiseStandingQuests()
{
    if (const Row quest = tables[QuestTable].Find(GuideFinishedQuest); quest && account.guideEndTime != 0) {
        if (QuestChainOf(quest).count == 0)
            ChangeQuestChainOf(quest).count = 1;
    }
    // A level quest states its goal in experience.
    RaiseQuests("USER_LEVEL", account.exp);
    // The count keeps the highest balance seen at the end of a turn, so spending later does not
    // undo it.
    RaiseQuests("GOLD_HAVE_COUNT", account.gold);
    RaiseQuests("CRYSTAL_HAVE_COUNT", account.crystals);
    RaiseQuests("LINK_ACCOUNT", account.isLinked);
    RaiseQuests("KESTREL_COUNT", account.heroes.Count());

    // How many heroes have reached each mark, and the heroes and stars of each series.
    constexpr int LevelsPerMark = 10;
    Dictionary<std::string, int> heroesAtMark;
    Dictionary<int, std::pair<int, int>> collections;
    for (const auto& [id, hero] : account.heroes) {
        const int heroLevel = tables.LevelAt("CONTENT_KESTREL_EXP", hero.exp).id();
        heroesAtMark.GetOrAdd("GUIDEQUEST_KESTREL_2_LEVEL") += heroLevel >= 2;
        // A hero counts for each mark passed: level 25 for 10 and 20, and three stars for 1, 2 and
        // 3.
        for (int mark = LevelsPerMark; mark <= heroLevel; mark += LevelsPerMark)
            ++heroesAtMark.GetOrAdd(Format("KESTREL_{0}_LEVEL_COUNT", mark));
        for (int stars = 1; stars <= hero.evolution; ++stars)
            ++heroesAtMark.GetOrAdd(Format("KESTREL_{0}_STAR_COUNT", stars));
        if (const Row row = tables["CONTENT_KESTREL"].Find(id)) {
            auto& [heroes, stars] = collections.GetOrAdd(row.Int("m_iSeriesID"));
            ++heroes;
            stars += hero.evolution;
        }
    }
    for (const auto& [condition, count] : heroesAtMark)
        RaiseQuests(condition, count);
    for (const auto& [series, collection] : collections) {
        RaiseQuests("KESTREL_COLLECT_SERIES_COUNT", collection.first, series);
        RaiseQuests("KESTREL_COLLECT_SERIES_GRADE", collection.second, series);
    }
}

Row Turn::guideStep() const
{
    constexpr int StepsPerSeries = 100;
    const int step = account.guideQuest.id;
    // Step 7 of series 3 is row 307. Step 0 means that there is no current step.
    return step == 0 ? Row() : tables["Quest_Guide"].Find(StepsPerSeries * account.series + step);
}

void Turn::AdvanceGuide(std::string_view kind)
{
    if (const Row step = guideStep(); step && step.String("m_eType") == kind)
        SetGuideCount(std::min(account.guideQuest.count + 1, step.Int("m_iGoalValue")));
}

void Turn::RaiseGuideQuest()
{
    const Row step = guideStep();
    if (!step)
        return;
    // The position in this list is the difficulty that HasCleared takes. Another kind gives -1 and
    // is judged by its watching quest instead.
    const List<std::string> clearKinds = {"CLEAR_MISSION_EASY", "CLEAR_MISSION_NORMAL", "CLEAR_MISSION_HARD"};
    const int difficulty = clearKinds.IndexOf(step.String("m_eType"));
    const int goal = step.Int("m_iGoalValue");
    const Row watcher = tables[QuestTable].Find(step.Int("m_iQuestTableId"));

    // The goal of a stage step is the stage's id, and so is its count once the stage is cleared.
    const bool isMet = difficulty >= 0 ? HasCleared(goal, difficulty)
                                       : watcher && QuestChainOf(watcher).count >= watcher.Int("m_iConditionValue");
    if (isMet)
        SetGuideCount(goal);
}

void Turn::SetGuideCount(int count)
{
    if (std::exchange(account.guideQuest.count, count) != count)
        Push(P_GUIDE_QUEST_CHANGED_INFO::CreateBuilder().SetId(account.guideQuest.id).SetCount(count).Build());
}

void Turn::AdvanceEventQuests(ESpending spending, int amount)
{
    const int subType = static_cast<int>(spending);
    const Row first = tables["CONTENT_EVENT_QUEST"].Where("m_iConditionType", subType).Get(0);
    // A charge of 0 must not start a chain, since its start time is set here and TryAdd keeps it
    // afterwards.
    if (!first || amount == 0)
        return;
    account.eventQuests.TryAdd(subType, {.id = first.id(), .startTime = now});
    QuestProgress& chain = account.eventQuests[subType];
    if (chain.isDone)
        return;
    chain.count += std::min(amount, INT_MAX - chain.count);
    if (!m_changedEventQuests.Contains(subType))
        m_changedEventQuests.Add(subType);
}

void Turn::PushChangedQuests()
{
    auto changes = P_QUEST_CHANGED_LIST::CreateBuilder();
    // Emptying the list while reading it keeps a second call from sending the same changes again.
    for (const int key : std::exchange(m_changedQuests, {}))
        changes.AddQuestList(ToWire(account.quests[key]));
    if (changes.QuestListCount() > 0)
        Push(changes.Build());

    auto eventChanges = P_EVENT_QUEST_CHANGED_LIST::CreateBuilder();
    for (const int subType : std::exchange(m_changedEventQuests, {}))
        eventChanges.AddQuestList(ToWire(account.eventQuests[subType]));
    if (eventChanges.QuestListCount() > 0)
        Push(eventChanges.Build());
}

} // namespace orvex::server
