#include "tests/harness/QuizMoves.h"
#include "tests/screens/ScreenTour.h"

TEST_F(ScreenTour, Strangers)
{
    Boot();
    StartCourse(GradeCourse(Grade::Ten_N5, u"花"_s));
    Shoot(u"stranger-drifting"_s, 12);
    TapStranger();
    Shoot(u"stranger-writing"_s, 3.5f);
}
