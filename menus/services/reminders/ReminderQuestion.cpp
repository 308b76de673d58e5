/*
 * Picks a question for the reminder and carries it through the notification and back. Suggest
 * draws one from the course played last, ToData packs it into a single string, and FromData
 * unpacks that string after a click and checks it. ToMessage makes the sentence that the player
 * reads in the notification. ToData and FromData share the separator, the field count and the
 * field order, so a change to one needs the same change in the other.
 */
#include "menus/services/reminders/ReminderQuestion.h"

#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"
#include "core/questions/QuestionLoader.h"
#include "core/questions/QuestionText.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"

namespace {
constexpr QChar SEPARATOR = u'_';
constexpr int NUM_FIELDS = 7;
constexpr int EVERY_GRADE = 10;
} // namespace

std::optional<ReminderQuestion> ReminderQuestion::Suggest()
{
    const SettingManager& settings = SettingManager::Instance();
    CourseParam course{.Classification = settings.GetLastPlayedClassification(),
                       .Grade = settings.GetLastPlayedGrade(),
                       .Genre = settings.GetLastPlayedGenre(),
                       .Type = settings.GetLastPlayedType()};
    // A grade needs a letter to ask, so one is drawn at random. A genre needs none, but if none
    // was chosen yet, Puns stands in. Any other classification gets no reminder.
    if (course.Classification == Classification::ByGrade)
        course.QuestionLetters = KanjiGradeManager::Instance().GetRandomLettersInGrade(course.Grade, 1);
    else if (course.Classification != Classification::ByGenre)
        return {};
    else if (course.Genre == Genre::None)
        course.Genre = Genre::Puns;

    QuestionLoader loader;
    loader.LoadSingleQuestionList(course, false);
    // An empty list yields a default entry, whose missing letter is caught by the next check.
    const QuestionEntry entry = loader.GetCurrentQuestionEntries().value(0);
    if (entry.QuestionLetter.isEmpty())
        return {};
    return ReminderQuestion{course.Classification, course.Grade, course.Genre, entry};
}

std::optional<ReminderQuestion> ReminderQuestion::FromData(const QString& data)
{
    const QStringList fields = data.split(SEPARATOR);
    // Seven fields mean exactly six separators; one more inside a sentence would make eight and
    // the data is refused. Letters and sentence must be there, while English and cuts may be
    // empty.
    if (fields.size() != NUM_FIELDS || fields[3].isEmpty() || fields[4].isEmpty())
        return {};
    QuestionEntry entry;
    // The letters were joined without a separator, so this takes them apart again.
    entry.QuestionLetter = LetterUtils::SplitLetters(fields[3]);
    entry.QuestionString = fields[4];
    entry.En = fields[5];
    entry.Cut = fields[6];
    // The data has been outside the game: a sentence that cannot be posed as it says is no question.
    const QStringList blanks = QuestionText::ExtractQuestionKanji(entry.QuestionString);
    // Each letter asked must be among the kanji that the sentence marks as questions; one stray
    // letter rejects the whole entry.
    const auto isBlank = [&blanks](const QString& letter) { return blanks.contains(letter); };
    if (!Markup::CheckFormat(entry.QuestionString).isEmpty() || !std::ranges::all_of(entry.QuestionLetter, isBlank)) {
        Log::Warning(u"Reminder question cannot be posed: "_s + entry.QuestionString);
        return {};
    }
    // A number field that does not parse counts as 0 before it is converted to its enum.
    return ReminderQuestion{ParamTable::IntToClassification(fields[0].toInt()),
                            ParamTable::IntToGrade(fields[1].toInt()), ParamTable::IntToGenre(fields[2].toInt()),
                            entry};
}

QString ReminderQuestion::ToData() const
{
    // The order is what FromData reads by index. An underscore in the English text becomes a
    // space, since "a_b" would otherwise split into two fields. The replacement works on a copy,
    // so the entry keeps its text.
    return QStringList{QString::number(ParamTable::ClassificationToInt(Classification)),
                       QString::number(ParamTable::GradeToInt(Grade)),
                       QString::number(ParamTable::GenreToInt(Genre)),
                       Entry.QuestionLetter.join(QString()),
                       Entry.QuestionString,
                       QString(Entry.En).replace(SEPARATOR, u' '),
                       Entry.Cut}
        .join(SEPARATOR);
}

QString ReminderQuestion::ToMessage() const
{
    return QuestionText::ConvertToPlainString(Entry.QuestionString, Grade::OverTwo, true, EVERY_GRADE,
                                              Entry.QuestionLetter.value(0));
}
