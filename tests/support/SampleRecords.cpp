/*
 * Describes the sample classes to reflection, by stored name and field list, and builds a chest
 * whose values are awkward for a format to carry. A new field must be listed here and given a
 * value in `Full`.
 */
#include "support/SampleRecords.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(sample::Prize)
{
    type.StoredAs("Prize");
    FIELDS(m_eType, m_iID, m_iCount);
}

REFLECT(sample::Link)
{
    type.StoredAs("Link");
    FIELDS(number, next);
}

REFLECT(sample::NamedLink, sample::Link)
{
    // Only its own field; `number` and `next` are listed by the base.
    FIELDS(name);
}

REFLECT(sample::Chest)
{
    FIELDS(TID, m_bLocked, m_byGrade, m_lSerial, m_mark, m_fChance, m_dWeight, m_szName, m_dtOpens, m_wait, m_blob);
    FIELDS(m_prize, m_lstPrizes, m_lstTags, m_arrLevels, m_arrGrid, m_dicRates, m_dicSteps, m_limit, m_note, m_link);
}

Ref<sample::Chest> sample::Chest::Full()
{
    const auto link = MakeRef<NamedLink>();
    link->name = "first";
    link->next = {MakeRef<Link>(), nullptr};

    auto chest = MakeRef<Chest>();
    chest->TID = -7;
    chest->m_bLocked = true;
    chest->m_byGrade = 200;
    // Needs 61 bits, so a detour through double would lose the final 1.
    chest->m_lSerial = (int64_t{1} << 60) + 1;
    chest->m_mark = u'별';
    chest->m_fChance = 0.1f;
    chest->m_dWeight = 1e-300;
    chest->m_szName = "상자 " + std::string(200, 'x');
    chest->m_dtOpens = DateTime(2024, 2, 29, 12, 30, 5, 250);
    chest->m_wait = TimeSpan(1, 2, 3);
    chest->m_blob = {0, 255, 3};
    chest->m_prize = {Prize::TYPE::HERO, 11, 2};
    // 99 is no named value of the enum.
    chest->m_lstPrizes = {{Prize::TYPE::GOLD, 0, 500}, {Prize::TYPE(99), 4, 3}};
    chest->m_lstTags = {"a", "", "c"};
    chest->m_arrLevels = {3, 2, 1};
    chest->m_arrGrid = {Array<int>{1, 2}, Array<int>{}};
    chest->m_dicRates.Add(Prize::TYPE::ITEM, 0.5f);
    chest->m_dicRates.Add(Prize::TYPE::GOLD, 2);
    // Added as 9 before 2, against the order of the keys.
    chest->m_dicSteps.Add(9, "nine");
    chest->m_dicSteps.Add(2, "two");
    // Zero and the empty text are set values here, distinct from an empty optional.
    chest->m_limit = 0;
    chest->m_note = "";
    chest->m_link = link;
    return chest;
}

} // namespace orvex
