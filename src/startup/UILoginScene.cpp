/*
 * Shows how far the game's start and login have come, and turns the player's answers into the next
 * step. LoginScene holds the two states and announces their changes; the handlers here switch
 * panels, messages and popups, while OnUpdate polls the download and table managers for figures
 * that move within a state. Questions go through Ask, which uses the one popup and ties a member
 * function to each button. Answers go back through static flags, calls to LoginScene or a fresh
 * load of the scene. The title logos fade on a clock of their own.
 */
#include "startup/UILoginScene.h"

#include "assets/AssetManager.h"
#include "assets/BundleManager.h"
#include "assets/ClientConfig.h"
#include "assets/UtilFile.h"
#include "assets/WebDownloader.h"
#include "foundation/BannedWords.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameConstants.h"
#include "foundation/Settings.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/device/Device.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureImage.h"
#include "startup/EngineManager.h"
#include "startup/LobbyLoginManager.h"
#include "startup/LoginSteps.h"
#include "startup/popups/TypedText.h"
#include "startup/popups/UIPopupServerSelect.h"
#include "startup/popups/UIPopupTerms.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UILoginScene, UIFocusWindow)
{
    FIELDS(m_objLoadingBar, m_sliderLoadingBar, m_textLoadingMsg, m_textBuildVersion, m_compPopup, m_objTerms);
    FIELDS(m_objServerLoginMode, m_objServerList, m_gridServerList);
    FIELDS(m_objNickName, m_inputNickName, m_txtPlaceHolder, m_txtByteLength, m_txtAge, m_sliderAge);
    FIELDS(m_objLoginInput, m_inputLoginID, m_objStandaloneMode, m_objDebugLoginMode);
    FIELDS(m_objBrannikProgress, m_txtBrannikProgress, m_txtAdStatus, m_txtAttributionStatus);
    FIELDS(m_titleImageLicensor, m_objLogoLicensor, m_objCI_LICENSOR, m_arrLogoImagesLicensor);
    FIELDS(m_titleImageRegionalLicensor, m_objLogoRegionalLicensor, m_objCI_REGIONAL_LICENSOR);
    FIELDS(m_arrLogoImagesRegionalLicensor, m_fLogoDuration, m_fLogoFadeOutDuration, m_objRating);
    FIELDS(m_titleSkeletonAnimation, m_objLogoEffect, m_objParticleEmber01, m_objParticleEmber02);
    FIELDS(m_objParticleFire01, m_objParticleFire02, m_objParticleFire03);
    METHODS(OnClickServerSelect, OnClickCloseServerList, OnClickMyServerList, OnClickAllServerList, OnClickServerLogin);
    METHODS(OnInputNicknameChanged, OnClickNickName, OnSubmitNickName, OnClickIncAge, OnClickDecAge, OnSliderAge);
    METHODS(OnClickDebugLogin, OnClickLogin, OnClickStandaloneMode);
}

namespace {

using Init = GAME_INIT_PROGRESS;
using Login = LOGIN_PROGRESS;

constexpr int64_t Megabyte = 1 << 20;

constexpr auto Ok = "POPUP_BUTTON_OK";
constexpr auto Cancel = "POPUP_BUTTON_CANCEL";
constexpr auto Retry = "POPUP_BUTTON_RETRY";
constexpr auto Exit = "POPUP_BUTTON_EXIT";
constexpr auto UpdateTitle = "POPUP_TITLE_UPDATE";

std::string Fixed(std::string_view key)
{
    return FixedStringData::GetLocalizedString(key);
}

/// The fixed text that is named after a state: "GAME_INIT_PROGRESS.FINISHED".
template <class State>
std::string TextOf(State state)
{
    return Fixed(Concat(EnumInfoOf<State>().name(), ".", state));
}

// A lookup that hands back the key itself counts as a missing text, which lets callers fall back
// to a text built into the code.
std::optional<std::string> FindFixed(std::string_view key)
{
    const std::string text = Fixed(key);
    return text != key ? std::optional(text) : std::nullopt;
}

/// For a full disk that kept even the fixed texts from being installed.
std::string BuiltInStorageText(int64_t megabytes)
{
    return Format(StringData::currentLanguage() == LANGUAGE::KOREAN
                      ? "저장공간이 부족합니다. {0}MB 이상의 공간을 확보한후 게임을 재시작 해주십시오."
                      : "Out of storage space. Please free up more than {0}MB of storage space and restart the game.",
                  megabytes);
}

void ShowInput(const Handle<Node>& panel, const Handle<InputField>& field, bool active)
{
    // The field takes the focus only when its panel opens, so the player can type at once.
    if (SetActiveEx(panel, active) && active && field)
        field->Focus();
}

} // namespace

