/// The quiz screen and what it plays with, created in this order and destroyed in reverse.
#pragma once

#include "play/quiz/QuestionPanel.h"

struct PlayServices {
    QuestionPanel questionPanel;
};
