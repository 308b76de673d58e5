/// How many kanji the player had memorized on one day.
#pragma once

#include <QDate>

struct KanjiNumRecord {
    QDate Date;
    int NumKanji = 0;

    bool operator==(const KanjiNumRecord&) const = default;
};