// ---- Life cycle ----

void UILoginScene::OnCreate()
{
    UIFocusWindow::OnCreate();
    s_loginSceneUI = this;
    // The table comes first, because the handlers called further down look up fixed texts.
    FixedStringData::LoadTable();

    // The states are still the last run's, whose error must not show again.
    LoginScene::ResetProgress();
    LoginScene::onInitProgress.Add(this, &UILoginScene::OnInitProgress);
    LoginScene::onLoginProgress.Add(this, &UILoginScene::OnLoginProgress);
    LoginScene::onTermsProgress.Add(this, &UILoginScene::OnTermsProgress);
    // Subscribing reports nothing about a state already reached, so the current states are passed
    // to the handlers by hand.
    InitUILoginScene();

    // The logo set is chosen before the first OnUpdate, which fades whichever list this selects.
    ChooseLogoSet();
    OrvexRPGNetwork::Instance()->Clear();
}

void UILoginScene::OnStart()
{
    UIFocusWindow::OnStart();
    // These flags are static and outlive the scene, so an answer from an earlier visit has to be
    // cleared here.
    s_bIsFinishLogo = s_bCheckAvailableSpace = false;
    // The logos stay at full brightness until this moment; UpdateLogoImage measures the fade from
    // it.
    m_fLogoFadeOutStartTime = Time::time() + m_fLogoDuration;

    const std::string country = EngineManager::GetCountryCode();
    // The first rating mark belongs to Korea and the second to Taiwan. Elsewhere both are hidden.
    SetActiveEx(m_objRating[0], country == "KR");
    SetActiveEx(m_objRating[1], country == "TW");

    InitUILoginScene();
    RefreshBuildVersionText();
    ApplyFonts(nullptr);
    UIFontManager::OnChangedFont.Add(this, &UILoginScene::ApplyFonts);
    StartRoutine(_CrtParticleEffect());
}

void UILoginScene::OnUpdate()
{
    UpdateInitProgress();
    UpdateLogoImage();
    UpdateDeviceInput();
}

void UILoginScene::OnDestroy()
{
    UIFocusWindow::OnDestroy();
    LoginScene::onInitProgress.RemoveAll(this);
    LoginScene::onLoginProgress.RemoveAll(this);
    LoginScene::onTermsProgress.RemoveAll(this);
    UIFontManager::OnChangedFont.RemoveAll(this);
    // The network object may not exist when the scene is torn down, so it is asked for only if it
    // does.
    if (OrvexRPGNetwork::IsInstantiated())
        OrvexRPGNetwork::Instance()->onConnectionError.Clear();
}

void UILoginScene::InitUILoginScene()
{
    // The login handler runs second, so its slider value and message are the ones that remain.
    OnInitProgress(LoginScene::initProgress());
    OnLoginProgress(LoginScene::loginProgress());
}

void UILoginScene::RefreshBuildVersionText()
{
    m_textBuildVersion->text(Format("{0}\nv{1}{2}", Settings::current().buildLabel,
                                    Vorn5DataManager::BundleVersion().ToString(),
                                    ClientConfig::ConnectiOSTestServer ? "i" : ""));
}

