/*
 * Pairs the window's rows with the upgrade tables by index and repaints them whenever something
 * that decides a row's look may have changed. SetRows has to come before Init, which binds the
 * tables and subscribes to each bound row's purchase event. Purchases and balance changes both end
 * in UpdateViews.
 */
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
    // Each row keeps a plain pointer to its table, so the window holds a share of the upgrades
    // object for as long as it uses the rows.
    _upgrades = std::move(upgrades);
    if (!_upgrades) return;
    const auto stats = _upgrades->ProgressStats();
    const std::size_t shown = std::min(stats.size(), _elementsView.size());
    for (std::size_t i = 0; i < _elementsView.size(); ++i) {
        PlayerUpgradeElementView* row = _elementsView[i].Get();
        if (!row) continue;
        // With 3 tables and 5 rows, rows 3 and 4 are switched off; tables beyond the last row get
        // no row.
        if (i >= shown) {
            row->SetActive(false);
            continue;
        }
        row->Init(stats[i].first, *stats[i].second);
        Listen(row->OnUpgraded, this, &PlayerUpgradesView::UpdateViews);
    }
}

void PlayerUpgradesView::Open() {
    InGameWindow::Open();
    // The balance was not followed while the window was closed, so the rows catch up here.
    UpdateViews();
    ListenToBalance(true);
}

void PlayerUpgradesView::Close() {
    InGameWindow::Close();
    ListenToBalance(false);
}

void PlayerUpgradesView::OnDestroy() { _balanceChanged.Disconnect(); }

void PlayerUpgradesView::UpdateViews() {
    for (const auto& entry : _elementsView) {
        PlayerUpgradeElementView* row = entry.Get();
        if (row && row->IsInitialized()) row->UpdateDataView();
    }
}

void PlayerUpgradesView::BalanceChanged(Infrastructure::Enums::ResourceType, int) { UpdateViews(); }

void PlayerUpgradesView::ListenToBalance(bool listen) {
    if (!listen) {
        _balanceChanged.Disconnect();
    } else if (!_balanceChanged) {
        // Reached only when not yet connected, so a second Open does not double the refreshes.
        _balanceChanged = ResourceHandler::OnValueChanged.Connect(this, &PlayerUpgradesView::BalanceChanged);
    }
}

} // namespace UI::Windows
