/*
 * Keeps one card per pet record in two maps, collection and team, and fills the rest of each area
 * with reused plugs and cells. A move, swap or removal is only requested from PetCollection; the
 * handlers of its events add and drop the cards, then rebuild plugs, cells and pages. Tapping a
 * collection card selects it and enters replace mode, where a tap on a team card swaps the two.
 * _replacing and _lastPositions carry the places of the swap to those handlers, so both must be
 * set before the collection is called.
 */
#include "game/ui/windows/PetCollectionWindow.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/pets/collection/PetCollection.h"
#include "game/ui/MyButton.h"
#include "game/ui/windows/PetCollectionCell.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/ui/windows/PetCollectionItem.h"
#include "game/ui/windows/PurchaseEvents.h"

namespace UI::Windows {

using Gameplay::Characters::CostVariant;
using Gameplay::Characters::PetCollection;
using Gameplay::Characters::PetCollectionCellState;
using Gameplay::Characters::PetRecord;

void PetCollectionWindow::Setup(const Parts& parts) {
    _lowerArea = parts.lowerArea ? &parts.lowerArea->GetSceneObject() : nullptr;
    _upperArea = parts.upperArea ? &parts.upperArea->GetSceneObject() : nullptr;
    _collectionView = parts.collectionView;
    _replaceView = parts.replaceView;
    _returnButton = parts.returnButton;
    _bigItem = parts.bigItem;
    _replaceNameLabel = parts.replaceNameLabel;
    _itemTemplate = parts.itemTemplate;
    _teamItemTemplate = parts.teamItemTemplate;
    _cellTemplate = parts.cellTemplate;
    _plugTemplate = parts.plugTemplate;
    // At least 1, because PageCount and ShowPage divide by it.
    _placesPerPage = std::max(1, parts.placesPerPage);
    _previousPageButton = parts.previousPageButton;
    _nextPageButton = parts.nextPageButton;
    _pageLabel = parts.pageLabel;
}

// ---------------------------------------------------------------- lifecycle

void PetCollectionWindow::Start() {
    // Both areas are first filled as if there were no cards; each card added below rebuilds the
    // fill of its area.
    GenerateCells();
    GeneratePlugs();
    ShowCollection();
    PetCollection* collection = PetCollection::Instance();
    if (collection) {
        for (const PetRecord& record : collection->CollectionPets()) AddItemToCollection(record);
        for (const auto& entry : collection->TeamPets()) {
            // A team entry whose SpawnedPet is null gets no card here. The position of -1 is not
            // read by AddItemToTeam, which goes by _lastPositions.
            if (Gameplay::Characters::Pet* pet = entry.SpawnedPet.Get()) AddItemToTeam(entry.Record, *pet, -1);
        }
    }
    // From here on the cards follow the collection. A record that already has a card is turned
    // away by the contains checks in the handlers, so it cannot get a second one.
    if (collection) {
        Listen(collection->OnPetAddedToCollection, this, &PetCollectionWindow::AddItemToCollection);
        Listen(collection->OnPetRemovedFromCollection, this, &PetCollectionWindow::RemoveItemFromCollection);
        Listen(collection->OnPetAddedToTeam, this, &PetCollectionWindow::AddItemToTeam);
        Listen(collection->OnPetRemovedFromTeam, this, &PetCollectionWindow::RemoveItemFromTeam);
    }
    if (Buttons::MyButton* back = _returnButton.Get()) Listen(back->OnClick, this, &PetCollectionWindow::ShowCollection);
    if (Buttons::MyButton* next = _nextPageButton.Get()) Listen(next->OnClick, this, &PetCollectionWindow::NextPage);
    if (Buttons::MyButton* previous = _previousPageButton.Get()) {
        Listen(previous->OnClick, this, &PetCollectionWindow::PreviousPage);
    }
    ShowPage(0);
}

void PetCollectionWindow::OnDestroy() {
    // The tap connections were made with Connect and are held in the maps, apart from those made
    // through Listen, so they are cut here by hand.
    for (ItemMap* items : {&_collectionItems, &_teamItems}) {
        for (auto& [record, item] : *items) item.taps.DisconnectAll();
    }
}

void PetCollectionWindow::Open() {
    // Cards do not follow a pet's level or stage by themselves, so all are refreshed before the
    // window fades in.
    for (ItemMap* items : {&_collectionItems, &_teamItems}) {
        for (auto& [record, entry] : *items) {
            if (PetCollectionItem* card = entry.card.Get()) card->UpdateView();
        }
    }
    // A cell comes up for sale once the player owns enough pets, wherever they were caught.
    if (_upperArea) GenerateCells();
    InGameWindow::Open();
}

// ---------------------------------------------------------------- modes

void PetCollectionWindow::ShowCollection() {
    if (Engine::SceneObject* view = _collectionView.Get()) view->SetActive(true);
    if (Engine::SceneObject* view = _replaceView.Get()) view->SetActive(false);
    // Closing is offered only in this mode; ShowReplace turns the close buttons off, and the
    // return button leads back here.
    SetActiveCloseButton(true);
    // Callers need the selection and _replacing while the collection is changing, so they call
    // this method after the change.
    _selectedItem.Reset();
    _replacing = false;
}

void PetCollectionWindow::ShowReplace(PetCollectionItem& item) {
    // The big card is a view of the same record and stands in neither map.
    if (PetCollectionItem* big = _bigItem.Get()) big->Init(item.InitData());
    if (Engine::UI::Text* name = _replaceNameLabel.Get(); name && item.Config()) name->SetText(item.Config()->Name());
    if (Engine::SceneObject* view = _collectionView.Get()) view->SetActive(false);
    if (Engine::SceneObject* view = _replaceView.Get()) view->SetActive(true);
    SetActiveCloseButton(false);
    _selectedItem = &item;
    _replacing = true;
    // Must come last, as it works on the selection just stored. With a free cell the pet moves at
    // once and the window returns to the collection; with a full team it stays in replace mode,
    // waiting for a tap on a team card.
    TryAddToEmptyCell();
}

void PetCollectionWindow::TryAddToEmptyCell() {
    PetCollection* collection = PetCollection::Instance();
    PetCollectionItem* selected = SelectedItem();
    if (!collection || !selected) return;
    // Cards are counted against unlocked cells: with 3 unlocked, 2 cards leave room and 3 do not.
    if (static_cast<int>(_teamItems.size()) >= Infrastructure::PlayerSavedData::UnblockedPetCellCount()) return;
    // No place to take over, so the handlers leave the new card where it was created, behind the
    // other cards.
    _lastPositions = {-1, -1};
    // A copy, because the move can drop the selected card, and the record is still needed for the
    // check below.
    const PetRecord record = selected->InitData();
    collection->FromCollectionToTeam(record, -1, std::nullopt, true);
    ShowCollection();
    // Raised only if the pet really is in the team now, since the request alone does not prove it.
    if (collection->TeamPets().Contains(record)) PurchaseEvents::OnPetToTeam.Raise();
}

void PetCollectionWindow::TryReplace(PetCollectionItem& teamItem) {
    PetCollection* collection = PetCollection::Instance();
    PetCollectionItem* selected = SelectedItem();
    if (!collection || !selected) return;
    // Both places are read before the switch, which drops and adds cards and so shifts the
    // positions.
    const int teamPosition = PositionOf(teamItem, TeamCards());
    _lastPositions = {PositionOf(*selected, CollectionCards()), teamPosition};
    // Copied for the same reason as in TryAddToEmptyCell: the two cards may be dropped during the
    // switch.
    const PetRecord incoming = selected->InitData();
    const PetRecord outgoing = teamItem.InitData();
    collection->Switch(incoming, outgoing, teamPosition);
    ShowCollection();
    if (collection->TeamPets().Contains(incoming)) PurchaseEvents::OnPetToTeam.Raise();
}

void PetCollectionWindow::TryRemove(PetCollectionItem& teamItem) {
    // The temporary copy keeps the record alive through the call even if this card is dropped in
    // it.
    if (PetCollection* collection = PetCollection::Instance()) collection->FromTeamToCollection(PetRecord(teamItem.InitData()));
    ShowCollection();
}

void PetCollectionWindow::ClickOnCell(PetCollectionCell& cell, PetCollectionCellState state) {
    PetCollection* collection = PetCollection::Instance();
    if (state == PetCollectionCellState::Blocked || !collection) {
        cell.Shake();
        return;
    }
    if (state == PetCollectionCellState::AvailableToBuy) {
        if (collection->TryAddTeamCell()) {
            // The purchase changes the cells' states without adding a card, so no card handler
            // would rebuild them.
            GenerateCells();
            Infrastructure::GameSounds::Play(Infrastructure::SoundCue::Purchase);
            PurchaseEvents::OnTeamCellBought.Raise();
        } else {
            cell.Shake();
        }
    }
    // An unlocked cell comes straight here and a bought one after its purchase, so the selected
    // pet moves in with the same tap. Without a selection nothing happens.
    TryAddToEmptyCell();
}

// ---------------------------------------------------------------- cells and places

void PetCollectionWindow::GenerateCells() {
    Engine::SceneObject* area = _upperArea.Get();
    PetCollection* collection = PetCollection::Instance();
    // Cells are hidden and reused, not destroyed; those needed are switched on again below.
    for (const auto& cell : _cells) {
        if (PetCollectionCell* entry = cell.Get()) entry->GetSceneObject().SetActive(false);
    }
    _cellsInUse = 0;
    if (!area || !collection) return;
    const auto& costs = collection->Config().Costs();
    std::size_t slot = 0;
    // Each card takes the place of one cell: with 5 costs and 2 team cards, i runs over 2, 3 and 4
    // while slot runs over 0, 1 and 2. The state and price go by i, the stored cell by slot.
    for (int i = static_cast<int>(_teamItems.size()); i < static_cast<int>(costs.size()); ++i, ++slot) {
        PetCollectionCell* cell = slot < _cells.size() ? _cells[slot].Get() : nullptr;
        if (cell) {
            cell->GetSceneObject().SetActive(true);
        } else {
            Engine::SceneObject* made = GetWorld().Instantiate(_cellTemplate, &area->GetTransform());
            cell = made ? made->GetComponent<PetCollectionCell>() : nullptr;
            if (!cell) break;
            // Connected only on creation; a reused cell keeps its connection, and a second one
            // would handle each tap twice.
            Listen(cell->OnClick, this, &PetCollectionWindow::ClickOnCell);
            // A slot whose cell is gone is filled again in place, so slot numbers stay in step
            // with the vector.
            if (slot < _cells.size()) {
                _cells[slot] = cell;
            } else {
                _cells.emplace_back(cell);
            }
        }
        // Moved to the end one after another, the cells stand behind all cards and in the order of
        // their costs.
        cell->GetTransform().SetAsLastSibling();
        cell->Init(collection->CellState(i), std::optional<CostVariant>(costs[static_cast<std::size_t>(i)]));
        ++_cellsInUse;
    }
}

void PetCollectionWindow::GeneratePlugs() {
    Engine::SceneObject* area = _lowerArea.Get();
    PetCollection* collection = PetCollection::Instance();
    for (const auto& plug : _plugs) {
        if (PetCollectionPlug* entry = plug.Get()) entry->GetSceneObject().SetActive(false);
    }
    _plugsInUse = 0;
    if (!area || !collection) return;
    std::size_t slot = 0;
    // Plugs make up what the cards lack: with a maximum of 20 and 6 cards there are 14. The number
    // of places thus stays the same until the cards exceed the maximum, when there are no plugs.
    for (int i = static_cast<int>(_collectionItems.size()); i < collection->Config().MaxCollectionPets(); ++i, ++slot) {
        PetCollectionPlug* plug = slot < _plugs.size() ? _plugs[slot].Get() : nullptr;
        if (plug) {
            plug->GetSceneObject().SetActive(true);
        } else {
            Engine::SceneObject* made = GetWorld().Instantiate(_plugTemplate, &area->GetTransform());
            plug = made ? made->GetComponent<PetCollectionPlug>() : nullptr;
            if (!plug) break;
            if (slot < _plugs.size()) {
                _plugs[slot] = plug;
            } else {
                _plugs.emplace_back(plug);
            }
        }
        plug->GetTransform().SetAsLastSibling();
        ++_plugsInUse;
    }
    // The loop switched on every plug in use, so the page has to be applied again to hide those of
    // other pages.
    ShowPage(_page);
}

// Cards in their order on screen, then the plugs in use. ShowPage cuts this list into pages, so
// its order decides what lands on which page.
std::vector<Engine::SceneObject*> PetCollectionWindow::Places() const {
    std::vector<Engine::SceneObject*> places;
    std::vector<PetCollectionItem*> cards;
    CardsOf(_collectionItems, _lowerArea ? &_lowerArea->GetTransform() : nullptr, cards);
    for (PetCollectionItem* card : cards) places.push_back(&card->GetSceneObject());
    for (int i = 0; i < _plugsInUse && i < static_cast<int>(_plugs.size()); ++i) {
        if (PetCollectionPlug* plug = _plugs[static_cast<std::size_t>(i)].Get()) places.push_back(&plug->GetSceneObject());
    }
    return places;
}

int PetCollectionWindow::PageCount() const {
    const int places = static_cast<int>(_collectionItems.size()) + _plugsInUse;
    // Rounds up: 20 places at 9 per page give (20 + 8) / 9 = 3. An empty area still has one page.
    return std::max(1, (places + _placesPerPage - 1) / _placesPerPage);
}

void PetCollectionWindow::ShowPage(int page) {
    const int pages = PageCount();
    // Keeps the page valid when the number of pages has shrunk, and lets NextPage and PreviousPage
    // overshoot without harm.
    _page = std::clamp(page, 0, pages - 1);
    const std::vector<Engine::SceneObject*> places = Places();
    for (std::size_t i = 0; i < places.size(); ++i) {
        // With 9 per page, places 0 to 8 are on page 0 and places 9 to 17 on page 1; the label
        // counts from 1.
        places[i]->SetActive(static_cast<int>(i) / _placesPerPage == _page);
    }
    if (Engine::UI::Text* label = _pageLabel.Get()) {
        label->SetText(Engine::Format(kPageText, _page + 1, pages));
        label->GetSceneObject().SetActive(pages > 1);
    }
    if (Buttons::MyButton* previous = _previousPageButton.Get()) {
        previous->GetSceneObject().SetActive(pages > 1);
        previous->SetInteractable(_page > 0);
    }
    if (Buttons::MyButton* next = _nextPageButton.Get()) {
        next->GetSceneObject().SetActive(pages > 1);
        next->SetInteractable(_page < pages - 1);
    }
}

// ---------------------------------------------------------------- cards

int PetCollectionWindow::PositionOf(const PetCollectionItem& card, const std::vector<PetCollectionItem*>& cards) {
    const auto found = std::find(cards.begin(), cards.end(), &card);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

// Among the area's cards: the cells and places kept for reuse stand between them and do not count.
void PetCollectionWindow::PlaceAt(PetCollectionItem& card, const std::vector<PetCollectionItem*>& cards, int position) {
    // A position at or past the end needs no move: the card stays behind the other cards.
    if (position < 0 || position >= static_cast<int>(cards.size())) return;
    const int before = cards[static_cast<std::size_t>(position)]->GetTransform().GetSiblingIndex();
    const int own = card.GetTransform().GetSiblingIndex();
    // Taking the card out shifts the siblings behind it down by one. From index 1 to just before
    // index 4 the target is therefore 3, while from index 6 it is 4.
    card.GetTransform().SetSiblingIndex(own < before ? before - 1 : before);
}

PetCollectionItem* PetCollectionWindow::MakeItem(const std::string& templateName, Engine::Transform& area) {
    Engine::SceneObject* made = GetWorld().Instantiate(templateName, &area);
    return made ? made->GetComponent<PetCollectionItem>() : nullptr;
}

// Walks the children because the map does not hold the order on screen. A child counts only if the
// map names that very card for its record, which leaves out cells, plugs, and cards already
// dropped or not yet entered.
void PetCollectionWindow::CardsOf(const ItemMap& items, Engine::Transform* area, std::vector<PetCollectionItem*>& cards) const {
    if (!area) return;
    for (int i = 0; i < area->GetChildCount(); ++i) {
        auto* card = area->GetChild(i).GetSceneObject().GetComponent<PetCollectionItem>();
        if (!card) continue;
        const auto found = items.find(card->InitData());
        if (found != items.end() && found->second.card.Get() == card) cards.push_back(card);
    }
}

std::vector<PetCollectionItem*> PetCollectionWindow::CollectionCards() const {
    std::vector<PetCollectionItem*> cards;
    CardsOf(_collectionItems, _lowerArea ? &_lowerArea->GetTransform() : nullptr, cards);
    return cards;
}

std::vector<PetCollectionItem*> PetCollectionWindow::TeamCards() const {
    std::vector<PetCollectionItem*> cards;
    CardsOf(_teamItems, _upperArea ? &_upperArea->GetTransform() : nullptr, cards);
    return cards;
}

std::vector<PetCollectionCell*> PetCollectionWindow::Cells() const {
    std::vector<PetCollectionCell*> cells;
    // Only the first _cellsInUse entries are on show; the vector may hold more, hidden for reuse.
    for (int i = 0; i < _cellsInUse && i < static_cast<int>(_cells.size()); ++i) {
        if (PetCollectionCell* cell = _cells[static_cast<std::size_t>(i)].Get()) cells.push_back(cell);
    }
    return cells;
}

void PetCollectionWindow::DropItem(ItemMap& items, const PetRecord& record) {
    const auto found = items.find(record);
    if (found == items.end()) return;
    // Taken out before the erase, which makes the iterator invalid. Erasing first also means the
    // card no longer counts in CardsOf, even while it is still a child of the area.
    PetCollectionItem* card = found->second.card.Get();
    items.erase(found);
    if (!card) return;
    // Off at once, so the frame's layout already leaves its place to the card that takes it.
    card->GetSceneObject().SetActive(false);
    GetWorld().Destroy(card->GetSceneObject());
}

void PetCollectionWindow::AddItemToCollection(const PetRecord& record) {
    Engine::SceneObject* area = _lowerArea.Get();
    if (!area || !record || _collectionItems.contains(record)) return;
    PetCollectionItem* card = MakeItem(_itemTemplate, area->GetTransform());
    if (!card) return;
    // Done before the card enters the map, so the list holds only the other cards. Taking over
    // place 1 among three puts it in front of the second.
    if (_replacing && _lastPositions.first >= 0) PlaceAt(*card, CollectionCards(), _lastPositions.first);
    card->Init(record);
    Item& item = _collectionItems[record];
    item.card = card;
    item.taps += card->OnClick.Connect(this, &PetCollectionWindow::ShowReplace);
    // The map must already hold the card here, because the number of plugs and the pages are
    // worked out from its size.
    GeneratePlugs();
    if (_upperArea) GenerateCells();
}

void PetCollectionWindow::RemoveItemFromCollection(const PetRecord& record) {
    if (!_collectionItems.contains(record)) return;
    DropItem(_collectionItems, record);
    GeneratePlugs();
    if (_upperArea) GenerateCells();
}

void PetCollectionWindow::AddItemToTeam(const PetRecord& record, Gameplay::Characters::Pet&, int) {
    Engine::SceneObject* area = _upperArea.Get();
    if (!area || !record || _teamItems.contains(record)) return;
    PetCollectionItem* card = MakeItem(_teamItemTemplate, area->GetTransform());
    if (!card) return;
    if (_replacing && _lastPositions.second >= 0) PlaceAt(*card, TeamCards(), _lastPositions.second);
    card->Init(record);
    Item& item = _teamItems[record];
    item.card = card;
    // Has to follow Init, which hides the remove button, and the entry in the map, whose size
    // decides. A second card thus brings up the button on the first one as well.
    UpdateCanRemove();
    item.taps += card->OnClick.Connect(this, &PetCollectionWindow::TryReplace);
    item.taps += card->OnRemove.Connect(this, &PetCollectionWindow::TryRemove);
    card->Scale();
    // Leaves one cell fewer and moves the rest behind the new card.
    GenerateCells();
}

void PetCollectionWindow::RemoveItemFromTeam(const PetRecord& record, Gameplay::Characters::Pet*) {
    if (!_teamItems.contains(record)) return;
    DropItem(_teamItems, record);
    // When the team shrinks to one card, that card loses its remove button here.
    UpdateCanRemove();
    GenerateCells();
}

void PetCollectionWindow::UpdateCanRemove() {
    // The last team pet cannot be sent back.
    const bool canRemove = _teamItems.size() > 1;
    for (auto& [record, item] : _teamItems) {
        if (PetCollectionItem* card = item.card.Get()) card->SetCanRemove(canRemove);
    }
}

} // namespace UI::Windows
