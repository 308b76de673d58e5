/// The three ways to sort kanji cards into groups, of the player's library or of all kanji.
#pragma once

#include <QList>
#include <QUrl>

enum class KanjiSortingRule { BY_GRADE, BY_NUM_STROKES, BY_YOMI };

struct CardGroup {
    /// The grade's value, the stroke count or the kana.
    QString Name;
    QString Letters;
    /// A grade has a picture, the other groups have texts.
    QUrl CaptionImage;
    QString HeaderCaption;
    QString ButtonCaption;
};

/// Every group of the rule in order, also the empty ones. A kanji is in the group of each of its readings.
QList<CardGroup> GroupCards(KanjiSortingRule rule, bool ofAllKanji);