void UILoginScene::ApplyFonts(const UIFontManager::Fonts* lstFont)
{
    const auto fonts = UIFontManager::Instance();
    // Called with null before a font list exists, this changes nothing; OnChangedFont calls it
    // again when the fonts change.
    if (!lstFont && !fonts->GetFontList())
        return;
    for (const auto& label : {m_textLoadingMsg, m_txtByteLength, m_txtPlaceHolder, m_txtAge, m_textBuildVersion,
                              m_txtBrannikProgress, m_txtAdStatus, m_txtAttributionStatus}) {
        if (label)
            label->font(fonts->GetFont(0).m_font);
    }
}

void UILoginScene::SetLoadingMessage(std::string_view message)
{
    m_textLoadingMsg->text(std::string(message));
}

void UILoginScene::SetLoadingSlider(float progress)
{
    m_sliderLoadingBar->value(progress);
}

void UILoginScene::SetActiveLoadingBar(bool active)
{
    m_objLoadingBar->SetActive(active);
}

void UILoginScene::SetActiveServerList(bool active)
{
    m_objServerList->SetActive(active);
}

void UILoginScene::SetActiveLoginInput(bool active)
{
    ShowInput(m_objLoginInput, m_inputLoginID, active);
}

void UILoginScene::SetActiveNickNameInput(bool active)
{
    ShowInput(m_objNickName, m_inputNickName, active);
}

// ---- The states ----

void UILoginScene::OnInitProgress(GAME_INIT_PROGRESS eProgress)
{
    // Every state but WAIT_LOGIN_ID closes the input, so leaving that state needs no code of its
    // own.
    SetActiveLoginInput(eProgress == Init::WAIT_LOGIN_ID);
    switch (eProgress) {
    case Init::NONE: return SetActiveLoadingBar(false);
    case Init::REQ_PLATFORM_LOGIN: return;
    case Init::RPY_PLATFORM_LOGIN: m_objServerLoginMode->SetActive(true); return;
    case Init::WAIT_LOGIN_ID: return SetLoadingMessage(TextOf(eProgress));
    case Init::CHECK_AVAILABLE_SPACE: return CheckAvailableSpace();
    case Init::ASK_DOWNLOAD: return AskDownload();
    case Init::FINISHED: SetLoadingSlider(1); return SetLoadingMessage(TextOf(eProgress));

    case Init::NETWORK_ERROR:
        Ask("NETWORK_NOT_REACHABLE_TITLE", Fixed("NETWORK_NOT_REACHABLE_MESSAGE"), {Retry, &UILoginScene::Restart},
            {Cancel, &UILoginScene::OnConfirmQuit});
        return;
    case Init::CHECK_BUILD_ERROR:
        // Quit quits, as on the error popup; it came back to this same question.
        Ask(UpdateTitle, TextOf(eProgress), {Ok, &UILoginScene::GotoOpenMarket}, {Exit, &UILoginScene::OnConfirmQuit});
        return;
    case Init::PLATFORM_ERROR: return ShowError(TextOf(eProgress));
    case Init::SERVER_INSPECTION_ERROR: return ShowError(Fixed("PLATFORM_SERVER_UNDER_INSPECTION"));
    case Init::UPDATE_BUNDLE_ERROR:
        // A stopped download leaves no line that reads as one under way, where it kept naming the bundle counted last.
        SetLoadingMessage("");
        return ShowError(DownloadErrorText(BundleManager::error(), BundleManager::errorBundleName(),
                                           BundleManager::Instance()->totalAllDownloadSize()));
    case Init::ASSET_INFO_ERROR:
        return ShowError(
            DownloadErrorText(AssetManager::error(), "", BundleManager::Instance()->totalAllDownloadSize()));
    case Init::LOAD_TABLE_ERROR: return ShowError(Vorn5DataManager::loadingTableName() + "\n" + TextOf(eProgress));

    // The working states, such as UPDATE_BUNDLE and LOAD_TABLE, end up here: the bar shows and the
    // ways to log in are hidden. A state that must leave those panels alone needs a case of its
    // own above.
    default:
        SetActiveLoadingBar(true);
        m_objServerLoginMode->SetActive(false);
        m_objStandaloneMode->SetActive(false);
    }
}

