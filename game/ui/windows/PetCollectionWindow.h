#pragma once
// The collection window: the team in its cells above, the collection below. Tapping a collection pet
// selects it and moves it straight into a free team cell, or, with the team full, waits in replace
// mode for the team pet to trade places with; a team pet's remove button sends it back; the next
// team cell is bought by tapping it. The window changes nothing itself: it asks the pet collection
// and rebuilds its cards from the collection's events. The collection area shows every pet the player
// owns, a page of places at a time, its locked places after the cards.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/pets/collection/PetCollectionCellState.h"
#include "game/pets/collection/PetRecord.h"
#include "game/ui/windows/InGameWindow.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Text;
}
} // namespace Engine

namespace Gameplay::Characters {
class Pet;
} // namespace Gameplay::Characters

namespace UI::Windows {

class PetCollectionCell;
class PetCollectionItem;
class PetCollectionPlug;

class PetCollectionWindow : public InGameWindow {
public:
    static constexpr std::string_view kTemplateName = "PetCollectionWindow";
    static constexpr char kPageText[] = "{0} / {1}";

    struct Parts {
        Engine::Transform* lowerArea = nullptr;   // the collection's places
        Engine::Transform* upperArea = nullptr;   // the team's cards and cells
        Engine::SceneObject* collectionView = nullptr;
        Engine::SceneObject* replaceView = nullptr;
        Buttons::MyButton* returnButton = nullptr;
        PetCollectionItem* bigItem = nullptr;       // the selected pet in the replace view
        Engine::UI::Text* replaceNameLabel = nullptr;
        // Templates by name: a collection card, a team card (with its remove button), a cell, a locked place.
        std::string itemTemplate;
        std::string teamItemTemplate;
        std::string cellTemplate;
        std::string plugTemplate;
        // Paging of the collection area.
        int placesPerPage = 8;
        Buttons::MyButton* previousPageButton = nullptr;
        Buttons::MyButton* nextPageButton = nullptr;
        Engine::UI::Text* pageLabel = nullptr;
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    void Open() override;
    void ShowCollection();
    void ShowReplace(PetCollectionItem& item);
    void TryReplace(PetCollectionItem& teamItem);
    void TryAddToEmptyCell();
    void TryRemove(PetCollectionItem& teamItem);
    void ClickOnCell(PetCollectionCell& cell, Gameplay::Characters::PetCollectionCellState state);
    void GenerateCells();
    void GeneratePlugs();
    void ShowPage(int page);

    void AddItemToCollection(const Gameplay::Characters::PetRecord& record);
    void RemoveItemFromCollection(const Gameplay::Characters::PetRecord& record);
    void AddItemToTeam(const Gameplay::Characters::PetRecord& record, Gameplay::Characters::Pet& pet, int index);
    void RemoveItemFromTeam(const Gameplay::Characters::PetRecord& record, Gameplay::Characters::Pet* pet);

    bool IsReplacing() const { return _replacing; }
    PetCollectionItem* SelectedItem() const { return _replacing ? _selectedItem.Get() : nullptr; }
    // The cards in the order they stand in their areas.
    std::vector<PetCollectionItem*> CollectionCards() const;
    std::vector<PetCollectionItem*> TeamCards() const;
    // The cells in use, in order; the locked places in use.
    std::vector<PetCollectionCell*> Cells() const;
    int PlugsInUse() const { return _plugsInUse; }
    int Page() const { return _page; }
    int PageCount() const;
    Buttons::MyButton* NextPageButton() const { return _nextPageButton.Get(); }
    Buttons::MyButton* PreviousPageButton() const { return _previousPageButton.Get(); }
    Engine::SceneObject* ReplaceView() const { return _replaceView.Get(); }

    void Start() override;
    void OnDestroy() override;

private:
    // A card and what the window hears from it: ended when the card leaves the window.
    struct Item {
        Engine::Ref<PetCollectionItem> card;
        Engine::ConnectionSet taps;
    };
    using ItemMap = std::map<Gameplay::Characters::PetRecord, Item>;

    PetCollectionItem* MakeItem(const std::string& templateName, Engine::Transform& area);
    // A card's place among its area's cards, and a new card put at such a place (before the card there).
    static int PositionOf(const PetCollectionItem& card, const std::vector<PetCollectionItem*>& cards);
    static void PlaceAt(PetCollectionItem& card, const std::vector<PetCollectionItem*>& cards, int position);
    void DropItem(ItemMap& items, const Gameplay::Characters::PetRecord& record);
    void UpdateCanRemove();
    void CardsOf(const ItemMap& items, Engine::Transform* area, std::vector<PetCollectionItem*>& cards) const;
    // The collection area's places in order: cards, then the locked places in use.
    std::vector<Engine::SceneObject*> Places() const;
    void NextPage() { ShowPage(_page + 1); }
    void PreviousPage() { ShowPage(_page - 1); }

    Engine::Ref<Engine::SceneObject> _lowerArea;
    Engine::Ref<Engine::SceneObject> _upperArea;
    Engine::Ref<Engine::SceneObject> _collectionView;
    Engine::Ref<Engine::SceneObject> _replaceView;
    Engine::Ref<Buttons::MyButton> _returnButton;
    Engine::Ref<PetCollectionItem> _bigItem;
    Engine::Ref<Engine::UI::Text> _replaceNameLabel;
    std::string _itemTemplate;
    std::string _teamItemTemplate;
    std::string _cellTemplate;
    std::string _plugTemplate;
    int _placesPerPage = 8;
    Engine::Ref<Buttons::MyButton> _previousPageButton;
    Engine::Ref<Buttons::MyButton> _nextPageButton;
    Engine::Ref<Engine::UI::Text> _pageLabel;

    ItemMap _collectionItems;
    ItemMap _teamItems;
    std::vector<Engine::Ref<PetCollectionCell>> _cells;
    int _cellsInUse = 0;
    std::vector<Engine::Ref<PetCollectionPlug>> _plugs;
    int _plugsInUse = 0;
    Engine::Ref<PetCollectionItem> _selectedItem;
    bool _replacing = false;
    std::pair<int, int> _lastPositions{-1, -1};   // (collection place, team place) among the cards, of a replacement
    int _page = 0;
};

} // namespace UI::Windows
