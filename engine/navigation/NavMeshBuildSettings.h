#pragma once
// What a navigation-mesh bake assumes about the walkers and how finely it samples the level.
// Lengths in world units (metres), angles in degrees; the defaults suit a human-sized character.

namespace Engine {

struct NavMeshBuildSettings {
    float cellSize = 0.2f;        // horizontal voxel size; smaller is finer and slower
    float cellHeight = 0.1f;      // vertical voxel size
    float agentRadius = 0.4f;     // walkable area keeps this far from walls and edges
    float agentHeight = 1.8f;     // clearance an agent needs under ceilings
    float agentMaxClimb = 0.4f;   // highest step an agent walks up
    float agentMaxSlope = 45.0f;  // steepest walkable incline

    float regionMinSize = 8.0f;          // in cells (side of a square); smaller islands are dropped
    float regionMergeSize = 20.0f;       // in cells; smaller regions merge into neighbours
    float edgeMaxLength = 12.0f;         // world units; longer outline edges are split
    float edgeMaxError = 1.3f;           // in cells; how far a simplified outline may stray
    float detailSampleDistance = 6.0f;   // in cells; height detail spacing (0 turns it off)
    float detailSampleMaxError = 1.0f;   // in cell heights
};

} // namespace Engine