void UILoginScene::OnLoginProgress(LOGIN_PROGRESS eProgress)
{
    const auto hidePanels = [this] {
        SetActiveServerList(false);
        SetActiveLoginInput(false);
        SetActiveNickNameInput(false);
    };
    // FINISHED doubles as the number of steps, so the states before it have to be numbered in
    // order. If it were 8, state 2 would fill a quarter of the bar and read "(2/8)". Some cases
    // below replace that message with an empty one.
    const int step = ToInt(eProgress);
    const int steps = ToInt(Login::FINISHED);
    SetLoadingSlider(float(step) / float(steps));
    SetLoadingMessage(Format("{0} ({1}/{2})", TextOf(eProgress), step, steps));

    switch (eProgress) {
    case Login::REQ_SERVER_LIST: return hidePanels();
    case Login::WAIT_SERVER_SELECT:
        SetLoadingMessage("");
        hidePanels();
        m_objServerLoginMode->SetActive(true);
        // Reaching this state picks a server at once instead of waiting for a click. The call can
        // set the login state again from inside this handler, so it comes last, after the panels
        // are in place.
        return SetActiveSelectedServer(true);
    case Login::WAIT_NICKNAME:
        hidePanels();
        SetActiveNickNameInput(true);
        m_txtPlaceHolder->text(TypedText::NicknameGuide());
        return;
    case Login::REQ_LOGIN:
        hidePanels();
        m_objStandaloneMode->SetActive(false);
        m_objDebugLoginMode->SetActive(false);
        return;
    // These states keep the slider value set above but drop the message, and leave the server list
    // and the ID input as they are.
    case Login::NONE:
    case Login::RPY_SERVER_LIST:
    case Login::RPY_TOWER_INFO:
    case Login::ERROR:
        SetLoadingMessage("");
        SetActiveNickNameInput(false);
        m_objServerLoginMode->SetActive(false);
        return;
    default: return;
    }
}

void UILoginScene::OnTermsProgress()
{
    // An event handler cannot wait, so the waiting is left to a routine.
    StartRoutine(ShowTermsOnceAnswered());
}

Routine UILoginScene::ShowTermsOnceAnswered()
{
    // The terms wait for the answer to an open popup, such as a background download's error, where they stood over it.
    co_await Until([this] { return !m_compPopup->isOpened(); });
    m_objTerms->SetActive(true);
    m_objTerms->GetComponent<UIPopupTerms>()->InitPopup();
}

void UILoginScene::UpdateInitProgress()
{
    // OnInitProgress hears of a change of state once, while these figures move during a state and
    // so are read every frame.
    switch (LoginScene::initProgress()) {
    case Init::UPDATE_BUNDLE:
    case Init::CHECK_AVAILABLE_SPACE:
    case Init::ASK_DOWNLOAD:
        // Bundles come before asset information, so the second is shown only once the bundle
        // manager is initialized. When both are, the message is left as it is.
        if (!BundleManager::isInitialized())
            ShowBundleProgress();
        else if (!AssetManager::isInitialized())
            ShowAssetProgress();
        break;
    case Init::LOAD_TABLE: ShowTableProgress(); break;
    default: break;
    }
}

