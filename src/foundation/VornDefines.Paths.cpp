// Asset paths, icons and colours.

#include "foundation/VornDefines.h"

#include "foundation/ExtensionMethods.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Text.h"

namespace orvex {

namespace {

using Suffixes = std::span<const char* const>;

// Lookups in the suffix tables pass this check first, since indexing a span out of range is
// undefined. Indexes count from 0, so callers holding a grade that counts from 1 subtract 1 before
// asking.
bool HasSuffix(Suffixes suffixes, int index)
{
    return index >= 0 && index < int(suffixes.size());
}

// Puts the suffix between the name and its extension: "ui/bg.png" with the suffix "_2" becomes
// "ui/bg_2.png". A base without ".png" gets the extension as well, so both spellings lead to the
// same path. An empty base or an index outside the table gives an empty path.
std::string PicturePath(std::string_view base, Suffixes suffixes, int index)
{
    if (base.empty() || !HasSuffix(suffixes, index))
        return {};
    return Concat(Text::Replace(base, ".png", ""), suffixes[index], ".png");
}

// Grade 1 is the first suffix. With 5 suffixes, grade 9 is clamped to 5 and takes index 4, while
// grade 0 or below becomes index -1, which PicturePath answers with an empty path. The lower bound
// therefore has to stay 0: a bound of 1 would give grade 0 the first picture.
std::string GradePicturePath(std::string_view base, Suffixes suffixes, int grade)
{
    return PicturePath(base, suffixes, Math::Clamp(grade, 0, int(suffixes.size())) - 1);
}

// The defaults are literals, not null, because GetMoneySpritePath builds a std::string from a
// member, which is undefined for a null pointer.
struct MoneyIcons {
    const char* button = "";
    const char* item = "";
};

MoneyIcons IconsOf(PRICE_TYPE type)
{
    using C = GameConstants;
    switch (type) {
    case PRICE_TYPE::STAMINA: return {C::PATH_MONEY_STAMINA_IMAGE, C::PATH_MONEY_ITEM_STAMINA_IMAGE};
    case PRICE_TYPE::GOLD: return {C::PATH_MONEY_GOLD_IMAGE, C::PATH_MONEY_ITEM_GOLD_IMAGE};
    case PRICE_TYPE::CRYSTAL: return {C::PATH_MONEY_CRYSTAL_IMAGE, C::PATH_MONEY_ITEM_CRYSTAL_IMAGE};
    case PRICE_TYPE::HONOR: return {C::PATH_MONEY_HONOR_IMAGE, C::PATH_MONEY_ITEM_HONOR_IMAGE};
    case PRICE_TYPE::FRIEND_POINT: return {C::PATH_MONEY_FRIENDSHIP_IMAGE, C::PATH_MONEY_ITEM_FRIENDSHIP_IMAGE};
    case PRICE_TYPE::USER_EXP: return {C::PATH_MONEY_USER_EXP_IMAGE, C::PATH_MONEY_ITEM_USER_EXP_IMAGE};
    case PRICE_TYPE::R_COIN: return {C::PATH_MONEY_R_COIN_IMAGE, C::PATH_MONEY_ITEM_R_COIN_IMAGE};
    case PRICE_TYPE::GUILD_COIN: return {C::PATH_MONEY_GUILD_EMBLEM_IMAGE, C::PATH_MONEY_ITEM_GUILD_EMBLEM_IMAGE};
    case PRICE_TYPE::PIECE_POINT: return {C::PATH_MONEY_PIECE_IMAGE, C::PATH_MONEY_ITEM_PIECE_IMAGE};
    case PRICE_TYPE::TITANFRAME_STAMINA:
        return {C::PATH_MONEY_TITANFRAME_STAMINA_IMAGE, C::PATH_MONEY_ITEM_TITANFRAME_STAMINA_IMAGE};
    case PRICE_TYPE::DIM_RIFT_POINT: return {C::PATH_MONEY_RIFT_POINT_IMAGE, C::PATH_MONEY_ITEM_RIFT_POINT_IMAGE};
    case PRICE_TYPE::DIM_RIFT_PENERGY: return {C::PATH_MONEY_RIFT_PENERGY_IMAGE, C::PATH_MONEY_ITEM_RIFT_PENERGY_IMAGE};
    // Also reached by numbers that name no price type, since GetMoneyItemSpritePath casts its
    // reward type to PRICE_TYPE.
    default: return {};
    }
}

} // namespace

// The shape is an index from 0 and the grade counts from 1, so grade 3 reads entry 2. Unlike in
// GetBGPathByKestrelGrade, a grade above the table is not clamped but gives an empty path.
std::string VornDefines::GetBGFXMaterialPathByKestrelGrade(ENewKestrelBG eNewKestrelBG, int iGrade)
{
    const int shape = ToInt(eNewKestrelBG);
    if (!HasSuffix(_arrNewKestrel_BG_FX_Name, shape) || !HasSuffix(_arrKestrel_Grade_Postfix, iGrade - 1))
        return {};
    return Concat(PATH_KESTREL_BG_FX, _arrNewKestrel_BG_FX_Name[shape], _arrKestrel_Grade_Postfix[iGrade - 1], ".mat");
}

// The property is used as the index unshifted, so 0 is a valid property with the first suffix.
std::string VornDefines::GetMaterialPathByMonsterProperty(std::string_view szModelName, int iProperty)
{
    if (szModelName.empty() || !HasSuffix(_arrMonster_Property_Postfix, iProperty))
        return {};
    return Format("010_Bundles/{0}{1}.mat", szModelName, _arrMonster_Property_Postfix[iProperty]);
}

std::string VornDefines::GetBGPathByKestrelProperty(std::string_view szSpritePath, int iProperty)
{
    return PicturePath(szSpritePath, _arrKestrel_Property_Postfix, iProperty);
}

std::string VornDefines::GetBGPathByKestrelGrade(std::string_view szSpritePath, int iGrade)
{
    return GradePicturePath(szSpritePath, _arrKestrel_Grade_Postfix, iGrade);
}

std::string VornDefines::GetBGPathByKestrelEquipGrade(std::string_view szSpritePath, int iGrade)
{
    return GradePicturePath(szSpritePath, _arrKestrelEquip_GradeBG_Postfix, iGrade);
}

std::string VornDefines::GetMapBGPathByAreaId(int iAreaId)
{
    return iAreaId < 0 ? "" : Concat(PATH_MISSION_READY_MAP_BG_PATH, iAreaId, ".png");
}

std::string VornDefines::GetSpritePathByKestrelClass(KESTREL_POSITION ePosition)
{
    switch (ePosition) {
    case KESTREL_POSITION::TANKER: return Concat(KESTREL_POSITION_ICON_PREFIX, KESTREL_POSITION_POSTFIX_TANKER);
    case KESTREL_POSITION::DEALER: return Concat(KESTREL_POSITION_ICON_PREFIX, KESTREL_POSITION_POSTFIX_DEALER);
    case KESTREL_POSITION::SUPPORTER: return Concat(KESTREL_POSITION_ICON_PREFIX, KESTREL_POSITION_POSTFIX_SUPPORTER);
    default: return {};
    }
}

std::string VornDefines::GetSpritePathSeriesMark(int iTitanframeId, int /*iResolution*/)
{
    // Built once, on the first call. The keys are full ids, so 302500000 gives the "frost" mark,
    // while an id that is not listed gives null, which ends as an empty path.
    static const Dictionary<int, const char*> seriesOfRobots = {
        {301600000, "stone"}, {302500000, "frost"}, {302700000, "tide"},  {302800000, "grove"},
        {302900000, "gale"},  {303000000, "dusk"},  {303200000, "ember"}, {303300000, "spark"},
        {303400000, "comet"}, {303500000, "prism"}, {303700000, "dawn"},
    };
    const char* series = seriesOfRobots.Get(iTitanframeId);
    return series ? Concat(SERIES_MARK_ICON_PREFIX, series, SERIES_MARK_ICON64_SUFFIX) : "";
}

Ref<Sprite> VornDefines::GetMoneySprite(PRICE_TYPE eType)
{
    return LoadSprite(IconsOf(eType).button);
}

std::string VornDefines::GetMoneySpritePath(PRICE_TYPE eType)
{
    // IconsOf holds item icons for the two rift currencies too. GetMoneyItemSpritePath still
    // returns those, so the two methods differ for the same currency.
    const bool isRift = eType == PRICE_TYPE::DIM_RIFT_POINT || eType == PRICE_TYPE::DIM_RIFT_PENERGY;
    return isRift ? IconsOf(eType).button : IconsOf(eType).item;
}

// Going through the path method keeps the exception for R-coins in one place.
Ref<Sprite> VornDefines::GetMoneyItemSprite(ERewardType eType)
{
    return LoadSprite(GetMoneyItemSpritePath(eType));
}

std::string VornDefines::GetMoneyItemSpritePath(ERewardType eType)
{
    // A currency has the same number as a reward and as a price. R-coins are never a reward.
    const auto currency = PRICE_TYPE(eType);
    return currency == PRICE_TYPE::R_COIN ? "" : IconsOf(currency).item;
}

Ref<Sprite> VornDefines::GetMonyItemSprite_AllDrop()
{
    return LoadSprite(PATH_MONEY_ITEM_ALL_DROP_IMAGE);
}

// A colour without a case comes out white. HudContext::ColorOf uses white for actors without hero
// data too, so white does not tell the two apart.
Color VornDefines::GetColor(KESTREL_COLOR eKestrelColor)
{
    switch (eKestrelColor) {
    case KESTREL_COLOR::RED: return Color::red;
    case KESTREL_COLOR::YELLOW: return Color::yellow;
    case KESTREL_COLOR::GREEN: return KESTREL_COLOR_GREEN;
    case KESTREL_COLOR::PINK: return KESTREL_COLOR_PINK;
    case KESTREL_COLOR::BLUE: return KESTREL_COLOR_BLUE;
    case KESTREL_COLOR::BLACK: return Color::black;
    case KESTREL_COLOR::SILVER: return KESTREL_COLOR_SILVER;
    case KESTREL_COLOR::GOLD: return KESTREL_COLOR_GOLD;
    case KESTREL_COLOR::CYAN: return Color::cyan;
    case KESTREL_COLOR::GREY: return Color::gray;
    case KESTREL_COLOR::VIOLET: return KESTREL_COLOR_VIOLET;
    case KESTREL_COLOR::ORANGE: return KESTREL_COLOR_ORANGE;
    default: return Color::white;
    }
}

} // namespace orvex
