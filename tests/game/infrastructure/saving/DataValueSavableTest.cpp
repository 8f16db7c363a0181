/*
 * Checks values that load themselves from a key-value store on their first read and are written
 * back by Save. Keys are made of a prefix for the kind, a space and the value's own key, and the
 * tests use these full keys to plant or inspect entries directly. Assigning raises OnChangeValue
 * but does not count as loading, so the order of SetValue, Value and Save decides whether the
 * assigned or the stored value wins. Save changes the store in memory, and a flush at the end of
 * the frame puts it on disk. The two-part integer vector follows the same rules with one key for
 * each half.
 */
#include "game/infrastructure/saving/BoolDataValueSavable.h"
#include "game/infrastructure/saving/FloatDataValueSavable.h"
#include "game/infrastructure/saving/IntDataValueSavable.h"
#include "game/infrastructure/saving/StringDataValueSavable.h"
#include "game/infrastructure/saving/Vector2IntDataValueSavable.h"

#include "tests/support/EventRecorder.h"
#include "tests/support/TestStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Infrastructure;
using Testing::EventRecorder;

TEST(DataValueSavable, FirstReadLoadsOnceAndRaisesTheLoadedValue) {
    Testing::TestStore store;
    IntDataValueSavable fresh("Heap_A");
    EventRecorder<int32_t> freshChanges(fresh.OnChangeValue);
    EXPECT_FALSE(fresh.IsLoaded());
    EXPECT_EQ(fresh.Value(), 0);
    EXPECT_EQ(fresh.Value(), 0);
    // Two reads give one event, so the second read returns the value held without loading again.
    EXPECT_EQ(freshChanges.Values, (std::vector<int32_t>{0})) << "one load, during the first read";

    store->SetInt("IntDataValue Heap_B", 5);
    IntDataValueSavable stored("Heap_B");
    EventRecorder<int32_t> storedChanges(stored.OnChangeValue);
    EXPECT_EQ(stored.Value(), 5);
    EXPECT_EQ(storedChanges.Values, (std::vector<int32_t>{5}));
}

TEST(DataValueSavable, AssignmentBeforeTheFirstReadIsReplacedByTheStoredValue) {
    Testing::TestStore store;
    store->SetInt("IntDataValue Area_1", 5);
    IntDataValueSavable value("Area_1");
    EventRecorder<int32_t> changes(value.OnChangeValue);
    // Raises 9 but leaves the value unloaded. The first read then fetches 5 over it and raises a
    // second time, hence 9, 5.
    value.SetValue(9);
    EXPECT_FALSE(value.IsLoaded());
    EXPECT_EQ(value.Value(), 5);
    EXPECT_EQ(changes.Values, (std::vector<int32_t>{9, 5}));

    IntDataValueSavable fresh("Area_2");
    fresh.SetValue(9);
    EXPECT_EQ(fresh.Value(), 0) << "the default, since nothing is stored";
}

TEST(DataValueSavable, SaveWritesTheAssignedValueWithoutLoadingAndAsksForAFlush) {
    Testing::TestStore store;
    store->SetInt("IntDataValue Level_Gate", 5);
    // Puts 5 on disk first, so that the later look at the disk can tell a value not yet flushed
    // from one never written.
    ASSERT_TRUE(store->Save());
    IntDataValueSavable value("Level_Gate");
    value.SetValue(9);
    value.Save();
    EXPECT_EQ(store->GetInt("IntDataValue Level_Gate"), 9);
    // Had Save left the value unloaded, this read would load and raise again.
    EXPECT_EQ(value.Value(), 9) << "saving marks it loaded";
    EXPECT_EQ(store.OpenOnDisk()->GetInt("IntDataValue Level_Gate"), 5) << "not flushed by the save itself";
    EXPECT_TRUE(store.FlushAtFrameEnd());
    EXPECT_EQ(store.OpenOnDisk()->GetInt("IntDataValue Level_Gate"), 9);
}

TEST(DataValueSavable, AssigningTheSameValueRaisesAgain) {
    Testing::TestStore store;
    IntDataValueSavable value("Money");
    // Uses up the loading read before the recorder is attached, so that only the two assignments
    // are recorded.
    value.Value();
    EventRecorder<int32_t> changes(value.OnChangeValue);
    value.SetValue(3);
    value.SetValue(3);
    EXPECT_EQ(changes.Values, (std::vector<int32_t>{3, 3}));
}

TEST(DataValueSavable, BoolIsStoredAsOneOrZeroAndOnlyOneReadsTrue) {
    Testing::TestStore store;
    BoolDataValueSavable opened("PET CAGE 3");
    opened.SetValue(true);
    opened.Save();
    // The fallback of -1 tells a stored 0 from a key that is missing, which matters for the false
    // case below.
    EXPECT_EQ(store->GetInt("BoolDataValue PET CAGE 3", -1), 1);
    opened.SetValue(false);
    opened.Save();
    EXPECT_EQ(store->GetInt("BoolDataValue PET CAGE 3", -1), 0);

    // Loading compares with 1 instead of testing for non-zero, so a stored 2 or -1 reads as false.
    for (int stored : {2, -1, 0, 1}) {
        store->SetInt("BoolDataValue SHOW gate", stored);
        BoolDataValueSavable shown("SHOW gate");
        EXPECT_EQ(shown.Value(), stored == 1) << stored;
    }
}

