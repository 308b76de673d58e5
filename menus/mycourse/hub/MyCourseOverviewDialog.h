/// The hub of one of the player's own courses: play it, edit it, copy, share, move or delete it.
#pragma once

#include "core/mycourse/MyCourseParamManager.h"
#include "core/records/CourseParam.h"
#include "ui/dialogs/Dialog.h"

#include <QUrl>

class MyCourseCopyDialog;
class MyCourseDetailSettingDialog;
class MyCourseShareUrlDialog;

class MyCourseOverviewDialog : public Dialog, public Service<MyCourseOverviewDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseOverviewDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString TitleKey READ TitleKey NOTIFY changed)
    Q_PROPERTY(QString CourseTitle READ CourseTitle NOTIFY changed)
    Q_PROPERTY(QString Kanji READ Kanji NOTIFY changed)
    Q_PROPERTY(int NumMoreKanji READ NumMoreKanji NOTIFY changed)
    Q_PROPERTY(QString Summary READ Summary NOTIFY changed)
    Q_PROPERTY(QUrl CloudIcon READ CloudIcon NOTIFY changed)
    Q_PROPERTY(bool IsEditable READ IsEditable NOTIFY changed)
    Q_PROPERTY(bool IsReadyToPlay READ IsReadyToPlay NOTIFY changed)
    Q_PROPERTY(int Number READ Number NOTIFY changed)
    Q_PROPERTY(bool IsLast READ IsLast NOTIFY changed)

public:
    MyCourseOverviewDialog();

    void Setup(const MyCoursePtr& shown) { Set(course, shown); }
    void Open() override;

    Q_INVOKABLE void CloseAndOpenQuestionPanel();
    Q_INVOKABLE void CloseAndOpenOnlineBattlePanel();
    Q_INVOKABLE void OpenFriendBattleDialog();
    Q_INVOKABLE void EditMyCourse();
    Q_INVOKABLE void OpenDetailSettingDialog();
    Q_INVOKABLE void OnCopyButtonClicked();
    Q_INVOKABLE void OnDeleteButtonClicked();
    Q_INVOKABLE void OnShareMyCourseButtonClicked();
    Q_INVOKABLE void OnIncrementButtonClicked() const { moveBy(1); }
    Q_INVOKABLE void OnDecrementButtonClicked() const { moveBy(-1); }

    QString TitleKey() const;
    QString CourseTitle() const;
    /// The first few that the course asks for.
    /// The first few of the course's kanji; when there are more than fit, one tile fewer, and the rest counted.
    QString Kanji() const;
    int NumMoreKanji() const;
    /// How much there is to play, or how much there must be.
    QString Summary() const;
    QUrl CloudIcon() const;
    bool IsEditable() const { return course->CourseType != MyCourseType::FromMyLibrary; }
    bool IsReadyToPlay() const { return course->IsReadyToPlay(); }
    int Number() const { return MyCourseParamManager::Instance().GetMyCourseNo(course); }
    bool IsLast() const { return Number() == MyCourseParamManager::Instance().GetMaxMyCourseNo(); }

private:
    QString allKanji() const;

    void followList();
    void moveBy(int places) const;
    void deleteMyCourseAndClose();
    void shareMyCourse();
    void showLink(const QString& filePath, bool hasJustUploaded);
    CloudType cloudState() const;
    CourseParam battleCourse() const;

    MyCoursePtr course = std::make_shared<MyCourseParam>();
    MyCourseDetailSettingDialog* detailSettingDialog;
    MyCourseCopyDialog* copyDialog;
    MyCourseShareUrlDialog* shareUrlDialog;
};
