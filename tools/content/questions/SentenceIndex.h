/// Where each sentence of the question files stands. A sentence is asked from one file only: a learner would otherwise
/// meet a school sentence again as a proficiency one, and a level would lend its sentences to another.
#pragma once

#include "core/questions/Markup.h"
#include "tools/content/japanese/ReadText.h"

#include <QHash>

namespace content {

class SentenceIndex {
public:
    /// Files the sentence under the way it is read aloud, so that the same words in other spellings (kana for a kanji,
    /// another blank, other punctuation or line breaks) are the same sentence. Returns the place where it already
    /// stood, or "" when this is its first place.
    QString Add(const ReadText& text, const QString& place)
    {
        QString key = text.Reading(0, text.Plain.size()).remove(Markup::NEW_LINE_TAG.toString());
        key.removeIf([](QChar letter) { return !letter.isLetterOrNumber(); });
        if (const auto earlier = places.constFind(key); earlier != places.cend())
            return *earlier;
        places.insert(key, place);
        return {};
    }

private:
    QHash<QString, QString> places;
};

} // namespace content
