#pragma once
// The upgrades window: one row per upgrade, in the tables' order, each selling the next level. While
// open it follows the balance, so a row comes alive the moment the player can pay; a purchase
// refreshes every row, since a shared resource may now be short for the others.
#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/economy/ResourceHandler.h"
#include "game/ui/windows/InGameWindow.h"

namespace Gameplay::Characters {
class PlayerUpgrades;
}

namespace UI::Windows {

class PlayerUpgradeElementView;

class PlayerUpgradesView : public InGameWindow {
public:
    static constexpr std::string_view kTemplateName = "PlayerUpgradesView";

    // Before the creation call: the rows in display order.
    void SetRows(std::vector<PlayerUpgradeElementView*> rows);

    // Once: row i shows the i-th table; rows beyond the tables are switched off.
    void Init(std::shared_ptr<const Gameplay::Characters::PlayerUpgrades> upgrades);
    void Open() override;
    void Close() override;
    void UpdateViews();

    const std::vector<Engine::Ref<PlayerUpgradeElementView>>& ElementsView() const { return _elementsView; }

    void OnDestroy() override;

private:
    void BalanceChanged(Infrastructure::Enums::ResourceType type, int count);
    // The balance is followed while the window is open.
    void ListenToBalance(bool listen);

    std::vector<Engine::Ref<PlayerUpgradeElementView>> _elementsView;
    std::shared_ptr<const Gameplay::Characters::PlayerUpgrades> _upgrades;
    Engine::Connection _balanceChanged;
};

} // namespace UI::Windows
