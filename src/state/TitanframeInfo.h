#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Dictionary.h"
#include "tables/records/robots/TitanframePartsData.h"

namespace orvex {

class S_TITANFRAME;
class S_TITANFRAME_PARTS;
class TitanframeData;
class TitanframeOpenData;

/// The player's record of one giant robot, owned or not.
class TitanframeInfo final : public Object {
public:
    /// `PROGRESS`: heroes are missing. `FINISH_COLLECT`: it can be obtained. The other two: it is owned.
    ENUM(STATE, PROGRESS, FINISH_COLLECT, READY, EQUIPPED);
    using PARTS_TYPE = TitanframePartsData::PARTS_TYPE;

    static constexpr int SecondsPerEnergy = 900;

    class PartsInfo final : public Object {
    public:
        /// `COMPLETE`: the time is over, but the server has not finished the upgrade yet.
        ENUM(EnchantStats, NONE, ENCHANT, COMPLETE);

        PartsInfo(int iPartsId, PARTS_TYPE eType, bool bIsEquip)
            : m_iPartsId(iPartsId), m_eType(eType), m_bIsEquip(bIsEquip)
        {}

        int PartsId() const { return m_iPartsId; }
        int PartsLevel() const { return m_iPartsLevel; }
        PARTS_TYPE PartsType() const { return m_eType; }
        DateTime PartsEnchantStartTime() const { return m_dtEnchantStartTime; }
        DateTime PartsEnchantEndTime() const { return m_dtEnchantEndTime; }
        bool PartsEquip() const { return m_bIsEquip; }

        /// Never lowers the level.
        void SetPartsLevel(int iLevel) { m_iPartsLevel = std::max(m_iPartsLevel, iLevel); }
        void SetPartsEquip(bool bIsEquip) { m_bIsEquip = bIsEquip; }
        /// In server seconds; below 1 for none.
        void SetUpgradeTime(int iStartTime, int iEndTime);
        EnchantStats CheckUpgradeStats() const;
        void UpgradeCompletePartsInfo();

    private:
        int m_iPartsId;
        int m_iPartsLevel = 1;
        PARTS_TYPE m_eType;
        DateTime m_dtEnchantStartTime;
        DateTime m_dtEnchantEndTime;
        bool m_bIsEquip;
    };

    TitanframeInfo(int iTitanframeId, Ref<const TitanframeOpenData> openData, int iEnergy, int iEnergyTime,
                   int iChargeCount, STATE eState);

    // Both give nothing for a robot without an unlock record.
    static Ref<TitanframeInfo> CreateTitanframeInfo(int iTitanframeId);
    /// An owned robot. Outside a visit it may become the player's leader robot.
    static Ref<TitanframeInfo> CreateTitanframeInfo(const S_TITANFRAME& titanframe);

    int TitanframeId() const { return m_iTitanframeId; }
    Ref<const TitanframeData> GetData() const;
    bool IsOwned() const { return m_eState == STATE::READY || m_eState == STATE::EQUIPPED; }
    void SetTitanframeState(STATE eState) { m_eState = eState; }
    /// Marks the leader among the player's own robots.
    static void SetLeaderTitanframe(int iLeaderId);

    // Energy

    int TitanframeEnergy() const { return m_iEnergy; }
    /// The server second of the last point or refill.
    int TitanframeEnergyTime() const { return m_iEnergyTime; }
    /// Paid charges today.
    int TitanframeChargeConut() const { return m_iChargeCount; }
    DateTime TitanframeEnergyNextTime() const;
    DateTime TitanframeEnergyLocalDateTime() const;
    void SetTitanframeEnergy(int iEnergy);
    /// Below 1 means now.
    void SetTitanframeEnergyTime(int iEnergyTime);
    void SetTitanframeChargeCount(int iCount) { m_iChargeCount = std::max(iCount, 0); }
    /// Applies the daily refill, or the points that have fallen due. False when there was neither.
    bool UpdateTitanframeEnergy();

    // Parts

    /// The part id by slot number, which is a `PARTS_TYPE`.
    const Dictionary<int, int>& DicEquipPartsId() const { return m_dicEquipPartsId; }
    const Dictionary<int, Ref<PartsInfo>>& DicParts() const { return m_dicPartsInfo; }
    /// Fills the slots. An id that the table lacks gives the slot its default part.
    void SetTitanframeEquipId(int iEquip1, int iEquip2, int iEquip3, int iEquip4, int iEquip5, int iEquip6);
    void SetTitanframeParts(PARTS_TYPE eType, const S_TITANFRAME_PARTS& parts);
    void ChangeEquipParts(PARTS_TYPE eSlot, int iPartsId);
    Ref<PartsInfo> GetPartsIdByParts(int iPartsId) const { return m_dicPartsInfo.Get(iPartsId); }
    /// The id of the part in a slot, or 0.
    int GetPartsTypeByPartsId(PARTS_TYPE eSlot) const { return m_dicEquipPartsId.Get(ToInt(eSlot)); }
    Ref<PartsInfo> GetPartsTypeByEquipParts(PARTS_TYPE eSlot) const;
    /// 1 more than the sum of the equipped parts' levels.
    int EquipPartsTotalLevel() const;
    bool CheckTitanframePartsEnchantCompleted() const;

    Ref<const TitanframeOpenData> m_TitanframeOpenData;
    STATE m_eState;
    bool m_isLeader = false;
    /// See `EnergyCells`.
    List<Color> m_arEnergyColor;

private:
    void RefreshEnergyColors();
    void FillSlot(int iSlot, int iPartsId);

    int m_iTitanframeId;
    int m_iEnergy;
    int m_iEnergyTime;
    int m_iChargeCount;
    Dictionary<int, int> m_dicEquipPartsId;
    Dictionary<int, Ref<PartsInfo>> m_dicPartsInfo;
};

} // namespace orvex
