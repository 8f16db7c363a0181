/*
 * Follows a pay-in area from its price to its cleared event, within one run and across restarts.
 * Packets land in the area's heap, the area counts them towards the price, and the bubble, the
 * progress bar and the stored payment have to agree with that count. A savable area stores what is
 * still owed, or a mark once it is paid, under a key built from its ID, so a test resumes an area
 * by adding one with the same ID after Restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/economy/buildings/Area.h"
#include "game/economy/heaps/BubbleElement.h"
#include "game/infrastructure/UniqueID.h"
#include "game/widgets/ProgressBar.h"
#include "tests/game/economy/EconomyScene.h"

namespace EconomyTesting {
namespace {

using Gameplay::Objects::Area;

class AreaScene : public EconomyScene {
protected:
    // A savable pad as the templates build it, priced `cost` units of Money once it exists.
    Area& AddArea(std::string id, int cost, bool savable = true) {
        Area* area = nullptr;
        // The ID and the parts are in place before Construct returns, ahead of the SetCount call
        // that needs them to restore a stored payment.
        world->Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = w.CreateObject(id);
            auto& identity = root.AddComponent<Infrastructure::UniqueID>();
            identity.SetID(id);
            const auto pad = Gameplay::Objects::BuildingParts::BuildPayPadOn(root, {});
            area = &root.AddComponent<Area>();
            area->SetParts({.heap = pad.heap, .bubble = pad.bubble, .progressBar = pad.progressBar, .objectID = &identity});
            area->SetSettings({.actionDelay = 0.5f, .actionDelayRestart = 0.5f, .isAreaHeapSavable = savable});
            return root;
        });
        area->SetCount(cost, money);
        // Subscribed after the price is set, so a restored, paid-off area has to raise its event
        // later than that to be counted.
        area->OnCleared.Subscribe([this] { ++cleared; });
        return *area;
    }
    void Pay(Area& area, int units) {
        SendPacket(*area.GetHeap(), *money, units);
        // Half a second is 30 frames, enough for the packet to land and be put away.
        Seconds(0.5f);
    }
    static std::string Shown(const Area& area) {
        const auto* line = area.BubbleLine();
        return line && line->Text() ? line->Text()->GetText() : "<no bubble>";
    }
    static int Stored(std::string_view id) { return Engine::PlayerPrefs::GetInt("IntDataValue Area_" + std::string(id), 0); }

    // Belongs to the fixture, not the world, so it keeps counting across Restart until a test sets
    // it back to 0.
    int cleared = 0;
};

TEST_F(AreaScene, ShowsWhatItStillNeedsAndClearsOnceAfterTheLastPacket) {
    Area& area = AddArea("area", 10);
    int paidInPlay = 0;
    const auto token = Area::OnAnyCleared.Subscribe([&](Area&) { ++paidInPlay; });
    Frames(1);
    EXPECT_EQ(Shown(area), "10");
    EXPECT_EQ(area.Residual(), 10);

    SendPacket(*area.GetHeap(), *money, 4);
    // No frame has passed since the packet was sent: 10 - 4 = 6 is owed already, which keeps a
    // payer from sending too much.
    EXPECT_EQ(area.Residual(), 6) << "a packet in flight already counts";
    Seconds(0.5f);
    EXPECT_EQ(Shown(area), "6");
    EXPECT_EQ(area.AddedResourceCount(), 4);
    EXPECT_EQ(area.GetHeap()->Count(), 0) << "each landed packet is put away";
    Pay(area, 4);
    EXPECT_EQ(Shown(area), "2");
    EXPECT_EQ(cleared, 0);
    Pay(area, 2);
    EXPECT_EQ(Shown(area), "0");
    EXPECT_TRUE(area.IsCleared());
    EXPECT_FLOAT_EQ(area.GetProgressBar()->Ratio(), 1.0f);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(paidInPlay, 1);
    // Keeps the paid area running to show that the event does not repeat.
    Seconds(1.0f);
    EXPECT_EQ(cleared, 1);
    Area::OnAnyCleared.Unsubscribe(token);
}

TEST_F(AreaScene, PartPaymentSurvivesARestartAndAPaidOffAreaStaysPaid) {
    Area& before = AddArea("forge", 10);
    Frames(1);
    Pay(before, 4);
    Pay(before, 3);
    // The store holds the remainder, not the sum paid: 10 - 4 - 3 = 3.
    EXPECT_EQ(Stored("forge"), 3);

    Restart();
    Area& resumed = AddArea("forge", 10);
    Frames(1);
    EXPECT_TRUE(resumed.SavedDataLoaded());
    EXPECT_EQ(resumed.AddedResourceCount(), 7);
    EXPECT_EQ(resumed.Residual(), 3);
    EXPECT_EQ(Shown(resumed), "3");
    // The bar resumes against the full price, 7 of 10, and does not start again at 0 of 3.
    EXPECT_FLOAT_EQ(resumed.GetProgressBar()->CurrentValue(), 7.0f);
    EXPECT_FLOAT_EQ(resumed.GetProgressBar()->MaxValue(), 10.0f);
    Pay(resumed, 3);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(Stored("forge"), Gameplay::Objects::AreaSavedPayment::kCompletedMark);

    Restart();
    cleared = 0;
    int paidInPlay = 0;
    // Subscribed before the area exists, so a global event raised while the payment is restored
    // would be counted as well.
    const auto token = Area::OnAnyCleared.Subscribe([&](Area&) { ++paidInPlay; });
    Area& paid = AddArea("forge", 10);
    EXPECT_TRUE(paid.IsCleared()) << "a paid-off area does not come back at full price";
    EXPECT_EQ(paid.Residual(), 0);
    Frames(1);
    EXPECT_EQ(cleared, 1) << "its building hears it at the first frame and catches up";
    EXPECT_EQ(paidInPlay, 0) << "nothing was paid in this run";
    Area::OnAnyCleared.Unsubscribe(token);
}

TEST_F(AreaScene, PacketsStillFlyingWhenTheGameQuitsCountAsPaid) {
    Area& area = AddArea("bridge", 6);
    Frames(1);
    Pay(area, 2);
    // With the 2 that landed, these 4 make up the price of 6, so the completed mark is stored
    // before the packet has moved.
    SendPacket(*area.GetHeap(), *money, 4);
    EXPECT_EQ(Stored("bridge"), Gameplay::Objects::AreaSavedPayment::kCompletedMark)
        << "the store follows the account as each packet leaves it";
    // Two frames are about 0.03 s, so the packet is still in the air when Restart quits the world.
    Frames(2);
    Restart();
    EXPECT_EQ(cleared, 1) << "the last packets were on their way when the game quit: the price is paid";
    cleared = 0;
    Area& again = AddArea("bridge", 6);
    EXPECT_TRUE(again.IsCleared());
    Frames(1);
    EXPECT_EQ(cleared, 1);
}

struct StoredCase {
    const char* name;
    int stored;
    int expectedAdded;
    bool logged;
};
// Each value is read against a price of 10. A remainder of 4 means 6 are paid; 25 cannot be owed
// on 10, so nothing counts as paid; -7 is treated the same way but is also logged.
constexpr StoredCase kStoredCases[] = {
    {"a remainder", 4, 6, false},
    {"the completed mark", -1, 10, false},
    {"an older save's zero remainder", 0, 10, false},
    {"a remainder above a lowered price", 25, 0, false},
    {"a value that is neither", -7, 0, true},
};

TEST_F(AreaScene, ReadsEveryStoredFormOfItsPayment) {
    for (const StoredCase& entry : kStoredCases) {
        // The index of the case gives each area its own key, since all of them stand in the same
        // world.
        const std::string id = std::string("area-") + std::to_string(&entry - kStoredCases);
        Engine::PlayerPrefs::SetInt("IntDataValue Area_" + id, entry.stored);
        Engine::ScopedLogCapture errors;
        Area& area = AddArea(id, 10);
        EXPECT_EQ(area.AddedResourceCount(), entry.expectedAdded) << entry.name;
        // The heap has room just for what is owed: 10 - 6 = 4 in the first case, 0 for a paid
        // area.
        EXPECT_EQ(area.GetHeap()->MaxCount(), 10 - entry.expectedAdded) << entry.name;
        EXPECT_EQ(errors.Contains("[Area]"), entry.logged) << entry.name;
    }
}

TEST_F(AreaScene, ANegativePriceIsLoggedAndChangesNothing) {
    Area& area = AddArea("area", 10);
    Frames(1);
    Pay(area, 3);
    Engine::ScopedLogCapture errors;
    // Called after a part payment, so a price that was applied or restarted would show up as a
    // lost 3.
    area.SetCount(-5, money);
    EXPECT_TRUE(errors.Contains("is refused"));
    EXPECT_EQ(area.BuildCost(), 10);
    EXPECT_EQ(area.AddedResourceCount(), 3);
    EXPECT_EQ(area.Residual(), 7);
}

TEST_F(AreaScene, AnAreaThatIsNotSavableWritesNothing) {
    Area& area = AddArea("loose", 5, false);
    Frames(1);
    Pay(area, 2);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("IntDataValue Area_loose"));
    Restart();
    EXPECT_EQ(AddArea("loose", 5, false).AddedResourceCount(), 0);
}

} // namespace
} // namespace EconomyTesting
