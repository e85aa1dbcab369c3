#pragma once
// WaterData: one run of liquid in a level's bottle: how many units and which colour id.

struct WaterData {
    int count = 0;
    int type = 0;

    bool operator==(const WaterData&) const = default;
};
