/// Ways through the home and the course select screen, by taps.
#pragma once

#include "core/Enums.h"

#include <QString>

namespace Player {

/// A fresh profile follows the proficiency levels unless the system is Japanese.
void UseSchoolGrades();
/// Taps through a tutorial that is on screen or about to be, and gives the number of its steps.
int FinishTutorial();
/// From a first start to the bare home screen; gives the number of tutorial steps.
int GoThroughFirstRun();

// From the home screen to the choice of battle or training.
void OpenGrade(Grade grade);
void OpenGenre(Genre genre);
/// From the home screen to the grade's courses.
void OpenCourseList(Grade grade);

} // namespace Player
