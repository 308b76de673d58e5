/*
 * Looks up what a cell means as a letter, as part of its word and as part of its sentence, and has
 * the plate show it. A tap runs `OnClickedHandler`, by default `ShowTranslation`, which resumes
 * from the scope after the last one shown. `HasTranslation` checks the same scopes without moving
 * on.
 */
#include "ui/sentence/LayoutPlateElement.h"

#include "core/kanji/TranslationManager.h"
#include "engine/Text.h"
#include "ui/sentence/LetterLayoutPlate.h"

namespace {
// Must equal the number of `TranslationScope` values, as the loops below cast each number under it
// to one.
constexpr int NUM_SCOPES = 3;
}

LayoutPlateElement::LayoutPlateElement(LetterLayoutPlate& plate, const GridCell& cell, QColor letterColor)
    : SceneObject(&plate), XIndex(cell.Column), YIndex(cell.Line), SerialNo(cell.SerialNo),
      OnClickedHandler([this](LayoutLetterWithYomigana*) { ShowTranslation(); }), attachedPlate(plate),
      letter(cell.Letter == Markup::WORD_DELIMITER ? QString() : cell.Letter), color(letterColor)
{
}

void LayoutPlateElement::OnClicked()
{
    RunHandler(OnClickedHandler, qobject_cast<LayoutLetterWithYomigana*>(this));
}

QString LayoutPlateElement::translationOf(TranslationScope scope) const
{
    const TranslationManager& translations = TranslationManager::Instance();
    if (scope == TranslationScope::LETTER)
        return translations.GetLetterTranslation(letter);
    if (scope == TranslationScope::SENTENCE)
        return attachedPlate.GetCurrentEntry().En;
    const QString word = attachedPlate.GetWordFromSerialNo(SerialNo).Text;
    // A word of one letter counts as untranslated here, so taps go from the letter to the
    // sentence.
    return word.size() > 1 ? translations.GetWordTranslation(word) : QString();
}

bool LayoutPlateElement::HasTranslation() const
{
    for (int scope = 0; scope < NUM_SCOPES; ++scope) {
        if (!translationOf(static_cast<TranslationScope>(scope)).isEmpty())
            return true;
    }
    return false;
}

void LayoutPlateElement::ShowTranslation()
{
    for (int tries = 0; tries < NUM_SCOPES; ++tries) {
        // Moves on before the text is known, so an empty scope is passed over: from 1 with no word
        // translation, one tap shows the sentence and leaves 0.
        const auto scope = static_cast<TranslationScope>(std::exchange(nextScope, (nextScope + 1) % NUM_SCOPES));
        const QString translation = translationOf(scope);
        if (translation.isEmpty())
            continue;
        if (scope == TranslationScope::SENTENCE) {
            attachedPlate.ShowSentenceTranslation();
        } else {
            const GridWord span = scope == TranslationScope::WORD ? attachedPlate.GetWordFromSerialNo(SerialNo)
                                                                  : GridWord{letter, SerialNo, SerialNo};
            attachedPlate.ShowTranslation(translation, span.StartSerialNo, span.EndSerialNo);
        }
        return;
    }
}
