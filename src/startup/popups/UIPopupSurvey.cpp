/*
 * Shows a questionnaire, restores an unfinished draft when it starts and sends the answers on
 * submit. Answers builds the list that both the draft and the request use: one number for each
 * question, then the series, then the opinion. Closing joins that list into one string and OnStart
 * takes it apart in the same order, so the two must change together. The cover on the submit
 * button is worked out from the controls at each late update.
 */
#include "startup/popups/UIPopupSurvey.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

REFLECT(UIPopupSurvey::SurveyItems)
{
    FIELDS(m_arToggleItem);
}

REFLECT(UIPopupSurvey, UIPopupWindowBase)
{
    FIELDS(m_arSurvey, m_dropSeries, m_inputOpinion, m_txtOpinionLength, m_objDisableSubmit);
    METHODS(OnValueChanged, OnClickSubmit);
}

namespace {

constexpr auto Separator = "|";

// Text that is not a number becomes 0, which also stands for no answer.
int NumberOf(const std::string& answer)
{
    return Text::TryParse<int>(answer).value_or(0);
}

} // namespace

int UIPopupSurvey::SurveyItems::m_iSelectedNum() const
{
    // With no toggle on, the index is -1 and the result 0; with the third on, it is 2 and the
    // result 3.
    return m_arToggleItem.FindIndex([](const Handle<Toggle>& choice) { return choice->isOn(); }) + 1;
}

void UIPopupSurvey::SurveyItems::m_iSelectedNum(int number) const
{
    // A number outside the choices, 0 included, leaves the toggles as they are.
    if (number >= 1 && number <= m_arToggleItem.Count())
        m_arToggleItem[number - 1]->isOn(true);
}

void UIPopupSurvey::OnStart()
{
    UIPopupWindowBase::OnStart();
    const std::string stored = Vorn5DataManager::SavedSurveyAnswers();
    if (stored.empty())
        return;
    List<std::string> lstAnswers = Text::Split(stored, Separator);
    // A draft needs two parts more than there are questions, for the series and the opinion. A
    // shorter one cannot be matched to the controls, so it is wiped.
    if (lstAnswers.Count() < m_arSurvey.Count() + 2)
        return Vorn5DataManager::SavedSurveyAnswers("");

    // Each removal takes the front part, which leaves just the pieces of the opinion for the join
    // below.
    for (const SurveyItems& question : m_arSurvey)
        question.m_iSelectedNum(NumberOf(lstAnswers.RemoveAt(0)));
    const int series = NumberOf(lstAnswers.RemoveAt(0));
    m_dropSeries->value(series);
    // The opinion may itself hold the separator.
    m_inputOpinion->text(Text::Join(Separator, lstAnswers));
}

void UIPopupSurvey::OnLateUpdate()
{
    m_objDisableSubmit->SetActive(!CheckSubmitAvailable());
}

bool UIPopupSurvey::CheckSubmitAvailable() const
{
    const auto isOpen = [](const SurveyItems& question) { return question.m_iSelectedNum() == 0; };
    // Without the first test an empty list of questions would pass as fully answered, since no
    // open question is found in it.
    return !m_arSurvey.IsEmpty() && !m_arSurvey.Exists(isOpen) && (!m_dropSeries || m_dropSeries->value() != 0);
}

List<std::string> UIPopupSurvey::Answers() const
{
    List<std::string> answers;
    for (const SurveyItems& question : m_arSurvey)
        answers.Add(ToText(question.m_iSelectedNum()));
    answers.Add(ToText(m_dropSeries->value()));
    answers.Add(m_inputOpinion->text());
    return answers;
}

void UIPopupSurvey::OnValueChanged(const std::string& text)
{
    m_txtOpinionLength->text(Format("({0}/1000)", Text::Length(text)));
}

void UIPopupSurvey::OnClickSubmit()
{
    OrvexRPGNetwork::Instance()->SEND_P_SURVEY_SAVE_REQ(UserManager::UserNo(), Answers());
}

void UIPopupSurvey::SaveSelectedData()
{
    // Once the survey is complete, closing writes no new draft.
    if (!Vorn5DataManager::IsSurveyComplete())
        Vorn5DataManager::SavedSurveyAnswers(Text::Join(Separator, Answers()));
}

void UIPopupSurvey::OnClickClose()
{
    SaveSelectedData();
    UIPopupWindowBase::OnClickClose();
}

} // namespace orvex
