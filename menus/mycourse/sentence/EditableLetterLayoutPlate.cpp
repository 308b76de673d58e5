/*
 * Turns question markup into letters on a plate and back again. ShowSentence parses the markup,
 * lays it out with the reading of each kanji, then puts the blank marks on the letters; from there
 * on the letters are the state, and the extracting methods walk them to write markup. Taps build a
 * run in selectedLetters, the edits work on that run, and both end in select, which moves the
 * focus and emits changed.
 */
#include "menus/mycourse/sentence/EditableLetterLayoutPlate.h"

#include "core/ParamTable.h"
#include "core/kanji/YomiganaManager.h"
#include "core/media/SoundEffectManager.h"

namespace {
const QRectF WHOLE_PLATE(0, 0, 1, 1);
/// A short sentence grows to a finger's size.
constexpr float MAX_ZOOM_FOR_TAPS = 2;
} // namespace

EditableLetterLayoutPlate::EditableLetterLayoutPlate(QObject* parent) : LetterLayoutPlate(parent)
{
    SetLetterRegion(WHOLE_PLATE, 1);
}

void EditableLetterLayoutPlate::EnableInteraction()
{
    isInteractable = true;
    SetLetterRegion(WHOLE_PLATE, MAX_ZOOM_FOR_TAPS);
}

void EditableLetterLayoutPlate::ShowSentence(const QString& markup)
{
    QuestionEntry entry;
    // Writing each kanji as furigana loses which ones are blanks, so that is kept here, one entry
    // for each group with kanji: a shown group and then a blank one give false, true.
    QList<bool> areBlanks;
    const Markup::Sentence sentence = Markup::Parse(markup);
    for (const Markup::Group& group : sentence.Groups) {
        entry.ConvertedQuestionString.append(group.Before);
        if (group.Kanji.isEmpty())
            continue;
        entry.ConvertedQuestionString.append(Markup::Write(Markup::Kind::Furigana, group.Kanji, group.Yomi));
        areBlanks << (group.Type == Markup::Kind::Blank);
    }
    entry.ConvertedQuestionString.append(sentence.Tail);

    // These point to letters of the sentence shown so far, so they are dropped before Setup lays
    // out the next one.
    selectedLetters.clear();
    // The lines that there are share the whole height.
    const qsizetype numLines = Markup::BreakIntoLines(markup, GetNumMaxLettersInLine(LayoutType::DEFAULT)).size();
    // At least one line, even if the markup breaks into none.
    numMaxLines = std::clamp(static_cast<int>(numLines), 1, SentenceGrid::NUM_MAX_LINES);
    Setup({entry}, Theme::ink, Qt::transparent, LayoutType::DEFAULT);

    // Everything is switched off first, and the kanji are switched on again below. In the other
    // order this loop would disable them too.
    for (LayoutPlateElement* element : LayoutElements())
        element->SetInteractable(false);
    for (LayoutLetterWithYomigana* letter : LettersWithYomigana()) {
        // Relies on the layout making one such letter for each group with kanji, in the same
        // order; takeFirst needs an entry to be left.
        letter->SetIsQuestionBlank(areBlanks.takeFirst());
        if (isInteractable) {
            letter->ShowBaseFrame();
            letter->SetInteractable(true);
            letter->OnClickedHandler = [this](LayoutLetterWithYomigana* clicked) { OnLetterClicked(clicked); };
        }
    }
    emit changed();
}

// Appends each element to the line named by its YIndex, so the breaks are those of the layout, and
// the order within a line is that of LayoutElements. Each YIndex must be below GetNumLines.
QString EditableLetterLayoutPlate::write(const std::function<QString(const LayoutLetterWithYomigana&)>& writeKanji,
                                         const QString& lineBreak) const
{
    QStringList lines(GetNumLines());
    for (const LayoutPlateElement* element : LayoutElements()) {
        const auto* kanji = qobject_cast<const LayoutLetterWithYomigana*>(element);
        lines[element->YIndex] += kanji ? writeKanji(*kanji) : element->GetLetter();
    }
    return lines.join(lineBreak);
}

QString EditableLetterLayoutPlate::ExtractQuestionString() const
{
    const auto asGroup = [](const LayoutLetterWithYomigana& letter) {
        return Markup::Write(letter.GetIsQuestionBlank() ? Markup::Kind::Blank : Markup::Kind::Shown, letter.Kanji,
                             letter.YomiganaDisplay);
    };
    return write(asGroup, ParamTable::NEW_LINE_TAG);
}

QString EditableLetterLayoutPlate::ExtractSentenceAndReadings() const
{
    const auto asGroup = [](const LayoutLetterWithYomigana& letter) {
        return Markup::Write(Markup::Kind::Shown, letter.Kanji, letter.YomiganaDisplay);
    };
    return write(asGroup, ParamTable::NEW_LINE_TAG);
}