TEST(DataValueSavable, FloatAndStringReadBackWhatWasSaved) {
    Testing::TestStore store;
    StringDataValueSavable absent("Name");
    EXPECT_EQ(absent.Value(), "");

    FloatDataValueSavable speed("Speed");
    speed.SetValue(0.1f);
    speed.Save();
    StringDataValueSavable name("Name");
    name.SetValue("Rex the 2nd");
    name.Save();
    ASSERT_TRUE(store->Save());
    // Reopening drops the store held in memory, so the reads below get what reached the disk. They
    // use new objects, as the old ones already hold their values.
    store.Reopen();
    // Compared exactly and not within a tolerance: 0.1f has to come back without loss.
    EXPECT_EQ(FloatDataValueSavable("Speed").Value(), 0.1f);
    EXPECT_EQ(StringDataValueSavable("Name").Value(), "Rex the 2nd");
}

// Each kind under its own prefix, so the same key in two kinds never collides.
TEST(DataValueSavable, HasSavingTurnsTrueAtTheFirstSaveEvenOfTheDefault) {
    // The kinds are separate types, so the steps they share take any of them, and the results go
    // out through references that each case can pass along.
    const auto check = [](auto&& value, bool& before, bool& after) {
        before = value.HasSaving();
        value.Save();
        after = value.HasSaving();
    };
    const std::pair<const char*, std::function<void(bool&, bool&)>> cases[] = {
        {"BoolDataValue X", [&](bool& b, bool& a) { BoolDataValueSavable v("X"); check(v, b, a); }},
        {"IntDataValue X", [&](bool& b, bool& a) { IntDataValueSavable v("X"); check(v, b, a); }},
        {"FloatDataValue X", [&](bool& b, bool& a) { FloatDataValueSavable v("X"); check(v, b, a); }},
        {"StringDataValue X", [&](bool& b, bool& a) { StringDataValueSavable v("X"); check(v, b, a); }},
    };
    Testing::TestStore store;
    for (const auto& [fullKey, run] : cases) {
        // Both flags start as the opposite of what is expected, so a case that failed to set them
        // cannot pass.
        bool before = true, after = false;
        run(before, after);
        EXPECT_FALSE(before) << fullKey;
        EXPECT_TRUE(after) << fullKey;
        EXPECT_TRUE(store->HasKey(fullKey)) << fullKey;
    }
    // The default was written as a real entry: 0 comes back and not the fallback of -1.
    EXPECT_EQ(store->GetInt("IntDataValue X", -1), 0);
    EXPECT_EQ(store->GetString("StringDataValue X", "absent"), "");
}

TEST(Vector2IntDataValueSavable, HasSavingNeedsBothKeys) {
    struct Case {
        bool storeX;
        bool storeY;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        // A store for each case, so a half planted in one does not make the next look saved.
        Testing::TestStore store;
        if (c.storeX) store->SetInt("Vector2IntXDataValue Cell", 4);
        if (c.storeY) store->SetInt("Vector2IntYDataValue Cell", -2);
        Vector2IntDataValueSavable cell("Cell");
        EXPECT_EQ(cell.HasSaving(), c.storeX && c.storeY) << c.storeX << c.storeY;
        // A half that is stored is loaded even when the other is missing: X alone gives (4, 0),
        // although HasSaving is false.
        EXPECT_EQ(cell.Value(), Engine::Vector2Int(c.storeX ? 4 : 0, c.storeY ? -2 : 0));
    }
}

TEST(Vector2IntDataValueSavable, LoadsOnFirstReadAndSavesBothHalves) {
    Testing::TestStore store;
    store->SetInt("Vector2IntXDataValue Grid", 1);
    store->SetInt("Vector2IntYDataValue Grid", 2);
    Vector2IntDataValueSavable grid("Grid");
    grid.SetValue({7, 8});
    EXPECT_EQ(grid.Value(), Engine::Vector2Int(1, 2)) << "the first read loads over the assignment";

    // The same assignment as before, but now after the load, so it holds and is what Save writes.
    grid.SetValue({7, 8});
    grid.Save();
    EXPECT_EQ(store->GetInt("Vector2IntXDataValue Grid"), 7);
    EXPECT_EQ(store->GetInt("Vector2IntYDataValue Grid"), 8);
    // Save wrote both keys without saving the store itself; that is left to the flush at the end
    // of the frame.
    EXPECT_EQ(store->SaveCount(), 0);
}

} // namespace
