/*
 * Shows one pet's record and the single upgrade on offer for it, and keeps the button in step with
 * the player's balance. Init or UpdateView stores the record, its settings and the price, and the
 * button state and the click work from those. Between Open and Close a balance change re-checks
 * the stored price without redrawing the rest. A click notes the present stats and raises
 * OnTryUpgrade; once the record has its new level, UpgradeStatAnimate turns the difference into
 * pop-ups.
 */
#include "game/ui/windows/PetInfoWindow.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/views/ResourceIcon.h"
#include "game/infrastructure/ShortNumber.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/pets/collection/PetCollection.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/ui/MyButton.h"
#include "game/ui/icons/GameIcons.h"
#include "game/ui/windows/PetStatsText.h"
#include "game/widgets/popups/PopUp.h"

namespace UI::Windows {

using Gameplay::Characters::PetCollection;
using Gameplay::Characters::PetRecord;
using Gameplay::Characters::PetSettingsConfig;
using Gameplay::Resources::ResourceHandler;

void PetInfoWindow::Setup(const Parts& parts) {
    _petIcon = parts.petIcon;
    _nameLabel = parts.nameLabel;
    _levelLabel = parts.levelLabel;
    _damageLabel = parts.damageLabel;
    _healthLabel = parts.healthLabel;
    _stars.clear();
    for (Engine::SceneObject* star : parts.stars) _stars.emplace_back(star);
    _upgradeButton = parts.upgradeButton;
    _costIcon = parts.costIcon;
    _actionLabel = parts.actionLabel;
    _costLabel = parts.costLabel;
    _noUpgradeCover = parts.noUpgradeCover;
    _animateOffset = parts.animateOffset;
    _levelProgressBar = parts.levelProgressBar;
    _stageMarkers.clear();
    for (const ProgressBarElement& marker : parts.stageMarkers) {
        _stageMarkers.push_back({marker.blockedImage, marker.openImage, marker.levelLabel});
    }
}

void PetInfoWindow::Start() {
    if (Buttons::MyButton* button = _upgradeButton.Get()) Listen(button->OnClick, this, &PetInfoWindow::ButtonClicked);
}

// Covers a window destroyed without Close, the other place where the balance connection ends.
void PetInfoWindow::OnDestroy() { _balanceChanged.Disconnect(); }

// Counts from 0, one below the level on the label; having no record also gives 0, like a pet at
// its first level.
int PetInfoWindow::PetLevel() const { return _record ? _record->State->Level : 0; }

Infrastructure::PetStage PetInfoWindow::PetStage() const { return _record ? _record->Stage : Infrastructure::PetStage::Small; }

void PetInfoWindow::Open() {
    InGameWindow::Open();
    ListenToBalance(true);
}

void PetInfoWindow::Close() {
    InGameWindow::Close();
    ListenToBalance(false);
}

void PetInfoWindow::Init(const PetRecord& record) {
    _record = record;
    UpdateView(record, false);
}

// With an empty record or no collection, the record is stored but the labels, price and settings
// stay as they were. The settings are kept by address, so they must live as long as the window
// uses them.
void PetInfoWindow::UpdateView(const PetRecord& record, bool) {
    _record = record;
    const PetCollection* collection = PetCollection::Instance();
    if (!record || !collection) return;
    const PetSettingsConfig& settings = collection->SettingsOf(record->Type);
    _settings = &settings;
    const int level = record->State->Level;
    const Infrastructure::PetStage stage = record->Stage;

    const Icons::GameIcons& icons = Icons::GameIcons::Default();
    if (Engine::UI::Image* icon = _petIcon.Get()) {
        icon->SetSprite(&icons.FindOr(settings.Stage(stage).Icon(), icons.Pet(record->Type, stage)));
    }
    if (Engine::UI::Text* name = _nameLabel.Get()) name->SetText(settings.Name());
    if (Engine::UI::Text* label = _levelLabel.Get()) label->SetText(Engine::Format(kLevelText, level + 1));
    PetStatsText::ShowStars(_stars, stage);

    int previewLevel = level + 1;
    Infrastructure::PetStage previewStage = stage;
    const char* action = kLevelUpText;
    // An available evolution takes the place of the level-up. It is priced by the stage being left
    // and previewed at the same level, one stage on. A pet at level 9 thus previews level 9 at the
    // next stage here, and level 10 at the same stage otherwise.
    if (collection->CanEvolution(record)) {
        const Gameplay::Resources::ResourceCost& cost = settings.Stage(stage).CostToUpgrade();
        _costType = cost.ResourceType();
        _costCount = cost.ResourceCount();
        previewLevel = level;
        previewStage = static_cast<Infrastructure::PetStage>(static_cast<int>(stage) + 1);
        action = kEvolveText;
    } else {
        _costType = settings.LevelData().CostResource();
        _costCount = settings.LevelData().GetLevelCost(level);
    }
    // Until a price has been stored, _costType is only its default, Money, and BalanceChanged must
    // not act on it.
    _hasCost = true;
    if (Engine::UI::Text* damage = _damageLabel.Get()) {
        damage->SetText(PetStatsText::WithGain(PetStatsText::Damage(settings, level, stage),
                                               PetStatsText::Damage(settings, previewLevel, previewStage)));
    }
    if (Engine::UI::Text* health = _healthLabel.Get()) {
        health->SetText(PetStatsText::WithGain(PetStatsText::Health(settings, level, stage),
                                               PetStatsText::Health(settings, previewLevel, previewStage)));
    }
    if (Engine::UI::Image* icon = _costIcon.Get()) {
        icon->SetSprite(&ResourcesView::ResourceIconOf(_costType));
        icon->SetColor(ResourcesView::ResourceIconColorOf(_costType));
    }
    if (Engine::UI::Text* cost = _costLabel.Get()) cost->SetText(Utils::ToShortString(_costCount));
    if (Engine::UI::Text* label = _actionLabel.Get()) label->SetText(action);
    UpdateButtonView(_costType, _costCount);
    UpdateStageBar(settings, level, stage);
}

// With a MaxLevel of 30 the cover appears at level 29, which the label shows as 30. A missing
// record or settings also counts as nothing for sale. A balance equal to the price is enough.
void PetInfoWindow::UpdateButtonView(Infrastructure::Enums::ResourceType resourceType, int resourceCount) {
    // Levels run 0 .. MaxLevel - 1: at the last one nothing is for sale, an evolution neither.
    const bool canLevel = _record && _settings && _record->State->Level < _settings->MaxLevel() - 1;
    if (Engine::SceneObject* cover = _noUpgradeCover.Get()) cover->SetActive(!canLevel);
    if (Buttons::MyButton* button = _upgradeButton.Get()) {
        button->SetInteractable(canLevel && ResourceHandler::GetResourceCount(resourceType) >= resourceCount);
    }
}

// Each range gets an equal share of the bar, however many levels it spans. With three stages, the
// first two ending at levels 10 and 20, level 15 fills the first range (0.5) and half of the
// second (0.25), giving 0.75. Fewer than two stages leave no range and give 0.
float PetInfoWindow::StageProgress(const PetSettingsConfig& settings, int level) {
    const auto& stages = settings.Stages();
    const int ranges = static_cast<int>(stages.size()) - 1;
    if (ranges < 1) return 0.0f;
    float fill = 0.0f;
    int start = 0;
    int walked = 0;
    for (const auto& [stage, data] : stages) {
        if (walked++ == ranges) break;
        const int end = data.MinLevelToNextStage();
        if (end < 0) continue;   // no evolution from this stage: its range never fills
        // With ends at 10 and 10 the second range is empty: level 9 gives 0.45 and level 10 gives
        // 1. Treating it apart also avoids dividing by a zero span.
        if (end <= start) {
            // An empty range is all or nothing: done once the level reaches it.
            if (level >= end) fill += 1.0f / static_cast<float>(ranges);
        } else {
            const float span = static_cast<float>(end - start);
            fill += std::clamp(static_cast<float>(level - start), 0.0f, span) / span / static_cast<float>(ranges);
        }
        // The start never moves back, so a later end below an earlier one makes an empty range,
        // not a negative one.
        start = std::max(start, end);
    }
    return std::clamp(fill, 0.0f, 1.0f);
}

void PetInfoWindow::UpdateStageBar(const PetSettingsConfig& settings, int level, Infrastructure::PetStage stage) {
    if (Engine::UI::Image* bar = _levelProgressBar.Get(); bar && settings.Stages().size() > 1) {
        bar->SetFillAmount(StageProgress(settings, level));
    }
    const Icons::GameIcons& icons = Icons::GameIcons::Default();
    int previousMinimum = -1;
    std::size_t index = 0;
    // Markers are paired with the stages in order. For a marker past the last stage the images and
    // label stay off, and the iterator remains at the end for the markers after it.
    auto stageData = settings.Stages().begin();
    for (Marker& marker : _stageMarkers) {
        const bool exists = stageData != settings.Stages().end();
        for (Engine::UI::Image* image : {marker.blockedImage.Get(), marker.openImage.Get()}) {
            if (image) image->GetSceneObject().SetActive(false);
        }
        if (Engine::UI::Text* label = marker.levelLabel.Get()) label->GetSceneObject().SetActive(exists);
        if (!exists) continue;
        const auto& data = stageData->second;
        const bool open = static_cast<int>(stage) >= static_cast<int>(index);
        if (Engine::UI::Image* blocked = marker.blockedImage.Get()) {
            blocked->SetSprite(&icons.FindOr(data.BlockedProgressBarIcon(), icons.Get(Icons::GameIcon::StageBlocked)));
            blocked->GetSceneObject().SetActive(!open);
        }
        if (Engine::UI::Image* opened = marker.openImage.Get()) {
            opened->SetSprite(&icons.FindOr(data.ProgressBarIcon(), icons.Get(Icons::GameIcon::StageOpen)));
            opened->GetSceneObject().SetActive(open);
        }
        if (Engine::UI::Text* label = marker.levelLabel.Get()) {
            // Stage ends count from 0 and labels from 1: if the stage before ends at level 10,
            // this marker reads LVL.11.
            label->SetText(Engine::Format(kMarkerText, index == 0 ? 1 : previousMinimum + 1));
        }
        previousMinimum = data.MinLevelToNextStage();
        ++stageData;
        ++index;
    }
}

void PetInfoWindow::ButtonClicked() {
    if (!_record || !_settings) return;
    // Noted before the event, since a listener may raise the level while it runs and the old
    // values would be gone.
    _recordedHealth = PetStatsText::Health(*_settings, _record->State->Level, _record->Stage);
    _recordedDamage = PetStatsText::Damage(*_settings, _record->State->Level, _record->Stage);
    OnTryUpgrade.Raise(_record);
}

// Needs the values noted by ButtonClicked and a record already at its new level: health noted as
// 100 and now 112 sends up 12.
void PetInfoWindow::UpgradeStatAnimate() {
    if (!_record || !_settings) return;
    const int health = PetStatsText::Health(*_settings, _record->State->Level, _record->Stage);
    const int damage = PetStatsText::Damage(*_settings, _record->State->Level, _record->Stage);
    const auto rise = [this](Engine::UI::Text* label, int gain) {
        if (!label) return;
        Engine::Transform& at = label->GetTransform();
        Gameplay::Providers::PrefabProvider::TryGetUpgradeStatPopUp<PopUps::UpgradeStatPopUp>(
            gain, at.GetPosition() + _animateOffset, &at);
    };
    rise(_healthLabel.Get(), health - _recordedHealth);
    rise(_damageLabel.Get(), damage - _recordedDamage);
}

// A change in another resource can't affect this price. The new amount goes unused, as
// UpdateButtonView reads the balance itself.
void PetInfoWindow::BalanceChanged(Infrastructure::Enums::ResourceType type, int) {
    if (_hasCost && type == _costType) UpdateButtonView(_costType, _costCount);
}

// A second Open finds the connection in place and adds none, so one change calls BalanceChanged
// once.
void PetInfoWindow::ListenToBalance(bool listen) {
    if (!listen) {
        _balanceChanged.Disconnect();
    } else if (!_balanceChanged) {
        _balanceChanged = ResourceHandler::OnValueChanged.Connect(this, &PetInfoWindow::BalanceChanged);
    }
}

} // namespace UI::Windows
