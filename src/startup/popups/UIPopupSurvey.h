#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Dropdown;
class InputField;
class Label;
class Toggle;

/// A questionnaire of eleven questions, a favourite series and an opinion. The answers stay on the device until the
/// server has confirmed them.
class UIPopupSurvey final : public UIPopupWindowBase {
public:
    /// One question.
    struct SurveyItems {
        static void Describe(Type<SurveyItems>& type);

        /// The choice that is on, from 1; 0 for none.
        int m_iSelectedNum() const;
        void m_iSelectedNum(int number) const;

        List<Handle<Toggle>> m_arToggleItem;
    };

    static void Describe(Type<UIPopupSurvey>& type);

    bool CheckSubmitAvailable() const;
    void SaveSelectedData();
    void OnValueChanged(const std::string& text);
    void OnClickSubmit();
    void OnClickClose() override;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    List<std::string> Answers() const;

    List<SurveyItems> m_arSurvey;
    /// Its first option is no answer.
    Handle<Dropdown> m_dropSeries;
    Handle<InputField> m_inputOpinion;
    Handle<Label> m_txtOpinionLength;
    Handle<Node> m_objDisableSubmit;
};

} // namespace orvex