void UILoginScene::ShowBundleProgress()
{
    using enum BundleManager::STATUS;
    const auto status = BundleManager::currentStatus();
    // The key is built from the status, as in "BundleManager.PREDOWNLOADING". A new status needs a
    // fixed text of that name to be shown.
    const std::string text = Fixed(Concat("BundleManager.", status));
    if (status == INITIALIZE_STARTED || status == LOADING_MANIFEST || status == LOADED_BUNDLEINFO)
        SetLoadingMessage(text);
    if (status != PREDOWNLOADING)
        return;

    const auto bundles = BundleManager::Instance();
    const auto& waiting = bundles->listPreloadRequests();
    SetLoadingSlider(ManagedBundle::downloadingProgress());
    // In this status the text is a template for the two counts and a name. The name is that of the
    // first waiting request; with none waiting, the placeholder is used, in capitals too.
    SetLoadingMessage(Format(text, bundles->curPreloadCount(), bundles->maxPreloadCount(),
                             Text::ToUpper(waiting.IsEmpty() ? "Downloading.." : waiting[0]->name())));
}

void UILoginScene::ShowAssetProgress()
{
    using enum AssetManager::STATUS;
    const auto status = AssetManager::currentStatus();
    if (status == NONE || status == ERROR)
        return;
    const float progress = AssetManager::downloadingAssetInfoProgress();
    // The bar moves in this one status. The others change only the message.
    if (status == DOWNLOAD_ASSET_INFO)
        SetLoadingSlider(progress);
    // The progress is a fraction, so 0.5 is shown as 50.
    SetLoadingMessage(Format(Fixed(Concat("AssetManager.", status)), progress * 100));
}

void UILoginScene::ShowTableProgress()
{
    const auto status = Vorn5DataManager::currentStatus();
    if (status == Vorn5DataManager::STATUS::FINISHED)
        SetLoadingMessage(Fixed("DataManager.FINISHED"));
    if (status != Vorn5DataManager::STATUS::LOADING)
        return;

    const auto tables = Vorn5DataManager::Instance();
    // The floor of 1 avoids a division by zero while the total is still 0. At 30 of 120 the share
    // is 0.25 and the message ends in "[25.0 %]".
    const float share = float(tables->CurrentTableSize()) / float(std::max(tables->TotalTableSize(), 1));
    SetLoadingSlider(share);
    SetLoadingMessage(Format(Fixed("DataManager.LOADING"), tables->CurLoadCount(), tables->MaxLoadCount(),
                             Vorn5DataManager::loadingTableName()) +
                      Format(" [{0:F1} %]", share * 100));
}

// ---- The popup ----

bool UILoginScene::Ask(std::string_view titleId, const std::string& message, Choice yes, Choice no)
{
    const auto callback = [this](Choice choice) { return choice.action ? Callback<>(this, choice.action) : nullptr; };
    const auto fixed = [](std::string_view id) { return PopupText::Finished(Fixed(id)); };
    m_compPopup->UIPopUpSetting(fixed(titleId), PopupText::Finished(message), fixed(yes.textId), fixed(no.textId),
                                callback(yes), callback(no));
    m_compPopup->SetActive(true);
    return true;
}

void UILoginScene::ShowError(const std::string& message)
{
    // Its button reads "Quit", and quits, where it loaded the login scene again as Retry does.
    if (!Ask("POPUP_TITLE_ERROR", message, {Retry, &UILoginScene::Restart}, {Exit, &UILoginScene::OnConfirmQuit}))
        Restart();
}

std::string UILoginScene::DownloadErrorText(const std::string& error, const std::string& bundleName,
                                            int64_t pendingBytes)
{
    constexpr int64_t GuessedMegabytes = 500;
    // The downloader reports a damaged file in words of its own, which read as no CRC failure here: the message
    // left out the bundle's name.
    if (Text::Contains(error, "CRC Mismatch") || WebDownloader::FailedItsCheck(error))
        return Format(Fixed("STRING_CODE_DOWNLOAD_ERROR_FILE"), bundleName);
    // Less than one pending megabyte says nothing useful about the room needed, so 500 is named
    // instead. With 314572800 bytes pending the text says 300.
    const int64_t megabytes = pendingBytes >= Megabyte ? pendingBytes / Megabyte : GuessedMegabytes;
    if (WebDownloader::IsDiskFull(error)) {
        // The fixed message needs both texts. If either is missing, the built-in one replaces the
        // whole message rather than half of it.
        const auto full = FindFixed("STRING_CODE_NOT_ENOUGH_STORAGE");
        const auto room = FindFixed("GAME_INIT_PROGRESS.CHECK_AVAILABLE_SPACE");
        return full && room ? *full + "\n" + Format(*room, megabytes) : BuiltInStorageText(megabytes);
    }
    // These two errors are reported as a lack of storage as well. Only the fallback names the
    // bundle and an amount.
    if (Text::Contains(error, "Failed to initialize cache") || Text::Contains(error, "Failed to decompress data"))
        return FindFixed("STRING_CODE_NOT_ENOUGH_STORAGE").value_or(bundleName + "\n" + BuiltInStorageText(megabytes));
    // The raw error reaches the player only with ClientConfig::ShowError; otherwise its place in
    // the text stays empty.
    return Format(TextOf(Init::UPDATE_BUNDLE_ERROR), ClientConfig::ShowError ? error : "");
}

