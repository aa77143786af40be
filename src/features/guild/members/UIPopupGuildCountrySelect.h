#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class Scrollbar;
class ScrollView;
class Toggle;
class UIGridRoot;

/// A guild's country, as its code on the wire: 0 for none in particular, 250 for any other.
ENUM(Country, Global, Afghanistan, AlandIslands, Albania, Algeria, AmericanSamoa, Andorra, Angola, Anguilla, Antarctica,
     AntiguaandBarbuda, Argentina, Armenia, Aruba, Australia, Austria, Azerbaijan, Bahamas, Bahrain, Bangladesh,
     Barbados, Belarus, Belgium, Belize, Benin, Bermuda, Bhutan, Bolivia, BonaireSintEustatiusandSaba,
     BosniaandHerzegovina, Botswana, BouvetIsland, Brazil, BritishIndianOceanTerritory, BruneiDarussalam, Bulgaria,
     BurkinaFaso, Burundi, CaboVerde, Cambodia, Cameroon, Canada, CaymanIslands, CentralAfricanRepublic, Chad, Chile,
     China, ChristmasIsland, CocosIslands, Colombia, Comoros, Congo, DemocraticRepublicoftheCongo, CookIslands,
     CostaRica, IvoryCoast, Croatia, Cuba, Curacao, Cyprus, Czechia, Denmark, Djibouti, Dominica, DominicanRepublic,
     Ecuador, Egypt, ElSalvador, EquatorialGuinea, Eritrea, Estonia, Ethiopia, FalklandIslands, FaroeIslands, Fiji,
     Finland, France, FrenchGuiana, FrenchPolynesia, FrenchSouthernTerritories, Gabon, Gambia, Georgia, Germany, Ghana,
     Gibraltar, Greece, Greenland, Grenada, Guadeloupe, Guam, Guatemala, Guernsey, Guinea, GuineaBissau, Guyana, Haiti,
     HeardIslandandMcDonaldIslands, HolySee, Honduras, HongKong, Hungary, Iceland, India, Indonesia, Iran, Iraq,
     Ireland, IsleofMan, Israel, Italy, Jamaica, Japan, Jersey, Jordan, Kazakhstan, Kenya, Kiribati, NorthKorea, Korea,
     Kuwait, Kyrgyzstan, Laos, Latvia, Lebanon, Lesotho, Liberia, Libya, Liechtenstein, Lithuania, Luxembourg, Macao,
     Macedonia, Madagascar, Malawi, Malaysia, Maldives, Mali, Malta, MarshallIslands, Martinique, Mauritania, Mauritius,
     Mayotte, Mexico, Micronesia, Moldova, Monaco, Mongolia, Montenegro, Montserrat, Morocco, Mozambique, Myanmar,
     Namibia, Nauru, Nepal, Netherlands, NewCaledonia, NewZealand, Nicaragua, Niger, Nigeria, Niue, NorfolkIsland,
     NorthernMarianaIslands, Norway, Oman, Pakistan, Palau, PalestineStateof, Panama, PapuaNewGuinea, Paraguay, Peru,
     Philippines, Pitcairn, Poland, Portugal, PuertoRico, Qatar, Reunion, Romania, Russia, Rwanda, StBarts,
     SaintHelenaAscensionandTristandaCunha, SaintKittsandNevis, SaintLucia, SaintMartin, SaintPierreandMiquelon,
     SaintVincentandtheGrenadines, Samoa, SanMarino, SaoTomeandPrincipe, SaudiArabia, Senegal, Serbia, Seychelles,
     SierraLeone, Singapore, SintMaarten, Slovakia, Slovenia, SolomonIslands, Somalia, SouthAfrica,
     SouthGeorgiaandtheSouthSandwichIslands, SouthSudan, Spain, SriLanka, Sudan, Suriname, SvalbardandJanMayen,
     Swaziland, Sweden, Switzerland, SyrianArabRepublic, Taiwan, Tajikistan, Tanzania, Thailand, TimorLeste, Togo,
     Tokelau, Tonga, TrinidadandTobago, Tunisia, Turkey, Turkmenistan, TurksandCaicosIslands, Tuvalu, Uganda, Ukraine,
     UnitedArabEmirates, UnitedKingdomofGreatBritainandNorthernIreland, UnitedStatesMinorOutlyingIslands,
     UnitedStatesofAmerica, Uruguay, Uzbekistan, Vanuatu, Venezuela, VietNam, BritishVirginIslands,
     UnitedStatesVirginIslands, WallisandFutuna, WesternSahara, Yemen, Zambia, Zimbabwe, ETC);

/// One country of the country popup.
class UIPopupGuildCountryItem final : public Component {
public:
    static void Describe(Type<UIPopupGuildCountryItem>& type);

    using EventOnClickCountry = Callback<void(Country)>;

    void InitCountry(Country eCounytry, EventOnClickCountry onClick);
    void OnToggleCountry(bool bIsOn);
    void SetToggle(bool bOn);
    Country country() const { return m_eCounytry; }

    EventOnClickCountry onClickCountry;

private:
    Handle<Label> m_txtCountryName;
    Handle<Toggle> m_Toggle;
    Handle<Node> m_objCheckImage;
    Country m_eCounytry = Country::ETC;
};

/// Picks a country from the whole list, which stands in the order of the codes, three to a row.
class UIPopupGuildCountrySelect final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupGuildCountrySelect>& type);

    using EventOnClickConfirm = Callback<void(Country)>;

    static constexpr int ItemsPerRow = 3;

    /// Keeps the earlier callback when none is given.
    void InitCountrySelect(EventOnClickConfirm onConfirm, Country eCountry);
    /// The entry's place counted from 1; 0 without a list.
    int GetSelectedItemIndex(Country eCountry) const;
    void OnChangedCountry(Country eCountry);
    void OnClickConfirm();
    void OnClickClose() override;
    Country selectedCountry() const { return m_eSelectedCountry; }

    /// By member name; `Global` for none.
    static Country GetCountry(std::string_view szCountryName);
    /// The scroll bar's value that shows the row of the entry at `position` (from 1) among `count`, for a handle of
    /// `handleSize`.
    static float ScrollValueFor(int position, int count, float handleSize);

private:
    Routine _InitScroll(Handle<Scrollbar> scrollBar);

    Handle<UIGridRoot> m_gridCountryItem;
    /// Its vertical bar is the one that the list scrolls with.
    Handle<ScrollView> m_scrollView;
    EventOnClickConfirm onClickConfirm;
    Country m_eSelectedCountry = Country::Global;
};

} // namespace orvex
