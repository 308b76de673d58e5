/*
 * Builds one row for each kanji from its taught readings, and checks in both directions that the
 * kanji and the readings file agree. The totals go to standard output before the table is written.
 */
#include "tools/content/tables/TaughtReadings.h"

#include "core/kanji/LetterUtils.h"

#include <QJsonArray>

#include <cstdio>

namespace content {

void WriteReadings(Step& step, const QString& letters, const KanjiDictionary& dictionary)
{
    QJsonArray rows;
    int onCount = 0;
    int kunCount = 0;
    for (const QChar kanji : letters) {
        const QList<KanjiReading>& readings = dictionary.value(kanji).Taught;
        if (readings.isEmpty())
            step.Fail(u"data/kanji/readings.tsv"_s, u"%1 has no line"_s.arg(kanji));
        QStringList texts;
        QString firstLetters;
        for (const KanjiReading& reading : readings) {
            texts << reading.ToText();
            // Duplicates are removed after the conversion, so readings whose stems open with the
            // same plain letter add it to the row once.
            firstLetters += LetterUtils::ConvertToPlain(reading.Stem.left(1));
            ++(reading.IsOn ? onCount : kunCount);
        }
        rows << QJsonObject{{u"Letter"_s, QString(kanji)},
                            {u"Yomi"_s, texts.join(u',')},
                            {u"FL"_s, LetterUtils::RemoveDuplicates(firstLetters)}};
    }
    // The loop above finds kanji without readings. This one finds readings filed under a kanji
    // outside `letters`, which would otherwise be missing from the table without a word.
    for (const auto& [kanji, facts] : dictionary.asKeyValueRange()) {
        if (!facts.Taught.isEmpty() && !letters.contains(kanji))
            step.Fail(u"data/kanji/readings.tsv"_s, u"%1 is no kanji of the grades"_s.arg(kanji));
    }
    std::printf("The reading table holds %lld kanji with %d readings: %d on and %d kun.\n",
                static_cast<long long>(rows.size()), onCount + kunCount, onCount, kunCount);
    step.WriteJson(u"Common/kanji_yomigana"_s, {{u"RawLetterYomiganaEntries"_s, rows}});
}

} // namespace content
