/// Where each sentence of the question files stands. A sentence is asked from one file only: a learner would otherwise
/// meet a school sentence again as a proficiency one, and a level would lend its sentences to another.
#pragma once

#include "core/questions/Markup.h"
#include "tools/content/japanese/ReadText.h"

#include <QHash>

namespace content {

class SentenceIndex {
public:
    /// Files the sentence under its plain text, so that the same words with other readings, blanks or line breaks are
    /// the same sentence. Returns the place where it already stood, or "" when this is its first place.
    QString Add(const ReadText& text, const QString& place)
    {
        const QString key = QString(text.Plain).remove(Markup::NEW_LINE_TAG.toString()).remove(u' ');
        if (const auto earlier = places.constFind(key); earlier != places.cend())
            return *earlier;
        places.insert(key, place);
        return {};
    }

private:
    QHash<QString, QString> places;
};

} // namespace content
