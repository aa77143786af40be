#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A product of the function shop: a change of nickname or a timed bonus.
class ItemFuncData final : public TableData<int, ItemFuncData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_ITEM_FUNC";
    static void Describe(Type<ItemFuncData>& type);

    ENUM(TYPE, NONE, NICKNAME_EDIT, USER_EXP_UP, KESTREL_EXP_UP, GOLD_UP);

    /// Takes the value of each kind from its first row.
    static void PostProcessAfterTables();
    /// 0 for a kind without a row.
    static float GetBuffValue(TYPE eType) { return s_dicValues.Get(eType); }

    TYPE m_eFuncType{};
    std::string m_szName;
    std::string m_szDesc;
    int m_iPriceID = 0;
    /// In hours.
    float m_fDuration = 0;
    float m_fFuncValue = 0;
    std::string m_szIconPath;

private:
    static inline Dictionary<TYPE, float> s_dicValues;
};

} // namespace orvex
