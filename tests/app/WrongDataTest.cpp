// Runs the real executable on a copy of the shipped assets with one authored field changed, as an author's
// slip would change it: the game refuses to start with one line naming the file, the field and what was
// expected, and exits with 1. Before, these crashed inside the navigation bake, hung in the first frame,
// or printed their line and played on an empty level with status 0.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace {

struct Slip {
    const char* file;      // below the assets folder
    const char* pointer;   // the field changed
    const char* value;     // its new JSON text; null removes the field
    const char* fault;     // what the line says after the file's path
};
// In a pointer or a fault, "@id" stands for the index of the level object with that id, and "@-" for
// the index an appended object gets, so the cases follow the level's content as it changes.

const Slip kSlips[] = {
    // Crashed while baking the navigation mesh.
    {"levels/level_1.json", "/objects/@home/parameters/radius", "1e30",
     "/objects/@home/parameters/radius: expected a number from 0.05 to 100, found 1e+30"},
    {"levels/level_1.json", "/objects/@ground/parameters/size/0", "1e9",
     "/objects/@ground/parameters/size/0: expected a number from 0.01 to 250, found 1e+09"},
    // Hung in the first frame.
    {"levels/level_1.json", "/objects/@aliens-near/parameters/aliensInArea/0/maxAlienAtTime", "100000",
     "/objects/@aliens-near/parameters/aliensInArea/0/maxAlienAtTime: expected an integer from 0 to 30, found 100000"},
    {"config/pets/rope_leash.json", "/solverIterations", "1000000000",
     "/solverIterations: expected an integer from 1 to 100, found 1000000000"},
    {"config/pets/pet_cage.json", "/look/barsPerSide", "100000",
     "/look/barsPerSide: expected an integer from 2 to 32, found 100000"},
    {"config/particles/Hit.json", "/maxParticles", "2000000000",
     "/maxParticles: expected an integer from 1 to 1000, found 2000000000"},
    // Numbers no level can use, in our own words.
    {"config/camera.json", "/player/distance", "1e308",
     "/player/distance: expected a number from 0.1 to 1000, found a number too large to hold"},
    {"config/characters/player.json", "/character/runSpeed", "1e30",
     "/character/runSpeed: expected a number from 0 to 100, found 1e+30"},
    // Played on an empty or half-built scene.
    {"config/levels.json", "/prefabs/levels", "[]", "/prefabs/levels: expected at least one level, found none"},
    {"config/levels.json", "/characterTemplate", "\"Hero\"", "/characterTemplate: no template named \"Hero\" is registered"},
    {"config/camera.json", "/zoom", "2", "/zoom: unknown field"},
    {"config/pets/owner.json", "/maxLevel", "0", "/maxLevel: expected an integer from 1 to 10000, found 0"},
    {"config/pets/collection.json", "/startPets/0/petType", "\"Poodle\"",
     "/startPets/0/petType: expected one of GermanShepherd, Doberman, JackRussellTerrier, found \"Poodle\""},
    {"config/prefab_data.json", "/particlePrefabs/Hit", nullptr,
     "/particlePrefabs: expected an entry for every member, missing Hit"},
    {"levels/level_1.json", "/objects", "[]", "/objects: expected the level's objects"},
    // The sounds: an effect left out, a wave or note that is none, a volume no mixer plays.
    {"config/sounds.json", "/effects/GateOpen", nullptr, "/effects/GateOpen: missing required field"},
    {"config/sounds.json", "/effects/PetBite/sound/wave", "\"organ\"",
     "/effects/PetBite/sound/wave: expected \"square\", \"saw\", \"sine\", \"triangle\" or \"noise\""},
    {"config/sounds.json", "/effects/CoinIn/sound/volume", "2", "/effects/CoinIn/sound/volume: expected a number from 0 to 1, found 2"},
    {"config/sounds.json", "/music/loop/tracks/1/notes/3", "\"E9\"",
     "/music/loop/tracks/1/notes/3: expected a note name such as \"C4\", \"F#3\" or a chord \"E4+G4\", or \"-\" for a rest, found \"E9\""},
    // Found only while the level builds.
    {"levels/level_1.json", "/objects/@cage-1/parameters/petType", "\"Poodle\"",
     "/objects/@cage-1/parameters/petType: expected one of GermanShepherd, Doberman, JackRussellTerrier, found \"Poodle\""},
    // Levels the player could not finish or bank in, or whose cages share a key.
    {"levels/level_2.json", "/objects/@home", nullptr, "/objects: expected a \"BaseHouse\" entry"},
    {"levels/level_1.json", "/objects/@finish", nullptr, "/objects: expected a \"FinishZone\" entry"},
    {"levels/level_1.json", "/objects/@cage-2/parameters/saveIndex", "1",
     "/objects/@cage-2/parameters/saveIndex: the save index 1 is already used by the cage \"cage-1\""},
    {"levels/level_2.json", "/objects/-", R"({"template": "PetCage", "id": "cage-extra", "parameters": {"saveIndex": 2}})",
     "/objects/@-/parameters/saveIndex: the save index 2 is already used by the cage \"cage-2\" of "},
};

