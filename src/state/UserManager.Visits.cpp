/*
 * Shows another player's heroes and robots by filling separate dictionaries and setting
 * isVisitOtherUser, which the shared accessors consult, so that ending a visit only has to drop
 * the visited data.
 */
#include "state/UserManager.h"

#include "protocol/item/ItemRecords.h"
#include "protocol/robot/RobotRecords.h"
#include "state/character/Character.h"

namespace orvex {

void UserManager::SetVisitOtherUserInfo(int iLevel, const std::string& szName)
{
    s_visitOtherUserInfo = {iLevel, szName};
}

void UserManager::SetVisitOtherUser(const List<S_KESTREL>& lstKestrels, const List<S_TITANFRAME>& lstTitanframes,
                                    const List<S_ORB>& lstOrbs)
{
    // Must come first: it steers the accessors to the visited player's dictionaries before
    // anything is added.
    isVisitOtherUser = true;
    for (const S_KESTREL& hero : lstKestrels)
        AddCharacter(hero);
    // These orbs live only in their heroes' slots: the orb list stays the player's own.
    for (const S_ORB& orb : lstOrbs) {
        // Needs the heroes added above; an orb whose hero is not found is skipped.
        if (const Ref<Character> wearer = GetCharacter(orb.KestrelId()))
            wearer->EquipOrb(Orb::CreateOrb(orb));
    }
    for (const S_TITANFRAME& robot : lstTitanframes)
        SetTitanframeInfo(robot);
}

void UserManager::ClearVisitOtherUser()
{
    isVisitOtherUser = false;
    s_dicOtherUserCharacters.Clear();
    s_dicOtherUserTitanframeInfo.Clear();
    s_otherUserCharTitanframe = nullptr;
    SetVisitOtherUserInfo(-1, "");
}

} // namespace orvex
