/*
 * Carries legacy messages to and from the wire, and turns a reply's result code into readable
 * text. Reading and writing both go through Carry, which is given a reader or a writer, and each
 * message's direction flags decide whether it runs. For an error text, the result's member name is
 * turned into a key, with a table for the names that do not follow the rule.
 */
#include "net/legacy/Message.h"

#include "foundation/StringData.h"
#include "platform/runtime/Format.h"

#include <algorithm>

namespace orvex::legacy {

namespace {

/// A result's text key is "STRING_ERROR_" and its member's name. These are the members for which it is not.
struct KeyException {
    /// What follows "STRING_ERROR_"; empty for no text at all.
    std::string_view key;
    // Compared as whole names, so the spelling must match the enumeration exactly, oddities
    // included.
    std::vector<std::string_view> members;
};

const KeyException keyExceptions[] = {
    {"",
     {"eLOGIN_SUCCESS_ADMIN", "eSTAGE_LIST_NOCOUNT", "eFINISH_STAGE_LOSE", "eDALLY_RESET_WEEKEND", "eQUEST_NO_COUNT",
      "eMAILLUST_INVALID_MAIL_COUNT", "eFRIENDLIST_SUCCESS_NO_COUNT", "eEVENT_LIST_NO_EVENT", "eTRAINING_LIST_NULL"}},
    {"INVALID_USERNO",
     {"eCARDS_INVALID_USERNO", "ePARTY_INVALID_USERNO", "eSTAGE_LIST_INVALID_USERNO", "eITEMS_INVALID_USERNO",
      "eMAILLIST_INVALID_USER"}},
    {"NOT_FIND_USER",
     {"eFRIEND_INVITE_NOT_FIND_USER", "eFRIEND_ACCEPT_NOT_FIND_USER", "eFRIEND_REJECTION_NOT_FIND_USER",
      "eFRIEND_DELETE_NOT_FIND_USER", "eFRIEND_SEARCH_NOT_FIND_USER", "eFRIEND_CANCEL_INVITE_NOT_FIND_USER",
      "eCAMPWAR_ENEMY_INFO_NOT_FIND_USER"}},
    {"NOT_ENOUGH_GOLD",
     {"eSHOP_PICK_NOT_HAVE_MONEY", "eDAYGAME_START_FAILED_GOLD", "eITEM_SHOP_BUY_GOLD", "eGUILD_GOLD",
      "eCAMPWAR_BASE_UPGRADE_GOLD", "eCAMPWAR_SLOT_UPGRADE_GOLD", "eTRAINING_START_FAILED_GOLD",
      "eTRAINING_UPGRADE_FAILED_GOLD", "eKESTREL_ENERGY_RECHARGE_FAILED_GOLD"}},
    {"NOT_ENOUGH_CRYSTAL",
     {"eWINNING_KEEP_CRYSTAL", "ePVP_RESET_TIME_CRYSTAL", "ePVP_RECHARGE_CRYSTAL", "eSHOP_PICK_NOT_HAVE_CRYSTAL",
      "eDAYSTAGE_RECHARGE_CRYSTAL", "eITEM_SHOP_BUY_CRYSTAL", "eALLKESTREL_RESET_CRYSTAL", "ePARTY_EXTEND_CRYSTAL",
      "eSPEACIAL_SHOP_BUY_NOT_HAVE_CRYSTAL", "eCAMPWAR_ENEMY_INFO_CRYSTAL", "eWINNING_KEEP_CAMPWAR_CRYSTAL",
      "eCAMPWAR_RECHARGE_CRYSTAL", "eTRAINING_SLOT_EXTEND_FAILED_CRYSTAL", "eKESTREL_ENERGY_RECHARGE_FAILED_CRYSTAL"}},
    {"NOT_ENOUGH_STAMINA", {"eDAYGAME_START_FAILED_STAMINA", "eALLKESTREL_START_FAILED_STAMINA"}},
    {"NOT_ENOUGH_USERLEVEL", {"eDAYGAME_START_USERLEVEL", "eALLKESTREL_START_USERLEVEL", "eGUILD_USEREXP"}},
    {"eTRAINING_UPGRADE_FAILED_MAX_LEVEL", {"eTRAINING_UPGRADE_MAX_LEVEL"}},
};

// Gives the part of the key after the prefix, or nothing if the result has no text. For example,
// eFRIEND_SEARCH_NOT_FIND_USER gives NOT_FIND_USER, while a name outside the table is returned
// unchanged.
std::string_view KeyEnding(const EnumInfo& results, int value)
{
    constexpr int Failure = 0;
    constexpr int Success = 1;
    // Tested before the lookup, so 0 gives this text whatever the enumeration calls it.
    if (value == Failure)
        return "UNKNOWN_ERROR";

    const EnumInfo::Member* member = results.Find(value);
    // Both conditions are needed: a name ending in _MAX elsewhere in the list is a real result.
    // For an unknown value the first comparison fails, so the null member is not dereferenced.
    const bool isEndMarker = member == &results.members().back() && member->name.ends_with("_MAX");
    if (!member || value == Success || isEndMarker)
        return {};

    for (const auto& [key, members] : keyExceptions) {
        if (std::ranges::find(members, member->name) != members.end())
            return key;
    }
    return member->name;
}

std::string NameText(const std::string& className, const Message::Options& options)
{
    // An explicit name wins over everything else. Otherwise a class P_X is named P_X_ID, or just
    // P_X with bareName.
    if (options.name)
        return options.name;
    return options.bareName ? className : className + "_ID";
}

} // namespace

// The id is cut to 16 bits. With bothWays set, both flags are true and the direction no longer
// matters.
Message::Message(int id, const std::string& className, Options options, Direction direction)
    : Packet(static_cast<uint16_t>(id), NameText(className, options)), m_nameWhenRead(options.nameWhenRead),
      m_isRead(options.bothWays || direction == Direction::Incoming),
      m_isWritten(options.bothWays || direction == Direction::Outgoing)
{}

void Message::read(SockBuf& ibuf)
{
    WireReader reader(ibuf);
    // A message that is not meant to be read leaves its fields as they were.
    if (m_isRead)
        Carry(reader);
}

void Message::write(SockBuf& obuf)
{
    WireWriter writer(obuf);
    if (m_isWritten)
        Carry(writer);
}

void Message::ReadBytes(Bytes& bytes)
{
    // The name is replaced before the fields are read.
    if (m_nameWhenRead)
        strPacketName = m_nameWhenRead;
    SockBuf buffer(bytes);
    read(buffer);
}

std::string Reply::getErrorMsg() const
{
    const std::string key = resultTextKey();
    // Without a key there is nothing to look up, so the base packet's message and the bare number
    // are used.
    const std::string text = key.empty() ? FallbackText() : StringData::GetLocalizedString(key);
    return Format("{0}({1}) : {2}, size = {3}{4}{5}", getPacketName(), getPacketID(), results().NameOf(byRet), size(),
                  "\n", text);
}

std::string Reply::resultTextKey() const
{
    const std::string_view ending = KeyEnding(results(), byRet);
    // The empty ending must stay empty: with the prefix added, the caller would look up a key that
    // names no result.
    return ending.empty() ? std::string() : "STRING_ERROR_" + std::string(ending);
}

std::string Reply::FallbackText() const
{
    // The base class is named on purpose: an unqualified call would come back to
    // Reply::getErrorMsg and recurse.
    return Packet::getErrorMsg() + std::to_string(byRet);
}

} // namespace orvex::legacy
