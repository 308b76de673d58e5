/*
 * Pictures the kanji collection, first empty with its tutorial and the field for adding kanji,
 * then filled and sorted by grade, reading and stroke count, down to a single card.
 */
#include "tests/harness/CardMoves.h"
#include "tests/harness/HomeMoves.h"
#include "tests/screens/ScreenTour.h"

TEST_F(ScreenTour, CollectionEmpty)
{
    Boot();
    Tap(u"HOME_CARDS"_s);
    RunFor(0.9f);
    ShootTutorial(u"collection-tutorial"_s);
    Shoot(u"collection-empty"_s);
    Tap(u"addKanji"_s);
    Fill(u"libraryKanji"_s, u"春夏秋冬"_s);
    Shoot(u"collection-add"_s);
}

TEST_F(ScreenTour, Collection)
{
    // Set before Boot, so the collection has cards to sort when it opens.
    Prepare = [] { FillLibrary(u"一山川花空雨森海星雪語橋旅緑愛夢鬱"_s); };
    Boot();
    Tap(u"HOME_CARDS"_s);
    Shoot(u"collection-grades"_s);
    Tap(u"SORT_BY_YOMI"_s);
    Shoot(u"collection-readings"_s);
    Tap(u"SORT_BY_STROKES"_s);
    Tap(u"allKanji"_s);
    Shoot(u"collection-all-strokes"_s);
    Tap(u"card_一"_s);
    Shoot(u"collection-card"_s, 1);
}
