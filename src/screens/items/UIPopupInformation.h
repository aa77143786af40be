#pragma once

#include "tables/records/account/HelpInfoData.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class ShopBMData;

/// A help page from the help table, or the price text of a paid gacha.
class UIPopupInformation final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupInformation>& type);

    using EInfoType = HelpInfoData::EInfoType;

    /// A topic without a page leaves both labels empty.
    void InitInfoPopup(EInfoType eInfoType);
    void InitInfoPopup(EInfoType eInfoType, const Ref<const ShopBMData>& shopBMData);

private:
    Handle<Label> m_txtTitle, m_txtContent;
};

/// A help button: it opens the page of its topic.
class UIInfoButton final : public Component {
public:
    static void Describe(Type<UIInfoButton>& type);

    void OnClickInfo();

private:
    HelpInfoData::EInfoType m_eInfoType = HelpInfoData::EInfoType::MAX;
};

} // namespace orvex
