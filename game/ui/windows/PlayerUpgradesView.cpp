#include "game/ui/windows/PlayerUpgradesView.h"

#include <algorithm>

#include "game/progression/PlayerUpgrades.h"
#include "game/ui/windows/PlayerUpgradeElementView.h"

namespace UI::Windows {

using Gameplay::Resources::ResourceHandler;

void PlayerUpgradesView::SetRows(std::vector<PlayerUpgradeElementView*> rows) {
    _elementsView.clear();
    for (PlayerUpgradeElementView* row : rows) _elementsView.emplace_back(row);
}

void PlayerUpgradesView::Init(std::shared_ptr<const Gameplay::Characters::PlayerUpgrades> upgrades) {
    _upgrades = std::move(upgrades);
    if (!_upgrades) return;
    const auto stats = _upgrades->ProgressStats();
    const std::size_t shown = std::min(stats.size(), _elementsView.size());
    for (std::size_t i = 0; i < _elementsView.size(); ++i) {
        PlayerUpgradeElementView* row = _elementsView[i].Get();
        if (!row) continue;
        if (i >= shown) {
            row->SetActive(false);
            continue;
        }
        row->Init(stats[i].first, *stats[i].second);
        row->OnUpgraded.Subscribe(this, &PlayerUpgradesView::UpdateViews);
    }
}

void PlayerUpgradesView::Open() {
    InGameWindow::Open();
    UpdateViews();
    Listen(true);
}

void PlayerUpgradesView::Close() {
    InGameWindow::Close();
    Listen(false);
}

void PlayerUpgradesView::OnDestroy() {
    Listen(false);
    for (const auto& entry : _elementsView) {
        if (PlayerUpgradeElementView* row = entry.Get()) row->OnUpgraded.Unsubscribe(this, &PlayerUpgradesView::UpdateViews);
    }
    InGameWindow::OnDestroy();
}

void PlayerUpgradesView::UpdateViews() {
    for (const auto& entry : _elementsView) {
        PlayerUpgradeElementView* row = entry.Get();
        if (row && row->IsInitialized()) row->UpdateDataView();
    }
}

void PlayerUpgradesView::BalanceChanged(Infrastructure::Enums::ResourceType, int) { UpdateViews(); }

void PlayerUpgradesView::Listen(bool listen) {
    if (listen == _listening) return;
    _listening = listen;
    if (listen) {
        ResourceHandler::OnValueChanged.Subscribe(this, &PlayerUpgradesView::BalanceChanged);
    } else {
        ResourceHandler::OnValueChanged.Unsubscribe(this, &PlayerUpgradesView::BalanceChanged);
    }
}

} // namespace UI::Windows
