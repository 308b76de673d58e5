#include "handwriting/ink/HookShape.h"

void HookShape::Flick(std::span<RibbonPoint> hook, float cornerWidth, float tipShare)
{
    std::vector<float> along{0};
    for (std::size_t i = 1; i < hook.size(); ++i)
        along.push_back(along.back() + Distance(hook[i - 1].Position, hook[i].Position));
    if (along.back() <= 0)
        return;
    for (std::size_t i = 0; i < hook.size(); ++i)
        hook[i].Width = cornerWidth * Lerp(1.0f, tipShare, SmoothStep(along[i] / along.back()));
}
