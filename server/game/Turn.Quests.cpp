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

} // namespace

QuestProgress& Turn::QuestChainOf(Row quest)
{
    const int key = quest.Int("m_iConditionKey");
    QuestProgress& chain = account.quests.GetOrAdd(key);
    if (!tables[QuestTable].Find(chain.id))
        chain = {.id = tables[QuestTable].Where("m_iConditionKey", key).First().id()};
    return chain;
}

void Turn::AdvanceQuests(std::string_view condition, int amount, int subType)
{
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
        if (subType != 0 && key % SubTypeRange != subType)
            continue;
        QuestProgress& chain = QuestChainOf(quest);
        if (chain.id != quest.id() || chain.isDone)
            continue;
        const int before = std::exchange(chain.count, change(chain.count));
        if (chain.count != before && !m_changedQuests.Contains(key))
            m_changedQuests.Add(key);
    }
}

void Turn::RestartQuests(std::string_view period)
{
    for (const Row quest : tables[QuestTable].Where("m_eReset", period))
        account.quests.Remove(quest.Int("m_iConditionKey"));
}

void Turn::RaiseStandingQuests()
{
    RaiseQuests("USER_LEVEL", level());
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

void Turn::PushChangedQuests()
{
    auto changes = P_QUEST_CHANGED_LIST::CreateBuilder();
    for (const int key : std::exchange(m_changedQuests, {}))
        changes.AddQuestList(ToWire(account.quests[key]));
    if (changes.QuestListCount() > 0)
        Push(changes.Build());
}

} // namespace orvex::server
