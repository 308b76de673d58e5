#include "core/CoreServices.h"

#include "engine/view/Camera.h"

CoreServices::CoreServices(Configuration configuration) : params(std::move(configuration))
{
    // A window has no size in inches of its own. Taken as this tall, its shape decides: 9:16 is a phone, 3:4 a tablet.
    constexpr float WINDOW_INCHES_HIGH = 5.8f;
    const QSize pixels = Camera::Instance().ScreenPixels();
    params.DetectTablet(pixels, static_cast<float>(pixels.height()) / WINDOW_INCHES_HIGH);

    QObject::connect(&strings, &MenuStringManager::playerDataReplaced, &settings,
                     [this] { avatarParts.LoadAvatarPartsAndColors(); });
}
