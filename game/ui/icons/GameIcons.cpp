/*
 * Paints the pet portraits, upgrade pictures and interface signs in code and packs them into one
 * texture, cell by cell. Small Fill helpers turn signed distances into coloured shapes, and the
 * Paint functions stack those shapes from back to front, so the order of calls decides what covers
 * what. The GameIcons constructor runs the painters once, gives each sprite its cell and name, and
 * hands the finished picture to UiTextures. After that the lookups only return references or
 * pointers to the stored sprites, or fall back to SpriteAtlas.
 */
#include "game/ui/icons/GameIcons.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiTextures.h"
#include "game/ui/icons/IconCanvas.h"

namespace UI::Icons {

namespace {

using Engine::Color;
using Engine::Vector2;
using Infrastructure::PetStage;
using Infrastructure::PetType;
using Infrastructure::UpgradeType;
using Box = IconCanvas::Box;

constexpr float kCell = static_cast<float>(GameIcons::kCell);
// Many drawings below use a literal 128 for the middle, which agrees with this only while a cell
// is 256 units wide. A different cell size would need those literals rescaled. In the drawings y
// grows upwards: ears and crown have larger y than the head.
constexpr Vector2 kCentre{kCell * 0.5f, kCell * 0.5f};

const Color kOutline{0.18f, 0.12f, 0.08f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kGold{1.0f, 0.80f, 0.22f, 1.0f};
const Color kEye{0.10f, 0.07f, 0.06f, 1.0f};
// Used for the head alone; the other shapes pass their own outline widths.
constexpr float kOutlineWidth = 7.0f;

Box Around(Vector2 centre, float half) { return Box::Around(centre, Vector2(half)); }

Vector2 Mirror(Vector2 p) { return {kCell - p.x, p.y}; }

void FillCircle(IconCanvas& canvas, Vector2 centre, float radius, Color color) {
    canvas.Fill(Around(centre, radius), color, [=](Vector2 p) { return Sdf::Circle(p, centre, radius); });
}

// Subtracting grow from the distance moves the edge outwards by that many units. An outline is the
// same ellipse drawn first in the dark colour with a positive grow, then covered by the plain one.
void FillEllipse(IconCanvas& canvas, Vector2 centre, Vector2 radii, Color color, float grow = 0.0f) {
    canvas.Fill(Box::Around(centre, radii + grow), color,
                [=](Vector2 p) { return Sdf::Ellipse(p, centre, radii) - grow; });
}

void FillCapsule(IconCanvas& canvas, Vector2 a, Vector2 b, float radius, Color color) {
    // Taking the minimum and maximum of each coordinate lets the ends come in any order: (64, 192)
    // to (192, 64) with radius 28 gives a box from 36 to 220 both ways.
    const Box box{glm::min(a, b) - radius, glm::max(a, b) + radius};
    canvas.Fill(box, color, [=](Vector2 p) { return Sdf::Capsule(p, a, b, radius); });
}

// A polyline of capsules: chevrons, arrows, strokes.
void FillStroke(IconCanvas& canvas, std::initializer_list<Vector2> points, float radius, Color color) {
    // At least one point is required, because front() is read next. A single point makes no
    // segment, so the distance stays at 1e9 and nothing counts as inside.
    const std::vector<Vector2> line(points);
    Box box{line.front(), line.front()};
    for (const Vector2 point : line) {
        box.min = glm::min(box.min, point);
        box.max = glm::max(box.max, point);
    }
    box.min -= radius;
    box.max += radius;
    canvas.Fill(box, color, [line, radius](Vector2 p) {
        float d = 1e9f;
        // The smallest distance over the segments joins them into one shape, with round joints
        // where two capsules share an end.
        for (std::size_t i = 1; i < line.size(); ++i) d = std::min(d, Sdf::Capsule(p, line[i - 1], line[i], radius));
        return d;
    });
}

// The round value softens the corners and also pushes the sides out by the same amount. An outline
// is therefore the same three corners with a larger round.
void FillTriangle(IconCanvas& canvas, Vector2 a, Vector2 b, Vector2 c, Color color, float round = 0.0f) {
    const Box box{glm::min(glm::min(a, b), c) - round, glm::max(glm::max(a, b), c) + round};
    canvas.Fill(box, color, [=](Vector2 p) { return Sdf::Triangle(p, a, b, c) - round; });
}

// Here half is the full half size with the corner radius already inside it, so the box needs no
// widening. To outline such a shape, callers enlarge half themselves, as in 82 by 92 under 75 by
// 85 for a rim of 7.
void FillRoundBox(IconCanvas& canvas, Vector2 centre, Vector2 half, float radius, Color color) {
    canvas.Fill(Box::Around(centre, half), color, [=](Vector2 p) { return Sdf::RoundBox(p, centre, half, radius); });
}

// A paw print of size `scale` (1: about 100 pixels across).
float PawDistance(Vector2 p, Vector2 centre, float scale) {
    // The paw is laid out in its own units round (0, 0), then the distance is multiplied by scale
    // again at the end. That keeps it in canvas units, so a grow of 6 is 6 units wide at any
    // scale.
    const Vector2 q = (p - centre) / scale;
    float d = Sdf::Ellipse(q, {0.0f, -16.0f}, {30.0f, 25.0f});
    d = std::min(d, Sdf::Ellipse(q, {-36.0f, 18.0f}, {12.0f, 15.0f}));
    d = std::min(d, Sdf::Ellipse(q, {-14.0f, 42.0f}, {12.0f, 15.0f}));
    d = std::min(d, Sdf::Ellipse(q, {14.0f, 42.0f}, {12.0f, 15.0f}));
    d = std::min(d, Sdf::Ellipse(q, {36.0f, 18.0f}, {12.0f, 15.0f}));
    return d * scale;
}

void FillPaw(IconCanvas& canvas, Vector2 centre, float scale, Color color, float grow = 0.0f) {
    // The toes reach farthest from the centre, 42 + 15 = 57 units up, so 64 times the scale leaves
    // some room round the paw.
    canvas.Fill(Around(centre, 64.0f * scale + grow), color,
                [=](Vector2 p) { return PawDistance(p, centre, scale) - grow; });
}

// ---------------------------------------------------------------- pets

enum class EarShape { Upright, Tall, Folded };

// BreedOf fills these by position, so a new or moved field means changing each of its lists.
struct Breed {
    Color fur;
    Color ear;
    // Not drawn for folded ears.
    Color innerEar;
    Color muzzle;
    // Each breed uses it in its own way: a saddle over the crown, two brow dots, or a patch round
    // one eye.
    Color marking;
    EarShape ears;
};

Breed BreedOf(PetType type) {
    switch (type) {
        case PetType::GermanShepherd:
            return {{0.84f, 0.60f, 0.32f}, {0.22f, 0.16f, 0.11f}, {0.86f, 0.62f, 0.46f}, {0.95f, 0.80f, 0.58f},
                    {0.17f, 0.13f, 0.10f}, EarShape::Upright};
        case PetType::Doberman:
            return {{0.20f, 0.15f, 0.15f}, {0.16f, 0.12f, 0.12f}, {0.78f, 0.42f, 0.22f}, {0.80f, 0.44f, 0.22f},
                    {0.80f, 0.44f, 0.22f}, EarShape::Tall};
        case PetType::JackRussellTerrier:
            return {{0.98f, 0.96f, 0.91f}, {0.64f, 0.40f, 0.19f}, {0.64f, 0.40f, 0.19f}, {1.0f, 0.99f, 0.95f},
                    {0.64f, 0.40f, 0.19f}, EarShape::Folded};
    }
    // Reached only by a value outside the three cases. The call goes one level deep, since
    // GermanShepherd returns from the switch.
    return BreedOf(PetType::GermanShepherd);
}

// Positions and radii are in canvas units and are filled by position in FaceOf. PaintPet derives
// the nose, mouth, eyes, collar and crown from them.
struct Face {
    Vector2 head;       // centre
    Vector2 headRadii;
    float earScale;
    float eyeRadius;
    float eyeSpread;    // from the middle
    float eyeHeight;
    Vector2 muzzle;
    Vector2 muzzleRadii;
};

Face FaceOf(PetStage stage) {
    // A puppy has a round head, low big eyes and small ears; grown dogs a longer muzzle.
    if (stage == PetStage::Small) return {{128.0f, 116.0f}, {76.0f, 70.0f}, 0.80f, 13.0f, 31.0f, 126.0f, {128.0f, 86.0f}, {36.0f, 27.0f}};
    // Default and Ultra share this face; PaintPet tells them apart by glow, collar colour and
    // crown.
    return {{128.0f, 120.0f}, {70.0f, 64.0f}, 1.0f, 10.5f, 30.0f, 138.0f, {128.0f, 88.0f}, {42.0f, 31.0f}};
}

// The left ear's corners; the right one is its mirror.
std::array<Vector2, 3> EarCorners(EarShape shape, const Face& face) {
    // The corners below are drawn for a grown head centred at (128, 120) and are fitted to the
    // real head at the end.
    std::array<Vector2, 3> corners{};
    switch (shape) {
        case EarShape::Upright: corners = {Vector2{62.0f, 146.0f}, Vector2{108.0f, 176.0f}, Vector2{68.0f, 238.0f}}; break;
        case EarShape::Tall: corners = {Vector2{70.0f, 152.0f}, Vector2{106.0f, 178.0f}, Vector2{76.0f, 248.0f}}; break;
        case EarShape::Folded: corners = {Vector2{60.0f, 178.0f}, Vector2{104.0f, 182.0f}, Vector2{58.0f, 124.0f}}; break;
    }
    // Scales the offset from the reference head and hangs it on this one. The upright tip (68,
    // 238) is (-60, 118) from the reference; for a puppy that becomes (-48, 94.4), which added to
    // (128, 116) gives (80, 210.4).
    for (Vector2& corner : corners) corner = face.head + (corner - Vector2(128.0f, 120.0f)) * face.earScale;
    return corners;
}

// One call paints either the outlines or the coloured ears, never both, so that PaintPet can put
// the head's outline between the two passes. The grow value counts only in the outline pass.
void PaintEars(IconCanvas& canvas, const Breed& breed, const Face& face, float grow, bool outline) {
    const auto ear = EarCorners(breed.ears, face);
    for (int side = 0; side < 2; ++side) {
        const auto at = [&](int i) { return side == 0 ? ear[static_cast<std::size_t>(i)] : Mirror(ear[static_cast<std::size_t>(i)]); };
        if (outline) {
            // With a grow of 4 the round is 10 against 6 in the coloured pass, which leaves a rim
            // 4 units wide.
            FillTriangle(canvas, at(0), at(1), at(2), kOutline, 6.0f + grow);
            continue;
        }
        FillTriangle(canvas, at(0), at(1), at(2), breed.ear, 6.0f);
        if (breed.ears == EarShape::Folded) continue;
        // The inner ear: the same triangle shrunk towards its middle.
        const Vector2 middle = (at(0) + at(1) + at(2)) / 3.0f;
        // Each corner moves halfway to the middle and then 6 down. The upright tip (68, 238) with
        // its middle at about (79.3, 186.7) ends near (73.7, 206.3).
        const auto inner = [&](int i) { return middle + (at(i) - middle) * 0.5f + Vector2(0.0f, -6.0f); };
        FillTriangle(canvas, inner(0), inner(1), inner(2), breed.innerEar, 3.0f);
    }
}

// The base is the centre of the band, not its lower edge; the middle point rises 50 units above
// it.
void PaintCrown(IconCanvas& canvas, Vector2 base) {
    // One pass paints the band and the three points in a single colour. Running the whole dark
    // pass before the gold one keeps dark edges from showing where the pieces meet.
    const auto points = [&](float grow, Color color) {
        FillRoundBox(canvas, base, Vector2(36.0f, 11.0f) + grow, 3.0f + grow, color);
        FillTriangle(canvas, base + Vector2(-36.0f, 0.0f), base + Vector2(-12.0f, 0.0f), base + Vector2(-30.0f, 40.0f), color, 2.0f + grow);
        FillTriangle(canvas, base + Vector2(-14.0f, 0.0f), base + Vector2(14.0f, 0.0f), base + Vector2(0.0f, 50.0f), color, 2.0f + grow);
        FillTriangle(canvas, base + Vector2(12.0f, 0.0f), base + Vector2(36.0f, 0.0f), base + Vector2(30.0f, 40.0f), color, 2.0f + grow);
    };
    points(5.0f, kOutline);
    points(0.0f, kGold);
    FillCircle(canvas, base + Vector2(0.0f, 1.0f), 6.0f, {0.90f, 0.15f, 0.25f});
    FillCircle(canvas, base + Vector2(-22.0f, 1.0f), 4.5f, {0.25f, 0.55f, 0.95f});
    FillCircle(canvas, base + Vector2(22.0f, 1.0f), 4.5f, {0.25f, 0.55f, 0.95f});
}

// The layers go from back to front: glow, ears and head, marking, muzzle, eyes, collar, crown.
// Moving a step changes what it hides.
void PaintPet(IconCanvas& canvas, PetType type, PetStage stage) {
    const Breed breed = BreedOf(type);
    const Face face = FaceOf(stage);
    if (stage == PetStage::Ultra) {
        // A golden glow behind the crowned dog.
        canvas.Fill(canvas.Whole(), {1.0f, 0.84f, 0.30f, 0.55f}, [](Vector2 p) { return Sdf::Circle(p, kCentre, 122.0f); });
        // Lies over the larger translucent disc, so the glow is denser out to 104 units and
        // thinner from there to 122.
        canvas.Fill(canvas.Whole(), {1.0f, 0.92f, 0.55f, 0.55f}, [](Vector2 p) { return Sdf::Circle(p, kCentre, 104.0f); });
    }
    // Painted before the head, so the head covers the roots of the ears.
    PaintEars(canvas, breed, face, 4.0f, true);
    FillEllipse(canvas, face.head, face.headRadii, kOutline, kOutlineWidth);
    // Folded ears hang over the sides of the head; upright ones stand behind it.
    const bool folded = breed.ears == EarShape::Folded;
    // Goes between the head's outline and its fur: the ear colour hides the outline where the ear
    // joins, and the fur then covers the ear's lower end.
    if (!folded) PaintEars(canvas, breed, face, 0.0f, false);
    FillEllipse(canvas, face.head, face.headRadii, breed.fur);

    // The larger of two distances is the overlap of two shapes, so a marking cut this way cannot
    // spill past the head's edge.
    const auto insideHead = [face](float d, Vector2 p) { return std::max(d, Sdf::Ellipse(p, face.head, face.headRadii)); };
    switch (type) {
        case PetType::GermanShepherd:
            // The dark saddle over the crown of the head.
            canvas.Fill(Box::Around(face.head, face.headRadii), breed.marking, [=](Vector2 p) {
                // On a grown head the ellipse is centred at y = 194 and reaches down to 148, while
                // the head ends at 184. The cut leaves the part from 148 to 184 on the middle
                // line.
                return insideHead(Sdf::Ellipse(p, face.head + Vector2(0.0f, 74.0f), {82.0f, 46.0f}), p);
            });
            break;
        case PetType::Doberman:
            for (const float side : {-1.0f, 1.0f}) {
                // On a puppy the dot starts at y = 138 and the eye's dark ring ends at 141. The
                // eyes are painted later, so they lie over the dot there.
                FillCircle(canvas, {128.0f + side * face.eyeSpread, face.eyeHeight + 19.0f}, 7.0f, breed.marking);
            }
            break;
        case PetType::JackRussellTerrier:
            canvas.Fill(Box::Around(face.head, face.headRadii), breed.marking, [=](Vector2 p) {
                // Only the eye on the larger x side gets the patch. On a grown head its centre is
                // (160, 146), and its upper outer edge, near (182, 168), lies beyond the head, so
                // the cut is needed.
                return insideHead(Sdf::Circle(p, {128.0f + face.eyeSpread + 2.0f, face.eyeHeight + 8.0f}, 31.0f), p);
            });
            break;
    }

    if (folded) {
        // The head and its marking have covered the first outline pass, so both passes run again
        // to bring the flaps in front.
        PaintEars(canvas, breed, face, 4.0f, true);
        PaintEars(canvas, breed, face, 0.0f, false);
    }
    // Half transparent and only 3 wide, so the muzzle stands out from the fur more softly than the
    // head does from the background.
    FillEllipse(canvas, face.muzzle, face.muzzleRadii, kOutline.WithAlpha(0.55f), 3.0f);
    FillEllipse(canvas, face.muzzle, face.muzzleRadii, breed.muzzle);
    if (stage == PetStage::Small) FillEllipse(canvas, face.muzzle + Vector2(0.0f, -24.0f), {10.0f, 12.0f}, {0.95f, 0.42f, 0.50f});
    // The mouth and the shine are offsets from this point, so they follow when a face moves its
    // muzzle.
    const Vector2 nose = face.muzzle + Vector2(0.0f, 12.0f);
    FillStroke(canvas, {nose, nose + Vector2(0.0f, -20.0f)}, 2.6f, kOutline);
    FillStroke(canvas, {nose + Vector2(-14.0f, -24.0f), nose + Vector2(-7.0f, -22.0f), nose + Vector2(0.0f, -20.0f),
                        nose + Vector2(7.0f, -22.0f), nose + Vector2(14.0f, -24.0f)},
               2.6f, kOutline);
    // Comes after the strokes, so it hides the upper end of the line that runs down to the mouth.
    FillEllipse(canvas, nose, {15.0f, 11.0f}, kEye);
    FillCircle(canvas, nose + Vector2(-5.0f, 4.0f), 3.5f, kWhite.WithAlpha(0.8f));

    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 eye{128.0f + side * face.eyeSpread, face.eyeHeight};
        FillCircle(canvas, eye, face.eyeRadius + 2.0f, kOutline);
        FillCircle(canvas, eye, face.eyeRadius, kEye);
        // The offset is not multiplied by side, so both eyes shine on the same side. It scales
        // with the eye: radius 13 gives a highlight of about 4.7, moved by (3.9, 4.55).
        FillCircle(canvas, eye + Vector2(face.eyeRadius * 0.3f, face.eyeRadius * 0.35f), face.eyeRadius * 0.36f, kWhite);
    }

    // A collar tells the grown stages apart: red, then gold with a tag under the crown.
    const float collarY = face.head.y - face.headRadii.y + 6.0f;
    // The collar sits 6 units above the head's lower edge: y = 52 for a puppy, 62 for a grown dog.
    // It is painted after the head and so crosses over it.
    if (stage == PetStage::Small) {
        FillCapsule(canvas, {92.0f, collarY}, {164.0f, collarY}, 10.0f, kOutline);
        FillCapsule(canvas, {92.0f, collarY}, {164.0f, collarY}, 6.0f, {0.40f, 0.72f, 1.0f});
    } else {
        const Color collar = stage == PetStage::Ultra ? kGold : Color{0.88f, 0.20f, 0.22f};
        FillCapsule(canvas, {80.0f, collarY}, {176.0f, collarY}, 13.0f, kOutline);
        FillCapsule(canvas, {80.0f, collarY}, {176.0f, collarY}, 9.0f, collar);
        // Centred 14 below the collar and painted after it, so the tag's outline overlaps the
        // band. Both grown stages have the tag.
        FillCircle(canvas, {128.0f, collarY - 14.0f}, 13.0f, kOutline);
        FillCircle(canvas, {128.0f, collarY - 14.0f}, 9.0f, kGold);
    }
    // Ultra uses the grown face, so the base is at 120 + 64 - 6 = 178. The middle point with its
    // outline ends at about 178 + 50 + 7 = 235, still inside the cell.
    if (stage == PetStage::Ultra) PaintCrown(canvas, {128.0f, face.head.y + face.headRadii.y - 6.0f});
}

// ---------------------------------------------------------------- upgrades

void PaintUpgrade(IconCanvas& canvas, UpgradeType type) {
    switch (type) {
        case UpgradeType::CaptureRadius: {
            // The leash's reach: a ring round a paw, with an arrow out to it.
            const Color blue{0.45f, 0.80f, 1.0f};
            // The absolute value turns the circle into a ring round its edge. Minus 17 it spans
            // radii 83 to 117, and minus 11 in the next fill 89 to 111, leaving 6 dark units on
            // each side.
            canvas.Fill(canvas.Whole(), kOutline, [](Vector2 p) { return std::abs(Sdf::Circle(p, kCentre, 100.0f)) - 17.0f; });
            canvas.Fill(canvas.Whole(), blue, [](Vector2 p) { return std::abs(Sdf::Circle(p, kCentre, 100.0f)) - 11.0f; });
            FillPaw(canvas, {118.0f, 122.0f}, 0.62f, kOutline, 6.0f);
            FillPaw(canvas, {118.0f, 122.0f}, 0.62f, kWhite);
            // Shaft and head are both outlined before either turns blue, so no dark line cuts the
            // arrow where they join.
            FillStroke(canvas, {{150.0f, 150.0f}, {186.0f, 186.0f}}, 13.0f, kOutline);
            FillTriangle(canvas, {204.0f, 204.0f}, {160.0f, 196.0f}, {196.0f, 160.0f}, kOutline, 8.0f);
            FillStroke(canvas, {{150.0f, 150.0f}, {186.0f, 186.0f}}, 8.0f, blue);
            FillTriangle(canvas, {204.0f, 204.0f}, {160.0f, 196.0f}, {196.0f, 160.0f}, blue, 2.0f);
            break;
        }
        case UpgradeType::MoveSpeed: {
            const Color green{0.62f, 0.95f, 0.30f};
            for (const float x : {0.0f, 56.0f}) {
                // The second chevron is the first moved 56 to the right. Across the slanted
                // strokes that is about 43 units, less than 24 + 24, so the outlines run together,
                // while the green strokes at 17 + 17 stay apart.
                FillStroke(canvas, {{88.0f + x, 204.0f}, {150.0f + x, 128.0f}, {88.0f + x, 52.0f}}, 24.0f, kOutline);
            }
            for (const float x : {0.0f, 56.0f}) {
                FillStroke(canvas, {{88.0f + x, 204.0f}, {150.0f + x, 128.0f}, {88.0f + x, 52.0f}}, 17.0f, green);
            }
            for (const float y : {176.0f, 128.0f, 80.0f}) {
                // The exact comparison of floats holds because y is copied from the list above,
                // not computed.
                const float length = y == 128.0f ? 46.0f : 30.0f;
                FillCapsule(canvas, {14.0f, y}, {14.0f + length, y}, 10.0f, kOutline);
                FillCapsule(canvas, {14.0f, y}, {14.0f + length, y}, 6.0f, kWhite);
            }
            break;
        }
        case UpgradeType::CaptureSpeed: {
            // A bite: two fangs under red gums.
            const Color gum{0.88f, 0.26f, 0.32f};
            for (const float grow : {6.0f, 0.0f}) {
                const Color fang = grow > 0.0f ? kOutline : kWhite;
                FillTriangle(canvas, {68.0f, 182.0f}, {124.0f, 182.0f}, {94.0f, 44.0f}, fang, 5.0f + grow);
                FillTriangle(canvas, {132.0f, 182.0f}, {188.0f, 182.0f}, {162.0f, 44.0f}, fang, 5.0f + grow);
            }
            // The gum covers y from 158 to 222 and so hides the flat tops of the fangs at 182; it
            // has to come after them.
            FillRoundBox(canvas, {128.0f, 190.0f}, {92.0f, 32.0f}, 26.0f, kOutline);
            FillRoundBox(canvas, {128.0f, 190.0f}, {85.0f, 25.0f}, 20.0f, gum);
            break;
        }
        case UpgradeType::BackpackCapacity: {
            const Color body{0.88f, 0.56f, 0.26f};
            canvas.Fill(Around({128.0f, 204.0f}, 48.0f), kOutline, [](Vector2 p) {
                // A ring of radius 30 cut off below y = 190, which leaves an arch. The body's
                // outline reaches up to 204 and is painted later, so it hides the cut ends.
                return std::max(std::abs(Sdf::Circle(p, {128.0f, 196.0f}, 30.0f)) - 14.0f, 190.0f - p.y);
            });
            canvas.Fill(Around({128.0f, 204.0f}, 48.0f), {0.62f, 0.38f, 0.16f}, [](Vector2 p) {
                return std::max(std::abs(Sdf::Circle(p, {128.0f, 196.0f}, 30.0f)) - 8.0f, 190.0f - p.y);
            });
            FillRoundBox(canvas, {128.0f, 112.0f}, {82.0f, 92.0f}, 34.0f, kOutline);
            FillRoundBox(canvas, {128.0f, 112.0f}, {75.0f, 85.0f}, 28.0f, body);
            FillRoundBox(canvas, {128.0f, 160.0f}, {75.0f, 34.0f}, 26.0f, {0.70f, 0.42f, 0.18f});
            FillRoundBox(canvas, {128.0f, 78.0f}, {46.0f, 32.0f}, 12.0f, kOutline);
            FillRoundBox(canvas, {128.0f, 78.0f}, {40.0f, 26.0f}, 9.0f, {0.97f, 0.72f, 0.40f});
            // The buckle spans y from 114 to 146 and the flap ends at 126, so it must follow the
            // flap to lie across its edge.
            FillRoundBox(canvas, {128.0f, 130.0f}, {14.0f, 16.0f}, 4.0f, kOutline);
            FillRoundBox(canvas, {128.0f, 130.0f}, {9.0f, 11.0f}, 3.0f, kGold);
            break;
        }
        case UpgradeType::GroupCapture: {
            const Color lilac{0.86f, 0.78f, 1.0f};
            // Each paw's box reaches about 46 units out, and the centres are 104 apart sideways or
            // 94 apart in height. The boxes do not meet, so each paw can be finished before the
            // next begins.
            for (const Vector2 at : {Vector2{76.0f, 84.0f}, Vector2{180.0f, 84.0f}, Vector2{128.0f, 178.0f}}) {
                FillPaw(canvas, at, 0.62f, kOutline, 6.0f);
                FillPaw(canvas, at, 0.62f, lilac);
            }
            break;
        }
    }
}

// ---------------------------------------------------------------- signs

void PaintCardBack(IconCanvas& canvas, Color color) {
    FillRoundBox(canvas, kCentre, {124.0f, 124.0f}, 40.0f, color);
    // Each channel is raised by 0.16 and capped at 1: (0.95, 0.62, 0.16) becomes (1.0, 0.78,
    // 0.32).
    const Color light{std::min(1.0f, color.r + 0.16f), std::min(1.0f, color.g + 0.16f), std::min(1.0f, color.b + 0.16f)};
    // Moved up by 8, so the darker rim is 8 units wide at the top, 16 at the sides and 24 at the
    // bottom.
    FillRoundBox(canvas, kCentre + Vector2(0.0f, 8.0f), {108.0f, 108.0f}, 30.0f, light);
}

void PaintPhone(IconCanvas& canvas, bool waves) {
    FillRoundBox(canvas, kCentre, {54.0f, 92.0f}, 20.0f, kOutline);
    FillRoundBox(canvas, kCentre, {47.0f, 85.0f}, 15.0f, kWhite);
    FillRoundBox(canvas, kCentre + Vector2(0.0f, 6.0f), {35.0f, 62.0f}, 6.0f, {0.30f, 0.45f, 0.65f});
    if (!waves) return;
    for (const float radius : {84.0f, 112.0f}) {
        canvas.Fill(canvas.Whole(), kWhite, [radius](Vector2 p) {
            const float ring = std::abs(Sdf::Circle(p, kCentre, radius)) - 7.0f;
            // Keeps only the part of the ring within 44 units of the middle height, which leaves
            // one arc on each side of the phone.
            return std::max(ring, std::abs(p.y - 128.0f) - 44.0f);
        });
    }
}

void PaintSign(IconCanvas& canvas, GameIcon icon) {
    switch (icon) {
        case GameIcon::Heart: {
            // Two circles and a triangle joined into one shape. Drawing the same function with two
            // grow values keeps the rim even all round.
            const auto heart = [](Vector2 p, float grow) {
                float d = std::min(Sdf::Circle(p, {90.0f, 154.0f}, 48.0f), Sdf::Circle(p, {166.0f, 154.0f}, 48.0f));
                d = std::min(d, Sdf::Triangle(p, {48.0f, 136.0f}, {208.0f, 136.0f}, {128.0f, 36.0f}) - 6.0f);
                return d - grow;
            };
            canvas.Fill(canvas.Whole(), kOutline, [&](Vector2 p) { return heart(p, 7.0f); });
            canvas.Fill(canvas.Whole(), {0.95f, 0.26f, 0.32f}, [&](Vector2 p) { return heart(p, 0.0f); });
            FillCircle(canvas, {86.0f, 168.0f}, 14.0f, kWhite.WithAlpha(0.7f));
            break;
        }
        case GameIcon::Damage: {
            // The second triangle is the first given half a turn round (128, 128): the tip (160,
            // 246) becomes (96, 10). The grow values 9 and 2 leave a rim of 7.
            const auto bolt = [](Vector2 p, float grow) {
                return std::min(Sdf::Triangle(p, {160.0f, 246.0f}, {64.0f, 112.0f}, {146.0f, 120.0f}),
                                Sdf::Triangle(p, {96.0f, 10.0f}, {192.0f, 144.0f}, {110.0f, 136.0f})) - grow;
            };
            canvas.Fill(canvas.Whole(), kOutline, [&](Vector2 p) { return bolt(p, 9.0f); });
            canvas.Fill(canvas.Whole(), {1.0f, 0.84f, 0.22f}, [&](Vector2 p) { return bolt(p, 2.0f); });
            break;
        }
        case GameIcon::LevelUp: {
            const Color green{0.38f, 0.88f, 0.32f};
            // Each pass paints shaft and head in one colour, so the second covers the dark edge
            // between them.
            for (const float grow : {8.0f, 0.0f}) {
                const Color color = grow > 0.0f ? kOutline : green;
                FillRoundBox(canvas, {128.0f, 86.0f}, Vector2(30.0f, 62.0f) + grow, 8.0f + grow, color);
                FillTriangle(canvas, {40.0f, 132.0f}, {216.0f, 132.0f}, {128.0f, 234.0f}, color, 4.0f + grow);
            }
            break;
        }
        case GameIcon::Evolve: {
            const Color purple{0.74f, 0.48f, 1.0f};
            for (const float radius : {28.0f, 20.0f}) {
                // The first pass is the wide dark one and the second the coloured one; swapping
                // the radii would bury the purple under the outline.
                const Color color = radius > 20.0f ? kOutline : purple;
                FillStroke(canvas, {{48.0f, 120.0f}, {128.0f, 200.0f}, {208.0f, 120.0f}}, radius, color);
                FillStroke(canvas, {{48.0f, 48.0f}, {128.0f, 128.0f}, {208.0f, 48.0f}}, radius, color);
            }
            break;
        }
        case GameIcon::Alert:
            FillCircle(canvas, kCentre, 122.0f, kWhite);
            FillCircle(canvas, kCentre, 110.0f, {0.92f, 0.20f, 0.22f});
            FillCapsule(canvas, {128.0f, 190.0f}, {128.0f, 108.0f}, 19.0f, kWhite);
            FillCircle(canvas, {128.0f, 62.0f}, 20.0f, kWhite);
            break;
        case GameIcon::Close:
            // Both dark bars come before both white ones. Finishing one bar at a time would draw
            // the second bar's outline across the first.
            for (const float radius : {28.0f, 20.0f}) {
                const Color color = radius > 20.0f ? kOutline : kWhite;
                FillCapsule(canvas, {64.0f, 64.0f}, {192.0f, 192.0f}, radius, color);
                FillCapsule(canvas, {64.0f, 192.0f}, {192.0f, 64.0f}, radius, color);
            }
            break;
        case GameIcon::VibrationOn: PaintPhone(canvas, true); break;
        case GameIcon::VibrationOff:
            PaintPhone(canvas, false);
            FillCapsule(canvas, {50.0f, 50.0f}, {206.0f, 206.0f}, 20.0f, kOutline);
            FillCapsule(canvas, {50.0f, 50.0f}, {206.0f, 206.0f}, 13.0f, {0.95f, 0.26f, 0.26f});
            break;
        case GameIcon::Settings: {
            const auto gear = [](Vector2 p, float grow) {
                float d = Sdf::Circle(p, kCentre, 78.0f);
                for (int tooth = 0; tooth < 4; ++tooth) {
                    // Each bar runs through the centre and sticks out of the disc at both ends, so
                    // four bars at 0, 45, 90 and 135 degrees make eight teeth.
                    d = std::min(d, Sdf::TurnedBox(p, kCentre, {110.0f, 22.0f}, static_cast<float>(tooth) * 45.0f));
                }
                // Cuts the hole out by negating its distance. Growing the gear shrinks the hole:
                // its radius is 25 in the outline pass and 32 in the white one, so the hole gets a
                // dark rim too.
                return std::max(d - grow, -(Sdf::Circle(p, kCentre, 32.0f) + grow));
            };
            canvas.Fill(canvas.Whole(), kOutline, [&](Vector2 p) { return gear(p, 7.0f); });
            canvas.Fill(canvas.Whole(), kWhite, [&](Vector2 p) { return gear(p, 0.0f); });
            break;
        }
        case GameIcon::Paw:
            // The toes reach 57 units above the paw's centre and the pad 41 below it, so the
            // centre sits 10 under the cell's middle to balance the picture.
            FillPaw(canvas, {128.0f, 118.0f}, 1.6f, kOutline, 8.0f);
            FillPaw(canvas, {128.0f, 118.0f}, 1.6f, kWhite);
            break;
        case GameIcon::CardBackSmall: PaintCardBack(canvas, {0.36f, 0.62f, 0.92f}); break;
        case GameIcon::CardBackDefault: PaintCardBack(canvas, {0.56f, 0.40f, 0.88f}); break;
        case GameIcon::CardBackUltra: PaintCardBack(canvas, {0.95f, 0.62f, 0.16f}); break;
        case GameIcon::StageOpen:
            FillCircle(canvas, kCentre, 120.0f, kOutline);
            FillCircle(canvas, kCentre, 110.0f, {0.40f, 0.82f, 0.30f});
            canvas.Fill(canvas.Whole(), kWhite, [](Vector2 p) { return Sdf::Star(p, {128.0f, 122.0f}, 76.0f, 0.45f); });
            break;
        case GameIcon::StageBlocked: {
            FillCircle(canvas, kCentre, 120.0f, kOutline);
            FillCircle(canvas, kCentre, 110.0f, {0.50f, 0.50f, 0.56f});
            const Color lock{0.86f, 0.86f, 0.90f};
            canvas.Fill(canvas.Whole(), lock, [](Vector2 p) {
                // A hollow rounded frame, cut off below y = 130. The lock's body reaches up to 146
                // in the same colour and covers the cut ends.
                return std::max(std::abs(Sdf::RoundBox(p, {128.0f, 150.0f}, {34.0f, 40.0f}, 32.0f)) - 10.0f, 130.0f - p.y);
            });
            FillRoundBox(canvas, {128.0f, 104.0f}, {52.0f, 42.0f}, 10.0f, lock);
            FillCircle(canvas, {128.0f, 110.0f}, 11.0f, {0.30f, 0.30f, 0.36f});
            break;
        }
    }
}

// ---------------------------------------------------------------- names

constexpr std::array<std::string_view, 3> kBreedCodes = {"gs", "dob", "jrt"};
// The place in this list and in the breed list is the number Find uses for the sprite, so both
// must keep the order of the enum values.
constexpr std::array<std::string_view, 3> kStageCodes = {"small", "default", "ultra"};
// The constructor casts the index to UpgradeType, so names and enum values must stay in the same
// order; otherwise a picture gets another one's name.
constexpr std::array<std::string_view, 5> kUpgradeNames = {"upgrade_capture_radius", "upgrade_move_speed",
                                                           "upgrade_capture_speed", "upgrade_backpack_capacity",
                                                           "upgrade_group_capture"};
// Follows the order of GameIcon for the same reason. A surplus name would not compile, but a
// forgotten one would, leaving an empty name at the end.
constexpr std::array<std::string_view, kGameIconCount> kIconNames = {
    "heart", "damage", "level_up", "evolve", "alert", "close", "vibration_on", "vibration_off", "settings", "paw",
    "card_back_small", "card_back_default", "card_back_ultra", "progress_bar", "progress_bar_blocked"};

std::size_t PetSlot(PetType type, PetStage stage) {
    // Three stages lie side by side for each breed: type 1 at stage 2 gives 1 * 3 + 2 = 5.
    return static_cast<std::size_t>(type) * 3 + static_cast<std::size_t>(stage);
}

bool ValidPet(PetType type, PetStage stage) {
    // Both values are checked on their own because the slot cannot reveal a bad pair: type 0 with
    // stage 5 would also give 5, a sprite of another breed.
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < 3 && static_cast<int>(stage) >= 0 &&
           static_cast<int>(stage) < 3;
}

} // namespace

const GameIcons& GameIcons::Default() {
    // Built at the first call and kept until the program ends, so the sprites handed out keep
    // their addresses. That first call also pays for painting the whole set.
    static const GameIcons icons;
    return icons;
}

GameIcons::GameIcons() {
    Engine::UI::UiTextures::Picture picture;
    picture.width = kColumns * kCell;
    picture.height = kRows * kCell;
    // Four bytes for each pixel, all zero, so cells that no icon takes stay fully transparent. The
    // grid must have room for 9 pets, 5 upgrades and kGameIconCount signs.
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4, 0);
    std::vector<Engine::UI::Sprite*> cells;
    int next = 0;
    // Paints one icon on a canvas of its own, copies it into the next free cell and fills in the
    // sprite.
    const auto paint = [&](Engine::UI::Sprite& sprite, std::string_view name, auto&& painter) {
        IconCanvas canvas(kCell);
        painter(canvas);
        // Cells fill row by row: when next is kColumns + 1, the remainder gives the second column
        // and the division below the second row.
        const int left = (next % kColumns) * kCell;
        const int top = (next / kColumns) * kCell;
        ++next;
        canvas.CopyInto(picture.rgba, picture.width, left, top);
        sprite.name = name;
        // Left, top, width and height as fractions of the whole picture, not pixels.
        sprite.uv = {static_cast<float>(left) / static_cast<float>(picture.width),
                     static_cast<float>(top) / static_cast<float>(picture.height),
                     static_cast<float>(kCell) / static_cast<float>(picture.width),
                     static_cast<float>(kCell) / static_cast<float>(picture.height)};
        sprite.size = {static_cast<float>(kCell), static_cast<float>(kCell)};
        // The texture number is not known yet, so the sprite is remembered for the last loop. The
        // pointers hold because the sprites live in member arrays that do not move.
        cells.push_back(&sprite);
    };
    for (int type = 0; type < 3; ++type) {
        for (int stage = 0; stage < 3; ++stage) {
            const auto petType = static_cast<PetType>(type);
            const auto petStage = static_cast<PetStage>(stage);
            // Pets get an empty name here; Find puts theirs together from the breed and stage
            // codes.
            paint(_pets[PetSlot(petType, petStage)], {}, [&](IconCanvas& canvas) { PaintPet(canvas, petType, petStage); });
        }
    }
    for (int upgrade = 0; upgrade < 5; ++upgrade) {
        paint(_upgrades[static_cast<std::size_t>(upgrade)], kUpgradeNames[static_cast<std::size_t>(upgrade)],
              [&](IconCanvas& canvas) { PaintUpgrade(canvas, static_cast<UpgradeType>(upgrade)); });
    }
    for (int icon = 0; icon < kGameIconCount; ++icon) {
        paint(_icons[static_cast<std::size_t>(icon)], kIconNames[static_cast<std::size_t>(icon)],
              [&](IconCanvas& canvas) { PaintSign(canvas, static_cast<GameIcon>(icon)); });
    }
    // Card backs stretch over cards of any size with their rounded corners kept.
    for (const GameIcon back : {GameIcon::CardBackSmall, GameIcon::CardBackDefault, GameIcon::CardBackUltra}) {
        // The outer panel starts 4 units in and its corners have radius 40, so they end at 44,
        // inside the border of 48.
        _icons[static_cast<std::size_t>(back)].border = Engine::Vector4(48.0f);
    }
    // The picture is given away here, so the painting and the reads of its width and height must
    // come before.
    const int texture = Engine::UI::UiTextures::Add(std::move(picture));
    for (Engine::UI::Sprite* sprite : cells) sprite->texture = texture;
}

