/*
 * Cuts one list into pages of four and shows the current page in one of two columns. Every page
 * change goes through showColumn, which fills the shown column and announces the new state. Only
 * the slides and GoToLastColumn store the page in the settings.
 */
#include "menus/home/WideButtonController.h"

#include "core/settings/SettingManager.h"

namespace {
constexpr int PAGE_SIZE = WideButtonColumn::NUM_BUTTONS;
}

// A negative stored page becomes 0. No upper bound is applied, as the list is not known yet.
WideButtonController::WideButtonController(Classification classification, QObject* parent)
    : SceneObject(parent), classification(classification),
      currentColumnIndex(std::max(SettingManager::Instance().GetCurrentWideButtonColumn(classification), 0))
{
    shownColumn->ShowAtOnce();
    for (const WideButtonColumn* column : {columnA, columnB})
        connect(column, &WideButtonColumn::chosen, this, &WideButtonController::chosen);
}

void WideButtonController::SetParamList(QList<WideButtonParam> list)
{
    paramList = std::move(list);
    // Keeps the page even if the new list is shorter; past its end the column is empty until
    // GoToLastColumnIfNeeded moves back.
    showColumn(currentColumnIndex);
}

void WideButtonController::GoToColumnOfCourseNo(int courseNo)
{
    // Course numbers start at 1: course 4 is on page 0, course 5 on page 1.
    showColumn(std::max(courseNo - 1, 0) / PAGE_SIZE);
}

void WideButtonController::GoToLastColumn()
{
    showColumn(numColumns() - 1);
    storeColumn();
}

void WideButtonController::GoToLastColumnIfNeeded()
{
    if (currentColumnIndex >= numColumns())
        GoToLastColumn();
}

void WideButtonController::SlideToLeft()
{
    if (CanSlideToLeft())
        slide(-1, ButtonBase::Side::Left, ButtonBase::Side::Right);
}

void WideButtonController::SlideToRight()
{
    if (CanSlideToRight())
        slide(1, ButtonBase::Side::Right, ButtonBase::Side::Left);
}

int WideButtonController::numColumns() const
{
    // Rounds up: 9 entries give 12 / 4 = 3 pages. An empty list still counts as one.
    return std::max(static_cast<int>(paramList.size() + PAGE_SIZE - 1) / PAGE_SIZE, 1);
}

void WideButtonController::showColumn(int index)
{
    currentColumnIndex = index;
    shownColumn->Fill(paramList.mid(qsizetype(index) * PAGE_SIZE, PAGE_SIZE));
    emit changed();
}

void WideButtonController::storeColumn() const
{
    SettingManager::Instance().SetCurrentWideButtonColumn(classification, currentColumnIndex);
}

void WideButtonController::slide(int step, ButtonBase::Side from, ButtonBase::Side to)
{
    // Swapped first, so that the new page fills the column sliding in while the one leaving keeps
    // its old buttons.
    std::swap(shownColumn, hiddenColumn);
    showColumn(currentColumnIndex + step);
    storeColumn();
    shownColumn->AppearFrom(from);
    hiddenColumn->DisappearTo(to);
}
