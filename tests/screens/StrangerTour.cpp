#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "tests/harness/QuizMoves.h"
#include "tests/screens/ScreenTour.h"

TEST_F(ScreenTour, Strangers)
{
    Boot();
    StartCourse(GradeCourse(Grade::Ten_N5, u"花"_s));
    Shoot(u"stranger-drifting"_s, 12);
    TapStranger();
    Shoot(u"stranger-writing"_s, 3.5f);
    // The stranger's frame, its paper and its name keep the theme's margin from my frame's paper, which reaches a 48th
    // of its side beyond the square.
    const auto paperOf = [](const QQuickItem& square) {
        const QRectF rect = Items::StageRect(square);
        return rect.adjusted(-rect.width() / 48, -rect.width() / 48, rect.width() / 48, rect.width() / 48);
    };
    QList<QQuickItem*> squares = FindAll(u"writingSquare"_s);
    ASSERT_GE(squares.size(), 2);
    std::ranges::sort(squares, std::greater{}, [](const QQuickItem* square) { return square->width(); });
    const qreal margin = Theme::margin - 1;
    const QRectF mine = paperOf(*squares.front()).adjusted(-margin, -margin, margin, margin);
    for (const QQuickItem* square : squares.mid(1))
        EXPECT_FALSE(mine.intersects(paperOf(*square))) << "the stranger's paper within the margin of mine";
    for (const QQuickItem* plate : FindAll(u"namePlate"_s))
        EXPECT_FALSE(mine.intersects(Items::StageRect(*plate))) << "the stranger's name within the margin of my paper";
}
