/*
 * Passes the store's language signal on as `changed`, so that bindings read `Image` again; every
 * language but Japanese gets `EnImage`.
 */
#include "core/media/ImageLangSwitcher.h"

#include "core/settings/SettingManager.h"

ImageLangSwitcher::ImageLangSwitcher(QObject* parent) : QObject(parent)
{
    connect(&SettingManager::Instance(), &PlayerStore::languageApplied, this, &ImageLangSwitcher::changed);
}

QUrl ImageLangSwitcher::Image() const
{
    return SettingManager::Instance().GetCurrentLanguage() == Language::Jp ? JpImage : EnImage;
}
