#pragma once

// A cell's edges. A point lies inside when left < x <= right and top < y <= bottom: the left
// and top edges belong to the neighbour, so a point on a shared edge lies in exactly one cell.
struct TileBounds {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool contains(float x, float y) const { return left < x && x <= right && top < y && y <= bottom; }
};
