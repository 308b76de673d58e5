#include "ui/comments/KakuSelectDialog.h"

#include "core/cloud/AnalyticsManager.h"
#include "core/kanji/KanjiKakuManager.h"

namespace {
/// By `KakuState`.
constexpr std::array KAKU_COLORS{Rgba{1, 0.5f, 0, 0.5f}, Rgba{0, 1, 0, 1}, Rgba{0, 0.5f, 0, 1}};
} // namespace

void KakuSelectDialog::Setup(const QString& kanji, const QList<KakuCommentEntry>& existingEntries)
{
    input->Setup({}, kanji);
    kakus.fill(Free, KanjiKakuManager::Instance().GetKakuCount(kanji));
    for (const KakuCommentEntry& entry : existingEntries) {
        for (const int kakuNo : entry.KakuNoGroup) {
            if (kakuNo >= 1 && kakuNo <= kakus.size())
                kakus[kakuNo - 1] = Commented;
        }
    }
    preview->Setup(kanji);
    preview->ShowModel().Model().ShowAllStrokeShape(true, false, true);
    updateKakuColors();
}

void KakuSelectDialog::Open()
{
    Dialog::Open();
    AnalyticsManager::Instance().RecordDialogOpen(u"KakuSelectDialog"_s);
}

void KakuSelectDialog::OnKakuClicked(int kakuNo)
{
    const int state = kakus.value(kakuNo - 1, Commented);
    if (state == Commented)
        return;
    kakus[kakuNo - 1] = state == Selected ? Free : Selected;
    updateKakuColors();
}

void KakuSelectDialog::updateKakuColors()
{
    for (int i = 0; i < kakus.size(); ++i)
        preview->Display()->Model().SetKakuColor(i + 1, KAKU_COLORS.at(kakus[i]));
    emit changed();
}

void KakuSelectDialog::OnOkClicked()
{
    if (!HasSelection() || input->InputComment.isEmpty())
        return;
    QList<int> group;
    for (int i = 0; i < kakus.size(); ++i) {
        if (kakus[i] == Selected)
            group.append(i + 1);
    }
    emit entryCreated({group.first(), group, input->InputComment});
    Close();
}