std::string Resolved(const nlohmann::ordered_json& document, std::string text) {
    for (size_t at = text.find("/@"); at != std::string::npos; at = text.find("/@", at + 1)) {
        const size_t end = std::min(text.find('/', at + 1), text.find(':', at + 1));
        const std::string id = text.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
        const nlohmann::ordered_json& objects = document.at("objects");
        size_t index = objects.size();
        if (id != "-") {
            for (index = 0; index < objects.size() && objects[index].value("id", "") != id; ++index) {
            }
        }
        text.replace(at + 1, id.size() + 1, std::to_string(index));
    }
    return text;
}

// The fault with its ids resolved against the shipped file.
std::string FaultOf(const std::filesystem::path& file, const Slip& slip) {
    if (std::string(slip.fault).find("/@") == std::string::npos) return slip.fault;
    return Resolved(nlohmann::ordered_json::parse(std::ifstream(file)), slip.fault);
}

void Change(const std::filesystem::path& file, const Slip& slip) {
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(std::ifstream(file));
    const std::string resolved = std::string(slip.pointer).find("/@") == std::string::npos
                                     ? std::string(slip.pointer)
                                     : Resolved(document, slip.pointer);
    const nlohmann::ordered_json::json_pointer pointer(resolved);
    if (slip.value) {
        document[pointer] = nlohmann::ordered_json::parse(slip.value);
    } else {
        nlohmann::ordered_json& parent = document[pointer.parent_pointer()];
        if (parent.is_array()) {
            parent.erase(std::stoul(pointer.back()));
        } else {
            parent.erase(pointer.back());
        }
    }
    std::ofstream(file) << document.dump(2);
}

struct GameRun {
    int status = -1;
    std::string errors;
};

GameRun RunGame(const Testing::TempFolder& folder) {
    const std::filesystem::path errors = folder.File("errors.txt");
    const std::string command = std::string(LEASHBOUND_EXECUTABLE) + " --headless --frames 10 --seed 1 --assets-dir " +
                                folder.File("assets").string() + " --save-dir " + folder.File("save").string() +
                                " >/dev/null 2>" + errors.string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Testing::TempFolder::Read(errors)};
}

int CountOf(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

} // namespace

TEST(WrongData, EveryAuthoringSlipStopsTheGameNamingItsFileAndFieldWithStatusOne) {
    const std::filesystem::path shipped = std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets";
    {
        Testing::TempFolder folder;
        std::filesystem::copy(shipped, folder.File("assets"), std::filesystem::copy_options::recursive);
        const GameRun run = RunGame(folder);
        ASSERT_EQ(run.status, 0) << "the shipped assets start the game: " << run.errors;
    }
    for (const Slip& slip : kSlips) {
        Testing::TempFolder folder;
        std::filesystem::copy(shipped, folder.File("assets"), std::filesystem::copy_options::recursive);
        const std::string fault = FaultOf(folder.File("assets") / slip.file, slip);
        Change(folder.File("assets") / slip.file, slip);
        const GameRun run = RunGame(folder);
        const std::string line = "[Leashbound] The game cannot start on wrong data: " +
                                 (folder.File("assets") / slip.file).string() + ": " + fault;
        EXPECT_EQ(run.status, 1) << slip.file << slip.pointer << ": " << run.errors;
        EXPECT_NE(run.errors.find(line), std::string::npos) << "expected: " << line << "\ngot: " << run.errors;
        EXPECT_EQ(CountOf(run.errors, "The game cannot start on wrong data"), 1) << run.errors;
    }
}