const Engine::UI::Sprite& GameIcons::Pet(PetType type, PetStage stage) const {
    if (!ValidPet(type, stage)) return Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Paw);
    return _pets[PetSlot(type, stage)];
}

const Engine::UI::Sprite& GameIcons::Upgrade(UpgradeType type) const {
    // A negative value turns into a huge unsigned one, so the single comparison below catches both
    // ends of the range.
    const auto index = static_cast<std::size_t>(type);
    if (index >= _upgrades.size()) return Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Star);
    return _upgrades[index];
}

const Engine::UI::Sprite& GameIcons::CardBack(PetStage stage) const {
    switch (stage) {
        case PetStage::Small: return Get(GameIcon::CardBackSmall);
        case PetStage::Default: return Get(GameIcon::CardBackDefault);
        case PetStage::Ultra: return Get(GameIcon::CardBackUltra);
    }
    // A stage outside the three gets the small card's back.
    return Get(GameIcon::CardBackSmall);
}

// Looks through the signs, then the upgrades, then the pet codes, and asks SpriteAtlas last, so a
// name known here wins over the same name there. The result can be null.
const Engine::UI::Sprite* GameIcons::Find(std::string_view name) const {
    for (std::size_t i = 0; i < kIconNames.size(); ++i) {
        if (kIconNames[i] == name) return &_icons[i];
    }
    for (std::size_t i = 0; i < kUpgradeNames.size(); ++i) {
        if (kUpgradeNames[i] == name) return &_upgrades[i];
    }
    // "pet_gs_small", "card_dob_default", "team_jrt_ultra": the breed's portrait at that stage.
    for (const std::string_view prefix : {"pet_", "card_", "team_"}) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = name.substr(prefix.size());
        for (std::size_t type = 0; type < kBreedCodes.size(); ++type) {
            for (std::size_t stage = 0; stage < kStageCodes.size(); ++stage) {
                // The length comes first: it makes sure that the character after the breed code
                // exists before it is read, and that nothing is left over. "gs_small" needs 2 + 1
                // + 5 = 8 characters, so "gs_x_small" is refused.
                if (rest.size() == kBreedCodes[type].size() + 1 + kStageCodes[stage].size() &&
                    rest.starts_with(kBreedCodes[type]) && rest[kBreedCodes[type].size()] == '_' &&
                    rest.ends_with(kStageCodes[stage])) {
                    // The same numbering as PetSlot; the two must change together.
                    return &_pets[type * 3 + stage];
                }
            }
        }
    }
    return Engine::UI::SpriteAtlas::Default().Find(name);
}

// The fallback comes back by reference, so it has to outlive the use of the result; a temporary
// would be gone after the statement.
const Engine::UI::Sprite& GameIcons::FindOr(std::string_view name, const Engine::UI::Sprite& fallback) const {
    const Engine::UI::Sprite* found = Find(name);
    return found ? *found : fallback;
}

} // namespace UI::Icons
