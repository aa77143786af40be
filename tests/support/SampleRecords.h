#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/SortedList.h"
#include "platform/runtime/Value.h"

// Reflected classes that belong to no game, for the tests of the formats.

namespace orvex::sample {

struct Prize {
    ENUM(TYPE, NONE, GOLD, ITEM, HERO = 8);
    static void Describe(Type<Prize>& type);

    TYPE m_eType = TYPE::NONE;
    int m_iID = 0;
    int m_iCount = 1;

    bool operator==(const Prize&) const = default;
};

class Link : public Object {
public:
    static void Describe(Type<Link>& type);

    int number = 0;
    List<Ref<Link>> next;
};

class NamedLink final : public Link {
public:
    static void Describe(Type<NamedLink>& type);

    std::string name;
};

/// A field of every kind that can be stored.
class Chest final : public Object {
public:
    static void Describe(Type<Chest>& type);

    /// One in which no field has its default.
    static Ref<Chest> Full();

    int TID = 0;
    bool m_bLocked = false;
    uint8_t m_byGrade = 0;
    int64_t m_lSerial = 0;
    char16_t m_mark = 0;
    float m_fChance = 0;
    double m_dWeight = 0;
    std::string m_szName;
    DateTime m_dtOpens;
    TimeSpan m_wait;
    Bytes m_blob;
    Prize m_prize;
    List<Prize> m_lstPrizes;
    List<std::string> m_lstTags;
    Array<int> m_arrLevels;
    Array<Array<int>> m_arrGrid;
    Dictionary<Prize::TYPE, float> m_dicRates;
    SortedList<int, std::string> m_dicSteps;
    std::optional<int> m_limit;
    std::optional<std::string> m_note;
    Ref<Link> m_link;
};

} // namespace orvex::sample