void UILoginScene::CheckAvailableSpace()
{
    const int64_t download = BundleManager::Instance()->totalDownloadSize() / Megabyte;
    // Half of the download is asked for on top, rounded up: 100 MB needs 150 and 101 MB needs 152.
    const int64_t need = download + (download + 1) / 2;
    const int64_t free = Device::FreeSpace() / Megabyte;
    if (need < free) {
        // The flag is the whole answer: this screen does not move the state on itself.
        s_bCheckAvailableSpace = true;
        return;
    }
    const auto text = FindFixed("GAME_INIT_PROGRESS.CHECK_AVAILABLE_SPACE");
    // Quit quits, as the message asks the player to make room and start again; it came back to this same question.
    Ask(UpdateTitle, text ? Format(*text, need - free) : BuiltInStorageText(need - free),
        {Retry, &UILoginScene::OnClickCheckAvaiableSpaceRetry}, {Exit, &UILoginScene::OnConfirmQuit});
}

void UILoginScene::AskDownload()
{
    // On a local network, or without a popup to ask with, the download starts without a question.
    if (Device::info().reachability == Reachability::Local || !m_compPopup)
        return OnClickDownload();
    const std::string size = UtilFile::FileLengthToString(BundleManager::Instance()->totalDownloadSize());
    Ask(UpdateTitle, Format(TextOf(Init::ASK_DOWNLOAD), size), {Ok, &UILoginScene::OnClickDownload},
        {Cancel, &UILoginScene::CancelDownload});
}

void UILoginScene::CancelDownload()
{
    // Quit quits, where it started the game over to the same question.
    Ask(UpdateTitle, Fixed("GAME_INIT_PROGRESS.DOWNLOAD_ERROR"), {Ok, &UILoginScene::AskDownload},
        {Exit, &UILoginScene::OnConfirmQuit});
}

void UILoginScene::Restart()
{
    // Loading the scene anew is what starts everything over, as OnCreate resets the progress.
    SceneManager::Load(GameConstants::SCENE_NAME_LOGIN);
}

void UILoginScene::OnClickQuit()
{
    // Cleared before the load, so that nothing reads an old answer until the new scene's OnStart.
    s_bIsFinishLogo = s_bCheckAvailableSpace = false;
    Restart();
}

void UILoginScene::GotoOpenMarket()
{
    CommonUI::OpenMarketPage();
    // The login starts over behind the market page, so a player who comes back without updating
    // goes through the checks again.
    OnClickQuit();
}

void UILoginScene::OnConfirmQuit()
{
    EngineManager::Quit();
}

void UILoginScene::UpdateDeviceInput()
{
    RouteBackKey();
}

void UILoginScene::OnEventEscape()
{
    // In the login scene itself the back key does nothing here. What follows applies where this
    // screen is part of a scene with another name.
    if (node()->scene()->name() == GameConstants::SCENE_NAME_LOGIN)
        return;
    // Each press closes one thing, the server list before the popup. Only with both closed does it
    // ask about quitting, and Cancel there has no action.
    if (m_objServerList->activeSelf())
        SetActiveServerList(false);
    else if (m_compPopup->isOpened())
        m_compPopup->SetActive(false);
    else
        Ask(Exit, Fixed("CONFIRM_QUIT_APPLICATION"), {Exit, &UILoginScene::OnConfirmQuit}, {Cancel, nullptr});
}

