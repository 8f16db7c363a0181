/*
 * Counts completed levels and opens the rating pop-up when the count reaches the configured
 * number. Display builds the pop-up, grows it in and connects its three events; each answer ends
 * in ClosePopUp, which disconnects them, shrinks the panel and destroys the object. A high rating
 * also opens the store page and silences later prompts.
 */
#include "game/services/rateus/RateUsManager.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/services/Links.h"
#include "game/services/rateus/RateUsHandler.h"
#include "game/services/settings/MyBuildSettings.h"

namespace Zorvane::Scripts::RateUsPopUp {

void RateUsManager::Start() {
    if (!Settings::MyBuildSettings::RateUs()) GetWorld().Destroy(GetSceneObject());
}

void RateUsManager::IncreaseNumberOfSessions() {
    RateUsManager* manager = Instance();
    if (!manager) return;
    int sessions = RateUsHandler::NumberOfSessions() + 1;
    // With NumberOfSessionsToShow at 3 the stored count goes 1, 2, then 0 as the third completion
    // prompts. The count restarts even when Display then declines to show anything.
    const bool due = sessions >= manager->_rateUsData.NumberOfSessionsToShow;
    if (due) sessions = 0;
    RateUsHandler::SetNumberOfSessions(sessions);
    if (due) manager->Display();
}

void RateUsManager::Display() {
    // The object stays alive while it shrinks, so a prompt that falls due during the closing
    // animation is skipped.
    if (RateUsHandler::NeverShowPopup() || _popUpObject.IsAlive()) return;
    Engine::SceneObject* object = GetWorld().Instantiate(_rateUsData.PopUpTemplate, &GetTransform());
    IRateUsPopUp* popUp = object ? object->GetComponent<IRateUsPopUp>() : nullptr;
    if (!popUp) {
        Engine::Log::Error(Engine::Format("[RateUs] The pop-up template \"{0}\" does not build a rating pop-up",
                                          _rateUsData.PopUpTemplate));
        if (object) GetWorld().Destroy(*object);
        return;
    }
    _popUpObject = object;
    _currentPopUp = popUp;
    Engine::Transform& content = popUp->ContentTransform();
    // Starts from zero scale, so the tween to 1 is seen as growth.
    content.SetLocalScale(Engine::Vector3(0.0f));
    Engine::Tweens::Scale(content, 1.0f, kScaleDuration);
    _closedConnection = popUp->ClosedEvent().Connect([this] { ClosePopUp(); });
    _ratedNotHighConnection = popUp->RatedNotHighEvent().Connect([this] { ClosePopUp(); });
    _ratedHighConnection = popUp->RatedHighEvent().Connect([this] { RatedHigh(); });
}

void RateUsManager::RatedHigh() {
    OpenLink(_rateUsData.StoreLink + "?id=" + _rateUsData.ApplicationId);
    RateUsHandler::SetNeverShowPopup(true);
    ClosePopUp();
}

void RateUsManager::ClosePopUp() {
    // Disconnected first, so another tap while the panel shrinks can neither rate nor restart the
    // closing.
    _closedConnection.Disconnect();
    _ratedHighConnection.Disconnect();
    _ratedNotHighConnection.Disconnect();
    IRateUsPopUp* popUp = _currentPopUp.Get();
    Engine::SceneObject* object = _popUpObject.Get();
    // Cleared at once, so CurrentPopUp() is null from here on although the object still exists;
    // both pointers were read beforehand for the tween.
    _currentPopUp.Reset();
    if (!popUp || !object) return;
    // The reference is checked when the tween completes, as the object may have been destroyed by
    // then.
    Engine::Ref<Engine::SceneObject> closing(object);
    // The shrink dies with the pop-up's object, and the object goes once it has shrunk.
    Engine::Tweens::Scale(popUp->ContentTransform(), 0.0f, kScaleDuration).OnComplete([closing] {
        if (Engine::SceneObject* gone = closing.Get()) gone->GetWorld().Destroy(*gone);
    });
}

} // namespace Zorvane::Scripts::RateUsPopUp
