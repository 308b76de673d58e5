/*
 * Shows one course and starts what the player wants to do with it. Setup must name the course
 * before Open, as the other methods read the shared course pointer. The list's signal leads to
 * followList, which fetches the record again or closes the dialog once the course has gone.
 * Training and online battles wait until the open dialogs have closed. Sharing runs from the
 * sign-in check through a question and the upload to the link dialog.
 */
#include "menus/mycourse/hub/MyCourseOverviewDialog.h"

#include "core/cloud/AnalyticsManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudStorageManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/media/SpriteManager.h"
#include "core/questions/QuestionText.h"
#include "engine/look/RichText.h"
#include "menus/home/BattleStarter.h"
#include "menus/home/FriendBattleDialog.h"
#include "menus/home/MainPanel.h"
#include "menus/mycourse/MyCourseActions.h"
#include "menus/mycourse/editors/MyCourseKanjiSelectOverviewDialog.h"
#include "menus/mycourse/editors/MyCourseQuestionEntryOverviewDialog.h"
#include "menus/mycourse/hub/MyCourseCopyDialog.h"
#include "menus/mycourse/hub/MyCourseDetailSettingDialog.h"
#include "menus/mycourse/hub/MyCourseShareUrlDialog.h"
#include "menus/mycourse/links/DeepLinkManager.h"
#include "ui/dialogs/ConfirmDialogManager.h"

MyCourseOverviewDialog::MyCourseOverviewDialog()
    : detailSettingDialog(new MyCourseDetailSettingDialog(this)), copyDialog(new MyCourseCopyDialog(this)),
      shareUrlDialog(new MyCourseShareUrlDialog(this))
{
    // The connection lasts as long as the dialog object, so followList can run while the dialog is
    // closed too.
    connect(&MyCourseParamManager::Instance(), &MyCourseParamManager::myCoursesChanged, this,
            &MyCourseOverviewDialog::followList);
}

void MyCourseOverviewDialog::Open()
{
    Dialog::Open();
    AnalyticsManager::Instance().RecordDialogOpen(u"MyCourseOverviewDialog"_s);
}

void MyCourseOverviewDialog::followList()
{
    // By id, as a download of the player's data replaces every record.
    if (const MyCoursePtr current = MyCourseParamManager::Instance().GetMyCourseParamById(course->Id)) {
        course = current;
        // Emitted even when the pointer is the same, as the record's contents or its place in the
        // list may have changed.
        emit changed();
    } else {
        Close();
    }
}

void MyCourseOverviewDialog::CloseAndOpenQuestionPanel()
{
    MainPanel::Instance().CloseAllDialogsThen([this] {
        // Built inside the callback, so training gets the course as it stands once the dialogs
        // have closed.
        const CourseParam training{.Classification = Classification::MyCourse,
                                   .Grade = ParamTable::GetLowmostGrade(),
                                   .QuestionLetters = course->KanjiSelections,
                                   .MyCourseParam = course};
        AnalyticsManager::Instance().RecordSinglePlay(training);
        MainPanel::Instance().StartTraining(training);
    });
}

void MyCourseOverviewDialog::CloseAndOpenOnlineBattlePanel()
{
    MainPanel::Instance().CloseAllDialogsThen([this] { BattleStarter::Instance().StartOnlineBattle(battleCourse()); });
}

void MyCourseOverviewDialog::OpenFriendBattleDialog()
{
    FriendBattleDialog::Instance().Setup(battleCourse());
    FriendBattleDialog::Instance().Open();
}

CourseParam MyCourseOverviewDialog::battleCourse() const
{
    // A battle gets a fixed grade and no QuestionLetters, whereas training gets the lowest grade
    // and the chosen kanji. The course record goes along in both.
    return {.Classification = Classification::MyCourse, .Grade = Grade::OverTwo, .MyCourseParam = course};
}

void MyCourseOverviewDialog::EditMyCourse()
{
    // A library course matches neither case, so nothing opens for it.
    if (course->CourseType == MyCourseType::ByKanjiSelection)
        MyCourseKanjiSelectOverviewDialog::Instance().Edit(*course);
    else if (course->CourseType == MyCourseType::ByQuestionEntry)
        MyCourseQuestionEntryOverviewDialog::Instance().Edit(*course);
}

void MyCourseOverviewDialog::OpenDetailSettingDialog()
{
    detailSettingDialog->Setup(*course);
    detailSettingDialog->Open();
}

void MyCourseOverviewDialog::OnCopyButtonClicked()
{
    copyDialog->Setup(course);
    copyDialog->Open();
}

void MyCourseOverviewDialog::moveBy(int places) const
{
    // Swaps the course with a neighbour: from place 3, a step of 1 leads to 4 and a step of -1 to
    // 2.
    MyCourseParamManager::Instance().SwapMyCourseNo(Number(), Number() + places);
}

void MyCourseOverviewDialog::OnDeleteButtonClicked()
{
    const QString note = course->IsSyncToCloud ? UiText(u"COURSE_DELETE_CONFIRMATION_NOTE"_s) : QString();
    ConfirmDialogManager::Instance().Ask(UiText(u"COURSE_DELETE_CONFIRMATION"_s) + note,
                                         [this] { deleteMyCourseAndClose(); });
}

void MyCourseOverviewDialog::deleteMyCourseAndClose()
{
    // A synced course hands over the function that closes the busy box, and a local one passes
    // nullptr and shows no box. Nothing is closed here: followList does that when the course is no
    // longer found in the list.
    MyCourseParamManager::Instance().DeleteMyCourseParam(
        course, course->IsSyncToCloud ? MyCourseActions::OpenBusyBox(this, u"UNSINCING_FILE"_s) : nullptr);
}