// ---- Servers ----

void UILoginScene::SetActiveSelectedServer(bool active)
{
    if (!active)
        return;
    const auto server = LoginSteps::ChooseServer();
    // The choice is stored before any branch acts on it, with None standing for no server.
    s_iSelectedServer.Value(server.value_or(LoginSteps::None));
    if (!server) {
        LoginScene::SetLoginProgress(Login::ERROR);
        LoginSteps::GiveUpWithoutServer();
    } else if (LoginSteps::IsNewOn(*server)) {
        LoginScene::ChangeLobbySceneByKestrelSelectEvent();
    } else {
        Vorn5DataManager::selectedServerId(ToText(*server));
        // A connection that fails is handed to GiveUpWithoutConnection, so no error handling
        // follows here.
        LoginScene::OnSelectServerWithError(*server, &LoginSteps::GiveUpWithoutConnection);
        LobbyLoginManager::selectProgress = KESTREL_SELECT_PROGRESS::FINISHED;
    }
}

void UILoginScene::CreateServerListItem(bool isMineOnly)
{
    // The grid is rebuilt from nothing, so switching between the player's own servers and all of
    // them leaves no item behind.
    m_gridServerList->ClearItems();
    for (const UIServerGroupInfo& group : OrvexRPGNetwork::Instance()->listGameServers()) {
        if (group.IsMyServer || !isMineOnly) {
            m_gridServerList->CreateItem<UIPopupServerSelectItem>()->InitServerItem(
                group, {this, &UILoginScene::OnClickServerList});
        }
    }
}

void UILoginScene::OnClickServerList(int iServerId)
{
    // A click only records the id and closes the list. Connecting is a separate step.
    s_iSelectedServer.Value(iServerId);
    SetActiveServerList(false);
}

// ---- Inputs ----

void UILoginScene::OnInputNicknameChanged(const std::string& text)
{
    TypedText::ShowNickname(m_inputNickName, m_txtByteLength, text);
}

void UILoginScene::OnClickNickName()
{
    const std::string name = m_inputNickName->text();
    // A refused name sends nothing and leaves the input open for another try.
    if (!BannedWordNameData::IsContainsBannedWordOrUnicodeBlock(name, "STRING_CODE_INPUT_NICKNAME"))
        LoginScene::RequestNewLogin(name);
}

void UILoginScene::OnClickIncAge()
{
    // The fraction is cut off before the step, so from 24.6 up leads to 25 and down to 23.
    OnChangedAge(Math::Truncate<int>(m_sliderAge->value()) + 1);
}

void UILoginScene::OnClickDecAge()
{
    OnChangedAge(Math::Truncate<int>(m_sliderAge->value()) - 1);
}

void UILoginScene::OnChangedAge(int age)
{
    const auto value = float(age);
    // A step past either end of the slider is ignored, not clamped.
    if (value < m_sliderAge->minValue() || value > m_sliderAge->maxValue())
        return;
    m_sliderAge->value(value);
    // The label is written here directly, without relying on the slider to report a value set from
    // code.
    OnSliderAge(value);
}

void UILoginScene::OnSliderAge(float age)
{
    m_txtAge->text(ToText(Math::Truncate<int>(age)));
}

void UILoginScene::OnClickDebugLogin()
{
    // The flag is set before the logout, so it is in place for the login that follows.
    isDebugLogin = true;
    EngineManager::LogOut();
}

void UILoginScene::OnClickLogin()
{
    // Input that yields no user number is ignored, and the panel stays open.
    if (const auto userNumber = TypedText::ReadUserNumber(m_inputLoginID))
        LoginScene::OnPlatformLogin(*userNumber);
}

