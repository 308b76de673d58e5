/// Where a new course begins: the player chooses its kind, and its editor opens once this dialog has gone.
#pragma once

#include "core/mycourse/MyCourseParamManager.h"
#include "ui/dialogs/Dialog.h"

class MyCourseTypeSelectDialog : public Dialog, public Service<MyCourseTypeSelectDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseTypeSelectDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool HasLibraryCourse READ HasLibraryCourse NOTIFY changed)

public:
    MyCourseTypeSelectDialog();

    void Open() override;
    Q_INVOKABLE void ChooseKanjiCourse();
    Q_INVOKABLE void ChooseQuestionCourse();
    Q_INVOKABLE void ChooseSample();
    Q_INVOKABLE void AddMyCourseFromMyLibrary();

    static bool HasLibraryCourse() { return MyCourseParamManager::Instance().DoesMyCourseFromMyLibraryAlreadyExists(); }

private:
    void closeThen(Handler next);

    Dialog* sampleDialog;
};