void MyCourseOverviewDialog::OnShareMyCourseButtonClicked()
{
    ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
    if (!CloudAuthManager::Instance().IsSignedIn()) {
        confirm.OpenConfirmDialogWithMessage(UiText(u"CONNECTION_ERROR"_s));
    } else if (cloudState() == CloudType::SyncOk) {
        // The last sync finished, so the link is shown at once without another upload.
        showLink(CloudStorageManager::GetFilePath(*course), false);
    } else {
        // A course not yet shared and one with an unfinished sync both come here, and nothing is
        // uploaded until the player agrees. The terms are set before Ask opens the dialog.
        confirm.ConfirmDialog.SetTermsOfServiceAndPrivacyPolicy();
        confirm.Ask(UiText(u"COURSE_SHARE_CONFIRMATION"_s), [this] { shareMyCourse(); });
    }
}

void MyCourseOverviewDialog::shareMyCourse()
{
    // Tested again, as the sign-in may have ended while the question was open.
    if (!CloudAuthManager::Instance().IsSignedIn()) {
        ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(UiText(u"NOT_SIGNED_IN_ERROR"_s));
        return;
    }
    const auto closeBusyBox = MyCourseActions::OpenBusyBox(this, u"UPLOADING_FILE"_s);
    MyCourseParamManager::Instance().SyncMyCourseParam(
        course,
        [this, closeBusyBox, id = course->Id](const QString& filePath) {
            closeBusyBox(filePath);
            // By the end of the upload the dialog may be closed or show another course, so the
            // link appears only if the id kept from the start still matches.
            if (IsOpen && course->Id == id)
                showLink(filePath, true);
        },
        [closeBusyBox](const QString& error) {
            closeBusyBox(error);
            // Escaped so that characters in the error are not read as markup.
            ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(UiText(u"UPLOAD_FAILED"_s) +
                                                                          RichText::Escape(error));
        });
}

void MyCourseOverviewDialog::showLink(const QString& filePath, bool hasJustUploaded)
{
    shareUrlDialog->Setup(DeepLinkManager::GetDeepLinkUrlFromFilePath(filePath), *course, hasJustUploaded);
    shareUrlDialog->Open();
}

QString MyCourseOverviewDialog::TitleKey() const
{
    switch (course->CourseType) {
    case MyCourseType::ByQuestionEntry: return u"MY_COURSE_BY_QUESTION_ENTRY_TITLE"_s;
    case MyCourseType::FromMyLibrary: return u"MY_LIBRARY"_s;
    default: return u"MY_COURSE_BY_KANJI_SELECTION_TITLE"_s;
    }
}

QString MyCourseOverviewDialog::CourseTitle() const
{
    // A library course gives an empty title, as TitleKey already names it.
    return IsEditable() ? MyCourseActions::NameOf(*course) : QString();
}

namespace {

// The number of tiles for kanji, including the one given up for the count of the rest.
constexpr qsizetype NUM_TILES = 7;

} // namespace

QString MyCourseOverviewDialog::allKanji() const
{
    QStringList kanji = course->KanjiSelections;
    for (const MyQuestionEntry& entry : course->MyQuestionEntries)
        kanji << QuestionText::ExtractQuestionKanji(entry.QuestionString);
    // Repeats are removed from the joined text, so a kanji that is both chosen and asked, or asked
    // in two questions, counts once.
    return LetterUtils::RemoveDuplicates(kanji.join(QString()));
}

QString MyCourseOverviewDialog::Kanji() const
{
    const QString kanji = allKanji();
    // Seven kanji fill all seven tiles. With ten, six are shown and four are left to NumMoreKanji.
    return kanji.left(kanji.size() > NUM_TILES ? NUM_TILES - 1 : NUM_TILES);
}

int MyCourseOverviewDialog::NumMoreKanji() const
{
    const qsizetype total = allKanji().size();
    // Must split the kanji just as Kanji does. Eight give six shown and two more, so the count is
    // either 0 or at least 2.
    return total > NUM_TILES ? static_cast<int>(total - (NUM_TILES - 1)) : 0;
}

QString MyCourseOverviewDialog::Summary() const
{
    const bool hasSentences = course->CourseType == MyCourseType::ByQuestionEntry;
    if (IsReadyToPlay())
        return UiText(hasSentences ? u"MY_COURSE_NUM_QUESTIONS"_s : u"MY_COURSE_NUM_KANJI"_s,
                      course->GetNumQuestions());
    if (hasSentences)
        return UiText(u"MY_COURSE_QUESTION_ENTRY_WARNING"_s, ParamTable::NumMinMyQuestionEntries);
    // The library course has its own wording but the same minimum as a course of chosen kanji.
    return UiText(IsEditable() ? u"MY_COURSE_KANJI_SELECT_WARNING"_s : u"MY_COURSE_LIBRARY_WARNING"_s,
                  ParamTable::NumMinKanjiInMyCourse);
}

CloudType MyCourseOverviewDialog::cloudState() const
{
    // Tested first, because an unfinished sync matters only for a course that is meant to be in
    // the cloud.
    if (!course->IsSyncToCloud)
        return CloudType::Upload;
    return course->HasUnfinishedSync ? CloudType::SyncNg : CloudType::SyncOk;
}

QUrl MyCourseOverviewDialog::CloudIcon() const
{
    return SpriteManager::GetCloudSprite(cloudState());
}
