/// Shows what questions of one's own look like.
#pragma once

#include "ui/dialogs/Dialog.h"

class MyCourseQuestionEntrySampleDialog : public Dialog {
    Q_OBJECT

public:
    using Dialog::Dialog;
};
