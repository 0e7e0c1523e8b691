#pragma once

// Level-button positions of one map page (720 x 4586 design units, origin
// at the page's bottom-left), from the lowest button (slot 0) to the top
// one (slot 46). Page p's slot j is slot j moved up by 4586 p; the road
// continues from slot 46 of a page to slot 0 of the next. Written by
// tools/art/make_art.py --only map from tools/art/map_path.py, which also
// draws the road under these buttons: do not edit by hand.

inline constexpr float kPage0Slots[47][2] = {
    {535.9f, 80.0f},
    {548.5f, 201.8f},
    {503.8f, 319.4f},
    {449.0f, 432.7f},
    {370.4f, 530.6f},
    {274.7f, 612.4f},
    {178.5f, 693.6f},
    {120.1f, 801.2f},
    {182.1f, 907.1f},
    {279.7f, 986.7f},
    {376.9f, 1066.7f},
    {456.9f, 1163.4f},
    {508.0f, 1278.3f},
    {545.4f, 1398.5f},
    {528.2f, 1520.1f},
    {441.1f, 1610.0f},
    {337.2f, 1681.2f},
    {233.5f, 1752.5f},
    {150.0f, 1845.1f},
    {163.6f, 1965.3f},
    {236.3f, 2067.9f},
    {309.3f, 2170.6f},
    {382.4f, 2273.0f},
    {467.6f, 2365.7f},
    {554.0f, 2457.3f},
    {589.6f, 2573.0f},
    {513.1f, 2670.6f},
    {411.0f, 2744.4f},
    {308.9f, 2818.0f},
    {223.3f, 2909.5f},
    {189.8f, 3029.5f},
    {194.3f, 3155.2f},
    {231.3f, 3274.5f},
    {316.0f, 3366.9f},
    {417.4f, 3441.6f},
    {518.8f, 3516.2f},
    {593.0f, 3615.4f},
    {552.4f, 3729.6f},
    {463.5f, 3818.7f},
    {375.7f, 3908.9f},
    {301.8f, 4010.8f},
    {232.5f, 4115.9f},
    {164.3f, 4221.7f},
    {156.1f, 4342.5f},
    {240.7f, 4434.3f},
    {344.7f, 4505.3f},
    {448.8f, 4576.1f},
};