void UILoginScene::OnClickStandaloneMode()
{
    StandaloneServer::Instance()->Send_Req_Login();
}

// ---- Logos ----

const List<Handle<TextureImage>>& UILoginScene::m_arrLogoImages() const
{
    return m_bUseLicensorLogo ? m_arrLogoImagesLicensor : m_arrLogoImagesRegionalLicensor;
}

void UILoginScene::ChooseLogoSet()
{
    // Exactly one of the two sets is shown, and m_arrLogoImages follows the same flag, so the
    // images that fade are those of the visible set.
    m_bUseLicensorLogo = EngineManager::UseLicensorLogo();
    for (const auto& part : {m_titleImageLicensor, m_objLogoLicensor, m_objCI_LICENSOR})
        SetActiveEx(part, m_bUseLicensorLogo);
    for (const auto& part : {m_titleImageRegionalLicensor, m_objLogoRegionalLicensor, m_objCI_REGIONAL_LICENSOR})
        SetActiveEx(part, !m_bUseLicensorLogo);
}

void UILoginScene::UpdateLogoImage()
{
    if (m_arrLogoImages().IsEmpty() || Time::time() < m_fLogoFadeOutStartTime)
        return;
    // With a duration of 2 seconds, half a second into the fade gives 0.25 and a brightness of
    // 0.75. A duration of zero or less counts as one second, which avoids dividing by zero.
    const float faded =
        (Time::time() - m_fLogoFadeOutStartTime) / (m_fLogoFadeOutDuration > 0 ? m_fLogoFadeOutDuration : 1);
    if (faded <= 1) {
        // The colour goes to black while alpha stays 1, so the logos darken without letting the
        // title show through.
        for (const auto& logo : m_arrLogoImages())
            logo->color({1 - faded, 1 - faded, 1 - faded, 1});
        return;
    }
    // Moving the start time to Never makes the check at the top return from now on, so the
    // routines below start only once.
    m_fLogoFadeOutStartTime = Never;
    for (const auto& logo : m_arrLogoImages())
        logo->SetActive(false);
    s_bIsFinishLogo = true;
    StartRoutine(ShowLogoEffect());
    StartRoutine(ShowTitleSkeleton());
}

Routine UILoginScene::ShowLogoEffect()
{
    co_await EndOfFrame();
    m_objLogoEffect->SetActive(true);
}

Routine UILoginScene::ShowTitleSkeleton()
{
    // The title appears a frame after the logos are switched off.
    co_await EndOfFrame();
    m_titleSkeletonAnimation->SetActive(true);
    m_titleSkeletonAnimation->Play("start", false);
    // The opening clip plays once and the wait lasts its whole length, so the looping one takes
    // over where it ends.
    co_await Seconds(m_titleSkeletonAnimation->ClipLength("start"));
    m_titleSkeletonAnimation->Play("idle", true);
}

Routine UILoginScene::_CrtParticleEffect()
{
    // All five nodes are hidden first, whatever the scene was saved with. The first embers follow
    // half a second later.
    for (const auto& particles :
         {m_objParticleEmber01, m_objParticleEmber02, m_objParticleFire01, m_objParticleFire02, m_objParticleFire03})
        SetActiveEx(particles, false);
    co_await Seconds(0.5f);
    m_objParticleEmber01->SetActive(true);
}

namespace {

// Constructing this object registers the step. Nothing refers to it by name, yet without it
// RestoreDefaults would not run at shutdown.
const FrameStep restoreDefaults(Phase::Shutdown, "login screen", &UILoginScene::RestoreDefaults);

} // namespace

void UILoginScene::RestoreDefaults()
{
    // OnStart clears only the two progress flags. The selected server and isDebugLogin carry over
    // from one scene load to the next, so they are put back here.
    s_iSelectedServer.Value(-1);
    s_bIsFinishLogo = s_bCheckAvailableSpace = isDebugLogin = false;
}

} // namespace orvex
