/*
 * Previews a robot's transformation cutscene, with pause and speed under manual control. Picking a
 * robot only stores its id; a reset builds the character and its model, and starting needs the
 * character that the reset made. When a cutscene ends, a delayed reset puts the model and camera
 * back. The saved time scale holds the chosen speed even while the game is paused, and the buttons
 * and labels are refreshed from this state every frame.
 */
#include "modes/dev/UITestTitanframeCutIn.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "modes/dev/DeveloperStartup.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Scalar.h"
#include "platform/scene/Time.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframeGrowData.h"
#include "tables/records/robots/TitanframeOpenData.h"
#include "tables/records/story/TransCutsceneData.h"

namespace orvex {

REFLECT(UITestTitanframeCutIn, Component)
{
    FIELDS(m_iTitanframeID, m_uiDropdown, m_objStartBtn, m_objResetBtn, m_objPauseBtn, m_objPauseImg, m_objPlayImg);
    FIELDS(m_txtPause, m_txtSpeed, m_trModelStage);
    METHODS(OnSelectDropdown, OnClickReset, OnClickStart, OnClickPause, OnClickSpeed);
}

namespace {

constexpr auto Caption = " ▼ 로봇 선택 ▼";
constexpr auto OptionPattern = "  {0}";
constexpr auto SpeedPattern = "x{0:N1}";
constexpr auto PausedText = "PAUSE";
constexpr auto RunningText = "PLAY";
constexpr float FastSpeed = 2;
constexpr float SpeedStep = 0.1f;

// Loads one table on the spot, without waiting a frame. The start-up below ignores the result, so
// a failed load does not stop it.
template <class T>
bool LoadNow()
{
    return T::table().LoadTableFromBundle_SYNC(T::GetTablePath(), T::isFolio);
}

// Drops from above 1 straight to 1, then goes down in tenths: 0.3 gives round(2) * 0.1 = 0.2.
// Rounding to whole tenths keeps float errors from piling up. Zero and negative values come back
// unchanged.
float Slower(float s)
{
    if (s > 1)
        return 1;
    if (s > 0)
        return std::max(static_cast<float>(Math::RoundToInt(10 * s - 1)) * SpeedStep, 0.0f);
    return s;
}

// Climbs in tenths up to 1, so 0.9 gives round(10) * 0.1 = 1, and from there jumps to 2. A
// negative value comes back unchanged.
float Faster(float s)
{
    if (s >= 1)
        return FastSpeed;
    if (s >= 0)
        return static_cast<float>(Math::RoundToInt(10 * s + 1)) * SpeedStep;
    return s;
}

} // namespace

// Start-up

void UITestTitanframeCutIn::OnStart()
{
    StartRoutine(CoStart());
}

void UITestTitanframeCutIn::OnDestroy()
{
    // The event is static and outlives this object, so a handler left behind would be called on a
    // destroyed scene.
    TransformationCutSceneManager::OnCutSceneFinished.RemoveAll(this);
}

Routine UITestTitanframeCutIn::CoStart()
{
    SoundManager::Instance()->enableListner(false);
    co_await DeveloperStartup::CoStartAssetSystem();
    if (!DeveloperStartup::IsAssetSystemReady())
        co_return;

    LoadNow<TitanframeData>();
    LoadNow<TitanframeGrowData>();
    LoadNow<TitanframeOpenData>();
    // The texts have to be there before _InitUI, which looks up the localized robot names.
    StringData::LoadTableSync();
    LoadNow<TransCutsceneData>();

    TransformationCutSceneManager::OnCutSceneFinished.Add(this, &UITestTitanframeCutIn::_OnCutSceneFinished);
    _InitUI();
}

void UITestTitanframeCutIn::_InitUI()
{
    _lstTitanframe = TitanframeData::GetEnumerator();
    List<std::string> options{Caption};
    for (const Ref<const TitanframeData>& row : _lstTitanframe)
        options.Add(Format(OptionPattern, StringData::GetLocalizedString(row->m_szName)));
    m_uiDropdown->ClearOptions();
    m_uiDropdown->AddOptions(options);
}

// The controls

void UITestTitanframeCutIn::OnSelectDropdown(int iIdx)
{
    // Option 0 is the caption and keeps the earlier id. The model changes only at the next reset.
    if (iIdx >= 1 && iIdx <= _lstTitanframe.Count())
        m_iTitanframeID = _lstTitanframe[iIdx - 1]->TID;
}

void UITestTitanframeCutIn::OnClickReset()
{
    // All pooled instances go back first, and the handle is dropped because its object is among
    // them.
    ObjectPoolManager::PushAllInstaces();
    _objTitanframe = nullptr;

    if (const Handle<Camera> camera = Camera::main()) {
        if (const auto blur = camera->GetComponent<MotionBlur>())
            blur->enabled(false);
        // Brings the camera back from where OnClickStart moved it.
        camera->node()->position(ModelCameraPosition);
        camera->node()->rotation(Quaternion::Euler(ModelCameraRotation));
    }

    // On failure the character is null, which also turns OnClickStart into a no-op.
    _charTitanframe = UserManager::InitTitanframe(m_iTitanframeID);
    if (!_charTitanframe)
        return;
    _objTitanframe = Cast<ActorObject>(ObjectPoolManager::PopInstance(_charTitanframe->modelPath()));
    if (!_objTitanframe)
        return;
    if (m_trModelStage) {
        _objTitanframe->node()->SetParent(m_trModelStage, false);
        _objTitanframe->node()->localPosition(Vector3::zero);
    }
    _objTitanframe->node()->rotation(Quaternion::Euler(Vector3::zero));
    Time::timeScale(1);
    // Kept equal to the real time scale, since the speed label and the next speed step read this
    // value.
    _fSavedTimescale = 1;
}

void UITestTitanframeCutIn::OnClickStart()
{
    if (!_charTitanframe)
        return;
    const auto cutScenes = TransformationCutSceneManager::Instance();
    cutScenes->Init(_charTitanframe->charID(), false);
    cutScenes->Play();
    if (const Handle<Camera> camera = Camera::main())
        camera->node()->position(AwayCameraPosition);
}

void UITestTitanframeCutIn::_OnCutSceneFinished()
{
    SetDelay(ResetDelay, {this, &UITestTitanframeCutIn::OnClickReset});
}

void UITestTitanframeCutIn::SetDelay(float fDelay, Callback<> callBack)
{
    StartRoutine(_SetDelay(fDelay, std::move(callBack)));
}

// The callback is taken by value so that the coroutine keeps its own copy during the wait; a
// reference could dangle by then.
Routine UITestTitanframeCutIn::_SetDelay(float fDelay, Callback<> callBack)
{
    co_await Seconds(fDelay);
    callBack();
}

void UITestTitanframeCutIn::OnClickPause()
{
    if (_isPaused) {
        Time::timeScale(_fSavedTimescale);
        _isPaused = false;
    } else {
        // Pausing at 0.5 saves 0.5 and sets 0; resuming puts 0.5 back.
        _fSavedTimescale = Time::timeScale();
        Time::timeScale(0);
        _isPaused = true;
    }
}

// Only the sign of the argument counts. During a pause just the saved value changes: paused at 1,
// one step down saves 0.9, and time stays at 0 until the resume applies it.
void UITestTitanframeCutIn::OnClickSpeed(int iSpeed)
{
    if (iSpeed < 0)
        _fSavedTimescale = Slower(_fSavedTimescale);
    else if (iSpeed > 0)
        _fSavedTimescale = Faster(_fSavedTimescale);
    if (!_isPaused && _fSavedTimescale >= 0)
        Time::timeScale(_fSavedTimescale);
}

// Every frame

void UITestTitanframeCutIn::OnUpdate()
{
    // Keys are read first, so the labels show their effect in the same frame.
    ReadKeys();
    ShowState();
}

void UITestTitanframeCutIn::ReadKeys()
{
    if (Input::KeyPressed(Key::Up))
        OnClickSpeed(1);
    else if (Input::KeyPressed(Key::Down))
        OnClickSpeed(-1);
    if (Input::KeyPressed(Key::Space))
        OnClickPause();
}

void UITestTitanframeCutIn::ShowState()
{
    // The check for an existing manager comes first, so Instance() is not called from here until
    // there is one.
    const bool isPlaying =
        TransformationCutSceneManager::IsInstantiated() && TransformationCutSceneManager::Instance()->IsPlay();
    m_objStartBtn->SetActive(!isPlaying);
    m_objResetBtn->SetActive(!isPlaying);
    m_objPauseBtn->SetActive(isPlaying);
    // The transformation has a stage of its own, in whose view the model must not stand.
    if (m_trModelStage)
        m_trModelStage->SetActive(!isPlaying);

    m_txtPause->text(_isPaused ? PausedText : RunningText);
    m_objPauseImg->SetActive(_isPaused);
    m_objPlayImg->SetActive(!_isPaused);
    // Shows the saved speed, so a pause does not read as 0; only a negative saved value falls back
    // to the real time scale.
    m_txtSpeed->text(Format(SpeedPattern, _fSavedTimescale < 0 ? Time::timeScale() : _fSavedTimescale));
}

} // namespace orvex