QString EditableLetterLayoutPlate::PlainText() const
{
    // A pointer to a member works as the callback here: called with a letter, it yields that
    // letter's Kanji.
    return write(&LayoutLetterWithYomigana::Kanji, u"\n"_s);
}

bool EditableLetterLayoutPlate::IsAnyLetterSetAsQuestionBlank() const
{
    return std::ranges::any_of(LettersWithYomigana(), &LayoutLetterWithYomigana::GetIsQuestionBlank);
}

void EditableLetterLayoutPlate::OnLetterClicked(LayoutLetterWithYomigana* clicked)
{
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::ClickSmall);
    const QList<LayoutPlateElement*> elements = LayoutElements();
    // Neighbours are judged among all elements of the plate, so a kana between two kanji keeps
    // them out of one run.
    const auto follows = [&](LayoutPlateElement* second, LayoutPlateElement* first) {
        return elements.indexOf(second) == elements.indexOf(first) + 1;
    };
    // What may stay of the old run when one more letter joins it, so that the run never outgrows a
    // reading group.
    constexpr int KEPT = ParamTable::MaxLettersPerYomiGroup - 1;
    const Letters run = selectedLetters;
    const qsizetype place = run.indexOf(clicked);

    // A tap on a selected letter shortens the run and leaves no gap in it. With A B C selected, A
    // leaves B C, B leaves A, and C leaves A B.
    if (place >= 0)
        select(place == 0 ? run.mid(1) : run.first(place));
    else if (!run.isEmpty() && follows(clicked, run.last()))
        select(run.mid(std::max<qsizetype>(0, run.size() - KEPT)) + Letters{clicked});
    else if (!run.isEmpty() && follows(run.first(), clicked))
        select(Letters{clicked} + run.mid(0, KEPT));
    else
        select({clicked});
}

void EditableLetterLayoutPlate::select(const Letters& letters)
{
    selectedLetters = letters;
    for (LayoutLetterWithYomigana* letter : LettersWithYomigana())
        letter->SetFocus(letters.contains(letter));
    // Sent even if the selection stays the same, because the edits rely on it: they change
    // letters, then clear the selection, and this one signal announces both.
    emit changed();
}

QString EditableLetterLayoutPlate::SelectedKanji() const
{
    QString kanji;
    for (const LayoutLetterWithYomigana* letter : selectedLetters)
        kanji += letter->Kanji;
    return kanji;
}

QString EditableLetterLayoutPlate::SelectedYomi() const
{
    QString yomi;
    for (const LayoutLetterWithYomigana* letter : selectedLetters)
        yomi += letter->YomiganaDisplay;
    return yomi;
}

bool EditableLetterLayoutPlate::IsSelectionBlank() const
{
    // all_of is true for an empty list, so without the first test no selection at all would count
    // as a blank one.
    return !selectedLetters.isEmpty() &&
           std::ranges::all_of(selectedLetters, &LayoutLetterWithYomigana::GetIsQuestionBlank);
}

bool EditableLetterLayoutPlate::CanToggleBlanks() const
{
    // With nothing selected none_of is true, and so is the result; toggling then changes no
    // letter.
    return IsSelectionBlank() || std::ranges::none_of(selectedLetters, &LayoutLetterWithYomigana::GetIsQuestionBlank);
}

void EditableLetterLayoutPlate::ToggleQuestionBlankLetters()
{
    // Decided before the loop, which changes the very marks that IsSelectionBlank looks at. A mix
    // of blanks and other kanji does not count as blank, so it would become blank as a whole.
    const bool becomesBlank = !IsSelectionBlank();
    for (LayoutLetterWithYomigana* letter : std::as_const(selectedLetters))
        letter->SetIsQuestionBlank(becomesBlank);
    UnselectAllLetters();
}

void EditableLetterLayoutPlate::OnYomiEdited(const QString& combinedYomi)
{
    // An empty reading just ends the selection. Readings are removed through DeleteYomi, which
    // hands setYomi an empty string for each letter.
    if (combinedYomi.isEmpty() || selectedLetters.isEmpty())
        UnselectAllLetters();
    else
        setYomi(YomiganaManager::DistributeYomiToKanji(SelectedKanji(), combinedYomi));
}

// `parts` must hold at least one reading for each selected letter, in the order of the run.
void EditableLetterLayoutPlate::setYomi(const QStringList& parts)
{
    for (qsizetype i = 0; i < selectedLetters.size(); ++i) {
        selectedLetters[i]->YomiganaDisplay = parts[i];
        selectedLetters[i]->UpdateYomigana();
    }
    UnselectAllLetters();
}
