#pragma once

#include "foundation/Observable.h"
#include "startup/LoginScene.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIFontManager.h"

namespace orvex {

class InputField;
class SkeletonGraphic;
class Slider;
class TextureImage;
class UIGridRoot;
class UIPopup;

/// The title screen. It shows the states of `LoginScene`, and gives it the answers that it waits for: the end of the
/// logos, room and consent for the download, the server, and a new account's nickname. It is up before any table is
/// loaded, so its texts are the fixed ones and it has a popup of its own.
class UILoginScene final : public UIFocusWindow {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    static inline Handle<UILoginScene> s_loginSceneUI;
    static inline ObInt s_iSelectedServer{-1};
    // The start-up polls these two.
    static inline bool s_bIsFinishLogo = false;
    static inline bool s_bCheckAvailableSpace = false;
    /// A developer types a user number in place of the platform login, until the application ends.
    static inline bool isDebugLogin = false;

    static void Describe(Type<UILoginScene>& type);

    /// What to tell of a failed download. `pendingBytes` is the size of all that is still to fetch.
    static std::string DownloadErrorText(const std::string& error, const std::string& bundleName, int64_t pendingBytes);

    /// Shows both states as if they had just changed.
    void InitUILoginScene();
    void RefreshBuildVersionText();
    void ApplyFonts(const UIFontManager::Fonts* lstFont);
    void OnEventEscape() override;

    void SetLoadingMessage(std::string_view message);
    void SetLoadingSlider(float progress);
    void SetActiveLoadingBar(bool active);
    void SetActiveServerList(bool active);
    void SetActiveLoginInput(bool active);
    void SetActiveNickNameInput(bool active);
    /// Picks a server without asking, and logs in to it.
    void SetActiveSelectedServer(bool active);

    // The server list
    void OnClickServerSelect() { SetActiveServerList(true); }
    void OnClickCloseServerList() { SetActiveServerList(false); }
    void OnClickMyServerList(bool /*isOn*/) { CreateServerListItem(true); }
    void OnClickAllServerList(bool /*isOn*/) { CreateServerListItem(false); }
    void OnClickServerList(int iServerId);
    void OnClickServerLogin() { LoginScene::OnSelectServer(s_iSelectedServer); }

    // A new account
    void OnInputNicknameChanged(const std::string& text);
    void OnClickNickName();
    /// Return in the nickname field, which submits as the button does.
    void OnSubmitNickName() { OnClickNickName(); }
    void OnClickIncAge();
    void OnClickDecAge();
    void OnChangedAge(int age);
    void OnSliderAge(float age);

    // For developers
    void OnClickDebugLogin();
    void OnClickLogin();
    void OnClickStandaloneMode();

    // The popup's answers
    void OnClickDownload() { LoginScene::StartPredownload(); }
    void CancelDownload();
    void OnClickCheckAvaiableSpaceRetry() { CheckAvailableSpace(); }
    void Restart();
    void OnClickQuit();
    void GotoOpenMarket();
    void OnConfirmQuit();

private:
    struct Choice {
        const char* textId;
        void (UILoginScene::*action)();
    };

    static constexpr float Never = std::numeric_limits<float>::max();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnInitProgress(GAME_INIT_PROGRESS eProgress);
    void OnLoginProgress(LOGIN_PROGRESS eProgress);
    void OnTermsProgress();
    void UpdateInitProgress();
    void ShowBundleProgress();
    void ShowAssetProgress();
    void ShowTableProgress();
    void UpdateDeviceInput();

    /// False on a screen without its popup.
    bool Ask(std::string_view titleId, const std::string& message, Choice yes, Choice no);
    void ShowError(const std::string& message);
    void CheckAvailableSpace();
    void AskDownload();
    void CreateServerListItem(bool isMineOnly);

    const List<Handle<TextureImage>>& m_arrLogoImages() const;
    void ChooseLogoSet();
    void UpdateLogoImage();
    Routine ShowTermsOnceAnswered();
    Routine ShowLogoEffect();
    Routine ShowTitleSkeleton();
    Routine _CrtParticleEffect();

    Handle<Node> m_objLoadingBar;
    Handle<Slider> m_sliderLoadingBar;
    Handle<Label> m_textLoadingMsg, m_textBuildVersion;
    Handle<UIPopup> m_compPopup;
    Handle<Node> m_objTerms;

    Handle<Node> m_objServerLoginMode, m_objServerList;
    Handle<UIGridRoot> m_gridServerList;
    Handle<Node> m_objNickName;
    Handle<InputField> m_inputNickName;
    Handle<Label> m_txtPlaceHolder, m_txtByteLength, m_txtAge;
    Handle<Slider> m_sliderAge;

    Handle<Node> m_objLoginInput, m_objStandaloneMode, m_objDebugLoginMode;
    Handle<InputField> m_inputLoginID;
    Handle<Node> m_objBrannikProgress;
    Handle<Label> m_txtBrannikProgress, m_txtAdStatus, m_txtAttributionStatus;

    bool m_bUseLicensorLogo = true;
    Handle<Node> m_titleImageLicensor, m_objLogoLicensor, m_objCI_LICENSOR;
    Handle<Node> m_titleImageRegionalLicensor, m_objLogoRegionalLicensor, m_objCI_REGIONAL_LICENSOR;
    List<Handle<TextureImage>> m_arrLogoImagesLicensor, m_arrLogoImagesRegionalLicensor;
    float m_fLogoDuration = 2;
    float m_fLogoFadeOutDuration = 1;
    float m_fLogoFadeOutStartTime = Never;
    /// The age ratings of Korea and Taiwan.
    List<Handle<Node>> m_objRating;

    Handle<SkeletonGraphic> m_titleSkeletonAnimation;
    Handle<Node> m_objLogoEffect;
    Handle<Node> m_objParticleEmber01, m_objParticleEmber02;
    Handle<Node> m_objParticleFire01, m_objParticleFire02, m_objParticleFire03;
};

} // namespace orvex
