#include "ui/cards/KanjiReadings.h"

#include "core/MenuStringManager.h"
#include "core/kanji/TranslationManager.h"
#include "core/kanji/YomiganaManager.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"
#include "ui/cards/TextToSpeechController.h"

namespace {

constexpr QStringView SHOWN_SEPARATOR = u"、";

} // namespace

QString KanjiReadings::ToDisplay(const QString& yomi)
{
    if (yomi == YomiganaManager::NO_YOMI)
        return yomi;
    QStringList shown;
    for (const QString& reading : yomi.split(YomiganaManager::YOMI_SEPARATOR.toString(), Qt::SkipEmptyParts)) {
        const QString stem = reading.section(u'-', 0, 0).trimmed();
        const QString okurigana = reading.section(u'-', 1).trimmed();
        shown << RichText::Escape(stem) +
                     (okurigana.isEmpty() ? QString() : RichText::Colored(okurigana, Theme::inkSoft));
    }
    return shown.join(SHOWN_SEPARATOR);
}

void KanjiReadings::Setup(const QString& kanji)
{
    onYomi = YomiganaManager::Instance().GetYomi(kanji, YomiganaType::OnYomi);
    kunYomi = YomiganaManager::Instance().GetYomi(kanji, YomiganaType::KunYomi);
    OnYomiText = ToDisplay(onYomi);
    KunYomiText = ToDisplay(kunYomi);
    const bool isEnglish = MenuStringManager::Instance().GetMenuLanguage() == Language::En;
    TranslationText = isEnglish ? TranslationManager::Instance().GetLetterTranslation(kanji) : QString();
    emit changed();
}

void KanjiReadings::speak(const QString& yomi)
{
    if (yomi != YomiganaManager::NO_YOMI)
        TextToSpeechController::Instance().Speak(yomi, SpeechLang::JP);
}
